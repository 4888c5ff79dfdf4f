/*
 * Holds the pointers through which a mask editor dialog reaches its controls. setupUi creates the
 * widgets and stores them here, then calls retranslateUi, which sets the visible texts. Until
 * setupUi has run, every pointer is null. Left and right members mirror each other, because both
 * sides are built by the same helper.
 */
#pragma once
// The form of the mask editor: a text on top, two image panels in a splitter (thumbnail strip,
// canvas, mask buttons), the zoom bar, the brush tab at the right, the control-point box and
// the dialog buttons.
#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

// A forward declaration is enough for the two pointers below; code that calls into the canvas
// needs the full header.
class ScrollCanvasWidget;

// Destroying this object leaves the widgets alone; they belong to the dialog passed to setupUi.
class Ui_MaskDialog {
    Q_DECLARE_TR_FUNCTIONS(MaskDialog)

public:
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* infoLabel = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QVBoxLayout* viewLayout = nullptr;
    QSplitter* splitter = nullptr;
    QWidget* leftPanel = nullptr;
    QWidget* rightPanel = nullptr;
    QTableWidget* leftImgRow = nullptr;
    QTableWidget* rightImgRow = nullptr;
    ScrollCanvasWidget* leftImgPanel = nullptr;
    ScrollCanvasWidget* rightImgPanel = nullptr;
    QPushButton* leftCopyButton = nullptr;
    QPushButton* leftPasteButton = nullptr;
    QPushButton* leftLoadButton = nullptr;
    QPushButton* leftSaveButton = nullptr;
    QPushButton* leftFillButton = nullptr;
    QPushButton* leftDeleteButton = nullptr;
    QPushButton* rightCopyButton = nullptr;
    QPushButton* rightPasteButton = nullptr;
    QPushButton* rightLoadButton = nullptr;
    QPushButton* rightSaveButton = nullptr;
    QPushButton* rightFillButton = nullptr;
    QPushButton* rightDeleteButton = nullptr;
    QHBoxLayout* zoomLayout = nullptr;
    QPushButton* fitButton = nullptr;
    QPushButton* rSizeButton = nullptr;
    QPushButton* zoomInButton = nullptr;
    QPushButton* zoomOutButton = nullptr;
    QLabel* zoomLabel = nullptr;
    QPushButton* singleViewButton = nullptr;
    QPushButton* dualViewButton = nullptr;
    QTabWidget* tabWidget = nullptr;
    QWidget* tab_1 = nullptr;
    QLabel* label_2 = nullptr;
    QSlider* brushSizeBar = nullptr;
    QLabel* label_3 = nullptr;
    QLabel* label_5 = nullptr;
    QLabel* label_4 = nullptr;
    QComboBox* brushShapeBox = nullptr;
    QLabel* label = nullptr;
    QComboBox* colorMaskBox = nullptr;
    QHBoxLayout* bottomLayout = nullptr;
    QCheckBox* controlPointsBox = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

    void setupUi(QDialog* dialog);
    // Needs the widgets from setupUi and may be called again whenever the language changes.
    void retranslateUi(QDialog* dialog);
};

namespace Ui {
// Adds nothing; it only makes the form available as Ui::MaskDialog.
class MaskDialog : public Ui_MaskDialog {};
} // namespace Ui
