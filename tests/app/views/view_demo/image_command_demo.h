#pragma once
// Runs one of the main window's image commands on the first image of the window's document:
// "rotate" (the free-rotation dialog, raster shown) or "props" (its picture information).
#include <string>

class MDIChildWin;
class VexoraQT;

bool imageCommandDemo(VexoraQT& window, MDIChildWin* child, const std::string& command);
