#pragma once
// The form of the hotspot properties popup: transparency while resting and under the pointer,
// and for an animation its delay, frame rate, repetitions, restart and mouse-over play.
#include <QCoreApplication>

class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QPushButton;
class QSpinBox;
class QVBoxLayout;
class QWidget;
class SliderPopupLabel;
class SliderPopupLabelInt;

class Ui_hsConfigPopup {
    Q_DECLARE_TR_FUNCTIONS(hsConfigPopup)

public:
    QVBoxLayout* verticalLayout = nullptr;
    QGroupBox* hotspotProperties = nullptr;
    QWidget* generalPropertiesBox = nullptr;
    SliderPopupLabelInt* transparencyLabel = nullptr;
    QSpinBox* transparencyEdit = nullptr;
    SliderPopupLabelInt* hoverTransparencyLabel = nullptr;
    QSpinBox* hoverTransparencyEdit = nullptr;
    QGroupBox* animationPropertiesBox = nullptr;
    SliderPopupLabel* delayLabel = nullptr;
    QDoubleSpinBox* delayEdit = nullptr;
    SliderPopupLabel* frameRateLabel = nullptr;
    QDoubleSpinBox* frameRateEdit = nullptr;
    SliderPopupLabelInt* iterationsLabel = nullptr;
    QSpinBox* iterationsEdit = nullptr;
    QPushButton* updateButton = nullptr;
    QCheckBox* mouseOverAnimBox = nullptr;

    void setupUi(QWidget* hsConfigPopup);
    void retranslateUi(QWidget* hsConfigPopup);
};

namespace Ui {
class hsConfigPopup : public Ui_hsConfigPopup {};
} // namespace Ui
