#include "app/shell/mainwindow/window_refresh.h"

#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/mainwindow/my_mdi_area.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/views/display_props.h"
#include "app/views/preview_renderer.h"
#include "engine/document/global_config.h"
#include "engine/document/panorama_project.h"
#include "engine/singlerow/panorama_editor_helper.h"

namespace cbl::refresh {

MDIChildWin* activeWindow()
{
    return PanoMain && PanoMain->mdiArea ? dynamic_cast<MDIChildWin*>(PanoMain->mdiArea->activeSubWindow()) : nullptr;
}

void enterMode(MDIChildWin* window, int mode, int index)
{
    if (!window)
        return;
    const auto rendered = [window] { return window->project && window->project->status.stitchState >= 12; };
    const bool wasRendered = rendered();
    if (window->project && window->project->editor)
        window->project->editor->enterEditMode(tPanoEditMode(mode), index);
    window->EditMode(mode);
    // A multi-row document leaving its render gets a fresh view state at 1:1 with the scroll
    // values of an older zoom: an empty part of the sphere, the photographs nowhere in sight.
    // The flat view is fitted to the covered section as the stitch left it, except in the
    // modes that fit the whole document themselves, as they do before a render.
    const bool fitsItself = mode == editFinish || mode == editHorizon;
    if (wasRendered && !rendered() && !fitsItself && window->project->document &&
        window->project->document->panoramaType == 2 && window->DisplayModeTab &&
        window->DisplayModeTab->currentWidget() == window->View2DTab)
        window->ZoomCoveredSection();
}

void repaintView(MDIChildWin* window)
{
    if (window && window->canvas)
        window->canvas->viewport()->repaint();
}

void showHelpOverlay(MDIChildWin* window)
{
    if (!window)
        return;
    if (window->renderer) {
        window->renderer->tooltip.active = true;
        window->renderer->tooltip.drawn = false;
    }
    repaintView(window);
}

void zoomAsConfigured(MDIChildWin* window)
{
    if (!window)
        return;
    if (globalConfig.zoomAfterLoad == 2)
        window->ZoomFullHeight();
    else if (globalConfig.zoomAfterLoad == 1)
        window->ZoomFullView();
}

void updateViews(MDIChildWin* window)
{
    if (!window)
        return;
    if (window->displayProps)
        window->displayProps->UpdateScrollBars();
    window->UpdateTitle();
}

} // namespace cbl::refresh
