// The main window's first show: placement, the image-format plug-ins and the effects plug-in.
// Nothing can be opened or saved before it has run.
#include "app/dialogs/open_dialogs.h"
#include "app/dialogs/save_dialog.h"
#include "app/shell/cmdline/cmdline.h"
#include "app/shell/cmdline/exit_status.h"
#include "app/shell/docwindow/overview_thumb.h"
#include "app/shell/format_plugins.h"
#include "app/shell/hidpi_tools.h"
#include "app/shell/host_callbacks.h"
#include "app/shell/startup.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "common/memory_shortage.h"
#include "engine/document/editing/effects_host.h"
#include "engine/document/global_config.h"
#include "engine/imaging/formats/image_formats.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>
#include <QShowEvent>
#include <QVariant>

#include <cstdio>

namespace {

void applyDpiScaleFx(void* widget, bool withPosition)
{
    dpiScale(static_cast<QWidget*>(widget), withPosition);
}

} // namespace

void VexoraQT::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (pluginsLoaded) {
        UpdateControls();
        return;
    }
    pluginsLoaded = true;

    int left = 0, top = 0, width = 0, height = 0, screenIndex = 0;
    bool initMax = false;
    mainWindowPositionFromInI(left, top, width, height, initMax, screenIndex);
    move(left, top);
    resize(width, height);
    setWindowState(initMax ? (windowState() | Qt::WindowMaximized) : (windowState() & ~Qt::WindowMaximized));

    createSharedDialogs();

    if (!cbl::startup::loadFormatPlugins(missingFormat)) {
        // Without its formats the program can do nothing: say why and stop (main ends). Short of
        // address space the loader cannot map a plug-in: that is no missing format.
        const bool noMemory = cbl::memoryShortage::noted();
        const QString text =
            noMemory ? QStringLiteral("Not enough memory while loading the image format plug-ins")
                     : QStringLiteral("Required image format missing: %1").arg(QString::fromStdString(missingFormat));
        std::fprintf(stderr, "%s\n", text.toUtf8().constData());
        if (!cbl::host::unattended())
            QMessageBox::critical(this, QCoreApplication::translate("QObject", "Fehler"),
                                  noMemory ? QCoreApplication::translate("QObject", "Nicht ausreichend Speicher im System verfügbar!")
                                           : text);
        startStatus = noMemory ? cbl::exitStatus::outOfMemory : cbl::exitStatus::formatMissing;
        return;
    }
    loadEffects();
    if (overviewThumb)
        overviewThumb->Update();
    cbl::globalConfig.rectSaveFormat = Formats->jpegId;
    UpdateControls();
}

void VexoraQT::createSharedDialogs()
{
    // The format plug-ins add their types after the first entries given here.
    if (!OpenDialog) {
        OpenDialog = new IOpenDialog;
        OpenDialog->title = QCoreApplication::translate("QObject", "Bilder importieren...");
        OpenDialog->SetFilter(QCoreApplication::translate("QObject", "Alle Dateien (*.*)|*.*"));
    }
    if (!SaveDialog) {
        SaveDialog = new ISaveDialog(false);
        SaveDialog->SetFilter(QString());
    }
    if (!OpenProjectDialog) {
        OpenProjectDialog = new IOpenProjectDialog;
        OpenProjectDialog->title = QCoreApplication::translate("QObject", "Panorama-Projekt öffnen...");
        OpenProjectDialog->SetFilter(
            QCoreApplication::translate("QObject", "Panorama Projekt (*.vxp)|*.vxp|Alle Dateien (*.*)|*.*"));
    }
    if (!SaveLayerDialog)
        SaveLayerDialog = new ISaveDialog(true);
}

void VexoraQT::loadEffects()
{
    // By full path: the working folder stays the user's, so relative command-line paths hold.
    std::unique_ptr<PFilters> effects =
        PFilters::load(QString::fromStdWString(ExeDir), this, applyDpiScaleFx);
    if (!effects || effects->entryCount == 0) {
        // The program runs on without effects.
        if (cbl::host::unattended())
            std::fprintf(stderr, "filters not found!\n");
        else
            QMessageBox::critical(this, QStringLiteral("Error"), QStringLiteral("filters not found!"), QMessageBox::Ok,
                                  QMessageBox::NoButton);
        FX = effects.release();
        return;
    }
    QMenu* menu = ui.menuOptimize;
    for (int p = 0; p < effects->entryCount; ++p) {
        auto it = effects->entries.find(p);
        if (it == effects->entries.end())
            continue;
        auto* action = new QAction(it->second->name, this);
        action->setData(PFilters::kFirstActionCode + p);
        connect(action, SIGNAL(triggered()), this, SLOT(effect_triggered()));
        if (menu)
            menu->addAction(action);
        if (p == 1 && menu)
            menu->addSeparator(); // the first two effects stand above the rest
    }
    FX = effects.release();
}

