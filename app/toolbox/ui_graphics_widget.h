/*
 * Declares the actions and controls of the graphics form as public pointers, null until setupUi
 * assigns them. setupUi must come before retranslateUi and calls it once itself. The objects
 * belong to the QWidget passed in and disappear with it.
 */
#pragma once
// The form of the graphics panel's page.
#include <QCoreApplication>

class QAction;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QToolButton;
class QVBoxLayout;
class QWidget;

// Adds tr() with the context "insertGraphicsWidget", which retranslateUi also names in its own
// calls.
class Ui_insertGraphicsWidget {
    Q_DECLARE_TR_FUNCTIONS(insertGraphicsWidget)

public:
    QAction* actionLastUsed = nullptr; // the last-used menu's heading
    QAction* actionLastUsed1 = nullptr;
    QAction* actionLastUsed2 = nullptr;
    QAction* actionLastUsed3 = nullptr;
    QAction* actionLastUsed4 = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QGroupBox* graphicsBox = nullptr;
    QToolButton* addLayerButton = nullptr;
    QToolButton* delLayerButton = nullptr;
    // The spelling of this name is also its object name, so lookups by string must use it
    // unchanged.
    QLabel* grapicsNameLabel = nullptr;
    QLabel* projectionLabel = nullptr;
    QComboBox* typeBox = nullptr;
    QLabel* positionLabel = nullptr;
    QLabel* mrYawLabel = nullptr;
    QDoubleSpinBox* mrYawEdit = nullptr;
    QLabel* mrPitchLabel = nullptr;
    QDoubleSpinBox* mrPitchEdit = nullptr;
    QLabel* mrRollLabel = nullptr;
    // In degrees, while yaw, pitch and size are in percent.
    QDoubleSpinBox* mrRollEdit = nullptr;
    QLabel* mrSizeLabel = nullptr;
    QDoubleSpinBox* mrSizeEdit = nullptr;
    QToolButton* nadirButton = nullptr;
    QToolButton* zenithButton = nullptr;
    QGroupBox* graphicsPrBox = nullptr;
    QComboBox* graphicsProjBox = nullptr;

    void setupUi(QWidget* insertGraphicsWidget);
    void retranslateUi(QWidget* insertGraphicsWidget);
};
