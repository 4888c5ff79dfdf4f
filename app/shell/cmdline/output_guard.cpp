#include "app/shell/cmdline/output_guard.h"

#include "common/printable_text.h"
#include "common/safe_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace cbl::cmdline {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CmdLineProcessor)
};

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
    if (!identity(output, device, inode))
        return QString();
    for (const QString& input : inputs) {
        dev_t d = 0;
        ino_t i = 0;
        if (identity(input, d, i) && d == device && i == inode)
            return input;
    }
    return QString();
}

} // namespace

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

QString outputProblem(const QString& output, const QStringList& inputs)
{
    const QString input = sameAs(output, inputs);
    if (!input.isEmpty())
        return Texts::tr("The output %1 is the input %2: nothing is written over it").arg(shown(output), shown(input));
    if (!SafeFile::canReplace(QFile::encodeName(output).toStdString()))
        return Texts::tr("The output %1 exists and is not a regular file: nothing is written over it").arg(shown(output));
    return QString();
}

QString viewerProblem(const QString& page, const QStringList& inputs)
{
    const QString folder = QFileInfo(page).absolutePath();
    const QFileInfo place(folder);
    if (place.exists() && !place.isDir())
        return Texts::tr("%1 is not a folder").arg(shown(folder));
    if (!place.isDir())
        return Texts::tr("The folder %1 does not exist").arg(shown(folder));
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0)
        return Texts::tr("The folder %1 cannot be written").arg(shown(folder));
    for (const QString& file : viewerOutputs(page)) {
        const QString problem = outputProblem(file, inputs);
        if (!problem.isEmpty())
            return problem;
    }
    const QString tiles = QFileInfo(pageTileFolder(page)).canonicalFilePath();
    if (tiles.isEmpty())
        return QString();
    for (const QString& input : inputs) {
        const QString real = QFileInfo(input).canonicalFilePath();
        if (real.startsWith(tiles + QLatin1Char('/')))
            return Texts::tr("The input %1 lies in the tile folder %2 that the export replaces")
                .arg(shown(input), shown(tiles));
    }
    return QString();
}

} // namespace cbl::cmdline
