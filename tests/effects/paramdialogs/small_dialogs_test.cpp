// The sharpen, colour-balance, brightness and unsharp-mask dialogs run through command 1:
// their values, Reset, Cancel and OK, and the stored geometry.
#include "dialog_run.h"

#include "effects/dialogs/balance_dialog.h"
#include "effects/dialogs/brightness_dialog.h"
#include "effects/dialogs/sharpen_dialog.h"
#include "effects/dialogs/unsharp_dialog.h"
#include "effects/exports2.h"
#include "effects/exports3.h"
#include "effects/exports7.h"
#include "effects/exports8.h"
#include "effects/preview/preview_box_filter.h"
#include "effects/tonecurve/tone_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vxtest::params;
using vxtest::tone::ToneImage;
using vxtest::tone::ToneRecord;

namespace {

// Runs four small dialogs through command 1 and checks how their controls, their global value
// blocks and the static PosRect of each class act on each other. A test fills the block first,
// since the dialog reads it on opening, then edits controls in the script and closes the dialog,
// and finally checks what stayed in the block. Edits reach the block while the dialog is open, so
// OK, Cancel and Reset differ in what they leave or bring back. SetUp resets effects and positions
// because both survive a dialog.
class SmallDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (Entry e : {FXEntry, FXEntry2, FXEntry3, FXEntry6})
            resetEffect(e);
        FXDlg2::PosRect = FXDlg3::PosRect = FXDlg7::PosRect = FXDlg8::PosRect = QRect(QPoint(-1, -1), QSize(-1, -1));
    }
    template <class D> int64_t run(Entry entry, const std::function<void(D&)>& script)
    {
        return runDialog<D>(entry, record.record, script);
    }

    const uint32_t pixel[4] = {60, 110, 170, 255};
    ToneImage img = ToneImage::filled(32, 20, false, pixel);
    ToneRecord record{img};
};

TEST_F(SmallDialogTest, SharpenKeepsTheStrengthOnlyAfterOk)
{
    // Starting from 1 in both rounds, the slider puts 2 into vals2 before the dialog is closed.
    // Cancel must take that back to 1, while OK leaves 2.
    for (const bool ok : {false, true}) {
        vals2 = 1;
        const int64_t slot = run<FXDlg2>(FXEntry, [&](FXDlg2& d) {
            EXPECT_EQ(d.sharpenBar->value(), 1) << "mittel";
            d.sharpenBar->setValue(2);
            EXPECT_EQ(vals2, 2);
            ok ? d.accept() : d.reject();
        });
        EXPECT_EQ(slot, ok ? 1 : 0);
        EXPECT_EQ(vals2, ok ? 2 : 1);
    }
    vals2 = 0;
    run<FXDlg2>(FXEntry, [&](FXDlg2& d) {
        d.sharpenBar->setValue(2);
        d.buttonBox->button(QDialogButtonBox::Reset)->click();
        EXPECT_EQ(vals2, 0);
        EXPECT_EQ(d.sharpenBar->value(), 0);
        EXPECT_TRUE(d.isVisible()) << "Reset does not close";
        d.accept();
    });
}

TEST_F(SmallDialogTest, BalanceCancelClearsEverything)
{
    // The shifts run from -40 to 40 in steps of 10. Range 1 starts at index 3, so its red control
    // shows 10 * 3 - 40 = -10.
    for (int i = 0; i < 9; ++i)
        balVals.shift[i] = 10 * i - 40;
    balVals.keepBrightness = true;
    balVals.range = 1;
    const int64_t slot = run<FXDlg3>(FXEntry6, [&](FXDlg3& d) {
        EXPECT_EQ(d.redBar->value(), -10);
        EXPECT_TRUE(d.mediumRadio->isChecked());
        EXPECT_TRUE(d.brightBox->isChecked());
        d.reject();
    });
    EXPECT_EQ(slot, 0);
    // Unlike the other dialogs here, Cancel does not return to the opening values: shifts, range
    // and brightness flag go to zero or false, even though the block was filled before opening.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(balVals.shift[i], 0) << i;
    EXPECT_FALSE(balVals.keepBrightness);
    EXPECT_EQ(balVals.range, 0);
}

TEST_F(SmallDialogTest, BalanceRangeButtonsChooseWhichShiftsTheControlsShow)
{
    // Range r uses shifts 3r to 3r + 2 for red, green and blue. With shift[i] = i + 1 the medium
    // range shows 4, 5 and 6, so a wrong index is visible at once.
    for (int i = 0; i < 9; ++i)
        balVals.shift[i] = i + 1;
    const BalanceValues opened = balVals;
    run<FXDlg3>(FXEntry6, [&](FXDlg3& d) {
        EXPECT_EQ(d.redEdit->value(), 1);
        d.mediumRadio->click();
        EXPECT_EQ(balVals.range, 1);
        EXPECT_EQ(d.redBar->value(), 4);
        EXPECT_EQ(d.greenEdit->value(), 5);
        EXPECT_EQ(d.blueBar->value(), 6);
        // Switching the range moves the controls, and their handlers must not write the newly
        // shown values over another range's shifts.
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(balVals.shift[i], opened.shift[i]) << "showing changes nothing, " << i;
        d.greenBar->setValue(-70);
        EXPECT_EQ(d.greenEdit->value(), -70);
        // Green in the medium range is index 3 + 1 = 4, the one shift that may change.
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(balVals.shift[i], i == 4 ? -70 : opened.shift[i]) << i;
        d.brightBox->setChecked(true);
        EXPECT_TRUE(balVals.keepBrightness);
        d.accept();
    });
    EXPECT_EQ(balVals.shift[4], -70);
}

// A parameter block may hold any range: it counts as highlights and never indexes past the shifts.
TEST_F(SmallDialogTest, BalanceRangeOutsideTheThreeShowsTheHighlights)
{
    // Highlights use shifts 6 to 8, so red shows 7 and blue shows 9 for each of these ranges, and
    // an edit of red lands in shift 6.
    for (const int range : {7, -3, 1000000}) {
        for (int i = 0; i < 9; ++i)
            balVals.shift[i] = i + 1;
        balVals.range = range;
        run<FXDlg3>(FXEntry6, [&](FXDlg3& d) {
            EXPECT_TRUE(d.lightRadio->isChecked()) << range;
            EXPECT_EQ(d.redBar->value(), 7);
            EXPECT_EQ(d.blueEdit->value(), 9);
            d.redEdit->setValue(33);
            EXPECT_EQ(balVals.shift[6], 33);
            d.accept();
        });
    }
}

TEST_F(SmallDialogTest, BrightnessGammaTypedLandsOnItsSliderStep)
{
    run<FXDlg7>(FXEntry3, [&](FXDlg7& d) {
        d.gammaEdit->setValue(0.53);
        EXPECT_EQ(d.gammaBar->value(), 53);
        EXPECT_FLOAT_EQ(Vals7.gamma, 0.53f);
        d.accept();
    });
    // The second opening starts from the stored float and must show the same step, so a gamma does
    // not drift by being opened and accepted.
    run<FXDlg7>(FXEntry3, [&](FXDlg7& d) {
        EXPECT_EQ(d.gammaBar->value(), 53);
        EXPECT_DOUBLE_EQ(d.gammaEdit->value(), 0.53);
        d.accept();
    });
    EXPECT_FLOAT_EQ(Vals7.gamma, 0.53f);
    // The added half matters: 0.53f is slightly below 0.53, so cutting off after multiplying by
    // 100 could give 52 instead of 53.
    for (float g : {0.25f, 0.53f, 1.0f, 2.5f})
        EXPECT_EQ(brightnessGammaToSlider(g), int(g * 100.0f + 0.5f)) << g;
}

TEST_F(SmallDialogTest, BrightnessPairsEchoAndCancelRestores)
{
    // The members are brightness, contrast and gamma, in that order; gamma 1.5 puts its slider at
    // 150.
    Vals7 = {12, -5, 1.5f};
    const int64_t slot = run<FXDlg7>(FXEntry3, [&](FXDlg7& d) {
        EXPECT_EQ(d.brightBar->value(), 12);
        EXPECT_EQ(d.contrastEdit->value(), -5);
        EXPECT_EQ(d.gammaBar->value(), 150);
        d.brightBar->setValue(-100);
        EXPECT_EQ(d.brightEdit->value(), -100);
        d.contrastEdit->setValue(127);
        EXPECT_EQ(d.contrastBar->value(), 127);
        EXPECT_EQ(Vals7.brightness, -100);
        EXPECT_EQ(Vals7.contrast, 127);
        d.buttonBox->button(QDialogButtonBox::Reset)->click();
        EXPECT_EQ(Vals7.brightness, 12);
        EXPECT_EQ(d.brightEdit->value(), 12);
        // Reset has just restored the opening values, so contrast is changed once more to give
        // Cancel something to undo.
        d.contrastBar->setValue(40);
        d.reject();
    });
    EXPECT_EQ(slot, 0);
    EXPECT_EQ(Vals7.brightness, 12);
    EXPECT_EQ(Vals7.contrast, -5);
    EXPECT_FLOAT_EQ(Vals7.gamma, 1.5f);
}

TEST_F(SmallDialogTest, BrightnessPairsAskForTwoRendersPerChange)
{
    // Each control of a pair renders once and moves its partner, which renders once more; the
    // partner's echo back changes nothing and renders nothing.
    Vals7 = {0, 0, 1.0f};
    run<FXDlg7>(FXEntry3, [&](FXDlg7& d) {
        const struct {
            const char* name;
            std::function<void()> change;
        } cases[] = {
            {"brightness slider", [&] { d.brightBar->setValue(30); }},
            {"brightness spin box", [&] { d.brightEdit->setValue(-45); }},
            {"contrast slider", [&] { d.contrastBar->setValue(-20); }},
            {"contrast spin box", [&] { d.contrastEdit->setValue(64); }},
        };
        // Each case moves its control to a value it does not hold yet. Moving the slider to 30
        // makes one request, the spin box following to 30 makes the second, and setting the slider
        // to 30 again signals nothing.
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            const int before = d.previewBox->resultRequests;
            c.change();
            EXPECT_EQ(d.previewBox->resultRequests - before, 2);
        }
        EXPECT_EQ(d.brightBar->value(), -45);
        EXPECT_EQ(d.contrastBar->value(), 64);
        // A value the control already shows asks for nothing.
        const int before = d.previewBox->resultRequests;
        d.brightBar->setValue(-45);
        EXPECT_EQ(d.previewBox->resultRequests, before);
        d.reject();
    });
}

TEST_F(SmallDialogTest, UnsharpRadiusIsTheSlidersWholeNumber)
{
    // Both values are outside what the controls can hold: radius 2.7 is cut to 2 and threshold 300
    // is limited to 255.
    vals8 = {2.7f, 300};
    run<FXDlg8>(FXEntry2, [&](FXDlg8& d) {
        EXPECT_EQ(d.valueEdit->value(), 2);
        EXPECT_EQ(d.valueBar->value(), 2);
        EXPECT_FLOAT_EQ(vals8.radius, 2.0f) << "stored as soon as shown";
        EXPECT_EQ(vals8.threshold, 255);
        d.buttonBox->button(QDialogButtonBox::Reset)->click();
        // The block gets back the exact 2.7 while the slider stays at 2. It already stood there,
        // so it sends no change that would overwrite the radius.
        EXPECT_FLOAT_EQ(vals8.radius, 2.7f);
        EXPECT_EQ(d.valueBar->value(), 2);
        d.thresEdit->setValue(40);
        EXPECT_EQ(d.thresBar->value(), 40);
        EXPECT_EQ(vals8.threshold, 40);
        d.valueBar->setValue(16);
        EXPECT_FLOAT_EQ(vals8.radius, 16.0f);
        d.accept();
    });
    EXPECT_FLOAT_EQ(vals8.radius, 16.0f);
    // Too large, negative or not a number, the radius must still end on a slider position from 1
    // to 16.
    for (const float odd : {1e9f, -5.0f, NAN}) {
        vals8 = {odd, 0};
        run<FXDlg8>(FXEntry2, [&](FXDlg8& d) {
            EXPECT_GE(d.valueBar->value(), 1);
            EXPECT_LE(d.valueBar->value(), 16);
            d.accept();
        });
    }
}

// Scaled once per opening, then placed where the last one was closed: no growth on reopening.
TEST_F(SmallDialogTest, ADialogReopensWhereAndAsLargeAsItWasClosed)
{
    // This static counter is shared by the records, so it is cleared here; the two openings below
    // must bring it to exactly 2.
    ToneRecord::scaled = 0;
    QRect first;
    run<FXDlg2>(FXEntry, [&](FXDlg2& d) {
        // 419 * 1.2 is 502.8, and the fraction is cut off.
        EXPECT_EQ(d.size(), QSize(738, 502)) << "615 x 419 scaled by 1.2";
        d.move(40, 50);
        d.resize(760, 520);
        // Lets the move and the resize take effect before the geometry is read, so that it is the
        // one stored on closing.
        QApplication::processEvents();
        first = d.geometry();
        d.accept();
    });
    EXPECT_EQ(FXDlg2::PosRect, first);
    run<FXDlg2>(FXEntry, [&](FXDlg2& d) {
        // The stored rectangle must win over the scaling: scaling the stored width of 760 again
        // would give 912.
        EXPECT_EQ(d.geometry(), first);
        d.accept();
    });
    EXPECT_EQ(ToneRecord::scaled, 2);
    EXPECT_EQ(FXDlg8::PosRect.left(), -1) << "each class keeps its own";
}

} // namespace
