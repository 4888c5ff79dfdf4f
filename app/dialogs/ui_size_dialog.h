#pragma once
// The form of the image size dialog: the new size in pixels and percent, the aspect lock,
// and the print size at a resolution.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

class Ui_SizeDialog {
public:
    QVBoxLayout* verticalLayout = nullptr;
    QGroupBox* groupBox = nullptr;
    QLabel* label_4 = nullptr;
    QSpinBox* pixelXEdit = nullptr;
    QLabel* label_6 = nullptr;
    QSpinBox* pixelYEdit = nullptr;
    QLabel* label_8 = nullptr;
    QLabel* label_5 = nullptr;
    QSpinBox* prozXEdit = nullptr;
    QLabel* label_7 = nullptr;
    QSpinBox* prozYEdit = nullptr;
    QCheckBox* ratioBox = nullptr;
    QGroupBox* groupBox2 = nullptr;
    QLabel* sizeLabel = nullptr;
    QComboBox* mBox = nullptr;
    QLabel* label_3 = nullptr;
    QSpinBox* dpiEdit = nullptr;
    QLabel* label_2 = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

namespace Ui {
class SizeDialog : public Ui_SizeDialog {};
} // namespace Ui
