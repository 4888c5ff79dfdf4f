/*
 * Declares a class that is little more than a set of public widget pointers plus two methods
 * taking the QWidget the form belongs to. The pointers start as null, so none may be dereferenced
 * before it has been assigned. The alias in namespace Ui gives panel code a second name for the
 * same type.
 */
#pragma once
// The exposure panel's form: two tabs, exposure and white balance, each with a
// group for the panorama and one for the single images, and below them the
// check box that hides the image frames.
#include <QCoreApplication>

// Forward declarations are enough because the class holds only pointers; code that calls into a
// widget must include that widget's Qt header itself.
class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QSlider;
class QSpinBox;
class QTabWidget;
class QVBoxLayout;
class QWidget;

// The class is no QObject, so the macro supplies static tr() functions with the context
// "exposureWidget". It has no destructor of its own: destroying it deletes none of the widgets its
// members point to.
class Ui_exposureWidget {
    Q_DECLARE_TR_FUNCTIONS(exposureWidget)

public:
    QVBoxLayout* verticalLayout = nullptr;
    QTabWidget* tabWidget = nullptr;
    QWidget* exposureTab = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QGroupBox* exposureBox = nullptr;
    QCheckBox* expCorrCheck = nullptr;
    QSlider* expCorrAmBar = nullptr;
    QSlider* manualOverallEVBar = nullptr;
    QLabel* expAmLabel2 = nullptr;
    QLabel* expAmLabel2_2 = nullptr;
    QSpinBox* expCorrAmBox = nullptr;
    QDoubleSpinBox* manualOverallEVBox = nullptr;
    QGroupBox* groupBox = nullptr;
    QCheckBox* expMatchCheck = nullptr;
    QLabel* expImageLabel = nullptr;
    QSlider* expMatchAmBar = nullptr;
    QSlider* expMatchBrightBar = nullptr;
    QLabel* expMatchLabel2 = nullptr;
    QLabel* Label2 = nullptr;
    QSpinBox* expMatchAmBox = nullptr;
    QDoubleSpinBox* expMatchBrightBox = nullptr;
    QWidget* whiteBalanceTab = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QGroupBox* exposureBox_2 = nullptr;
    QSlider* wbGlobalRedBar = nullptr;
    QLabel* expAmLabel2_4 = nullptr;
    QDoubleSpinBox* wbGlobalRedBox = nullptr;
    QDoubleSpinBox* wbGlobalBlueBox = nullptr;
    QSlider* wbGlobalBlueBar = nullptr;
    QLabel* expAmLabel2_5 = nullptr;
    QGroupBox* groupBox_2 = nullptr;
    QCheckBox* wbMatchCheck = nullptr;
    QLabel* wbImageLabel = nullptr;
    QSlider* wbImgBlueBar = nullptr;
    QLabel* Label2_2 = nullptr;
    QDoubleSpinBox* wbImgBlueBox = nullptr;
    QSlider* wbImgRedBar = nullptr;
    QDoubleSpinBox* wbImgRedBox = nullptr;
    QLabel* Label2_3 = nullptr;
    QWidget* widget = nullptr;
    QCheckBox* exposureNoBandBox = nullptr;

    void setupUi(QWidget* exposureWidget);
    void retranslateUi(QWidget* exposureWidget);
};
namespace Ui {
using exposureWidget = Ui_exposureWidget;
}
