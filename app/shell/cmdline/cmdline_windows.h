#pragma once
// The document windows the command line's runs work in, made and opened by the main window's
// own operations, and the views brought up to date after each step of a run.
#include <string>

class MDIChildWin;
namespace cbl {
class PanoramaBase;
}

namespace cbl::cmdline {

// A new document window from VexoraQT::onNewProject, made the active one; the main window is
// told of the command-line start (event 1714, sent) and start-up is no longer pending. Null
// without a main window or when none could be made.
MDIChildWin* newRunWindow();

// The task switch for startMode (a cbl::tPanoramaType: 0 single-row, 1 document, 2 multi-row)
// on the active window; its project may be a new one afterwards.
void applyStartMode(int startMode);

// The project at path opened by VexoraQT::loadProject in a window of its own, made the active
// one; attended (a run without "-x"), its questions and messages are the window's dialogs.
// After a failure that window is closed again and the result is null; the reader's answer is
// in VexoraQT::lastLoad.
MDIChildWin* openProjectWindow(const std::wstring& path, bool attended);

// The document of the active window, null without one.
cbl::PanoramaBase* activeDocument();

// The views after images were loaded: the zoom the settings ask for, the image order edit
// mode, scroll bars, title and controls.
void showLoadedImages(MDIChildWin* window);

// The views after the document changed under them (aligned, rendered, renamed).
void refreshViews(MDIChildWin* window);

} // namespace cbl::cmdline
