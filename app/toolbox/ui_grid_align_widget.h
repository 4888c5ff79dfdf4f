#pragma once
// The form of the grid-alignment panel's page.
#include <QCoreApplication>

class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;
class QVBoxLayout;
class QWidget;
class SliderPopupLabel;

class Ui_gridAlignWidget {
    Q_DECLARE_TR_FUNCTIONS(gridAlignWidget)

public:
    QVBoxLayout* verticalLayout = nullptr;
    QGroupBox* gridEnableBox = nullptr;
    QLabel* gridSizeLabel = nullptr;
    QSpinBox* rowsEdit = nullptr;
    QLabel* rowsLabel = nullptr;
    QSpinBox* columnsEdit = nullptr;
    QLabel* columnsLabel = nullptr;
    QLabel* startImgLabel = nullptr;
    QSpinBox* startImgEdit = nullptr;
    QGroupBox* groupBox_4 = nullptr;
    QLabel* label = nullptr;
    QComboBox* orderBox = nullptr;
    QLabel* label_2 = nullptr;
    QComboBox* startBox = nullptr;
    QLabel* label_3 = nullptr;
    QComboBox* directionBox = nullptr;
    QPushButton* layoutButton = nullptr;
    QGroupBox* overlapBox = nullptr;
    SliderPopupLabel* horzEditLabel = nullptr;
    QComboBox* horzTypeBox = nullptr;
    QDoubleSpinBox* horzEdit = nullptr;
    SliderPopupLabel* horzCenterLabel = nullptr;
    QDoubleSpinBox* horzCenterEdit = nullptr;
    SliderPopupLabel* vertEditLabel = nullptr;
    QComboBox* vertTypeBox = nullptr;
    QDoubleSpinBox* vertEdit = nullptr;
    SliderPopupLabel* vertCenterLabel = nullptr;
    QDoubleSpinBox* vertCenterEdit = nullptr;
    SliderPopupLabel* rotateLabel = nullptr;
    QDoubleSpinBox* rotateEdit = nullptr;
    QToolButton* rotateRightButton = nullptr;
    QToolButton* rotateLeftButton = nullptr;
    QWidget* widget = nullptr; // the bottom bar
    QPushButton* presetsButton = nullptr;

    void setupUi(QWidget* gridAlignWidget);
    void retranslateUi(QWidget* gridAlignWidget);
};
