#include "viewerexport/staged_export.h"

#include "common/tile_file_names.h"

#include <QDir>
#include <QFile>
#include <QDateTime>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>

#include <cstdio>

namespace cbl {

namespace {

QString withSlash(QString folder)
{
    if (folder.isEmpty())
        return QStringLiteral("./");
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

bool present(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Only a plain file (or a link to one, or a dangling link) gives way to a new file: never a
// folder, a device or a pipe that happens to carry an export file's name.
bool replaceable(const QString& path)
{
    const QFileInfo info(path);
    return !present(path) || info.isFile() || (info.isSymLink() && !info.exists());
}

const char kPrefix[] = ".vexora-export-";

// The hidden folders that exports killed before their end left in folder: their lock is free
// (its process is gone). One made a moment ago may not hold its lock yet.
void removeAbandoned(const QString& folder)
{
    const QDir dir(folder);
    const QDateTime settled = QDateTime::currentDateTimeUtc().addSecs(-60);
    for (const QFileInfo& entry : dir.entryInfoList({QLatin1String(kPrefix) + QLatin1Char('*')},
                                                    QDir::Dirs | QDir::Hidden | QDir::NoSymLinks)) {
        if (entry.lastModified().toUTC() > settled)
            continue;
        QLockFile lock(entry.filePath() + QStringLiteral("/lock"));
        lock.setStaleLockTime(0); // taken only from a process that is gone, however old
        if (lock.tryLock(0)) {
            lock.unlock();
            QDir(entry.filePath()).removeRecursively();
        }
    }
}

} // namespace

StagedExport::StagedExport(const std::wstring& targetFolder)
    : target_(withSlash(QString::fromStdWString(targetFolder)))
{
    removeAbandoned(target_);
    // Inside the target folder: the same file system, so every move is a rename.
    QTemporaryDir made(target_ + QLatin1String(kPrefix) + QStringLiteral("XXXXXX"));
    if (!made.isValid())
        return;
    const QString root = withSlash(made.path());
    // Held while this export lives, so that no other export takes the folder for abandoned.
    lock_ = std::make_unique<QLockFile>(root + QStringLiteral("lock"));
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0) || !QDir().mkdir(root + QStringLiteral("new")) ||
        !QDir().mkdir(root + QStringLiteral("old"))) {
        lock_.reset();
        return; // made removes it
    }
    made.setAutoRemove(false);
    root_ = root;
}

StagedExport::~StagedExport()
{
    rollback();
    if (lock_)
        lock_->unlock();
    if (ready())
        QDir(root_).removeRecursively();
}

std::wstring StagedExport::folder() const
{
    return ready() ? (root_ + QStringLiteral("new/")).toStdWString() : std::wstring();
}

bool StagedExport::move(const QString& from, const QString& to)
{
    // rename(2) itself: never a copy, which could fail half-way on a full disk.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return false;
    moves_.emplace_back(from, to);
    return true;
}

bool StagedExport::setAside(const QString& relative)
{
    const QString kept = root_ + QStringLiteral("old/") + relative;
    return QDir().mkpath(QFileInfo(kept).path()) && move(target_ + relative, kept);
}

bool StagedExport::place(const QString& relative)
{
    const QString to = target_ + relative;
    const bool folder = QFileInfo(root_ + QStringLiteral("new/") + relative).isDir();
    if (present(to) && (folder || !replaceable(to) || !setAside(relative)))
        return false;
    return move(root_ + QStringLiteral("new/") + relative, to);
}

bool StagedExport::placeFolder(const QString& relative)
{
    const QString prefix = relative.isEmpty() ? QString() : relative + QLatin1Char('/');
    const QDir staged(root_ + QStringLiteral("new/") + relative);
    const QDir::Filters all = QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    for (const QString& name : staged.entryList(QDir::Dirs | all)) {
        const QString inside = prefix + name;
        const QFileInfo there(target_ + inside);
        // A folder that is already there keeps what else it holds.
        const bool ok = there.isDir() ? placeFolder(inside) : place(inside);
        if (!ok)
            return false;
    }
    for (const QString& name : staged.entryList(QDir::Files | all))
        if (!place(prefix + name))
            return false;
    return true;
}

bool StagedExport::commit(const std::vector<TileSet>& tileSets, const QString& last)
{
    if (!ready())
        return false;
    bool ok = true;
    for (const TileSet& set : tileSets) {
        const QDir old(target_ + set.first);
        if (!old.exists())
            continue;
        for (const QString& name : old.entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (ok && isTileSetFileName(name, set.second))
                ok = setAside(set.first + QLatin1Char('/') + name);
    }
    // The last file waits outside the staged folder's listing.
    const QString waiting = root_ + QStringLiteral("last");
    const bool hasLast = !last.isEmpty() && present(root_ + QStringLiteral("new/") + last);
    if (ok && hasLast)
        ok = std::rename(QFile::encodeName(root_ + QStringLiteral("new/") + last).constData(),
                         QFile::encodeName(waiting).constData()) == 0;
    if (ok)
        ok = placeFolder(QString());
    if (ok && hasLast) {
        if (present(target_ + last))
            ok = replaceable(target_ + last) && setAside(last);
        ok = ok && move(waiting, target_ + last);
    }
    if (!ok)
        rollback();
    return ok;
}

void StagedExport::rollback()
{
    for (auto it = moves_.rbegin(); it != moves_.rend(); ++it)
        std::rename(QFile::encodeName(it->second).constData(), QFile::encodeName(it->first).constData());
    moves_.clear();
}

void StagedExport::finish()
{
    moves_.clear();
    if (lock_)
        lock_->unlock();
    if (ready())
        QDir(root_).removeRecursively();
    root_.clear();
}

} // namespace cbl
