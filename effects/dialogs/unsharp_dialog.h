#pragma once
// The unsharp-mask dialog: radius and threshold in vals8, always as the sliders show them,
// with a live preview; Cancel puts the old values back.
#include "effects/dialogs/ui_unsharp_dialog.h"
#include "effects/exports8.h"

#include <QDialog>
#include <QRect>

class QAbstractButton;

class FXDlg8 : public QDialog, public Ui::FXDialog8 {
    Q_OBJECT
public:
    explicit FXDlg8(QWidget* parent);
    ~FXDlg8() override;

    UnsharpMaskValues saved{};
    // Where the dialog was last hidden in this run; left and top -1: nothing stored.
    static QRect PosRect;

public slots:
    void on_buttonBox_clicked(QAbstractButton* button);
    void on_valueBar_valueChanged(int value);
    void on_thresBar_valueChanged(int value);
    void on_valueEdit_valueChanged(int value);
    void on_thresEdit_valueChanged(int value);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void loadControls();
};
