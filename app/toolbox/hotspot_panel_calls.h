#pragma once
// What the hotspot panel asks of the active document window: its hotspot handler, the
// selection, deactivation and repaints; each returns or does nothing without a document.
#include <QString>

class MDIChildWin;
class QAction;
class Ui_hotspotsWidget;

namespace cbl {
class HotspotsMouseHandler;
class hotSpotv3;
} // namespace cbl

namespace cbl::hotspotPanel {

// The active window when it has a document; null otherwise.
MDIChildWin* documentWindow();
cbl::HotspotsMouseHandler* hotspotHandler(MDIChildWin* window);
cbl::hotSpotv3* selectedHotspot(MDIChildWin* window);
// The window's mouse handler deactivated with a zeroed rectangle (ends an armed insertion).
void deactivate(MDIChildWin* window);
void repaintDocument(MDIChildWin* window);
// 1 to 7 for the lens-flare action, 0 for any other.
int lensFlareIndex(QAction* const (&actions)[7], const QAction* action);
bool isLastUsedAction(const Ui_hotspotsWidget& ui, const QAction* action);
// The toolbox window's hint while a hotspot waits for its place.
QString placingHint();

} // namespace cbl::hotspotPanel
