// What bringing the main window's controls up to date costs: UpdateControls with five open
// document windows, switching between them, with the printer query of the system and with a
// stub. Offscreen, folders in a temporary place.
#include "app/shell/docwindow/mdi_child_win.h"
#include "bench/bench_shell_host.h"
#include "app/shell/host_callbacks.h"
#include "app/shell/mainwindow/my_mdi_area.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/startup.h"
#include "engine/document/panorama_project.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPrinterInfo>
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
    QElapsedTimer q;
    q.start();
    const int printers = QPrinterInfo::availablePrinterNames().size();
    const double queryMs = q.nsecsElapsed() / 1e6;
    msPerSwitch(*window, windows, 20); // warm-up
    const double realSwitch = msPerSwitch(*window, windows, kCalls);
    const double realUpdate = msPerUpdate(*window, kCalls);
    VexoraQT::printerQuery = [] { return false; };
    const double stubSwitch = msPerSwitch(*window, windows, kCalls);
    const double stubUpdate = msPerUpdate(*window, kCalls);
    std::printf("first printer query: %.3f ms (%d printers)\n", queryMs, printers);
    std::printf("UpdateControls, 5 windows, printer query as built: %.3f ms per call, %.3f ms per switch\n",
                realUpdate, realSwitch);
    std::printf("UpdateControls, 5 windows, printer query stubbed:  %.3f ms per call, %.3f ms per switch\n",
                stubUpdate, stubSwitch);
    window->closing = true;
    delete window;
    PanoMain = nullptr;
    return 0;
}
