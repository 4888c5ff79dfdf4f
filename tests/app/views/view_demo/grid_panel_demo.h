#pragma once
// The grid-alignment panel for the window's document, grid on, the toolbox shown beside the
// main window; with menu its layout menu open under the layout button.
class MDIChildWin;

bool gridPanelDemo(MDIChildWin* window, bool menu);
