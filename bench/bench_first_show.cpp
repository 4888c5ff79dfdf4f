// The main window's start with the program's own plug-ins: construction (settings read) and
// the first show (format and effects plug-ins), first in the process and again. Target for
// start to the end of the first show: under 0.5 s. Then loadProject of a multi-row project
// of the 22 sphere views (images loaded, not aligned). Milliseconds, printed. Offscreen.
#include "bench/bench_shell_host.h"
#include "app/shell/host_callbacks.h"
#include "app/shell/mainwindow/my_mdi_area.h"
#include "app/shell/startup.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "engine/document/global_config.h"
#include "engine/document/panorama_project.h"
#include "engine/document/projectfile/project_file.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Times the main window and the project loader in a plain program with its own main(). startOnce()
// builds, shows and deletes one window and returns both times in milliseconds; main() runs it once
// cold and then several times warm. Afterwards it writes a project file from the sphere views and
// loads that file repeatedly into a window that stays open. The global PanoMain must point to the
// live window throughout.
struct StartTimes {
    double construct = 0, show = 0;
};

StartTimes startOnce()
{
    StartTimes t;
    QElapsedTimer clock;
    clock.start();
    auto* window = new VexoraQT;
    PanoMain = window;
    t.construct = clock.nsecsElapsed() / 1e6;
    clock.restart();
    // Only the show() call is timed; events that it leaves in the queue are not.
    window->show();
    t.show = clock.nsecsElapsed() / 1e6;
    if (window->startStatus != 0)
        std::fprintf(stderr, "first show failed: %s missing\n", window->missingFormat.c_str());
    // The window goes first and the global is cleared after it, so code run by the destructor
    // still finds PanoMain.
    delete window;
    PanoMain = nullptr;
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir root;
    // The environment is prepared before QApplication is constructed, the host after it.
    prepareBenchEnvironment(root);
    QApplication app(argc, argv);
    // Without this, closing the last window between rounds could ask the application to quit.
    QApplication::setQuitOnLastWindowClosed(false);
    prepareBenchHost(root, VX_BENCH_BIN_DIR);

    const StartTimes first = startOnce();
    std::printf("first start in the process: construction %.1f ms, first show %.1f ms, together %.1f ms\n",
                first.construct, first.show, first.construct + first.show);
    constexpr int kRounds = 5;
    StartTimes again;
    for (int i = 0; i < kRounds; ++i) {
        const StartTimes t = startOnce();
        // Adding a fifth of each time gives the mean directly.
        again.construct += t.construct / kRounds;
        again.show += t.show / kRounds;
    }
    std::printf("later starts (plug-ins already mapped, mean of %d): construction %.1f ms, first show %.1f ms\n",
                kRounds, again.construct, again.show);

    // The sphere project, written once with its pictures loaded.
    const QString data = QString::fromUtf8(VX_BENCH_DATA "/synthetic/sphere/");
    // Only the first view is looked for. Missing pictures end the run with 0, since the start
    // times are already printed.
    if (!QFileInfo::exists(data + "view00.jpg")) {
        std::printf("sphere views missing in %s: no project load\n", qPrintable(data));
        return 0;
    }
    auto* window = new VexoraQT;
    PanoMain = window;
    window->show();
    cbl::globalConfig.showProjectDialog = false;
    const std::wstring projectPath = (root.path() + "/sphere.vxp").toStdWString();
    {
        // The inner block destroys this project before the timed loads, which then work from the
        // file.
        cbl::PanoramaProject project(L"sphere", 1, 2);
        std::vector<std::wstring> files;
        // The number is padded to two digits, so 3 becomes view03.jpg.
        for (int i = 0; i < 22; ++i)
            files.push_back((data + QStringLiteral("view%1.jpg").arg(i, 2, 10, QLatin1Char('0'))).toStdWString());
        // Saving is tried only if all the loading succeeded.
        if (!project.document->loadImages(files, false, nullptr, -1, true) ||
            !cbl::ProjectFile::saveProject(projectPath, &project)) {
            std::printf("the sphere project could not be made\n");
            return 1;
        }
    }
    double load = 0;
    for (int i = 0; i < kRounds; ++i) {
        QElapsedTimer clock;
        clock.start();
        const bool loaded = VexoraQT::loadProject(projectPath, false);
        load += clock.nsecsElapsed() / 1e6 / kRounds;
        if (!loaded)
            std::printf("load %d failed\n", i);
        // No event loop runs here, so objects marked for later deletion are released by hand. This
        // keeps them from piling up over the rounds, and it happens outside the measured time.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::printf("loadProject of the 22-view sphere project (mean of %d): %.1f ms\n", kRounds, load);
    delete window;
    PanoMain = nullptr;
    return 0;
}
