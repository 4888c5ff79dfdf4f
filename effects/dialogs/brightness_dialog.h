#pragma once
// The brightness and contrast dialog: brightness, contrast and gamma in Vals7, with a live
// preview; Cancel puts the old values back.
#include "effects/dialogs/ui_brightness_dialog.h"
#include "effects/exports7.h"

#include <QDialog>
#include <QRect>

class QAbstractButton;

// The gamma slider shows gamma x 100; the small addition keeps 0.53 from landing on 52.
int brightnessGammaToSlider(float gamma);

class FXDlg7 : public QDialog, public Ui::FXDialog7 {
    Q_OBJECT
public:
    explicit FXDlg7(QWidget* parent);
    ~FXDlg7() override;

    BrightnessContrastValues saved{};
    bool ready = false; // the gamma pair answers only when the dialog is not loading it
    // Where the dialog was last hidden in this run; left and top -1: nothing stored.
    static QRect PosRect;

public slots:
    void on_buttonBox_clicked(QAbstractButton* button);
    void on_brightBar_valueChanged(int value);
    void on_brightEdit_valueChanged(int value);
    void on_contrastBar_valueChanged(int value);
    void on_contrastEdit_valueChanged(int value);
    void on_gammaBar_valueChanged(int value);
    void on_gammaEdit_valueChanged(double value);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void loadControls();
};
