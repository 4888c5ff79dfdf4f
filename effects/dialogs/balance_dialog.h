#pragma once
// The colour-balance dialog: the shifts of one range at a time in balVals, with a live preview;
// Cancel and Reset clear all of them.
#include "effects/dialogs/ui_balance_dialog.h"

#include <QDialog>
#include <QRect>

class QAbstractButton;

class FXDlg3 : public QDialog, public Ui::FXDialog3 {
    Q_OBJECT
public:
    explicit FXDlg3(QWidget* parent);
    ~FXDlg3() override;

    void FormUpdate();
    void radioClicked();

    // Where the dialog was last hidden in this run; left and top -1: nothing stored.
    static QRect PosRect;

public slots:
    void on_buttonBox_clicked(QAbstractButton* button);
    void on_redBar_valueChanged(int value);
    void on_redEdit_valueChanged(int value);
    void on_greenBar_valueChanged(int value);
    void on_greenEdit_valueChanged(int value);
    void on_blueBar_valueChanged(int value);
    void on_blueEdit_valueChanged(int value);
    void on_brightBox_stateChanged(int state);
    void on_shadowRadio_clicked();
    void on_mediumRadio_clicked();
    void on_lightRadio_clicked();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void storeShift(int channel, int value);
};
