// Layers in the 3-D view: drag scaling of 3-D layers, resize cursors, and which layer the
// pointer is over.
#include "engine/document/layers/layer_images.h"
#include "engine/geometry/virtual_camera.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace cbl;

namespace {

InputImage* picture(int w, int h)
{
    auto* image = new InputImage();
    image->fullImage = new PanoImage(w, h, tPixelType::pixRGBA8);
    return image;
}

// A 3-D layer looking along yaw, pitch with a horizontal field of view.
_LayerImage solidLayer(int w, int h, double yaw, double pitch, double fov)
{
    _LayerImage l;
    l.is3D = true;
    l.image = picture(w, h);
    l.image->projection.yaw = yaw;
    l.image->projection.pitch = pitch;
    l.image->projection.hFov = fov;
    return l;
}

_LayerImage flatLayer(int w, int h, double x, double y, double size, double angle = 0.0)
{
    _LayerImage l;
    l.image = picture(w, h);
    l.x = x;
    l.y = y;
    l.size = size;
    l.angle = angle;
    return l;
}

VirtualCamera camera(double yaw, double pitch = 0.0)
{
    VirtualCamera c;
    c.yaw = yaw;
    c.pitch = pitch;
    c.fov = 90.0;
    c.width = 800;
    c.height = 600;
    return c;
}

double verticalFov(const _LayerImage& l)
{
    const double w = l.image->fullImage->width, h = l.image->fullImage->height;
    return 2.0 * std::atan(std::tan(l.image->projection.hFov * kDegToRad / 2.0) / (w / 2.0) * (h / 2.0)) * kRadToDeg;
}

} // namespace

TEST(LayerDrag, FieldOfViewFollowsTheDistanceFromTheCentre)
{
    struct Case {
        int w, h;
        double startFov, expectFov;
    };
    // Pointer 0.2 from the centre, press point 0.1: twice the field of view, at most 165.
    const Case cases[] = {{200, 100, 30, 60}, {200, 100, 100, 165}, {100, 200, 50, 100}};
    for (const Case& c : cases) {
        LayerImages layers;
        layers.list.push_back(solidLayer(c.w, c.h, 0.0, 0.0, 10.0));
        LayerImages::Layer3DIn2DScale(0.2 * 2 * kPi, 0.0, -0.1 * 2 * kPi, 0.0, &layers.list[0], c.startFov, true);
        EXPECT_NEAR(layers.list[0].image->projection.hFov, c.expectFov, 1e-9) << c.w << " x " << c.h;
    }
    // A tall picture is limited by its vertical field of view.
    LayerImages tall;
    tall.list.push_back(solidLayer(100, 200, 0.0, 0.0, 10.0));
    LayerImages::Layer3DIn2DScale(0.2 * 2 * kPi, 0.0, 0.1 * 2 * kPi, 0.0, &tall.list[0], 80.0, true);
    EXPECT_LT(tall.list[0].image->projection.hFov, 160.0);
    EXPECT_NEAR(verticalFov(tall.list[0]), 165.0, 1e-9);
    // Vertical distances in the tangent layout; a press at the centre changes nothing.
    LayerImages up;
    up.list.push_back(solidLayer(200, 100, 0.0, 0.0, 20.0));
    LayerImages::Layer3DIn2DScale(0.0, 0.0, 0.0, 0.0, &up.list[0], 50.0, false);
    EXPECT_DOUBLE_EQ(up.list[0].image->projection.hFov, 20.0);
    LayerImages::Layer3DIn2DScale(0.0, std::atan(0.2 / kTangentLayoutScale), 0.0,
                                  -std::atan(0.1 / kTangentLayoutScale), &up.list[0], 30.0, false);
    EXPECT_NEAR(up.list[0].image->projection.hFov, 60.0, 1e-9);
    // Across the seam: 0.05 either side of a centre at 359 degrees... of yaw 355.
    LayerImages seam;
    seam.list.push_back(solidLayer(200, 100, -5.0, 0.0, 20.0));
    LayerImages::Layer3DIn2DScale(0.05 * 2 * kPi - 5.0 * kDegToRad, 0.0, -0.025 * 2 * kPi - 5 * kDegToRad, 0.0,
                                  &seam.list[0], 30.0, true);
    EXPECT_NEAR(seam.list[0].image->projection.hFov, 60.0, 1e-9);
}

TEST(LayerCursor, EdgeDirectionOnScreenPicksTheCursor)
{
    VirtualCamera view = camera(180.0);
    struct Case {
        double angleDeg; // layer rotation, clockwise on screen
        int topEdge, leftEdge;
    };
    const Case cases[] = {{0, 5, 4},   {45, 7, 6},  {90, 4, 5},  {135, 6, 7},
                          {180, 5, 4}, {225, 7, 6}, {270, 4, 5}, {315, 6, 7}};
    for (const Case& c : cases) {
        LayerImages layers;
        layers.list.push_back(flatLayer(100, 50, 0.5, 0.5, 0.1, c.angleDeg * kDegToRad));
        _LayerImage* l = &layers.list[0];
        EXPECT_EQ(LayerImages::getSizeCursorType3D(&view, 50, 1, l, true), c.topEdge) << c.angleDeg;
        EXPECT_EQ(LayerImages::getSizeCursorType3D(&view, 50, 48, l, true), c.topEdge) << c.angleDeg;
        EXPECT_EQ(LayerImages::getSizeCursorType3D(&view, 1, 25, l, true), c.leftEdge) << c.angleDeg;
        EXPECT_EQ(LayerImages::getSizeCursorType3D(&view, 98, 25, l, false), c.leftEdge) << c.angleDeg;
    }
    // 3-D layers go through their own projection; a roll turns their edges the same way.
    LayerImages solid;
    solid.list.push_back(solidLayer(100, 50, 180.0, 0.0, 30.0));
    EXPECT_EQ(LayerImages::getSizeCursorType3D(&view, 50, 1, &solid.list[0], true), 5);
    EXPECT_EQ(LayerImages::getSizeCursorType3D(&view, 1, 25, &solid.list[0], true), 4);
    solid.list[0].image->projection.roll = 90.0;
    EXPECT_EQ(LayerImages::getSizeCursorType3D(&view, 50, 1, &solid.list[0], true), 4);
    // Without pixels: 4.
    delete solid.list[0].image->fullImage;
    solid.list[0].image->fullImage = nullptr;
    EXPECT_EQ(LayerImages::getSizeCursorType3D(&view, 50, 1, &solid.list[0], true), 4);
}

TEST(LayerHit, NearerCentreWinsUnlessTheOtherIsSelected)
{
    VirtualCamera view = camera(180.0);
    LayerImages layers;
    layers.list.push_back(flatLayer(100, 50, 0.5, 0.5, 0.1));
    layers.list.push_back(flatLayer(100, 50, 0.52, 0.5, 0.1));
    double px = -9, py = -9, px2 = -9, py2 = -9;
    const auto at = [&](int vx, int vy) {
        return layers.getImageAt3D(&view, vx, vy, &px, &py, &px2, &py2, 800, 600, true, false, false, 2.0);
    };
    EXPECT_EQ(at(400, 300), 0); // the view centre is the first layer's centre
    EXPECT_NEAR(px, 50.0, 1e-9);
    EXPECT_NEAR(py, 25.0, 1e-9);
    EXPECT_EQ(px2, px);
    EXPECT_EQ(py2, py);
    // 0.52 of the turn lies 7.2 degrees to the right: tan(7.2) x 400 pixels from the centre.
    const int right = 400 + static_cast<int>(std::lround(std::tan(7.2 * kDegToRad) * 400));
    EXPECT_EQ(at(right, 300), 1);
    layers.list[0].image->selected = true;
    EXPECT_EQ(at(right, 300), 0);
    EXPECT_EQ(at(0, 0), -1); // above and left of both
    // A layer whose picture has no pixels is not hit.
    delete layers.list[0].image->fullImage;
    layers.list[0].image->fullImage = nullptr;
    EXPECT_EQ(at(400, 300), 1);
}

TEST(LayerHit, SelectedSolidLayerBeatsANearerFlatOne)
{
    VirtualCamera view = camera(180.0);
    LayerImages layers;
    layers.list.push_back(flatLayer(100, 50, 0.5, 0.5, 0.1));
    layers.list.push_back(solidLayer(100, 50, 185.0, 0.0, 30.0)); // its centre is off the pointer
    const auto at = [&]() { return layers.getImageAt3D(&view, 400, 300, nullptr, nullptr, nullptr, nullptr, 800, 600,
                                                      true, false, false, 2.0); };
    EXPECT_EQ(at(), 0);
    layers.list[1].image->selected = true;
    EXPECT_EQ(at(), 1);
}

TEST(LayerHit, LayerAcrossTheSeamIsHitOnBothSides)
{
    LayerImages layers;
    layers.list.push_back(flatLayer(100, 50, 0.995, 0.5, 0.05)); // 0.97 .. 1.02 of the turn
    for (double yaw : {0.0, 1.5, 357.0, 352.0}) {
        VirtualCamera view = camera(yaw);
        double px = -1, py = -1;
        EXPECT_EQ(layers.getImageAt3D(&view, 400, 300, &px, &py, nullptr, nullptr, 800, 600, true, false, false, 2.0),
                  0)
            << yaw;
        EXPECT_NEAR(px, 50.0 + (yaw > 180 ? yaw - 360 - (-1.8) : yaw + 1.8) / 18.0 * 100.0, 1e-6) << yaw;
    }
    VirtualCamera away = camera(10.0);
    EXPECT_EQ(layers.getImageAt3D(&away, 400, 300, nullptr, nullptr, nullptr, nullptr, 800, 600, true, false, false,
                                  2.0),
              -1);
}

TEST(LayerHit, TangentLayoutPlacesFlatLayersByTheirLayoutY)
{
    // A layer centred 20 degrees up in the tangent layout, seen by a camera pitched 20 up.
    const double y = 0.5 - std::tan(20.0 * kDegToRad) * kTangentLayoutScale;
    LayerImages layers;
    layers.spherical2D = false;
    layers.list.push_back(flatLayer(100, 50, 0.5, y, 0.02));
    VirtualCamera view = camera(180.0, 20.0);
    double px = -1, py = -1;
    EXPECT_EQ(layers.getImageAt3D(&view, 400, 300, &px, &py, nullptr, nullptr, 800, 600, false, false, false,
                                  1.1434462140960577),
              0);
    EXPECT_NEAR(px, 50.0, 1e-6);
    EXPECT_NEAR(py, 25.0, 1e-6);
    EXPECT_EQ(layers.getImageAt3D(&view, 400, 300, &px, &py, nullptr, nullptr, 800, 600, true, false, false, 2.0),
              -1); // read as spherical the layer lies elsewhere
}

TEST(LayerCoordinates, PictureCentreLiesAlongTheLayerDirection)
{
    VirtualCamera view = camera(180.0);
    _LayerImage flat = flatLayer(100, 50, 0.5, 0.5, 0.1);
    // Pixel centres: the middle of a 100 x 50 picture is (49.5, 24.5).
    const tP4D d = LayerImages::get2DLayer3DCoord(&view, &flat, 49.5, 24.5, true);
    EXPECT_EQ(d.w, 0.0);
    EXPECT_NEAR(d.x / d.z, 0.0, 1e-9);
    EXPECT_NEAR(d.y / d.z, 0.0, 1e-9);
    EXPECT_GT(d.z, 0.0);
    _LayerImage solid = solidLayer(100, 50, 200.0, 0.0, 30.0);
    const tP4D s = LayerImages::get3DLayer3DCoord(&view, solid.image, inputFull, 49.5, 24.5);
    EXPECT_EQ(s.w, 1.0);
    EXPECT_NEAR(std::atan2(s.x, s.z) * kRadToDeg, 20.0, 1e-6); // 20 degrees right of the view
    delete flat.image;
    delete solid.image;
}
