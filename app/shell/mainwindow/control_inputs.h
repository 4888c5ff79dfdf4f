#pragma once
// What the main window's controls follow: the active document window and the state of its
// document, read in one place so that every control rule sees the same values.
#include <initializer_list>

class MDIChildWin;
class QAction;
class MyMDIArea;
namespace cbl {
class PanoramaBase;
class PanoramaProject;
} // namespace cbl

struct ControlInputs {
    MDIChildWin* window = nullptr;
    cbl::PanoramaProject* project = nullptr;
    cbl::PanoramaBase* document = nullptr; // null without a project
    int kind = 0;       // 0 single-row, 1 document, 2 multi-row
    int stage = 0;      // the stitch state
    int view = 0;       // 0 image list, 1 3-D view, 2 2-D view
    int editMode = 0;
    int selection = -1; // the editor's image, -1 none
    int images = 0;
    int selected = 0;   // images with their selected flag set
    bool busy = false;  // the window is locked by DisableAll
    bool progress = false;
    bool manager = false;
    bool imported = false;
    bool rendered = false;
    int hotspots = 0;
    bool gridPlacement = false;

    bool usable() const { return window && document && !busy && !progress; }
    bool validSelection() const { return selection >= 0 && selection < images; }
};

// The active document window of area (none when the active sub-window is no document window).
MDIChildWin* activeDocumentWindow(MyMDIArea* area);
ControlInputs readControlInputs(MyMDIArea* area);

void enableActions(std::initializer_list<QAction*> actions, bool enabled);
