#pragma once
// The panel of the presets mode before stitching: how the focal length is found
// (EXIF, estimated within a range, or exact), the camera or film, a converter
// lens, the lens type, vignetting, and by the document's kind the projection and
// horizon of a single-row panorama or the detection settings of a multi-row one.
// Every control writes straight into the active document; every refresh reads
// the document back.
#include "app/toolbox/toolbox_base.h"
#include "app/toolbox/ui_focal_widget.h"

#include <QPushButton>
#include <QString>

class CropDialog;

namespace cbl {
class PanoramaBase;
class PanoramaProject;
} // namespace cbl

class ToolboxFocal : public ToolboxBase {
    Q_OBJECT
public:
    using ToolboxBase::ToolboxBase;

    QWidget* widget = nullptr; // the page, created by the window
    bool updating = false;     // formUpdate is filling the controls
    int lensIndex = 0;         // the lens entry last shown
    Ui_focalWidget ui;
    QPushButton* exifButton = nullptr; // ui.exifButton; the stitch commands set it
    bool stitchPending = false;        // OK and Cancel continue the stitch that opened the panel
    bool gridAlignMode = false;        // the grid-alignment panel stands in for this one

    // Builds the form on the page, fills the combo boxes and connects them.
    void setupForm();
    QWidget* getWidget() override { return widget; }
    void formUpdate(cbl::PanoramaProject* project) override;
    void onShow() override;
    void onHide() override {}
    void okClicked(MDIChildWin* window) override;
    void cancelClicked(MDIChildWin* window) override;

    void updateHFovLabel();
    void updateCamBox();
    // Cuts text until it fits 140 pixels in widget's font (kept when 4 characters or fewer).
    static QString shortenString(QWidget* widget, QString text, int unused);
    // Runs the circular crop dialog modally; tests replace it.
    static int (*execCropDialog)(CropDialog& dialog);

public Q_SLOTS:
    void estEditValueChanged(int value);
    void focalLengthModeIndexChanged(int index);
    void focLenUnRadioClicked();
    void focLenEsRadioClicked();
    void focLenExRadioClicked();
    void filmWidthValueChanged(double value);
    void filmHeightValueChanged(double value);
    virtual void exifButtonClicked();
    void defineButtonClicked();
    void converterBoxClicked();
    void converterEditValueChanged(double value);
    void cropImgButtonClicked();
    void focalLengthValueChanged(double value);
    void detectionBoxIndexChanged(int index);
    void badCPRemovalBoxClicked();
    void metaDataAlignBoxClicked();
    void vignettingBoxClicked();
    void projComboBoxIndexChanged(int index);
    void lensComboIndexChanged(int index);
    void horizonEditValueChanged(int value);
    void camTypeBoxIndexChanged(int index);
    void gridAlignButtonClicked();
    void advancedBox_toggled(bool on);

private:
    void setFocalModes(int mode);
    // focalLength and manualFocalLength from the EXIF 35 mm value and the converter; the result.
    double takeExifValue(cbl::PanoramaProject* project);
    void gridPreview(MDIChildWin* window);
    // The fisheye conversion of OK: the window's project becomes a multi-row one.
    void convertToMultiRow(MDIChildWin* window);
    // The end of OK and Cancel at level 1 or below.
    void leaveAtLoadedLevel(MDIChildWin* window);
};
