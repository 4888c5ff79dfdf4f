/*
 * Keeps the slider and the spin box of each value in step, writes changes to vals8 and has the
 * preview recomputed. Reset, and the destructor when the dialog was not accepted, write back the
 * copy taken in showEvent.
 */
#include "effects/dialogs/unsharp_dialog.h"

#include "effects/dialogs/form_helpers.h"

#include <QAbstractButton>

#include <cmath>

QRect FXDlg8::PosRect(QPoint(-1, -1), QSize(-1, -1));

FXDlg8::FXDlg8(QWidget* parent) : QDialog(parent)
{
    setupUi(this);
    previewBox->resize(600, 280);
    fx::scaleThenPlace(this, PosRect, gfx8);
}

FXDlg8::~FXDlg8()
{
    if (result() != QDialog::Accepted)
        fx::storeLocked(vals8, saved);
}

void FXDlg8::loadControls()
{
    thresEdit->setValue(vals8.threshold);
    thresBar->setValue(vals8.threshold);
    // A radius from a parameter block may be huge or not finite: the spin box's ends.
    const float r = vals8.radius;
    // The fraction is dropped: 2.7 shows as 2 and 20.5 as 16, while 0.4 becomes 0, which the spin
    // box raises to 1.
    valueEdit->setValue(std::isfinite(r) ? int(std::fmax(0.0f, std::fmin(r, 16.0f))) : 1);
    valueBar->setValue(valueEdit->value());
}

void FXDlg8::showEvent(QShowEvent* event)
{
    // Copied before loading, because setting the controls can run slots that write to vals8.
    saved = vals8;
    loadControls();
    QDialog::showEvent(event);
}

void FXDlg8::hideEvent(QHideEvent* event)
{
    PosRect = geometry();
    QDialog::hideEvent(event);
}

void FXDlg8::on_buttonBox_clicked(QAbstractButton* button)
{
    if (buttonBox->standardButton(button) != QDialogButtonBox::Reset)
        return;
    fx::storeLocked(vals8, saved);
    loadControls();
    // Requested here as well, since the slots run only for controls whose value changes.
    previewBox->UpdateResult();
}

void FXDlg8::on_valueBar_valueChanged(int value)
{
    // This runs on_valueEdit_valueChanged, which finds the slider already at the value, so the
    // exchange ends there.
    valueEdit->setValue(value);
    fx::storeLocked(vals8.radius, float(valueBar->value()));
    previewBox->UpdateResult();
}

void FXDlg8::on_valueEdit_valueChanged(int value)
{
    valueBar->setValue(value);
    fx::storeLocked(vals8.radius, float(valueBar->value()));
    previewBox->UpdateResult();
}

void FXDlg8::on_thresBar_valueChanged(int value)
{
    thresEdit->setValue(value);
    fx::storeLocked(vals8.threshold, int32_t(thresBar->value()));
    previewBox->UpdateResult();
}

void FXDlg8::on_thresEdit_valueChanged(int value)
{
    thresBar->setValue(value);
    fx::storeLocked(vals8.threshold, int32_t(thresBar->value()));
    previewBox->UpdateResult();
}
