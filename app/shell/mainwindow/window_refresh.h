#pragma once
// What the main window's commands do to a document window after they changed its document.
// Each accepts null and does nothing then.
class MDIChildWin;

namespace cbl::refresh {

// The main window's active document window; null without one (or without a main window).
MDIChildWin* activeWindow();
// The project's edit mode (index: the image or overlap) and the window's views for it.
void enterMode(MDIChildWin* window, int mode, int index);

// Paints the canvas now.
void repaintView(MDIChildWin* window);
// The renderer's help overlay shown again (active, to be drawn anew), then a repaint.
void showHelpOverlay(MDIChildWin* window);
// The zoom the settings ask for after a load (zoomAfterLoad: 2 full height, 1 full view).
void zoomAsConfigured(MDIChildWin* window);
// Scroll bars and title.
void updateViews(MDIChildWin* window);

} // namespace cbl::refresh
