#include "app/shell/instance_folder.h"

#include "platform/system/private_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSet>

namespace cbl {

namespace {

const QString kLockSuffix = QStringLiteral(".lock");

bool instanceName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^run-[0-9]+-[0-9]+$"));
    return pattern.match(name).hasMatch();
}

// A lock only a dead owner gives up, whatever its age: a long run keeps its files.
std::unique_ptr<QLockFile> lockFor(const QString& shared, const QString& name)
{
    auto lock = std::make_unique<QLockFile>(shared + name + kLockSuffix);
    lock->setStaleLockTime(0);
    return lock;
}

// The folder at path (never a link's target) with everything in it; true when nothing is left.
bool removeFolder(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    if (info.isSymLink() || !info.isDir())
        return QFile::remove(path);
    return QDir(path).removeRecursively();
}

} // namespace

InstanceFolder::InstanceFolder(const QString& shared)
{
    const QString pid = QString::number(QCoreApplication::applicationPid());
    for (int n = 0; n < 1000; ++n) {
        const QString name = QStringLiteral("run-%1-%2").arg(pid).arg(n);
        std::unique_ptr<QLockFile> lock = lockFor(shared, name);
        if (!lock->tryLock(0))
            continue;
        // Left by an ended instance that had this number: nobody owns it any more.
        const QString folder = shared + name;
        if (removeFolder(folder) &&
            platform::makePrivateFolder(QFile::encodeName(folder).toStdString()) == platform::FolderCheck::ok) {
            lock_ = std::move(lock);
            folder_ = folder + QLatin1Char('/');
            return;
        }
    }
}

InstanceFolder::~InstanceFolder()
{
    if (!folder_.isEmpty())
        QDir(folder_).removeRecursively();
}

int InstanceFolder::clearEnded(const QString& shared)
{
    QSet<QString> names;
    const QDir dir(shared);
    for (const QFileInfo& entry : dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        QString name = entry.fileName();
        if (name.endsWith(kLockSuffix))
            name.chop(kLockSuffix.size());
        else if (entry.isSymLink() || !entry.isDir())
            continue;
        if (instanceName(name))
            names.insert(name);
    }
    int cleared = 0;
    for (const QString& name : names) {
        std::unique_ptr<QLockFile> lock = lockFor(shared, name);
        if (!lock->tryLock(0))
            continue; // its instance still runs
        const QString folder = shared + name;
        const bool had = QFileInfo(folder).isDir() && !QFileInfo(folder).isSymLink();
        if (had && QDir(folder).removeRecursively())
            ++cleared;
    }
    return cleared;
}

} // namespace cbl
