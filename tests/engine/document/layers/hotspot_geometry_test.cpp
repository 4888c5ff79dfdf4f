// Hotspot rectangles, outline boxes, moves, the hit test and the orientation of embedded
// bitmaps in a 1000 x 500 document.
#include "engine/document/layers/hotspots.h"
#include "tests/support/recording_host.h"

#include <gtest/gtest.h>

using namespace cbl;

namespace {

constexpr int W = 1000, H = 500;

// Owns its hotspots through the list.
struct Fixture {
    Hotspots list;

    // Mode 0 floats over the panorama and mode 1 is embedded in it, which changes how moves and
    // hits work. embeddedWidth is a share of the section's width: 0.1 of 360 degrees is 36.
    hotSpotv3* bitmap(double x, double y, int pw = 64, int ph = 64, int mode = 0)
    {
        auto* hs = new hotSpotv3();
        hs->type = hsBitmap;
        hs->x = x;
        hs->y = y;
        hs->bitmapMode = mode;
        hs->embeddedWidth = 0.1f;
        hs->image = new InputImage();
        hs->image->fullImage = new PanoImage(pw, ph, tPixelType::pixRGBA8);
        list.addHotspot(hs);
        return hs;
    }
    hotSpotv3* outline(std::initializer_list<std::pair<double, double>> points)
    {
        auto* hs = new hotSpotv3();
        hs->type = hsPolygon;
        hs->points = new tPolygon();
        for (const auto& p : points)
            hs->points->append(new tVertex(p.first, p.second));
        list.addHotspot(hs);
        return hs;
    }
    hotSpotv3* at(int x, int y, double s = 1.0)
    {
        _tFOVSection section{0, 360, -90, 90};
        return list.getHotspotAt(&section, transSpherical, nullptr, x, y, W, H, 800, 600, s, nullptr, nullptr);
    }
};

} // namespace

TEST(HotspotGeometry, FloatingRectangleAtTwoScales)
{
    Fixture f;
    hotSpotv3* hs = f.bitmap(0.5, 0.5);
    struct Case {
        double scale;
        int left, top, right, bottom;
    };
    // At scale 1 the left edge is 500 - 32 - 1 = 467 and the right 500 + 32 = 532. Scale 2 halves
    // the bitmap but does not move its centre: 500 - 16 - 1 = 483 and 500 + 16 = 516.
    const Case cases[] = {{1.0, 467, 217, 532, 282}, {2.0, 483, 233, 516, 266}};
    for (const Case& c : cases) {
        _trect r;
        Hotspots::getRect(W, H, hs, r, c.scale);
        EXPECT_EQ(r.left, c.left);
        EXPECT_EQ(r.top, c.top);
        EXPECT_EQ(r.right, c.right);
        EXPECT_EQ(r.bottom, c.bottom);
    }
    _trect untouched{1, 2, 3, 4};
    Hotspots::getRect(W, H, nullptr, untouched, 1.0);
    EXPECT_EQ(untouched.right, 3);
}

TEST(HotspotGeometry, HitTestFindsTheTopmostFloatingBitmap)
{
    Fixture f;
    hotSpotv3* lower = f.bitmap(0.5, 0.5);
    EXPECT_EQ(f.at(532, 250), lower);
    EXPECT_EQ(f.at(533, 250), nullptr);
    EXPECT_EQ(f.at(467, 217), lower);
    EXPECT_EQ(f.at(466, 250), nullptr);
    EXPECT_EQ(f.at(516, 250, 2.0), lower);
    EXPECT_EQ(f.at(517, 250, 2.0), nullptr);
    // Covers 487 to 552, so x = 520 lies in both and the hotspot added last wins, while 480 lies
    // only in lower.
    hotSpotv3* upper = f.bitmap(0.52, 0.5);
    EXPECT_EQ(f.at(520, 250), upper);
    EXPECT_EQ(f.at(480, 250), lower);
    // A record without pixels is skipped, a lens flare is hit like a floating bitmap.
    hotSpotv3* empty = f.bitmap(0.5, 0.5);
    delete empty->image->fullImage;
    empty->image->fullImage = nullptr;
    EXPECT_EQ(f.at(520, 250), upper);
    hotSpotv3* flare = f.bitmap(0.1, 0.1);
    flare->type = hsLensFlare3;
    EXPECT_EQ(f.at(100, 50), flare);
}

TEST(HotspotGeometry, OutlinesAreNeverHitAndTheirBoxIsInverted)
{
    Fixture f;
    hotSpotv3* o = f.outline({{0.4, 0.4}, {0.6, 0.4}, {0.6, 0.6}});
    EXPECT_EQ(f.at(500, 250), nullptr);
    _trect r;
    Hotspots::getRect(W, H, o, r, 1.0);
    // Left beyond right means that no position lies inside, so a test against this box cannot hit.
    // (500, 250) above is within the outline's own bounds, 0.4 to 0.6 both ways.
    EXPECT_GT(r.left, r.right);
    EXPECT_GT(r.top, r.bottom);
    EXPECT_GE(r.left, 100 * W - 1);
    EXPECT_LE(r.right, -100 * W + 1);
}

TEST(HotspotGeometry, OutlineBoxesAndMoves)
{
    Fixture f;
    hotSpotv3* single = f.outline({{0.3, 0.7}});
    _trectd box;
    Hotspots::getDRect(single, &box);
    EXPECT_DOUBLE_EQ(box.left, 0.3);
    // One vertex has no extent, so the box is widened to 0.0001 to keep its sides from being zero.
    EXPECT_NEAR(box.right - box.left, 0.0001, 1e-15);
    EXPECT_NEAR(box.bottom - box.top, 0.0001, 1e-15);

    hotSpotv3* tri = f.outline({{0.1, 0.2}, {0.3, 0.2}, {0.2, 0.4}});
    Hotspots::deltaMove(100, -50, W, H, tri); // by 0.1, -0.1
    EXPECT_DOUBLE_EQ(tri->points->first->x, 0.2);
    EXPECT_DOUBLE_EQ(tri->points->first->y, 0.1);
    // x, y, w and h follow the moved vertices as their bounding box: x is 0.1 + 0.1 = 0.2 and w is
    // 0.3 - 0.1 = 0.2.
    EXPECT_DOUBLE_EQ(tri->x, 0.2);
    EXPECT_DOUBLE_EQ(tri->y, 0.1);
    EXPECT_DOUBLE_EQ(tri->w, 0.2);
    EXPECT_NEAR(tri->h, 0.2, 1e-15);

    // Embedded bitmaps stay on the panorama, floating ones may leave it.
    hotSpotv3* embedded = f.bitmap(0.95, 0.5, 64, 64, 1);
    hotSpotv3* floating = f.bitmap(0.95, 0.5);
    for (hotSpotv3* hs : {embedded, floating})
        Hotspots::deltaMove(200, -400, W, H, hs);
    // 0.95 + 200 / 1000 = 1.15 is held at 1.0, and 0.5 - 400 / 500 = -0.3 at 0.0. The floating
    // bitmap keeps both raw values.
    EXPECT_EQ(embedded->x, 1.0);
    EXPECT_EQ(embedded->y, 0.0);
    EXPECT_DOUBLE_EQ(floating->x, 1.15);
    EXPECT_DOUBLE_EQ(floating->y, -0.3);
}

TEST(HotspotGeometry, OrientationOfEmbeddedBitmaps)
{
    struct Case {
        tTransformType transform;
        _tFOVSection section;
        double x, y;
        float embeddedWidth;
        double yaw, pitch, fov;
    };
    // Yaw is the section's left plus x times its width. The field of view is embeddedWidth times
    // that width, capped at 140 where 0.5 * 360 would give 180. Section tilts count downwards from
    // the top, so pitch changes sign: -(-30 + 0.5 * 90) = -15. The rectilinear case keeps the
    // pitch of 7 set before the call.
    const Case cases[] = {
        {transCylindrical, {0, 360, -45, 45}, 0.5, 0.5, 0.1f, 180, 0, 36},
        {transSpherical, {0, 360, -90, 90}, 0.25, 0.0, 0.1f, 90, 90, 36},
        {transSpherical, {0, 360, -90, 90}, 0.25, 1.0, 0.5f, 90, -90, 140},
        {transSpherical, {-90, 90, -30, 60}, 0.5, 0.5, 0.2f, 0, -15, 36},
        {transRectilinear, {0, 360, -90, 90}, 1.5, 0.5, 0.1f, 540, 7, 36}, // yaw from the unclamped x
    };
    for (const Case& c : cases) {
        hotSpotv3 hs;
        hs.type = hsBitmap;
        hs.bitmapMode = 1;
        hs.x = c.x;
        hs.y = c.y;
        hs.embeddedWidth = c.embeddedWidth;
        hs.rotation = 12.0f;
        InputImage image;
        image.projection.pitch = 7;
        _tFOVSection section = c.section;
        Hotspots::getOrientation3D(&image, inputFull, &hs, &section, c.transform, tpoint{W, H});
        EXPECT_NEAR(image.projection.yaw, c.yaw, 1e-9);
        EXPECT_NEAR(image.projection.pitch, c.pitch, 1e-9);
        EXPECT_NEAR(image.projection.hFov, c.fov, 1e-5);
        EXPECT_DOUBLE_EQ(image.projection.roll, 12.0);
        EXPECT_LE(hs.x, 1.0);
    }
    // A cylinder whose horizon is not in the middle: tilt -60 at the top, 30 at the bottom.
    hotSpotv3 hs;
    // A cylinder is linear in the tangent of the tilt, not in the angle: -tan 60 + 0.75 * (tan 60
    // + tan 30) = -1.732 + 1.732 = 0. Linear in degrees, it would be -60 + 67.5 = 7.5, off the
    // horizon.
    hs.y = 0.75;
    InputImage image;
    _tFOVSection section{0, 360, -60, 30};
    Hotspots::getOrientation3D(&image, inputFull, &hs, &section, transCylindrical, tpoint{W, H});
    EXPECT_NEAR(image.projection.pitch, 0.0, 1e-9);

    // Flat documents place the bitmap by pixel scale.
    hotSpotv3 flat;
    flat.x = 0.5;
    flat.y = 0.25;
    flat.embeddedWidth = 0.2f;
    flat.rotation = 10.0f;
    InputImage picture;
    picture.fullImage = new PanoImage(100, 50, tPixelType::pixRGBA8);
    Hotspots::getOrientation3D(&picture, inputFull, &flat, &section, transPlanar, tpoint{W, H});
    EXPECT_EQ(picture.projection.type, transPlanar);
    // The 1000 x 500 document is 10 times the 100 x 50 picture. The position is counted in picture
    // sizes, less half a picture: 4.5 and 2.0. The width becomes 0.2 * 10 = 2, and the roll
    // changes sign.
    EXPECT_DOUBLE_EQ(picture.projection.yaw, 0.5 * 10 - 0.5);
    EXPECT_DOUBLE_EQ(picture.projection.pitch, 0.25 * 10 - 0.5);
    EXPECT_NEAR(picture.projection.hFov, 2.0, 1e-6);
    EXPECT_DOUBLE_EQ(picture.projection.roll, -10.0);
}

namespace {

// The hooks are plain function pointers and carry no object, so their answers and records have to
// be static. They keep their values until a test sets them again.
struct Scripted {
    static inline int zoom = 0;
    static inline int calls = 0;
    static inline int lastX = 0, lastY = 0;
    static inline int answer = 0;
    static inline void* window = reinterpret_cast<void*>(0x1234);
    static inline void* askedWindow = nullptr;

    static int zoomStep(void*, void** w)
    {
        *w = window;
        return zoom;
    }
    static int hit(InputImage*, tTransformType, void*, int x, int y, double* ix, double* iy, int, int, _tFOVSection*)
    {
        ++calls;
        lastX = x;
        lastY = y;
        EXPECT_EQ(*ix, -1.0);
        *ix = 3.0;
        *iy = 4.0;
        return answer;
    }
    static int scroll(void* w, int horizontal, int operation, int)
    {
        askedWindow = w;
        EXPECT_EQ(operation, 1);
        return horizontal ? 10 : 20;
    }
};

} // namespace

TEST(HotspotGeometry, EmbeddedHitGoesThroughTheViewHooks)
{
    vxtest::RecordingHost shell;
    panoInterface.scrollBars = Scripted::scroll;
    Fixture f;
    hotSpotv3* hs = f.bitmap(0.5, 0.5, 64, 64, 1);
    _tFOVSection section{0, 360, -90, 90};
    double ox = 0, oy = 0;
    const auto at = [&](int x, int y) {
        return f.list.getHotspotAt(&section, transSpherical, nullptr, x, y, W, H, 800, 600, 1.0, &ox, &oy);
    };
    // Without hooks an embedded bitmap cannot be hit, even at its centre.
    EXPECT_EQ(at(500, 250), nullptr);

    Hotspots::zoomStepHook = Scripted::zoomStep;
    Hotspots::imageHitHook = Scripted::hit;
    struct Case {
        int zoom, x, y, windowX, windowY;
    };
    // The zoom step is applied before the scroll offsets 10 and 20 are taken off. Step 1 halves
    // and drops the remainder: 301 / 2 = 150, less 10 is 140. Step -1 doubles: 300 * 2 - 10 = 590.
    // These positions lie outside the rectangle a floating bitmap would have here, so the hit
    // rests on the hook's answer.
    const Case cases[] = {{0, 300, 200, 290, 180}, {1, 301, 200, 140, 80}, {-1, 300, 200, 590, 380}};
    for (const Case& c : cases) {
        Scripted::zoom = c.zoom;
        Scripted::answer = 0;
        // Cleared so that 3.0 and 4.0 left by the previous case cannot pass.
        ox = oy = 0;
        EXPECT_EQ(at(c.x, c.y), hs);
        EXPECT_EQ(Scripted::lastX, c.windowX);
        EXPECT_EQ(Scripted::lastY, c.windowY);
        EXPECT_EQ(ox, 3.0);
        EXPECT_EQ(oy, 4.0);
        EXPECT_EQ(Scripted::askedWindow, Scripted::window);
    }
    Scripted::answer = 1; // not under the position
    ox = 0;
    EXPECT_EQ(at(500, 250), nullptr);
    // On a miss the caller's coordinate stays untouched, although the hook did write its own
    // values.
    EXPECT_EQ(ox, 0.0);
    // The hit placed the bitmap's record first.
    EXPECT_NEAR(hs->image->projection.hFov, 36.0, 1e-5);
    // The hooks are static members and would stay set for the tests that follow.
    Hotspots::zoomStepHook = nullptr;
    Hotspots::imageHitHook = nullptr;
}
