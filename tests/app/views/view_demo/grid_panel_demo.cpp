/*
 * Brings up the toolbox on its grid alignment panel for a document and places it next to the main
 * window. The flags, the mode and the panel's refresh are done at once, while the move and the
 * menu wait on timers, so they happen only if the event loop runs after the return.
 */
#include "grid_panel_demo.h"

#include "app/shell/docwindow/mdi_child_win.h"
#include "app/toolbox/toolbox_dialog.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_project.h"

#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>

bool gridPanelDemo(MDIChildWin* window, bool menu)
{
    if (!window || !Toolbox || !window->project || !window->project->document)
        return false;
    window->project->document->grid.enabled = true;
    Toolbox->focalTool->gridAlignMode = true;
    Toolbox->SetMode(cbl::editPresets, taNone);
    Toolbox->show();
    Toolbox->gridAlignTool->formUpdate(window->project);
    // Beside the main window once the toolbox has its size for this panel.
    QTimer::singleShot(200, [window] {
        QWidget* main = window->window();
        const QRect screen = main->screen() ? main->screen()->availableGeometry() : QRect();
        int x = main->frameGeometry().right() + 8;
        // With a right edge of 1919 and a toolbox 400 wide, x is at most 1519. The lower bound of
        // 0 applies when the toolbox is wider than the space.
        if (screen.isValid())
            x = std::max(0, std::min(x, screen.right() - Toolbox->frameGeometry().width()));
        Toolbox->move(x, main->frameGeometry().top());
    });
    // Later than the move at 200 ms, so that the button's global position is read after the
    // toolbox has been moved.
    if (menu)
        QTimer::singleShot(700, [] {
            ToolboxGridAlign* panel = Toolbox->gridAlignTool;
            QPushButton* b = panel->ui.layoutButton;
            if (panel->layoutMenu)
                panel->layoutMenu->popup(b->mapToGlobal(QPoint(0, b->height())));
        });
    return true;
}
