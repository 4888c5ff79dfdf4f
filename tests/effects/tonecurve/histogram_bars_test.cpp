// Counting the source image, the histogram chart, the level pointers and the grey ramps.
#include "tone_fixture.h"

#include "effects/dialogs/histogram.h"
#include "effects/dialogs/level_bars.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

using namespace vxtest::tone;

namespace {

// The table starts at -7 throughout, so a counter that adds without clearing first, or skips an
// entry, leaves a trace in the result.
std::vector<int> count(ToneImage& img)
{
    ToneRecord record(img);
    std::vector<int> hist(768, -7);
    if (img.sixteen)
        doHistogram16(hist.data(), toneLine, img.width, img.height);
    else
        doHistogram(hist.data(), toneLine, img.width, img.height);
    return hist;
}

// Drops the alpha byte so that colours compare with plain RGB numbers.
QRgb at(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

} // namespace

TEST(ToneHistogram, CountsRedGreenBlueOfEightAndSixteenBitPixels)
{
    // Pixels are stored blue, green, red, but the table holds red first, then green at 256 and
    // blue at 512. The 17 at index 2 is therefore expected in the first part.
    const uint32_t eight[4] = {51, 34, 17, 128};
    ToneImage small = ToneImage::filled(3, 2, false, eight);
    std::vector<int> hist = count(small);
    EXPECT_EQ(hist[17], 6);
    EXPECT_EQ(hist[256 + 34], 6);
    EXPECT_EQ(hist[512 + 51], 6);
    int total = 0;
    for (int c : hist)
        total += c;
    // Six pixels with three counted components each. The -7 of an uncleared entry or a counted 128
    // would spoil the sum.
    EXPECT_EQ(total, 18) << "the fourth component is not counted, everything else cleared";

    // Only the high byte counts: red 511 is bin 1, blue 65535 bin 255.
    const uint32_t sixteen[4] = {65535, 255, 511, 0};
    ToneImage wide = ToneImage::filled(2, 1, true, sixteen);
    hist = count(wide);
    EXPECT_EQ(hist[1], 2);
    EXPECT_EQ(hist[256 + 0], 2);
    EXPECT_EQ(hist[512 + 255], 2);
}

TEST(ToneHistogram, EmptyImagesFetchWhatTheyMustAndCountNothing)
{
    const uint32_t px[4] = {1, 2, 3, 4};
    struct Case {
        // Height decides the fetching: zero or negative rows fetch nothing, while an image without
        // width still has each of its lines fetched once.
        int w, h, linesFetched;
    } cases[] = {{4, 0, 0}, {4, -3, 0}, {0, 5, 5}, {-2, 3, 3}};
    for (const Case& c : cases) {
        for (bool sixteen : {false, true}) {
            // The image is made with at least one pixel each way and the sizes are overwritten
            // afterwards, so the counter sees zero or negative sizes while real memory lies behind
            // them.
            ToneImage img = ToneImage::filled(std::max(c.w, 1), std::max(c.h, 1), sixteen, px);
            img.width = c.w;
            img.height = c.h;
            const std::vector<int> hist = count(img);
            EXPECT_EQ(img.fetched, c.linesFetched) << c.w << " x " << c.h;
            // All entries must go from -7 to 0, even where no line is fetched.
            EXPECT_EQ(std::count(hist.begin(), hist.end(), 0), 768) << c.w << " x " << c.h;
        }
    }
}

class ChartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        chart.resize(258, 64);
        std::fill(chart.bins, chart.bins + 768, 0);
    }
    // The field grey inside the black frame, nothing else.
    void expectEmptyField()
    {
        const QImage& b = chart.buffer;
        // 256 bins and one frame column on each side. The size is asserted first because the loops
        // below read fixed coordinates.
        ASSERT_EQ(b.size(), QSize(258, 64));
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 258; ++x) {
                const bool frame = x == 0 || y == 0 || x == 257 || y == 63;
                ASSERT_EQ(at(b, x, y), frame ? 0u : 0x808080u) << x << ", " << y;
            }
    }
    THistogram chart{nullptr};
};

TEST_F(ChartTest, ZeroTableOrAllSwitchesOffShowFieldAndFrameOnly)
{
    // With all bins at zero there is no largest count to scale the bars by, and still the field
    // must be drawn.
    chart.Update();
    expectEmptyField();

    for (int i = 0; i < 768; ++i)
        chart.bins[i] = 1 + i % 50;
    // No Update follows the switches: each setter redraws the buffer itself, and the last one must
    // leave the field empty although the bins are filled.
    chart.SetRed(false);
    chart.SetGreen(false);
    chart.SetBlue(false);
    chart.SetGray(false);
    expectEmptyField();
}

TEST_F(ChartTest, GreyPlotAloneShadesTheMeanByBin)
{
    // The grey bar is the mean of the three colours, (300 + 300 + 0) / 3 = 200, but its height is
    // measured against 300, the largest single count.
    chart.bins[10] = 300;       // red
    chart.bins[256 + 10] = 300; // green
    chart.bins[512 + 10] = 0;   // mean 200 of M 300
    chart.bins[200] = 150;
    chart.bins[256 + 200] = 150;
    chart.bins[512 + 200] = 150; // mean 150
    chart.SetRed(false);
    chart.SetGreen(false);
    chart.SetBlue(false);
    chart.SetGray(true);
    const QImage& b = chart.buffer;
    const int hn = 62;
    // Integer heights: 200 * 62 / 300 = 41 and 150 * 62 / 300 = 31. The bars therefore start at
    // rows 22 and 32, and the rows right above still show the field.
    const int h10 = 200 * hn / 300, h200 = 150 * hn / 300;
    // Column i + 1 shows bin i; the bar reaches row hn - b + 1.
    EXPECT_EQ(at(b, 11, hn - h10 + 1), 0x0A0A0Au);
    EXPECT_EQ(at(b, 11, hn - h10), 0x808080u);
    // The shade is the bin's own number as a grey, 200 being 0xC8.
    EXPECT_EQ(at(b, 201, hn - h200 + 1), 0xC8C8C8u);
    EXPECT_EQ(at(b, 201, hn - h200), 0x808080u);
    EXPECT_EQ(at(b, 12, 40), 0x808080u) << "an empty bin has no bar";
}

TEST_F(ChartTest, LastInnerColumnShowsTheLastBinWithoutInterpolation)
{
    // Only the red plot stays on, and its single filled bin is also the largest count, so the bar
    // takes the full height.
    chart.bins[255] = 1000; // red
    chart.SetGreen(false);
    chart.SetBlue(false);
    chart.SetGray(false);
    const QImage& b = chart.buffer;
    EXPECT_EQ(at(b, 256, 1), 0xFF0000u) << "bin 255 at full height";
    EXPECT_EQ(at(b, 256, 62), 0xFF0000u);
    // The neighbouring column must not borrow from bin 255, as it would if heights were blended
    // between bins.
    EXPECT_EQ(at(b, 255, 62), 0x808080u) << "column 255 is bin 254 alone";
}

TEST_F(ChartTest, HugeCountsDoNotOverflowTheBarHeight)
{
    chart.resize(258, 400);
    // Three such counts sum to 6,000,000,000, and one of them times the bar height is larger
    // still. Both exceed 32 bits, so a narrow intermediate would give a wrong or negative height.
    chart.bins[0] = 2000000000;
    chart.bins[256] = 2000000000;
    chart.bins[512] = 2000000000;
    chart.SetRed(false);
    chart.SetGreen(false);
    chart.SetBlue(false);
    chart.SetGray(true);
    // Checked at the top and bottom inner rows, 1 and 398: mean and maximum are equal, so the bar
    // spans everything between.
    EXPECT_EQ(at(chart.buffer, 1, 1), 0u) << "the mean of bin 0 fills the column (black shade)";
    EXPECT_EQ(at(chart.buffer, 1, 398), 0u);
}

TEST(ToneLevelBar, SettersClampSilently)
{
    THiLoBar bar(nullptr);
    bar.resize(265, 12);
    QSignalSpy changed(&bar, &THiLoBar::changed);
    // Both ends are tried from outside the range. Setting by code emits no signal; only the mouse
    // does.
    bar.SetPositionLo(-3);
    bar.SetPositionHi(300);
    EXPECT_EQ(bar.posLo, 0);
    EXPECT_EQ(bar.posHi, 255);
    bar.SetPositionLo(256);
    EXPECT_EQ(bar.posLo, 255);
    EXPECT_EQ(changed.count(), 0);
}

// With the dialogs' width of 265 a press at column 5 + v is value v.
TEST(ToneLevelBar, PressGrabsWithinFiveValuesLowFirst)
{
    // In dragging 0 is no pointer, 1 the low one and 2 the high one. The last fields are the
    // positions and the number of signals expected after the press.
    struct Case {
        int lo, hi, pressValue;
        int dragging, lo2, hi2, emitted;
    } cases[] = {
        {100, 110, 105, 1, 105, 110, 1}, // 5 from both: the low one
        {100, 111, 106, 2, 100, 106, 1}, // 6 from the low one, 5 from the high one
        {100, 120, 106, 0, 100, 120, 0}, // 6 from the low one only: nothing
        {100, 200, 100, 1, 100, 200, 0}, // on the value: grabbed, unchanged, silent
        {100, 200, 200, 2, 100, 200, 0},
    };
    for (const Case& c : cases) {
        THiLoBar bar(nullptr);
        bar.resize(265, 12);
        bar.SetPositionLo(c.lo);
        bar.SetPositionHi(c.hi);
        QSignalSpy changed(&bar, &THiLoBar::changed);
        press(&bar, QPoint(5 + c.pressValue, 6));
        EXPECT_EQ(bar.dragging, c.dragging) << c.lo << " " << c.hi << " " << c.pressValue;
        EXPECT_EQ(bar.posLo, c.lo2);
        EXPECT_EQ(bar.posHi, c.hi2);
        EXPECT_EQ(changed.count(), c.emitted);
    }
}

TEST(ToneLevelBar, DragMovesTheGrabbedPointerPastTheOther)
{
    THiLoBar bar(nullptr);
    bar.resize(265, 12);
    bar.SetPositionLo(50);
    bar.SetPositionHi(150);
    QSignalSpy changed(&bar, &THiLoBar::changed);
    // The press lands exactly on the low value, so it grabs the pointer without a signal and the
    // later count is of moves alone.
    press(&bar, QPoint(5 + 50, 6));
    dragTo(&bar, QPoint(5 + 200, 6));
    dragTo(&bar, QPoint(5 + 200, 3)); // same value: no signal
    dragTo(&bar, QPoint(400, 6));     // beyond the end: clamped
    // The low pointer may pass the high one: neither is the other moved along nor do the two swap,
    // so posLo can end above posHi.
    EXPECT_EQ(bar.posLo, 255);
    EXPECT_EQ(bar.posHi, 150);
    // One signal for 200 and one for 255; the move with the same value adds none.
    EXPECT_EQ(changed.count(), 2);
    release(&bar, QPoint(400, 6));
    EXPECT_EQ(bar.dragging, 0);
    dragTo(&bar, QPoint(5 + 10, 6));
    EXPECT_EQ(bar.posLo, 255) << "no drag after the release";
}

TEST(ToneLevelBar, PointersPointDownOrUp)
{
    THiLoBar bar(nullptr);
    bar.resize(265, 12);
    bar.SetPositionLo(0);
    bar.SetPositionHi(255);
    // The buffer is drawn explicitly, since the bar is never shown in this test.
    bar.Update();
    // Low at x 5 (filled), high at x 259 (hollow); apex on the bottom row.
    EXPECT_EQ(at(bar.buffer, 5, 11), 0u);
    EXPECT_EQ(at(bar.buffer, 5, 6), 0u) << "the low pointer is filled";
    EXPECT_NE(at(bar.buffer, 259, 6), 0u) << "the high pointer is hollow";
    EXPECT_EQ(at(bar.buffer, 259, 11), 0u);
    // Turned round, the apex moves to the top rows, so the hollow inside is now looked for nearer
    // the bottom, at row 7.
    bar.SetDown(false);
    bar.Update();
    EXPECT_EQ(at(bar.buffer, 5, 2), 0u) << "apex at the top";
    EXPECT_EQ(at(bar.buffer, 259, 2), 0u);
    EXPECT_NE(at(bar.buffer, 259, 11 - 4), 0u);
}

TEST(ToneGradientBar, RampsRunBlackToWhiteAcrossAndWhiteToBlackDown)
{
    TGradientBar across(nullptr);
    across.resize(258, 18);
    across.Update();
    EXPECT_EQ(at(across.buffer, 1, 9), 0x000000u);
    // Column i + 1 shows grey i because of the frame, so column 128 is 127, or 0x7F.
    EXPECT_EQ(at(across.buffer, 128, 9), 0x7F7F7Fu);
    EXPECT_EQ(at(across.buffer, 256, 9), 0xFFFFFFu);

    TGradientBar down(nullptr);
    // Set before the size and the drawing, as Update paints by the direction. The vertical ramp
    // has white at the top.
    down.vertical = 1;
    down.resize(18, 258);
    down.Update();
    EXPECT_EQ(at(down.buffer, 9, 1), 0xFFFFFFu);
    EXPECT_EQ(at(down.buffer, 9, 256), 0x000000u);
    // The sunken frame: dark left and top, light right and bottom.
    const QPalette& pal = down.palette();
    // The expected frame colours are read from the widget's own palette, so the check does not
    // depend on the style in use.
    EXPECT_EQ(at(down.buffer, 0, 100), pal.color(QPalette::Dark).rgb() & 0xFFFFFF);
    EXPECT_EQ(at(down.buffer, 17, 100), pal.color(QPalette::Light).rgb() & 0xFFFFFF);
}
