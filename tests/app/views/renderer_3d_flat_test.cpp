// The flat page of the sphere renderer: strip rendering on scrolls, the cache key, the
// preconditions, the grid, outlines and numbers, layers and the crop rectangle.
#include "renderer_3d_fixture.h"

#include "app/views/renderer_2d.h"
#include "engine/document/layers/layer_images.h"
#include "support/test_data.h"

#include <cmath>

namespace {

using cbl::EditorColors;
using vxtest::countColour;
using vxtest::pixelAt;

using vxtest::kRed;
using vxtest::kGreen;
using vxtest::kYellow;
using vxtest::selectionColour;

// The mask drops the top byte so that the value compares equal to the 0xRRGGBB pixels that
// pixelAt() yields.
uint32_t background() { return EditorColors::editor_background & 0xFFFFFFu; }

bool sameRect(const cbl::_trect& a, const cbl::_trect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The content is 2 pixels a degree (720 x 360) in a 200 x 100 window, scrolled to (100, 100).
class FlatPage : public vxtest::SphereView {
protected:
    void ring()
    {
        std::vector<vxtest::Pose> poses;
        // Neighbours stand 45 degrees apart and are 60 wide, so each pair overlaps by 15 degrees
        // and the ring closes without a gap.
        for (int k = 0; k < 8; ++k)
            poses.push_back({45.0 * k, 0, 0, 60});
        show(poses, {kRed, 0x4060C0u, kGreen, kYellow, 0x00FFFFu, 0xFF00FFu, 0x804020u, 0x204080u});
        // This must follow show(), whose start() sets mainView to 1.
        project->status.mainView = 2;
        showContent(720, 360, 200, 100, 100, 100);
    }
    void scroll(int x, int y) { vxtest::RecordingHost::setScroll(window, x, y); }
};

// Each case renders the full window at (100, 100), scrolls, and paints again; the second paint
// must map a single rectangle. Going 40 to the right leaves columns 0 to 159 reusable and brings
// in 160 to 199. A diagonal move, or one of 200 pixels (the window's width), maps the whole
// window.
TEST_F(FlatPage, ScrollingAlongOneAxisRendersTheStripThatCameIntoView)
{
    ring();
    struct Case {
        const char* what;
        int x, y;
        cbl::_trect strip;
    };
    const Case cases[] = {
        {"40 to the right", 140, 100, {160, 0, 200, 100}},
        {"40 to the left", 60, 100, {0, 0, 40, 100}},
        {"30 up", 100, 70, {0, 0, 200, 30}},
        {"30 down", 100, 130, {0, 70, 200, 100}},
        {"diagonal", 140, 130, {0, 0, 200, 100}},
        {"a full width", 300, 100, {0, 0, 200, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scroll(100, 100);
        // Without this the first paint could reuse what the previous case left in the cache, and
        // the full-window check below would fail.
        renderer->setInvalid();
        paint();
        ASSERT_FALSE(mapped.empty());
        EXPECT_TRUE(sameRect(mapped.back(), {0, 0, 200, 100}));
        const QImage before = image.copy();
        mapped.clear();
        scroll(c.x, c.y);
        // paint() first refills the target with 0x123456, so pixels outside the strip can match
        // the old picture only if the renderer restores them from its own cache.
        paint();
        ASSERT_EQ(mapped.size(), 1u);
        const cbl::_trect& s = mapped.back();
        EXPECT_TRUE(sameRect(s, c.strip)) << s.left << "," << s.top << "," << s.right << "," << s.bottom;
        // Outside the strip: the old pixels moved by the scroll.
        const int dx = 100 - c.x, dy = 100 - c.y;
        int differing = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x) {
                const bool inStrip = x >= s.left && x < s.right && y >= s.top && y < s.bottom;
                // Looks up where the pixel was before the scroll. For 40 to the right dx is -40,
                // so column 0 is compared with the old column 40. Strip bounds are half-open, and
                // where the strip is the whole window nothing is compared.
                const int ox = x - dx, oy = y - dy;
                if (!inStrip && ox >= 0 && ox < 200 && oy >= 0 && oy < 100)
                    differing += pixelAt(image, x, y) != pixelAt(before, ox, oy);
            }
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(FlatPage, KeyChangesRenderTheWholeImage)
{
    ring();
    paint();
    const QImage first = image.copy();
    mapped.clear();
    paint();
    EXPECT_TRUE(mapped.empty()) << "unchanged: from the cache";
    EXPECT_EQ(image, first);

    struct Case {
        const char* what;
        std::function<void()> apply;
    };
    // The changes run in this order and are not undone, so each case starts from the state the one
    // before it left. The graphics mode case scrolls by 40 columns, which in the other mode tested
    // would map only a strip.
    const std::vector<Case> cases = {
        {"blend", [&] { renderer->blendOverlaps(true); }},
        {"hover", [&] { props.hoverImage = 2; }},
        {"zoom", [&] { showContent(1440, 720, 200, 100, 100, 100); }},
        {"scroll in the graphics mode", [&] { mode(cbl::editGraphics), scroll(140, 100); }},
        {"setInvalid", [&] { renderer->setInvalid(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mapped.clear();
        c.apply();
        paint();
        ASSERT_EQ(mapped.size(), 1u);
        EXPECT_TRUE(sameRect(mapped.back(), {0, 0, 200, 100}));
    }
}

// Neither the early stitch state nor the null image may reach the mapping step, so one check that
// mapped is empty covers both renders.
TEST_F(FlatPage, NothingDrawnBeforeAlignmentOrOnAnEmptyTarget)
{
    ring();
    project->status.stitchState = 3;
    paint();
    EXPECT_EQ(countColour(image, 0x123456u), 200 * 100) << "the canvas keeps its content";
    project->status.stitchState = 5;
    QImage empty;
    // Calls render() directly because paint() would replace an image of another size with one of
    // 200 x 100.
    renderer->render(doc, &props, empty, QRect(0, 0, 10, 10));
    EXPECT_TRUE(mapped.empty());
    paint();
    // With the state back at 5 no fill pixel may survive: the renderer covers the whole target,
    // background included.
    EXPECT_EQ(countColour(image, 0x123456u), 0);
}

TEST_F(FlatPage, GridAlignmentShowsTheActiveGridEvenWhenSwitchedOff)
{
    ring();
    props.grid = false;
    paint();
    const QImage plain = image.copy();
    mode(7);
    paint();
    // grid counts pixels that differ from the picture without a grid, reddish those among them
    // whose red minus green grew. Requiring both to be equal shows that the mode change brought in
    // nothing but the red grid.
    int grid = 0, reddish = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (pixelAt(image, x, y) != pixelAt(plain, x, y)) {
                ++grid;
                const uint32_t p = pixelAt(image, x, y), q = pixelAt(plain, x, y);
                // grid_active is red: blending it in raises red against green.
                reddish += int(p >> 16 & 0xFF) - int(p >> 8 & 0xFF) > int(q >> 16 & 0xFF) - int(q >> 8 & 0xFF);
            }
    EXPECT_GT(grid, 100);
    EXPECT_EQ(reddish, grid);
    mode(0);
    paint();
    EXPECT_EQ(image, plain) << "no grid in mode 0 with the grid off";
}

TEST_F(FlatPage, OutlinesAndNumbers)
{
    ring();
    // Image 3 (pan 135) lies in the window (pan 50 to 150).
    struct Case {
        int hover;
        bool selected;
        uint32_t colour;
        int width;
    };
    const Case cases[] = {{2, false, EditorColors::img_hover & 0xFFFFFFu, 1}, {-1, true, selectionColour(), 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        props.hoverImage = c.hover;
        doc->images[2]->selected = c.selected;
        paint();
        // Image 2 (pan 90, 60 wide) has its left edge at pan 60: column 20.
        const QImage row = image.copy(0, 50, 200, 1);
        // Columns 15 to 24 bracket the edge at column 20 (60 degrees * 2 - 100), so the count of
        // outline pixels in this single row is the line's width.
        EXPECT_EQ(countColour(row.copy(15, 0, 10, 1), c.colour), c.width);
    }
    // Hover and selection are cleared first, so that the number label is the only difference
    // between the next two pictures.
    props.hoverImage = -1;
    doc->images[2]->selected = false;
    paint();
    const QImage plain = image.copy();
    cbl::Renderer3D::showImgNumber = true;
    paint();
    // Image 2's centre at pan 90, tilt 0: column 80, row 80 (content row 180 less 100).
    int changed = 0;
    for (int y = 70; y < 90; ++y)
        for (int x = 70; x < 90; ++x)
            changed += pixelAt(image, x, y) != pixelAt(plain, x, y);
    EXPECT_GT(changed, 10);
    // Scrolled where no image centre is near the window: no label.
    showContent(720, 360, 200, 100, 100, 0);
    // The scroll position changed, so a new reference without numbers is needed. The window now
    // shows content rows 0 to 99, while the centres lie on row 180.
    cbl::Renderer3D::showImgNumber = false;
    paint();
    const QImage top = image.copy();
    cbl::Renderer3D::showImgNumber = true;
    paint();
    EXPECT_EQ(image, top);
}

// The first paint caches the window without a layer. The layer is then added without setInvalid(),
// so after a scroll of 40 columns it can show only where pixels are rendered anew: columns 160 to
// 199 in mode 5, the whole window in the graphics mode.
TEST_F(FlatPage, LayersAppearInsideTheRenderedStripOnly)
{
    ring();
    // The layers' fractions are of the document's size, the window's content at zoom 1:1.
    doc->docWidth = 720;
    doc->docHeight = 360;
    for (int m : {int(cbl::editGraphics), 5}) {
        SCOPED_TRACE(m);
        mode(m);
        doc->layerImages->list.clear();
        renderer->setInvalid();
        scroll(100, 100);
        paint();
        cbl::_LayerImage layer;
        // The bytes are stored blue, green, red, so 0x40, 0x30, 0x20 read back as the colour
        // 0x203040 counted below.
        layer.image = vxtest::posedImage(64, 64, {}, [](int, int, uint8_t* p) { p[0] = 0x40, p[1] = 0x30, p[2] = 0x20, p[3] = 0; })
                          .release();
        layer.x = 0.25; // pan 90, across the whole window
        layer.y = 0.5;
        layer.size = 0.5;
        doc->layerImages->list.push_back(layer);
        scroll(140, 100);
        paint();
        const uint32_t colour = 0x203040u;
        const int inStrip = countColour(image.copy(160, 0, 40, 100), colour);
        const int outside = countColour(image.copy(0, 0, 160, 100), colour);
        if (m == cbl::editGraphics) {
            EXPECT_GT(outside, 0) << "the graphics mode renders the whole image on a scroll";
        } else {
            EXPECT_GT(inStrip, 100);
            EXPECT_EQ(outside, 0);
        }
    }
}

TEST_F(FlatPage, CropRectangleWithItsGuideMarks)
{
    // One image far from the rectangle: inside it the view is background.
    show({{0, 0, 0, 30}}, {kGreen});
    project->status.mainView = 2;
    // At 2 pixels a degree the window spans pan 50 to 350. The image covers 345 to 15, clear of
    // the crop's right side at 300.
    showContent(720, 360, 600, 200, 100, 80);
    doc->section = {100, 300, -20, 30}; // 400 x 100 pixels
    mode(5);
    paint(600, 200);
    cbl::_tpointd a, b, c, d;
    cbl::Renderer2D::getCropBand(doc, &props, 600, 200, &a, &b, 2); // top, right to left
    cbl::Renderer2D::getCropBand(doc, &props, 600, 200, &c, &d, 0); // bottom
    // The bands may run in either direction, so minima and maxima give the sides regardless of the
    // order of the end points.
    const double left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    const double top = std::min({a.y, b.y, c.y, d.y}), bottom = std::max({a.y, b.y, c.y, d.y});
    ASSERT_NEAR(right - left, 400, 1);
    ASSERT_NEAR(bottom - top, 100, 1);
    const int T = int(std::lround(top)), L = int(std::lround(left));
    auto selected = [&](int x, int y) { return pixelAt(image, x, y) == selectionColour(); };
    // Counts selection-coloured pixels in rows from up to, but not including, to. They need not be
    // adjacent.
    auto columnRun = [&](int x, int from, int to) {
        int n = 0;
        for (int y = from; y < to; ++y)
            n += selected(x, y);
        return n;
    };
    // The four sides, 2 pixels wide.
    for (int x = L + 10; x < L + 390; x += 37)
        EXPECT_TRUE(selected(x, T) || selected(x, T - 1)) << x;
    // Column L + 60 is clear of the marks at L + 100 and L + 200, so this measures the side's own
    // thickness.
    EXPECT_GE(columnRun(L + 60, T - 2, T + 2), 2);
    EXPECT_GE(columnRun(L + 60, T + 98, T + 102), 2);
    int leftSide = 0;
    // A row counts once whether the line falls on column L, L - 1 or both, so an unbroken side
    // gives exactly 80.
    for (int y = T + 10; y < T + 90; ++y)
        leftSide += selected(L, y) || selected(L - 1, y);
    EXPECT_EQ(leftSide, 80);
    // Marks below the top side: 1.2 pixels at 0.25, 3 pixels (2 wide) at 0.5.
    const int quarter = L + 100, middle = L + 200;
    // The range starts below the side itself: the short quarter mark may reach at most one row
    // into it, the middle mark two or three.
    EXPECT_LE(columnRun(quarter, T + 1, T + 8), 1);
    EXPECT_GE(columnRun(quarter, T - 1, T + 3), 2);
    EXPECT_GE(columnRun(middle, T + 1, T + 8), 2);
    EXPECT_LE(columnRun(middle, T + 1, T + 8), 3);
    EXPECT_GE(columnRun(middle - 1, T + 1, T + 8), 2) << "the middle marks are 2 pixels wide";
    // The dashed centre line, blended: neither the selection colour nor the background.
    int blended = 0;
    for (int y = T + 20; y < T + 80; ++y)
        for (int x = middle - 1; x <= middle; ++x) {
            const uint32_t p = pixelAt(image, x, y);
            blended += p != selectionColour() && p != background();
        }
    EXPECT_GT(blended, 20);
}

TEST_F(FlatPage, SpherePhotographsShowAndTheCropTopLiesOnItsRow)
{
    VX_REQUIRE_DATA("synthetic/sphere/truth.json");
    // The project is not built by show(), so connecting the images, painting them and calling
    // start() are done here, with start() after the project is in place.
    project = vxtest::multiRowFromTruth("synthetic/sphere", 5);
    ASSERT_NE(project, nullptr);
    doc = dynamic_cast<cbl::PanoramaMultiRow*>(project->document);
    for (cbl::InputImage* input : doc->images)
        doc->connectedImages.push_back(input);
    // Each image gets its own colour, 0x3050A0 for the first and 0x3B57A3 for the second, so that
    // neighbours can be told apart.
    for (size_t k = 0; k < doc->images.size(); ++k)
        vxtest::paintSolid(doc->images[k], uint32_t(0x3050A0 + 0x0B0703 * k));
    start();
    project->status.mainView = 2;
    showContent(720, 360, 400, 200, 160, 80);
    doc->section = {110, 260, -40, 30};
    mode(5);
    paint(400, 200);
    EXPECT_GT(countColour(image, pixelAt(image, 200, 100)), 0);
    EXPECT_LT(countColour(image, pixelAt(image, 200, 100)), 400 * 150) << "not uniform";
    cbl::_tpointd a, b;
    cbl::Renderer2D::getCropBand(doc, &props, 400, 200, &a, &b, 2);
    const int row = int(std::lround(a.y));
    int onTop = 0;
    // Five columns are left out at each end to stay clear of the corners. With sides at pan 110
    // and 260, columns 60 and 360, the loop visits 65 to 354, and all 290 must carry the line.
    for (int x = int(std::min(a.x, b.x)) + 5; x < int(std::max(a.x, b.x)) - 5; ++x)
        onTop += pixelAt(image, x, row) == selectionColour() || pixelAt(image, x, row - 1) == selectionColour();
    EXPECT_EQ(onTop, int(std::max(a.x, b.x)) - 5 - (int(std::min(a.x, b.x)) + 5));
}

} // namespace
