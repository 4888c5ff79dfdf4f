// The levels dialog run through command 1: Reset over several channel sets, the gamma scale,
// the pointers and spin boxes, the histogram's plot and counting.
#include "dialog_run.h"

#include "effects/dialogs/histogram.h"
#include "effects/dialogs/level_bars.h"
#include "effects/dialogs/levels_dialog.h"
#include "effects/exports4.h"
#include "effects/tonecurve/tone_fixture.h"

#include <QFile>
#include <QImage>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace vxtest::params;
using vxtest::tone::ToneImage;
using vxtest::tone::ToneRecord;

namespace {

// Drives the levels dialog from inside its modal loop and compares its controls with the global
// levVals, which the dialog edits while it is open. Each test sets levVals if it needs special
// values, then calls run, whose script moves controls, checks the block and closes the dialog;
// what OK or Cancel leaves behind is checked after run returns. The order matters, because command
// 1 reads levVals when the dialog opens. SetUp resets the effect and the stored position, both of
// which outlive a dialog, so the tests do not depend on each other.
class LevelsDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetEffect(FXEntry5);
        // PosRect is static and keeps the geometry of the last closed dialog; a left edge of -1
        // marks that nothing is stored yet.
        FXDlg4::PosRect = QRect(QPoint(-1, -1), QSize(-1, -1));
    }
    int64_t run(const std::function<void(FXDlg4&)>& script) { return runDialog<FXDlg4>(FXEntry5, record.record, script); }

    const uint32_t pixel[4] = {40, 120, 200, 255};
    ToneImage img = ToneImage::filled(24, 16, false, pixel);
    ToneRecord record{img};
};

// Compares bytes, so a gamma must match to the last bit and the selected channel counts as well.
bool sameLevels(const LevelsValues& a, const LevelsValues& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(LevelsDialogTest, ResetBringsBackEverySetAndTheChannel)
{
    // Set 3 belongs to all channels and sets 0 to 2 to red, green and blue, whereas the box lists
    // all channels first. Box index 0 therefore means set 3, and index 1, 2 or 3 means the set one
    // lower.
    levVals.inLow[3] = 10;
    levVals.gamma[1] = 2.0;
    const LevelsValues opened = levVals;
    const int64_t slot = run([&](FXDlg4& d) {
        d.channelBox->setCurrentIndex(1); // "Rot"
        d.inLowEdit->setValue(30);
        d.inHiEdit->setValue(220);
        EXPECT_EQ(levVals.inLow[0], 30);
        EXPECT_EQ(levVals.inHigh[0], 220);
        EXPECT_EQ(levVals.inLow[3], 10) << "the set for all channels is untouched";
        d.channelBox->setCurrentIndex(3); // "Blau"
        EXPECT_EQ(d.inLowEdit->value(), 0) << "blue shows its own set";
        d.buttonBox->button(QDialogButtonBox::Reset)->click();
        // Red was edited while blue was showing, so a Reset of just the visible set would leave 30
        // and 220 in set 0 and fail here.
        EXPECT_TRUE(sameLevels(levVals, opened));
        EXPECT_EQ(d.channelBox->currentIndex(), 0);
        EXPECT_EQ(d.inLowEdit->value(), 10);
        d.accept();
    });
    EXPECT_EQ(slot, 1);
    EXPECT_TRUE(sameLevels(levVals, opened));
}

// The controls write to levVals at once, so Cancel has to undo the edits and not merely refrain
// from storing them.
TEST_F(LevelsDialogTest, CancelPutsBackWhatTheDialogOpenedWith)
{
    const LevelsValues opened = levVals;
    const int64_t slot = run([&](FXDlg4& d) {
        d.outHiEdit->setValue(128);
        d.gammaBar->setValue(150);
        d.reject();
    });
    EXPECT_EQ(slot, 0);
    EXPECT_TRUE(sameLevels(levVals, opened));
}

TEST_F(LevelsDialogTest, GammaFollowsTheLogarithmicScale)
{
    run([&](FXDlg4& d) {
        EXPECT_EQ(d.gammaBar->value(), 100) << "gamma 1.0";
        d.gammaBar->setValue(150);
        // Slider position s stands for gamma 10^(s/100) / 10, so 150 gives 3.1623. The spin box
        // shows this as 3.16, and that rounded value must not travel back into levVals.
        EXPECT_NEAR(levVals.gamma[3], std::pow(10.0, 1.5) / 10.0, 1e-12) << "stored unrounded";
        EXPECT_DOUBLE_EQ(d.gammaEdit->value(), 3.16);
        d.gammaEdit->setValue(0.1);
        EXPECT_EQ(d.gammaBar->value(), 0);
        EXPECT_DOUBLE_EQ(levVals.gamma[3], 0.1);
        d.accept();
    });
    struct Case {
        double gamma;
        int slider;
    };
    // The way back is 100 * log10(10 * gamma): 0.1 gives 0, 1.0 gives 100 and 10.0 gives 200.
    // Zero, negative values and NaN have no usable logarithm and land on 0; infinity ends at 201,
    // one past the position of gamma 10.
    for (const Case& c : {Case{0.1, 0}, Case{1.0, 100}, Case{10.0, 200}, Case{3.1623, 150}, Case{0.0, 0}, Case{-1.0, 0},
                          Case{NAN, 0}, Case{INFINITY, 201}})
        EXPECT_EQ(levelsGammaToSlider(c.gamma), c.slider) << c.gamma;
}

TEST_F(LevelsDialogTest, SpinBoxesMoveThePointersSilently)
{
    run([&](FXDlg4& d) {
        // The spies would catch a bar that answers a move made by code with changed, which is the
        // signal for a move by the user.
        QSignalSpy inChanged(d.inBar, &THiLoBar::changed);
        QSignalSpy outChanged(d.outBar, &THiLoBar::changed);
        d.inLowEdit->setValue(17);
        d.inHiEdit->setValue(201);
        d.outLowEdit->setValue(5);
        d.outHiEdit->setValue(250);
        EXPECT_EQ(d.inBar->posLo, 17);
        EXPECT_EQ(d.inBar->posHi, 201);
        EXPECT_EQ(d.outBar->posLo, 5);
        EXPECT_EQ(d.outBar->posHi, 250);
        EXPECT_EQ(inChanged.count(), 0);
        EXPECT_EQ(outChanged.count(), 0);
        EXPECT_FALSE(d.outBar->down) << "the output pointers point up";
        d.accept();
    });
}

TEST_F(LevelsDialogTest, APointerDragWritesTheShownSetOnly)
{
    const LevelsValues opened = levVals;
    run([&](FXDlg4& d) {
        // Value v has its pointer tip at x = 5 + (width - 11) * v / 255, so 0 lies at 5 and 255 at
        // width - 6. The integer division can be off by a value, hence the tolerance of 1 below.
        d.channelBox->setCurrentIndex(2); // "Grün"
        // Low pointer from 0 to about 100; drags in any order are taken as they come.
        const auto col = [&](int v) { return 5 + (d.inBar->width() - 11) * v / 255; };
        // sendEvent calls the handlers directly, so posLo can be read right after the release. As
        // in real mouse input, the move names no button of its own but carries the held left
        // button in the button state.
        QMouseEvent press(QEvent::MouseButtonPress, QPoint(col(0), 6), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(d.inBar, &press);
        QMouseEvent move(QEvent::MouseMove, QPoint(col(100), 6), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(d.inBar, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, QPoint(col(100), 6), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(d.inBar, &release);
        const int low = d.inBar->posLo;
        EXPECT_NEAR(low, 100, 1);
        EXPECT_EQ(levVals.inLow[1], low);
        EXPECT_EQ(levVals.inHigh[1], 255);
        EXPECT_EQ(d.inLowEdit->value(), low);
        for (int k : {0, 2, 3})
            EXPECT_EQ(levVals.inLow[k], opened.inLow[k]) << k;
        // The low point is about 100 here, so the two points now cross; neither may push the other
        // away or be swapped with it.
        d.inHiEdit->setValue(50); // below the low point: accepted as it stands
        EXPECT_EQ(levVals.inHigh[1], 50);
        EXPECT_EQ(levVals.inLow[1], low);
        d.accept();
    });
}

TEST_F(LevelsDialogTest, TheHistogramPlotFollowsTheChannel)
{
    run([&](FXDlg4& d) {
        struct Case {
            int channel;
            bool gray, red, green, blue;
        };
        // Channel 0 comes last because the dialog opens on it: choosing it first would not change
        // the index, so nothing would be tested.
        for (const Case& c : {Case{1, false, true, false, false}, Case{2, false, false, true, false},
                              Case{3, false, false, false, true}, Case{0, true, false, false, false}}) {
            d.channelBox->setCurrentIndex(c.channel);
            EXPECT_EQ(levVals.channel, c.channel);
            EXPECT_EQ(d.histogram->showGray, c.gray) << c.channel;
            EXPECT_EQ(d.histogram->showRed, c.red) << c.channel;
            EXPECT_EQ(d.histogram->showGreen, c.green) << c.channel;
            EXPECT_EQ(d.histogram->showBlue, c.blue) << c.channel;
        }
        // Pixel (blue 40, green 120, red 200) counted at show.
        EXPECT_EQ(d.histogram->bins[200], 24 * 16);
        // The bins are three runs of 256: red from 0, green from 256, blue from 512. Pixel
        // components are given as blue, green, red, and each of the 24 * 16 = 384 pixels counts
        // once in each run.
        EXPECT_EQ(d.histogram->bins[256 + 120], 24 * 16);
        EXPECT_EQ(d.histogram->bins[512 + 40], 24 * 16);
        d.accept();
    });
}

TEST_F(LevelsDialogTest, TheShownHistogramHasThePicturesBars)
{
    // One colour (red 200, green 120, blue 40) everywhere: bin v is drawn in column v + 1 of
    // the 258 x 64 chart (62 rows inside the frame), on the grey field.
    run([&](FXDlg4& d) {
        struct Case {
            int channel;
            int column;       // the bin's column
            QRgb bar;         // its colour
            int topRow;       // the bar's highest row
        };
        const QRgb field = qRgb(128, 128, 128);
        // For the grey plot, bin 200 holds 384 red, 0 green and 0 blue, a mean of 128. Against the
        // tallest bin of 384 that is a third of 62 rows, cut to 20, so the bar fills rows 43 to
        // 62.
        for (const Case& c : {Case{1, 201, qRgb(200, 0, 0), 1}, Case{2, 121, qRgb(0, 120, 0), 1},
                              Case{3, 41, qRgb(0, 0, 40), 1},
                              // The grey plot shows the mean: a third of the tallest bin.
                              Case{0, 201, qRgb(200, 200, 200), 43}}) {
            SCOPED_TRACE(c.channel);
            d.channelBox->setCurrentIndex(c.channel);
            const QImage chart = d.histogram->grab().toImage();
            ASSERT_EQ(chart.size(), QSize(258, 64));
            // The mask drops the alpha byte, leaving just the colour to compare.
            EXPECT_EQ(chart.pixel(c.column, c.topRow) & 0xffffff, c.bar & 0xffffff);
            EXPECT_EQ(chart.pixel(c.column, 62) & 0xffffff, c.bar & 0xffffff);
            // A full bar starts in row 1, directly under the frame, where there is no field above
            // it to check.
            if (c.topRow > 1) {
                EXPECT_EQ(chart.pixel(c.column, c.topRow - 1) & 0xffffff, field & 0xffffff);
            }
            EXPECT_EQ(chart.pixel(100, 32) & 0xffffff, field & 0xffffff) << "an empty bin";
        }
        d.accept();
    });
}

TEST_F(LevelsDialogTest, SixteenBitImagesAreCountedByTheirHighBytes)
{
    // The high bytes are 0x12, 0xAB and 0x01. The low byte is dropped without rounding: 0x01FF
    // counts in bin 1, not in bin 2. All 8 * 4 = 32 pixels are alike.
    const uint32_t deep[4] = {0x1234, 0xAB00, 0x01FF, 0};
    ToneImage wide = ToneImage::filled(8, 4, true, deep);
    ToneRecord deepRecord(wide);
    runDialog<FXDlg4>(FXEntry5, deepRecord.record, [&](FXDlg4& d) {
        EXPECT_EQ(d.histogram->bins[1], 32);
        EXPECT_EQ(d.histogram->bins[256 + 0xAB], 32);
        EXPECT_EQ(d.histogram->bins[512 + 0x12], 32);
        d.accept();
    });
}

TEST_F(LevelsDialogTest, OddValuesFromAParameterBlockAreShownClamped)
{
    levVals.channel = 7; // as the set for all channels
    // Both points lie outside 0 to 255. A spin box limits what it is given and signals only if its
    // value changes, so the stored block is checked just for the high point, where the box is
    // known to have moved.
    levVals.inLow[3] = -40;
    levVals.inHigh[3] = 999;
    levVals.gamma[3] = 0.0;
    run([&](FXDlg4& d) {
        EXPECT_EQ(d.inLowEdit->value(), 0);
        EXPECT_EQ(d.inHiEdit->value(), 255);
        EXPECT_EQ(levVals.inHigh[3], 255) << "the spin box moved, so its handler stored it";
        EXPECT_EQ(d.gammaBar->value(), 0);
        d.accept();
    });
}

// The bars and the histogram line up: the pointer of value v stands over histogram bin v.
TEST_F(LevelsDialogTest, PointersStandOverTheirHistogramColumnsOnAPhoto)
{
    const QString file = QStringLiteral(VX_TEST_DATA "/real/weir/weir_1.jpg");
    if (!QFile::exists(file))
        GTEST_SKIP() << "no weir photographs";
    // The photo is scaled down to 400 pixels in width; the sum of the red bins must still equal
    // the pixel count of the scaled image.
    ToneImage photo = ToneImage::fromQImage(QImage(file).scaledToWidth(400));
    ToneRecord photoRecord(photo);
    runDialog<FXDlg4>(FXEntry5, photoRecord.record, [&](FXDlg4& d) {
        int total = 0;
        for (int i = 0; i < 256; ++i)
            total += d.histogram->bins[i];
        EXPECT_EQ(total, photo.width * photo.height);
        for (const int v : {0, 1, 64, 128, 200, 254, 255}) {
            // Bars and histogram have different origins, so both points are mapped into the group
            // box before they are compared. Bin v is drawn at v + 1 because of the frame; one
            // pixel of slack covers the integer division.
            const int apex = d.inBar->mapTo(d.groupBox, QPoint(5 + (d.inBar->width() - 11) * v / 255, 0)).x();
            const int column = d.histogram->mapTo(d.groupBox, QPoint(v + 1, 0)).x();
            EXPECT_LE(std::abs(apex - column), 1) << v;
            const int outApex = d.outBar->mapTo(d.groupBox, QPoint(5 + (d.outBar->width() - 11) * v / 255, 0)).x();
            // The two bars must agree exactly, which holds when they have the same left edge and
            // width.
            EXPECT_EQ(outApex, apex) << v;
        }
        d.accept();
    });
}

} // namespace
