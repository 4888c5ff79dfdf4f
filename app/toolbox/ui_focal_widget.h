/*
 * Declares the pointers to the form's controls and the two methods that work on them. setupUi
 * assigns the pointers and itself ends up calling retranslateUi, so a caller needs the latter only
 * when the language changes. The widgets belong to the QWidget passed in, not to this class.
 */
#pragma once
// The focal-length panel's form: the focal length and how it is found, the camera
// or film and the lens, the single-row projection and horizon, and the advanced
// multi-row settings in a group that folds.
#include <QCoreApplication>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QVBoxLayout;
class QWidget;

// Gives tr() the context "focalWidget", the same one retranslateUi passes to translate(); the two
// must stay equal for both to find the same translations.
class Ui_focalWidget {
    Q_DECLARE_TR_FUNCTIONS(focalWidget)

public:
    QVBoxLayout* verticalLayout = nullptr;
    QGroupBox* focalBox = nullptr;
    QLabel* focLabel1 = nullptr;
    // Millimetres as a 35 mm equivalent, from 1 to 1000, initially 35.
    QDoubleSpinBox* focalLength = nullptr;
    QLabel* estLabel1 = nullptr;
    // Search range around the estimated focal length, in percent.
    QSpinBox* estEdit = nullptr;
    QPushButton* exifButton = nullptr;
    QComboBox* focalLengthMode = nullptr;
    // Shows a dash as its value after each retranslateUi.
    QLabel* hfovLabel1 = nullptr;
    QGroupBox* filmBox = nullptr;
    QLabel* camLabel = nullptr;
    QComboBox* camTypeBox = nullptr;
    QLabel* filmSizeLabel = nullptr;
    QDoubleSpinBox* filmWidth = nullptr;
    QLabel* filmWidthLabel = nullptr;
    QDoubleSpinBox* filmHeight = nullptr;
    QPushButton* defineButton = nullptr;
    QLabel* camLabel1 = nullptr;
    QLabel* camLabel2 = nullptr;
    QCheckBox* converterBox = nullptr;
    QLabel* converterLabel1 = nullptr;
    QDoubleSpinBox* converterEdit = nullptr;
    QLabel* converterLabel2 = nullptr;
    QLabel* lensLabel = nullptr;
    QComboBox* lensCombo = nullptr;
    QPushButton* cropImgButton = nullptr;
    QCheckBox* vignettingBox = nullptr;
    // Parent of projectionBox and horBox, so hiding it hides both.
    QWidget* projHorWidget = nullptr;
    QGroupBox* projectionBox = nullptr;
    QComboBox* projComboBox = nullptr;
    QGroupBox* horBox = nullptr;
    QSpinBox* horizonEdit = nullptr;
    QLabel* label10 = nullptr;
    // Folded by its maximum height, not by its check mark alone.
    QGroupBox* advancedBox = nullptr;
    QLabel* detectionLabel = nullptr;
    QComboBox* detectionBox = nullptr;
    QCheckBox* badCPRemovalBox = nullptr;
    QPushButton* gridAlignButton = nullptr;
    QCheckBox* metaDataAlignBox = nullptr;

    void setupUi(QWidget* focalWidget);
    void retranslateUi(QWidget* focalWidget);
};
