/*
 * Declares a holder of plain pointers that stay null until setupUi fills them; the widgets belong
 * to the dialog passed in, and this class deletes nothing.
 */
#pragma once
// The form of the poster print preview: tool bar actions, the preview canvas, and the two tabs
// with the image size and position and the page borders, marks and overlap.
#include "app/shell/docwindow/scroll_canvas_widget.h"

#include <QCoreApplication>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

class Ui_PrintPosterDialog {
    // Adds a static tr() with the same context, PrintPosterDialog, as the lookups in
    // retranslateUi. The macro ends in a private section, so the public label after it is needed.
    Q_DECLARE_TR_FUNCTIONS(PrintPosterDialog)

public:
    // The fields are not reset when the dialog is destroyed. Its children go with it, and the
    // pointers dangle from then on.
    QAction* printAction = nullptr;
    QAction* printerSetupAction = nullptr;
    QAction* pageSizeAction = nullptr;
    QAction* zoomInAction = nullptr;
    QAction* zoomOutAction = nullptr;
    QAction* cancelAction = nullptr;
    QAction* selectAllPagesAction = nullptr;
    QAction* deselectPagesAction = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QWidget* topToolbarWidget = nullptr;
    ScrollCanvasWidget* previewArea = nullptr;
    QTabWidget* pageControl1 = nullptr;
    QWidget* tabSheet1 = nullptr;
    QGroupBox* sizeBox = nullptr;
    QLabel* widthLabel = nullptr;
    QDoubleSpinBox* widthEdit = nullptr;
    QLabel* heightLabel = nullptr;
    QDoubleSpinBox* heightEdit = nullptr;
    QComboBox* unitBox = nullptr;
    QPushButton* bigger10Button = nullptr;
    QPushButton* smaller10Button = nullptr;
    QPushButton* pageWidthButton = nullptr;
    QPushButton* pageHeightButton = nullptr;
    QLabel* positionLabel = nullptr;
    QComboBox* positionBox = nullptr;
    QLabel* pagesLabel = nullptr;
    QLabel* selectedLabel = nullptr;
    QWidget* tabSheet2 = nullptr;
    QGroupBox* borderBox = nullptr;
    QComboBox* borderUnitBox = nullptr;
    QLabel* label = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_3 = nullptr;
    QLabel* label_4 = nullptr;
    QDoubleSpinBox* leftBorderEdit = nullptr;
    QDoubleSpinBox* rightBorderEdit = nullptr;
    QDoubleSpinBox* topBorderEdit = nullptr;
    QDoubleSpinBox* bottomBorderEdit = nullptr;
    QGroupBox* markersBox = nullptr;
    QCheckBox* cutMarkersBox = nullptr;
    QCheckBox* glueStripsBox = nullptr;
    QGroupBox* fillerBox = nullptr;
    QLabel* label_5 = nullptr;
    QDoubleSpinBox* fillEdit = nullptr;
    QLabel* label_6 = nullptr;

    void setupUi(QDialog* dialog);
    // Needs a completed setupUi, which already calls it once; another call is useful after a
    // language change.
    void retranslateUi(QDialog* dialog);
};

namespace Ui {
// Adds no members; it makes the form available as Ui::PrintPosterDialog, apart from a dialog class
// of the same name outside the namespace.
class PrintPosterDialog : public Ui_PrintPosterDialog {};
} // namespace Ui
