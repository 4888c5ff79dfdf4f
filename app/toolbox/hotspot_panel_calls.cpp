/*
 * Small lookups and actions through which a panel reaches the active document. documentWindow
 * supplies the window that the other calls take, and they accept its null result, so calls can be
 * chained without a check in between.
 */
#include "app/toolbox/hotspot_panel_calls.h"

#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/shell/mainwindow/window_refresh.h"
#include "app/toolbox/ui_hotspots_widget.h"
#include "app/views/mouse_handlers.h"
#include "engine/document/layers/hotspots.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_project.h"

#include <QAction>
#include <QCoreApplication>

namespace cbl::hotspotPanel {

MDIChildWin* documentWindow()
{
    MDIChildWin* window = cbl::refresh::activeWindow();
    return window && window->project && window->project->document ? window : nullptr;
}

cbl::HotspotsMouseHandler* hotspotHandler(MDIChildWin* window)
{
    // Null as well when the window's current mouse handler is of another kind.
    return window ? dynamic_cast<cbl::HotspotsMouseHandler*>(window->mouseHandler) : nullptr;
}

cbl::hotSpotv3* selectedHotspot(MDIChildWin* window)
{
    // Follows project and document unchecked, so a window that is not null has to have both, as
    // one from documentWindow does.
    cbl::Hotspots* list = window ? window->project->document->hotspots : nullptr;
    return list ? list->selected : nullptr;
}

void deactivate(MDIChildWin* window)
{
    // Acts on whichever handler is current, not just the hotspot one.
    if (!window || !window->mouseHandler)
        return;
    cbl::_trect zero{};
    window->mouseHandler->Deactivate(zero);
}

void repaintDocument(MDIChildWin* window)
{
    if (window && window->canvas)
        window->canvas->viewport()->repaint();
}

int lensFlareIndex(QAction* const (&actions)[7], const QAction* action)
{
    for (int k = 0; k < 7; ++k)
        if (action && actions[k] == action)
            return k + 1;
    return 0;
}

bool isLastUsedAction(const Ui_hotspotsWidget& ui, const QAction* action)
{
    // A null action must not match an entry that is still unset.
    return action && (action == ui.actionLastUsed1 || action == ui.actionLastUsed2 || action == ui.actionLastUsed3 ||
                      action == ui.actionLastUsed4);
}

QString placingHint()
{
    // The German text is the lookup key for translations, so changing it here loses those already
    // made.
    return QCoreApplication::translate("ToolboxHotspots",
                                       "Zum Einfügen des Lens Flares an die gewünschte Stelle im Bild klicken.\n"
                                       "Hinweis: Lens Flares sind im interaktiven Panorama nur dann sichtbar, wenn "
                                       "der Browser WebGL unterstützt und nicht blockiert.");
}

} // namespace cbl::hotspotPanel
