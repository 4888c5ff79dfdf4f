/*
 * Redraws, zooms or updates the view of one document window; a null window is ignored.
 */
#include "app/shell/window_refresh.h"

#include "app/shell/mdi_child_win.h"
#include "app/shell/pano_scroll_canvas.h"
#include "app/views/display_props.h"
#include "app/views/preview_renderer.h"
#include "engine/document/global_config.h"

namespace cbl::refresh {

void repaintView(MDIChildWin* window)
{
    // repaint() paints before it returns, whereas update() would wait for the event loop.
    if (window && window->canvas)
        window->canvas->viewport()->repaint();
}

void showHelpOverlay(MDIChildWin* window)
{
    if (!window)
        return;
    if (window->renderer) {
        // Set before the repaint, so that it finds the tooltip active and not yet drawn.
        window->renderer->tooltip.active = true;
        window->renderer->tooltip.drawn = false;
    }
    repaintView(window);
}

void zoomAsConfigured(MDIChildWin* window)
{
    if (!window)
        return;
    // Values other than 1 and 2 leave the zoom as it is.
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
