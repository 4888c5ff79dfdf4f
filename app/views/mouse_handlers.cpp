/*
 * Shared base of the edit-mode handlers: the help panel's share of mouse events, wheel steps,
 * conversion between window and panorama pixels, and the hooks in panoInterface for cursor and
 * status text. The align, brightness and blend handlers ask overlayPress, overlayHover or
 * overlayRelease first and skip their own work on true. The panel's pressed flag lives in the
 * renderer's tooltip and links these three calls.
 */
#include "app/views/mouse_handlers.h"

#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/views/display_props.h"
#include "app/views/mouse_handlers_pointer.h"
#include "app/views/preview_renderer.h"
#include "engine/document/global_config.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/host/pano_interface.h"

#include <QAbstractScrollArea>

#include <algorithm>

namespace cbl {

TooltipWindow* BaseMouseHandler::overlay() const { return renderer ? &renderer->tooltip : nullptr; }

bool BaseMouseHandler::overlayPress(int x, int y, _trect& redraw, int button)
{
    TooltipWindow* panel = overlay();
    if (!panel)
        return false;
    if (button == 1 && panel->inHitArea(x, y)) {
        panel->pressed = true;
        panel->collapsed = !panel->collapsed;
        globalConfig.stitch.overlayTooltip = !panel->collapsed;
        panel->drawn = false;
        const int width = viewportSize().width();
        // The panel's image sits at the viewport's top right: a width of 800 and an image width of
        // 200 repaint columns 600 to 800.
        redraw = {width - panel->imageWidth, 0, width, panel->imageHeight};
    }
    // Stays true while an earlier press holds the panel, so a second button pressed meanwhile is
    // kept from the edit mode too.
    return panel->pressed;
}

bool BaseMouseHandler::overlayHover(int x, int y)
{
    TooltipWindow* panel = overlay();
    if (!panel)
        return false;
    const bool leftDown = pointerServices.mouseButtons() & Qt::LeftButton;
    // A drag begun elsewhere crosses the panel undisturbed: with the left button down, only a
    // press the panel already holds counts.
    if (!((panel->inHitArea(x, y) && !leftDown) || panel->pressed))
        return false;
    if (panel->active)
        cursor(panel->collapsed ? 18 : 0);
    return true;
}

bool BaseMouseHandler::overlayRelease()
{
    TooltipWindow* panel = overlay();
    if (!panel || !panel->pressed)
        return false;
    // Cleared even when the panel was switched off meanwhile: a press left set would swallow
    // every later event of the view.
    panel->pressed = false;
    return true;
}

void BaseMouseHandler::wheelZoom(int delta)
{
    // Small deltas add up and opposite ones cancel: 40, 40, 40 zoom once, on the third call. The
    // remainder is dropped at a step, so a single 240 also zooms once.
    wheelAccumulator += delta;
    if (wheelAccumulator >= 120) {
        wheelAccumulator = 0;
        if (panoInterface.zoomIn)
            panoInterface.zoomIn();
    } else if (wheelAccumulator <= -120) {
        wheelAccumulator = 0;
        if (panoInterface.zoomOut)
            panoInterface.zoomOut();
    }
}

int BaseMouseHandler::scrollX() const { return props ? props->scrollValue(true) : 0; }
int BaseMouseHandler::scrollY() const { return props ? props->scrollValue(false) : 0; }

void BaseMouseHandler::scrollTo(bool horizontal, int value)
{
    if (props)
        props->setScrollValue(horizontal, value);
}

int BaseMouseHandler::panoramaX(int x) const
{
    // The scroll value counts in view pixels, so it is added before scaling; windowX undoes this
    // in reverse order, scaling first.
    const int v = x + scrollX();
    return props ? props->toDocument(v) : v;
}

int BaseMouseHandler::panoramaY(int y) const
{
    const int v = y + scrollY();
    return props ? props->toDocument(v) : v;
}

int BaseMouseHandler::windowX(int p) const { return (props ? props->toView(p) : p) - scrollX(); }
int BaseMouseHandler::windowY(int p) const { return (props ? props->toView(p) : p) - scrollY(); }

QSize BaseMouseHandler::viewportSize() const
{
    if (window && window->canvas)
        return window->canvas->viewport()->size();
    const TooltipWindow* panel = overlay();
    if (panel && panel->scrollArea)
        return panel->scrollArea->viewport()->size();
    return QSize(0, 0);
}

void BaseMouseHandler::redrawAll(_trect& redraw) const
{
    const QSize size = viewportSize();
    // Never empty: the window repaints on anything past 1 x 1.
    redraw = {0, 0, std::max(2, size.width()), std::max(2, size.height())};
}

void BaseMouseHandler::cursor(int kind) const
{
    if (panoInterface.setCursor)
        panoInterface.setCursor(window, kind);
}

void BaseMouseHandler::status(const QString& text) const
{
    // Shown as it stands: a translation is never used as a format.
    if (panoInterface.statusText)
        panoInterface.statusText(text.toStdWString().c_str());
}

} // namespace cbl
