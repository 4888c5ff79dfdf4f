/*
 * Decides from the state of the file system whether a run's outputs may go where they are asked,
 * and clears old temporaries. The checks answer with a message, and an empty string means no
 * objection. Existing files are compared by device and inode, places that may not exist yet by
 * their resolved path. The viewer check and the clash check share one list of export files, so a
 * file added to the export must be added there for both to see it. Nothing is kept between calls:
 * an answer describes the moment it was asked.
 */
#include "app/shell/cmdline/output_guard.h"

#include "common/printable_text.h"
#include "common/safe_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace cbl::cmdline {

namespace {

// The reasons these give are added to the command line's English lines: English as well.
QString english(const char* text) { return QString::fromUtf8(text); }

QString shown(const QString& path) { return printableName(QDir::toNativeSeparators(path)); }

// Device and inode after following links; false when the file does not exist.
bool identity(const QString& path, dev_t& device, ino_t& inode)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    device = info.st_dev;
    inode = info.st_ino;
    return true;
}

// The input that output is, by identity; empty when none.
QString sameAs(const QString& output, const QStringList& inputs)
{
    dev_t device = 0;
    ino_t inode = 0;
    // An output that does not exist yet has no identity, so it cannot be one of the inputs.
    if (!identity(output, device, inode))
        return QString();
    for (const QString& input : inputs) {
        dev_t d = 0;
        ino_t i = 0;
        // An input that cannot be examined is passed over here and raises no objection.
        if (identity(input, d, i) && d == device && i == inode)
            return input;
    }
    return QString();
}

// Where path will be written: its nearest existing folder with links resolved, plus the rest
// of its path; two spellings of one place give one string even before the file exists.
QString realPlace(const QString& path)
{
    // Walks up from the file until a folder resolves, collecting the names passed on the way. With
    // /a/link pointing to /b and no folder "new" in it, /a/link/new/x.jpg first gives the tail
    // x.jpg, then new/x.jpg, and ends as /b/new/x.jpg.
    QString head = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString tail;
    while (!head.isEmpty()) {
        const QFileInfo info(head);
        const QString folder = info.absolutePath();
        tail = tail.isEmpty() ? info.fileName() : info.fileName() + QLatin1Char('/') + tail;
        // The canonical path is empty for a folder that does not exist, which sends the loop one
        // level up. Only folders are resolved: if the last name is itself a link, it stays as
        // written.
        const QString real = QFileInfo(folder).canonicalFilePath();
        if (!real.isEmpty())
            return QDir::cleanPath(real + QLatin1Char('/') + tail);
        // The root is its own parent; without this stop the loop would not end there.
        if (folder == head)
            break;
        head = folder;
    }
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// Why nothing can be written into folder; empty when files can be made there.
QString folderProblem(const QString& folder)
{
    const QFileInfo place(folder);
    // Asked before the general folder test, so that a file standing in the folder's place gets its
    // own message instead of "does not exist".
    if (place.exists() && !place.isDir())
        return english("%1 is not a folder").arg(shown(folder));
    if (!place.isDir())
        return english("The folder %1 does not exist").arg(shown(folder));
    // Making a file in a folder takes both write and search permission on it.
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0)
        return english("The folder %1 cannot be written").arg(shown(folder));
    return QString();
}

} // namespace

// The page's name loses only its last suffix: /w/pano.v2.html gives /w/pano.v2.js and so on. The
// last three names do not depend on the page, so exports into one folder share them.
QStringList viewerOutputs(const QString& page)
{
    const QFileInfo info(page);
    const QString stem = info.dir().filePath(info.completeBaseName());
    const QString folder = info.dir().path() + QLatin1Char('/');
    return {page,
            stem + QStringLiteral(".js"),
            stem + QStringLiteral(".json"),
            stem + QStringLiteral("_controls.js"),
            stem + QStringLiteral("_controls.json"),
            folder + QStringLiteral("vexoViewer.js"),
            folder + QStringLiteral("vexoViewerGallery.js"),
            folder + QStringLiteral("vexoViewerGallery.json")};
}

QString pageTileFolder(const QString& page)
{
    const QFileInfo info(page);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("_tiles"));
}

// The identity test comes first, so an output that is also an input is reported as such even when
// its folder cannot be written.
QString outputProblem(const QString& output, const QStringList& inputs)
{
    const QString input = sameAs(output, inputs);
    if (!input.isEmpty())
        return english("The output %1 is the input %2: nothing is written over it")
            .arg(shown(output), shown(input));
    const QString folder = folderProblem(QFileInfo(output).absolutePath());
    if (!folder.isEmpty())
        return folder;
    if (!SafeFile::canReplace(QFile::encodeName(output).toStdString()))
        return english("The output %1 exists and is not a regular file: nothing is written over it")
            .arg(shown(output));
    return QString();
}

QString viewerProblem(const QString& page, const QStringList& inputs)
{
    const QString folder = folderProblem(QFileInfo(page).absolutePath());
    if (!folder.isEmpty())
        return folder;
    // The first file with a problem ends the check and its message is the answer.
    for (const QString& file : viewerOutputs(page)) {
        const QString problem = outputProblem(file, inputs);
        if (!problem.isEmpty())
            return problem;
    }
    // Empty when the tile folder does not exist yet; then no input can lie in it.
    const QString tiles = QFileInfo(pageTileFolder(page)).canonicalFilePath();
    if (tiles.isEmpty())
        return QString();
    for (const QString& input : inputs) {
        const QString real = QFileInfo(input).canonicalFilePath();
        // The added slash keeps a neighbour apart: /w/pano_tiles2/a.jpg is not inside
        // /w/pano_tiles. An input that does not exist has an empty path and never matches.
        if (real.startsWith(tiles + QLatin1Char('/')))
            return english("The input %1 lies in the tile folder %2 that the export replaces")
                .arg(shown(input), shown(tiles));
    }
    return QString();
}

int removeStaleTemporaries(const QString& output, const QDateTime& before)
{
    const QFileInfo target(output);
    const QDir folder = target.dir();
    const QString prefix = QLatin1Char('.') + target.fileName() + QStringLiteral(".part-");
    int removed = 0;
    // For out.jpg the pattern is ".out.jpg.part-" and exactly six more characters. The leading dot
    // makes these files hidden, so they are listed only with the Hidden flag; links are left out.
    for (const QFileInfo& file : folder.entryInfoList({prefix + QStringLiteral("??????")},
                                                      QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        // Only our own files, none made since this run began, and none a live run holds
        // locked while it renders (it may leave it untouched for minutes).
        if (file.ownerId() != ::getuid() || file.lastModified() >= before ||
            SafeFile::inUse(QFile::encodeName(file.absoluteFilePath()).toStdString()))
            continue;
        if (QFile::remove(file.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

QString outputsClash(const QString& jpeg, const QString& page)
{
    const QString picture = realPlace(jpeg);
    for (const QString& file : viewerOutputs(page)) {
        // The path comparison works before either file exists. The identity test adds what paths
        // cannot show, such as two hard links to one file.
        if (realPlace(file) == picture || !sameAs(jpeg, {file}).isEmpty())
            return QCoreApplication::translate("CmdLineProcessor",
                                               "Die Ausgaben -o und -oi schreiben beide die Datei %1")
                .arg(shown(picture));
    }
    // Resolved by realPlace and not by canonicalFilePath, because the tile folder may not have
    // been made yet.
    const QString tiles = realPlace(pageTileFolder(page));
    if (picture == tiles)
        return english("The output -o %1 is the tile folder that the output -oi writes").arg(shown(picture));
    if (picture.startsWith(tiles + QLatin1Char('/')))
        return QCoreApplication::translate("CmdLineProcessor",
                                           "Die Ausgabe -o %1 liegt im Kachelordner %2, den die Ausgabe -oi ersetzt")
            .arg(shown(picture), shown(tiles));
    return QString();
}

} // namespace cbl::cmdline
