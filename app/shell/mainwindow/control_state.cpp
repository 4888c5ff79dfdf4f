// The control state of the main window's actions: locked while a tool or a long operation
// runs, released afterwards. Only the actions built so far take part.
#include "app/shell/mainwindow/my_mdi_area.h"
#include "app/shell/mainwindow/vexoraqt.h"

#include <QMdiSubWindow>
#include <QVariant>

namespace {

const char kDisabled[] = "controlsDisabled";

} // namespace

QList<QAction*> VexoraQT::lockableActions() const
{
    return ui.viewToolBar->actions() + ui.mainToolBar->actions();
}

void VexoraQT::UpdateControls()
{
    if (noUpdate || closing)
        return;
    noUpdate = true;
    // No document kind takes the stitch pop-up yet.
    stitchTBAction->setMenu(nullptr);
    noUpdate = false;
}

void VexoraQT::DisableAll()
{
    QMdiSubWindow* window = mdiArea->activeSubWindow();
    if (!window)
        return;
    window->setProperty(kDisabled, true);
    for (QAction* a : lockableActions())
        a->setEnabled(false);
}

void VexoraQT::EnableAll()
{
    bool anyDisabled = false;
    for (QMdiSubWindow* window : mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        anyDisabled |= window->property(kDisabled).toBool();
        window->setProperty(kDisabled, false);
    }
    if (!anyDisabled)
        return;
    for (QAction* a : lockableActions())
        a->setEnabled(true);
    UpdateControls();
}

void VexoraQT::childWinActivated(QMdiSubWindow*)
{
    UpdateControls();
}

void VexoraQT::setActiveSubWindow(QWidget* window)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window))
        mdiArea->setActiveSubWindow(sub);
}
