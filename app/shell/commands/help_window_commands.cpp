// The help menu's commands (the manual, the viewer documentation, the update check, the about
// box) and the window menu's arrangements of the document windows.
#include "app/dialogs/about_dialog.h"
#include "app/shell/mainwindow/my_mdi_area.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/startup.h"
#include "app/shell/update_check.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

namespace {

// A file of the program folder in the desktop's viewer; a missing file is the desktop's to report.
void openProgramFile(const QString& name)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdWString(ExeDir) + name));
}

} // namespace

void VexoraQT::on_actionOpenManual_triggered()
{
    openProgramFile(QCoreApplication::translate("QMainWindow", "Vexora Handbuch.pdf"));
}

void VexoraQT::on_actionOpenViewerDocu_triggered()
{
    openProgramFile(QCoreApplication::translate("QMainWindow", "VexoraViewer/Dokumentation.pdf"));
}

void VexoraQT::on_actionCheckForUpdates_triggered()
{
    UpdateCheckDialog::checkForUpdates(this, true, 5, 0, true);
}

void VexoraQT::on_windowCascadeAction_triggered()
{
    mdiArea->cascadeSubWindows();
}

void VexoraQT::on_windowTileAction_triggered()
{
    mdiArea->tileSubWindows();
}

void VexoraQT::on_windowMinimizeAction_triggered()
{
    for (QMdiSubWindow* sub : mdiArea->subWindowList(QMdiArea::CreationOrder))
        sub->showMinimized();
}

void VexoraQT::on_actionAbout_triggered()
{
    auto* dialog = new AboutDialog(this);
    dialog->setUp();
    dialog->exec();
    delete dialog;
}
