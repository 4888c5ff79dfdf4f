#pragma once
// The form of the brightness and contrast dialog: the preview box, the brightness, contrast
// and gamma pairs, the buttons.
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>

class PreviewBoxFilter;
class QDialog;

class Ui_FXDialog7 {
public:
    QVBoxLayout* verticalLayout = nullptr;
    PreviewBoxFilter* previewBox = nullptr;
    QWidget* widget_2 = nullptr;
    QGroupBox* groupBox = nullptr;
    QLabel* label = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_3 = nullptr;
    QSlider* brightBar = nullptr;
    QSlider* contrastBar = nullptr;
    QSlider* gammaBar = nullptr;
    QSpinBox* brightEdit = nullptr;
    QSpinBox* contrastEdit = nullptr;
    QDoubleSpinBox* gammaEdit = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

namespace Ui {
class FXDialog7 : public Ui_FXDialog7 {};
} // namespace Ui
