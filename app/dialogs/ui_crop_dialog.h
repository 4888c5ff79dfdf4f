/*
 * Gathers pointers to a dialog's widgets and layouts in one plain class, so that the dialog code
 * can reach them by member name. The dialog is handed to both methods and not stored. The pointers
 * start as null, so they must not be used before the form has been built, and the class has no
 * destructor that deletes them.
 */
#pragma once
// The form of the fisheye crop dialog: a text on top, the thumbnail strip, the canvas with
// its zoom buttons, the side panel with the circle's centre and radius, and the buttons.
#include <QCoreApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

// A forward declaration is enough for a pointer member; code that calls into the canvas must
// include its full header.
class ScrollCanvasWidget;

class Ui_CropDialog {
    // Supplies a static tr() although the class is no QObject. The macro ends in a private
    // section, so the public label below is needed.
    Q_DECLARE_TR_FUNCTIONS(CropDialog)

public:
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* infoLabel = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QVBoxLayout* canvasLayout = nullptr;
    QWidget* stripFrame = nullptr;
    QVBoxLayout* stripLayout = nullptr;
    QTableWidget* imgRow = nullptr;
    ScrollCanvasWidget* imgPanel = nullptr;
    QHBoxLayout* zoomLayout = nullptr;
    QPushButton* fitButton = nullptr;
    QPushButton* rSizeButton = nullptr;
    QPushButton* zoomInButton = nullptr;
    QPushButton* zoomOutButton = nullptr;
    QLabel* zoomLabel = nullptr;
    QWidget* sidePanel = nullptr;
    QVBoxLayout* sideLayout = nullptr;
    QTabWidget* tabWidget = nullptr;
    QWidget* tab_1 = nullptr;
    QVBoxLayout* tabLayout = nullptr;
    QCheckBox* imgCheckBox = nullptr;
    QLabel* label = nullptr;
    QLabel* label_2 = nullptr;
    QDoubleSpinBox* cxEdit = nullptr;
    QLabel* label_3 = nullptr;
    QDoubleSpinBox* cyEdit = nullptr;
    QLabel* label_4 = nullptr;
    QDoubleSpinBox* radiusEdit = nullptr;
    QLabel* label_5 = nullptr;
    QLabel* label_6 = nullptr;
    QLabel* sizeLabel = nullptr;
    QPushButton* resetAllButton = nullptr;
    QPushButton* removeButton = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

namespace Ui {
// Adds no members; it only offers the form under the Ui namespace.
class CropDialog : public Ui_CropDialog {};
} // namespace Ui
