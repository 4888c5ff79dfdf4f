// Resize cursors at image edges, the crop band of a multi-row panorama and flat layers in
// window fractions.
#include "app/views/preview_renderer.h"
#include "app/views/renderer_2d.h"
#include "engine/document/layers/layer_images.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "flat_view_fixture.h"
#include "support/posed_images.h"

#include <memory>

using cbl::Renderer2D;

namespace {

// A multi-row document over a full sphere of 720 x 360 (2 pixels per degree).
class FlatViewEdges : public vxtest::FlatView {
protected:
    // Content and window are both 720 x 360, so one window pixel is half a degree. Tests that need
    // another scale call showContent again.
    void SetUp() override
    {
        FlatView::SetUp();
        showContent(720, 360, 720, 360);
        doc->docWidth = 720;
        doc->docHeight = 360;
        props.document = doc;
    }
    // x and y are pixels of the image, not of the window. The layer is needed only for flat
    // layers, whose angle then turns the edge direction.
    int cursor(cbl::InputImage* image, double x, double y, cbl::_LayerImage* layer = nullptr)
    {
        return Renderer2D::getSizeCursorType2D(doc, &props, x, y, image, layer, true, 720, 360);
    }

    // Must stay declared before doc, whose initialiser reads project->document. The project owns
    // the document; doc is only a typed view of it.
    std::unique_ptr<cbl::PanoramaProject> project = std::make_unique<cbl::PanoramaProject>(L"edges", 1, 2);
    cbl::PanoramaMultiRow* doc = static_cast<cbl::PanoramaMultiRow*>(project->document);
};

} // namespace

TEST_F(FlatViewEdges, CursorAcrossTheNearestEdge)
{
    auto upright = vxtest::posedImage(200, 150, {180, 0, 0, 60});
    auto rolled = vxtest::posedImage(200, 150, {180, 0, 45, 60});
    struct Case {
        cbl::InputImage* image;
        double x, y;
        int expected;
        const char* what;
    };
    // Each point lies 2 or 3 pixels from one edge of the 200 x 150 image and far from the others,
    // so the nearest edge is unambiguous. The value 4 is also the answer when there is nothing to
    // measure, as for the null image.
    const Case cases[] = {
        {upright.get(), 100, 2, 5, "top edge: vertical resize"},
        {upright.get(), 120, 147, 5, "bottom edge"},
        {upright.get(), 2, 75, 4, "left edge: horizontal resize"},
        {upright.get(), 197, 60, 4, "right edge"},
        {nullptr, 100, 2, 4, "no image"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cursor(c.image, c.x, c.y), c.expected) << c.what;
    for (const auto& p : {std::pair<double, double>{100, 2}, {2, 75}, {197, 60}, {120, 147}}) {
        // Edges rolled by 45 degrees ask for a diagonal cursor; either of the two diagonals is
        // accepted.
        const int k = cursor(rolled.get(), p.first, p.second);
        EXPECT_TRUE(k == 6 || k == 7) << "rolled 45 degrees: " << k;
    }
    // An image without pixels of its size has no edges to measure.
    cbl::InputImage empty;
    EXPECT_EQ(cursor(&empty, 0, 0), 4);
    EXPECT_EQ(Renderer2D::getSizeCursorType2D(doc, &props, 100, 2, upright.get(), nullptr, true, 0, 360), 4);
}

TEST_F(FlatViewEdges, CursorOfFlatLayersByTheirAngle)
{
    // The edge's clockwise direction is turned by the layer's angle; from 337.5 to 342.5
    // degrees the nearest edge decides.
    struct Case {
        double angleDeg;
        bool leftEdge;
        int expected;
    };
    // Clockwise, the top edge points to 0 degrees and the left edge to 270. The top edge at -20
    // gives 340, inside the special range, so being the top edge it yields 5; at -25 it gives 335
    // and yields 6. The left edge at 70 also gives 340 but yields 4, at 60 it gives 330 and yields
    // 6, and at 75 it gives 345 and yields 5.
    const Case cases[] = {
        {0, false, 5},   {-20, false, 5}, {-25, false, 6}, {45, false, 7}, {90, false, 4},
        {70, true, 4},   {60, true, 6},   {75, true, 5},   {0, true, 4},
    };
    cbl::_LayerImage layer;
    // release() leaves the layer with a raw pointer, so the image is deleted by hand at the end of
    // the test.
    layer.image = vxtest::posedImage(200, 100, {}).release();
    layer.x = 0.5, layer.y = 0.5, layer.size = 0.2;
    for (const Case& c : cases) {
        layer.angle = c.angleDeg * cbl::kDegToRad;
        const double x = c.leftEdge ? 2 : 100, y = c.leftEdge ? 50 : 2;
        EXPECT_EQ(cursor(layer.image, x, y, &layer), c.expected) << c.angleDeg << (c.leftEdge ? " left" : " top");
    }
    delete layer.image;
}

TEST_F(FlatViewEdges, CropBandEnds)
{
    doc->sphericalLayout = true;
    doc->section = {100, 200, -30, 30};
    cbl::_tpointd p0{-7, -7}, p1{-7, -7};
    // The last argument picks the edge, running round the section: 0 is the bottom edge, 1 the
    // right and 2 the top. Tilt counts downward here, so the row is 180 + 2 * tilt plus half a
    // pixel.
    Renderer2D::getCropBand(doc, &props, 720, 360, &p0, &p1, 0);
    // Bottom edge (tilt 30 down) from left to right: columns 200 to 400, row 240 + 0.5.
    EXPECT_NEAR(p0.x, 200, 1e-9);
    EXPECT_NEAR(p1.x, 400, 1e-9);
    EXPECT_NEAR(p0.y, 240.5, 1e-9);
    EXPECT_NEAR(p1.y, 240.5, 1e-9);
    // The top edge runs from right to left, continuing the round. Tilt -30 gives row 180 - 60 =
    // 120, plus the half pixel.
    Renderer2D::getCropBand(doc, &props, 720, 360, &p0, &p1, 2);
    EXPECT_NEAR(p0.x, 400, 1e-9);
    EXPECT_NEAR(p1.x, 200, 1e-9);
    EXPECT_NEAR(p0.y, 120.5, 1e-9);
    Renderer2D::getCropBand(doc, &props, 720, 360, &p0, &p1, 1);
    EXPECT_NEAR(p0.y, 240.5, 1e-9) << "right edge upward";
    EXPECT_NEAR(p1.y, 120.5, 1e-9);

    // An empty window writes nothing.
    p0 = {-7, -7};
    Renderer2D::getCropBand(doc, &props, 0, 360, &p0, &p1, 0);
    EXPECT_EQ(p0.x, -7);
}

TEST_F(FlatViewEdges, MovingCropEdges)
{
    struct Case {
        bool spherical;
        cbl::_tFOVSection before;
        double pos;
        int edge;
        cbl::_tFOVSection after;
        const char* what;
    };
    // The edge numbers differ from those of getCropBand: 0 is left, 1 right, 2 top and 3 bottom.
    // Positions are taken at pixel centres, so 139.5 becomes 140 / 2 = pan 70 and 59.5 becomes 60
    // / 2 - 90 = tilt -60. At least half a degree must remain: position 500 means pan 250.25, past
    // the right edge at 200, and is held at 199.5.
    const Case cases[] = {
        {true, {100, 200, -30, 30}, 139.5, 0, {70, 200, -30, 30}, "left edge to pan 70"},
        {true, {100, 200, -30, 30}, 500, 0, {199.5, 200, -30, 30}, "left edge past the right"},
        {true, {100, 200, -30, 30}, -300, 0, {0, 200, -30, 30}, "left edge to a negative pan"},
        {true, {100, 200, -30, 30}, 1000, 1, {100, 360, -30, 30}, "right edge past 360"},
        {true, {100, 200, -30, 30}, 59.5, 2, {100, 200, -60, 30}, "top edge to tilt -60"},
        {true, {100, 200, -30, 30}, 10, 3, {100, 200, -30, -29.5}, "bottom edge above the top"},
        {true, {359.8, 360, -30, 30}, 1000, 1, {359.5, 360, -30, 30}, "narrow right of the middle: min moves"},
        {true, {0, 0.2, -30, 30}, -50, 0, {0, 0.5, -30, 30}, "narrow left of the middle: max moves"},
        {true, {100, 200, 89.8, 90}, 1000, 3, {100, 200, 89.5, 90}, "narrow below the horizon: min moves"},
        {true, {100, 200, -30, 30}, 10, 7, {100, 200, -30, 30}, "no such edge"},
        {false, {0, 360, -70, 60}, 0, 3, {0, 360, -70, -65}, "cylinder: bottom edge not above -65"},
        {false, {0, 360, -70, 70}, 2000, 2, {0, 360, 65, 70}, "cylinder: top edge not below 65"},
    };
    for (const Case& c : cases) {
        doc->sphericalLayout = c.spherical;
        showContent(720, c.spherical ? 360 : 787, 720, c.spherical ? 360 : 787);
        // moveCropBand changes the section in place, so each case has to start from its own
        // values.
        doc->section = c.before;
        Renderer2D::moveCropBand(doc, &props, c.pos, c.edge, 720, c.spherical ? 360 : 787);
        EXPECT_NEAR(doc->section.panMin, c.after.panMin, 1e-9) << c.what;
        EXPECT_NEAR(doc->section.panMax, c.after.panMax, 1e-9) << c.what;
        EXPECT_NEAR(doc->section.tiltMin, c.after.tiltMin, 1e-9) << c.what;
        EXPECT_NEAR(doc->section.tiltMax, c.after.tiltMax, 1e-9) << c.what;
    }
    // An empty window changes nothing.
    doc->section = {100, 200, -30, 30};
    Renderer2D::moveCropBand(doc, &props, 500, 0, 720, 0);
    EXPECT_EQ(doc->section.panMin, 100);
}

TEST_F(FlatViewEdges, FlatLayerInWindowFractions)
{
    struct Case {
        int zoom;
        double width, height;
        double x, y, size;
    };
    // A 2000 x 1000 panorama scrolled to (100, 50). At z 1 the window shows panorama pixels
    // 200 .. 1200 x 100 .. 700; at z -2 the scroll values become 33 and 16 (integer division),
    // the far edges (100 + 500) / 3 = 200 and (50 + 300) / 3 = 116.
    const Case cases[] = {
        {1, 500.7, 300.2, (600.0 - 200) / 1000, (400.0 - 100) / 600, 0.1 * 2000 / 1000},
        {-2, 500.7, 300.2, (600.0 - 33) / 167, (400.0 - 16) / 100, 0.1 * 2000 / 167},
        {0, 500.7, 300.2, (600.0 - 100) / 500, (400.0 - 50) / 300, 0.1 * 2000 / 500},
    };
    // A layer's x and size are fractions of the panorama's width and y of its height, so 0.3, 0.4
    // and 0.1 stand for column 600, row 400 and a width of 200. At z 1 this gives x = 400 / 1000 =
    // 0.4, y = 300 / 600 = 0.5 and size = 200 / 1000 = 0.2.
    doc->docWidth = 2000;
    doc->docHeight = 1000;
    for (const Case& c : cases) {
        showContent(5000, 5000, 500, 300, 100, 50);
        props.zoomStep = c.zoom;
        cbl::_LayerImage layer;
        layer.x = 0.3, layer.y = 0.4, layer.size = 0.1, layer.angle = 0.25;
        // The layer is rewritten in place, hence a new one for each case. The window size of 500.7
        // x 300.2 counts as 500 x 300, as the expected fractions show.
        cbl::PreviewRenderer::transform2DLayerToScreen(doc, &props, &layer, c.width, c.height);
        EXPECT_DOUBLE_EQ(layer.x, c.x) << c.zoom;
        EXPECT_DOUBLE_EQ(layer.y, c.y) << c.zoom;
        EXPECT_DOUBLE_EQ(layer.size, c.size) << c.zoom;
        EXPECT_DOUBLE_EQ(layer.angle, 0.25) << c.zoom;
    }
    // A window showing nothing leaves the layer as it was.
    cbl::_LayerImage layer;
    layer.x = 0.3;
    cbl::PreviewRenderer::transform2DLayerToScreen(doc, &props, &layer, 0, 300);
    EXPECT_EQ(layer.x, 0.3);
}
