// The main window's commands that put the active document into one of its edit modes or open
// an editing dialog on it: presets, control-point editor, image alignment, mask editor,
// horizon, location; and the row getter the effects plug-in reads through.
#include "app/dialogs/editing_dialogs.h"
#include "app/shell/custom_events.h"
#include "app/shell/commands/command_steps.h"
#include "app/shell/commands/edit_target.h"
#include "app/shell/commands/effect_lines.h"
#include "app/shell/hidpi_tools.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/mainwindow/my_mdi_area.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/shell/progress.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/mainwindow/window_refresh.h"
#include "app/toolbox/toolbox_dialog.h"
#include "app/views/display_props.h"
#include "app/views/preview_renderer.h"
#include "common/widgets/drop_shadow.h"
#include "engine/document/global_config.h"
#include "engine/document/multirow/keypoint_editor_mgr.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_project.h"
#include "engine/features/image_match.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "engine/singlerow/panorama_single_row.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

#include <algorithm>
#include <vector>

using cbl::globalConfig;
using namespace cbl::refresh;
using namespace cbl::commandSteps;

namespace {

void refreshAll(MDIChildWin* window)
{
    // The views are brought up to date before the repaint, and the main window's controls follow
    // last, so that they reflect the state the views have settled on.
    updateViews(window);
    repaintView(window);
    if (PanoMain)
        PanoMain->UpdateControls();
}

// Edit mode 3 and back to 0, the single-images tab kept when it showed.
void throughAlignMode(MDIChildWin* window)
{
    QTabWidget* tabs = window->DisplayModeTab;
    // Noted before the two mode switches, because afterwards the current tab need not be the one
    // the user was on.
    const bool inputImages = tabs->currentWidget() == window->InputImagesTab;
    enterMode(window, 3, 0);
    enterMode(window, 0, 0);
    // indexOf gives -1 when the tab is no longer in the widget; then there is nothing to go back
    // to and the tab chosen by the mode switch stays.
    if (inputImages && tabs->indexOf(window->InputImagesTab) >= 0) {
        // With the signals blocked no currentChanged handler runs for this switch, so the repaint
        // has to be asked for by hand.
        const QSignalBlocker blocker(tabs);
        tabs->setCurrentWidget(window->InputImagesTab);
        repaintView(window);
    }
}

// CustomizeWindowHint turns off the default title bar hints, so a button is there because it is
// listed: title, maximize and close, but no minimize.
const Qt::WindowFlags kEditorFlags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                                     Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint;

// A number from 0 up counts as the user's pick; a negative one means no pick, and the view
// decides. In a single-row document with four images and three overlaps, image 3 starts no overlap
// and gives 2, the overlap before it.
int toolboxIndex(MDIChildWin* window, int image)
{
    using namespace cbl::editTarget;
    return image >= 0 ? toolboxPlace(window, image, true) : toolboxPlace(window, fromView(window), false);
}

} // namespace

void VexoraQT::on_actionPresets_triggered()
{
    if (QApplication::activeModalWidget())
        return;
    MDIChildWin* window = activeWindow();
    if (!window || !window->project || !window->project->document)
        return;
    cbl::PanoramaOptions& options = window->project->options;
    // Until the presets have been confirmed for this document, its EXIF option follows the
    // program-wide setting; afterwards the document's own choice is kept.
    if (!options.presetsConfirmed)
        options.useExif = globalConfig.useExifFocalLength;
    if (Toolbox && Toolbox->focalTool && Toolbox->focalTool->exifButton) {
        // In Qt setChecked does not emit clicked, so the click handler is called directly, and
        // just when the option is on. This comes before the mode switch, so the document enters
        // mode 2 with the option already in effect.
        Toolbox->focalTool->exifButton->setChecked(options.useExif);
        if (options.useExif)
            Toolbox->focalTool->exifButtonClicked();
    }
    enterMode(window, 2, 0);
    refreshAll(window);
    activateToolbox();
}

void VexoraQT::OpenKeyPointEditor(MDIChildWin* window, int first, int second)
{
    // Placed ahead of the checks: a running tool ends even when the call then returns without
    // opening the editor.
    endCurrentTool();
    if (!window || !window->project || !window->project->document || window->project->document->panoramaType != 2)
        return;
    // Asked before the first mode switch, so that a refusal leaves the document in the mode it
    // had.
    if (declinedDiscard(window))
        return;
    throughAlignMode(window);
    // Taken from the project again after the mode switches, and checked by class instead of by
    // type number, since the editor needs the multi-row interface.
    auto* doc = dynamic_cast<cbl::PanoramaMultiRow*>(window->project->document);
    if (!doc)
        return;
    // Each pass shows one editor for one image pair and then realigns. An editor that sets reopen
    // also names the next pair, which replaces first and second, so the next editor opens on
    // points that have already been through the alignment.
    for (;;) {
        int result = 0;
        bool changed = false, reopen = false;
        {
            // The inner block destroys the dialog before the alignment starts. Whatever the rest
            // of the pass needs is therefore copied out of it first.
            auto dialog = std::make_unique<KeypointEditorDialog>(PanoMain, doc, first, second);
            placeOverMainWindow(dialog.get());
            result = dialog->run();
            changed = dialog->changed;
            reopen = dialog->reopen;
            first = dialog->nextFirst;
            second = dialog->nextSecond;
        }
        kp_dlg = nullptr; // nothing reaches a deleted editor
        // Unchanged points: only the size and the thumbnails are refreshed.
        window->project->status.stitchState = result == QDialog::Accepted && changed ? 3 : 10;
        // Runs after a cancelled dialog too. The state set just above tells the cases apart:
        // accepted with changes gives 3, while cancelled with changes, or accepted without, gives
        // 10.
        if (PanoMain)
            PanoMain->AlignMultiRowPano(true, true, false, false, 0, 0, false, cbl::alignNewLinks);
        if (window->displayProps)
            window->displayProps->UpdateScrollBars();
        repaintView(window);
        if (!reopen)
            return;
    }
}

void VexoraQT::openImageAlign(MDIChildWin* window, int image, int control)
{
    endCurrentTool();
    if (!window || !window->project || !window->project->document)
        return;
    if (declinedDiscard(window))
        return;
    cbl::PanoramaBase* doc = window->project->document;
    const bool multi = dynamic_cast<cbl::PanoramaMultiRow*>(doc) != nullptr;
    const size_t n = doc->images.size();
    // A multi-row document can be aligned from one image on; the other kinds need two, because
    // their toolbox works on the overlap between neighbours.
    if ((multi && n == 0) || (!multi && n < 2))
        return;
    Progress::Show(0, PanoMain);
    enterMode(window, 3, image);
    // Set before the toolbox index is worked out below, because for a multi-row document without a
    // picked image that index is read from this very field.
    if (window->project->editor)
        window->project->editor->current = image;
    // Leaves exactly the given image selected. With image -1 the comparison never holds, and all
    // images end up deselected.
    for (size_t i = 0; i < n; ++i)
        if (doc->images[i])
            doc->images[i]->selected = int(i) == image;
    Progress::Close();
    refreshAll(window);
    activateToolbox();
    // The hook is a function pointer that may be unset. With image -1 a multi-row document passes
    // -1 on, whereas a single-row one passes the overlap at the scroll position.
    if (panoInterface.toolboxSetOverlap)
        panoInterface.toolboxSetOverlap(toolboxIndex(window, image), 1, control);
}

void VexoraQT::on_actionInputImageMask_triggered()
{
    MDIChildWin* window = activeWindow();
    if (!window || !window->project || !window->project->document)
        return;
    cbl::PanoramaProject* project = window->project;
    cbl::PanoramaBase* doc = project->document;
    // Kept from before the steps below, which may change the state; the later test of
    // status.stitchState reads the new value on purpose.
    const int stage = project->status.stitchState;
    const int current = project->editor ? project->editor->current : 0;
    bool restitch = false;
    if (doc->panoramaType == 2) {
        if (stage >= 12) {
            if (declinedDiscard(window))
                return;
            // A multi-row document from state 12 on goes through mode 4 and back to 0 before masks
            // are edited; below 12 it is left as it is.
            enterMode(window, 4, current);
            enterMode(window, 0, 0);
            restitch = true;
        }
    } else if (stage >= 2) {
        if (declinedDiscard(window))
            return;
        doc->restoreStarted();
        // Reads the state that restoreStarted left behind. The current image is then limited to
        // the last one: 5 with four images becomes 3, and an empty list gives -1.
        if (project->status.stitchState == 1 && project->editor) {
            project->editor->mode = cbl::tPanoEditMode(1);
            project->editor->current = std::min(project->editor->current, int(doc->images.size()) - 1);
        }
        window->EditMode(1);
        restitch = true;
    }
    updateViews(window);
    repaintView(window);
    window->updateImgManagerImage(project->editor ? project->editor->current : -1);
    UpdateControls();

    // Which images had a mask before the dialog; without this record a mask deleted in the dialog
    // would look like one that never existed. Null images get an entry as well, so the positions
    // match doc->images.
    std::vector<bool> hadMask;
    for (const cbl::InputImage* image : doc->images)
        hadMask.push_back(image && image->mask.bitmap);
    int result = 0;
    {
        MaskDialog dialog(this);
        dialog.infoLabel->setStyleSheet(globalConfig.darkPalette ? QStringLiteral("background-color: #2a2a2a")
                                                                 : QStringLiteral("background-color: white"));
        dialog.setWindowFlags(kEditorFlags);
        dialog.document = doc;
        // The editor's current image can be -1 for none; the dialog then starts on image 0.
        dialog.leftImage = std::max(project->editor ? project->editor->current : 0, 0);
        dialog.rightImage = -1;
        dialog.rightPanel->setVisible(globalConfig.maskDualView);
        // The stored settings are brought into range and written back before the controls take
        // them: a brush size of 0 becomes 1, one of 250 becomes 100.
        globalConfig.maskBrushSize = std::clamp(globalConfig.maskBrushSize, 1, 100);
        globalConfig.maskColorIdx = std::clamp(globalConfig.maskColorIdx, 0, 3);
        globalConfig.maskBrushShape = std::clamp(globalConfig.maskBrushShape, 0, 1);
        dialog.brushSizeBar->setValue(globalConfig.maskBrushSize);
        dialog.brushShapeBox->setCurrentIndex(globalConfig.maskBrushShape);
        dpiScale(&dialog, false); // the dialog made its own font for the image numbers
        // The option's value at opening is handed over separately, so the dialog still has it
        // after the box has been toggled.
        dialog.controlPointsBefore = project->options.maskControlPoints;
        dialog.controlPointsBox->setChecked(project->options.maskControlPoints);
        dialog.controlPointsBox->setVisible(doc->panoramaType == 2);
        placeOverMainWindow(&dialog);
        result = dialog.run();
    }
    if (result == QDialog::Accepted) {
        // The views draw the working images; the full images of both document kinds have
        // usually freed their pixels by now (apply and clear_alpha skip those).
        for (size_t i = 0; i < doc->images.size(); ++i) {
            cbl::InputImage* image = doc->images[i];
            if (!image)
                continue;
            // True for a mask that was there before and is gone now. The size check covers images
            // beyond the recorded list; images with no mask before or after are skipped.
            const bool cleared = !image->mask.bitmap && i < hadMask.size() && hadMask[i];
            if (!image->mask.bitmap && !cleared)
                continue;
            for (cbl::PanoImage* pixels : {image->fullImage, image->workImage}) {
                if (!pixels)
                    continue;
                // A removed mask has no bitmap left to apply, so its trace in the alpha channel is
                // cleared instead.
                if (cleared)
                    pixels->clear_alpha();
                else
                    image->mask.apply(pixels);
            }
            // Done after both pixel buffers are updated, so that the thumbnail is built from the
            // new alpha.
            cbl::PanoramaBase::rebuildThumbnail(image);
        }
        project->status.modified = true;
    }
    // Runs after a cancel as well, because the document was taken out of its stitched state before
    // the dialog opened.
    if (restitch) {
        enterMode(window, 0, 0);
        on_actionStitchPartial_triggered();
    }
    updateViews(window);
    // The renderer is invalidated before the repaint, which would otherwise be free to draw from
    // what was rendered with the old masks.
    if (window->renderer)
        window->renderer->setInvalid();
    repaintView(window);
    UpdateControls();
    // sendEvent delivers before it returns, so the event can live on the stack; postEvent would
    // need one on the heap.
    QEvent thumbnails(cbl::events::contentChanged);
    QCoreApplication::sendEvent(this, &thumbnails);
}

void VexoraQT::on_actionEditMRHorizon_triggered()
{
    MDIChildWin* window = activeWindow();
    if (!window || !window->project || !window->project->document)
        return;
    endCurrentTool();
    if (declinedDiscard(window))
        return;
    cbl::PanoramaBase* doc = window->project->document;
    if (doc->importedPano() && !doc->images.empty() && doc->images.front()) {
        // An imported panorama starts the horizon edit from a fixed pose that replaces the stored
        // angles: yaw is half the crop width, so crop edges 0 and 4000 give 2000, and pitch and
        // roll are zero. It has to be in place before mode 7 is entered.
        cbl::tImageProjection& p = doc->images.front()->projection;
        p.yaw = (doc->cropRect[1] - doc->cropRect[0]) * 0.5;
        p.pitch = 0.0;
        p.roll = 0.0;
    }
    Progress::Show(0, this);
    enterMode(window, 7, 0);
    Progress::Close();
    if (window->displayProps)
        window->displayProps->UpdateScrollBars();
    repaintView(window);
    UpdateControls();
    activateToolbox();
}

void VexoraQT::showLocationDlg(QWidget* parent)
{
    MDIChildWin* window = activeWindow();
    if (!window || !window->project || !window->project->document || window->project->status.stitchState < 9)
        return;
    LocationDialog dialog(parent);
    dialog.setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    dpiScale(&dialog, false);
    addDropShadow(dialog.textLabel);
    const QString seconds = QStringLiteral("\"");
    // The four samples spell one longitude: 2 minutes and 40.2 seconds are 2.670 minutes, or
    // 0.0445 degrees. West is the negative sign in the decimal form. Keep them equal when editing
    // one.
    dialog.longitudeEdit->setToolTip(QStringList{QObject::tr("Zum Beispiel:"), QObject::tr("-74,0445 oder"),
                                                 QString::fromUtf8("W74° 2' 40,2") + seconds + QObject::tr(" oder"),
                                                 QString::fromUtf8("74° 2,670' W") + QObject::tr(" oder"),
                                                 QStringLiteral("W 74 2 40,2")}
                                         .join(QLatin1Char('\n')));
    // Again a single position in four spellings: 41 minutes and 21.3 seconds are 41.355 minutes,
    // or 0.68925 degrees, with north positive.
    dialog.latitudeEdit->setToolTip(QStringList{QObject::tr("Zum Beispiel:"), QObject::tr("40,68925 oder"),
                                                QString::fromUtf8("N40° 41' 21,3") + seconds + QObject::tr(" oder"),
                                                QString::fromUtf8("40° 41,355' N") + QObject::tr(" oder"),
                                                QStringLiteral("N 40 41 21,3")}
                                        .join(QLatin1Char('\n')));
    // The location is copied into the project on acceptance; a cancel leaves both the metadata and
    // the modified mark untouched.
    if (dialog.run() == QDialog::Accepted) {
        window->project->metadata.location = dialog.location;
        window->project->status.modified = true;
    }
}
