// The sphere renderer's 3-D page: construction, the cache, layering and blending, the
// background cases, the view positioning and the overview columns.
#include "renderer_3d_fixture.h"

#include "common/timer.h"
#include "engine/document/layers/layer_images.h"
#include "support/test_data.h"
#include "support/truth.h"

#include <cmath>

namespace {

using cbl::EditorColors;
using vxtest::pixelAt;

using vxtest::kRed;
using vxtest::kBlue;
using vxtest::kGreen;

// A pose begins with yaw and pitch, and its fourth number is the horizontal field, all in degrees.
class Renderer3DTest : public vxtest::SphereView {};

TEST_F(Renderer3DTest, FreshRendererLooksAtYaw180ThroughItsGrid)
{
    show({{180, 0, 0, 60}}, {kRed});
    const cbl::VirtualCamera& c = renderer->camera;
    EXPECT_EQ(c.yaw, 180);
    EXPECT_EQ(c.pitch, 0);
    EXPECT_EQ(c.fov, 115);
    EXPECT_EQ(c.fovMin, 5);
    EXPECT_EQ(c.fovMax, 165);
    EXPECT_EQ(c.nearLimit, 1);
    EXPECT_EQ(c.farLimit, 1e7);
    // Each of the 30 rows stores 61 points, one more than its 60 columns, so that the last point
    // repeats the first and the sphere closes: 30 * 61 = 1830. The two asserts stop the test
    // before the loops index past a shorter grid.
    ASSERT_EQ(renderer->sphereGridCount, 1830);
    ASSERT_EQ(int(renderer->sphereGrid.size()), 1830);
    EXPECT_EQ(renderer->sphereGridRows, 30);
    EXPECT_EQ(renderer->sphereGridColumns, 60);
    for (int r = 0; r < 30; ++r) {
        const cbl::tP4D& first = renderer->sphereGrid[size_t(r) * 61];
        const cbl::tP4D& last = renderer->sphereGrid[size_t(r) * 61 + 60];
        EXPECT_NEAR(first.x, last.x, 1e-12) << r;
        EXPECT_NEAR(first.y, last.y, 1e-12) << r;
        EXPECT_NEAR(first.z, last.z, 1e-12) << r;
        EXPECT_NEAR(std::hypot(first.x, first.y, first.z), 1.0, 1e-12) << r;
    }
    for (int k = 0; k <= 60; ++k)
        EXPECT_NEAR(renderer->sphereGrid[size_t(15) * 61 + k].y, 0.0, 1e-12) << k;
    EXPECT_NEAR(renderer->sphereGrid[0].y, -1.0, 1e-12) << "row 0 is the pole";
    EXPECT_FALSE(renderer->cacheValid);
    EXPECT_EQ(renderer->cachedHover, -1);
    EXPECT_FALSE(renderer->flatView->valid);
    EXPECT_EQ(renderer->flatView->hover, -1);
}

TEST_F(Renderer3DTest, RendersAgainOnlyWhenAKeyFieldChanges)
{
    show({{170, 0, 0, 60}, {190, 0, 0, 60}}, {kRed, kBlue});
    paint();
    // mapped grows by one entry per render, not per image: two images are shown and one paint
    // leaves one entry. A paint served from the cache adds none.
    ASSERT_EQ(mapped.size(), 1u);
    paint();
    EXPECT_EQ(mapped.size(), 1u) << "the same rectangle again: from the cache";
    const uint32_t centre = pixelAt(image, 100, 50);

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The cases build on each other and keep what the earlier ones set. The first moves to a 50 x
    // 50 rectangle and the next four repeat it, so that a new render can't be put down to the
    // rectangle. The yaw step of 1e-9 shows that the angle is compared without a tolerance.
    const std::vector<Change> changes = {
        {"rectangle", [&] { paint(200, 100, QRect(0, 0, 50, 50)); }},
        {"blend", [&] { renderer->blendOverlaps(true), paint(200, 100, QRect(0, 0, 50, 50)); }},
        {"hover", [&] { props.hoverImage = 1, paint(200, 100, QRect(0, 0, 50, 50)); }},
        {"yaw", [&] { renderer->camera.yaw += 1e-9, paint(200, 100, QRect(0, 0, 50, 50)); }},
        {"setInvalid", [&] { renderer->setInvalid(), paint(200, 100, QRect(0, 0, 50, 50)); }},
        {"size", [&] { paint(201, 100, QRect(0, 0, 50, 50)); }},
    };
    size_t before = mapped.size();
    for (const Change& c : changes) {
        c.apply();
        EXPECT_EQ(mapped.size(), before + 1) << c.what;
        before = mapped.size();
    }
    EXPECT_NE(centre, 0x123456u);
}

// The images cover yaw 140 to 200 and 160 to 220, so both reach the camera's yaw of 180 and the
// centre pixel shows which one was drawn last.
TEST_F(Renderer3DTest, HoveredImageLiesOnTopUnlessOverlapsAreBlended)
{
    // Two images 20 degrees apart overlap in front of the camera.
    show({{170, 0, 0, 60}, {190, 0, 0, 60}}, {kRed, kBlue});
    struct Case {
        int hover;
        bool blend;
        uint32_t expected;
    };
    // Hovering image 0 moves it past image 1 in the drawing order, which turns the centre red.
    // With blending each image gives half whatever the order: 255 / 2 is 127, or 0x7F, in red and
    // in blue. The checks allow 1 either way for rounding.
    const Case cases[] = {
        {0, false, kRed},
        {1, false, kBlue},
        {-1, false, kBlue}, // later images cover earlier ones
        {7, false, kBlue},  // outside the list: none kept last
        {0, true, 0x7F007Fu},
    };
    for (const Case& c : cases) {
        props.hoverImage = c.hover;
        renderer->blendOverlaps(c.blend);
        paint();
        const uint32_t p = pixelAt(image, 100, 50);
        SCOPED_TRACE(c.hover);
        EXPECT_NEAR(int(p >> 16 & 0xFF), int(c.expected >> 16 & 0xFF), 1);
        EXPECT_NEAR(int(p >> 8 & 0xFF), int(c.expected >> 8 & 0xFF), 1);
        EXPECT_NEAR(int(p & 0xFF), int(c.expected & 0xFF), 1);
    }
    // Outside both images: the background.
    renderer->camera.yaw = 0;
    // With a horizontal field of 115 degrees the camera at yaw 0 sees about 57 degrees to either
    // side, while the images begin at 140.
    paint();
    EXPECT_EQ(pixelAt(image, 100, 50), EditorColors::editor_background & 0xFFFFFFu);
}

TEST_F(Renderer3DTest, BackgroundWithoutALoadedFirstConnectedImage)
{
    struct Case {
        const char* what;
        int page;
        bool connected;
        bool loaded;
    };
    // Every case must end in plain background, whichever page is shown: 0 is the overview, 1 the
    // 3-D page and 2 the flat page.
    const Case cases[] = {
        {"no connected images", 1, false, true},
        {"first preview without pixels", 1, true, false},
        {"overview page, no loaded first image", 0, true, false},
        {"flat page, nothing aligned", 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        show({{180, 0, 0, 60}}, {kRed});
        if (!c.connected)
            doc->connectedImages.clear();
        // The working image object stays in place and loses just its pixels, so the renderer has
        // to test for the pixels and not for the object.
        if (!c.loaded)
            doc->images[0]->workImage->freeMemory();
        project->status.mainView = c.page;
        paint(40, 20);
        EXPECT_EQ(vxtest::countColour(image, EditorColors::editor_background), 40 * 20);
        EXPECT_TRUE(mapped.empty());
        // The word is read straight from the scan line, because the top byte has to match as well
        // as the colour.
        const uint32_t raw = reinterpret_cast<const uint32_t*>(image.constScanLine(3))[5];
        EXPECT_EQ(raw, EditorColors::editor_background) << "the raw value, no transparency added";
    }
}

TEST_F(Renderer3DTest, TimerStampsEncloseTheRender)
{
    show({{180, 0, 0, 60}}, {kRed});
    paint();
    EXPECT_GT(cbl::Timer::start_t.load(), 0);
    EXPECT_GE(cbl::Timer::stop_t.load(), cbl::Timer::start_t.load());
}

TEST_F(Renderer3DTest, GetViewOfTheCameraReportsTheVerticalField)
{
    show({{180, 0, 0, 60}}, {kRed});
    renderer->camera.fov = 90;
    paint(800, 400);
    double pan = 0, tilt = 0, hfov = 0, vfov = 0;
    ASSERT_TRUE(renderer->getView(&pan, &tilt, &hfov, &vfov, &props));
    EXPECT_EQ(pan, 180);
    EXPECT_EQ(tilt, 0);
    EXPECT_EQ(hfov, 90);
    // The picture is 800 x 400 with 90 degrees across, so the vertical field is 2 * atan(tan(45) *
    // 400 / 800) = 2 * atan(0.5) = 53.13 degrees, not simply half of 90.
    EXPECT_NEAR(vfov, 53.13, 0.01);
}

TEST_F(Renderer3DTest, FlatViewToAndBackWithinAPixel)
{
    // The cylindrical view's centre is the middle of the angles it shows, not the angle of its
    // middle row: those agree within a pixel for a low window, or at the horizon.
    struct Case {
        bool spherical;
        int totalW, totalH, viewH;
        double pan, tilt;
    };
    const double r = 3600 / (2 * M_PI);
    // 2.747477 is tan(70 degrees), so the cylinder reaches 70 degrees up and down: 2 * 2.747477 *
    // 572.96 gives 3148 rows. r is the radius at which 3600 pixels go once around.
    const int cylinder = int(2 * 2.747477419454621 * r);
    const Case cases[] = {
        {true, 3600, 1800, 200, 100, 20},  {true, 3600, 1800, 200, 250, -35},
        {false, 3600, cylinder, 200, 100, 0}, {false, 3600, cylinder, 20, 100, 20},
        {false, 3600, cylinder, 20, 300, -50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pan);
        show({{180, 0, 0, 60}}, {kRed});
        doc->sphericalLayout = c.spherical;
        project->status.mainView = 2;
        QImage canvas(400, c.viewH, QImage::Format_RGB32);
        renderer->flatView->canvas = &canvas;
        showContent(c.totalW, c.totalH, 400, c.viewH);
        renderer->viewTo(c.pan * M_PI / 180, c.tilt * M_PI / 180, &props);
        double pan = 0, tilt = 0, hfov = 0, vfov = 0;
        ASSERT_TRUE(renderer->getView(&pan, &tilt, &hfov, &vfov, &props));
        const double pixel = 360.0 / c.totalW;
        EXPECT_NEAR(pan, c.pan, pixel);
        // 3600 pixels for 360 degrees make a pixel 0.1 degrees. On the cylinder a row covers fewer
        // degrees the further it is from the horizon, so the tolerance shrinks with the cosine: at
        // -50 degrees it is 0.064.
        EXPECT_NEAR(tilt, c.tilt, c.spherical ? pixel : pixel * std::cos(c.tilt * M_PI / 180));
        // From the first to the last of 400 columns there are 399 steps, hence 39.9 degrees.
        EXPECT_NEAR(hfov, 399 * pixel, 1e-9);
        EXPECT_GT(vfov, 0);
    }
}

TEST_F(Renderer3DTest, OverviewPageNeitherTurnsNorReports)
{
    show({{180, 0, 0, 60}}, {kRed});
    // The scroll starts at 7 and 9, so that a jump back to 0 would be noticed as well as a scroll
    // to the target.
    showContent(1000, 1000, 100, 100, 7, 9);
    project->status.mainView = 0;
    renderer->viewTo(1.0, 0.5, &props);
    EXPECT_EQ(renderer->camera.yaw, 180);
    EXPECT_EQ(renderer->camera.pitch, 0);
    EXPECT_EQ(props.scrollValue(true), 7);
    EXPECT_EQ(props.scrollValue(false), 9);
    double pan = 0, tilt = 0, hfov = 0, vfov = 0;
    EXPECT_FALSE(renderer->getView(&pan, &tilt, &hfov, &vfov, &props));
}

TEST_F(Renderer3DTest, CenterViewTurnsTheCameraOntoTheImage)
{
    show({{180, 0, 0, 60}, {37, -12, 0, 60}}, {kRed, kBlue});
    renderer->centerView(&props, 1);
    EXPECT_EQ(renderer->camera.yaw, 37);
    EXPECT_EQ(renderer->camera.pitch, -12);
    // -1, 2 and 100 lie outside the two-image list, 2 being the first index past its end. The
    // camera must keep the direction of the valid call before them.
    for (int index : {-1, 2, 100}) {
        renderer->centerView(&props, index);
        EXPECT_EQ(renderer->camera.yaw, 37) << index;
        EXPECT_EQ(renderer->camera.pitch, -12) << index;
    }
    paint();
    EXPECT_EQ(pixelAt(image, 100, 50), kBlue);
}

TEST_F(Renderer3DTest, CenterViewScrollsTheFlatViewOntoTheImage)
{
    show({{180, 0, 0, 60}, {100, 20, 0, 60}}, {kRed, kBlue});
    project->status.mainView = 2;
    QImage canvas(400, 200, QImage::Format_RGB32);
    renderer->flatView->canvas = &canvas;
    showContent(3600, 1800, 400, 200, 0, 0);
    renderer->centerView(&props, 1);
    double pan = 0, tilt = 0, hfov = 0, vfov = 0;
    ASSERT_TRUE(renderer->getView(&pan, &tilt, &hfov, &vfov, &props));
    // The preview's centre (width / 2, height / 2) lies half an image pixel (0.47 degrees)
    // past its optical centre; a view pixel is 0.1 degrees.
    EXPECT_NEAR(pan, 100, 0.6);
    EXPECT_NEAR(tilt, 20, 0.6);
    EXPECT_EQ(renderer->camera.yaw, 180) << "the camera stays";
}

TEST_F(Renderer3DTest, LayersAreDrawnIntoTheViewInTheGraphicsMode)
{
    show({{180, 0, 0, 60}}, {kRed});
    // The bytes are written in the order blue, green, red, and a fourth byte of 0 marks the pixel
    // as covered. release() gives up ownership, so the raw pointer passes to the layer.
    const auto layerPicture = [](uint8_t b, uint8_t g, uint8_t r) {
        return vxtest::posedImage(64, 48, {180, 0, 0, 20}, [=](int, int, uint8_t* p) { p[0] = b, p[1] = g, p[2] = r, p[3] = 0; })
            .release();
    };
    struct Case {
        const char* what;
        bool is3D;
        uint32_t colour;
    };
    const Case cases[] = {{"placed in 3-D", true, 0x204060u}, {"on the panorama surface", false, 0x604020u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc->layerImages->list.clear();
        cbl::_LayerImage layer;
        layer.image = layerPicture(uint8_t(c.colour), uint8_t(c.colour >> 8), uint8_t(c.colour >> 16));
        layer.is3D = c.is3D;
        layer.x = 0.5; // pan 180, in front of the camera
        layer.y = 0.5;
        layer.size = 0.05;
        doc->layerImages->list.push_back(layer);
        mode(cbl::editAlign);
        // The picture is invalidated by hand after each mode change, so the result can't come from
        // the cached picture of the other mode.
        renderer->setInvalid();
        paint();
        EXPECT_EQ(pixelAt(image, 100, 50), kRed) << "outside the graphics mode: no layers";
        mode(cbl::editGraphics);
        renderer->setInvalid();
        paint();
        EXPECT_EQ(pixelAt(image, 100, 50), c.colour);
        // At 200 pixels for 115 degrees, 25 pixels right of the centre is about 21 degrees: past
        // the layer, yet within the red image, which reaches 30 degrees to each side.
        EXPECT_EQ(pixelAt(image, 125, 50), kRed) << "the layer covers only its place";
    }
}

TEST_F(Renderer3DTest, OverviewColumnsFollowTheOverviewsRule)
{
    show({{180, 0, 0, 60}}, {kRed});
    project->status.mainView = 0;
    const int cell = cbl::ThumbnailRenderer::thumbSize + 4;
    QImage narrow(cell * 2, 100, QImage::Format_RGB32);
    renderer->thumbnails->canvas = &narrow;
    renderer->SizeUpdate(&props);
    // The canvas holds two cells at most, yet the overview keeps a minimum of four columns.
    EXPECT_EQ(doc->thumbColumns, 4);

    QImage exact(cell * 10, 300, QImage::Format_RGB32);
    renderer->thumbnails->canvas = &exact;
    renderer->SizeUpdate(&props);
    const int columns = doc->thumbColumns;
    // At exactly ten cells (10 * cell - 1) / cell gives 9; one more pixel would give 10.
    EXPECT_EQ(columns, 9) << "width - 1 over the cell";
    renderer->render(doc, &props, exact, exact.rect());
    EXPECT_EQ(doc->thumbColumns, columns) << "the overview lays out as many";
}

TEST_F(Renderer3DTest, CentrePixelShowsTheImageNearestTheCamerasDirection)
{
    VX_REQUIRE_DATA("synthetic/sphere/truth.json");
    project = vxtest::multiRowFromTruth("synthetic/sphere", 5);
    ASSERT_NE(project, nullptr);
    doc = dynamic_cast<cbl::PanoramaMultiRow*>(project->document);
    const int n = int(doc->images.size());
    ASSERT_GT(n, 2);
    for (int k = 0; k < n; ++k) {
        // The grey step repeats after 15 images, and the XOR with a multiple of k keeps later
        // images distinct: image 0 is 0x101010, image 15 is 0x101010 ^ 0x020D0F = 0x121D1F.
        vxtest::paintSolid(doc->images[k], uint32_t(0x101010 * (k % 15 + 1)) ^ uint32_t(k * 0x2301));
        doc->connectedImages.push_back(doc->images[k]);
    }
    start();
    for (const double yaw : {10.0, 95.0, 200.0, 290.0}) {
        SCOPED_TRACE(yaw);
        renderer->camera.yaw = yaw;
        renderer->camera.pitch = 5;
        paint(300, 200);
        const cbl::tP4D view = renderer->camera.pixelToDirection({150, 100});
        int nearest = -1;
        double best = -2;
        for (int k = 0; k < n; ++k) {
            cbl::InputImage* input = doc->images[k];
            cbl::tP4D d = input->projection.direction(input->dimension(cbl::inputWorking), 0.0, 0.0);
            const double len = std::hypot(d.x, d.y, d.z);
            // Just d is divided by its length. The length of view is the same for every image and
            // can't change which one wins.
            const double dot = (d.x * view.x + d.y * view.y + d.z * view.z) / len;
            if (dot > best)
                best = dot, nearest = k;
        }
        // Kept last, the nearest image covers the centre whatever overlaps it.
        props.hoverImage = nearest;
        paint(300, 200);
        const uint32_t colour = reinterpret_cast<uint32_t*>(doc->images[nearest]->workImage->rows[0])[0];
        EXPECT_EQ(pixelAt(image, 150, 100), colour & 0xFFFFFFu);
        EXPECT_GT(vxtest::countColour(image, pixelAt(image, 150, 100)), 0);
        EXPECT_LT(vxtest::countColour(image, pixelAt(image, 150, 100)), 300 * 200) << "not uniform";
    }
}

} // namespace
