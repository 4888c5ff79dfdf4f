// The lines over the 3-D view: image outlines clipped to the camera, thick over thin, image
// numbers, the grid with its equator and depth rule, and the layer outlines.
#include "renderer_3d_fixture.h"

#include "engine/document/layers/layer_images.h"

#include <cmath>

namespace {

using cbl::EditorColors;
using vxtest::countColour;
using vxtest::pixelAt;

using vxtest::kGreen;
using vxtest::selectionColour;

uint32_t hover() { return EditorColors::img_hover & 0xFFFFFFu; }

class Renderer3DOverlays : public vxtest::SphereView {
protected:
    // Window column of a direction yaw degrees right of the camera's, at pitch 0.
    double columnOf(double yaw, int W) const
    {
        return W / 2.0 + std::tan(yaw * M_PI / 180) / std::tan(renderer->camera.fov * M_PI / 360) * W / 2.0;
    }
};

TEST_F(Renderer3DOverlays, OutlinesOnlyWhereTheCameraSeesThem)
{
    struct Case {
        const char* what;
        double yaw;
        bool drawn;
    };
    const Case cases[] = {{"behind the camera", 0, false}, {"in front", 180, true}, {"across the right edge", 230, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        show({{c.yaw, 0, 0, 60}}, {kGreen});
        doc->images[0]->selected = true;
        paint(300, 150);
        EXPECT_EQ(countColour(image, selectionColour()) > 0, c.drawn);
    }
    // Across the edge: the left side at yaw 200 shows, 20 degrees right of the centre.
    const int x = int(columnOf(20, 300));
    int onLeftSide = 0;
    for (int dx = -2; dx <= 2; ++dx)
        onLeftSide += countColour(image.copy(x + dx, 0, 1, 150), selectionColour());
    EXPECT_GT(onLeftSide, 20);
}

TEST_F(Renderer3DOverlays, SelectionDrawsTwoPixelsOverTheHoverLine)
{
    show({{180, 0, 0, 60}}, {kGreen});
    const int x = 150;
    struct Case {
        bool hovered, selected;
        uint32_t colour;
        int width;
    };
    const Case cases[] = {{true, false, hover(), 1}, {false, true, selectionColour(), 2}, {true, true, selectionColour(), 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hovered * 2 + c.selected);
        props.hoverImage = c.hovered ? 0 : -1;
        doc->images[0]->selected = c.selected;
        paint(300, 150);
        // The top edge crosses the middle column once.
        const QImage column = image.copy(x, 0, 1, 75);
        EXPECT_EQ(countColour(column, c.colour), c.width);
        if (c.selected) {
            EXPECT_EQ(countColour(column, hover()), 0) << "the thin line lies under the thick one";
        }
    }
}

TEST_F(Renderer3DOverlays, ImageNumbersAtVisibleCentresOnly)
{
    struct Case {
        bool numbers;
        double yaw;
        bool label;
    };
    const Case cases[] = {{false, 180, false}, {true, 180, true}, {true, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.numbers * 1000 + c.yaw);
        show({{c.yaw, 0, 0, 60}}, {kGreen});
        cbl::Renderer3D::showImgNumber = c.numbers;
        paint(300, 150);
        int changed = 0;
        const uint32_t plain = c.yaw == 180 ? kGreen : (EditorColors::editor_background & 0xFFFFFFu);
        for (int y = 65; y < 85; ++y)
            for (int x = 140; x < 160; ++x)
                changed += pixelAt(image, x, y) != plain;
        EXPECT_EQ(changed > 0, c.label);
    }
}

TEST_F(Renderer3DOverlays, GridEquatorIsATwoPixelBandThroughTheMiddle)
{
    show({{0, 0, 0, 60}}, {kGreen}); // behind the camera: the view is background
    props.grid = true;
    paint(300, 150);
    // The grid colour is blended over the view: grid pixels are those that are not background.
    const uint32_t background = EditorColors::editor_background & 0xFFFFFFu;
    // Between two meridians, 3 degrees right of the centre.
    const int x = int(columnOf(3, 300));
    std::vector<int> rows;
    for (int y = 68; y < 82; ++y) // the latitudes 6 degrees off lie 10 rows away
        if (pixelAt(image, x, y) != background)
            rows.push_back(y);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], rows[0] + 1);
    EXPECT_TRUE(rows[0] == 74 || rows[1] == 75) << rows[0];
    props.grid = false;
    paint(300, 150);
    EXPECT_EQ(countColour(image, background), 300 * 150);
}

TEST_F(Renderer3DOverlays, GridSegmentWithAnEndTooNearIsLeftOut)
{
    show({{180, 0, 0, 60}}, {kGreen});
    props.grid = true;
    renderer->camera.yaw = 0; // the camera's own axes; the image behind it
    renderer->sphereGridRows = 1;
    renderer->sphereGridColumns = 1;
    for (const double depth : {0.005, 0.02}) {
        SCOPED_TRACE(depth);
        renderer->sphereGrid = {{-0.1, 0.0, 1.0, 1.0}, {0.5 * depth, 0.0, depth, 1.0}};
        renderer->sphereGridCount = 2;
        paint(300, 150);
        EXPECT_EQ(countColour(image, EditorColors::editor_background) < 300 * 150, depth >= 0.01);
    }
}

TEST_F(Renderer3DOverlays, LayersOutlinedWithTheirOwnSampleCounts)
{
    show({{180, 0, 0, 60}}, {kGreen});
    ASSERT_NE(doc->layerImages, nullptr);
    auto picture = vxtest::posedImage(64, 48, {180, 0, 0, 30});
    cbl::_LayerImage layer3D;
    layer3D.image = picture.release();
    layer3D.is3D = true;
    cbl::_LayerImage flat;
    flat.image = vxtest::posedImage(64, 48, {}).release();
    flat.x = 0.5;
    flat.y = 0.5;
    flat.size = 0.1;
    doc->layerImages->list = {layer3D, flat};
    EXPECT_EQ(renderer->bandPoints(doc->images[0], cbl::inputWorking).size(), 48u);
    EXPECT_EQ(renderer->layerBandPoints(doc, &doc->layerImages->list[0]).size(), 48u);
    EXPECT_EQ(renderer->layerBandPoints(doc, &doc->layerImages->list[1]).size(), 32u);

    mode(cbl::editGraphics);
    for (int k : {0, 1}) {
        SCOPED_TRACE(k);
        for (cbl::_LayerImage& l : doc->layerImages->list)
            l.image->selected = false;
        doc->layerImages->list[size_t(k)].image->selected = true;
        renderer->setInvalid();
        paint(300, 150);
        EXPECT_GT(countColour(image, selectionColour()), 20);
    }
    mode(cbl::editAlign);
    renderer->setInvalid();
    paint(300, 150);
    EXPECT_EQ(countColour(image, selectionColour()), 0) << "layers are outlined in the graphics mode only";
}

} // namespace
