/*
 * Keeps the strength slider and the shared vals2 in step: a move stores the value, then refreshes
 * the preview. Showing copies vals2 into saved, which Reset writes back and the destructor
 * restores unless the dialog was accepted.
 */
#include "effects/dialogs/sharpen_dialog.h"

#include "effects/dialogs/form_helpers.h"
#include "effects/exports2.h"

#include <QAbstractButton>

QRect FXDlg2::PosRect(QPoint(-1, -1), QSize(-1, -1));

FXDlg2::FXDlg2(QWidget* parent) : QDialog(parent)
{
    setupUi(this);
    previewBox->resize(600, 280);
    fx::scaleThenPlace(this, PosRect, gfx2);
}

FXDlg2::~FXDlg2()
{
    if (result() != QDialog::Accepted)
        fx::storeLocked(vals2, saved);
}

void FXDlg2::showEvent(QShowEvent* event)
{
    saved = vals2;
    sharpenBar->setValue(vals2);
    QDialog::showEvent(event);
}

void FXDlg2::hideEvent(QHideEvent* event)
{
    PosRect = geometry();
    QDialog::hideEvent(event);
}

void FXDlg2::on_buttonBox_clicked(QAbstractButton* button)
{
    if (buttonBox->standardButton(button) != QDialogButtonBox::Reset)
        return;
    fx::storeLocked(vals2, saved);
    sharpenBar->setValue(saved);
    // setValue emits nothing when the slider already stands at saved, so the refresh is asked for
    // here.
    previewBox->UpdateResult();
}

void FXDlg2::on_sharpenBar_valueChanged(int value)
{
    fx::storeLocked(vals2, int32_t(value));
    previewBox->UpdateResult();
}
