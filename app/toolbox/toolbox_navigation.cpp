// The choice of the edited image or overlap, the previous and next buttons,
// Cancel, and the buttons whose actions come with their panels.
#include "app/toolbox/toolbox_dialog.h"
#include "app/toolbox/toolbox_finish.h"

#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/progress.h"
#include "app/shell/startup.h"
#include "app/views/display_props.h"
#include "app/views/mouse_handlers.h"
#include "app/views/preview_renderer.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/host/pano_interface.h"

#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QTabWidget>

#include <algorithm>

namespace {

// Null without a main window; the button handlers below test for this, as a click need not find an
// open document.
MDIChildWin* activeWindow()
{
    return PanoMain ? cbl::startup::activeDocument(*PanoMain) : nullptr;
}

// Updates the viewport because a scroll area paints its contents there, not on itself. update()
// only queues the repaint, so several calls in one handler cost little.
void repaintView(MDIChildWin* window)
{
    if (window->canvas)
        window->canvas->viewport()->update();
}

// Selects the whole content so that the next typed digit replaces the old value. A null box is
// ignored.
void focusBox(QAbstractSpinBox* box)
{
    if (!box)
        return;
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

// Index among the connected images of the connected image before connected
// image i in document order; -1 when there is none.
int previousConnected(const cbl::PanoramaMultiRow& multi, int i)
{
    const auto& connected = multi.connectedImages;
    const auto& images = multi.images;
    // Covers a negative index, meaning nothing is selected, as well as one past the end.
    if (i < 0 || size_t(i) >= connected.size())
        return -1;
    // Searches backwards from the current image. With images A, B, C, D and connected images C, A,
    // index 0 starts at C, skips B because it is not connected, finds A and returns 1, its place
    // in connectedImages. An image missing from the document ends the search at once with -1.
    auto at = std::find(images.begin(), images.end(), connected[size_t(i)]);
    while (at != images.end() && at != images.begin()) {
        --at;
        const auto c = std::find(connected.begin(), connected.end(), *at);
        if (c != connected.end())
            return int(c - connected.begin());
    }
    return -1;
}

} // namespace

// Makes an image or overlap current and brings the view, title and panel into line with it.
// Previous, Next and Reset pass tcNone; another control value also puts the keyboard focus into
// the matching input box of the align or exposure panel. The parameter scroll only allows
// scrolling, which also requires that EditOV returned true.
void ToolboxDialog::SetOverlap(int index, bool scroll, cbl::tToolControl control)
{
    MDIChildWin* window = activeWindow();
    if (!window || !window->project || !window->project->document || !window->project->editor)
        return;
    cbl::PanoramaProject* project = window->project;
    cbl::PanoramaEditorHelper* editor = project->editor;
    // Runs before EditOV, so the blend panel gets the new index while the editor has not yet
    // switched to it. The test for a current tool keeps a null pointer from matching a null
    // blendTool.
    if (currentTool && currentTool == blendTool)
        blendTool->setOverlap(index, scroll);
    const bool multiRow = dynamic_cast<cbl::PanoramaMultiRow*>(project->document) != nullptr;
    if (multiRow) {
        // EditOV stands first in the condition because it has to run even when no scrolling is
        // wanted. The same holds for the single-row case below.
        if (editor->EditOV(index) && scroll && window->renderer)
            window->renderer->centerView(window->displayProps, editor->current);
    } else if (editor->mode != cbl::editGraphics) {
        Progress::Show(0);
        const bool scrollTo = editor->EditOV(index) && scroll;
        if (editor->mode == cbl::editExposure) {
            // Read after EditOV, as the editor's own index counts from here on, not the parameter.
            // It may still be out of range, hence the checks before the image is used.
            const int s = editor->current;
            const auto& images = project->document->images;
            if (scrollTo && s >= 0 && size_t(s) < images.size() && images[size_t(s)] && images[size_t(s)]->workImage &&
                window->displayProps) {
                const int viewport = window->canvas ? window->canvas->viewport()->width() : 0;
                // Places the image's left edge a tenth of the viewport's width in from the left.
                // For an image at view position 1200 and a viewport 800 wide, the view scrolls to
                // 1200 - 80 = 1120.
                const int x = window->displayProps->toView(images[size_t(s)]->workImage->positionX) - viewport / 10;
                // The callback takes precedence if one is set; the canvas is scrolled directly
                // only without it.
                if (panoInterface.scrollBars)
                    panoInterface.scrollBars(window, 1, 0, x);
                else if (window->canvas)
                    window->canvas->scrollBars(true, 0, x);
            }
        } else if (scrollTo) {
            window->ScrollToOverlap(editor->current);
        }
        Progress::Close();
    }
    if (window->displayProps)
        window->displayProps->UpdateScrollBars();
    window->UpdateTitle();
    repaintView(window);
    // Has to follow EditOV, as the state of Previous and Next depends on the new index. It also
    // comes before the focus is set below, because a box that gets a new value after selectAll()
    // loses its selection.
    FormUpdate();

    const int type = project->document->panoramaType;
    // This and the range tests below rely on the order of the enumerators. A new control has to be
    // inserted so that tcRoll, tcVpZ and tcWbBlue still close their groups.
    const bool known = control > cbl::tcNone && control <= cbl::tcWbBlue;
    if (known && editor->mode == cbl::editAlign && type == 2) {
        if (control <= cbl::tcRoll) {
            // The displacement switch is turned off for yaw, pitch and roll and on for the
            // viewpoint boxes, so it always matches the box that gets the focus.
            alignMrTool->displacementBox->setChecked(false);
            focusBox(control == cbl::tcYaw     ? alignMrTool->mrYawEdit
                     : control == cbl::tcPitch ? alignMrTool->mrPitchEdit
                                               : alignMrTool->mrRollEdit);
        } else if (control <= cbl::tcVpZ) {
            alignMrTool->displacementBox->setChecked(true);
            // Indexed by the distance from tcVpYaw, so the boxes must stand in the order of the
            // enumerators: tcVpYaw picks entry 0 and tcVpZ, the upper limit of this branch, has to
            // be entry 4.
            QDoubleSpinBox* boxes[] = {alignMrTool->vpYawEdit, alignMrTool->vpPitchEdit, alignMrTool->vpXEdit,
                                       alignMrTool->vpYEdit, alignMrTool->vpZEdit};
            focusBox(boxes[control - cbl::tcVpYaw]);
        }
    } else if (known && editor->mode == cbl::editAlign) {
        // Other panorama types have a box for yaw and pitch only; further controls leave the focus
        // where it is.
        if (control == cbl::tcYaw)
            focusBox(alignTool->ovXEdit);
        else if (control == cbl::tcPitch)
            focusBox(alignTool->ovYEdit);
    } else if (known && editor->mode == cbl::editExposure && type == 2) {
        if (control == cbl::tcBrightness) {
            focusBox(exposureTool->ui.expMatchBrightBox);
        } else if (control == cbl::tcWbRed || control == cbl::tcWbBlue) {
            // The tab is switched before the focus is set, since a box on a hidden page cannot
            // take keyboard input.
            if (exposureTool->ui.tabWidget->count() >= 2)
                exposureTool->ui.tabWidget->setCurrentIndex(1);
            focusBox(control == cbl::tcWbRed ? exposureTool->ui.wbImgRedBox : exposureTool->ui.wbImgBlueBox);
        }
    }
    window->notifyMain(1711);
}

// For multi-row documents the step follows document order through previousConnected, which returns
// -1 at the start. Otherwise it is simply one index lower, and FormUpdate keeps the button
// disabled at index 0.
void ToolboxDialog::on_prevButton_clicked()
{
    MDIChildWin* window = activeWindow();
    if (!window || !window->project || !window->project->document || !window->project->editor)
        return;
    const int i = window->project->editor->current;
    const auto* multi = dynamic_cast<const cbl::PanoramaMultiRow*>(window->project->document);
    SetOverlap(multi ? previousConnected(*multi, i) : i - 1, true, cbl::tcNone);
}

void ToolboxDialog::on_nextButton_clicked()
{
    MDIChildWin* window = activeWindow();
    if (!window || !window->project || !window->project->document || !window->project->editor)
        return;
    const int i = window->project->editor->current;
    int target = i + 1;
    // getNextConnected returns an image, while SetOverlap expects an index, so the image is looked
    // up in connectedImages. Without a next image the target is -1.
    if (auto* multi = dynamic_cast<cbl::PanoramaMultiRow*>(window->project->document)) {
        const cbl::InputImage* next = multi->getNextConnected(i);
        const auto& connected = multi->connectedImages;
        const auto at = std::find(connected.begin(), connected.end(), next);
        target = next && at != connected.end() ? int(at - connected.begin()) : -1;
    }
    SetOverlap(target, true, cbl::tcNone);
}

void ToolboxDialog::on_detailsButton_clicked()
{
    // Passes the opposite of the current state; SetDetailed stores it. The button is visible for
    // workflow steps only, where the state can really change.
    SetDetailed(!detailed);
}

// Ends the tool: the panel of the mode and the action take over what was edited.
void ToolboxDialog::on_OkButton_clicked()
{
    MDIChildWin* window = activeWindow();
    if (!window || !window->project || !window->project->document || !window->project->editor) {
        hide();
        return;
    }
    cbl::PanoramaProject* project = window->project;
    cbl::PanoramaEditorHelper* editor = project->editor;
    // The editor's mode decides which panel takes over its values; the window's action decides
    // what happens afterwards. Both can apply to the same click.
    if (editor->mode == cbl::editPresets) {
        if (focalTool->gridAlignMode)
            gridAlignTool->okClicked(window);
        else
            focalTool->okClicked(window);
    }
    if (action == taHotspots) {
        // The mouse handler is deactivated while its mode is still active, before the editor
        // leaves it. The rectangle it fills in is not used, as the whole view is repainted below.
        if (window->mouseHandler) {
            cbl::_trect redraw{};
            window->mouseHandler->Deactivate(redraw);
        }
        if (editor->mode != cbl::editNone) {
            editor->enterEditMode(cbl::editNone, 0);
            window->EditMode(0);
        }
        repaintView(window);
    } else if (action == taCrop) {
        toolbox_finish::cropSingleRow(window);
    } else if (action == taRender) {
        renderTool->okClicked(window);
        // A stopped rendering leaves the window open for another try, and the document is not
        // marked as modified.
        if (renderTool->renderStopped)
            return;
    }
    project->status.modified = true;
    hide();
}
// Ends a step of the workflow: pending edits are applied, then the stitch goes on.
void ToolboxDialog::on_ReadyButton_clicked()
{
    // Comes first so that pending blend edits are in the document before the stitch continues.
    if (currentTool && currentTool == blendTool)
        blendTool->readyClicked();
    MDIChildWin* window = activeWindow();
    const bool document = window && window->project && window->project->document;
    // An imported panorama is straightened before anything is stitched, and stitched before it is
    // rendered, as each step works on the result of the one before.
    if (document && currentTool && currentTool == horizonTool && window->project->document->importedPano()) {
        toolbox_finish::straightenImported(window);
        if (action == taStitchRender) {
            toolbox_finish::stitchPartial();
            toolbox_finish::renderPanorama();
        } else if (action == taStitch) {
            toolbox_finish::stitchPartial();
        }
    } else if (action == taStitch) {
        toolbox_finish::stitchPartial();
    }
}
// Puts the document back as it was when the edit mode was entered.
void ToolboxDialog::on_ResetButton_clicked()
{
    MDIChildWin* window = activeWindow();
    if (!window || !window->project || !window->project->document || !window->project->editor)
        return;
    cbl::PanoramaProject* project = window->project;
    cbl::PanoramaEditorHelper* editor = project->editor;
    // Kept in a local variable because the mode is needed again after the backup has been
    // restored.
    const cbl::tPanoEditMode editMode = editor->mode;
    if (editMode == cbl::editFinish) {
        renderTool->resetClicked(window);
    } else {
        // Stored once so that Show and Close for the progress display stay paired.
        const bool slow =
            editMode == cbl::editGraphics || editMode == cbl::editDetails || editMode == cbl::editBlend;
        if (slow)
            Progress::Show(0);
        editor->backup.RestoreEditBackup();
        // In blend mode the current overlap is selected again, which hands the restored state to
        // the panel and the view. In graphics mode the selection is cleared instead, as the
        // restored document need not contain the selected graphic any more.
        if (editMode == cbl::editBlend)
            SetOverlap(editor->current, true, cbl::tcNone);
        else if (editMode == cbl::editGraphics)
            editor->current = -1;
        if (slow)
            Progress::Close();
    }
    // Size and renderer are brought up to date before the repaint is requested, so that the view
    // is not drawn from the state before the reset.
    project->document->SizeUpdate();
    if (window->renderer)
        window->renderer->setInvalid();
    repaintView(window);
    window->notifyMain(1711);
    FormUpdate();
}

// Undoes what the current action began and closes the window. Hiding stands outside all
// conditions, so the window also closes when no document is open.
void ToolboxDialog::on_CancelButton_clicked()
{
    MDIChildWin* window = activeWindow();
    if (window && window->project && window->project->editor) {
        cbl::PanoramaProject* project = window->project;
        cbl::PanoramaEditorHelper* editor = project->editor;
        // Tests the window's mode, while the panel's own cancel below depends on the editor's
        // mode; the snapshot is restored before the panel is called.
        if (mode == cbl::editPresets && optionsSnapshot.restore(window))
            repaintView(window);
        if (editor->mode == cbl::editPresets) {
            if (focalTool->gridAlignMode)
                gridAlignTool->cancelClicked(window);
            else
                focalTool->cancelClicked(window);
        }
        if (action == taRender) {
            if (editor->mode != cbl::editNone) {
                editor->enterEditMode(cbl::editNone, 0);
                window->EditMode(0);
                if (window->displayProps)
                    window->displayProps->UpdateScrollBars();
                repaintView(window);
            }
        } else if (action == taHotspots) {
            hotspotsTool->cancelClicked(window);
        } else if (action == taCrop) {
            if (editor->mode != cbl::editNone) {
                editor->enterEditMode(cbl::editNone, 0);
                window->EditMode(0);
            }
            // A crop cancelled at stitchState 1 goes back to ordering the images instead of
            // leaving the document without an edit mode.
            if (project->status.stitchState == 1) {
                editor->mode = cbl::editImageOrder;
                // Limits the selection to the existing images: with 3 images an index of 5 becomes
                // 2. Without images, or without a document, last is -1 and nothing stays selected.
                const int last = int(project->document ? project->document->images.size() : 0) - 1;
                editor->current = std::min(editor->current, last);
                window->EditMode(1);
            }
            repaintView(window);
            if (PanoMain)
                PanoMain->UpdateControls();
        }
    }
    hide();
}
