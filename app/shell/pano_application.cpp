/*
 * Turns the desktop's file-open events into open-project requests for the main window, and stops
 * failed allocations at the border between event handlers and Qt.
 */
#include "app/shell/pano_application.h"

#include "app/shell/cmdline/cmdline.h"
#include "app/shell/host_callbacks.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/startup.h"
#include "common/memory_shortage.h"

#include <QFileOpenEvent>
#include <QWidget>

#include <new>

QWidget* labDialog = nullptr;

bool handleFileOpen(QEvent* event)
{
    if (!event || event->type() != QEvent::FileOpen)
        return false;
    if (labDialog && labDialog->isVisible())
        labDialog->close();
    if (PanoMain) {
        PanoMain->startupPending = false;
        const QString file = static_cast<QFileOpenEvent*>(event)->file();
        // Posted rather than sent, so the project is opened from the event loop after this handler
        // has returned. Qt owns the posted event and deletes it.
        QCoreApplication::postEvent(PanoMain, new OpenProjectEvent(file.toStdWString()));
    }
    event->accept();
    return true;
}

bool PanoApplication::event(QEvent* event)
{
    if (handleFileOpen(event))
        return true;
    return QApplication::event(event);
}

bool PanoApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        // Each event delivered in the GUI thread passes here, nested ones included, so the
        // innermost notify catches the failure.
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        cbl::memoryShortage::note();
        // Qt's state after the failure cannot be trusted: a run that ends by itself ends now.
        if (cbl::host::unattended() && cbl::startup::quitsWhenDone(arguments()))
            CmdLineProcessor::endShortOfMemory();
        return false;
    }
}
