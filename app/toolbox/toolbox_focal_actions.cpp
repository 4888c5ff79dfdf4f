// The focal panel's slots, its camera and crop buttons, and OK and Cancel with
// the fisheye conversion of a single-row document into a multi-row one.
#include "app/dialogs/cam_edit_dialog.h"
#include "app/dialogs/crop_dialog.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/mainwindow/window_refresh.h"
#include "app/shell/progress.h"
#include "app/shell/prompts.h"
#include "app/shell/startup.h"
#include "app/shell/commands/stitch_engine.h"
#include "app/toolbox/focal_fields.h"
#include "app/toolbox/toolbox_dialog.h"
#include "app/toolbox/toolbox_focal.h"
#include "app/toolbox/toolbox_hotspots.h"
#include "engine/document/global_config.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/metadata/camera_database.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>

#include <cmath>
#include <map>

using namespace vxfocal;

// A lambda without captures converts to this plain function pointer, so cropImgButtonClicked
// reaches the modal loop through a variable that can be pointed elsewhere. A replacement has to
// return a QDialog result code, because the caller compares it with Accepted.
int (*ToolboxFocal::execCropDialog)(CropDialog& dialog) = [](CropDialog& dialog) { return dialog.exec(); };

namespace {

// The pointer leads into the active project's own options and dies with that project. The slots
// below therefore ask for it again on each call instead of keeping it; convertToMultiRow, for one,
// deletes the project it replaces. Null means that no project is active.
cbl::_panoconfig* activeConfig()
{
    cbl::PanoramaProject* project = activeProject();
    return project ? &project->options.panoConfig : nullptr;
}

// Everything of the options but the two viewer blobs and the output view, which stay the
// new document's own.
void copyPresetOptions(const cbl::PanoramaOptions& from, cbl::PanoramaOptions& to)
{
    // The copy goes field by field, so a field added to the options must be added here too, or the
    // converted document keeps its default for it.
    to.panoConfig = from.panoConfig;
    to.registration = from.registration;
    to.pixelType = from.pixelType;
    to.cylindricalOutput = from.cylindricalOutput;
    to.autoOptimize = from.autoOptimize;
    to.optimizeModeR = from.optimizeModeR;
    to.optimizeModeF = from.optimizeModeF;
    to.optimizeSwitch = from.optimizeSwitch;
    // Built-in arrays cannot be assigned, hence std::copy. The target array must be at least as
    // long as the source.
    std::copy(std::begin(from.optimizeValues), std::end(from.optimizeValues), std::begin(to.optimizeValues));
    // exposureMode and lensKind are only provisional here: convertToMultiRow overwrites both after
    // this call, with values taken from panoConfig.
    to.exposureMode = from.exposureMode;
    to.lensKind = from.lensKind;
    to.lensByte = from.lensByte;
    to.lensFixed = from.lensFixed;
    to.vignettingFixed = from.vignettingFixed;
    std::copy(std::begin(from.exposureValues), std::end(from.exposureValues), std::begin(to.exposureValues));
    to.whiteBalanceAutoCorrect = from.whiteBalanceAutoCorrect;
    to.whiteBalanceMatched = from.whiteBalanceMatched;
    to.exposureMatchAmount = from.exposureMatchAmount;
    to.sourceVersion = from.sourceVersion;
    to.horizonSwitch = from.horizonSwitch;
    to.maskControlPoints = from.maskControlPoints;
    to.workScale = from.workScale;
    to.singleRowScale = from.singleRowScale;
    to.useExif = from.useExif;
    to.exifFocalLength = from.exifFocalLength;
    to.cropFactorSet = from.cropFactorSet;
    to.cropFactor = from.cropFactor;
    to.presetsConfirmed = from.presetsConfirmed;
    to.focalCheckAnswered = from.focalCheckAnswered;
    to.focalSearchChosen = from.focalSearchChosen;
    to.viewpointNoticeShown = from.viewpointNoticeShown;
    std::copy(std::begin(from.singleRowAlign1), std::end(from.singleRowAlign1), std::begin(to.singleRowAlign1));
    std::copy(std::begin(from.singleRowAlign2), std::end(from.singleRowAlign2), std::begin(to.singleRowAlign2));
}

// Loads files into doc; a file that fails is reported by the loader and skipped, so the files
// after it still load.
void loadAll(cbl::PanoramaBase* doc, std::vector<std::wstring> files)
{
    // A round can append nothing and drop nothing, which would repeat the same request; the bound
    // on round ends the loop then.
    for (size_t round = 0; !files.empty() && round <= files.size() + 1; ++round) {
        const size_t before = doc->images.size();
        // The loader gets a copy of its own, so files still lists exactly what was asked for when
        // it is indexed by loaded below.
        std::vector<std::wstring> batch = files;
        const bool accepted =
            doc->loadImages(batch, cbl::globalConfig.exifAutoRotate, nullptr, cbl::globalConfig.mpsr, false);
        const size_t loaded = doc->images.size() - before;
        // Past this return loaded is smaller than files.size(), which keeps files[loaded] in
        // range.
        if (loaded >= files.size() || (!accepted && loaded == 0))
            return;
        // The first file not appended either failed or was skipped after another's failure.
        const bool failed = files[loaded] == cbl::lastLoadFailure.file;
        // The appended files leave the list, and with them the one that failed. With A, B and C
        // where B fails after A was appended, loaded is 1 and files[1] is the failure, so two
        // entries go and the next round asks for C alone.
        files.erase(files.begin(), files.begin() + long(loaded + (failed ? 1 : 0)));
    }
}

// An empty name stands for an image that is null or has no work image. convertToMultiRow leaves
// such images out when it collects files and relies on the empty name finding no crop circle
// later.
std::wstring fileOf(const cbl::InputImage* image)
{
    return image && image->workImage ? image->workImage->fileInfo.fileName : std::wstring();
}

} // namespace

void ToolboxFocal::gridPreview(MDIChildWin* window)
{
    // The grid-alignment panel's preview of the placement joins here once that panel has one.
    (void)window;
}

void ToolboxFocal::estEditValueChanged(int value)
{
    if (cbl::_panoconfig* c = activeConfig())
        c->focalTolerance = value;
}

void ToolboxFocal::focalLengthModeIndexChanged(int)
{
    // A refresh fills this box too. Without the check on updating, that would count as a choice
    // and start another mode change with another refresh.
    if (!activeProject() || updating)
        return;
    // The three radio slots below pass modes 0, 1 and 2 to the same function, so box and buttons
    // are two ways to one setting. The refresh that follows brings the control that was not used
    // in line with the document.
    setFocalModes(ui.focalLengthMode->currentIndex());
    parentFormUpdate();
}

void ToolboxFocal::focLenUnRadioClicked()
{
    if (!activeProject() || updating)
        return;
    setFocalModes(0);
    parentFormUpdate();
}

void ToolboxFocal::focLenEsRadioClicked()
{
    if (!activeProject() || updating)
        return;
    setFocalModes(1);
    parentFormUpdate();
}

void ToolboxFocal::focLenExRadioClicked()
{
    if (!activeProject() || updating)
        return;
    setFocalModes(2);
    parentFormUpdate();
}

void ToolboxFocal::filmWidthValueChanged(double value)
{
    if (cbl::_panoconfig* c = activeConfig()) {
        // Choosing a film type overwrites a width typed here, since camTypeBoxIndexChanged writes
        // width and height from its table.
        c->sensorWidth = value;
        gridPreview(activeWindow());
    }
}

void ToolboxFocal::filmHeightValueChanged(double value)
{
    if (cbl::_panoconfig* c = activeConfig()) {
        c->sensorHeight = value;
        gridPreview(activeWindow());
    }
}

// Lets the user describe the camera named by the EXIF data and then matches the project's metadata
// against the database again. The matching and the refresh also run after a cancelled dialog.
void ToolboxFocal::defineButtonClicked()
{
    cbl::PanoramaProject* project = activeProject();
    if (!project || !cbl::Digicams)
        return;
    cbl::PanoramaMetadata& m = project->metadata;
    // The entry is keyed by the EXIF make and model, so both must be present. A project whose
    // cameraMake is already filled, or whose focal length is 0, is left alone.
    if (m.exifMake.empty() || m.exifModel.empty() || !m.cameraMake.empty() || m.focalLength == 0.0)
        return;
    // A negative result means that the database has no such camera. The new entry then starts with
    // the EXIF names both as its own names and as the names it is found by.
    const int found = cbl::Digicams->getDigicam(m.exifMake, m.exifModel);
    cbl::_digicam entry;
    if (found >= 0) {
        entry = cbl::Digicams->cameras[size_t(found)];
    } else {
        entry.make = m.exifMake;
        entry.model = m.exifModel;
        entry.exifMake = m.exifMake;
        entry.exifModel = m.exifModel;
    }
    CamEditDialog dialog(widget);
    dialog.setRecord(entry);
    // Until the dialog is accepted only the local entry is handled, so cancelling leaves the list
    // as it was. The list in memory changes before the file is written; after a failed save the
    // message appears, but the entry still serves the matching below.
    if (dialog.run() == QDialog::Accepted) {
        dialog.getRecord(entry);
        if (found >= 0)
            cbl::Digicams->cameras[size_t(found)] = entry;
        else
            cbl::Digicams->cameras.push_back(entry);
        // Only the user's own database is written: the program folder is shared and read-only.
        if (!cbl::Digicams->saveDB(AppDataDir + L"camdb.dat"))
            cbl::prompts::box(widget, QMessageBox::Critical, QObject::tr("Fehler"),
                              QObject::tr("Fehler beim Speichern! Datenträger voll oder schreibgeschützt!"), QMessageBox::Ok,
                              QMessageBox::Ok);
    }
    const cbl::InputImages& images = project->document->images;
    m.checkDigicam(images.empty() || !images.front() ? nullptr : images.front()->metadata.exif);
    updateCamBox();
    parentFormUpdate();
}

void ToolboxFocal::converterBoxClicked()
{
    cbl::PanoramaProject* project = activeProject();
    if (!project)
        return;
    // The switch is stored before takeExifValue runs, because the focal length computed there
    // depends on the converter.
    project->options.cropFactorSet = ui.converterBox->isChecked();
    if (project->options.useExif)
        takeExifValue(project);
    parentFormUpdate();
    gridPreview(activeWindow());
}

void ToolboxFocal::converterEditValueChanged(double value)
{
    // A refresh showing the stored factor is no edit of it.
    cbl::PanoramaProject* project = activeProject();
    // While updating is set the value comes from the document, and storing it again could round it
    // a second time.
    if (!project || updating)
        return;
    cbl::PanoramaOptions& o = project->options;
    // The factor is kept in thousandths and rounded by the added half: 1.6 becomes 1600.5 and is
    // cut to 1600. Sixteen bits hold factors up to 65.535.
    o.cropFactor = int(uint16_t(std::trunc(value * 1000.0 + 0.5)));
    // The focal box follows without counting as typed: typing there switches EXIF use off.
    updating = true;
    ui.focalLength->setValue(o.useExif ? takeExifValue(project) : o.panoConfig.manualFocalLength);
    // Plain false is right here: the slot returns at its top when updating is already set, so the
    // flag was false on entry.
    updating = false;
    // focalLengthValueChanged returned early because of updating, so the label it normally
    // refreshes is brought up to date here.
    if (!project->document->images.empty())
        updateHFovLabel();
    gridPreview(activeWindow());
}

void ToolboxFocal::cropImgButtonClicked()
{
    MDIChildWin* window = activeWindow();
    cbl::PanoramaProject* project = activeProject();
    if (!project)
        return;
    cbl::PanoramaBase* doc = project->document;
    auto* dialog = new CropDialog(widget, doc);
    // The application's family: the one the form names is not on every system.
    QFont font(QApplication::font().family(), 7, 75);
    // The pixel size replaces the 7 points given to the constructor, so the text does not grow
    // with the screen's resolution setting.
    font.setPixelSize(13);
    font.setStyleStrategy(QFont::NoAntialias);
    dialog->thumbFont = font;
    dialog->zoomStep = 15;
    const int result = execCropDialog(*dialog);
    // Anything but Accepted puts the old circles back. savedCrops is matched to the images by
    // position, so it is used only when both counts agree. The cast assigns just the crop part of
    // each projection and leaves its other values alone.
    if (result != QDialog::Accepted && dialog->savedCrops.size() == doc->images.size()) {
        for (size_t i = 0; i < doc->images.size(); ++i)
            if (doc->images[i])
                static_cast<cbl::_CircularCrop&>(doc->images[i]->projection) = dialog->savedCrops[i];
    }
    // The dialog has a parent that would keep it until the page itself goes, so it is freed here,
    // after savedCrops has been read.
    delete dialog;
    cbl::refresh::repaintView(window);
}

// Takes a typed focal length, which may also end the use of EXIF and pick another lens code. Calls
// made while updating is set are dropped, so a value shown by code does none of this.
void ToolboxFocal::focalLengthValueChanged(double value)
{
    MDIChildWin* window = activeWindow();
    cbl::PanoramaProject* project = activeProject();
    if (!project || updating)
        return;
    cbl::PanoramaOptions& o = project->options;
    o.panoConfig.manualFocalLength = value;
    // Typing exactly the EXIF 35 mm value leaves EXIF use as it is; a different number switches it
    // off.
    if (value != project->metadata.focalLength35)
        o.useExif = false;
    if (cbl::globalConfig.stitch.autoStrongDistortion) {
        bool changed = false;
        // A short focal length picks the lens once, as autoLensChosen then blocks this branch: 12
        // gives code 4 and 15 gives code 3, but 15 typed after 12 leaves code 4. A value above
        // 15.99 sets code 1 whatever the flag says.
        if (value <= 15.99 && !project->status.autoLensChosen) {
            lensCode(project) = value <= 13.5 ? 4 : 3;
            project->status.autoLensChosen = true;
            changed = true;
        } else if (value > 15.99) {
            lensCode(project) = 1;
            changed = true;
        }
        if (changed)
            parentFormUpdate();
    }
    if (!project->document->images.empty())
        updateHFovLabel();
    gridPreview(window);
}

void ToolboxFocal::detectionBoxIndexChanged(int)
{
    if (cbl::_panoconfig* c = activeConfig())
        c->detection = ui.detectionBox->currentIndex();
}

void ToolboxFocal::badCPRemovalBoxClicked()
{
    if (cbl::PanoramaProject* project = activeProject())
        project->options.autoOptimize = ui.badCPRemovalBox->isChecked();
}

void ToolboxFocal::metaDataAlignBoxClicked()
{
    cbl::PanoramaProject* project = activeProject();
    // The cast gives null for a missing project as well as for a document of another kind, so one
    // test covers both.
    auto* multi = project ? dynamic_cast<cbl::PanoramaMultiRow*>(project->document) : nullptr;
    if (!multi)
        return;
    multi->grid.setMetaDataEnabled(ui.metaDataAlignBox->isChecked(), multi);
    parentFormUpdate();
}

void ToolboxFocal::vignettingBoxClicked()
{
    // vignettingMode, like lensCode, is assigned to directly: it refers to the stored setting of
    // the given project.
    if (cbl::PanoramaProject* project = activeProject())
        vignettingMode(project) = ui.vignettingBox->isChecked() ? 1 : 0;
}

void ToolboxFocal::projComboBoxIndexChanged(int index)
{
    cbl::_panoconfig* c = activeConfig();
    if (!c)
        return;
    // Index 1 is the sphere and any other index the cylinder. updating is not checked, so the tip
    // also follows an index set by code.
    c->horizonFlag = index == 1;
    const QString tip = index == 1 ? QObject::tr("Panorama wird auf eine Kugelform projiziert")
                                   : QObject::tr("Panorama wird auf eine Zylinderform projiziert");
    ui.projComboBox->setStatusTip(tip);
    ui.projComboBox->setToolTip(tip);
}

void ToolboxFocal::lensComboIndexChanged(int)
{
    MDIChildWin* window = activeWindow();
    cbl::PanoramaProject* project = activeProject();
    if (!project || updating)
        return;
    const int chosen = ui.lensCombo->currentIndex();
    // The old code must be read before the next line overwrites it, as the comparison below needs
    // both.
    const int old = lensCode(project);
    lensCode(project) = chosen;
    // True when the choice enters or leaves the fisheye lenses, or swaps one fisheye lens for
    // another. A change between two other lenses only stores the code and needs no refresh of the
    // form.
    const bool crossed = isFisheye(old) != isFisheye(chosen) || (isFisheye(old) && old != chosen);
    if (crossed) {
        if (isFisheye(chosen)) {
            // 1000 thousandths is a converter factor of 1, so it changes nothing. Setting
            // autoLensChosen keeps a short focal length typed later from replacing the lens chosen
            // by hand.
            project->options.cropFactor = 1000;
            project->status.autoLensChosen = true;
        }
        parentFormUpdate();
        cbl::refresh::repaintView(window);
    }
    gridPreview(window);
}

void ToolboxFocal::horizonEditValueChanged(int value)
{
    cbl::_panoconfig* c = activeConfig();
    if (!c || updating)
        return;
    // The box counts against the stored fraction: 30 is kept as 0.7, 0 as 1.0 and 100 as 0.0.
    c->horizonPos = (100 - value) / 100.0;
    cbl::refresh::repaintView(activeWindow());
}

// Stores the film type and then its width and height. For type 0 with EXIF in use, the focal mode
// is first set anew and the EXIF focal length taken again.
void ToolboxFocal::camTypeBoxIndexChanged(int)
{
    cbl::PanoramaProject* project = activeProject();
    if (!project || updating)
        return;
    cbl::PanoramaOptions& o = project->options;
    cbl::_panoconfig& c = o.panoConfig;
    const int type = ui.camTypeBox->currentIndex();
    c.sensorFormat = type;
    if (type == 0 && o.useExif) {
        setFocalModes(1);
        parentFormUpdate();
        // The index is read after the refresh above, so it is the one the form shows for mode 1
        // and not the one from before the change. Swapping the two steps would apply the old
        // index.
        setFocalModes(ui.focalLengthMode->currentIndex());
        parentFormUpdate();
        // Written after both mode changes, so 10 stands whatever they did to the tolerance. EXIF
        // use is tested afresh below for the same reason.
        c.focalTolerance = 10;
        if (o.useExif)
            takeExifValue(project);
    }
    // The table has rows for 0 to 5 only. Another index, such as -1 for no selection, keeps its
    // sensorFormat but leaves the film size unchanged.
    if (type < 0 || type > 5) {
        parentFormUpdate();
        return;
    }
    // Rows are width and height in the order of the entries in camTypeBox. A new entry needs a row
    // here and a higher bound in the check above.
    static const double kFilm[6][2] = {{36, 24}, {36, 24}, {30.2, 10}, {30.2, 16.7}, {25.2, 16.7}, {36, 24}};
    c.sensorWidth = kFilm[type][0];
    c.sensorHeight = kFilm[type][1];
    parentFormUpdate();
    gridPreview(activeWindow());
}

void ToolboxFocal::gridAlignButtonClicked()
{
    auto* toolbox = qobject_cast<ToolboxDialog*>(parentWidget);
    // The page must really sit inside this toolbox dialog, since SetMode acts on that dialog.
    if (!activeProject() || !toolbox || widget->window() != toolbox)
        return;
    // The flag comes first, because entering the same mode and action again is what lets the other
    // panel take this one's place.
    gridAlignMode = true;
    toolbox->SetMode(toolbox->mode, toolbox->action);
}

// Builds a multi-row project from the old one's options, files and crop circles, puts it into the
// window and deletes the old project. Pointers to the old project or its document are dangling
// afterwards.
void ToolboxFocal::convertToMultiRow(MDIChildWin* window)
{
    cbl::PanoramaProject* old = window->project;
    if (cbl::globalConfig.fisheyeModeMessage) {
        const bool ticked = cbl::prompts::note(
            widget, QObject::tr("Hinweis"), QObject::tr("Für Fischaugenbilder wird in den kontrollpunkt-gestützten Modus umgeschaltet!"),
            QCoreApplication::translate("NotificationBox", "Diesen Hinweis nicht mehr anzeigen"));
        cbl::globalConfig.fisheyeModeMessage = !ticked;
    }
    // Cursor and progress display are undone by the matching calls after loading, so a return
    // added in between would leave both on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Progress::Show(0, nullptr);

    // The image manager shows the old document's images: it goes first, and is built anew on request.
    window->removeImageManager();
    const std::wstring name = old->document->name;
    const int number = old->status.documentNumber;
    std::vector<std::wstring> files;
    std::map<std::wstring, cbl::_CircularCrop> crops;
    for (const cbl::InputImage* image : old->document->images) {
        const std::wstring file = fileOf(image);
        if (file.empty())
            continue;
        files.push_back(file);
        // emplace keeps the first circle for a file name, so a file that is in the document twice
        // gets the circle of its first image both times.
        crops.emplace(file, static_cast<const cbl::_CircularCrop&>(image->projection));
    }

    // The new project exists before the old one goes, so nothing ever points at a freed one.
    auto* fresh = new cbl::PanoramaProject(name, number, 2);
    copyPresetOptions(old->options, fresh->options);
    // The lens and vignetting settings come from panoConfig, replacing what copyPresetOptions put
    // into exposureMode and lensKind. These lines must therefore stay below that call. Code 128
    // turns into 1; other codes pass unchanged.
    fresh->options.exposureMode = old->options.panoConfig.vignettingMode;
    const int code = old->options.panoConfig.lensKind;
    fresh->options.lensKind = code == 128 ? 1 : code;
    // The old document's hotspots go with it: the hotspot panel's popup and the view forget them.
    if (Toolbox && Toolbox->hotspotsTool)
        Toolbox->hotspotsTool->forgetHotspots(window, nullptr);
    // The window gets the new project and a renderer for it before the old project is deleted, so
    // neither is left with the freed one.
    window->project = fresh;
    window->changeRenderer();
    delete old;

    loadAll(fresh->document, files);
    // Crop circles follow their files: a file that failed to load shifts no other circle.
    for (cbl::InputImage* image : fresh->document->images) {
        // A null image yields an empty name, and no circle is stored under that, so the test of
        // image on the next line still comes in time.
        const auto found = crops.find(fileOf(image));
        if (image && found != crops.end())
            static_cast<cbl::_CircularCrop&>(image->projection) = found->second;
    }

    Progress::Close();
    QApplication::restoreOverrideCursor();
    // The editor starts with nothing selected after the conversion, whereas leaveAtLoadedLevel
    // selects the first image.
    if (fresh->status.stitchState == 1 && fresh->editor) {
        fresh->editor->mode = cbl::tPanoEditMode(1);
        fresh->editor->current = -1;
        window->EditMode(1);
    }
    window->UpdateTitle();
    if (PanoMain)
        PanoMain->UpdateControls();
    cbl::refresh::repaintView(window);
}

void ToolboxFocal::leaveAtLoadedLevel(MDIChildWin* window)
{
    cbl::PanoramaProject* project = window->project;
    cbl::refresh::enterMode(window, 0, 0);
    auto* toolbox = qobject_cast<ToolboxDialog*>(parentWidget);
    if (stitchPending) {
        // Cleared before the command runs: if the stitch opens this panel again and sets the flag,
        // that new value must not be wiped afterwards.
        stitchPending = false;
        const toolboxAction action = toolbox ? toolbox->action : taNone;
        if (PanoMain && action == taStitch360)
            PanoMain->on_actionStitch360_triggered();
        else if (PanoMain && action == taStitch)
            PanoMain->on_actionStitchPartial_triggered();
    } else if (project->status.stitchState == 1 && project->editor) {
        project->editor->mode = cbl::tPanoEditMode(1);
        // Index 0 is valid only when there is an image; -1 means no selection.
        project->editor->current = project->document->images.empty() ? -1 : 0;
        window->EditMode(1);
    }
    if (PanoMain)
        PanoMain->UpdateControls();
    cbl::refresh::repaintView(window);
}

void ToolboxFocal::okClicked(MDIChildWin* window)
{
    if (!window || !window->project || !window->project->document)
        return;
    // Remembered before the conversion, which would make the answer true. A document converted
    // just now thus skips the detection settings below and keeps the copied ones.
    const bool wasMultiRow = isMultiRow(window->project);
    // Both flags are cleared before the conversion, so the copied options carry the cleared values
    // too.
    window->project->options.lensFixed = false;
    window->project->options.vignettingFixed = false;
    if (!wasMultiRow && isFisheye(lensCode(window->project)))
        convertToMultiRow(window);

    // Read from the window again, because the conversion may have deleted the project that was
    // there at the top.
    cbl::PanoramaProject* project = window->project;
    auto applyQuality = [&] {
        auto* multi = dynamic_cast<cbl::PanoramaMultiRow*>(project->document);
        if (!wasMultiRow || !multi)
            return;
        // The quality step is a function pointer that may be unset; redetect then keeps its value.
        if (cbl::engineSteps::steps.setRegistrationQuality)
            multi->redetect = cbl::engineSteps::steps.setRegistrationQuality(project->options,
                                                                               project->options.panoConfig.detection);
        project->options.autoOptimize = ui.badCPRemovalBox->isChecked();
    };
    if (project->status.stitchState <= 1) {
        applyQuality();
        leaveAtLoadedLevel(window);
        return;
    }
    applyQuality();
    // A multi-row document of a higher state goes back to 2 before the stitch command runs.
    if (wasMultiRow)
        project->status.stitchState = 2;
    cbl::refresh::enterMode(window, 0, 0);
    if (PanoMain)
        PanoMain->on_actionStitchPartial_triggered();
}

// Differs from okClicked in that it converts nothing, applies no detection quality and leaves the
// two fixed flags alone. Values already changed in the form stay, since the slots stored them at
// once; above level 1 the stitch command follows here as well.
void ToolboxFocal::cancelClicked(MDIChildWin* window)
{
    if (!window || !window->project || !window->project->document)
        return;
    if (window->project->status.stitchState <= 1) {
        leaveAtLoadedLevel(window);
        return;
    }
    cbl::refresh::enterMode(window, 0, 0);
    if (PanoMain)
        PanoMain->on_actionStitchPartial_triggered();
}
