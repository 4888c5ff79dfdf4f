// What bringing the main window's controls up to date costs: UpdateControls with five open
// document windows, and switching between them. Offscreen, folders in a temporary place.
#include "app/shell/docwindow/mdi_child_win.h"
#include "bench/bench_shell_host.h"
#include "app/shell/host_callbacks.h"
#include "app/shell/mainwindow/my_mdi_area.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/startup.h"
#include "engine/document/panorama_project.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

// Each round switches to the next window (which runs UpdateControls) and updates once more.
double msPerSwitch(VexoraQT& window, const std::vector<MDIChildWin*>& windows, int calls)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < calls; ++i) {
        window.mdiArea->setActiveSubWindow(windows[i % windows.size()]);
        window.UpdateControls();
    }
    return t.nsecsElapsed() / 1e6 / calls;
}

double msPerUpdate(VexoraQT& window, int calls)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < calls; ++i)
        window.UpdateControls();
    return t.nsecsElapsed() / 1e6 / calls;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir root;
    prepareBenchEnvironment(root);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    prepareBenchHost(root, VX_BENCH_BIN_DIR);

    auto* window = new VexoraQT;
    PanoMain = window;
    window->show();
    std::vector<MDIChildWin*> windows;
    for (int i = 0; i < 5; ++i) {
        auto* w = new MDIChildWin(nullptr, L"Projekt " + std::to_wstring(i + 1), i % 3);
        window->mdiArea->addSubWindow(w);
        w->show();
        // Rendered states: the print command asks for a printer.
        w->project->status.stitchState = 12;
        windows.push_back(w);
    }
    constexpr int kCalls = 400;
    msPerSwitch(*window, windows, 20); // warm-up
    const double switchMs = msPerSwitch(*window, windows, kCalls);
    const double updateMs = msPerUpdate(*window, kCalls);
    std::printf("UpdateControls, 5 windows: %.3f ms per call, %.3f ms per switch\n", updateMs, switchMs);
    window->closing = true;
    delete window;
    PanoMain = nullptr;
    return 0;
}
