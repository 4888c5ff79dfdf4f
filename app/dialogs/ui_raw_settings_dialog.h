#pragma once
// The form of the RAW settings dialog: the preview column (tool bar place and canvas) on the
// left, the decoding settings and the buttons on the right.
#include "app/shell/docwindow/scroll_canvas_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <QWidget>

class Ui_RawSettingsDialog {
public:
    QHBoxLayout* horizontalLayout = nullptr;
    QWidget* leftWidget = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QWidget* tbWidget = nullptr;
    ScrollCanvasWidget* preview = nullptr;
    QWidget* widget = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QWidget* widget_4 = nullptr;
    QLabel* label = nullptr;
    QGroupBox* groupBox = nullptr;
    QLabel* label_2 = nullptr;
    QComboBox* depthBox = nullptr;
    QCheckBox* cameraWBBox = nullptr;
    QCheckBox* autoWBBox = nullptr;
    QLabel* label_3 = nullptr;
    QSlider* brightBar = nullptr;
    QDoubleSpinBox* brightEdit = nullptr;
    QLabel* colorModeLabel = nullptr;
    QComboBox* colorModeBox = nullptr;
    QWidget* widget_5 = nullptr;
    QPushButton* previewButton = nullptr;
    QPushButton* resetButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* okButton = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

namespace Ui {
class RawSettingsDialog : public Ui_RawSettingsDialog {};
} // namespace Ui
