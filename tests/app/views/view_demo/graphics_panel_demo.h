#pragma once
// The graphics panel adding a layer of a picture file to the window's document, as its add
// button would, optionally made spatial through the kind box; the toolbox shown beside.
#include <QString>

class MDIChildWin;

// Prints the layer's placement ("layer x y size" or "layer pan tilt size" in degrees).
bool graphicsPanelDemo(MDIChildWin* window, const QString& file, bool spatial);
