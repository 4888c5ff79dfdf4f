/*
 * Gives commands a sub-window to work on: the current one or, while no window of the program is
 * active, the last in activation order.
 */
#include "app/shell/mainwindow/my_mdi_area.h"

#include <QApplication>
#include <QMdiSubWindow>

QMdiSubWindow* MyMDIArea::activeSubWindow()
{
    if (QMdiSubWindow* current = currentSubWindow())
        return current;
    if (QApplication::activeWindow())
        return nullptr;
    const QList<QMdiSubWindow*> windows = subWindowList(QMdiArea::ActivationHistoryOrder);
    if (windows.isEmpty())
        return nullptr;
    setActiveSubWindow(windows.last());
    return windows.last();
}
