#pragma once
// The image-alignment panel of multi-row projects: orientation and viewpoint correction of
// the selected connected image.
#include "app/toolbox/toolbox_base.h"
#include "app/toolbox/ui_align_mr_widget.h"

class ToolboxAlignMr : public ToolboxBase {
    Q_OBJECT
public:
    using ToolboxBase::ToolboxBase;

    QWidget* widget = nullptr; // the page, a child of the toolbox window
    bool updating = false;     // formUpdate is writing the controls
    Ui_alignMrWidget ui;
    // The form's controls under the names the toolbox window reaches.
    QDoubleSpinBox* mrYawEdit = nullptr;
    QDoubleSpinBox* mrPitchEdit = nullptr;
    QDoubleSpinBox* mrRollEdit = nullptr;
    QGroupBox* displacementBox = nullptr;
    QDoubleSpinBox* vpYawEdit = nullptr;
    QDoubleSpinBox* vpPitchEdit = nullptr;
    QDoubleSpinBox* vpXEdit = nullptr;
    QDoubleSpinBox* vpYEdit = nullptr;
    QDoubleSpinBox* vpZEdit = nullptr;

    // Builds the form on widget, binds the popups and starts collapsed.
    void setupForm();
    // Link colours for the light or dark theme.
    void updateStyle() override;
    QWidget* getWidget() override { return widget; }
    // Works on the active window's project; the argument is not used.
    void formUpdate(cbl::PanoramaProject*) override;

public Q_SLOTS:
    void mrYawEditValueChanged(double);
    void mrPitchEditValueChanged(double);
    void mrRollEditValueChanged(double);
    void valEditValueChanged(double);
    void intTimerUpdate();
    void displacementBox_toggled(bool);

private:
    void startApplyTimer();
};
