#include "app/shell/startup.h"

#include "common/version.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/registration/registration_config.h"
#include "engine/singlerow/singlerow_tables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

std::wstring ExeDir;
std::wstring AppDataDir;
std::wstring OwnFilesDir;

namespace cbl::startup {
namespace {

std::wstring folderText(const QString& folder)
{
    QString text = QDir::toNativeSeparators(folder);
    if (!text.endsWith(QLatin1Char('/')))
        text += QLatin1Char('/');
    return text.toStdWString();
}

} // namespace

QString programFolder()
{
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (!exe.isEmpty())
        return QFileInfo(exe).absolutePath();
    return QDir::currentPath(); // no /proc: the best that is left
}

QStringList libraryPaths(const QStringList& current, const QString& programFolder)
{
    QStringList paths;
    for (const QString& p : current) {
        if (QDir::isAbsolutePath(p))
            paths << p;
    }
    if (!QDir::isAbsolutePath(programFolder))
        return paths;
    paths << programFolder;
    const QString lib = QDir::cleanPath(programFolder + QStringLiteral("/../lib"));
    if (QFileInfo(lib).isDir())
        paths << lib;
    return paths;
}

bool wantsOffscreen(const QStringList& arguments)
{
    if (arguments.size() < 2)
        return false;
    const bool commandLine = arguments.mid(1).contains(QStringLiteral("-x"))
                             || (arguments[1].size() >= 2 && arguments[1].startsWith(QLatin1String("-h")));
    return commandLine && qEnvironmentVariableIsEmpty("DISPLAY")
           && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

void setProcessFolders()
{
    ExeDir = folderText(QCoreApplication::applicationDirPath());
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope,
                             QCoreApplication::organizationName(), QCoreApplication::applicationName());
    const QString base = QFileInfo(settings.fileName()).absolutePath();
    const QString product = QString::fromLatin1(cbl::version::dataFolder);
    QDir().mkpath(base + QLatin1Char('/') + product); // a failure shows when settings are saved
    AppDataDir = folderText(base) + product.toStdWString() + L'/';
    OwnFilesDir = folderText(QDir::homePath());
}

void startEngine()
{
    cbl::ThreadPool::pool.start(); // clamps the ideal thread count to 1..32
    // Every new document copies its alignment configuration from these defaults.
    InitRegistrationConfig(&GlobalRegConfig, 0);
    cbl::singlerow::fillSingleRowTables();
}

void stopEngine()
{
    cbl::ThreadPool::pool.stop();
}

} // namespace cbl::startup
