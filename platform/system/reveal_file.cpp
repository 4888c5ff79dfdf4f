/*
 * Asks a file manager on the session bus to highlight a file, and opens the containing folder when
 * that fails. Both steps go through replaceable function pointers, and a null pointer skips its
 * step.
 */
#include "platform/system/reveal_file.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileInfo>
#include <QStringList>

namespace cbl::platform {
namespace {

bool dbusShowItems(const QUrl& file)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{file.toString(QUrl::FullyEncoded)} << QString();
    // Blocks the caller for up to five seconds; an error reply or a timeout is not a ReplyMessage
    // and leads to the folder fallback.
    return bus.call(call, QDBus::Block, 5000).type() == QDBusMessage::ReplyMessage;
}

bool desktopOpenFolder(const QUrl& folder) { return QDesktopServices::openUrl(folder); }

} // namespace

bool (*revealShowItems)(const QUrl& file) = dbusShowItems;
bool (*revealOpenFolder)(const QUrl& folder) = desktopOpenFolder;

void revealFile(const QString& path)
{
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    if (revealShowItems && revealShowItems(QUrl::fromLocalFile(info.absoluteFilePath())))
        return;
    if (revealOpenFolder)
        revealOpenFolder(QUrl::fromLocalFile(info.absolutePath()));
}

} // namespace cbl::platform
