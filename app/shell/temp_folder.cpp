#include "app/shell/mainwindow/vexoraqt.h"

#include "engine/document/global_config.h"
#include "platform/system/private_folder.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QtGlobal>

namespace {

std::wstring withSeparator(std::wstring folder)
{
    if (folder.empty() || folder.back() != L'/')
        folder += L'/';
    return folder;
}

// TMPDIR as given, else /tmp. Not QDir::tempPath(): it is empty for a folder that does not
// exist yet, and an empty base would put the folder at the root of the file system.
std::wstring systemTempFolder()
{
    QString folder = qEnvironmentVariable("TMPDIR");
    if (folder.isEmpty())
        folder = QStringLiteral("/tmp");
    folder = QDir::cleanPath(QDir(folder).absolutePath());
    return withSeparator(QDir::toNativeSeparators(folder).toStdWString());
}

// The base folder made with its parents when missing, then the private folder inside it. An
// existing folder at that name passes only when it is ours alone and no symlink.
bool makeInside(const std::wstring& base, const std::wstring& sub)
{
    const QString baseFolder = QString::fromStdWString(base);
    if (baseFolder.isEmpty() || baseFolder == QLatin1String("/"))
        return false; // never the file system's root
    if (!QDir(baseFolder).exists())
        QDir().mkpath(baseFolder);
    QString folder = QString::fromStdWString(base + sub);
    folder.chop(1); // the trailing "/"
    return cbl::platform::makePrivateFolder(QFile::encodeName(folder).toStdString())
        == cbl::platform::FolderCheck::ok;
}

} // namespace

bool VexoraQT::UpdateTempDir(int* fellBack)
{
    cbl::_CONFIG& config = cbl::globalConfig;
    config.tempSubDir = QString::fromStdString(cbl::platform::privateFolderName()).toStdWString() + L'/';
    config.tempBaseDir = config.useSystemTemp ? systemTempFolder() : withSeparator(config.tempDir);
    if (makeInside(config.tempBaseDir, config.tempSubDir)) {
        config.tempPath = config.tempBaseDir + config.tempSubDir;
        return true;
    }
    if (fellBack)
        *fellBack = 1;
    config.tempBaseDir = systemTempFolder();
    config.tempPath = config.tempBaseDir + config.tempSubDir;
    return makeInside(config.tempBaseDir, config.tempSubDir);
}
