// The program's entry: start-up, the event loop or the command line, shut-down.
#include "app/dialogs/splash_dialog.h"
#include "app/shell/cmdline/cmdline.h"
#include "app/shell/cmdline/english_messages.h"
#include "app/shell/debug_console.h"
#include "app/shell/cmdline/exit_status.h"
#include "app/shell/host_callbacks.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/pano_application.h"
#include "app/shell/startup.h"
#include "app/shell/translator.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/views/view_hooks.h"
#include "common/widgets/screen_fit.h"
#include "engine/document/global_config.h"
#include "engine/document/panorama_project.h"
#include "platform/display/display_profile.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPrinterInfo>

#include <new>
#include <optional>

namespace {

// The program cannot run without its temporary folder: say which one, on stderr in a
// command-line run, else in a box.
void reportNoTemporaryFolder(bool commandLine)
{
    const std::wstring folder = cbl::globalConfig.tempPath;
    if (commandLine) {
        CmdLineProcessor::consoleLog(L"No usable temporary folder: %ls", folder.c_str());
        return;
    }
    QMessageBox::critical(nullptr, QCoreApplication::translate("QObject", "Fehler"),
                          QCoreApplication::translate("QObject", "Der temporäre Ordner %1 kann nicht angelegt werden.")
                              .arg(QString::fromStdWString(folder)));
}

// Qt's platform says on stderr what it lacks in two notices that mean nothing to the user (the
// offscreen platform's window hints, a runtime folder root has none of); everything else,
// Qt's real warnings among it, still reaches stderr.
QtMessageHandler defaultMessageHandler = nullptr;

void quietPlatformNotices(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg &&
        (text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")) ||
         text == QLatin1String("This plugin does not support propagateSizeHints()")))
        return;
    if (defaultMessageHandler)
        defaultMessageHandler(type, context, text);
}

// The main window's life: its first show, the command line or the event loop; the exit status.
int runWindow(PanoApplication& app, bool commandLine)
{
    int status = cbl::exitStatus::success;
    VexoraQT window;
    // Declared after the window: the globals are cleared before it goes, on every way out.
    struct ClearGlobals {
        ~ClearGlobals()
        {
            PanoMain = nullptr;
            labDialog = nullptr; // goes with the window
        }
    } clearGlobals;
    PanoMain = &window;
    cbl::startup::createDebugConsole(&window); // hidden, owned by the window
    labDialog = new SplashDialog(&window);      // hidden until the start-up event runs it
    QStringList arguments = QCoreApplication::arguments();
    if (window.tempFolderFailed) {
        reportNoTemporaryFolder(commandLine);
        status = cbl::exitStatus::noTemporaryFolder;
    } else {
        window.show();
        bool quit = false;
        if (window.startStatus != cbl::exitStatus::success)
            status = window.startStatus; // reported by the first show
        else if (arguments.size() >= 2)
            status = CmdLineProcessor::process(arguments, quit);
        cbl::host::setUnattended(false);
        if (window.startStatus != cbl::exitStatus::success) {
            window.hide();
        } else if (quit) {
            // Quitting asks no save question.
            if (MDIChildWin* active = cbl::startup::activeDocument(window); active && active->project)
                active->project->status.modified = false;
            window.close();
        } else {
            cbl::startup::postStartupCompletion(window);
            status = app.exec();
        }
    }
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    cbl::startup::limitAllocatorArenas();
    cbl::startup::makeMissingTempBase();
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QCoreApplication::setOrganizationName(QStringLiteral("Corbelle"));
    QCoreApplication::setLibraryPaths(cbl::startup::libraryPaths(
        QCoreApplication::libraryPaths(), cbl::startup::programFolder()));
    QStringList rawArguments;
    for (int i = 0; i < argc; ++i)
        rawArguments << QString::fromLocal8Bit(argv[i]);
    if (cbl::startup::wantsOffscreen(rawArguments))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    defaultMessageHandler = qInstallMessageHandler(quietPlatformNotices);

    // A command-line run asks nobody, from start-up until the run is done: boxes print to
    // stderr and answer by themselves.
    const bool commandLine = rawArguments.size() >= 2;
    cbl::host::setUnattended(commandLine);

    PanoApplication app(argc, argv);
    cbl::startup::keepQtImageThreads();
    // Every dialog opens inside the screen, title bar included.
    cbl::DialogScreenKeeper dialogsOnScreen;
    app.installEventFilter(&dialogsOnScreen);
    // The printer list is asked for once so that the first print dialog opens at once; an
    // unattended run prints nothing and does not wait for the print system.
    if (!commandLine)
        (void)QPrinterInfo::availablePrinterNames();
    tTranslator::buildLanguageList();
    tTranslator::installSystemLanguage();
    cbl::startup::setProcessFolders();
    cbl::globalConfig.rectSaveDir = OwnFilesDir;
    cbl::host::fillHostCallbacks();
    cbl::installViewHooks();
    const std::wstring settingsFile = AppDataDir + L"Vexora.INI";
    cbl::display::openDisplayProfile(QString::fromStdWString(VexoraQT::iniReadString(
        L"ColorManagement", L"displayProfileFile", L"", settingsFile.c_str())));
    cbl::startup::startEngine();
    tTranslator::chooseLanguage(settingsFile);
    // A run that ends by itself speaks English from here to its end: its lines go to the
    // console, and no one reads its window.
    std::optional<cbl::cmdline::EnglishMessages> english;
    if (cbl::startup::quitsWhenDone(rawArguments))
        english.emplace(QString::fromStdWString(ExeDir), cbl::cmdline::EnglishMessages::Scope::always);

    int status = cbl::exitStatus::success;
    // What runs outside the event loop (the window's construction, its first show) may still
    // find no memory: told as the command line tells it, never an abort.
    try {
        status = runWindow(app, commandLine);
    } catch (const std::bad_alloc&) {
        CmdLineProcessor::consoleLog(L"Not enough memory while starting the program");
        status = cbl::exitStatus::outOfMemory;
    }
    cbl::startup::stopEngine();
    return status;
}
