/*
 * Small steps around a change of the active document, working on the global toolbox and main
 * window, both of which may be null. A window or dialog passed in must not be null.
 */
#include "app/shell/commands/command_steps.h"

#include "app/shell/custom_events.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/mainwindow/window_refresh.h"
#include "app/shell/progress.h"
#include "app/toolbox/toolbox_dialog.h"
#include "app/views/display_props.h"
#include "engine/document/panorama_project.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>

namespace cbl::commandSteps {

void endCurrentTool()
{
    if (Toolbox && Toolbox->isVisible() && Toolbox->ui.CancelButton)
        Toolbox->ui.CancelButton->click();
}

bool declinedDiscard(MDIChildWin* window)
{
    // The warning is reached only from state 12 on; at 11 the answer is false and nothing is
    // asked.
    return window->project->status.stitchState >= 12 && VexoraQT::DiscardWarning(window->project->document);
}

void activateToolbox()
{
    if (Toolbox)
        Toolbox->activateWindow();
}

void modeEntryTail(MDIChildWin* window, bool title)
{
    Progress::Close();
    if (window->displayProps)
        window->displayProps->UpdateScrollBars();
    if (title)
        window->UpdateTitle();
    refresh::repaintView(window);
    if (PanoMain)
        PanoMain->UpdateControls();
    // Comes last, so the toolbox is activated after the updates before it.
    activateToolbox();
}

void placeOverMainWindow(QDialog* dialog)
{
    if (!PanoMain)
        return;
    // Position and size are set before the maximised state, which is added to the dialog's other
    // state flags.
    dialog->move(PanoMain->pos());
    dialog->resize(PanoMain->size());
    if (PanoMain->isMaximized())
        dialog->setWindowState(dialog->windowState() | Qt::WindowMaximized);
}

void refreshThumbnails()
{
    if (!PanoMain)
        return;
    // May live on the stack because sendEvent returns only after delivery; a posted event would
    // have to be on the heap.
    QEvent thumbnails(events::contentChanged);
    QCoreApplication::sendEvent(PanoMain, &thumbnails);
}

} // namespace cbl::commandSteps
