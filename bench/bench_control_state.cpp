// What bringing the main window's controls up to date costs: UpdateControls with five open
// document windows, switching between them, with the printer query of the system and with a
// stub. Offscreen, folders in a temporary place.
#include "app/shell/docwindow/mdi_child_win.h"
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

double msPerCall(VexoraQT& window, const std::vector<MDIChildWin*>& windows, int calls)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < calls; ++i) {
        window.mdiArea->setActiveSubWindow(windows[i % windows.size()]); // runs UpdateControls
        window.UpdateControls();
    }
    return t.nsecsElapsed() / 1e6 / (2.0 * calls);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir root;
    qputenv("HOME", QFile::encodeName(root.path()));
    qputenv("TMPDIR", QFile::encodeName(root.path()));
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    AppDataDir = (root.path() + "/").toStdWString();
    OwnFilesDir = AppDataDir;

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
    msPerCall(*window, windows, 20); // warm-up
    const double real = msPerCall(*window, windows, kCalls);
    VexoraQT::printerQuery = [] { return false; };
    const double stubbed = msPerCall(*window, windows, kCalls);
    std::printf("printer query alone: %.3f ms (%d printers)\n", queryMs, printers);
    std::printf("UpdateControls, 5 windows, real printer query: %.3f ms per call\n", real);
    std::printf("UpdateControls, 5 windows, stubbed printer query: %.3f ms per call\n", stubbed);
    window->closing = true;
    delete window;
    PanoMain = nullptr;
    return 0;
}
