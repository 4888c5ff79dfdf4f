#pragma once
// Turns the current image by a free angle: dial or spin box, a live preview of the turned image
// with an optional raster and the marks of what border cropping keeps. On OK the two check boxes
// are remembered; the caller turns the image.
#include "app/dialogs/ui_rotate_dialog.h"

#include <QDialog>

class CallbackPreview;

namespace cbl {
class ColorManagement;
class PanoImage;
} // namespace cbl

// What the preview shows: an image and the holder of its display transform (either may be null).
struct RotateSource {
    cbl::PanoImage* image = nullptr;
    cbl::ColorManagement* colorManagement = nullptr;
};

class RotateDialog : public QDialog, public Ui::RotateDialog {
    Q_OBJECT
public:
    // The form, the preview (not started), the check boxes from the settings and the
    // interface scale; becomes rotDlg.
    explicit RotateDialog(QWidget* parent = nullptr);
    ~RotateDialog() override;

    CallbackPreview* previewWidget = nullptr;
    double degrees = 0.0;

    // The source when the dialog is shown; by default the active document's current image.
    static RotateSource (*findSource)();

public slots:
    void on_rasterBox_stateChanged(int state);
    void on_cropBox_stateChanged(int state);
    void on_buttonBox_accepted();
    void on_degEdit_valueChanged(double value);
    void on_degControl_valueChanged(int value);

protected:
    void customEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Sets both angle controls without their slots running.
    void setDial(int position);
    void setSpinBox(double value);
    void setAngle(double newDegrees);
};
