#pragma once
// The hotspot panel beside a document in the hotspot mode: a built-in icon, a built-in
// animation and a lens flare placed as the panel arms them, one selected (bitmap, animated or
// flare) or a menu open (menu, flaremenu). With out, two grabs of the view 200 ms apart are
// saved (out-1.png, out-2.png) and the count of pixels that differ is printed.
#include <QString>

class MDIChildWin;

bool hotspotPanelDemo(MDIChildWin* window, const QString& kind, const QString& out);
