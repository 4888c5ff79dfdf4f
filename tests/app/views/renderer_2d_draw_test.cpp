// The projection grid and image outlines of the flat views, drawn on small canvases.
#include "app/views/renderer_2d.h"
#include "engine/document/layers/layer_images.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "flat_view_fixture.h"
#include "support/posed_images.h"

#include <set>
#include <vector>

using cbl::Renderer2D;

namespace {

constexpr int kRed = 0x00ff0000;

class FlatViewDrawing : public vxtest::FlatView {
protected:
    // Rows (or columns) holding at least minDrawn drawn pixels.
    static std::set<int> lines(const vxtest::Canvas& c, int minDrawn, bool rows)
    {
        std::set<int> out;
        for (int i = 0; i < (rows ? c.image.height() : c.image.width()); ++i)
            if ((rows ? c.drawnInRow(i) : c.drawnInColumn(i)) >= minDrawn)
                out.insert(i);
        return out;
    }
    // Consecutive indices joined into (first, last) runs.
    static std::vector<std::pair<int, int>> runs(const std::set<int>& indices)
    {
        std::vector<std::pair<int, int>> out;
        for (int i : indices) {
            if (!out.empty() && out.back().second == i - 1)
                out.back().second = i;
            else
                out.push_back({i, i});
        }
        return out;
    }
};

} // namespace

TEST_F(FlatViewDrawing, GridOfAFullSphereEverySixDegrees)
{
    // 2 pixels per degree; the canvas is 2 pixels larger than the content so that the lines at
    // 90 degrees and 360 degrees land on it.
    showContent(720, 360, 722, 362);
    vxtest::Canvas c(722, 362);
    Renderer2D::drawGrid(cbl::transSpherical, &props, kRed, &c.drawer, 722, 362, nullptr);

    // Latitude i * 6 - 90 lies at row 12 i - 0.5 (the one at -90 half a pixel above the canvas),
    // meridian i * 6 at column 12 i - 0.5; the horizon (i = 15) and the 180-degree meridian
    // (i = 30) are two pixels wide.
    const auto rows = runs(lines(c, 300, true)), columns = runs(lines(c, 300, false));
    ASSERT_EQ(rows.size(), 30u);
    ASSERT_EQ(columns.size(), 60u);
    for (int i = 1; i <= 30; ++i) {
        EXPECT_NEAR(rows[i - 1].first, 12 * i, 1) << i;
        EXPECT_EQ(rows[i - 1].second - rows[i - 1].first + 1, i == 15 ? 2 : 1) << i;
    }
    for (int i = 1; i <= 60; ++i) {
        EXPECT_NEAR(columns[i - 1].first, 12 * i, 1) << i;
        EXPECT_EQ(columns[i - 1].second - columns[i - 1].first + 1, i == 30 ? 2 : 1) << i;
    }
    // Latitudes end at the 360-degree column, meridians at the 90-degree row.
    EXPECT_FALSE(c.drawn(721, 60));
    EXPECT_FALSE(c.drawn(60, 361));
}

TEST_F(FlatViewDrawing, GridStopsAtTheLimitsOfAWindowWiderThanTheContent)
{
    struct Case {
        bool givenSection;
        const char* what;
    };
    for (const Case& k : {Case{false, "default limits"}, Case{true, "the given section's limits"}}) {
        showContent(720, 360, 900, 500);
        vxtest::Canvas c(900, 500);
        cbl::_tFOVSection full{0, 360, -90, 90};
        Renderer2D::drawGrid(cbl::transSpherical, &props, kRed, &c.drawer, 900, 500, k.givenSection ? &full : nullptr);
        EXPECT_TRUE(c.drawn(700, 120)) << k.what;
        EXPECT_EQ(c.drawnInColumn(800) + c.drawnInColumn(899), 0) << k.what;
        EXPECT_TRUE(c.drawn(120, 350)) << k.what;
        EXPECT_EQ(c.drawnInRow(420) + c.drawnInRow(499), 0) << k.what;
    }
}

TEST_F(FlatViewDrawing, NothingDrawnInAnEmptyWindowOrForNoImage)
{
    showContent(720, 360, 0, 0);
    vxtest::Canvas c(50, 50);
    Renderer2D::drawGrid(cbl::transSpherical, &props, kRed, &c.drawer, 0, 360, nullptr);
    Renderer2D::drawGrid(cbl::transCylindrical, &props, kRed, &c.drawer, 720, 0, nullptr);
    auto image = vxtest::posedImage(80, 60, {0, 0, 0, 60});
    std::vector<cbl::_t2DR> scratch;
    cbl::_tFOVSection full{0, 360, -90, 90};
    Renderer2D::drawBand(cbl::transSpherical, &full, &props, image.get(), cbl::inputFull, kRed, false, &c.drawer, 0,
                         0, scratch);
    showContent(720, 360, 720, 360);
    Renderer2D::drawBand(cbl::transSpherical, &full, &props, nullptr, cbl::inputFull, kRed, false, &c.drawer, 50, 50,
                         scratch);
    EXPECT_EQ(c.drawnAll(), 0);
}

TEST_F(FlatViewDrawing, BandAcrossTheSeamDrawsNoSegmentAcrossTheWindow)
{
    showContent(720, 360, 720, 360);
    vxtest::Canvas c(720, 360);
    auto image = vxtest::posedImage(80, 60, {0, 0, 0, 60}); // straddles pan 0 = 360
    std::vector<cbl::_t2DR> outline;
    cbl::_tFOVSection full{0, 360, -90, 90};
    Renderer2D::drawBand(cbl::transSpherical, &full, &props, image.get(), cbl::inputFull, kRed, false, &c.drawer, 720,
                         360, outline);
    EXPECT_EQ(outline.size(), 64u) << "the outline stays in the caller's list";
    int left = 0, middle = 0, right = 0;
    for (int y = 0; y < 360; ++y) {
        left += c.drawnInRow(y, 0, 100);
        middle += c.drawnInRow(y, 100, 620);
        right += c.drawnInRow(y, 620, 720);
    }
    EXPECT_GT(left, 100);
    EXPECT_GT(right, 100);
    EXPECT_EQ(middle, 0);

    // The same image a quarter turn on is whole: a closed outline, thick when asked.
    vxtest::Canvas d(720, 360);
    auto turned = vxtest::posedImage(80, 60, {90, 0, 0, 60});
    Renderer2D::drawBand(cbl::transSpherical, &full, &props, turned.get(), cbl::inputFull, kRed, true, &d.drawer, 720,
                         360, outline);
    // Pan 60 to 120 (columns 120 to 240), the horizon at row 180 inside.
    EXPECT_GT(d.drawnInRow(180, 100, 150), 0);
    EXPECT_GT(d.drawnInRow(180, 210, 260), 0);
    EXPECT_EQ(d.drawnInRow(180, 150, 210), 0);
    EXPECT_EQ(d.drawnInRow(180, 0, 100) + d.drawnInRow(180, 260, 720), 0);
}

TEST_F(FlatViewDrawing, CylinderBandStopsAtTheContentsBottom)
{
    // The whole cylinder of +-70 degrees (630 rows) in a taller window; an image looking far
    // down reaches below the cylinder's limit, where its points land far below the content.
    showContent(720, 630, 720, 900);
    vxtest::Canvas c(720, 900);
    auto image = vxtest::posedImage(80, 60, {180, -55, 0, 60});
    std::vector<cbl::_t2DR> outline;
    cbl::_tFOVSection full{0, 360, -70, 70};
    Renderer2D::drawBand(cbl::transCylindrical, &full, &props, image.get(), cbl::inputFull, kRed, false, &c.drawer,
                         720, 900, outline);
    int beyond = 0;
    for (const cbl::_t2DR& p : outline)
        beyond += p.y > 640;
    ASSERT_GT(beyond, 5) << "the image must reach below the content";
    int above = 0, below = 0;
    for (int y = 0; y < 900; ++y)
        (y <= 631 ? above : below) += c.drawnInRow(y);
    EXPECT_GT(above, 50);
    EXPECT_EQ(below, 0);
}

TEST_F(FlatViewDrawing, LayerOutlinesFlatOrOnTheSphere)
{
    showContent(720, 360, 720, 360);
    cbl::PanoramaProject project(L"layers", 1, 2);
    auto* doc = static_cast<cbl::PanoramaMultiRow*>(project.document);
    doc->docWidth = 720;
    doc->docHeight = 360;
    props.document = doc;
    cbl::_LayerImage flat;
    flat.image = vxtest::posedImage(200, 100, {}).release();
    flat.x = 0.5, flat.y = 0.5, flat.size = 0.2; // 144 x 72 window pixels around (360, 180)
    cbl::_LayerImage sphere;
    sphere.image = vxtest::posedImage(80, 60, {90, 0, 0, 60}).release();
    sphere.is3D = true;

    delete doc->layerImages;
    doc->layerImages = nullptr;
    vxtest::Canvas none(720, 360);
    Renderer2D::drawLayerImageBand(doc, &props, &flat, kRed, false, &none.drawer, 720, 360);
    EXPECT_EQ(none.drawnAll(), 0) << "no layer list";

    doc->layerImages = new cbl::LayerImages();
    vxtest::Canvas c(720, 360);
    Renderer2D::drawLayerImageBand(doc, &props, &flat, kRed, false, &c.drawer, 720, 360);
    EXPECT_GT(c.drawnInRow(144, 290, 430), 130) << "top edge";
    EXPECT_GT(c.drawnInColumn(288, 146, 214), 60) << "left edge";
    EXPECT_EQ(c.drawnInRow(180, 300, 420), 0) << "inside";

    // Turned a quarter: the long sides stand upright.
    flat.angle = cbl::kPi / 2;
    vxtest::Canvas turned(720, 360);
    Renderer2D::drawLayerImageBand(doc, &props, &flat, kRed, false, &turned.drawer, 720, 360);
    EXPECT_GT(turned.drawnInColumn(324, 110, 250), 130);
    EXPECT_GT(turned.drawnInRow(108, 326, 394), 60);
    EXPECT_EQ(turned.drawnInRow(144, 330, 390), 0);

    vxtest::Canvas onSphere(720, 360);
    Renderer2D::drawLayerImageBand(doc, &props, &sphere, kRed, true, &onSphere.drawer, 720, 360);
    EXPECT_GT(onSphere.drawnInRow(180, 100, 150), 0);
    EXPECT_EQ(onSphere.drawnInRow(180, 150, 210), 0);

    cbl::_LayerImage empty;
    vxtest::Canvas nothing(720, 360);
    Renderer2D::drawLayerImageBand(doc, &props, &empty, kRed, false, &nothing.drawer, 720, 360);
    EXPECT_EQ(nothing.drawnAll(), 0) << "a layer without an image";
    delete flat.image;
    delete sphere.image;
}
