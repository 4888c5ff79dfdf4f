#pragma once
// The render panel's form: the output size group (scale, pixels, field of view), the options
// group (depth, interpolation, projection, blending, gap filling, aspect ratio, the way back to
// editing) and the output files group shown for renders that go straight to disk.
#include <QCoreApplication>

class QComboBox;
class QGroupBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QVBoxLayout;
class QWidget;

class Ui_renderWidget {
    Q_DECLARE_TR_FUNCTIONS(renderWidget)

public:
    QVBoxLayout* verticalLayout = nullptr;
    QGroupBox* cropBox = nullptr;
    QLabel* mpLabel = nullptr;
    QLabel* widthLabel = nullptr;
    QSpinBox* pixelXEdit = nullptr;
    QLabel* heightLabel = nullptr;
    QSpinBox* pixelYEdit = nullptr;
    QLabel* pixelLabel = nullptr;
    QSlider* cropSizeBar = nullptr;
    QSpinBox* cropSizeEdit = nullptr;
    QLabel* cropFovInfo = nullptr;
    QPushButton* equirectangularButton = nullptr;
    QPushButton* resetFOVButton = nullptr;
    QLabel* sizeInfoLabel = nullptr;
    QGroupBox* cropOptionsBox = nullptr;
    QGridLayout* optionsLayout = nullptr;
    QLabel* depthLabel = nullptr;
    QRadioButton* crop8BitBox = nullptr;
    QRadioButton* crop16BitBox = nullptr;
    QLabel* interpolationLabel = nullptr;
    QComboBox* interpolationBox = nullptr;
    QLabel* cropProjectionLabel = nullptr;
    QComboBox* cropProjectionBox = nullptr;
    QLabel* blendMethodLabel = nullptr;
    QComboBox* blendMethodBox = nullptr;
    QLabel* inpaintLabel = nullptr;
    QComboBox* completionBox = nullptr;
    QPushButton* completionColorButton = nullptr;
    QLabel* aspectRatioLabel = nullptr;
    QComboBox* aspectRatioBox = nullptr;
    QPushButton* editSwitchButton = nullptr;
    QGroupBox* fileSaveBox = nullptr;
    QLabel* imgLabel = nullptr;
    QLineEdit* imgFileName = nullptr;
    QPushButton* renderSaveImgButton = nullptr;
    QLabel* flashLabel = nullptr;
    QLineEdit* flashFileName = nullptr;
    QPushButton* renderSaveFlashButton = nullptr;

    void setupUi(QWidget* renderWidget);
    void retranslateUi(QWidget* renderWidget);
};
