#pragma once
// The sharpen dialog: the strength in vals2, with a live preview; Cancel puts the old one back.
#include "effects/dialogs/ui_sharpen_dialog.h"

#include <QDialog>
#include <QRect>

#include <cstdint>

class QAbstractButton;

class FXDlg2 : public QDialog, public Ui::FXDialog2 {
    Q_OBJECT
public:
    explicit FXDlg2(QWidget* parent);
    ~FXDlg2() override;

    int32_t saved = 0;
    // Where the dialog was last hidden in this run; left and top -1: nothing stored.
    static QRect PosRect;

public slots:
    void on_buttonBox_clicked(QAbstractButton* button);
    void on_sharpenBar_valueChanged(int value);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};
