#pragma once
// The form of the colour-balance dialog: the preview box, the three colour pairs, the range
// buttons with the brightness box, the buttons.
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>

class PreviewBoxFilter;
class QDialog;

class Ui_FXDialog3 {
public:
    QVBoxLayout* verticalLayout = nullptr;
    PreviewBoxFilter* previewBox = nullptr;
    QWidget* widget_2 = nullptr;
    QGroupBox* groupBox = nullptr;
    QLabel* label = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_3 = nullptr;
    QSlider* redBar = nullptr;
    QSlider* greenBar = nullptr;
    QSlider* blueBar = nullptr;
    QSpinBox* redEdit = nullptr;
    QSpinBox* greenEdit = nullptr;
    QSpinBox* blueEdit = nullptr;
    QGroupBox* groupBox_2 = nullptr;
    QRadioButton* shadowRadio = nullptr;
    QRadioButton* mediumRadio = nullptr;
    QRadioButton* lightRadio = nullptr;
    QCheckBox* brightBox = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

namespace Ui {
class FXDialog3 : public Ui_FXDialog3 {};
} // namespace Ui
