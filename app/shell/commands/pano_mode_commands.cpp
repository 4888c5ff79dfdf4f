// The panorama menu's edit-mode entries: presets, control points, alignment, details, mask,
// blending, exposure, graphics and hotspots. Details, blending and exposure work on one image
// or overlap: the one picked in the image manager, else the one under the view.
#include "app/shell/commands/command_steps.h"
#include "app/shell/commands/edit_target.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/mainwindow/window_refresh.h"
#include "app/shell/progress.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/singlerow/panorama_editor_helper.h"

#include <QApplication>

using namespace cbl::commandSteps;
using cbl::refresh::activeWindow;
using cbl::refresh::enterMode;

namespace {

MDIChildWin* documentWindow()
{
    MDIChildWin* window = activeWindow();
    return window && window->project && window->project->document ? window : nullptr;
}

// Mode entry without a target: tool cancel and discard check, then the mode.
void plainMode(int mode, int index, bool title)
{
    MDIChildWin* window = documentWindow();
    if (!window)
        return;
    endCurrentTool();
    if (declinedDiscard(window))
        return;
    Progress::Show(0);
    enterMode(window, mode, index);
    modeEntryTail(window, title);
}

void targetedMode(int mode)
{
    MDIChildWin* window = documentWindow();
    if (!window)
        return;
    cbl::PanoramaProject* project = window->project;
    cbl::PanoramaBase* doc = project->document;
    int t = cbl::editTarget::managerImage(window);
    const bool picked = t >= 0;
    if (!picked)
        t = cbl::editTarget::fromView(window);
    endCurrentTool();
    if (declinedDiscard(window))
        return;
    if (mode == 10 && doc->panoramaType == 1)
        return; // document projects have no detail alignment
    Progress::Show(0);
    enterMode(window, mode, t);
    if (project->editor)
        project->editor->current = t;
    // t is -1 when a multi-row document has no current image: then none is selected.
    for (size_t i = 0; i < doc->images.size(); ++i)
        if (doc->images[i])
            doc->images[i]->selected = int(i) == t;
    modeEntryTail(window, false);
    if (panoInterface.toolboxSetOverlap)
        panoInterface.toolboxSetOverlap(cbl::editTarget::toolboxPlace(window, t, picked), 1, 0);
}

} // namespace

void VexoraQT::on_actionEditFocal_triggered() { plainMode(2, 0, true); }

void VexoraQT::on_actionInsertGraphics_triggered() { plainMode(8, -1, false); }

void VexoraQT::on_actionEditDetails_triggered() { targetedMode(10); }

void VexoraQT::on_actionEditBlendings_triggered() { targetedMode(11); }

void VexoraQT::on_actionEditExposure_triggered() { targetedMode(4); }

void VexoraQT::on_actionHotspots_triggered()
{
    if (QApplication::activeModalWidget())
        return;
    MDIChildWin* window = documentWindow();
    if (!window)
        return;
    cbl::PanoramaProject* project = window->project;
    Progress::Show(0);
    // From the finished alignment on the hotspots belong to the panorama, not to an image.
    if (project->status.stitchState >= 10 && project->editor) {
        project->editor->mode = cbl::tPanoEditMode(6);
        project->editor->current = 0;
    }
    window->EditMode(6);
    modeEntryTail(window, true);
}

void VexoraQT::on_actionEditKeyPoints_triggered()
{
    MDIChildWin* window = documentWindow();
    if (!window)
        return;
    OpenKeyPointEditor(window, window->project->editor ? window->project->editor->current : -1, -1);
}

void VexoraQT::on_actionEditImgAlignment_triggered()
{
    MDIChildWin* window = documentWindow();
    if (!window)
        return;
    openImageAlign(window, cbl::editTarget::managerImage(window), 0);
}

void VexoraQT::on_actionEditMask_triggered()
{
    if (documentWindow())
        on_actionInputImageMask_triggered();
}
