#pragma once
// view_demo -help folded|unfolded: shows the help panel of the document window folded or
// unfolded, whatever the settings say, once the window has come up.
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/startup.h"
#include "app/views/preview_renderer.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstring>

namespace helpdemo {

inline bool& folded()
{
    static bool value = false;
    return value;
}

inline void applyState()
{
    MDIChildWin* child = PanoMain ? cbl::startup::activeDocument(*PanoMain) : nullptr;
    if (!child || !child->renderer)
        return;
    child->renderer->tooltip.collapsed = folded();
    child->renderer->tooltip.drawn = false;
    if (child->canvas)
        child->canvas->viewport()->update();
}

// Runs when the application object is made: after the demo's own fitting of the view.
inline void scheduleState() { QTimer::singleShot(800, applyState); }

} // namespace helpdemo

inline void helpPanelDemo(const char* state)
{
    helpdemo::folded() = std::strcmp(state, "folded") == 0;
    qAddPreRoutine(helpdemo::scheduleState);
}
