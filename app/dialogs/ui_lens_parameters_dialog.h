/*
 * Keeps raw pointers to the layouts, labels, edits and buttons of one dialog, while setupUi and
 * retranslateUi take that dialog as their argument. Every pointer is null from construction, so
 * none may be used before it has been assigned. Callers can name the form through the Ui
 * namespace, where the class is derived without additions.
 */
#pragma once
// The form of the lens parameters dialog: the banner, the focal length and distortion group,
// the vignetting group (each with a collapsible section and its summary), the database button
// and OK/Cancel.
#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// No destructor is declared, so destroying this object deletes none of the widgets it points to.
class Ui_LensParametersDialog {
    // The class is no QObject, so this macro gives it a static tr() with the context
    // LensParametersDialog.
    Q_DECLARE_TR_FUNCTIONS(LensParametersDialog)

public:
    QVBoxLayout* verticalLayout = nullptr;
    QWidget* banner = nullptr;
    QLabel* backgroundLabel = nullptr;
    QLabel* Desc = nullptr;
    QWidget* mainWidget = nullptr;
    QVBoxLayout* mainLayout = nullptr;
    QGroupBox* focalLengthBox = nullptr;
    QCheckBox* distortionCheck = nullptr;
    QLabel* focLabel1 = nullptr;
    QDoubleSpinBox* focalLength = nullptr;
    QLabel* hfovLabel1 = nullptr;
    QComboBox* lensCombo = nullptr;
    QLabel* lensLabel = nullptr;
    QDoubleSpinBox* hfovEdit = nullptr;
    QGroupBox* distortionBox = nullptr;
    QLabel *aLabel = nullptr, *bLabel = nullptr, *cLabel = nullptr, *dLabel = nullptr;
    QLabel *xShiftLabel = nullptr, *yShiftLabel = nullptr;
    QDoubleSpinBox *aEdit = nullptr, *bEdit = nullptr, *cEdit = nullptr, *dEdit = nullptr;
    QDoubleSpinBox *xShiftEdit = nullptr, *yShiftEdit = nullptr;
    QLabel* distortionLabel = nullptr;
    QGroupBox* vignettingBox = nullptr;
    QCheckBox* vignettingCheck = nullptr;
    QGroupBox* vignettingParametersBox = nullptr;
    QLabel *v1Label = nullptr, *v2Label = nullptr, *v3Label = nullptr;
    QDoubleSpinBox *v1Edit = nullptr, *v2Edit = nullptr, *v3Edit = nullptr;
    QLabel* vignettingLabel = nullptr;
    QPushButton* databaseButton = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

namespace Ui {
// The namespace lets a dialog class of the same name exist outside Ui.
class LensParametersDialog : public Ui_LensParametersDialog {};
} // namespace Ui
