// The help menu's commands (the manual, the viewer documentation, the update check, the about
// box) and the window menu's arrangements of the document windows.
#include "app/dialogs/about_dialog.h"
#include "app/shell/mainwindow/my_mdi_area.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/startup.h"
#include "app/shell/prompts.h"
#include "app/shell/update_check.h"

#include <QCoreApplication>
#include <QProcess>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

void tellNotOpened(const QString& file)
{
    const char* text = QT_TRANSLATE_NOOP("QObject", "Die Datei %1 konnte nicht geöffnet werden.");
    cbl::prompts::box(PanoMain, QMessageBox::Warning, QCoreApplication::translate("QObject", "Fehler"),
                      QCoreApplication::translate("QObject", text).arg(QDir::toNativeSeparators(file)),
                      QMessageBox::Ok, QMessageBox::Ok);
}

// The desktop's opener, watched to its end: it fails (exit status 3) where no viewer takes the
// file. It may run as long as the viewer does, so nothing waits for it.
void desktopOpen(const QUrl& url, const std::function<void()>& failed)
{
    auto* opener = new QProcess;
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, failed](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        failed();
        opener->deleteLater();
    });
    QObject::connect(opener, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), opener,
                     [opener, failed](int code, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || code != 0)
                             failed();
                         opener->deleteLater();
                     });
    opener->start(QStringLiteral("xdg-open"), {url.toLocalFile()});
}

// A file of the program folder in the desktop's viewer; without the file or a viewer for it
// the user is told which file did not open.
void openProgramFile(const QString& name)
{
    const QString file = QString::fromStdWString(ExeDir) + name;
    if (!QFileInfo::exists(file)) {
        tellNotOpened(file);
        return;
    }
    cbl::help::openDocument(QUrl::fromLocalFile(file), [file] { tellNotOpened(file); });
}

} // namespace

namespace cbl::help {
void (*openDocument)(const QUrl& url, const std::function<void()>& failed) = desktopOpen;
} // namespace cbl::help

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
