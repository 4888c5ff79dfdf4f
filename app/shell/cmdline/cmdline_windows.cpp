// The command line's document windows: made and opened as the main window's commands make
// them, so that a run without "-x" leaves the photographer a window to go on working in.
#include "app/shell/cmdline/cmdline_windows.h"

#include "app/shell/custom_events.h"
#include "app/shell/host_callbacks.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/mainwindow/my_mdi_area.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/mainwindow/window_refresh.h"
#include "engine/document/panorama_project.h"
#include "engine/singlerow/panorama_editor_helper.h"

#include <QChildEvent>
#include <QCoreApplication>

namespace cbl::cmdline {

namespace {

// Offscreen and without a window manager the area activates nothing by itself.
MDIChildWin* activate(MDIChildWin* window)
{
    if (window && PanoMain && PanoMain->mdiArea)
        PanoMain->mdiArea->setActiveSubWindow(window);
    return refresh::activeWindow();
}

QList<QMdiSubWindow*> documentWindows()
{
    return PanoMain && PanoMain->mdiArea ? PanoMain->mdiArea->subWindowList(QMdiArea::CreationOrder)
                                         : QList<QMdiSubWindow*>();
}

// The combo index of the task switch for a document kind.
int taskIndexOf(int startMode)
{
    switch (startMode) {
    case 0: return 1; // single-row
    case 1: return 2; // document
    default: return 0; // multi-row
    }
}

} // namespace

MDIChildWin* newRunWindow()
{
    if (!PanoMain)
        return nullptr;
    // Start-up is still pending here, so the new window asks for no project type.
    MDIChildWin* window = activate(PanoMain->onNewProject());
    if (window) {
        QChildEvent started(cbl::events::commandLineStartup, window);
        QCoreApplication::sendEvent(PanoMain, &started);
    }
    PanoMain->startupPending = false;
    return window;
}

void applyStartMode(int startMode)
{
    if (PanoMain)
        PanoMain->switchTask(taskIndexOf(startMode));
}

MDIChildWin* openProjectWindow(const std::wstring& path, bool attended)
{
    if (!PanoMain)
        return nullptr;
    const QList<QMdiSubWindow*> before = documentWindows();
    // Start-up keeps every box on the console; a run the user watches asks and tells in the
    // window, as Open Project does.
    const bool wasUnattended = cbl::host::unattended();
    if (attended)
        cbl::host::setUnattended(false);
    const bool loaded = VexoraQT::loadProject(path, false);
    cbl::host::setUnattended(wasUnattended);
    MDIChildWin* made = nullptr;
    for (QMdiSubWindow* sub : documentWindows())
        if (!before.contains(sub))
            made = dynamic_cast<MDIChildWin*>(sub);
    if (loaded)
        return activate(made);
    // A failed load leaves an empty window behind; the run keeps none.
    if (made) {
        if (made->project)
            made->project->status.modified = false;
        made->close();
    }
    return nullptr;
}

cbl::PanoramaBase* activeDocument()
{
    MDIChildWin* window = refresh::activeWindow();
    return window && window->project ? window->project->document : nullptr;
}

void showLoadedImages(MDIChildWin* window)
{
    if (!window || !window->project)
        return;
    refresh::zoomAsConfigured(window);
    cbl::PanoramaProject* project = window->project;
    if (project->status.stitchState == 1 && project->editor) {
        project->editor->mode = cbl::editImageOrder;
        project->editor->current = -1;
    }
    window->EditMode(1);
    refreshViews(window);
}

void refreshViews(MDIChildWin* window)
{
    refresh::updateViews(window);
    if (PanoMain)
        PanoMain->UpdateControls();
    refresh::repaintView(window);
}

} // namespace cbl::cmdline
