#pragma once
// The panel of the exposure mode: automatic correction and its strength, the
// overall brightness, matching of the single images, the brightness of the
// selected image and, for multi-row projects, the white balance of the
// panorama and of the selected image.
#include "app/toolbox/toolbox_base.h"
#include "app/toolbox/ui_exposure_widget.h"

#include <QPointer>

class QDoubleSpinBox;

namespace cbl {
class InputImage;
}

class ToolboxExposure : public ToolboxBase {
    Q_OBJECT
public:
    using ToolboxBase::ToolboxBase;
    ~ToolboxExposure() override;

    QWidget* widget = nullptr; // the page, created by the window
    Ui_exposureWidget ui;
    // Taken at construction, so that the tab can come back after a project without it.
    QPointer<QWidget> whiteBalanceTab;
    // Set while formUpdate fills the controls: the slots then store nothing, so that a value
    // the boxes show rounded is not stored back rounded (a slider step would jump back).
    bool updating = false;

    // Builds the form on the page and connects it.
    void setupForm();
    QWidget* getWidget() override { return widget; }
    void formUpdate(cbl::PanoramaProject* project) override;
    void onShow() override;
    // The image the per-image controls edit: the selected connected image of a
    // multi-row document, else the selected input image; null when there is none.
    static cbl::InputImage* currentImage();

public Q_SLOTS:
    void expCorrCheckClicked();
    void expMatchCheckClicked();
    void exposureNoBandBoxClicked();
    void expCorrAmBarValueChanged(int value);
    void expCorrAmBoxValueChanged(int value);
    void manualOverallEVBarValueChanged(int value);
    void manualOverallEVBoxValueChanged(double value);
    void expMatchAmBarValueChanged(int value);
    void expMatchAmBoxValueChanged(int value);
    void expMatchBrightBarValueChanged(int value);
    void expMatchBrightBoxValueChanged(double value);
    void wbMatchCheckClicked();
    void wbGlobalRedBarValueChanged(int value);
    void wbGlobalRedBoxValueChanged(double value);
    void wbGlobalBlueBarValueChanged(int value);
    void wbGlobalBlueBoxValueChanged(double value);
    void wbImgRedBarValueChanged(int value);
    void wbImgRedBoxValueChanged(double value);
    void wbImgBlueBarValueChanged(int value);
    void wbImgBlueBoxValueChanged(double value);

private:
    static cbl::InputImage* selectedImage(cbl::PanoramaProject* project);
    // The selected image's brightness gain, or one colour factor of its own white
    // balance, then the refresh; box is the spin box that changed, if one did.
    void storeBrightness(double gain, QDoubleSpinBox* box);
    void storeImageBalance(int channel, double factor, QDoubleSpinBox* box);
    // One colour factor of the panorama's white balance; bar is kept quiet while the box leads.
    void storePanoramaBalance(int channel, double factor, QDoubleSpinBox* box, QWidget* bar);
};
