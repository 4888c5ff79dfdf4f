// The control-point editor's canvas on an offscreen canvas widget: marks, labels, colours,
// the magnifier, hit testing, the edit reports, zooming and the pointer warp of a drag.
#include "app/shell/docwindow/paint_canvas.h"
#include "app/shell/docwindow/scroll_canvas_widget.h"
#include "app/views/canvas_geometry.h"
#include "app/views/canvas_pointer.h"
#include "app/views/editor_renderer.h"
#include "engine/document/editor_colors.h"
#include "engine/document/multirow/keypoint_editor_mgr.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/features/image_match.h"
#include "engine/imaging/color/color_management.h"
#include "tests/support/view_documents.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>
#include "view_pixels.h"

using vxtest::pixelAt;

using cbl::_kp_event_info;
using cbl::_tpointd;
using cbl::EditorRenderer;

namespace {

// Because picture and viewport have the same size, there is no scroll range at scale 1.0 and
// window coordinates equal image coordinates. A renderer's scale counts image pixels per window
// pixel: at 0.5 the content is 800 by 600 and image x 100 lies at content x 200.
constexpr int kW = 400, kH = 300; // the fixture images and the viewport

// One callback call, kept by value so that a test can look at it after the renderer has gone on.
// While hasRecord is false, info holds nothing but its defaults.
struct Report {
    int code = -1;
    bool hasRecord = false;
    _kp_event_info info;
};

// The pointer of a platform that may ignore warps.
struct FakePointer : cbl::CanvasPointer {
    // Starts well outside both canvases. Tests that press or drag set it by hand before the
    // matching event, since the fake gets no real mouse input.
    QPoint at{-1000, -1000};
    // When false, moveTo still logs the request but position() goes on returning the old place, as
    // on a platform that ignores warps.
    bool followsWarps = true;
    std::vector<QPoint> warps;
    Qt::CursorShape shape = Qt::ArrowCursor;
    QPoint position(const QWidget*) override { return at; }
    void moveTo(const QWidget*, QPoint p) override
    {
        warps.push_back(p);
        if (followsWarps)
            at = p;
    }
    void setShape(QWidget*, Qt::CursorShape s) override { shape = s; }
};

// The callback is a plain function and cannot carry the fixture with it, so it finds the running
// test's list here. SetUp points it at said and TearDown clears it; the callback dereferences it
// unchecked, so a renderer may report only between the two.
std::vector<Report>* reports = nullptr;

// Records every report and, as the dialog does, moves a dragged point.
int recordingCallback(void* renderer, int code, void* record)
{
    Report r;
    r.code = code;
    if (record) {
        // The record is copied here, before the point is moved below, so the stored position is
        // the one the renderer sent.
        r.hasRecord = true;
        r.info = *static_cast<_kp_event_info*>(record);
    }
    reports->push_back(r);
    auto* self = static_cast<EditorRenderer*>(renderer);
    if (code == cbl::kpDragged && self->editorMgr) {
        // The pair index and the reported point index are used as they come, so both must name an
        // existing entry.
        cbl::VXMatching::MatchingImgPair* pair = self->editorMgr->pairs[size_t(self->pairIndex)];
        cbl::VXMatching::_ControlPointPair& p = pair->inliers[r.info.index];
        // Decides which half of the point to move. Normally the reported image number tells, but
        // when both halves lie in one image it would match either, so the canvas side decides
        // instead.
        const bool first = pair->img1 == pair->img2 ? r.info.leftSide != 0 : pair->img1 == r.info.image;
        (first ? p.x1 : p.x2) = r.info.x;
        (first ? p.y1 : p.y2) = r.info.y;
    }
    return 0;
}

// Red from x, green from y: neighbouring image pixels always differ.
void fillGradient(cbl::PanoImage& image)
{
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // The bytes run blue, green, red, unused, so the pixel at (101, 100) reads as
            // 0x656440. Red is x cut to a byte and starts again at 256: x 300 gives 44.
            uint8_t* p = image.rows[y] + 4 * x;
            p[0] = 0x40, p[1] = uint8_t(y), p[2] = uint8_t(x), p[3] = 0;
        }
}

// Two canvases with a renderer each, the left showing image 0 and the right image 1 of one
// document, both working on the same point manager. Tests call the renderers' mouse methods
// directly, then look at the bitmap, the reports in said and the fake pointer.
class EditorCanvas : public ::testing::Test {
protected:
    // Declaration order matters: members are destroyed from the last to the first, so the
    // renderers go before the canvases, the manager and the document whose raw pointers they were
    // given.
    std::unique_ptr<cbl::PanoramaProject> project;
    cbl::PanoramaMultiRow* doc = nullptr;
    std::unique_ptr<cbl::KeypointEditorMgr> mgr;
    std::unique_ptr<ScrollCanvasWidget> left, right;
    std::unique_ptr<EditorRenderer> leftR, rightR;
    std::unique_ptr<cbl::PanoImage> picture0, picture1;
    std::vector<Report> said;
    FakePointer pointer;
    // The switch is global to the process. Its old value is read when the fixture is constructed,
    // before SetUp turns it off, and TearDown puts it back for the tests that follow.
    bool displayBefore = cbl::ColorManagement::displayTransformEnabled;

    void SetUp() override
    {
        reports = &said;
        cbl::CanvasPointer::replace(&pointer);
        // With the display transform off, the tests can compare bitmap pixels with the exact
        // values they wrote into the pictures.
        cbl::ColorManagement::displayTransformEnabled = false;
        project = vxtest::multiRowDocument({{0, 0, 0, 60}, {30, 0, 0, 60}}, kW, kH, 5);
        doc = dynamic_cast<cbl::PanoramaMultiRow*>(project->document);
        ASSERT_NE(doc, nullptr);
        mgr = std::make_unique<cbl::KeypointEditorMgr>(doc);
        picture0 = vxtest::filledImage(kW, kH);
        picture1 = vxtest::filledImage(kW, kH);
        fillGradient(*picture0);
        fillGradient(*picture1);
        left = makeCanvas();
        right = makeCanvas();
        leftR = makeRenderer(left.get(), true, mgr.get());
        rightR = makeRenderer(right.get(), false, mgr.get());
        leftR->setImage(picture0.get(), doc->images[0], 0);
        rightR->setImage(picture1.get(), doc->images[1], 1);
    }
    void TearDown() override
    {
        // The fake is a member of the fixture, so it has to be taken out of the global slot before
        // it is destroyed.
        cbl::CanvasPointer::replace(nullptr);
        cbl::ColorManagement::displayTransformEnabled = displayBefore;
        reports = nullptr;
    }

    static std::unique_ptr<ScrollCanvasWidget> makeCanvas()
    {
        auto c = std::make_unique<ScrollCanvasWidget>();
        // A frame or a visible scroll bar would take pixels from the viewport, and the sums with
        // kW and kH would no longer hold. The hidden bars still keep their ranges and values.
        c->setFrameShape(QFrame::NoFrame);
        c->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        c->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        c->resize(kW, kH);
        c->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(c.get()));
        return c;
    }
    std::unique_ptr<EditorRenderer> makeRenderer(ScrollCanvasWidget* c, bool isLeft, cbl::KeypointEditorMgr* m)
    {
        auto r = std::make_unique<EditorRenderer>(doc, c, m, recordingCallback, isLeft, 1.2);
        r->pairIndex = 0;
        // The canvas gets a plain pointer and the caller owns the renderer. Making a second
        // renderer for a canvas replaces the first as its host, so whoever does that must put the
        // old one back.
        c->host = r.get();
        return r;
    }
    // A point of the pair of images 0 and 1 at (x1, y1) in the first image.
    int addPoint(double x1, double y1, uint8_t flags = 0, double error = -1.0, double x2 = 50, double y2 = 50)
    {
        cbl::_kp_key_info k{x1, y1, x2, y2, 0, 1};
        // The key carries positions and image numbers but no state, so flags and error are written
        // into the stored point afterwards. The point must land in pairs[0], which holds as long
        // as the first point added to the manager joins images 0 and 1.
        const int i = mgr->addKeypoint(&k, false, false);
        pair().inliers[i].flags = flags;
        pair().inliers[i].error = error;
        return i;
    }
    cbl::VXMatching::MatchingImgPair& pair() { return *mgr->pairs[0]; }
    void clearPoints()
    {
        // Empties the pair but leaves it in the list, so pairIndex 0 stays valid for the next
        // addPoint. Before the first point there may be no pair at all, hence the check.
        if (!mgr->pairs.empty())
            pair().numInliers = 0;
    }
    const QImage& render(EditorRenderer& r)
    {
        // The bitmap is brought to the canvas's size before its rectangle is taken. The result is
        // a reference to the canvas's own image, not a copy, so a later render on the same canvas
        // changes what an earlier reference shows.
        r.canvas->paintCanvas->updateBitmapSize();
        QImage& bitmap = r.canvas->paintCanvas->image;
        r.renderCanvas(bitmap, QRect(0, 0, bitmap.width(), bitmap.height()));
        return bitmap;
    }
    std::vector<int> codes() const
    {
        std::vector<int> out;
        for (const Report& r : said)
            out.push_back(r.code);
        return out;
    }
    // A new zoom with the view at the top-left corner.
    void zoom(EditorRenderer& r, double s)
    {
        // setScale may move the scroll bars to keep a point in place or to centre the view.
        // Setting them to 0 afterwards makes window x equal image x divided by the scale.
        r.setScale(s);
        r.canvas->horizontalScrollBar()->setValue(0);
        r.canvas->verticalScrollBar()->setValue(0);
    }
    int hs(EditorRenderer& r) { return r.canvas->horizontalScrollBar()->value(); }
    int vs(EditorRenderer& r) { return r.canvas->verticalScrollBar()->value(); }
};

// Lengths of the runs of equal pixels along a line, without the first and last (cut) runs.
std::vector<int> innerRuns(const QImage& image, int x0, int y0, int dx, int dy, int count)
{
    std::vector<int> runs;
    uint32_t last = pixelAt(image, x0, y0);
    int length = 1;
    for (int k = 1; k < count; ++k) {
        const uint32_t p = pixelAt(image, x0 + k * dx, y0 + k * dy);
        if (p == last) {
            ++length;
            continue;
        }
        // A run is stored when the colour changes, so the last one is never stored, and the first
        // is erased at the end. Pixels AABBBCCD store 2, 3, 2 and return 3, 2. A line of one
        // colour returns an empty list.
        runs.push_back(length);
        last = p;
        length = 1;
    }
    if (!runs.empty())
        runs.erase(runs.begin());
    return runs;
}

// The box is 19 by 12, normally from x + 6 and y - 17. At y 10 the top would be -7, so it moves to
// y + 5. At x 974 the right edge is 999 and still fits; at 990 it would be 1015, so the box runs
// from x - 25 to x - 6.
TEST_F(EditorCanvas, LabelBoxesFollowTheScaleAndTheEdges)
{
    struct Case {
        int x, y, contentWidth;
        cbl::_trect box;
    } cases[] = {
        {100, 100, 1000, {106, 83, 125, 95}}, // right of and above the point
        {100, 10, 1000, {106, 15, 125, 27}},  // near the top: below it
        {990, 100, 1000, {965, 83, 984, 95}}, // near the content's right edge: left of it
        {974, 100, 1000, {980, 83, 999, 95}}, // the last place on the right
    };
    for (const Case& c : cases) {
        const cbl::_trect b = leftR->labelBox(c.x, c.y, c.contentWidth);
        EXPECT_EQ(b.left, c.box.left) << c.x << "," << c.y;
        EXPECT_EQ(b.top, c.box.top) << c.x << "," << c.y;
        EXPECT_EQ(b.right, c.box.right) << c.x << "," << c.y;
        EXPECT_EQ(b.bottom, c.box.bottom) << c.x << "," << c.y;
    }
}

TEST_F(EditorCanvas, ErrorColours)
{
    // Grey stands for no usable error: negative, zero or NaN. Up to 0.4 the colour is plain green
    // and from 2.0 plain red. 1.2 is halfway, and so is its colour: half of 0xff rounds to 0x80
    // and half of 0xa0 is 0x50.
    struct Case {
        double error;
        int colour;
    } cases[] = {{-1.0, 0x808080}, {0.0, 0x808080}, {0.2, 0x00a000}, {0.4, 0x00a000},
                 {1.2, 0x805000}, {2.0, 0xff0000}, {2.5, 0xff0000},
                 {std::numeric_limits<double>::quiet_NaN(), 0x808080}};
    for (const Case& c : cases)
        EXPECT_EQ(EditorRenderer::errorColour(c.error), c.colour) << c.error;
}

TEST_F(EditorCanvas, MarksShowTheirCrossLabelAndFrame)
{
    addPoint(100, 100, 0, 1.2);     // plain, black frame
    addPoint(200, 200, 1, 0.2);     // selected: red two-pixel frame
    addPoint(300, 100, 2, 2.5);     // marked: dark red frame
    leftR->mouseInside = true;      // no magnifier over the marks
    pointer.at = QPoint(-500, -500);
    leftR->areaTool = 1;            // no magnifier at all
    const QImage& b = render(*leftR);
    // Cross: distance 1 untouched, 2..5 black, 6 grey, centre white.
    EXPECT_EQ(pixelAt(b, 100, 100), 0xffffffu);
    EXPECT_EQ(pixelAt(b, 101, 100), (100u << 8 | 101u << 16 | 0x40u));
    for (int d = 2; d <= 5; ++d) {
        EXPECT_EQ(pixelAt(b, 100 - d, 100), 0u) << d;
        EXPECT_EQ(pixelAt(b, 100, 100 + d), 0u) << d;
    }
    EXPECT_EQ(pixelAt(b, 106, 100), 0x505050u);
    // Label box (106, 83)-(125, 95) in the error's colour, frame by state.
    EXPECT_EQ(pixelAt(b, 106, 83), 0x805000u);
    // Right and bottom are exclusive: (124, 94) is the last pixel of the fill, while column 125
    // already belongs to the frame.
    EXPECT_EQ(pixelAt(b, 124, 94), 0x805000u);
    EXPECT_EQ(pixelAt(b, 125, 90), 0u);
    EXPECT_EQ(pixelAt(b, 110, 82), 0u);
    EXPECT_EQ(pixelAt(b, 206, 183), 0x00a000u);
    // Rows 182 and 181 are both red, which shows the frame of a selected point to be two pixels
    // thick and to grow outwards from the box.
    EXPECT_EQ(pixelAt(b, 210, 182), 0xff0000u);
    EXPECT_EQ(pixelAt(b, 210, 181), 0xff0000u);
    EXPECT_EQ(pixelAt(b, 310, 82), 0xbf0000u);
    // The number is written inside the box, in the small label font.
    EXPECT_EQ(leftR->font.family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(leftR->font.pointSize(), 7);
    // Counts pixels in the box that differ from its fill. A low threshold is enough to show that
    // something was written, without tying the test to the shapes of the glyphs.
    int dark = 0;
    for (int y = 84; y < 95; ++y)
        for (int x = 107; x < 124; ++x)
            dark += pixelAt(b, x, y) != 0x805000u;
    EXPECT_GT(dark, 3);
}

TEST_F(EditorCanvas, HitTestPicksCentreOrLabelAndPrefersSelectedThenHigherIndex)
{
    addPoint(100, 100);
    // The centre reacts up to 4 pixels away on both axes, so 104 hits and 105 misses. The label
    // box (106, 83)-(125, 95) reacts one pixel further out: (126, 82) still hits, while x 127 and
    // y 81 miss.
    struct Case {
        int x, y, expected;
    } cases[] = {{104, 104, 0}, {96, 96, 0}, {105, 105, -1}, {95, 95, -1},
                 {105, 100, -1}, {100, 105, -1}, {104, 100, 0}, {100, 96, 0},
                 {105, 95, 0},  // in the label box widened by one
                 {126, 82, 0}, {127, 90, -1}, {110, 81, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(leftR->hitKeypoint(c.x, c.y), c.expected) << c.x << "," << c.y;

    addPoint(200, 200, 1);
    addPoint(200, 200, 0);
    // Points 1 and 2 lie on the same spot. Taking the last match alone would give 2, so the
    // selected flag has to outweigh the index.
    EXPECT_EQ(leftR->hitKeypoint(200, 200), 1); // selected over the higher index
    addPoint(300, 200, 0);
    addPoint(300, 200, 0);
    EXPECT_EQ(leftR->hitKeypoint(300, 200), 4); // among equals the higher index
    // The right canvas looks at the second image's positions.
    EXPECT_EQ(rightR->hitKeypoint(50, 50), 1);
}

TEST_F(EditorCanvas, MagnifierBlocksGrowWithTheZoomUpToTwelve)
{
    // The blocks follow 3 / scale, held between 3 and 12: 3 / 0.5 is 6, 3 / 0.25 is 12, 3 / 0.1
    // would be 30 and is cut to 12, and 3 / 2.0 would be 1.5 and is raised to 3.
    struct Case {
        double scale;
        int block;
    } cases[] = {{2.0, 3}, {1.0, 3}, {0.5, 6}, {0.25, 12}, {0.1, 12}};
    for (const Case& c : cases) {
        clearPoints();
        // Off the pixel grid, so that no block edge falls on a rounding tie.
        addPoint(80.37 * c.scale, 80.37 * c.scale, 1);
        zoom(*leftR, c.scale);
        const QImage& b = render(*leftR);
        // Point at window (80, 80): the box from (88, 88) to (216, 216), cross hair at 152.
        const std::vector<int> across = innerRuns(b, 89, 100, 1, 0, 62);
        const std::vector<int> down = innerRuns(b, 100, 89, 0, 1, 62);
        // Without these checks an empty list of runs would pass the loops below without comparing
        // anything.
        ASSERT_GE(across.size(), 2u) << c.scale;
        ASSERT_GE(down.size(), 2u) << c.scale;
        for (int run : across)
            EXPECT_EQ(run, c.block) << c.scale;
        for (int run : down)
            EXPECT_EQ(run, c.block) << c.scale;
    }
}

TEST_F(EditorCanvas, MagnifierChangesSidesNearTheRightAndBottomEdges)
{
    // The box covers 8 to 136 pixels beyond the point. From x 263 it ends at 399 and fits in the
    // 400 wide window; from 264 it would end at 400, so it changes to the left. The limits for y,
    // 163 and 164, come about the same way.
    struct Case {
        int x, y;
        bool onLeft, above;
    } cases[] = {{kW - 137, 50, false, false}, {kW - 136, 50, true, false},
                 {50, kH - 137, false, false}, {50, kH - 136, false, true}};
    for (const Case& c : cases) {
        clearPoints();
        addPoint(c.x, c.y, 1);
        const QImage& b = render(*leftR);
        const int mx = c.onLeft ? c.x - 72 : c.x + 72;
        const int my = c.above ? c.y - 72 : c.y + 72;
        // The black frame just left of the box, the white one outside it, on the box's middle row.
        const int frameX = mx - 64 - 1;
        // The frame has to be at least one pixel in from the window's edge, because the white line
        // is read at frameX - 1.
        if (frameX >= 1 && frameX < kW) {
            EXPECT_EQ(pixelAt(b, frameX, std::min(my + 10, kH - 1)), 0u) << c.x << "," << c.y;
            EXPECT_EQ(pixelAt(b, frameX - 1, std::min(my + 10, kH - 1)), 0xffffffu) << c.x << "," << c.y;
        }
        const int frameY = my - 64 - 1;
        if (frameY >= 1 && frameY < kH) {
            EXPECT_EQ(pixelAt(b, std::min(mx + 10, kW - 1), frameY), 0u) << c.x << "," << c.y;
        }
    }
}

TEST_F(EditorCanvas, PressOnAPointPicksItAndAsksToCentreTheOtherCanvas)
{
    addPoint(100, 100, 0, -1.0, 150, 60);
    // Starts from -1 so that the expected width and height below can come only from the press.
    cbl::_trect redraw{-1, -1, -1, -1};
    pointer.at = QPoint(102, 98);
    leftR->ButtonDown(102, 98, &redraw, 1, 0);
    // The right canvas compares with the point's second position, so the same point is picked at
    // (150, 60) there.
    rightR->ButtonDown(150, 60, &redraw, 1, 0);
    ASSERT_EQ(codes(), (std::vector<int>{0, 0}));
    EXPECT_EQ(said[0].info.index, 0);
    EXPECT_EQ(said[0].info.select, 1);
    EXPECT_EQ(said[0].info.center, cbl::kpCenterRight);
    EXPECT_EQ(said[1].info.center, cbl::kpCenterLeft);
    EXPECT_EQ(redraw.right, kW);
    EXPECT_EQ(redraw.bottom, kH);
    EXPECT_EQ(leftR->dragIndex, 0);
    EXPECT_EQ(pointer.shape, Qt::BlankCursor);
    EXPECT_EQ(pointer.warps.front(), QPoint(100, 100)); // the pointer jumps onto the point
    // A second button is ignored.
    said.clear();
    // The first button has not been released yet. On this empty spot an accepted press would have
    // started a new point and reported it.
    leftR->ButtonDown(300, 200, &redraw, 2, 0);
    EXPECT_TRUE(said.empty());
}

TEST_F(EditorCanvas, DraggingReportsTheClampedPositionAndShiftMovesAQuarter)
{
    // One window step counts for step times scale image pixels: 8 at scale 2.0 is 16. Flag bit 1
    // or 2 cuts that to a quarter, so 8 * 2.0 * 0.25 is 4. Bit 4 is set in all the moves.
    struct Case {
        double scale;
        int flags;
        int step;
        double expectedStep;
    } cases[] = {{1.0, 4, 8, 8.0}, {2.0, 4, 8, 16.0}, {1.0, 4 | 1, 8, 2.0}, {2.0, 4 | 2, 8, 4.0}};
    for (const Case& c : cases) {
        clearPoints();
        said.clear();
        addPoint(100 * c.scale, 100 * c.scale);
        zoom(*leftR, c.scale);
        cbl::_trect redraw{-1, -1, -1, -1};
        pointer.at = QPoint(100, 100);
        leftR->ButtonDown(100, 100, &redraw, 1, 0);
        // The first move after a press only switches dragging on. It sends no report, which is why
        // the codes below are one pick and two drags for three moves.
        leftR->MouseMove(100, 101, &redraw, c.flags); // starts the drag, moves nothing
        EXPECT_TRUE(leftR->dragStarted);
        for (int k = 1; k <= 2; ++k) {
            // The fake pointer is moved before the event, so that position() and the event's
            // coordinates agree, as they would with a real mouse.
            pointer.at = QPoint(100 + k * c.step, 101);
            leftR->MouseMove(pointer.at.x(), 101, &redraw, c.flags);
        }
        ASSERT_EQ(codes(), (std::vector<int>{0, 1, 1})) << c.scale << " " << c.flags;
        EXPECT_DOUBLE_EQ(said[1].info.x, 100 * c.scale + c.expectedStep) << c.scale << " " << c.flags;
        // Both distances are counted from the start point, so the second report has to build on
        // the first and neither lose nor repeat a step.
        EXPECT_DOUBLE_EQ(said[2].info.x, 100 * c.scale + 2 * c.expectedStep) << c.scale << " " << c.flags;
        EXPECT_EQ(said[1].info.image, 0);
        EXPECT_EQ(said[1].info.leftSide, 1);
        // The release ends the drag whatever coordinates it brings, and it is passed no redraw
        // rectangle. The codes are compared before it, so a report sent on release would not
        // disturb them.
        leftR->ButtonUp(0, 0, nullptr, 1, 0);
        EXPECT_EQ(leftR->dragIndex, -1);
        EXPECT_EQ(pointer.shape, Qt::PointingHandCursor);
    }
    // Far past the image's corner: clamped to its last pixel.
    clearPoints();
    said.clear();
    addPoint(100, 100);
    zoom(*leftR, 1.0);
    pointer.at = QPoint(100, 100);
    leftR->ButtonDown(100, 100, nullptr, 1, 0);
    leftR->MouseMove(101, 100, nullptr, 4);
    // At scale 1.0 the raw target would be far right of and above the picture; the report must
    // already hold the clamped x 399 and y 0, not leave that to the callback.
    leftR->MouseMove(900, -400, nullptr, 4);
    ASSERT_EQ(codes(), (std::vector<int>{0, 1}));
    EXPECT_EQ(said[1].info.x, kW - 1);
    EXPECT_EQ(said[1].info.y, 0);
}

TEST_F(EditorCanvas, AWarpThePlatformIgnoresDoesNotMakeThePointJump)
{
    for (bool follows : {false, true}) {
        clearPoints();
        said.clear();
        pointer.warps.clear();
        pointer.followsWarps = follows;
        // Image (175, 75) at scale 0.5 lies at window (350, 150), so a press at 347 is within the
        // 4 pixels that pick the point.
        addPoint(0.5 * 350.0, 0.5 * 150.0);
        zoom(*leftR, 0.5);
        // Pressed 3 pixels beside the point: the pointer is sent onto it, or stays there.
        pointer.at = QPoint(347, 150);
        leftR->ButtonDown(347, 150, nullptr, 1, 0);
        const int pressedAt = pointer.at.x();
        EXPECT_EQ(pressedAt, follows ? 350 : 347);
        pointer.at = QPoint(360, 150);
        leftR->MouseMove(360, 150, nullptr, 4); // starts the drag
        std::vector<double> xs;
        for (int k = 0; k < 5; ++k) {
            // The pointer moves 10 pixels from where it really is; at 390 it is sent back.
            const int x = pointer.at.x() + 10;
            pointer.at = QPoint(x, 150);
            leftR->MouseMove(x, 150, nullptr, 4);
            ASSERT_EQ(said.back().code, 1);
            xs.push_back(said.back().info.x);
        }
        // The first warp is the one made on the press, so a second proves that the pointer was
        // sent back during the drag.
        EXPECT_FALSE(pointer.warps.size() < 2) << follows; // the pointer was sent back
        // The distance counts from where the pointer really was after the press. With the warp
        // followed that is 350, giving 175 + 10 = 185; with it ignored it is 347, giving 186.5.
        EXPECT_DOUBLE_EQ(xs[0], 175 + (370 - pressedAt) * 0.5) << follows;
        for (size_t k = 1; k < xs.size(); ++k)
            EXPECT_DOUBLE_EQ(xs[k] - xs[k - 1], 10 * 0.5) << follows << " move " << k;
        leftR->ButtonUp(0, 0, nullptr, 1, 0);
    }
}

TEST_F(EditorCanvas, NewPointIsPlacedReportedAndDroppedOnceAPointIsChosen)
{
    addPoint(10, 10);
    cbl::_trect redraw{-1, -1, -1, -1};
    leftR->setScale(0.5);
    leftR->ButtonDown(60, 40, &redraw, 1, 0);
    // The zoom may have scrolled the view, so the expected value includes the bar: (60 + scroll) *
    // 0.5 is 30 + scroll * 0.5.
    EXPECT_EQ(leftR->newPoint.x, 30.0 + hs(*leftR) * 0.5);
    EXPECT_EQ(leftR->newPoint.y, 20.0 + vs(*leftR) * 0.5);
    leftR->ButtonUp(60, 40, &redraw, 1, 0);
    // Pressing on an empty spot reports 4 and letting go there reports 3.
    EXPECT_EQ(codes(), (std::vector<int>{4, 3}));

    // Rendering itself drops the pending point once a point of the pair is selected (1) or marked
    // (2). The first render, with flags 0, shows that drawing alone does not.
    for (uint8_t flags : {uint8_t(1), uint8_t(2)}) {
        pair().inliers[0].flags = 0;
        leftR->newPoint = {30, 20};
        render(*leftR);
        EXPECT_EQ(leftR->newPoint.x, 30.0) << int(flags);
        pair().inliers[0].flags = flags;
        render(*leftR);
        EXPECT_EQ(leftR->newPoint.x, -1.0) << int(flags);
        EXPECT_EQ(leftR->newPoint.y, -1.0) << int(flags);
    }
    // Outside the image: nothing pending.
    leftR->setScale(1.0);
    right->horizontalScrollBar()->setValue(0);
    std::unique_ptr<cbl::PanoImage> small = vxtest::filledImage(100, 100);
    rightR->setImage(small.get(), doc->images[1], 1);
    // A leftover pending point, so that the press at x 150, outside the 100 pixel picture, has
    // something to clear.
    rightR->newPoint = {5, 5};
    rightR->ButtonDown(150, 50, &redraw, 1, 0);
    EXPECT_EQ(rightR->newPoint.x, -1.0);
}

TEST_F(EditorCanvas, AnotherPictureDropsThePendingPointAndSetsTheRanges)
{
    leftR->newPoint = {30, 20};
    leftR->area = {1, 2, 30, 40};
    EXPECT_EQ(left->horizontalScrollBar()->maximum(), 0);
    std::unique_ptr<cbl::PanoImage> wide = vxtest::filledImage(1000, 500);
    // Coordinates of the pending point and the area belong to the old picture, so both go back to
    // -1, the value for none. At scale 1.0 the ranges become 1000 - 400 = 600 and 500 - 300 = 200.
    leftR->setImage(wide.get(), doc->images[1], 1);
    EXPECT_EQ(leftR->newPoint.x, -1.0);
    EXPECT_EQ(leftR->area.left, -1);
    EXPECT_EQ(leftR->area.bottom, -1);
    EXPECT_EQ(left->horizontalScrollBar()->maximum(), 1000 - kW);
    EXPECT_EQ(left->verticalScrollBar()->maximum(), 500 - kH);
    EXPECT_EQ(left->horizontalScrollBar()->pageStep(), kW);
    // Without a picture: ranges of a 10-pixel content, values back to 0.
    left->horizontalScrollBar()->setValue(100);
    leftR->setImage(nullptr, nullptr, -1);
    EXPECT_EQ(left->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(left->horizontalScrollBar()->value(), 0);
}

TEST_F(EditorCanvas, AreaToolReportsSixteenPixelRectanglesOnly)
{
    struct Case {
        int w, h;
        bool reported;
    } cases[] = {{16, 16, true}, {20, 10, false}, {10, 20, false}, {-30, -16, true}};
    leftR->areaTool = 1;
    for (const Case& c : cases) {
        said.clear();
        cbl::_trect redraw{-1, -1, -1, -1};
        leftR->ButtonDown(100, 100, &redraw, 1, 0);
        EXPECT_EQ(leftR->area.left, 100);
        EXPECT_EQ(leftR->area.right, 100);
        leftR->MouseMove(100 + c.w, 100 + c.h, &redraw, 4);
        EXPECT_EQ(pointer.shape, Qt::CrossCursor);
        ASSERT_EQ(said.size(), 2u);
        EXPECT_EQ(said[1].info.area.left, 100);
        EXPECT_EQ(said[1].info.area.top, 100);
        // The corners are not sorted: a drag up and to the left gives a right of 70 with a left of
        // 100, so users of the area must expect right below left.
        EXPECT_EQ(said[1].info.area.right, 100 + c.w);
        EXPECT_EQ(said[1].info.area.bottom, 100 + c.h);
        EXPECT_EQ(said[1].info.leftSide, 1);
        leftR->ButtonUp(0, 0, nullptr, 1, 0);
        if (c.reported) {
            EXPECT_EQ(codes(), (std::vector<int>{4, 8, 6})) << c.w << "x" << c.h;
            // The release came with (0, 0), yet the area still ends where the last move left it,
            // so the release position plays no part in the result.
            EXPECT_EQ(leftR->area.right, 100 + c.w);
        } else {
            EXPECT_EQ(codes(), (std::vector<int>{4, 8})) << c.w << "x" << c.h;
            // An area that is too small is forgotten without a report.
            EXPECT_EQ(leftR->area.left, -1);
            EXPECT_EQ(leftR->area.bottom, -1);
        }
    }
}

TEST_F(EditorCanvas, AreaRectangleIsInvertedWithArmsAtItsCorners)
{
    leftR->areaTool = 1;
    leftR->area = {100, 80, 200, 160};
    const QImage& b = render(*leftR);
    EXPECT_EQ(pixelAt(b, 150, 100), (100u << 8 | 150u << 16 | 0x40u)); // inside: untouched
    // Inverting flips all colour bits, so the expected edge is the gradient value XOR 0xffffff.
    EXPECT_EQ(pixelAt(b, 150, 80), (80u << 8 | 150u << 16 | 0x40u) ^ 0xffffffu);
    EXPECT_EQ(pixelAt(b, 100, 120), (120u << 8 | 100u << 16 | 0x40u) ^ 0xffffffu);
    // Top-left corner: arms to the left and upwards, strips outside the rectangle.
    for (int d = 1; d <= 5; ++d) {
        EXPECT_EQ(pixelAt(b, 100 - d, 80), 0u) << d;
        EXPECT_EQ(pixelAt(b, 100, 80 - d), 0u) << d;
        EXPECT_EQ(pixelAt(b, 200 + d, 160), 0u) << d;
    }
    // The arms have the pattern of the point marks: black up to distance 5, grey at 6.
    EXPECT_EQ(pixelAt(b, 94, 80), 0x505050u);
    EXPECT_EQ(pixelAt(b, 97, 79), 0xffff00u);
    EXPECT_EQ(pixelAt(b, 99, 77), 0xffff00u);
    EXPECT_EQ(pixelAt(b, 203, 161), 0xffff00u);
    // Row 81 is the other side of the arm from the yellow strip at row 79.
    EXPECT_NE(pixelAt(b, 97, 81), 0xffff00u);
}

TEST_F(EditorCanvas, ZoomKeepsThePixelUnderThePointerOrCentresANewRange)
{
    // Pointer over the canvas: the image position under it stays.
    leftR->mouseInside = true;
    pointer.at = QPoint(100, 80);
    // Zooms in twice and then out. In the first step image x 100 moves from content 100 to 200, so
    // the bar has to go to about 100 to keep it under the pointer.
    for (double s : {0.5, 0.25, 0.4}) {
        const double beforeX = cbl::canvasToImage(100, hs(*leftR), leftR->scale);
        const double beforeY = cbl::canvasToImage(80, vs(*leftR), leftR->scale);
        leftR->setScale(s);
        // Scroll bars hold whole numbers, so the position may be off by a fraction of a window
        // pixel. One window pixel is s image pixels, which sets the tolerance.
        EXPECT_NEAR(cbl::canvasToImage(100, hs(*leftR), s), beforeX, s) << s;
        EXPECT_NEAR(cbl::canvasToImage(80, vs(*leftR), s), beforeY, s) << s;
    }
    // Pointer elsewhere: from no range into one the view is centred, then stays relative.
    rightR->mouseInside = false;
    rightR->setScale(0.5);
    EXPECT_EQ(right->horizontalScrollBar()->maximum(), 2 * kW - kW);
    EXPECT_EQ(hs(*rightR), kW / 2);
    EXPECT_EQ(vs(*rightR), kH / 2);
    right->horizontalScrollBar()->setValue(100); // a quarter of 400
    rightR->setScale(0.25);
    EXPECT_EQ(hs(*rightR), 300); // a quarter of 1200
}

TEST_F(EditorCanvas, CentreOnTheNewPointElseTheFirstSelectedPoint)
{
    addPoint(10, 10, 0);
    addPoint(200, 100, 1);
    addPoint(300, 250, 1);
    leftR->setScale(0.5);
    leftR->centerFocused();
    // The first selected point, (200, 100), lies at content (400, 200); taking away half the
    // viewport gives bars of 200 and 50. The second selected point would lead elsewhere, so the
    // order counts.
    EXPECT_EQ(hs(*leftR), 400 - kW / 2);
    EXPECT_EQ(vs(*leftR), 200 - kH / 2);
    // No render may come before the call below: with points selected, it would drop this pending
    // point.
    leftR->newPoint = {300, 200};
    leftR->centerFocused();
    EXPECT_EQ(hs(*leftR), 600 - kW / 2);
    EXPECT_EQ(vs(*leftR), 400 - kH / 2);
    // The whole image in view: nothing to scroll.
    leftR->setScale(1.0);
    left->horizontalScrollBar()->setValue(0);
    leftR->centerFocused();
    EXPECT_EQ(hs(*leftR), 0);
}

TEST_F(EditorCanvas, PicturesShowTheirPixelTypesAsEightBitColours)
{
    struct Case {
        cbl::tPixelType type;
        // Expected is the colour as 0xRRGGBB. 16-bit channels keep their high byte, so 0x00ff
        // becomes 0 and 0x1234 becomes 0x12. Float channels are clamped to 0..1, so -0.2 gives 0
        // and 1.5 gives 0xff, then scaled: 0.5 gives 0x80.
        uint32_t expected;
    } cases[] = {{cbl::tPixelType::pixRGBA8, 0x123456}, {cbl::tPixelType::pixRGBA16, 0x12ff00},
                 {cbl::tPixelType::pixRGBAHalf, 0x80ff00}, {cbl::tPixelType::pixRGBAFloat, 0x80ff00}};
    for (const Case& c : cases) {
        cbl::PanoImage picture(4, 4, c.type);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                if (c.type == cbl::tPixelType::pixRGBA8) {
                    picture.row<cbl::pixRGBA8>(y)[x] = {{0x56, 0x34, 0x12, 0x80}};
                } else if (c.type == cbl::tPixelType::pixRGBA16) {
                    picture.row<cbl::pixRGBA16>(y)[x] = {{0x00ff, 0xff00, 0x1234, 0}};
                } else if (c.type == cbl::tPixelType::pixRGBAHalf) {
                    picture.row<cbl::pixRGBAHalf>(y)[x] = {{cbl::half(-0.2f), cbl::half(1.5f), cbl::half(0.5f),
                                                            cbl::half(1.0f)}};
                } else {
                    picture.row<cbl::pixRGBAFloat>(y)[x] = {{-0.2f, 1.5f, 0.5f, 1.0f}};
                }
            }
        leftR->setImage(&picture, doc->images[0], 0);
        const QImage& b = render(*leftR);
        // Compares the whole 32-bit word, so the picture's alpha must not get through either: with
        // 0x80 in the 8-bit picture, the top byte is still 0.
        EXPECT_EQ(reinterpret_cast<const uint32_t*>(b.constScanLine(1))[2], c.expected) << int(c.type);
        // The picture is 4 by 4, so these two places lie right of it and below it, where the
        // background has to be painted.
        EXPECT_EQ(pixelAt(b, 10, 2), cbl::EditorColors::editor_background & 0xffffff) << int(c.type);
        EXPECT_EQ(pixelAt(b, 2, 10), cbl::EditorColors::editor_background & 0xffffff) << int(c.type);
        // The picture lives for one pass of the loop, so the renderer must let go of it before it
        // is destroyed.
        leftR->setImage(nullptr, nullptr, -1);
    }
}

TEST_F(EditorCanvas, PositionsAndMarksNeedAPointOfTheCurrentPair)
{
    addPoint(100, 100, 0, -1.0, 150, 60);
    EXPECT_EQ(leftR->getKeypointImgPos(0).x, 100.0);
    EXPECT_EQ(rightR->getKeypointImgPos(0).x, 150.0);
    EXPECT_EQ(leftR->getKeypointImgPos(1).x, -1.0);
    EXPECT_EQ(leftR->getKeypointImgPos(1).y, -1.0);
    EXPECT_EQ(leftR->getKeypointImgPos(-1).x, -1.0);
    // There is one pair so far, so index 1 names none and the position has to come back as -1.
    leftR->pairIndex = 1;
    EXPECT_EQ(leftR->getKeypointWinPos(0).x, -1.0);
    leftR->pairIndex = 0;
    leftR->setScale(0.5);
    left->horizontalScrollBar()->setValue(20);
    // Image x 100 at scale 0.5 is content x 200, less the 20 scrolled.
    EXPECT_EQ(leftR->getKeypointWinPos(0).x, 180.0);

    // Both halves in one image: the left canvas shows the first position, the right the second.
    cbl::_kp_key_info k{10, 20, 30, 40, 1, 1};
    // A point with image 1 on both sides belongs to a pair of its own, which becomes pairs[1].
    mgr->addKeypoint(&k, false, false);
    rightR->setImage(picture1.get(), doc->images[1], 1);
    leftR->setImage(picture0.get(), doc->images[1], 1);
    leftR->pairIndex = rightR->pairIndex = 1;
    EXPECT_EQ(leftR->getKeypointImgPos(0).x, 10.0);
    EXPECT_EQ(rightR->getKeypointImgPos(0).x, 30.0);

    // Without a manager: no marks, no hits, no positions.
    auto bare = makeRenderer(left.get(), true, nullptr);
    bare->setImage(picture0.get(), doc->images[0], 0);
    // Both renderers share the left canvas and its scroll bars. Going back to 1.0 removes the
    // range and the scroll of 20, so the bare renderer's picture starts in the corner.
    leftR->setScale(1.0);
    const QImage& b = render(*bare);
    EXPECT_EQ(pixelAt(b, 150, 60), (60u << 8 | 150u << 16 | 0x40u));
    EXPECT_EQ(pixelAt(b, 100, 100), (100u << 8 | 100u << 16 | 0x40u));
    EXPECT_EQ(bare->hitKeypoint(100, 100), -1);
    EXPECT_EQ(bare->getKeypointWinPos(0).x, -1.0);
    // The bare renderer dies with this scope, and the canvas must not keep pointing at it.
    left->host = leftR.get();
}

TEST_F(EditorCanvas, TheCanvasWidgetPaintsAndSizesThroughItsRenderer)
{
    addPoint(100, 100, 0, 0.2);
    // Goes through the widget's own painting instead of the render helper, so it also tests the
    // way from the canvas to its host.
    left->viewport()->repaint();
    const QImage& b = left->paintCanvas->image;
    EXPECT_EQ(pixelAt(b, 100, 100), 0xffffffu);
    EXPECT_EQ(pixelAt(b, 106, 83), 0x00a000u);
    EXPECT_EQ(pixelAt(b, 300, 200), (200u << 8 | 44u << 16 | 0x40u)); // x 300 as a byte
    // Written straight to the field, so the scroll bars know nothing of it yet; the new ranges of
    // 800 - 300 and 600 - 200 must come from the resize.
    leftR->scale = 0.5;
    left->resize(300, 200);
    EXPECT_EQ(left->horizontalScrollBar()->maximum(), 2 * kW - 300);
    EXPECT_EQ(left->verticalScrollBar()->maximum(), 2 * kH - 200);
    EXPECT_EQ(left->verticalScrollBar()->pageStep(), 200);
}

} // namespace
