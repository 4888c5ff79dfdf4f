/*
 * Fills the exposure form from a project and connects its controls to their slots. setupForm does
 * the wiring once; formUpdate then reads the project options and the exposure record of the
 * selected image, which selectedImage looks up differently for single-row and multi-row documents.
 * The stored exposure and balance factors are multipliers, while the form shows their log2 in EV,
 * with 80 slider steps to one EV. Writing a slider or box emits the signal a user's change would,
 * so formUpdate keeps the updating flag set while it works.
 */
#include "app/toolbox/toolbox_exposure.h"

#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/startup.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/toolbox/control_steps.h"
#include "common/placeholders.h"
#include "engine/document/global_config.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/geometry/exposure_correction.h"
#include "engine/singlerow/panorama_editor_helper.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

namespace {

// A stored value as a control position: its whole steps, but a value that is not a
// number or lies beyond the control shows the control's nearest end.
int position(double value, int lowest, int highest)
{
    // Clamping can't catch this case, because comparisons with NaN are false and std::clamp would
    // hand it back.
    if (std::isnan(value))
        return 0;
    // Clamped while still a double, because converting a double outside the range of int is
    // undefined. On a control from 0 to 100, a stored 250 shows 100.
    return int(std::clamp(toolbox::wholeSteps(value), double(lowest), double(highest)));
}

void showValue(QSlider* bar, double value)
{
    bar->setValue(position(value, bar->minimum(), bar->maximum()));
}

void showValue(QDoubleSpinBox* box, double value)
{
    if (std::isnan(value))
        value = 0.0;
    // The box writes a minus sign by itself but no plus. Zero and negative values clear the prefix
    // that an earlier positive value left.
    box->setPrefix(value > 0.0 ? QStringLiteral("+") : QString());
    box->setValue(value);
}

// "+" before the value of a box that reads above zero.
QString signedEV(const char* positive, const char* other, double value)
{
    // The numbers need no translation, so the same text is passed as both the translated and the
    // source format.
    return value > 0.0 ? cbl::fillPlaceholders(QString::fromLatin1(positive), QString::fromLatin1(positive), value)
                       : cbl::fillPlaceholders(QString::fromLatin1(other), QString::fromLatin1(other), value);
}

// Exposure of the selected image in EV as the engine applies it (positive: darker).
double multiRowExposure(const cbl::VXRegistration::ExposureCorrection* e)
{
    if (!e)
        return 0.0;
    // fitWeight blends between no correction and the full gain. With weight 0.5, gain 3 and both
    // exposures 1, the factor is 0.5 + 1.5 = 2, thus 1 EV, which formUpdate shows as -1.00.
    // Without a record the image counts as unchanged.
    return std::log2((1.0 - e->fitWeight + e->fitWeight * e->gain) * e->imageExposure * e->panoExposure);
}

// Multiplies the automatic correction, the manual offset, the image's own exposure and the
// matching between images, and takes log2 of the product. A part that is switched off counts as 1
// and drops out. An offset of 80 alone gives a factor of 0.5, so the result is -1 and the label
// reads +1.00.
double singleRowExposure(const cbl::PanoramaOptions& o, const cbl::InputImage& image)
{
    const cbl::_panoconfig& c = o.panoConfig;
    const cbl::VXRegistration::ExposureCorrection* e = image.projection.exposure;
    double a = 1.0;
    if (c.exposureAutoCorrect) {
        const double s = c.exposureCorrectionAmount / 100.0;
        a = 1.0 - s + s * c.exposureGain;
    }
    const double g = e ? e->imageExposure : 1.0;
    const double m = c.exposureAutoMatch ? o.exposureMatchAmount : 0.0;
    // The gain counts only while the work image's match table is valid. Otherwise matched is 1,
    // and the term 1 - m + m * matched stays 1 whatever the strength m.
    const double matched = e && image.workImage && image.workImage->matchLutValid ? e->gain : 1.0;
    return std::log2(a * std::pow(2.0, -c.exposureOffset / 80.0) * g * (1.0 - m + m * matched));
}

// A white-balance ratio as shown: its log2 when it is positive, else the ratio itself.
double shownRatio(double ratio)
{
    // log2 of zero or a negative number would give minus infinity or NaN, so such a ratio is shown
    // as it stands.
    return ratio > 0.0 ? std::log2(ratio) : ratio;
}

} // namespace

// removeTab takes a page out without deleting it, so after a single-row project the white-balance
// page may be outside the tab widget. While it is still a tab, the form deletes it and it must be
// left alone here.
ToolboxExposure::~ToolboxExposure()
{
    // Outside the tab widget the page would otherwise outlive the form.
    if (whiteBalanceTab && ui.tabWidget && ui.tabWidget->indexOf(whiteBalanceTab) < 0)
        delete whiteBalanceTab.data();
}

void ToolboxExposure::setupForm()
{
    ui.setupUi(widget);
    // Kept apart from the form, because formUpdate takes this page out of the tab widget and needs
    // it again for the next multi-row project.
    whiteBalanceTab = ui.whiteBalanceTab;
    // The check boxes use clicked, which setChecked doesn't emit, so filling the form never
    // triggers these slots. The valueChanged signals of the sliders and boxes below do fire on
    // setValue.
    connect(ui.expCorrCheck, &QCheckBox::clicked, this, &ToolboxExposure::expCorrCheckClicked);
    connect(ui.expMatchCheck, &QCheckBox::clicked, this, &ToolboxExposure::expMatchCheckClicked);
    connect(ui.exposureNoBandBox, &QCheckBox::clicked, this, &ToolboxExposure::exposureNoBandBoxClicked);
    connect(ui.expCorrAmBar, &QSlider::valueChanged, this, &ToolboxExposure::expCorrAmBarValueChanged);
    connect(ui.expCorrAmBox, qOverload<int>(&QSpinBox::valueChanged), this,
            &ToolboxExposure::expCorrAmBoxValueChanged);
    connect(ui.manualOverallEVBar, &QSlider::valueChanged, this, &ToolboxExposure::manualOverallEVBarValueChanged);
    connect(ui.manualOverallEVBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &ToolboxExposure::manualOverallEVBoxValueChanged);
    connect(ui.expMatchAmBar, &QSlider::valueChanged, this, &ToolboxExposure::expMatchAmBarValueChanged);
    connect(ui.expMatchAmBox, qOverload<int>(&QSpinBox::valueChanged), this,
            &ToolboxExposure::expMatchAmBoxValueChanged);
    connect(ui.expMatchBrightBar, &QSlider::valueChanged, this, &ToolboxExposure::expMatchBrightBarValueChanged);
    connect(ui.expMatchBrightBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &ToolboxExposure::expMatchBrightBoxValueChanged);
    connect(ui.wbMatchCheck, &QCheckBox::clicked, this, &ToolboxExposure::wbMatchCheckClicked);
    connect(ui.wbGlobalRedBar, &QSlider::valueChanged, this, &ToolboxExposure::wbGlobalRedBarValueChanged);
    connect(ui.wbGlobalRedBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &ToolboxExposure::wbGlobalRedBoxValueChanged);
    connect(ui.wbGlobalBlueBar, &QSlider::valueChanged, this, &ToolboxExposure::wbGlobalBlueBarValueChanged);
    connect(ui.wbGlobalBlueBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &ToolboxExposure::wbGlobalBlueBoxValueChanged);
    connect(ui.wbImgRedBar, &QSlider::valueChanged, this, &ToolboxExposure::wbImgRedBarValueChanged);
    connect(ui.wbImgRedBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &ToolboxExposure::wbImgRedBoxValueChanged);
    connect(ui.wbImgBlueBar, &QSlider::valueChanged, this, &ToolboxExposure::wbImgBlueBarValueChanged);
    connect(ui.wbImgBlueBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &ToolboxExposure::wbImgBlueBoxValueChanged);
}

void ToolboxExposure::onShow()
{
    if (PanoMain && cbl::startup::activeDocument(*PanoMain))
        ui.tabWidget->setCurrentIndex(0);
}

// editor->current counts in connectedImages for a multi-row document and in images for a
// single-row one. A negative index means no selection; it is rejected before the casts to size_t,
// which would turn it into a huge number. An index past the end gives null too.
cbl::InputImage* ToolboxExposure::selectedImage(cbl::PanoramaProject* project)
{
    if (!project || !project->document || !project->editor)
        return nullptr;
    const int i = project->editor->current;
    if (i < 0)
        return nullptr;
    if (auto* multi = dynamic_cast<cbl::PanoramaMultiRow*>(project->document))
        return size_t(i) < multi->connectedImages.size() ? multi->connectedImages[size_t(i)] : nullptr;
    if (project->document->panoramaType == 2)
        return nullptr;
    const cbl::InputImages& images = project->document->images;
    return size_t(i) < images.size() ? images[size_t(i)] : nullptr;
}

cbl::InputImage* ToolboxExposure::currentImage()
{
    MDIChildWin* window = PanoMain ? cbl::startup::activeDocument(*PanoMain) : nullptr;
    return window ? selectedImage(window->project) : nullptr;
}

void ToolboxExposure::formUpdate(cbl::PanoramaProject* project)
{
    if (!project || !project->document)
        return;
    // The earlier state is put back at the end rather than false, so that a call made during
    // another update doesn't end that update's protection.
    const bool wasUpdating = updating;
    updating = true;

    auto* multi = dynamic_cast<cbl::PanoramaMultiRow*>(project->document);
    cbl::PanoramaOptions& o = project->options;
    const cbl::_panoconfig& c = o.panoConfig;
    cbl::InputImage* image = selectedImage(project);
    const cbl::VXRegistration::ExposureCorrection* record = image ? image->projection.exposure : nullptr;

    // Tabs: white balance only for multi-row projects.
    if (whiteBalanceTab) {
        // indexOf gives -1 for a page that is not in the tab widget. The tab is therefore added or
        // removed only when the kind of project changes, not on every update.
        const int at = ui.tabWidget->indexOf(whiteBalanceTab);
        if (multi && at < 0)
            ui.tabWidget->addTab(whiteBalanceTab,
                                 QCoreApplication::translate("exposureWidget", "Weißabgleich"));
        else if (!multi && at >= 0)
            ui.tabWidget->removeTab(at);
    }

    // Label of the selected image.
    int number = 0;
    // In a multi-row document the selection counts in connectedImages, but the label gives the
    // place among all images. The first connected image may be the fourth in images and is then
    // shown as number 4.
    if (image && multi) {
        const auto& all = multi->images;
        const auto found = std::find(all.begin(), all.end(), image);
        number = found == all.end() ? 0 : int(found - all.begin()) + 1;
    } else if (image) {
        number = project->editor->current + 1;
    }
    if (!image) {
        ui.expImageLabel->setText(QString());
    } else {
        const double v = multi ? multiRowExposure(record) : singleRowExposure(o, *image);
        // The engine's value is positive for darker, the label's for brighter, so the sign is
        // turned. Zero is handled apart, because negating it gives a negative zero that would
        // print as -0.00.
        const double shown = v == 0.0 ? 0.0 : -v;
        const char* source = v < 0.0 ? QT_TRANSLATE_NOOP("ToolboxExposure", "Bild %d: +%.2f EV") : QT_TRANSLATE_NOOP("ToolboxExposure", "Bild %d: %.2f EV");
        ui.expImageLabel->setText(cbl::fillPlaceholders(tr(source), QString::fromUtf8(source), number, shown));
    }

    // White balance of the selected image, relative to the panorama's.
    if (multi && record) {
        const double estimatedRed = record->useFitWB ? record->fitWB[0] : 1.0;
        const double estimatedBlue = record->useFitWB ? record->fitWB[2] : 1.0;
        // The estimate is divided by the image's ratio relative to the panorama's. With an
        // estimate of 1, an image ratio of 2 and a panorama ratio of 1, the result is 0.5, shown
        // as -1.00. Index 0 is red and 2 is blue.
        const double red = shownRatio(estimatedRed / (record->imageWB[0] * (1.0 / record->panoWB[0])));
        const double blue = shownRatio(estimatedBlue / (record->imageWB[2] * (1.0 / record->panoWB[2])));
        const char* source = QT_TRANSLATE_NOOP("ToolboxExposure", "Bild %d: R/B %s %s");
        ui.wbImageLabel->setText(cbl::fillPlaceholders(tr(source), QString::fromUtf8(source), number,
                                                       signedEV("+%.2f/", "%.2f/", red),
                                                       signedEV("+%.2f EV", "%.2f EV", blue)));
    } else {
        ui.wbImageLabel->setText(QString());
    }

    ui.expCorrCheck->setChecked(c.exposureAutoCorrect);
    ui.expMatchCheck->setChecked(c.exposureAutoMatch);

    showValue(ui.manualOverallEVBar, c.exposureOffset);
    // The half added rounds to the nearest percent: 0.666 becomes 67.1 and shows as 67. Slider and
    // box get the same number, so they can't disagree.
    const int matchPercent = position(o.exposureMatchAmount * 100.0 + 0.5, 0, 100);
    ui.expMatchAmBar->setValue(matchPercent);
    ui.expMatchAmBox->setValue(matchPercent);
    for (QWidget* w : {static_cast<QWidget*>(ui.expMatchAmBar), static_cast<QWidget*>(ui.expMatchAmBox),
                       static_cast<QWidget*>(ui.expMatchLabel2)})
        w->setEnabled(c.exposureAutoMatch);
    // The offset is stored in slider steps, so the slider takes it unchanged and the box a value
    // in EV: 40 steps are 0.5 EV.
    showValue(ui.manualOverallEVBox, c.exposureOffset / 80.0);
    const int strength = position(c.exposureCorrectionAmount, 0, 100);
    ui.expCorrAmBar->setValue(strength);
    ui.expCorrAmBox->setValue(strength);
    for (QWidget* w : {static_cast<QWidget*>(ui.expCorrAmBar), static_cast<QWidget*>(ui.expCorrAmBox),
                       static_cast<QWidget*>(ui.expAmLabel2)})
        w->setEnabled(c.exposureAutoCorrect);

    // A factor of 2 gives 1 EV, thus 80 on the slider. A negative factor gives NaN, which
    // showValue turns into 0.
    const double panoRed = std::log2(o.exposureValues[0]);
    const double panoBlue = std::log2(o.exposureValues[2]);
    showValue(ui.wbGlobalRedBar, 80.0 * panoRed);
    showValue(ui.wbGlobalRedBox, panoRed);
    showValue(ui.wbGlobalBlueBar, 80.0 * panoBlue);
    showValue(ui.wbGlobalBlueBox, panoBlue);

    QSlider* balanceBars[] = {ui.wbImgRedBar, ui.wbImgBlueBar};
    QDoubleSpinBox* balanceBoxes[] = {ui.wbImgRedBox, ui.wbImgBlueBox};
    if (!image) {
        ui.expMatchBrightBar->setValue(0);
        ui.expMatchBrightBar->setEnabled(false);
        showValue(ui.expMatchBrightBox, 0.0);
    } else {
        // The minus sign makes the control count brightness: an imageExposure of 0.5 shows as +1
        // EV, 80 on the slider. Without a record the exposure is taken as 1, thus 0 EV, and the
        // control can still be used.
        const double brightness = -std::log2(record ? record->imageExposure : 1.0);
        showValue(ui.expMatchBrightBar, 80.0 * brightness);
        ui.expMatchBrightBar->setEnabled(true);
        showValue(ui.expMatchBrightBox, brightness);
        ui.expMatchBrightBox->setEnabled(true);
    }
    // An image without a record has no balance of its own to show or edit.
    for (int k = 0; k < 2; ++k) {
        // The loop counts two controls, but the record has three channels: k = 0 reads red at
        // index 0, k = 1 reads blue at index 2. A factor of 2 shows as +1 in the box and 80 on the
        // slider.
        const double factor = record ? std::log2(record->imageWB[k == 0 ? 0 : 2]) : 0.0;
        showValue(balanceBars[k], 80.0 * factor);
        showValue(balanceBoxes[k], factor);
        balanceBars[k]->setEnabled(record != nullptr);
        balanceBoxes[k]->setEnabled(record != nullptr);
    }

    ui.Label2->setEnabled(image != nullptr);
    ui.exposureNoBandBox->setChecked(cbl::globalConfig.hideImageFrame);
    ui.wbMatchCheck->setChecked(o.whiteBalanceAutoCorrect);

    // Must come after the last control is written, as a value set later would look like the user's
    // own change.
    updating = wasUpdating;
}
