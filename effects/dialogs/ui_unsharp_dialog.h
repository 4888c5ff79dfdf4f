#pragma once
// The form of the unsharp-mask dialog: the preview box, the radius and threshold pairs, the buttons.
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>

class PreviewBoxFilter;
class QDialog;

class Ui_FXDialog8 {
public:
    QVBoxLayout* verticalLayout = nullptr;
    PreviewBoxFilter* previewBox = nullptr;
    QWidget* widget_2 = nullptr;
    QGroupBox* groupBox = nullptr;
    QLabel* label = nullptr;
    QLabel* label_2 = nullptr;
    QSlider* valueBar = nullptr;
    QSlider* thresBar = nullptr;
    QSpinBox* valueEdit = nullptr;
    QSpinBox* thresEdit = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

namespace Ui {
class FXDialog8 : public Ui_FXDialog8 {};
} // namespace Ui
