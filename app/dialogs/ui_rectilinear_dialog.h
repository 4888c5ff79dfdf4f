/*
 * Holds the widget pointers of a form and declares the two methods that work on them, setupUi and
 * retranslateUi. Every pointer starts null, so a member can be tested but not used until it has
 * been given a widget. The class has no destructor and deletes nothing itself. It is no QObject
 * and takes the dialog as a parameter, so a dialog class can hold it or inherit from it.
 */
#pragma once
// The form of the view dialog: the preview page with the view's direction, field of view or
// zoom, output size, interpolation and remembered views, and the result page.
#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QWidget>

// A declaration is enough for the pointers below; code that calls methods of these two widgets has
// to include their own headers.
class PaintCanvas;
class ScrollCanvasWidget;

class Ui_RectilinearDialog {
    // Gives this class, which is no QObject, a static tr() whose context is "RectilinearDialog"
    // and not the class name, so translations are looked up under that context. The macro ends in
    // a private section, which is why public has to follow it.
    Q_DECLARE_TR_FUNCTIONS(RectilinearDialog)

public:
    QTabWidget* tabWidget = nullptr;
    QWidget* previewSheet = nullptr;
    QWidget* resultSheet = nullptr;
    QGroupBox* groupBox_3 = nullptr;
    PaintCanvas* preview = nullptr;
    QLabel* qualityLabel = nullptr;
    QPushButton* renderButton = nullptr;
    QTabWidget* projectionWidget = nullptr;
    QWidget* planarTab = nullptr;
    QWidget* littlePlanetTab = nullptr;
    QLabel* label = nullptr;
    QLabel* label_10 = nullptr;
    QDoubleSpinBox* panEdit = nullptr;
    QDoubleSpinBox* panEdit_2 = nullptr;
    QLabel* label_3 = nullptr;
    QLabel* label_4 = nullptr;
    QDoubleSpinBox* tiltEdit = nullptr;
    QDoubleSpinBox* tiltEdit_2 = nullptr;
    QLabel* label_5 = nullptr;
    QDoubleSpinBox* hfovEdit = nullptr;
    QLabel* vertFOVLabel = nullptr;
    QLabel* panoramaLabel = nullptr;
    QLabel* panoramaLabel_2 = nullptr;
    QCheckBox* planarValidBox = nullptr;
    QCheckBox* keystoningBox = nullptr;
    QLabel* label_11 = nullptr;
    QSlider* planetZoom = nullptr;
    QDoubleSpinBox* lpZoomEdit = nullptr;
    QGroupBox* destBox = nullptr;
    QLabel* label_8 = nullptr;
    QLabel* label_9 = nullptr;
    QSpinBox* widthEdit = nullptr;
    QSpinBox* heightEdit = nullptr;
    QLabel* label_6 = nullptr;
    QLabel* label_7 = nullptr;
    QLabel* destLabel = nullptr;
    QPushButton* presetsButton = nullptr;
    QLabel* interpolationLabel = nullptr;
    QComboBox* interpolationBox = nullptr;
    QGroupBox* lastUsedGroup = nullptr;
    QComboBox* lastUsedBox = nullptr;
    QLabel* label_2 = nullptr;
    ScrollCanvasWidget* previewArea = nullptr;
    QLabel* zoomLabel = nullptr;
    QPushButton* rSizeButton = nullptr;
    QPushButton* zoomOutButton = nullptr;
    QPushButton* zoomInButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* printButton = nullptr;
    QDialogButtonBox* closeBox = nullptr;
    QDialogButtonBox* okCancelBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

namespace Ui {
// Adds nothing to its base; the namespace lets a dialog class carry the same name without a clash.
class RectilinearDialog : public Ui_RectilinearDialog {};
} // namespace Ui
