// The main window's view commands: zoom steps, actual size and overview, the display
// switches, the working-area colour, the image manager on and off, panorama import,
// printing and quit.
#include "app/dialogs/print_poster_dialog.h"
#include "app/imagemanager/image_manage_widget.h"
#include "app/shell/custom_events.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/shell/mainwindow/my_mdi_area.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/mainwindow/window_refresh.h"
#include "app/toolbox/toolbox_dialog.h"
#include "app/views/display_props.h"
#include "app/views/renderer_3d.h"
#include "app/views/view_colors.h"
#include "engine/document/global_config.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/color/color_management.h"
#include "engine/singlerow/overlap.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "engine/singlerow/panorama_single_row.h"

#include <QApplication>
#include <QTabWidget>

namespace {

// Checks each link in turn, so it accepts a null window as well as one whose project has no
// document.
bool hasDocument(const MDIChildWin* w) { return w && w->project && w->project->document; }

// Every document window, in the order they were opened.
QList<MDIChildWin*> documentWindows()
{
    // Stays empty before the main window or its MDI area exists, so callers simply loop over
    // nothing. A listed window may still lack a document or a renderer, which callers must test
    // for themselves.
    QList<MDIChildWin*> out;
    if (!PanoMain || !PanoMain->mdiArea)
        return out;
    for (QMdiSubWindow* sub : PanoMain->mdiArea->subWindowList(QMdiArea::CreationOrder))
        if (auto* w = dynamic_cast<MDIChildWin*>(sub))
            out.push_back(w);
    return out;
}

// The 3-D view has no zoom steps: a spherical renderer zooms only on the "2D-Ansicht" page.
bool zoomable(MDIChildWin* w)
{
    return !dynamic_cast<cbl::Renderer3D*>(w->renderer) || w->DisplayModeTab->currentWidget() == w->View2DTab;
}

// A single-row document in details mode draws its current overlap's tiles on the background.
void redrawDetailTiles(MDIChildWin* w)
{
    auto* doc = hasDocument(w) ? dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(w->project->document) : nullptr;
    const cbl::PanoramaEditorHelper* editor = w->project ? w->project->editor : nullptr;
    // Mode 10 is the details mode; in other modes there are no tiles to draw.
    if (!doc || !editor || editor->mode != 10)
        return;
    const int current = editor->current;
    // The current index can lie outside the list and an entry can be null; both are ruled out
    // before the overlap is used.
    if (current < 0 || current >= int(doc->overlaps.size()) || !doc->overlaps[size_t(current)])
        return;
    cbl::singlerow::Overlap* overlap = doc->overlaps[size_t(current)];
    for (size_t t = 0; t < overlap->tiles.size(); ++t)
        overlap->tile_preview(unsigned(t));
}

} // namespace

// A smaller step is a larger picture: from step 0 (1:1) zooming in leads to -1 and zooming out to
// 1.
void VexoraQT::on_actionZoomIn_triggered()
{
    MDIChildWin* w = cbl::refresh::activeWindow();
    if (!w || !w->displayProps || !zoomable(w))
        return;
    const int z = w->displayProps->zoomStep;
    // At kMinZoom the command does nothing, so ZoomTo is not given a step below the range.
    if (z < cbl::DisplayProps::kMinZoom + 1)
        return;
    w->ZoomTo(z - 1);
}

void VexoraQT::on_actionZoomOut_triggered()
{
    MDIChildWin* w = cbl::refresh::activeWindow();
    if (!w || !w->displayProps || !zoomable(w))
        return;
    const int z = w->displayProps->zoomStep;
    // The mirror of the limit in zooming in: at kMaxZoom there is no further step.
    if (z > cbl::DisplayProps::kMaxZoom - 1)
        return;
    w->ZoomTo(z + 1);
}

void VexoraQT::on_actionZoomOriginal_triggered()
{
    MDIChildWin* w = cbl::refresh::activeWindow();
    if (w && zoomable(w))
        w->ZoomTo(0);
}

void VexoraQT::on_actionOverview_triggered()
{
    MDIChildWin* w = cbl::refresh::activeWindow();
    if (w && zoomable(w))
        w->ZoomFullView();
}

void VexoraQT::redrawAllDocuments()
{
    for (MDIChildWin* w : documentWindows()) {
        if (!hasDocument(w))
            continue;
        // A renderer is told that its picture is out of date before the repaint; otherwise the
        // repaint could show the old state of a switch.
        if (w->renderer)
            w->renderer->setInvalid();
        cbl::refresh::repaintView(w);
    }
}

void VexoraQT::on_actionShowImgNumbers_triggered()
{
    // The switch is static, one value for all 3-D renderers, so every document is redrawn and not
    // just the active one.
    cbl::Renderer3D::showImgNumber = ui.actionShowImgNumbers->isChecked();
    redrawAllDocuments();
}

void VexoraQT::on_actionShowHotspots_triggered()
{
    cbl::PreviewRenderer::showHotspotsPermanently = ui.actionShowHotspots->isChecked();
    redrawAllDocuments();
}

void VexoraQT::on_actionShowGrid_triggered()
{
    MDIChildWin* w = cbl::refresh::activeWindow();
    if (!w)
        return;
    const bool on = ui.actionShowGrid->isChecked();
    // Takes effect in the active window alone. Other open windows keep their own grid setting,
    // while the value stored in globalConfig is the one a new window's DisplayProps starts with.
    if (w->displayProps)
        w->displayProps->grid = on;
    cbl::globalConfig.editorGrid = on;
    cbl::refresh::repaintView(w);
}

void VexoraQT::setWorkingAreaColor(int profile)
{
    // The profile must be in force before the renderers set their editor colours in the loop.
    cbl::applyWorkingAreaProfile(profile);
    for (MDIChildWin* w : documentWindows()) {
        if (w->renderer) {
            w->renderer->setEditorColors();
            if (dynamic_cast<cbl::Renderer3D*>(w->renderer))
                w->renderer->setInvalid();
            // The tiles of the details mode lie on the background, so they are drawn again once
            // the renderer has its new colours and before the view is repainted.
            redrawDetailTiles(w);
        }
        cbl::refresh::repaintView(w);
    }
    // Sent to the main window itself and handled before this method returns, when the document
    // windows already have the new colour.
    QEvent thumbnails(cbl::events::contentChanged);
    QCoreApplication::sendEvent(this, &thumbnails);
}

// Keeps the three menu entries exclusive: exactly the one matching the profile is checked, and a
// profile outside 0 to 2 would leave none checked.
void VexoraQT::chooseWorkingArea(int profile)
{
    setWorkingAreaColor(profile);
    ui.actionWAWhite->setChecked(profile == 0);
    ui.actionWADarkGray->setChecked(profile == 1);
    ui.actionWABlack->setChecked(profile == 2);
}

void VexoraQT::on_actionWAWhite_triggered() { chooseWorkingArea(0); }
void VexoraQT::on_actionWADarkGray_triggered() { chooseWorkingArea(1); }
void VexoraQT::on_actionWABlack_triggered() { chooseWorkingArea(2); }

void VexoraQT::on_actionImgManage_triggered()
{
    MDIChildWin* w = cbl::refresh::activeWindow();
    // The image manager cannot be toggled for an imported panorama or while the toolbox is open.
    if (!hasDocument(w) || w->project->document->importedPano() || (Toolbox && Toolbox->isVisible()))
        return;
    // The pointer doubles as the open flag: null means that the manager is not shown.
    if (w->imageManager)
        w->removeImageManager();
    else
        w->showImageManager();
}

void VexoraQT::on_actionImgManage2_triggered() { on_actionImgManage_triggered(); }

void VexoraQT::on_actionImportPanoImage_triggered() { importPanoImage(false); }

void VexoraQT::on_actionPrintPanorama_triggered()
{
    // With another modal dialog open the command is dropped, so the print dialog cannot be stacked
    // on top of it.
    if (QApplication::activeModalWidget())
        return;
    MDIChildWin* w = cbl::refresh::activeWindow();
    if (!hasDocument(w) || !w->project->document->panoImage)
        return;
    cbl::PanoramaBase* doc = w->project->document;
    const cbl::ColorManagement* cm = doc->colorManagement;
    // The profile counts only with both bytes and a positive length; otherwise the dialog gets
    // null and 0 together. The bytes, like the transform and the image, are handed over as plain
    // pointers into the document, which must outlive the dialog.
    unsigned char* icc = cm && cm->profileBytes && cm->profileLength > 0 ? cm->profileBytes : nullptr;
    const int iccLength = icc ? cm->profileLength : 0;
    void* transform = cm && cbl::ColorManagement::displayTransformEnabled ? cm->displayTransform : nullptr;
    auto* dialog = new PrintPosterDialog(this, doc->panoImage, 2, transform, icc, iccLength);
    dialog->run();
    delete dialog;
    cbl::refresh::repaintView(w);
}

// close() sends a close event that can still be refused, so quitting is a request and not an
// immediate exit.
void VexoraQT::on_actionQuit_triggered() { close(); }
