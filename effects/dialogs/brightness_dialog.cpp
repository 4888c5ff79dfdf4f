/*
 * Edits brightness, contrast and gamma in Vals7 in place, so the preview works on the live values.
 * A snapshot taken at each show is what Reset and any end but acceptance write back. Each slider
 * and its number field set one another after storing; the gamma pair is held off by ready while
 * the controls are loaded.
 */
#include "effects/dialogs/brightness_dialog.h"

#include "effects/dialogs/form_helpers.h"

#include <QAbstractButton>

QRect FXDlg7::PosRect(QPoint(-1, -1), QSize(-1, -1));

// The result stays within 25 to 250, gamma 0.25 to 2.5: a gamma of 3 gives 250, and NaN, which
// fails the comparison, gives 25.
int brightnessGammaToSlider(float gamma)
{
    const float s = float(gamma + 0.0001f) * 100.0f;
    // A gamma from a parameter block may lie anywhere, also be not finite.
    if (!(s > 25.0f))
        return 25;
    return s > 250.0f ? 250 : int(s);
}

FXDlg7::FXDlg7(QWidget* parent) : QDialog(parent)
{
    ready = false;
    setupUi(this);
    previewBox->resize(600, 280);
    fx::scaleThenPlace(this, PosRect, gfx7);
}

FXDlg7::~FXDlg7()
{
    if (result() != QDialog::Accepted)
        fx::storeLocked(Vals7, saved);
}

void FXDlg7::loadControls()
{
    // Without this, setting the slider would store its rounded value before the number field is
    // filled: 1.234 would become slider 123 and then gamma 1.23.
    ready = false;
    brightBar->setValue(Vals7.brightness);
    brightEdit->setValue(Vals7.brightness);
    contrastBar->setValue(Vals7.contrast);
    contrastEdit->setValue(Vals7.contrast);
    gammaBar->setValue(brightnessGammaToSlider(Vals7.gamma));
    gammaEdit->setValue(Vals7.gamma);
    ready = true;
}

void FXDlg7::showEvent(QShowEvent* event)
{
    // Taken before the controls are loaded, because the brightness and contrast handlers write to
    // Vals7 during loading.
    saved = Vals7;
    loadControls();
    QDialog::showEvent(event);
}

void FXDlg7::hideEvent(QHideEvent* event)
{
    PosRect = geometry();
    QDialog::hideEvent(event);
}

void FXDlg7::on_buttonBox_clicked(QAbstractButton* button)
{
    if (buttonBox->standardButton(button) != QDialogButtonBox::Reset)
        return;
    // Reset goes back to the values of the latest show, not to neutral ones.
    fx::storeLocked(Vals7, saved);
    loadControls();
    previewBox->UpdateResult();
}

void FXDlg7::on_brightBar_valueChanged(int value)
{
    fx::storeLocked(Vals7.brightness, int32_t(value));
    brightEdit->setValue(value);
    previewBox->UpdateResult();
}

void FXDlg7::on_brightEdit_valueChanged(int value)
{
    fx::storeLocked(Vals7.brightness, int32_t(value));
    brightBar->setValue(value);
    previewBox->UpdateResult();
}

void FXDlg7::on_contrastBar_valueChanged(int value)
{
    fx::storeLocked(Vals7.contrast, int32_t(value));
    contrastEdit->setValue(value);
    previewBox->UpdateResult();
}

void FXDlg7::on_contrastEdit_valueChanged(int value)
{
    fx::storeLocked(Vals7.contrast, int32_t(value));
    contrastBar->setValue(value);
    previewBox->UpdateResult();
}

void FXDlg7::on_gammaBar_valueChanged(int value)
{
    if (!ready)
        return;
    const float gamma = float(value) / 100.0f;
    fx::storeLocked(Vals7.gamma, gamma);
    gammaEdit->setValue(gamma);
    previewBox->UpdateResult();
}

void FXDlg7::on_gammaEdit_valueChanged(double value)
{
    if (!ready)
        return;
    const float gamma = float(float(value) + 0.0001f);
    fx::storeLocked(Vals7.gamma, gamma);
    // The field's own value is passed, not the raised one, as the conversion adds 0.0001 itself.
    gammaBar->setValue(brightnessGammaToSlider(float(value)));
    previewBox->UpdateResult();
}
