// The progress display's cost per call: on the GUI thread with the dialog shown (offscreen),
// and from four worker threads, where a call only stores its pair and posts once.
#include "app/shell/progress.h"
#include "app/shell/startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <thread>
#include <vector>

// Times three stages in one process and prints a figure for each: the start-up tables, the way to
// a running event loop with the dialog shown, and two floods of progress calls. The tables are
// timed before the application object exists, and both floods run against the same dialog, which
// is closed at the very end.
int main(int argc, char** argv)
{
    // The platform plug-in is chosen when QApplication is constructed, so the variable has to be
    // set before that; a value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QElapsedTimer tables;
    tables.start();
    cbl::startup::fillTables();
    std::printf("start-up lookup tables: %.1f ms\n", tables.nsecsElapsed() / 1e6);

    QElapsedTimer toLoop;
    toLoop.start();
    QApplication app(argc, argv);
    Progress::Show(1);
    // A zero timer fires once the loop runs, so the figure covers construction, showing and loop
    // entry. quit() then lets exec() return.
    QTimer::singleShot(0, &app, [&] {
        std::printf("application and shown dialog, to the first event of the loop: %.1f ms\n",
                    toLoop.nsecsElapsed() / 1e6);
        app.quit();
    });
    app.exec();

    constexpr int kGuiCalls = 200000;
    QElapsedTimer gui;
    gui.start();
    for (int i = 0; i < kGuiCalls; ++i)
        Progress::setProgress(i % 1000, 1000);
    std::printf("GUI thread: %.0f ns per call (%d calls, events every third)\n",
                static_cast<double>(gui.nsecsElapsed()) / kGuiCalls, kGuiCalls);

    constexpr int kThreads = 4;
    constexpr int kWorkerCalls = 1000000;
    QElapsedTimer workers;
    workers.start();
    std::vector<std::thread> pool;
    for (int t = 0; t < kThreads; ++t)
        pool.emplace_back([] {
            for (int i = 0; i < kWorkerCalls; ++i)
                Progress::setProgress(i % 1000, 1000);
        });
    for (std::thread& t : pool)
        t.join();
    // Wall time is divided by the calls of one thread, not by the sum over threads: 50 ms in all
    // prints as 50 ns.
    std::printf("%d worker threads: %.1f ns per call (%d calls each)\n", kThreads,
                static_cast<double>(workers.nsecsElapsed()) / kWorkerCalls, kWorkerCalls);
    // The GUI thread was blocked in join() while the workers ran, so what they posted is handled
    // here, before the dialog closes.
    QApplication::processEvents();
    Progress::Close();
    return 0;
}
