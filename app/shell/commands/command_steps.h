#pragma once
// Steps the edit and panorama commands share around a change of the active document.
class MDIChildWin;
class QDialog;

namespace cbl::commandSteps {

// Ends the toolbox's current tool (its Cancel button) while the toolbox shows.
void endCurrentTool();
// True when a rendered panorama would be thrown away and the user does not want that.
bool declinedDiscard(MDIChildWin* window);
void activateToolbox();
// After a mode change: progress closed, scroll bars (and the title when asked), an immediate
// repaint, the main window's controls and the toolbox in front.
void modeEntryTail(MDIChildWin* window, bool title);
// The dialog over the main window: its position and size, maximised with it.
void placeOverMainWindow(QDialog* dialog);
// The main window's thumbnails redrawn now (event 1711, sent).
void refreshThumbnails();

} // namespace cbl::commandSteps
