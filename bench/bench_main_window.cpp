// What the main window's settings cost: the full read at construction and the close, which
// writes 112 keys in one batch (one rewrite of the file). Folders in a temporary place, offscreen.
#include "app/shell/mainwindow/main_window_settings.h"
#include "app/shell/startup.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "engine/document/global_config.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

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

    constexpr int kRounds = 5;
    double build = 0, close = 0, readOnly = 0;
    for (int i = 0; i < kRounds; ++i) {
        QElapsedTimer t;
        t.start();
        auto* window = new VexoraQT;
        PanoMain = window;
        build += t.nsecsElapsed() / 1e6;
        t.restart();
        QSet<QString> read;
        cbl::mainWindowSettings::read(AppDataDir + L"Vexora.INI", {}, read);
        readOnly += t.nsecsElapsed() / 1e6;
        t.restart();
        window->close();
        close += t.nsecsElapsed() / 1e6;
        delete window;
        PanoMain = nullptr;
    }
    std::printf("construction with settings read: %.1f ms\n", build / kRounds);
    std::printf("settings read alone (%d keys): %.1f ms\n", 107, readOnly / kRounds);
    std::printf("close (112 keys, one file rewrite): %.1f ms\n", close / kRounds);
    return 0;
}
