// What the exposure panel's controls write into the document, and the refresh
// that follows every change.
#include "app/toolbox/toolbox_exposure.h"

#include "app/shell/commands/stitch_engine.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/progress.h"
#include "app/shell/startup.h"
#include "app/views/preview_renderer.h"
#include "engine/document/global_config.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/geometry/exposure_correction.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "engine/singlerow/panorama_single_row.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QSignalBlocker>
#include <QSlider>

#include <cmath>

namespace {

// Tables argument of the lookup-table update.
constexpr int kAfterSwitch = -1;
// Both constants are negative, so they cannot be mistaken for an image index; the per-image
// setters pass editor->current in their place.
constexpr int kAfterPanoramaValue = -2;

// A window is returned when its project, document and editor are all present, so the slots
// dereference these three without further checks. Canvas and renderer are not covered and are
// tested where they are used.
MDIChildWin* activeWindow()
{
    MDIChildWin* w = PanoMain ? cbl::startup::activeDocument(*PanoMain) : nullptr;
    return w && w->project && w->project->document && w->project->editor ? w : nullptr;
}

void repaintView(MDIChildWin* w)
{
    if (w->canvas)
        w->canvas->viewport()->update();
}

// After a change: new lookup tables, the view drawn again, the toolbox refreshed
// (quiet, a slider following its box, says nothing meanwhile) and the overview told.
void refresh(ToolboxBase& panel, MDIChildWin* w, int tables, QWidget* quiet = nullptr)
{
    // The tables come first, since the renderer is then marked invalid and the view asked to draw
    // from them.
    w->project->document->UpdateImgLUTs(tables);
    if (w->renderer)
        w->renderer->setInvalid();
    repaintView(w);
    {
        // A null quiet is fine, as QSignalBlocker ignores a null object. The inner scope ends the
        // blocking before the main window is told.
        const QSignalBlocker blocker(quiet);
        panel.parentFormUpdate();
    }
    w->notifyMain(1711);
}

// Qt writes the minus itself, so just values above zero need a prefix; zero shows without a sign.
void showSign(QDoubleSpinBox* box, double value)
{
    box->setPrefix(value > 0.0 ? QStringLiteral("+") : QString());
}

// Slider steps per EV.
double factorOfSteps(int steps)
{
    // 80 steps double the value: 80 gives 2.0, 0 gives 1.0, -40 gives about 0.707. The divisor
    // must stay a floating-point number, or steps below 80 would be cut to 0.
    return std::pow(2.0, steps / 80.0);
}

} // namespace

void ToolboxExposure::expCorrCheckClicked()
{
    MDIChildWin* w = activeWindow();
    if (!w || updating)
        return;
    w->project->options.panoConfig.exposureAutoCorrect = ui.expCorrCheck->isChecked();
    refresh(*this, w, kAfterSwitch);
}

void ToolboxExposure::expMatchCheckClicked()
{
    MDIChildWin* w = activeWindow();
    if (!w || updating)
        return;
    w->project->options.panoConfig.exposureAutoMatch = ui.expMatchCheck->isChecked();
    refresh(*this, w, kAfterSwitch);
}

// The flag lives in the global configuration rather than in the project, so it applies across
// documents. Repainting is enough here: no table is rebuilt and the panel is not refreshed.
void ToolboxExposure::exposureNoBandBoxClicked()
{
    MDIChildWin* w = activeWindow();
    if (!w || updating)
        return;
    cbl::globalConfig.hideImageFrame = ui.exposureNoBandBox->isChecked();
    repaintView(w);
}

void ToolboxExposure::expCorrAmBarValueChanged(int value)
{
    MDIChildWin* w = activeWindow();
    if (!w || updating)
        return;
    w->project->options.panoConfig.exposureCorrectionAmount = value;
    refresh(*this, w, kAfterPanoramaValue);
}

// Bar and box hold the same whole number, so the bar's slot does the storing, its guards included.
void ToolboxExposure::expCorrAmBoxValueChanged(int value)
{
    expCorrAmBarValueChanged(value);
}

// The offset is stored in slider steps, 80 to one EV, so the bar's value goes in unchanged.
void ToolboxExposure::manualOverallEVBarValueChanged(int value)
{
    MDIChildWin* w = activeWindow();
    if (!w || updating)
        return;
    w->project->options.panoConfig.exposureOffset = value;
    refresh(*this, w, kAfterPanoramaValue);
}

void ToolboxExposure::manualOverallEVBoxValueChanged(double value)
{
    MDIChildWin* w = activeWindow();
    if (!w || updating)
        return;
    showSign(ui.manualOverallEVBox, value);
    // The box counts in EV and the field in steps: 1.5 EV is stored as 120. The bar is passed as
    // quiet because moving it to the nearest step would otherwise send a second, rounded value.
    w->project->options.panoConfig.exposureOffset = 80.0 * value;
    refresh(*this, w, kAfterPanoramaValue, ui.manualOverallEVBar);
}

void ToolboxExposure::expMatchAmBarValueChanged(int value)
{
    MDIChildWin* w = activeWindow();
    if (!w || updating)
        return;
    // The controls show percent and the option holds a fraction: 75 is stored as 0.75.
    w->project->options.exposureMatchAmount = value / 100.0;
    refresh(*this, w, kAfterPanoramaValue);
}

void ToolboxExposure::expMatchAmBoxValueChanged(int value)
{
    expMatchAmBarValueChanged(value);
}

// A null box means that the slider was moved; the slider may then speak during the refresh and the
// box keeps its prefix until the form is filled. An image without exposure data is left alone.
void ToolboxExposure::storeBrightness(double gain, QDoubleSpinBox* box)
{
    MDIChildWin* w = activeWindow();
    cbl::InputImage* image = w ? currentImage() : nullptr;
    if (!w || updating || !image || !image->projection.exposure)
        return;
    if (box)
        showSign(box, box->value());
    image->projection.exposure->imageExposure = gain;
    // The first and the last image of a closed circle show the same picture.
    cbl::PanoramaBase* doc = w->project->document;
    auto* single = dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(doc);
    const cbl::InputImages& images = doc->images;
    if (single && !single->importedPano() && w->project->options.panoConfig.full360 && images.size() >= 2) {
        // The images are compared by pointer. One that is neither first nor last gets no twin, and
        // the size check above keeps front and back two separate entries.
        cbl::InputImage* twin = image == images.front() ? images.back() : image == images.back() ? images.front()
                                                                                                  : nullptr;
        if (twin && twin->projection.exposure)
            twin->projection.exposure->imageExposure = gain;
    }
    refresh(*this, w, w->project->editor->current, box ? ui.expMatchBrightBar : nullptr);
}

void ToolboxExposure::expMatchBrightBarValueChanged(int value)
{
    // Gain is the reciprocal of the shown brightness: 80 steps, or +1 EV in the box, store 0.5,
    // and -1 EV stores 2.0. The white balance factors below are stored without this inversion.
    storeBrightness(1.0 / factorOfSteps(value), nullptr);
}

void ToolboxExposure::expMatchBrightBoxValueChanged(double value)
{
    storeBrightness(1.0 / std::pow(2.0, value), ui.expMatchBrightBox);
}

void ToolboxExposure::wbMatchCheckClicked()
{
    MDIChildWin* w = activeWindow();
    if (!w || updating)
        return;
    cbl::PanoramaOptions& o = w->project->options;
    o.whiteBalanceAutoCorrect = ui.wbMatchCheck->isChecked();
    auto* multi = dynamic_cast<cbl::PanoramaMultiRow*>(w->project->document);
    // The stitch runs when the option is switched on, no match has been made yet and the document
    // is multi-row. Switching off, or on again after a match, just refreshes.
    if (o.whiteBalanceAutoCorrect && !o.whiteBalanceMatched && multi) {
        // The white balance is estimated by the exposure step of a stitch from the aligned state.
        Progress::Show(0);
        // When the aligned state cannot be restored the stitch is skipped, yet the switch stays
        // stored, the progress display is closed and the refresh still follows.
        if (multi->restoreGAligned())
            cbl::engineSteps::steps.stitchMultirow(*multi, false, false, false, false);
        Progress::Close();
    }
    refresh(*this, w, kAfterSwitch);
}

// Channel indexes the colour factors: the slots pass 0 for red and 2 for blue, so index 1 is left
// as it is. A box comes together with its bar; a slider move passes null for both.
void ToolboxExposure::storePanoramaBalance(int channel, double factor, QDoubleSpinBox* box, QWidget* bar)
{
    MDIChildWin* w = activeWindow();
    if (!w || updating)
        return;
    // The logarithm undoes the caller's power of two, so the sign follows the EV in the box: a
    // factor of 0.5 gives -1 and no plus.
    if (box)
        showSign(box, std::log2(factor));
    w->project->options.exposureValues[channel] = factor;
    refresh(*this, w, kAfterPanoramaValue, bar);
}

void ToolboxExposure::wbGlobalRedBarValueChanged(int value)
{
    // The slider's 40 steps and the box's 0.5 EV both arrive as a factor of about 1.414.
    storePanoramaBalance(0, factorOfSteps(value), nullptr, nullptr);
}

void ToolboxExposure::wbGlobalRedBoxValueChanged(double value)
{
    storePanoramaBalance(0, std::pow(2.0, value), ui.wbGlobalRedBox, ui.wbGlobalRedBar);
}

void ToolboxExposure::wbGlobalBlueBarValueChanged(int value)
{
    storePanoramaBalance(2, factorOfSteps(value), nullptr, nullptr);
}

void ToolboxExposure::wbGlobalBlueBoxValueChanged(double value)
{
    storePanoramaBalance(2, std::pow(2.0, value), ui.wbGlobalBlueBox, ui.wbGlobalBlueBar);
}

// Works like storePanoramaBalance, but writes into the exposure data of the image from
// currentImage and asks for tables by the editor's current index instead of a panorama-wide code.
void ToolboxExposure::storeImageBalance(int channel, double factor, QDoubleSpinBox* box)
{
    MDIChildWin* w = activeWindow();
    cbl::InputImage* image = w ? currentImage() : nullptr;
    if (!w || updating || !image || !image->projection.exposure)
        return;
    if (box)
        showSign(box, box->value());
    image->projection.exposure->imageWB[channel] = factor;
    // Channel 0 pairs with the red slider and other channels with the blue one, so a further
    // channel would need its own case here.
    QSlider* paired = channel == 0 ? ui.wbImgRedBar : ui.wbImgBlueBar;
    refresh(*this, w, w->project->editor->current, box ? paired : nullptr);
}

void ToolboxExposure::wbImgRedBarValueChanged(int value)
{
    storeImageBalance(0, factorOfSteps(value), nullptr);
}

void ToolboxExposure::wbImgRedBoxValueChanged(double value)
{
    storeImageBalance(0, std::pow(2.0, value), ui.wbImgRedBox);
}

void ToolboxExposure::wbImgBlueBarValueChanged(int value)
{
    storeImageBalance(2, factorOfSteps(value), nullptr);
}

void ToolboxExposure::wbImgBlueBoxValueChanged(double value)
{
    storeImageBalance(2, std::pow(2.0, value), ui.wbImgBlueBox);
}
