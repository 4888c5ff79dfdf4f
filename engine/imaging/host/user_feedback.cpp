#include "engine/imaging/host/user_feedback.h"

#include "engine/imaging/host/pano_interface.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QThread>
#include <string>

namespace cbl {

bool isGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

WaitCursor::WaitCursor()
{
    if (isGuiThread() && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        shown_ = true;
    }
}

WaitCursor::~WaitCursor()
{
    if (shown_)
        QGuiApplication::restoreOverrideCursor();
}

void showErrorBox(const QString& text, const QString& title)
{
    if (!isGuiThread() || !panoInterface.messageBoxError)
        return;
    const std::wstring t = text.toStdWString();
    const std::wstring c = title.toStdWString();
    panoInterface.messageBoxError(t.c_str(), c.c_str());
}

} // namespace cbl
