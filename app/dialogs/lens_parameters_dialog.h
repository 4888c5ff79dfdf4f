#pragma once
// The lens of one image group: focal length (with the group image's horizontal field of view as
// a second way to enter it), lens type, distortion and vignetting, and whether the alignment
// estimates them. lens is the dialog's truth; the caller writes it into the document on OK.
// run() shows the dialog modally; a test replaces it through runHook.
#include "app/dialogs/lens_database.h"
#include "app/dialogs/ui_lens_parameters_dialog.h"

#include <QDialog>

#include <functional>

namespace cbl {
class InputImage;
class PanoramaBase;
} // namespace cbl

class LensParametersDialog : public QDialog, public Ui::LensParametersDialog {
    Q_OBJECT
public:
    cbl::PanoramaBase* document = nullptr; // not owned
    cbl::InputImage* groupImage = nullptr; // not owned; its size drives both conversions
    int lensGroup = 0;
    bool updating = false; // the dialog writes its own controls: value slots do nothing
    lensDBEntry lens;      // starts from the form's defaults

    LensParametersDialog(QWidget* parent, cbl::PanoramaBase* document, int lensGroup = 0);

    // Shows lens in the controls; callers set updating around it.
    void updateValueControls();
    // The field of view of the focalLength box's value for the group image.
    void updateHFovEdit();
    int run();
    static inline std::function<int(LensParametersDialog&)> runHook;

    // The summaries' HTML: a header and the values with "%.4f", in the theme's greys.
    static QString summary(const QString& header, std::initializer_list<double> values);

public slots:
    void on_databaseButton_clicked();
    void on_distortionCheck_toggled(bool checked);
    void on_vignettingCheck_toggled(bool checked);
    void on_focalLength_valueChanged(double value);
    void on_hfovEdit_valueChanged(double value);
    void on_aEdit_valueChanged(double value);
    void on_bEdit_valueChanged(double value);
    void on_cEdit_valueChanged(double value);
    void on_dEdit_valueChanged(double value);
    void on_xShiftEdit_valueChanged(double value);
    void on_yShiftEdit_valueChanged(double value);
    void on_v1Edit_valueChanged(double value);
    void on_v2Edit_valueChanged(double value);
    void on_v3Edit_valueChanged(double value);
    void on_lensCombo_currentIndexChanged(int index);
    void distortionBox_toggled(bool checked);
    void vignettingParametersBox_toggled(bool checked);

private:
    // Sets groupImage; true when its lens is the group's.
    bool chooseGroupImage();
    void takeInitialValues();
    void updateSummaries();
    void editDistortion(double& field, double value);
    void editVignetting(double& field, double value);
    // The image size and film diagonal of both conversions; false without document or image.
    bool conversion(double& w, double& h, double& filmDiagonal) const;
    // Adjusts the sizes in the given order, then fixes the dialog's size (X11 ignores the hint).
    void refit(std::initializer_list<QWidget*> widgets);
};
