/*
 * Edits the levels parameters in the global levVals, one channel at a time, while the preview's
 * worker reads them. Slots write a control's new value to levVals under the preview lock, bring
 * the paired control into line and request a new preview. FormUpdate goes the other way and loads
 * the controls from the selected channel. showEvent keeps a copy in saved, which Reset and any
 * close other than accepting write back.
 */
#include "effects/dialogs/levels_dialog.h"

#include "effects/dialogs/form_helpers.h"
#include "effects/dialogs/histogram.h"
#include "effects/dialogs/level_bars.h"

#include <QAbstractButton>
#include <QApplication>

#include <algorithm>
#include <cmath>

// Shared by the dialogs of one run: hideEvent stores the geometry here and the next constructor
// applies it. The -1 corner means nothing is stored yet.
QRect FXDlg4::PosRect(QPoint(-1, -1), QSize(-1, -1));

namespace {

// Off while the dialog itself sets the gamma pair, so that the two do not answer each other.
bool modify4 = true;

} // namespace

// The parameter arrays hold red, green, blue and then grey, while channel 0 is grey: channel 1
// maps to slot 0 and channel 0 to slot 3.
int m2idx(int channel)
{
    switch (channel) {
    case 1: return 0;
    case 2: return 1;
    case 3: return 2;
    default: return 3;
    }
}

// The scale is logarithmic: gamma 0.1 is at 0, 1 at 100 and 10 at 200. The added 0.5 makes the
// truncation round to the nearest step.
int levelsGammaToSlider(double gamma)
{
    // A gamma from a parameter block may be 0, negative or not finite: the slider's ends.
    double s = std::log10(gamma * 10.0) * 100.0 + 0.5;
    // Written as a negation so that a NaN, which fails every comparison, also ends at 0.
    if (!(s > 0.0))
        return 0;
    // The limit has to come before the conversion, as an infinite value does not fit an int. Gamma
    // 10 gives 200.5, passes the limit and becomes 200.
    s = std::min(s, 200.0 + 1.0);
    return int(std::trunc(s));
}

double levelsSliderToGamma(int slider) { return std::pow(10.0, slider / 100.0) / 10.0; }

FXDlg4::FXDlg4(QWidget* parent) : QDialog(parent)
{
    setupUi(this);
    // Marked for lupdate: the loop alone hides them from it.
    for (const char* text : {QT_TRANSLATE_NOOP("QObject", "Grau"), QT_TRANSLATE_NOOP("QObject", "Rot"),
                             QT_TRANSLATE_NOOP("QObject", "Gr\u00fcn"), QT_TRANSLATE_NOOP("QObject", "Blau")})
        channelBox->addItem(QObject::tr(text));
    outBar->SetDown(false);
    previewBox->resize(600, 280);
    fx::scaleThenPlace(this, PosRect, gfx4);
}

FXDlg4::~FXDlg4()
{
    // Covers Cancel and closing the window alike. runEffectDialog stops the preview before it
    // deletes the dialog.
    if (result() != QDialog::Accepted)
        fx::storeLocked(levVals, saved);
}

void FXDlg4::countHistogram()
{
    if (!gfx4 || !gfx4->getSrcLine)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    {
        // The preview's worker changes source lines in place while it runs the effect.
        std::lock_guard<std::mutex> lock(fx::previewLock());
        // Bit 0 of pixelFlags selects the counting for 16-bit components.
        if (gfx4->pixelFlags & 1)
            doHistogram16(histogram->bins, gfx4->getSrcLine, gfx4->width, gfx4->height);
        else
            doHistogram(histogram->bins, gfx4->getSrcLine, gfx4->width, gfx4->height);
    }
    QApplication::restoreOverrideCursor();
}

void FXDlg4::showEvent(QShowEvent* event)
{
    // Copied before FormUpdate, whose setValue calls can run slots that write to levVals. The
    // counting also comes first, because FormUpdate draws the histogram from the bins.
    saved = levVals;
    countHistogram();
    FormUpdate();
    QDialog::showEvent(event);
}

void FXDlg4::hideEvent(QHideEvent* event)
{
    PosRect = geometry();
    QDialog::hideEvent(event);
}

// Setting a level control can run its slot, which stores into the channel named by
// levVals.channel. That field must therefore already hold the channel to show when this is called.
void FXDlg4::FormUpdate()
{
    const int k = m2idx(levVals.channel);
    inLowEdit->setValue(levVals.inLow[k]);
    inHiEdit->setValue(levVals.inHigh[k]);
    outLowEdit->setValue(levVals.outLow[k]);
    outHiEdit->setValue(levVals.outHigh[k]);
    inBar->SetPositionLo(levVals.inLow[k]);
    inBar->SetPositionHi(levVals.inHigh[k]);
    outBar->SetPositionLo(levVals.outLow[k]);
    outBar->SetPositionHi(levVals.outHigh[k]);
    // With the flag off the gamma slots return without storing, so the slider's whole steps do not
    // replace the exact gamma.
    modify4 = false;
    gammaBar->setValue(levelsGammaToSlider(levVals.gamma[k]));
    gammaEdit->setValue(levVals.gamma[k]);
    modify4 = true;
    channelBox->setCurrentIndex(levVals.channel);
    // Switched off first, so that just the selected channel's chart remains.
    histogram->SetRed(false);
    histogram->SetGreen(false);
    histogram->SetBlue(false);
    histogram->SetGray(false);
    switch (levVals.channel) {
    case 1: histogram->SetRed(true); break;
    case 2: histogram->SetGreen(true); break;
    case 3: histogram->SetBlue(true); break;
    default: histogram->SetGray(true); break;
    }
}

// Takes the preview lock itself; a std::mutex is not recursive, so the caller must not hold it.
void FXDlg4::storeLevel(int32_t (&field)[4], int value)
{
    std::lock_guard<std::mutex> lock(fx::previewLock());
    field[m2idx(levVals.channel)] = value;
}

void FXDlg4::on_buttonBox_clicked(QAbstractButton* button)
{
    // Ok and Cancel arrive here too, but are dealt with by accept and reject.
    if (buttonBox->standardButton(button) != QDialogButtonBox::Reset)
        return;
    // Restores the whole block: the values of all channels and also the channel that was selected
    // when the dialog was shown.
    fx::storeLocked(levVals, saved);
    FormUpdate();
    previewBox->UpdateResult();
}

void FXDlg4::on_inLowEdit_valueChanged(int value)
{
    storeLevel(levVals.inLow, value);
    // The bar's setter emits nothing, so the exchange between spin box and bar ends here.
    inBar->SetPositionLo(value);
    previewBox->UpdateResult();
}

void FXDlg4::on_inHiEdit_valueChanged(int value)
{
    storeLevel(levVals.inHigh, value);
    inBar->SetPositionHi(value);
    previewBox->UpdateResult();
}

void FXDlg4::on_outLowEdit_valueChanged(int value)
{
    storeLevel(levVals.outLow, value);
    outBar->SetPositionLo(value);
    previewBox->UpdateResult();
}

void FXDlg4::on_outHiEdit_valueChanged(int value)
{
    storeLevel(levVals.outHigh, value);
    outBar->SetPositionHi(value);
    previewBox->UpdateResult();
}

void FXDlg4::on_inBar_changed()
{
    // The signal does not tell which pointer moved, so both are stored before a spin box is
    // touched.
    storeLevel(levVals.inHigh, inBar->posHi);
    storeLevel(levVals.inLow, inBar->posLo);
    inHiEdit->setValue(inBar->posHi);
    inLowEdit->setValue(inBar->posLo);
    previewBox->UpdateResult();
}

void FXDlg4::on_outBar_changed()
{
    storeLevel(levVals.outHigh, outBar->posHi);
    storeLevel(levVals.outLow, outBar->posLo);
    outHiEdit->setValue(outBar->posHi);
    outLowEdit->setValue(outBar->posLo);
    previewBox->UpdateResult();
}

void FXDlg4::on_channelBox_currentIndexChanged(int index)
{
    // The index serves directly as the channel number, so the entries must stay in the
    // constructor's order: grey, red, green, blue. It is stored first because FormUpdate reads it.
    fx::storeLocked(levVals.channel, int32_t(index));
    FormUpdate();
}

void FXDlg4::on_gammaEdit_valueChanged(double value)
{
    if (!modify4)
        return;
    // Without this the slider would answer with its rounded value: 2.2 goes to step 134, which
    // reads back as about 2.188 and would overwrite what was typed.
    modify4 = false;
    fx::storeLocked(levVals.gamma[m2idx(levVals.channel)], value);
    gammaBar->setValue(levelsGammaToSlider(value));
    modify4 = true;
    previewBox->UpdateResult();
}

void FXDlg4::on_gammaBar_valueChanged(int value)
{
    if (!modify4)
        return;
    // Keeps the edit field, which may round the gamma for display, from storing it back over the
    // computed one.
    modify4 = false;
    const double gamma = levelsSliderToGamma(value);
    fx::storeLocked(levVals.gamma[m2idx(levVals.channel)], gamma);
    gammaEdit->setValue(gamma);
    modify4 = true;
    previewBox->UpdateResult();
}
