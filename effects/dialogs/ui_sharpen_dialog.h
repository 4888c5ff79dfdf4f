#pragma once
// The form of the sharpen dialog: the preview box, the three-position strength slider, the buttons.
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

class PreviewBoxFilter;
class QDialog;

class Ui_FXDialog2 {
public:
    QVBoxLayout* verticalLayout = nullptr;
    PreviewBoxFilter* previewBox = nullptr;
    QGroupBox* groupBox_2 = nullptr;
    QSlider* sharpenBar = nullptr;
    QLabel* label = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_3 = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

namespace Ui {
class FXDialog2 : public Ui_FXDialog2 {};
} // namespace Ui
