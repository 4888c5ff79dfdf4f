#pragma once
// The levels dialog: input and output points and a gamma per channel in levVals, over the
// source image's histogram, with a live preview; Cancel puts the old values back.
#include "effects/dialogs/ui_levels_dialog.h"
#include "effects/exports4.h"

#include <QDialog>
#include <QRect>

class QAbstractButton;

// Channel 1 red, 2 green, 3 blue -> element 0, 1, 2; anything else -> 3, the set for all.
int m2idx(int channel);
// The gamma slider's logarithmic scale: 0 is 0.1, 100 is 1.0, 200 is 10.0.
int levelsGammaToSlider(double gamma);
double levelsSliderToGamma(int slider);

class FXDlg4 : public QDialog, public Ui::FXDialog4 {
    Q_OBJECT
public:
    explicit FXDlg4(QWidget* parent);
    ~FXDlg4() override;

    void FormUpdate();

    LevelsValues saved{};
    // Where the dialog was last hidden in this run; left and top -1: nothing stored.
    static QRect PosRect;

public slots:
    void on_buttonBox_clicked(QAbstractButton* button);
    void on_inLowEdit_valueChanged(int value);
    void on_inHiEdit_valueChanged(int value);
    void on_outLowEdit_valueChanged(int value);
    void on_outHiEdit_valueChanged(int value);
    void on_channelBox_currentIndexChanged(int index);
    void on_gammaEdit_valueChanged(double value);
    void on_gammaBar_valueChanged(int value);
    void on_outBar_changed();
    void on_inBar_changed();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void countHistogram();
    void storeLevel(int32_t (&field)[4], int value);
};
