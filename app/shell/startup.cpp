#include "app/shell/startup.h"
#include "common/memory_shortage.h"

#include "app/shell/custom_events.h"
#include "app/shell/format_services.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/mainwindow/my_mdi_area.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "common/version.h"
#include "engine/features/orb_detector.h"
#include "engine/imaging/metadata/camera_database.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/interpolation/byte_luts.h"
#include "engine/registration/registration_config.h"
#include "engine/singlerow/singlerow_tables.h"
#include "platform/display/display_profile.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSemaphore>
#include <QSettings>
#include <QThreadPool>

#include <memory>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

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

bool quitsWhenDone(const QStringList& arguments)
{
    if (arguments.size() < 2)
        return false;
    return arguments.mid(1).contains(QStringLiteral("-x"))
           || (arguments[1].size() >= 2 && arguments[1].startsWith(QLatin1String("-h")));
}

bool wantsOffscreen(const QStringList& arguments)
{
    return quitsWhenDone(arguments) && qEnvironmentVariableIsEmpty("DISPLAY")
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

void makeMissingTempBase()
{
    const QString base = qEnvironmentVariable("TMPDIR");
    if (!base.isEmpty() && !QFileInfo::exists(base))
        QDir().mkpath(base); // a failure is told when the temporary folder is made
}

void limitAllocatorArenas()
{
#if defined(__GLIBC__)
    // The workers allocate nothing per pixel, so sharing arenas costs no measurable time.
    constexpr int kArenas = 4;
    mallopt(M_ARENA_MAX, kArenas);
#endif
}

bool keepQtImageThreads()
{
    // One, with a small stack: every thread made this early takes address space for good, and
    // the conversions are a small part of any run's time.
    constexpr int kThreads = 1;
    constexpr uint kStackBytes = 512 * 1024;
    constexpr int kStartMs = 5000;
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setExpiryTimeout(-1);
    pool->setMaxThreadCount(kThreads);
    pool->setStackSize(kStackBytes);
    // Each task holds its thread until all have one, so that every thread is made now. A task
    // whose thread could not be made never runs: the state outlives this call.
    struct Gate {
        QSemaphore started, released;
    };
    const auto gate = std::make_shared<Gate>();
    for (int i = 0; i < kThreads; ++i)
        pool->start([gate] {
            gate->started.release();
            gate->released.acquire();
        });
    const bool all = gate->started.tryAcquire(kThreads, kStartMs);
    gate->released.release(kThreads);
    if (!all)
        cbl::memoryShortage::note();
    return all;
}

void startEngine()
{
    cbl::memoryShortage::install();
    cbl::ThreadPool::pool.start(); // one worker per usable CPU, 1..32
    // Every new document copies its alignment configuration from these defaults.
    InitRegistrationConfig(&GlobalRegConfig, 0);
    fillTables();
    cbl::Digicams = makeCameraDatabase(ExeDir, AppDataDir);
    cbl::setFormatHostServices(&shellFormatServices());
}

void stopEngine()
{
    cbl::setFormatHostServices(nullptr);
    delete cbl::Digicams; // nothing is saved
    cbl::Digicams = nullptr;
    cbl::VXRenderer::DiskStreamImgManager::shutdown();
    cbl::ThreadPool::pool.stop();
    cbl::display::closeDisplayProfile();
}

void fillTables()
{
    cbl::singlerow::fillSingleRowTables();
    cbl::ByteLUTs::fill();
    cbl::VXDetection::WORBDetector::initThresholdTabs();
}

cbl::CamDB* makeCameraDatabase(const std::wstring& programFolder, const std::wstring& userFolder)
{
    auto* db = new cbl::CamDB(programFolder, userFolder);
    // The program's list first, then the user's additions; either may be missing or broken.
    for (const auto& [folder, path] : {std::pair{&programFolder, &db->programDbPath},
                                       std::pair{&userFolder, &db->userDbPath}}) {
        if (folder->empty())
            continue; // no folder yet (headless runs, tests): no file to read
        try {
            db->readDB(*path);
        } catch (const std::exception&) {
        }
    }
    return db;
}

MDIChildWin* activeDocument(VexoraQT& window)
{
    return window.mdiArea ? qobject_cast<MDIChildWin*>(window.mdiArea->activeSubWindow()) : nullptr;
}

void postStartupCompletion(VexoraQT& window)
{
    if (window.startupPending)
        QCoreApplication::postEvent(&window, new QChildEvent(cbl::events::startupComplete, activeDocument(window)));
}

} // namespace cbl::startup
