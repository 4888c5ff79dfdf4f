// The view toolbar's zoom box and thumbnail slider, the stitch and save buttons' pop-ups and
// the edit menu's entries, all following the active document window.
#include "app/shell/custom_events.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/shell/mainwindow/control_inputs.h"
#include "app/shell/mainwindow/my_mdi_area.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/mainwindow/window_refresh.h"
#include "app/shell/progress.h"
#include "app/views/display_props.h"
#include "app/views/thumbnail_renderer.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_project.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QMenu>

namespace {

// Null when the window, its project or the document is missing, so callers need a single test.
cbl::PanoramaBase* documentOf(MDIChildWin* w) { return w && w->project ? w->project->document : nullptr; }

bool progressShown() { return progdlg && progdlg->isVisible(); }

void announceViewChange()
{
    // sendEvent delivers before it returns and takes no ownership, so the event can live on the
    // stack.
    QEvent changed(cbl::events::viewChanged);
    QCoreApplication::sendEvent(PanoMain, &changed);
}

} // namespace

// The argument is ignored and the entry is read from viewComboBox, so a direct call acts on the
// current selection whatever number it passes.
void VexoraQT::viewBoxIndexChanged(int)
{
    MDIChildWin* w = cbl::refresh::activeWindow();
    if (!w)
        return;
    const int index = viewComboBox->currentIndex();
    // Entries 0 and 14 both give step 0, and 1 and 2 fit the view. The others follow 14 - index:
    // entry 3 gives step 11, 13 gives 1, 15 gives -1 and 20 gives -6. An index outside 0 to 20,
    // such as -1 for no selection, zooms nothing.
    if (index == 0 || index == 14)
        w->ZoomTo(0);
    else if (index == 1)
        w->ZoomFullHeight();
    else if (index == 2)
        w->ZoomFullView();
    else if (index >= 3 && index <= 20)
        w->ZoomTo(14 - index);
    announceViewChange();
}

void VexoraQT::viewSliderValueChanged(int value)
{
    // While lockViewSlider is set, a change of the slider's value leaves the thumbnails as they
    // are.
    if (lockViewSlider || !cbl::refresh::activeWindow())
        return;
    // The size is static and so shared by all renderers, which is why each window with a document
    // is refreshed below and not just the active one.
    cbl::ThumbnailRenderer::thumbSize = value;
    for (QMdiSubWindow* sub : mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        auto* w = dynamic_cast<MDIChildWin*>(sub);
        if (!documentOf(w))
            continue;
        if (w->displayProps)
            w->displayProps->UpdateScrollBars();
        if (w->canvas) {
            w->canvas->viewport()->update();
            // update() would only queue the painting; repaint() does it at once, so the view keeps
            // up with a slider being dragged.
            w->canvas->viewport()->repaint();
        }
    }
    announceViewChange();
}

// Sets the entries afresh from the active document each time the menu opens. Enabling depends on
// the number of images and the panorama type, visibility on whether the document is multi-row
// (type 2).
void VexoraQT::on_menuBearbeiten_aboutToShow()
{
    MDIChildWin* w = cbl::refresh::activeWindow();
    cbl::PanoramaBase* doc = documentOf(w);
    bool singleRowLike = false;
    int n = 0;
    int kind = 0;
    if (doc) {
        n = int(doc->images.size());
        kind = doc->panoramaType;
        const int stage = doc->status ? doc->status->stitchState : 0;
        // Editing needs stage 9 or higher, with neither locked controls nor a visible progress
        // dialog.
        ui.menuBearbeiten->setEnabled(!w->controlsDisabled && !progressShown() && stage >= 9);
        ui.actionEditFocal->setEnabled(n >= 2 && (kind == 0 || kind == 2));
        ui.actionEditDetails->setEnabled(n >= 2 && kind == 0);
        if (kind == 2) {
            // Two images are not enough for a multi-row document: alignment needs a non-empty
            // connected set.
            auto* multi = dynamic_cast<cbl::PanoramaMultiRow*>(doc);
            ui.actionEditImgAlignment->setEnabled(multi && !multi->connectedImages.empty());
        } else {
            ui.actionEditImgAlignment->setEnabled(n >= 2);
        }
        ui.actionEditBlendings->setEnabled(n >= 2);
        ui.actionEditMask->setEnabled(n >= 2);
        singleRowLike = kind != 2;
    } else {
        enableActions({ui.actionEditFocal, ui.actionEditDetails, ui.actionEditImgAlignment, ui.actionEditMask,
                       ui.actionEditBlendings},
                      false);
        ui.menuBearbeiten->setEnabled(false);
    }
    for (QAction* a : {ui.actionEditFocal, ui.actionEditImgAlignment, ui.actionEditMask, ui.actionEditExposure})
        a->setVisible(true);
    ui.actionEditBlendings->setVisible(singleRowLike);
    ui.actionEditDetails->setVisible(singleRowLike);
    ui.actionEditKeyPoints->setVisible(!singleRowLike);
    // Without a document singleRowLike is false and n is 0, so the entry stays visible but
    // disabled.
    if (!singleRowLike && w)
        ui.actionEditKeyPoints->setEnabled(n > 1);
    // Shown for multi-row documents, and also for imported panoramas unless they are of type 1.
    ui.actionEditMRHorizon->setVisible(!singleRowLike || (doc && doc->importedPano() && kind != 1));
    ui.actionInsertGraphics->setVisible(true);
}

void VexoraQT::stitchPopup_aboutToShow()
{
    MDIChildWin* w = cbl::refresh::activeWindow();
    if (!w)
        return;
    // The pop-up shares its actions with the panorama menu, so that menu's handler runs first; the
    // visibility and texts set below then have the last word.
    on_menuPanorama_aboutToShow();
    cbl::PanoramaBase* doc = documentOf(w);
    // A window without a document is treated like type 0 and gets the single-row texts.
    const int kind = doc ? doc->panoramaType : 0;
    ui.actionStitch360->setVisible(kind == 0);
    QString text, tip;
    if (kind == 2) {
        text = QCoreApplication::translate("QObject", "Panorama ausrichten");
        tip = QCoreApplication::translate("QObject", "Bilder eines mehrreihigen Panoramas ausrichten");
    } else if (kind == 1) {
        text = QCoreApplication::translate("QObject", "Dokument zusammenfügen");
        tip = QCoreApplication::translate("QObject", "Eine Reihe von Teilbildern eines Dokuments zusammenfügen");
    } else {
        text = QCoreApplication::translate("QObject", "(Teil-)Panorama ausrichten");
        tip = QCoreApplication::translate("QObject", "Bilder eines einreihigen (Teil-)Panoramas ausrichten");
    }
    ui.actionStitchPartial->setText(text);
    ui.actionStitchPartial->setToolTip(tip);
}

void VexoraQT::stitchTBAction_triggered()
{
    cbl::PanoramaBase* doc = documentOf(cbl::refresh::activeWindow());
    // A single-row document offers the partial and the full-circle stitch in the pop-up.
    if (doc && (doc->panoramaType == 2 || doc->panoramaType == 1))
        on_actionStitchPartial_triggered();
}

void VexoraQT::savePopup_aboutToShow()
{
    MDIChildWin* w = cbl::refresh::activeWindow();
    if (!w)
        return;
    // While the window is locked or work is running, all three entries go off and the stage is not
    // looked at.
    if (w->controlsDisabled || progressShown()) {
        enableActions({ui.actionSaveAsFlash, ui.actionSaveAsImage, ui.actionSaveProjectAs}, false);
        return;
    }
    cbl::PanoramaBase* doc = documentOf(w);
    const int stage = doc && doc->status ? doc->status->stitchState : 0;
    // The exports need stage 12, whereas the project can be saved from stage 1 if it has images.
    // At stage 9, for example, just the project entry is enabled.
    enableActions({ui.actionSaveAsFlash, ui.actionSaveAsImage}, stage >= 12);
    ui.actionSaveProjectAs->setEnabled(stage >= 1 && doc && !doc->images.empty());
}
