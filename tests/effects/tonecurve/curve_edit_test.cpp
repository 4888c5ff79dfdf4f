// The curve area: tables from points, point editing with the mouse, drawing by hand, smoothing
// and the picture of the curve over the histogram.
#include "tone_fixture.h"

#include "effects/dialogs/curve_edit.h"
#include "effects/dialogs/histogram.h"
#include "effects/exports.h"
#include "support/test_data.h"
#include "support/test_output.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <numeric>

using namespace vxtest::tone;

namespace {

// The channel is declared before the editor, so the editor, which holds a pointer to it, is
// destroyed first.
class CurveEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // 256 units plus a frame pixel on each side, so one curve unit is one widget pixel.
        edit.setFixedSize(258, 258);
        for (int i = 0; i < 256; ++i)
            channel.lut[i] = channel.manualLut[i] = uint8_t(i);
        channel.points = {{0, 0}, {255, 255}};
        edit.curve = &channel;
    }
    // The points must be in place before SetMode, which rebuilds the table from them. The tests
    // count on that rebuild also when the mode stays the same.
    void usePoints(std::vector<cbl::tpoint> points, int mode)
    {
        channel.points = std::move(points);
        edit.SetMode(mode);
    }
    std::vector<int> entries(std::initializer_list<int> at) const
    {
        std::vector<int> out;
        for (int i : at)
            out.push_back(channel.lut[i]);
        return out;
    }
    bool isIdentity() const
    {
        for (int i = 0; i < 256; ++i)
            if (channel.lut[i] != i)
                return false;
        return true;
    }
    _CurveChannel channel{};
    TCurveEdit edit{nullptr};
};

} // namespace

TEST_F(CurveEditTest, TablesFromPointsInCurveAndLinearMode)
{
    for (int mode : {1, 2}) {
        usePoints({{0, 0}, {255, 255}}, mode);
        EXPECT_TRUE(isIdentity()) << "mode " << mode;
    }
    usePoints({{0, 0}, {128, 200}, {255, 255}}, 1);
    // Curve mode bends between the points: entry 64 is 110 here, against 100 on the straight line
    // in the next check. The inner point itself is met exactly.
    EXPECT_EQ(entries({0, 64, 128, 192, 255}), (std::vector<int>{1, 110, 200, 238, 255}));
    usePoints({{0, 0}, {128, 200}, {255, 255}}, 2);
    // Linear entries are rounded to nearest: entry 192 is 200 + 64 * 55 / 127 = 227.7 and becomes
    // 228.
    EXPECT_EQ(entries({0, 64, 128, 192, 255}), (std::vector<int>{0, 100, 200, 228, 255}));

    // Ends held flat beyond the first and last point.
    usePoints({{50, 30}, {200, 180}}, 2);
    EXPECT_EQ(entries({0, 49, 50, 200, 201, 255}), (std::vector<int>{30, 30, 30, 180, 180, 180}));

    usePoints({{90, 77}}, 1);
    EXPECT_EQ(std::count(channel.lut, channel.lut + 256, 77), 256) << "one point: a constant table";
}

TEST_F(CurveEditTest, EmptyListLeavesTheTableAndAPressAddsTheFirstPoint)
{
    usePoints({}, 1);
    EXPECT_TRUE(isIdentity());
    // With no points there is nothing to hit, so the active index must stay -1 instead of naming
    // an entry of an empty list.
    edit.Set_Active(10, 10);
    EXPECT_EQ(edit.activePoint, -1);
    EXPECT_FALSE(edit.grab().isNull()); // paints without reading a point
    QSignalSpy changed(&edit, &TCurveEdit::changed);
    press(&edit, curvePixel(100, 40));
    ASSERT_EQ(channel.points.size(), 1u);
    EXPECT_EQ(channel.points[0].x, 100);
    EXPECT_EQ(channel.points[0].y, 40);
    EXPECT_EQ(edit.activePoint, 0);
    // A single point makes the whole table constant, so even entry 0 takes its height.
    EXPECT_EQ(channel.lut[0], 40);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(CurveEditTest, PressSelectsOrAddsAndDragMovesThePoint)
{
    usePoints({{0, 0}, {255, 255}}, 1);
    QSignalSpy changed(&edit, &TCurveEdit::changed);
    // Far from both end points, so a new point is inserted in x order and becomes index 1.
    press(&edit, curvePixel(120, 60));
    ASSERT_EQ(channel.points.size(), 3u);
    EXPECT_EQ(edit.activePoint, 1);
    dragTo(&edit, curvePixel(130, 300)); // above the area: y clamped
    EXPECT_EQ(channel.points[1].x, 130);
    EXPECT_EQ(channel.points[1].y, 255);
    EXPECT_EQ(channel.lut[130], 255);
    // One signal for the press and one for the drag.
    EXPECT_EQ(changed.count(), 2);
    release(&edit, curvePixel(130, 255));
    EXPECT_EQ(edit.activePoint, -1);
    hover(&edit, curvePixel(10, 10));
    EXPECT_EQ(changed.count(), 2) << "no signal without the button";

    // Within 8 units of a point a press takes that point instead of adding one.
    press(&edit, curvePixel(138, 247));
    // The point was left at (130, 255), so the press at (138, 247) is exactly 8 away in both
    // directions, the last distance that still takes it. The point then jumps to the press
    // position.
    EXPECT_EQ(channel.points.size(), 3u);
    EXPECT_EQ(edit.activePoint, 1);
    EXPECT_EQ(channel.points[1].x, 138);
}

TEST_F(CurveEditTest, MiddlePointDraggedOntoANeighbourGoesAndComesBack)
{
    usePoints({{0, 0}, {100, 100}, {200, 200}, {255, 255}}, 2);
    press(&edit, curvePixel(100, 100));
    ASSERT_EQ(edit.activePoint, 1);
    // Reaching the left neighbour's x takes the point out of the list, but its index is remembered
    // so that the same drag can bring it back.
    dragTo(&edit, curvePixel(0, 50));
    EXPECT_EQ(channel.points.size(), 3u) << "removed on the left neighbour's x";
    EXPECT_EQ(edit.activePoint, -1);
    EXPECT_EQ(edit.deletedIndex, 1);
    dragTo(&edit, curvePixel(210, 50));
    EXPECT_EQ(channel.points.size(), 3u) << "not between its old neighbours";
    // 50 lies between the old neighbours at 0 and 200, so the point returns at its old index with
    // the mouse's current position.
    dragTo(&edit, curvePixel(50, 60));
    ASSERT_EQ(channel.points.size(), 4u);
    EXPECT_EQ(channel.points[1].x, 50);
    EXPECT_EQ(channel.points[1].y, 60);
    EXPECT_EQ(edit.activePoint, 1);
    dragTo(&edit, curvePixel(60, 70));
    EXPECT_EQ(channel.points[1].x, 60) << "and keeps being dragged";
    EXPECT_EQ(channel.lut[60], 70);
}

TEST_F(CurveEditTest, TwoPointsStayApartAndSwapWithTheDraggedOneMarked)
{
    usePoints({{100, 50}, {200, 150}}, 1);
    press(&edit, curvePixel(100, 50));
    ASSERT_EQ(edit.activePoint, 0);
    // With only two points the dragged one is not removed as a middle point would be. At the
    // other's x it stops one unit short.
    dragTo(&edit, curvePixel(200, 80));
    ASSERT_EQ(channel.points.size(), 2u);
    EXPECT_EQ(channel.points[0].x, 199) << "one unit left of the other";
    // Past the other point the two change places in the list, which must stay sorted by x, so the
    // dragged point's index goes from 0 to 1.
    dragTo(&edit, curvePixel(220, 90));
    EXPECT_EQ(channel.points[0].x, 200);
    EXPECT_EQ(channel.points[1].x, 220);
    EXPECT_EQ(edit.activePoint, 1) << "the mark follows the dragged point";
    // The picture must agree with the index: the pixel at the dragged point is pure red, the
    // colour of the active mark.
    const QImage shown = edit.grab().toImage();
    const int xp = 220, yp = 90; // scale 1
    EXPECT_EQ(shown.pixel(xp, 258 - 3 - yp) & 0xFFFFFF, 0xFF0000u);

    // Both at x 0: the dragged point goes one unit right, never to -1.
    release(&edit, curvePixel(220, 90));
    usePoints({{0, 0}, {255, 255}}, 1);
    press(&edit, curvePixel(255, 255));
    dragTo(&edit, curvePixel(0, 128));
    EXPECT_EQ(channel.points[0].x, 0);
    EXPECT_EQ(channel.points[1].x, 1);
    EXPECT_EQ(channel.points[1].y, 128);
}

TEST_F(CurveEditTest, TwentyPointsAreTheMost)
{
    std::vector<cbl::tpoint> points;
    for (int i = 0; i < 20; ++i)
        points.push_back({i * 13, i * 13});
    usePoints(points, 1);
    // The nearest points are (13, 13) and (26, 26), much too far in y to be taken, so this press
    // would add a point if the list were not full.
    press(&edit, curvePixel(20, 200));
    EXPECT_EQ(channel.points.size(), 20u);
    EXPECT_EQ(edit.activePoint, -1);
}

TEST_F(CurveEditTest, ManualDrawingFillsEveryEntryBetweenTwoPositions)
{
    edit.SetMode(0);
    QSignalSpy changed(&edit, &TCurveEdit::changed);
    // A press outside the table changes no entry, yet it still emits the signal.
    press(&edit, curvePixel(-1, 100)); // widget x 0: outside the table
    EXPECT_TRUE(isIdentity());
    EXPECT_EQ(changed.count(), 1);

    press(&edit, curvePixel(100, 200));
    // One move event covers 90 entries. They must all be filled along the line from (100, 200) to
    // (10, 20), which rises by 180 / 90 = 2 per entry; the tolerance of 1 leaves room for
    // rounding.
    dragTo(&edit, curvePixel(10, 20)); // fast, leftwards
    for (int x = 10; x <= 100; ++x) {
        const double line = 20 + (x - 10) * 2.0;
        EXPECT_NEAR(channel.lut[x], line, 1.0) << x;
    }
    // The entries next to both ends stay untouched. The new press at 100 also drew no line from
    // the earlier press outside.
    EXPECT_EQ(channel.lut[9], 9);
    EXPECT_EQ(channel.lut[101], 101);
    dragTo(&edit, curvePixel(300, 20)); // past the right end: only 10 ... 255 touched
    EXPECT_EQ(channel.lut[255], 20);
    EXPECT_EQ(channel.lut[9], 9);
    // Two presses and two drags, one signal each.
    EXPECT_EQ(changed.count(), 4);
}

TEST_F(CurveEditTest, SmoothingAveragesFiveEntriesAndKeepsTheEnds)
{
    edit.SetMode(0);
    std::fill(channel.lut, channel.lut + 256, 128);
    edit.Smooth();
    EXPECT_EQ(std::count(channel.lut, channel.lut + 256, 128), 256);

    std::fill(channel.lut, channel.lut + 256, 0);
    channel.lut[100] = 255;
    channel.lut[0] = 9;
    channel.lut[255] = 7;
    edit.Smooth();
    // The lone 255 lies within two entries of 98 ... 102, so each of these averages to 255 / 5 =
    // 51 and 97 and 103 get nothing. An average that read already smoothed neighbours would not
    // come out even.
    EXPECT_EQ(entries({97, 98, 99, 100, 101, 102, 103}), (std::vector<int>{0, 51, 51, 51, 51, 51, 0}));
    EXPECT_EQ(channel.lut[0], 9);
    EXPECT_EQ(channel.lut[255], 7);

    edit.SetMode(1);
    // Taken after SetMode, because the change to curve mode has just rebuilt the table from the
    // points.
    const std::vector<uint8_t> before(channel.lut, channel.lut + 256);
    edit.Smooth();
    EXPECT_EQ(std::vector<uint8_t>(channel.lut, channel.lut + 256), before) << "curve mode: no smoothing";
}

TEST(CurveEditPicture, SCurveOnRedOverThePhotographsHistogram)
{
    VX_REQUIRE_DATA("equirect/examplepano.jpg");
    ToneImage img = ToneImage::fromQImage(QImage(QString::fromStdString(vxtest::dataDir() + "/equirect/examplepano.jpg")));
    ASSERT_GT(img.width, 0);
    ToneRecord record(img);
    TCurveEdit edit(nullptr);
    edit.setFixedSize(309, 309); // the form's 258 scaled by 1.2
    // The histogram table is filled before the picture is grabbed; the record of the image has to
    // exist while the lines are fetched through toneLine.
    doHistogram(&edit.histogram[0][0], toneLine, img.width, img.height);
    _CurveChannel red{};
    red.points = {{0, 0}, {64, 40}, {192, 230}, {255, 255}};
    edit.curve = &red;
    edit.histChannel = 1;
    edit.SetMode(1);
    const QImage shown = edit.grab().toImage();
    shown.save(QString::fromStdString(vxtest::testOutputDir() + "/tone_curve_editor.png"));
    // The inner area is 309 less the two frame pixels, so 256 units are spread over 307 pixels.
    const double sx = 307 / 256.0, sy = 307 / 256.0;
    for (int i : {20, 64, 128, 180, 230}) {
        // Entry i sits one unit in from the frame and heights count from the bottom. An entry 64
        // of value 40 is looked for at column 78, row 259.
        const int x = int((i + 1) * sx + 0.5), y = int((256 - red.lut[i]) * sy + 0.5);
        EXPECT_EQ(shown.pixel(x, y) & 0xFFFFFF, 0u) << "entry " << i;
    }
    // Red bars rise from the bottom where the photograph has red values.
    int barColumns = 0;
    // Walks the inner columns in a row just above the bottom frame, where even a low bar shows.
    // The photograph need only fill 100 of the 307.
    for (int x = 1; x < 308; ++x)
        barColumns += (shown.pixel(x, 306) & 0xFFFFFF) == 0xEE6E6Eu;
    EXPECT_GT(barColumns, 100);
}
