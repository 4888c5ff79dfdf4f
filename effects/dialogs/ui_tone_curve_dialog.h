#pragma once
// The form of the tone-curve dialog: the preview box above, the curve editor between its two
// ramps with the channel, mode and file buttons beside it, the dialog buttons below.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

class PreviewBoxFilter;
class TCurveEdit;
class TGradientBar;
class QDialog;

class Ui_FXDialog {
public:
    QVBoxLayout* verticalLayout = nullptr;
    PreviewBoxFilter* previewBox = nullptr;
    QWidget* widget_2 = nullptr;
    QWidget* widget_3 = nullptr;
    TGradientBar* vertGradient = nullptr;
    TCurveEdit* curveEdit = nullptr;
    TGradientBar* horzGradient = nullptr;
    QGroupBox* groupBox = nullptr;
    QLabel* label = nullptr;
    QComboBox* channelBox = nullptr;
    QLabel* label_2 = nullptr;
    QComboBox* modeBox = nullptr;
    QPushButton* delButton = nullptr;
    QPushButton* smButton = nullptr;
    QGroupBox* groupBox_2 = nullptr;
    QPushButton* openButton = nullptr;
    QPushButton* saveButton = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

namespace Ui {
class FXDialog : public Ui_FXDialog {};
} // namespace Ui
