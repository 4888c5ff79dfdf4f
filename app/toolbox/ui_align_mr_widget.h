/*
 * Declares the members through which a panel reaches its widgets once setupUi has run.
 */
#pragma once
// The form of the multi-row alignment panel.
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QVBoxLayout;
class QWidget;
class SliderPopupLabel;

// The pointers are null until setupUi has run. They own nothing: the widgets belong to the widget
// passed in and are deleted with it, so the form must not be used after that.
class Ui_alignMrWidget {
public:
    QVBoxLayout* verticalLayout = nullptr;
    QGroupBox* alignMrBox = nullptr;
    QLabel* alignMRLabel = nullptr;
    SliderPopupLabel* mrYawLabel = nullptr;
    SliderPopupLabel* mrPitchLabel = nullptr;
    SliderPopupLabel* mrRollLabel = nullptr;
    QDoubleSpinBox* mrYawEdit = nullptr;
    QDoubleSpinBox* mrPitchEdit = nullptr;
    QDoubleSpinBox* mrRollEdit = nullptr;
    QLabel* positionLabel = nullptr;
    QGroupBox* displacementBox = nullptr;
    SliderPopupLabel* vpYLabel = nullptr;
    SliderPopupLabel* vpXLabel = nullptr;
    QDoubleSpinBox* vpYawEdit = nullptr;
    SliderPopupLabel* vpYawLabel = nullptr;
    SliderPopupLabel* vpZLabel = nullptr;
    QDoubleSpinBox* vpXEdit = nullptr;
    QDoubleSpinBox* vpYEdit = nullptr;
    QDoubleSpinBox* vpZEdit = nullptr;
    QDoubleSpinBox* vpPitchEdit = nullptr;
    SliderPopupLabel* vpPitchLabel = nullptr;
    QLabel* label = nullptr;

    // Call it once, on a widget that has no layout yet, since Qt refuses to install a second one.
    void setupUi(QWidget* alignMrWidget);
    void retranslateUi(QWidget* alignMrWidget);
};
