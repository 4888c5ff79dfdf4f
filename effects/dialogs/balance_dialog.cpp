/*
 * Edits the nine colour shifts in balVals, three for each tonal range, while a preview shows the
 * effect. A slider or number field stores its value first, then sets its partner and refreshes the
 * preview. The partner's handler stores the same number again, and the echo ends there because
 * Qt's value widgets signal only a change. Showing, Reset and a change of range all reload the
 * controls from balVals through FormUpdate.
 */
#include "effects/dialogs/balance_dialog.h"

#include "effects/dialogs/form_helpers.h"
#include "effects/exports3.h"

#include <QAbstractButton>

#include <cstring>

QRect FXDlg3::PosRect(QPoint(-1, -1), QSize(-1, -1));

namespace {

// A parameter block may hold any range: everything but shadows and midtones counts as
// highlights, so the shifts are never indexed past their nine.
int shownRange()
{
    // A range of 7 gives 2, so shifts 6 to 8 are used.
    return balVals.range == 0 ? 0 : balVals.range == 1 ? 1 : 2;
}

void clearBalance()
{
    // Held over the whole wipe, so that no holder of the preview lock meets a half-cleared block.
    std::lock_guard<std::mutex> lock(fx::previewLock());
    // The range returns to 0 (shadows) and keepBrightness to off along with the shifts.
    std::memset(&balVals, 0, sizeof balVals);
}

} // namespace

FXDlg3::FXDlg3(QWidget* parent) : QDialog(parent)
{
    setupUi(this);
    previewBox->resize(600, 280);
    fx::scaleThenPlace(this, PosRect, gfx3);
}

FXDlg3::~FXDlg3()
{
    // Closing the window counts as a cancel here, since only Accepted keeps the values.
    if (result() != QDialog::Accepted)
        clearBalance();
}

void FXDlg3::showEvent(QShowEvent* event)
{
    FormUpdate();
    QDialog::showEvent(event);
}

void FXDlg3::hideEvent(QHideEvent* event)
{
    PosRect = geometry();
    QDialog::hideEvent(event);
}

void FXDlg3::FormUpdate()
{
    brightBox->setChecked(balVals.keepBrightness);
    const int r = shownRange();
    redBar->setValue(balVals.shift[3 * r]);
    redEdit->setValue(balVals.shift[3 * r]);
    greenBar->setValue(balVals.shift[3 * r + 1]);
    greenEdit->setValue(balVals.shift[3 * r + 1]);
    blueBar->setValue(balVals.shift[3 * r + 2]);
    blueEdit->setValue(balVals.shift[3 * r + 2]);
    QRadioButton* const radios[3] = {shadowRadio, mediumRadio, lightRadio};
    radios[r]->setChecked(true);
}

void FXDlg3::radioClicked()
{
    int range = balVals.range;
    if (shadowRadio->isChecked())
        range = 0;
    else if (mediumRadio->isChecked())
        range = 1;
    else if (lightRadio->isChecked())
        range = 2;
    // The range must be stored before the reload: the handlers that FormUpdate sets off write to
    // whichever range balVals names.
    fx::storeLocked(balVals.range, int32_t(range));
    FormUpdate();
}

void FXDlg3::storeShift(int channel, int value)
{
    // Channels 0, 1 and 2 are red, green and blue; green in the midtones lands at 3 * 1 + 1 = 4.
    fx::storeLocked(balVals.shift[3 * shownRange() + channel], int32_t(value));
}

void FXDlg3::on_buttonBox_clicked(QAbstractButton* button)
{
    if (buttonBox->standardButton(button) != QDialogButtonBox::Reset)
        return;
    clearBalance();
    FormUpdate();
    // Asked for explicitly, as controls already at zero signal nothing.
    previewBox->UpdateResult();
}

void FXDlg3::on_redBar_valueChanged(int value)
{
    storeShift(0, value);
    redEdit->setValue(value);
    previewBox->UpdateResult();
}

void FXDlg3::on_redEdit_valueChanged(int value)
{
    storeShift(0, value);
    redBar->setValue(value);
    previewBox->UpdateResult();
}

void FXDlg3::on_greenBar_valueChanged(int value)
{
    storeShift(1, value);
    greenEdit->setValue(value);
    previewBox->UpdateResult();
}

void FXDlg3::on_greenEdit_valueChanged(int value)
{
    storeShift(1, value);
    greenBar->setValue(value);
    previewBox->UpdateResult();
}

void FXDlg3::on_blueBar_valueChanged(int value)
{
    storeShift(2, value);
    blueEdit->setValue(value);
    previewBox->UpdateResult();
}

void FXDlg3::on_blueEdit_valueChanged(int value)
{
    storeShift(2, value);
    blueBar->setValue(value);
    previewBox->UpdateResult();
}

void FXDlg3::on_brightBox_stateChanged(int)
{
    fx::storeLocked(balVals.keepBrightness, brightBox->isChecked());
    previewBox->UpdateResult();
}

void FXDlg3::on_shadowRadio_clicked() { radioClicked(); }
void FXDlg3::on_mediumRadio_clicked() { radioClicked(); }
void FXDlg3::on_lightRadio_clicked() { radioClicked(); }
