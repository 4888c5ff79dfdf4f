// The main window's custom events: work handed to it by dialogs, views and start-up, run
// after the sender's handler (posted) or at once in one place (sent).
#include "app/dialogs/project_type_dialog.h"
#include "app/shell/custom_events.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/mainwindow/my_mdi_area.h"
#include "app/shell/docwindow/overview_thumb.h"
#include "app/shell/pano_application.h"
#include "app/shell/update_check.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/views/preview_renderer.h"
#include "engine/document/global_config.h"

#include <QChildEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <QSignalBlocker>

void VexoraQT::runProjectTypeDialog()
{
    projTypeDialog = new ProjectTypeDialog(this);
    projTypeDialog->exec();
    // A file-open request during exec may have deleted it already.
    delete projTypeDialog;
    projTypeDialog = nullptr;
}

void VexoraQT::switchTask(int index)
{
    {
        // One switch of the documents, not one from the combo's signal and one more here.
        const QSignalBlocker blocker(taskComboBox);
        taskComboBox->setCurrentIndex(index);
    }
    modeIndexChanged(index);
}

void VexoraQT::customEvent(QEvent* event)
{
    const cbl::_CONFIG& config = cbl::globalConfig;
    switch (int(event->type())) {
    case cbl::events::singleRowChosen:
    case cbl::events::documentChosen:
    case cbl::events::multiRowChosen: {
        auto* window = dynamic_cast<MDIChildWin*>(mdiArea->activeSubWindow());
        if (!window)
            return;
        if (window->renderer)
            window->renderer->tooltip.active = true;
        const int index = event->type() == cbl::events::singleRowChosen ? 1
                          : event->type() == cbl::events::documentChosen ? 2
                                                                          : 0;
        // A changed item switches through the combo's signal; the second call then finds the
        // document of that kind already and changes nothing.
        taskComboBox->setCurrentIndex(index);
        modeIndexChanged(index);
        UpdateControls();
        return;
    }
    case cbl::events::importChosen:
        UpdateControls();
        importPanoImage(true);
        return;
    case cbl::events::openChosen:
        UpdateControls();
        openProject(true);
        return;
    case cbl::events::viewChanged:
    case cbl::events::contentChanged: {
        // The visible part moved (1710): only the rectangle follows once one is drawn.
        const bool moved = event->type() == cbl::events::viewChanged;
        for (PanoPreviewThumb* thumb : {overviewThumb, PopupOverview && PopupOverview->isVisible() ? PopupOverview->thumb : nullptr}) {
            if (!thumb)
                continue;
            if (moved && thumb->rectDrawn)
                thumb->DrawViewRect();
            else
                thumb->Update();
        }
        return;
    }
    case cbl::events::askProjectType:
        if (config.showProjectDialog)
            runProjectTypeDialog();
        return;
    case cbl::events::startupComplete: {
        if (!static_cast<QChildEvent*>(event)->child())
            createMDIChild(QCoreApplication::translate("VexoraQT", "Neues Panorama ").toStdWString() +
                           std::to_wstring(documentCount + 1));
        if (startupPending)
            if (auto* splash = qobject_cast<QDialog*>(labDialog))
                splash->exec();
        startupPending = false;
        if (config.autoUpdateCheck)
            UpdateCheckDialog::checkForUpdates(this, false, 1, 3, false);
        if (config.showProjectDialog)
            runProjectTypeDialog();
        return;
    }
    case cbl::events::commandLineStartup:
        // The splash closes by itself, so an unattended run does not wait on it for long.
        if (auto* splash = qobject_cast<QDialog*>(labDialog))
            splash->exec();
        if (config.autoUpdateCheck)
            UpdateCheckDialog::checkForUpdates(this, false, 1, 3, false);
        return;
    case cbl::events::openProject: {
        startupPending = false;
        if (projTypeDialog) {
            projTypeDialog->reject();
            delete projTypeDialog;
            projTypeDialog = nullptr;
        }
        QCoreApplication::postEvent(this, new LoadProjectEvent(static_cast<OpenProjectEvent*>(event)->path));
        return;
    }
    case cbl::events::loadProject:
        loadProject(static_cast<LoadProjectEvent*>(event)->path, false);
        return;
    default:
        QMainWindow::customEvent(event);
    }
}
