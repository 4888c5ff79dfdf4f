#pragma once
// The form of the levels dialog: the preview box, the channel, the input pointers over the
// histogram and gradient with the output pointers below, the gamma pair, the buttons.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>

class PreviewBoxFilter;
class THiLoBar;
class THistogram;
class TGradientBar;
class QDialog;

class Ui_FXDialog4 {
public:
    QVBoxLayout* verticalLayout = nullptr;
    PreviewBoxFilter* previewBox = nullptr;
    QWidget* widget_2 = nullptr;
    QGroupBox* groupBox = nullptr;
    QLabel* label = nullptr;
    QComboBox* channelBox = nullptr;
    QLabel* label_3 = nullptr;
    QSpinBox* inLowEdit = nullptr;
    QSpinBox* inHiEdit = nullptr;
    QFrame* line = nullptr;
    THiLoBar* inBar = nullptr;
    THistogram* histogram = nullptr;
    TGradientBar* gradientBar = nullptr;
    THiLoBar* outBar = nullptr;
    QLabel* label_4 = nullptr;
    QSpinBox* outLowEdit = nullptr;
    QSpinBox* outHiEdit = nullptr;
    QLabel* label_2 = nullptr;
    QSlider* gammaBar = nullptr;
    QDoubleSpinBox* gammaEdit = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

namespace Ui {
class FXDialog4 : public Ui_FXDialog4 {};
} // namespace Ui
