// The help panel drawn into a canvas: folded and unfolded, the rounded corner, the half-and-half
// mix with the view, cut at the canvas's edge, drawn again only when its content went stale,
// and the hit area the mouse handlers ask.
#include "app/views/tooltip_window.h"

#include "app/views/mouse_icon.h"
#include "engine/document/global_config.h"
#include "engine/document/panorama_project.h"
#include "engine/singlerow/panorama_editor_helper.h"

#include <QScrollArea>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include "view_pixels.h"

using vxtest::at;

namespace {

// White as the panel writes it, with the top byte 0. Untouched canvas is 0xffffffff, so the tests
// can tell a white pixel of the panel from a white pixel of the canvas.
constexpr uint32_t kWhite = 0xffffff;
// For each channel (0x20 + 0xff) / 2 = 287 / 2 = 143 = 0x8f, rounded down.
constexpr uint32_t kMixedOnWhite = 0x8f8f8f; // the panel's 0x202020 half and half with white

QImage whiteCanvas(int width, int height)
{
    QImage canvas(width, height, QImage::Format_RGB32);
    canvas.fill(0xffffffffu);
    return canvas;
}

// Right and bottom exclusive, as the renderers pass them.
QRect span(int left, int top, int right, int bottom) { return QRect(QPoint(left, top), QPoint(right, bottom)); }

// Gives each test a scroll area for the panel and keeps changes to the global configuration from
// reaching other tests.
class HelpPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Copied as a whole, so a test may change any setting without restoring it itself.
        // TearDown() also runs after a failed ASSERT.
        saved = cbl::globalConfig;
        area.resize(640, 480);
    }
    void TearDown() override { cbl::globalConfig = saved; }

    // Creates a project in the given state. The panel only borrows the pointer, so the test keeps
    // the result alive for as long as it paints.
    std::unique_ptr<cbl::PanoramaProject> project(int kind, int stage, int page, int mode)
    {
        auto p = std::make_unique<cbl::PanoramaProject>(L"help", 1, kind);
        p->status.stitchState = stage;
        p->status.mainView = page;
        p->editor->mode = cbl::tPanoEditMode(mode);
        return p;
    }
    // The panel, shown, unfolded unless folded, drawn onto canvas over its whole area.
    void paint(cbl::TooltipWindow& panel, cbl::PanoramaProject* p, QImage& canvas)
    {
        // The rectangle covers the full canvas, so nothing is left out because of the repaint
        // area. Tests for partial repaints call copy2QImage() directly.
        panel.copy2QImage(p, &canvas, span(0, 0, canvas.width(), canvas.height()));
    }

    cbl::_CONFIG saved;
    QScrollArea area;
};

} // namespace

TEST_F(HelpPanel, StartsFoldedWhenTheSettingSaysSo)
{
    for (bool unfolded : {true, false}) {
        // Must be set before the panel is created, because the constructor reads it.
        cbl::globalConfig.stitch.overlayTooltip = unfolded;
        cbl::TooltipWindow panel(&area);
        // The setting says "unfolded" and the member says "folded", hence the negation.
        EXPECT_EQ(panel.collapsed, !unfolded);
        EXPECT_FALSE(panel.active);
        // Not drawn yet means stale, so the first paint of an active panel renders the content.
        EXPECT_FALSE(panel.drawn);
        EXPECT_EQ(panel.scrollArea, &area);
        EXPECT_EQ(panel.expandImage.width(), 16);
        EXPECT_EQ(panel.collapseImage.width(), 16);
        EXPECT_EQ(panel.headlineFont.pixelSize(), 13);
        EXPECT_EQ(panel.textFont.pixelSize(), 13);
        EXPECT_EQ(panel.remarkFont.pixelSize(), 11);
        EXPECT_TRUE(panel.headlineFont.bold());
        EXPECT_EQ(panel.textFont.styleStrategy() & QFont::NoAntialias, QFont::NoAntialias);
    }
}

TEST_F(HelpPanel, IconsComeWithTheProgram)
{
    cbl::TooltipWindow panel(&area);
    for (const QImage* icon : {&panel.expandImage, &panel.collapseImage}) {
        // Stops before the pixel loops: an image that could not be loaded is null, and the counts
        // below would say little about the cause.
        ASSERT_FALSE(icon->isNull());
        int opaque = 0;
        // The shift binds tighter than the comparison, so this adds 1 for each pixel whose alpha
        // is 0xff. Of 256 pixels more than 10 and fewer than 128 must be opaque.
        for (int y = 0; y < icon->height(); ++y)
            for (int x = 0; x < icon->width(); ++x)
                opaque += at(*icon, x, y) >> 24 == 0xff;
        EXPECT_GT(opaque, 10) << "the icon draws something";
        EXPECT_LT(opaque, 16 * 16 / 2) << "on a mostly clear ground";
    }
    // Catches both members being filled from the same picture.
    EXPECT_NE(panel.expandImage, panel.collapseImage);
}

TEST_F(HelpPanel, FoldedPanelMixesTheTopRightCornerWithARoundedLowerLeft)
{
    cbl::TooltipWindow panel(&area);
    panel.active = true;
    panel.collapsed = true;
    auto p = project(0, 5, 0, 0);
    QImage canvas = whiteCanvas(640, 480);
    paint(panel, p.get(), canvas);
    // Everything below is calculated from a box of 26 by 26, so a different size ends the test
    // here.
    ASSERT_EQ(panel.boxWidth, 26);
    ASSERT_EQ(panel.boxHeight, 26);
    const int left = 640 - 26;

    // Lower-left corner of radius 6: these stay as they were, their neighbours are panel.
    const struct {
        // Column and row inside the box, counted from its top left; kept means the canvas shows
        // through. The bottom row 25 loses columns 0 to 2, row 24 loses 0 and 1, and rows 21 to 23
        // lose column 0.
        int k, i;
        bool kept;
    } corner[] = {{0, 21, true},  {0, 22, true},  {0, 23, true},  {0, 24, true},  {1, 24, true},
                  {0, 25, true},  {1, 25, true},  {2, 25, true},  {1, 21, false}, {1, 23, false},
                  {2, 24, false}, {3, 25, false}, {0, 20, false}, {5, 25, false}};
    for (const auto& c : corner)
        EXPECT_EQ(at(canvas, left + c.k, c.i), c.kept ? 0xffffffffu : kMixedOnWhite) << c.k << "," << c.i;

    // The expand icon, 16 pixels, 4 from the left and bottom edges.
    const QImage& icon = panel.expandImage;
    // For an icon 16 rows high this is 26 - 16 - 4 = 6, so it covers rows 6 to 21 of the box.
    const int iconTop = 26 - icon.height() - 4;
    int iconPixels = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            const uint32_t v = at(canvas, x, y);
            // Outside the box the canvas must be unchanged in all 32 bits, top byte included.
            if (x < left || y >= 26) {
                ASSERT_EQ(v, 0xffffffffu) << "outside the box " << x << "," << y;
                continue;
            }
            const int k = x - left;
            // Skips the cut-out corner, whose exact shape the list above has checked. A white
            // pixel drawn by the panel has a top byte of 0 and is not mistaken for it.
            const bool inCorner = k < 3 && y > 20 && v == 0xffffffffu;
            if (inCorner)
                continue;
            ASSERT_EQ(v >> 24, 0u) << "the top byte is cleared " << x << "," << y;
            const int c = k - 4, r = y - iconTop;
            // Positions outside the icon count as fully transparent, so they fall into the first
            // case below.
            const uint32_t iconPixel = c >= 0 && c < 16 && r >= 0 && r < icon.height() ? at(icon, c, r) : 0;
            // Clear icon pixels must show the plain mix and practically opaque ones the icon's own
            // colour. Alpha values in between are not compared, since their result depends on how
            // the blending rounds.
            if (iconPixel >> 24 == 0)
                EXPECT_EQ(v, kMixedOnWhite) << x << "," << y;
            else if (iconPixel >> 24 >= 0xfe) {
                EXPECT_EQ(v, iconPixel & kWhite) << "icon pixel " << c << "," << r;
                ++iconPixels;
            }
        }
    }
    // Without this the loop would also pass if no icon pixel had been compared.
    EXPECT_GT(iconPixels, 10);
}

TEST_F(HelpPanel, UnfoldedPanelIsAsTallAsItsParts)
{
    struct Case {
        int kind, stage, page, mode;
        // Rows the mouse pictogram adds to the box: 64 where it is shown, otherwise 0.
        int picture;
        bool remark;
    };
    const Case cases[] = {
        {0, 5, 0, 0, 0, true},  // single-row preview: remark
        {0, 12, 0, 0, 0, false}, // finished
        {2, 5, 1, 0, 64, true}, // 3-D view: mouse pictogram and remark
        {2, 5, 1, 3, 64, false},
        {2, 5, 0, 0, 0, false}, // overview
    };
    for (const Case& c : cases) {
        // A new panel for each case, so no layout or rendered content is left from the one before.
        cbl::TooltipWindow panel(&area);
        panel.active = true;
        panel.collapsed = false;
        auto p = project(c.kind, c.stage, c.page, c.mode);
        QImage canvas = whiteCanvas(640, 800);
        paint(panel, p.get(), canvas);
        EXPECT_EQ(panel.boxWidth, 178);
        const int remark = panel.getRemarkHeight();
        EXPECT_EQ(remark > 0, c.remark) << c.kind << " " << c.stage << " " << c.page << " " << c.mode;
        // Apart from the texts the box has 5 + 19 + 26 = 50 fixed rows, or 114 with the pictogram.
        // A new part in the layout has to be added to this sum and to y2 in
        // RemarkSitsUnderItsRule.
        EXPECT_EQ(panel.boxHeight, panel.getHeadlineHeight() + 5 + c.picture + 19 + panel.getInfoTextHeight() + remark + 26);
        // The box ends where the canvas is white again.
        ASSERT_LT(panel.boxHeight, 800) << panel.getHeadlineHeight() << " " << panel.getInfoTextHeight() << " " << remark;
        // Read in the last column, because the lower left corner is rounded and would show canvas
        // there.
        EXPECT_EQ(at(canvas, 639, panel.boxHeight - 1), kMixedOnWhite);
        EXPECT_EQ(at(canvas, 639, panel.boxHeight), 0xffffffffu);
        // The panel hangs at the right edge: with a width of 178 its first column is 462, and 461
        // is still canvas.
        EXPECT_EQ(at(canvas, 640 - 178, 0), kMixedOnWhite);
        EXPECT_EQ(at(canvas, 640 - 179, 0), 0xffffffffu);
    }
}

TEST_F(HelpPanel, RepaintsBesideThePanelLeaveTheCanvasAlone)
{
    cbl::TooltipWindow panel(&area);
    panel.active = true;
    panel.collapsed = false;
    auto p = project(0, 5, 0, 0);
    QImage first = whiteCanvas(640, 480);
    paint(panel, p.get(), first); // lays the panel out
    // The rectangles below are built from the real height, as it depends on how the texts wrap.
    const int boxHeight = panel.boxHeight;
    const QImage white = whiteCanvas(640, 480);
    const struct {
        QRect rect;
        bool drawn;
    } cases[] = {
        {span(0, 0, 400, 480), false},                 // left of the panel
        {span(0, boxHeight + 1, 640, 480), false},    // below it
        {span(0, -20, 640, -1), false},               // above the canvas
        {span(650, 0, 700, 480), false},              // right of the canvas
        {span(630, 0, 640, 10), true},                // over its top-right corner
        {span(0, boxHeight - 1, 640, 480), true},     // over its last row
        {span(640 - 178, 0, 640 - 170, 2), true},    // over its first column
    };
    for (const auto& c : cases) {
        // Each case starts from a clean canvas, so any difference from white comes from this one
        // repaint.
        QImage canvas = white.copy();
        panel.copy2QImage(p.get(), &canvas, c.rect);
        EXPECT_EQ(canvas != white, c.drawn) << c.rect.left() << "," << c.rect.top() << " " << c.rect.right() << ","
                                            << c.rect.bottom();
    }
}

TEST_F(HelpPanel, NarrowCanvasGetsThePanelColumnsThatFit)
{
    cbl::TooltipWindow panel(&area);
    panel.active = true;
    panel.collapsed = false;
    auto p = project(2, 5, 1, 0);
    QImage wide = whiteCanvas(640, 800);
    paint(panel, p.get(), wide);
    // Narrower than the panel: its left edge falls at 100 - 178 = -78, so the first 78 panel
    // columns have to be skipped and must not be written in front of the row.
    QImage narrow = whiteCanvas(100, 800);
    paint(panel, p.get(), narrow);
    // The panel keeps its place at the right edge: canvas column x shows panel column 78 + x.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(at(narrow, x, y), at(wide, 640 - 178 + 78 + x, y)) << x << "," << y;
    EXPECT_EQ(at(narrow, 0, 0), kMixedOnWhite);
    EXPECT_EQ(at(narrow, 99, 0), kMixedOnWhite);

    // A canvas only a few rows high gets those rows.
    QImage low = whiteCanvas(640, 10);
    paint(panel, p.get(), low);
    // Compares the last row over the full width, including the canvas left of the panel.
    for (int x = 0; x < 640; ++x)
        ASSERT_EQ(at(low, x, 9), at(wide, x, 9));
}

// The pictogram sits centred under the headline's rule in the 3-D and 2-D views of an aligned
// multi-row panorama, red and blue in the panel's order, and nowhere on the overview page.
TEST_F(HelpPanel, MousePictogramInTheViewsOfAMultiRowPanorama)
{
    int drawn = 0;
    // A value above 0xffffff has a non-zero top byte, which marks a pixel that belongs to the
    // drawing.
    for (uint32_t p : cbl::mouse_icon)
        drawn += p > 0xffffff;
    // These bounds give the comparisons below their meaning: with hardly any drawn pixels, "all
    // match" and "under a tenth match" would say nothing.
    ASSERT_GT(drawn, 1000);
    ASSERT_LT(drawn, 64 * 64);

    const struct {
        int kind, stage, page;
        bool picture;
    } cases[] = {{2, 5, 1, true}, {2, 5, 2, true}, {2, 11, 1, true}, {2, 5, 0, false}, {2, 1, 1, false},
                 {2, 12, 1, false}, {0, 5, 1, false}};
    for (const auto& c : cases) {
        cbl::TooltipWindow panel(&area);
        panel.active = true;
        panel.collapsed = false;
        auto p = project(c.kind, c.stage, c.page, 0);
        QImage canvas = whiteCanvas(640, 800);
        paint(panel, p.get(), canvas);
        // Centred in the panel: 462 + (178 - 64) / 2 = 519.
        const int left = 640 - 178 + (178 - 64) / 2, top = 5 + panel.getHeadlineHeight() + 8;
        int matching = 0, orange = 0;
        for (int r = 0; r < 64; ++r) {
            for (int k = 0; k < 64; ++k) {
                const uint32_t icon = cbl::mouse_icon[r * 64 + k];
                if (icon <= 0xffffff)
                    continue;
                const uint32_t v = at(canvas, left + k, top + r);
                // Swaps red and blue and drops the top byte, so 0xff112233 becomes 0x332211, the
                // form in which the panel stores it.
                const uint32_t rgb = ((icon & 0xff) << 16) | (icon & 0xff00) | ((icon >> 16) & 0xff);
                matching += v == rgb;
                const int red = v >> 16 & 0xff, green = v >> 8 & 0xff, blue = v & 0xff;
                // Judges the colour on the canvas without using the swap above. If red and blue
                // were exchanged, the orange buttons would come out blue and not be counted.
                orange += red > 200 && green > 100 && blue < 100;
            }
        }
        if (c.picture) {
            EXPECT_EQ(matching, drawn) << c.stage << " " << c.page;
            EXPECT_GT(orange, 100) << "the buttons are orange";
        } else {
            // Not zero, because texts or plain ground lying in that square may match an icon pixel
            // by chance. Orange occurs nowhere else in the panel, so there the count must be 0.
            EXPECT_LT(matching, drawn / 10) << c.kind << " " << c.stage << " " << c.page;
            EXPECT_EQ(orange, 0);
        }
    }
}

// With a remark, a white and a black rule close the info text; without one there is none.
TEST_F(HelpPanel, RemarkSitsUnderItsRule)
{
    // On the same page, mode 0 has a remark and mode 3 has none, so the remark is the only part
    // that comes and goes.
    for (int mode : {0, 3}) {
        cbl::TooltipWindow panel(&area);
        panel.active = true;
        panel.collapsed = false;
        auto p = project(2, 5, 1, mode);
        QImage canvas = whiteCanvas(640, 800);
        paint(panel, p.get(), canvas);
        // The row just below the info text: the parts of the box height without the remark and the
        // closing 26 rows.
        const int y2 = 5 + panel.getHeadlineHeight() + 64 + 19 + panel.getInfoTextHeight();
        bool whiteRule = true, blackRule = true;
        // Columns 469 to 632 inclusive. A single pixel of another colour clears the flag, so the
        // rule must be unbroken.
        for (int x = 640 - 178 + 7; x <= 640 - 8; ++x) {
            whiteRule &= at(canvas, x, y2) == kWhite;
            blackRule &= at(canvas, x, y2 + 1) == 0;
        }
        EXPECT_EQ(whiteRule && blackRule, mode == 0) << "mode " << mode;
        int textPixels = 0;
        // Starts below both rules, so the white rule is not counted as text.
        for (int y = y2 + 2; y < panel.boxHeight; ++y)
            for (int x = 640 - 178 + 24; x < 640 - 12; ++x)
                textPixels += at(canvas, x, y) == kWhite;
        EXPECT_EQ(textPixels > 20, mode == 0) << "remark text in mode " << mode;
    }
}

TEST_F(HelpPanel, ContentIsDrawnOnlyWhenStale)
{
    cbl::TooltipWindow panel(&area);
    panel.active = true;
    panel.collapsed = false;
    auto p = project(0, 5, 0, 0);
    QImage canvas = whiteCanvas(640, 480);
    paint(panel, p.get(), canvas);
    // Nothing has changed since the first paint, so the rendered content is copied again and the
    // counter stays at 1.
    paint(panel, p.get(), canvas);
    EXPECT_EQ(panel.contentRenders, 1);
    EXPECT_TRUE(panel.drawn);
    // Clearing this flag is how a caller asks for new content.
    panel.drawn = false;
    paint(panel, p.get(), canvas);
    EXPECT_EQ(panel.contentRenders, 2);

    // Folding takes effect with the next drawing.
    panel.collapsed = true;
    // The old content is still valid, so the box keeps its unfolded width. Code that changes
    // collapsed must also clear drawn for the change to show.
    paint(panel, p.get(), canvas);
    EXPECT_EQ(panel.boxWidth, 178);
    panel.drawn = false;
    paint(panel, p.get(), canvas);
    EXPECT_EQ(panel.boxWidth, 26);
    EXPECT_EQ(panel.contentRenders, 3);
}

TEST_F(HelpPanel, HiddenPanelDrawsNothingAndTakesNoClicks)
{
    cbl::TooltipWindow panel(&area);
    panel.collapsed = true;
    auto p = project(0, 5, 0, 0);
    QImage canvas = whiteCanvas(640, 480);
    const QImage white = canvas.copy();
    paint(panel, p.get(), canvas);
    EXPECT_EQ(canvas, white);
    // A hidden panel returns before rendering, not merely before copying.
    EXPECT_EQ(panel.contentRenders, 0);

    // Hit positions are measured in the scroll area's viewport and not in the canvas, whose width
    // of 640 may differ.
    const int w = area.viewport()->width();
    ASSERT_GT(w, 26);
    const struct {
        int x, y;
        // The folded box takes columns w - 26 to w - 1 and rows 0 to 25. The points lie on these
        // limits and one step beyond them.
        bool inside;
    } points[] = {{w - 1, 0, true},  {w - 26, 25, true}, {w - 13, 13, true}, {w - 27, 0, false},
                  {w, 0, false},     {w - 1, 26, false}, {w - 1, -1, false}, {0, 0, false}};
    // While the panel is hidden, even the points inside the box must be refused.
    for (const auto& pt : points)
        EXPECT_FALSE(panel.inHitArea(pt.x, pt.y)) << pt.x << "," << pt.y;
    panel.active = true;
    paint(panel, p.get(), canvas); // lays the folded box out
    for (const auto& pt : points)
        EXPECT_EQ(panel.inHitArea(pt.x, pt.y), pt.inside) << pt.x << "," << pt.y;

    // Without a scroll area there is no viewport to measure from, so even an active panel is never
    // hit.
    cbl::TooltipWindow detached(nullptr);
    detached.active = true;
    EXPECT_FALSE(detached.inHitArea(0, 0));
}

TEST_F(HelpPanel, BadCanvasesAreLeftAlone)
{
    cbl::TooltipWindow panel(&area);
    panel.active = true;
    auto p = project(0, 5, 0, 0);
    panel.copy2QImage(p.get(), nullptr, span(0, 0, 640, 480));
    QImage empty;
    panel.copy2QImage(p.get(), &empty, span(0, 0, 640, 480));
    // One byte per pixel, while the panel writes 32-bit pixels; drawing here would run past the
    // rows.
    QImage gray(640, 480, QImage::Format_Grayscale8);
    gray.fill(200);
    const QImage before = gray.copy();
    panel.copy2QImage(p.get(), &gray, span(0, 0, 640, 480));
    EXPECT_EQ(gray, before);
}

// Texts taller than the view: the panel grows wider, up to a third of the view, until they fit;
// a view with room for them gets the narrow panel again.
TEST_F(HelpPanel, TextsTallerThanTheViewWidenThePanel)
{
    auto p = project(2, 5, 1, 0); // the 3-D view: pictogram, info text and remark
    cbl::TooltipWindow panel(&area);
    panel.active = true;
    panel.collapsed = false;
    // Roomy enough for the narrow panel, which gives the height the cases below are measured
    // against.
    QImage tall = whiteCanvas(1366, 900);
    paint(panel, p.get(), tall);
    ASSERT_EQ(panel.boxWidth, 178);
    const int narrowHeight = panel.boxHeight;
    // Keeps narrowHeight - 60 a usable canvas height, above 140 rows.
    ASSERT_GT(narrowHeight, 200);

    const struct {
        const char* what;
        int width, height;
        bool wider;
    } cases[] = {
        {"a low, wide view", 1366, narrowHeight - 60, true},
        {"a low, narrow view: no room to grow", 400, narrowHeight - 60, false},
        {"a view of the panel's height", 1366, narrowHeight, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QImage canvas = whiteCanvas(c.width, c.height);
        // The drawn flag is not cleared here: a change in the view's size alone must bring a new
        // layout, in both directions.
        paint(panel, p.get(), canvas);
        EXPECT_EQ(panel.boxWidth > 178, c.wider);
        // The narrow width is also the lower limit, so on a view 400 wide the bound is 178 and not
        // 133.
        EXPECT_LE(panel.boxWidth, std::max(178, c.width / 3));
        if (c.wider) {
            EXPECT_LE(panel.boxHeight, c.height);
            EXPECT_EQ(panel.imageWidth, panel.boxWidth) << "the redrawn strip is the panel's width";
        }
        // Drawn whole from its new left edge.
        EXPECT_EQ(at(canvas, c.width - panel.boxWidth, 0), kMixedOnWhite);
        EXPECT_EQ(at(canvas, c.width - panel.boxWidth - 1, 0), 0xffffffffu);
        // The hit area has to follow the new width, or clicks on the added columns would go to the
        // view behind the panel.
        EXPECT_TRUE(panel.inHitArea(area.viewport()->width() - panel.boxWidth, 0));
    }
    // Back on the tall view the panel must return to its first size, so a widening does not stick.
    paint(panel, p.get(), tall);
    EXPECT_EQ(panel.boxWidth, 178);
    EXPECT_EQ(panel.boxHeight, narrowHeight);
}
