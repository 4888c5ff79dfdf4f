#pragma once
// The form of the free-rotation dialog: the angle as a dial and a spin box, the crop and
// raster check boxes, and room on the left for the live preview.
#include <QCheckBox>
#include <QDial>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

class Ui_RotateDialog {
public:
    QVBoxLayout* verticalLayout = nullptr;
    QGroupBox* groupBox = nullptr;
    QDial* degControl = nullptr;
    QLabel* label = nullptr;
    QDoubleSpinBox* degEdit = nullptr;
    QCheckBox* cropBox = nullptr;
    QCheckBox* rasterBox = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

namespace Ui {
class RotateDialog : public Ui_RotateDialog {};
} // namespace Ui
