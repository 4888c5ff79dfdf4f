#pragma once
// Stages for the hotspot and graphics handlers (edit modes 6 and 8): what the panels would
// arm or add, then pointer scripts, so that the result can be looked at.
#include <QString>

class MDIChildWin;

// Mode 6: places the graphic file at window point (x, y), then draws a free-form outline of
// points from (x + 120, y - 60), one drag among them, with the rubber band following the
// pointer.
bool hotspotStage(MDIChildWin* window, const QString& graphic, int x, int y);
// Mode 6: places the graphic at window point (x, y) and embeds it in the panorama surface, a
// tenth of its width, selected.
bool embeddedHotspotStage(MDIChildWin* window, const QString& graphic, int x, int y);
// Mode 8: a flat layer of the graphic at the panorama's centre, turned by a corner drag.
bool layerStage(MDIChildWin* window, const QString& graphic);
// One line of the hotspots and layers: position, size, rotation, outline points.
QString stageStateLine(MDIChildWin* window);
