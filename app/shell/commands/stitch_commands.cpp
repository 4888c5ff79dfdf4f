// The main window's stitching commands: aligning a project (partial or 360-degree single-row
// panoramas, the multi-row alignment run), its re-alignment, and the way into the render
// mode. The questions that must be settled before a run come first; while the engine runs
// the window is locked and the progress dialog is open.
#include "app/shell/commands/command_frame.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/mainwindow/my_mdi_area.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "common/placeholders.h"
#include "app/shell/progress.h"
#include "app/shell/prompts.h"
#include "app/shell/commands/stitch_engine.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/mainwindow/window_refresh.h"
#include "app/toolbox/toolbox_dialog.h"
#include "app/views/display_props.h"
#include "app/views/preview_renderer.h"
#include "engine/document/global_config.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/features/hessian_detector.h"
#include "engine/features/image_match.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "engine/singlerow/panorama_single_row.h"

#include <QApplication>
#include <QCheckBox>
#include <QTabWidget>

#include <vector>

using cbl::globalConfig;
using namespace cbl::refresh;
namespace steps = cbl::engineSteps;

namespace {

// Only an explicit Yes returns true; any other result of the box counts as No. The text is
// translated here, so callers pass the untranslated literal wrapped in QT_TRANSLATE_NOOP, which
// makes it visible to the translation tools.
bool askYesNo(const char* text)
{
    return cbl::prompts::box(PanoMain, QMessageBox::Warning, QObject::tr("Hinweis"), QObject::tr(text),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

// A project without an editor counts as mode 0, so the callers that compare with 0 skip their
// enterMode call for it.
int currentMode(const MDIChildWin* window)
{
    return window->project->editor ? int(window->project->editor->mode) : 0;
}

// The help overlay is off while an engine runs and comes back afterwards.
class OverlayOff {
public:
    // The previous state is remembered before the flag is cleared. Without a renderer nothing is
    // remembered and nothing comes back later.
    explicit OverlayOff(MDIChildWin* window) : window_(window)
    {
        wasActive_ = window_->renderer && window_->renderer->tooltip.active;
        if (window_->renderer)
            window_->renderer->tooltip.active = false;
    }
    ~OverlayOff() { restore(); }
    void restore()
    {
        // The renderer is looked up through the window again instead of being kept from the
        // constructor, so one that has gone in the meantime is not touched.
        if (wasActive_ && window_->renderer)
            window_->renderer->tooltip.active = true;
        restored_ = wasActive_;
        wasActive_ = false;
    }
    // Stays true after a restore that switched the overlay back on, because restore() clears
    // wasActive_ and keeps the answer in restored_.
    bool wasActive() const { return restored_ || wasActive_; }

private:
    MDIChildWin* window_;
    bool wasActive_ = false;
    bool restored_ = false;
};

// The focal-length panel shows the setting's EXIF choice.
void initExifSwitch(cbl::PanoramaOptions& options)
{
    // The option is set before the panel is looked for, so the setting takes effect even when no
    // toolbox exists.
    options.useExif = globalConfig.useExifFocalLength;
    if (!Toolbox || !Toolbox->focalTool || !Toolbox->focalTool->exifButton)
        return;
    // setChecked does not emit clicked in Qt, therefore the click handler is called by hand when
    // the switch is on.
    Toolbox->focalTool->exifButton->setChecked(options.useExif);
    if (options.useExif)
        Toolbox->focalTool->exifButtonClicked();
}

void markFocalPanelPending()
{
    if (Toolbox && Toolbox->focalTool)
        Toolbox->focalTool->stitchPending = true;
}

void showTab(MDIChildWin* window, QWidget* page)
{
    QTabWidget* tabs = window->DisplayModeTab;
    const int index = tabs->indexOf(page);
    if (index >= 0 && tabs->currentIndex() != index) {
        // The page change must not trigger the slots connected to the tab widget. A caller that
        // needs their work does it itself, as AlignMultiRowPano does with mainControlChanged.
        const QSignalBlocker blocker(tabs);
        tabs->setCurrentIndex(index);
    }
}

// Null while nothing has been matched, so callers must test the result before reading count or
// rms.
const cbl::VXMatching::PairSet* largestSet(cbl::PanoramaMultiRow& doc)
{
    return doc.imageMatch ? doc.imageMatch->getLargestImgSet() : nullptr;
}

void exposureAndSize(cbl::PanoramaMultiRow& doc)
{
    // From state 10 on the exposure step is left out, while the size and the thumbnail are renewed
    // in every case.
    if (doc.status->stitchState <= 9)
        steps::steps.exposureCorrection(doc, doc.options->exposureMode == 1, doc.options->whiteBalanceAutoCorrect);
    steps::steps.sizeUpdate(doc);
    if (panoInterface.updateThumbnail)
        panoInterface.updateThumbnail();
}

// The re-alignment of an aligned document in modes 0 (bundle adjustment again) and 1 (new
// links and control points first).
void realignSteps(cbl::PanoramaMultiRow& doc, cbl::tOptimizeAlignMode mode)
{
    // Beyond state 4 the whole alignment part is skipped and only exposure and size are redone.
    // RealignMultirowPano sets state 3 beforehand so that this part does run.
    if (doc.status->stitchState <= 4) {
        // The alignment gets the first 66 percent of the progress bar, the exposure and size steps
        // the rest. The total is carried over, so the caller has to set it first.
        doc.progress = {0.0, 0.66, doc.progress.total};
        if (panoInterface.setStatus)
            panoInterface.setStatus(QObject::tr("Ausrichtung optimieren...").toStdWString().c_str());
        if (mode == 1) {
            // New links can join sets that were separate, so the sets are built again before the
            // connected images are derived from them. With no new link both stay as they are.
            if (steps::steps.addMissingLinks(doc) > 0) {
                steps::steps.createSets(doc);
                steps::steps.updateConnectedImages(doc, false);
            }
            steps::steps.optimizeBundleAdjust(doc, true);
            steps::steps.createSets(doc);
            const cbl::VXMatching::PairSet* set = largestSet(doc);
            // The sets must be current here, hence the createSets call just before. A set with 8
            // pairs and rms 1.2 is good; one with rms 1.5 is not, and neither is an empty or
            // missing one.
            const bool good = set && set->count > 0 && set->rms < 1.5;
            const size_t pairs = doc.imageMatch ? doc.imageMatch->pairs.size() : 0;
            // One flag per pair, filled by the geometric rearrangement. It is a vector of char
            // because std::vector<bool> has no array of bool to hand out, and it has at least one
            // element so that the pointer is valid without pairs.
            std::vector<char> done(pairs > 0 ? pairs : 1, 0);
            if (good)
                steps::steps.geometricRearrange(doc, reinterpret_cast<bool*>(done.data()));
            // Pairs the geometric pass did not mark are renewed one at a time. If the fit was not
            // good that pass never ran, so this covers all of them.
            for (size_t k = 0; k < pairs; ++k)
                if (!done[k])
                    steps::steps.rearrangeControlPoints(doc, int(k));
            // The control points have changed since the last adjustment, so the camera parameters
            // are fitted to the new ones.
            steps::steps.optimizeBundleAdjust(doc, true);
        } else if (mode == 0) {
            steps::steps.optimizeBundleAdjust(doc, false);
        }
        // Levelling comes after the last adjustment, since it works on the orientations which that
        // adjustment leaves behind.
        steps::steps.levelPanorama(doc);
    }
    doc.progress = {0.66, 1.0, doc.progress.total};
    exposureAndSize(doc);
}

} // namespace

// True means the run may go on; false is returned only when the user declines. Missing information
// never blocks a run: a single image without a usable EXIF focal length ends the check with true.
bool VexoraQT::EqualFocalLengthCheck(MDIChildWin* window)
{
    if (!window || !window->project || !window->project->document)
        return true;
    cbl::PanoramaBase* doc = window->project->document;
    cbl::PanoramaOptions& options = window->project->options;
    if (doc->panoramaType == 1 || options.focalCheckAnswered || doc->images.empty())
        return true;
    std::vector<double> focal;
    for (cbl::InputImage* image : doc->images) {
        double f = 0.0;
        if (!image || !image->metadata.exif || !image->metadata.exif->getFocalLength(&f) || !(f > 0.0))
            return true;
        focal.push_back(f);
    }
    double sum = 0.0;
    for (double f : focal)
        sum += f;
    // Keeps the division by the mean below away from values near zero.
    if (sum < 0.001)
        return true;
    const double mean = sum / double(focal.size());
    bool equal = true;
    for (double f : focal) {
        const double ratio = f / mean;
        // Each image may differ from the mean by up to 10 percent. 24 and 28 mm have the mean 26
        // and the ratios 0.92 and 1.08, so they pass; 24, 24 and 30 mm have the same mean, but 30
        // gives 1.15 and the question appears.
        equal = equal && ratio >= 0.9 && ratio <= 1.1;
    }
    if (equal)
        return true;
    if (!askYesNo(QT_TRANSLATE_NOOP("QObject", "Die Bilder wurden offenbar mit unterschiedlicher Brennweite aufgenommen.\nVexora erwartet, dass "
                  "alle Bilder mit gleicher Brennweite aufgenommen wurden,\nansonsten kann es zu Problemen beim "
                  "Zusammenfügen kommen.\nFortfahren?")))
        return false;
    // Only a Yes is remembered in the options. After a No the question comes again at the next
    // attempt.
    options.focalCheckAnswered = true;
    return true;
}

// Serves both stitching commands. A multi-row document is handed on to AlignMultiRowPano when the
// partial command is used; the 360-degree command accepts nothing but a single-row document of
// type 0.
void VexoraQT::stitchSingleRow(bool full360)
{
    // The action can still arrive while a dialog is open, and a second run must not start
    // underneath it.
    if (QApplication::activeModalWidget())
        return;
    MDIChildWin* window = activeWindow();
    if (!window || !window->project || !window->project->document)
        return;
    cbl::PanoramaProject* project = window->project;
    auto* single = dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(project->document);
    if (full360 && (!single || single->panoramaType != 0))
        return;
    // Stands before the multi-row branch because AlignMultiRowPano does not make this check
    // itself.
    if (!EqualFocalLengthCheck(window))
        return;
    if (!full360 && dynamic_cast<cbl::PanoramaMultiRow*>(project->document)) {
        const cbl::PanoramaOptions& o = project->options;
        AlignMultiRowPano(false, false, true, o.autoOptimize, o.optimizeModeR, o.optimizeModeF, false, cbl::alignNewLinks);
        return;
    }
    // Mode 1 is left alone for now. It is only left after the questions, so a user who cancels
    // there stays where he was.
    if (currentMode(window) != 0 && currentMode(window) != 1) {
        Progress::Show(0, this);
        enterMode(window, 0, 0);
        Progress::Close();
    }
    if (!single)
        return;
    // One loaded image that does not have 4 bytes per pixel is enough to switch the whole document
    // to 16-bit work. Images whose pixels are not loaded have no say.
    for (const cbl::InputImage* image : single->images)
        if (image && image->fullImage && image->fullImage->bytesPerPixel != 4)
            single->workIn16Bit = true;
    cbl::PanoramaOptions& options = project->options;
    if (single->panoramaType == 1)
        options.presetsConfirmed = true; // a document needs no presets
    const size_t images = single->images.size();
    // Yes opens the presets and ends this call without a run; No goes on with the present values.
    // Both set presetsConfirmed, so the question is not repeated for these options.
    if (!options.presetsConfirmed && images >= 2) {
        initExifSwitch(options);
        if (askYesNo(QT_TRANSLATE_NOOP("QObject", "Keine Vorgaben für Brennweite und Horizont eingestellt! Jetzt einstellen?"))) {
            markFocalPanelPending();
            on_actionPresets_triggered();
            // The toolbox is told which of the two stitching commands the presets were opened for.
            if (Toolbox)
                Toolbox->SetMode(cbl::editPresets, full360 ? taStitch360 : taStitch);
            options.presetsConfirmed = true;
            return;
        }
    } else if (images == 1 && project->status.stitchState <= 1) {
        if (!askYesNo(QT_TRANSLATE_NOOP("QObject", "Ein Panorama muss aus mindestens zwei Bildern bestehen. Trotzdem fortfahren?")))
            return;
    }
    options.presetsConfirmed = true;
    // The free space of the temporary folder is looked at once per window, before the first run.
    if (project->status.stitchState < 2 && !window->tempSpaceChecked && !window->CheckTempDirSpace())
        showPrefsDlg(true);
    // Set whatever the check found, so the preferences are offered from here no more than once per
    // window.
    window->tempSpaceChecked = true;
    if (currentMode(window) != 0)
        enterMode(window, 0, 0);

    Progress::Show(1, this);
    // From here to EnableAll there must be no early return, or the window would stay locked with
    // the progress dialog open.
    DisableAll();
    repaintView(window);
    bool done = false;
    bool overlayWasActive = false;
    {
        // The block ends the overlay's pause before the window is unlocked. The answer has to be
        // copied out first, as the object is gone afterwards.
        OverlayOff overlay(window);
        done = steps::steps.stitchSingleRow(*single, full360);
        overlayWasActive = overlay.wasActive();
    }
    EnableAll();
    Progress::Close();
    project->status.modified = true;
    zoomAsConfigured(activeWindow());
    if (!done) {
        // A failed run that is still in state 1 puts the editor into mode 1 on the first image, or
        // on -1 when there are no images. The window is switched to mode 1 after any failure.
        if (project->status.stitchState == 1 && project->editor) {
            project->editor->mode = cbl::tPanoEditMode(1);
            project->editor->current = single->images.empty() ? -1 : 0;
        }
        window->EditMode(1);
    }
    UpdateControls();
    updateViews(window);
    // The flag is cleared before the repaint below, so the overlay that was just switched back on
    // does not count as already drawn.
    if (overlayWasActive && window->renderer)
        window->renderer->tooltip.drawn = false;
    repaintView(window);
    window->refreshImageManager();
}

void VexoraQT::on_actionStitchPartial_triggered() { stitchSingleRow(false); }

void VexoraQT::on_actionStitch360_triggered() { stitchSingleRow(true); }

// Runs the first alignment or, with realign set, the re-alignment chosen by mode. quiet suppresses
// the question about missing images and the warning about a poor fit; keepView returns to the tab
// that was open at the start. The driver and optimization arguments are read only when realign is
// false.
void VexoraQT::AlignMultiRowPano(bool quiet, bool keepView, bool driverFlag, bool autoOptimize, int8_t optimizeModeR,
                                 int8_t optimizeModeF, bool realign, cbl::tOptimizeAlignMode mode)
{
    MDIChildWin* window = activeWindow();
    if (!window || !window->project)
        return;
    auto* doc = dynamic_cast<cbl::PanoramaMultiRow*>(window->project->document);
    if (!doc)
        return;
    cbl::PanoramaProject* project = window->project;
    cbl::PanoramaOptions& options = project->options;
    // Tab and mode are taken before enterMode is called, because they describe where the user came
    // from. Both are needed again after the run.
    QWidget* viewBefore = window->DisplayModeTab->currentWidget();
    const int modeBefore = currentMode(window);
    if (modeBefore != 0) {
        Progress::Show(0, this);
        enterMode(window, 0, 0);
        Progress::Close();
    }
    const size_t images = doc->images.size();
    if (!options.presetsConfirmed && images >= 2) {
        initExifSwitch(options);
        if (askYesNo(QT_TRANSLATE_NOOP("QObject", "Keine Vorgaben für die Brennweite eingestellt! Jetzt einstellen?"))) {
            markFocalPanelPending();
            on_actionPresets_triggered();
            // Confirmed before leaving, so the next start goes straight to the run. This call ends
            // without one.
            options.presetsConfirmed = true;
            return;
        }
    } else if (images == 1 && project->status.stitchState <= 1) {
        if (!askYesNo(QT_TRANSLATE_NOOP("QObject", "Ein Panorama muss aus mindestens zwei Bildern bestehen. Trotzdem fortfahren?")))
            return;
    }
    // Short focal lengths are taken for fisheye lenses unless the user set the presets.
    const double focal = options.panoConfig.manualFocalLength;
    // Reached unconfirmed only after the user declined to set presets. 12 mm gives kind 4, 15 mm
    // gives kind 3, and 16 mm leaves the kind unchanged. The flag must be set after this test,
    // otherwise the rule would never apply.
    if (!options.presetsConfirmed && focal <= 15.99 && globalConfig.stitch.autoStrongDistortion)
        options.lensKind = focal <= 13.5 ? 4 : 3;
    options.presetsConfirmed = true;
    Progress::Show(0, this);
    DisableAll();
    repaintView(window);

    // The body is repeated only when missingImagesQuestion returns true. Each pass expects the
    // window locked and the progress dialog open: the lines above do this for the first pass, the
    // question does it for a repeat.
    for (;;) {
        {
            const OverlayOff overlay(window);
            if (!realign) {
                const bool fisheye = options.lensKind == 3 || options.lensKind == 4;
                // The lens kind decides which of the two optimization settings counts. With kind
                // 3, optimizeModeR 1 and optimizeModeF 0 there is no refinement, and without
                // autoOptimize there is none for any lens.
                const bool refine = autoOptimize && (fisheye ? optimizeModeF : optimizeModeR) == 1;
                steps::steps.stitchMultirow(*doc, driverFlag, autoOptimize, refine, false);
            } else {
                // realignSteps passes the total on unchanged, so it is set here. The detector's
                // time counters are global and would otherwise go on adding to those of an earlier
                // run.
                doc->progress.total = 1.0;
                cbl::VXDetection::response_time = 0;
                cbl::VXDetection::find_time = 0;
                cbl::VXDetection::subscale_time = 0;
                if (mode == 2) {
                    // Mode 2 replaces the state 3 set by RealignMultirowPano with 2 and goes
                    // through the full multi-row run, not through realignSteps.
                    project->status.stitchState = 2;
                    options.panoConfig.focalMode = options.focalSearchChosen;
                    steps::steps.stitchMultirow(*doc, true, true, true, false);
                } else {
                    realignSteps(*doc, mode);
                }
            }
        }
        EnableAll();
        Progress::Close();
        project->status.modified = true;
        UpdateControls();
        updateViews(window);
        window->EditMode(0);
        if (window->renderer)
            window->renderer->setInvalid();
        window->refreshImageManager();

        const cbl::VXMatching::PairSet* set = largestSet(*doc);
        // An rms of 3.0 is still accepted, 3.1 is not. Without a set there is nothing to judge,
        // and a quiet run never counts as bad, so it does not lead to the input images either.
        const bool bad = set && set->rms > 3.0 && !quiet;
        // keepView goes first: even a poor fit does not move the user to another tab then.
        // Otherwise a poor fit shows the input images, and a good one shows the 2D view unless a
        // 2D or 3D view is already open.
        if (keepView) {
            if (window->DisplayModeTab->currentWidget() != viewBefore)
                showTab(window, viewBefore);
        } else if (bad) {
            showTab(window, window->InputImagesTab);
        } else if (window->DisplayModeTab->currentWidget() != window->View2DTab &&
                   window->DisplayModeTab->currentWidget() != window->View3DTab) {
            showTab(window, window->View2DTab);
        }
        // showTab blocks the tab widget's signals, so the window is told about the current page
        // here, also when it did not change.
        window->mainControlChanged(window->DisplayModeTab->currentIndex());
        if (window->DisplayModeTab->currentWidget() == window->View2DTab)
            window->ZoomFullView();
        repaintView(window);

        const int connected = int(doc->connectedImages.size());
        // With 10 images of which 8 are connected the question appears, provided the run was
        // started from mode 0 or 1. It takes the place of the poor-fit warning, as the function
        // returns after it.
        if (modeBefore <= 1 && int(doc->images.size()) > connected && !quiet && !realign) {
            if (missingImagesQuestion(window, *doc))
                continue; // again with more thorough detection
            return;
        }
        if (bad)
            cbl::prompts::box(this, QMessageBox::Warning, QObject::tr("Achtung"),
                              QObject::tr("Die Bilder im Panorama stimmen nur schlecht überein.\nMögliche Ursachen "
                                          "sind eine falsch bestimmte Brennweite, sehr große Linsenverzerrung\noder "
                                          "falsche Bildzuordnungen.\n\nSie sollten zunächst in der Bildübersicht "
                                          "prüfen, ob es sich nur um einzelne Bildverknüpfungen handelt,\ndiese "
                                          "können im Kontrollpunkteditor korrigiert werden,\noder ob unter "
                                          "\"Vorgaben\" die Brennweite oder Linsenkorrektur geändert werden muss."),
                              QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
}

// Returns true only for another run. In that case the window is left locked and the progress
// dialog open for the next pass of the caller's loop; the other answers leave the window usable.
bool VexoraQT::missingImagesQuestion(MDIChildWin* window, cbl::PanoramaMultiRow& doc)
{
    cbl::PanoramaProject* project = window->project;
    cbl::PanoramaOptions& options = project->options;
    const int n = int(doc.images.size()), c = int(doc.connectedImages.size());
    // Repeating is offered up to level 2. Each repeat raises the level by one, so after a run at
    // level 3 the choice disappears and the loop cannot go on for ever.
    const int q = options.panoConfig.detection;
    const bool meta = steps::steps.metaDataAvailable(doc);
    const char* head = QT_TRANSLATE_NOOP("QObject", "Es konnten nicht alle Einzelbilder im Panorama zugeordnet werden.\nFür %d von %d Bildern wurde "
                       "keine Zuordnung gefunden!\n\nSie können\n");
    const char* tail = nullptr;
    if (q <= 2)
        tail = meta ? QT_TRANSLATE_NOOP("QObject", "  a) Die Ausrichtung mit aufwändigerer Erkennung wiederholen\n  b) Die Zuordnung mit dem "
                      "Kontrollpunkteditor bearbeiten\n  c) Die fehlenden Bilder anhand ihrer Metadaten platzieren\n  "
                      "d) Fortfahren")
                    : QT_TRANSLATE_NOOP("QObject", "  a) Die Ausrichtung mit aufwändigerer Erkennung wiederholen\n  b) Die Zuordnung mit dem "
                      "Kontrollpunkteditor bearbeiten\n  c) Fortfahren");
    else
        tail = meta ? QT_TRANSLATE_NOOP("QObject", "  a) Die Zuordnung mit dem Kontrollpunkteditor bearbeiten\n  b) Die fehlenden Bilder anhand "
                      "ihrer Metadaten platzieren\n  c) Fortfahren")
                    : QT_TRANSLATE_NOOP("QObject", "  a) Die Zuordnung mit dem Kontrollpunkteditor bearbeiten\n  b) Fortfahren");
    // The head and the list of choices are translated one by one.
    const std::string source = std::string(head) + tail;
    // The numbers go in as missing images first, then the total: 10 images with 8 connected read
    // as 2 of 10. The source text is passed along in the same order of head and tail as the
    // translation.
    const QString text =
        cbl::fillPlaceholders(QObject::tr(head) + QObject::tr(tail), QString::fromUtf8(source.c_str()), n - c, n);
    enum Answer { useMetadata, repeat, edit, goOn };
    QVector<cbl::prompts::ChoiceButton> buttons;
    // Runs parallel to the buttons: entry k is the meaning of button k. A button added to one list
    // needs its answer at the same place in the other.
    QVector<Answer> answers;
    if (meta) {
        buttons.push_back({QObject::tr("Metadaten nutzen"), QMessageBox::ActionRole});
        answers.push_back(useMetadata);
    }
    if (q <= 2) {
        buttons.push_back({QObject::tr("Wiederholen"), QMessageBox::YesRole});
        buttons.push_back({QObject::tr("Bearbeiten"), QMessageBox::NoRole});
        buttons.push_back({QObject::tr("Fortfahren"), QMessageBox::ApplyRole});
        answers << repeat << edit << goOn;
    } else {
        buttons.push_back({QObject::tr("Bearbeiten"), QMessageBox::YesRole});
        buttons.push_back({QObject::tr("Fortfahren"), QMessageBox::NoRole});
        answers << edit << goOn;
    }
    const int clicked = cbl::prompts::choice(this, QMessageBox::Warning, QObject::tr("Achtung"), text, buttons);
    // An index that belongs to no button counts as going on without changes.
    if (clicked < 0 || clicked >= answers.size())
        return false;
    switch (answers[clicked]) {
    case repeat:
        Progress::Show(0, this);
        DisableAll();
        repaintView(window);
        // Back to state 2 for the new run, the same value a full re-alignment starts from.
        project->status.stitchState = 2;
        options.panoConfig.detection = q + 1;
        // The registration values are filled for the raised level, and the result is handed to the
        // document as its redetect flag.
        doc.redetect = steps::steps.setRegistrationQuality(options, q + 1);
        return true;
    case edit:
        // Opens at the editor's current image, or with -1 when there is no editor.
        OpenKeyPointEditor(window, project->editor ? project->editor->current : -1, -1);
        return false;
    case useMetadata: {
        Progress::Show(0, this);
        DisableAll();
        {
            const OverlayOff overlay(window);
            // Placing comes first, so that the exposure and size steps already include the added
            // images. The renderer is invalidated before the repaint, which happens while the
            // overlay is still off.
            steps::steps.placeFromMetadata(doc);
            if (doc.status->stitchState <= 9)
                steps::steps.exposureCorrection(doc, options.exposureMode == 1, options.whiteBalanceAutoCorrect);
            steps::steps.sizeUpdate(doc);
            if (window->renderer)
                window->renderer->setInvalid();
            if (panoInterface.updateThumbnail)
                panoInterface.updateThumbnail();
            repaintView(window);
        }
        project->status.modified = true;
        EnableAll();
        Progress::Close();
        window->refreshImageManager();
        return false;
    }
    case goOn: return false;
    }
    return false;
}

// Prepares an aligned document for another alignment and leaves the run to AlignMultiRowPano.
// Other document types are ignored.
void VexoraQT::RealignMultirowPano(cbl::tOptimizeAlignMode mode)
{
    MDIChildWin* window = activeWindow();
    if (!window || !window->project || !dynamic_cast<cbl::PanoramaMultiRow*>(window->project->document))
        return;
    cbl::PanoramaProject* project = window->project;
    project->options.panoConfig.focalMode = project->options.focalSearchChosen;
    // DiscardWarning returning true means that the user wants to keep the present result, so
    // nothing is re-aligned.
    if (project->status.stitchState >= 12 && DiscardWarning(project->document))
        return;
    const bool inputImages = window->DisplayModeTab->currentWidget() == window->InputImagesTab;
    enterMode(window, 3, 0);
    // Ends in mode 0, so AlignMultiRowPano finds no mode to leave and takes the tab selected below
    // as the one to keep.
    enterMode(window, 0, 0);
    // Read before the two mode changes. If the input images were open, they are brought back here,
    // since keepView preserves whatever is open when the run starts.
    if (inputImages) {
        showTab(window, window->InputImagesTab);
        repaintView(window);
    }
    // Low enough for the alignment part of realignSteps (up to 4) and for the exposure step (up to
    // 9).
    project->status.stitchState = 3;
    AlignMultiRowPano(false, true, false, false, 0, 0, true, mode);
}

void VexoraQT::on_actionRender_triggered()
{
    // Counts every request, including those that are turned away below.
    ++renderRequests;
    if (QApplication::activeModalWidget())
        return;
    MDIChildWin* window = activeWindow();
    if (!window || !window->project || !window->project->document)
        return;
    cbl::PanoramaProject* project = window->project;
    if (project->status.stitchState >= 12 && DiscardWarning(project->document))
        return;
    // The progress dialog covers only the change to mode 5. No rendering is started here.
    Progress::Show(0, this);
    enterMode(window, 5, 0);
    Progress::Close();
    updateViews(window);
    repaintView(window);
    UpdateControls();
    if (Toolbox)
        Toolbox->activateWindow();
}
