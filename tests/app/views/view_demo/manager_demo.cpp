/*
 * Opens the image manager dock at once; the modal preferences wait for a timer, so the call
 * returns before they block.
 */
#include "manager_demo.h"

#include "app/shell/mainwindow/vexoraqt.h"

#include <QTimer>

#include <cstring>

void showManagerDemo(VexoraQT& window, const char* what)
{
    window.on_actionImgManage_triggered();
    if (std::strcmp(what, "prefs") == 0)
        QTimer::singleShot(500, &window, [&window] { window.showPrefsDlg(false); });
}
