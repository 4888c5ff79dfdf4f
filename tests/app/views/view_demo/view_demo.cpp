// The main window with one document window holding the images given, for looking at the
// views by hand (tools/screenshot.sh). Usage: view_demo [-ms] [-z STEPS] IMAGES...
//   -ms       a single-row document (default: multi-row)
//   -z STEPS  zoom in STEPS times from the fitted view (negative: out)
#include "app/shell/cmdline/cmdline_windows.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/host_callbacks.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/pano_application.h"
#include "app/shell/startup.h"
#include "app/views/display_props.h"
#include "engine/document/global_config.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_project.h"

#include <QTimer>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    bool singleRow = false;
    int zoomSteps = 0;
    std::vector<std::wstring> files;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-ms")
            singleRow = true;
        else if (a == "-z" && i + 1 < argc)
            zoomSteps = std::atoi(argv[++i]);
        else
            files.push_back(QString::fromLocal8Bit(argv[i]).toStdWString());
    }
    if (files.empty()) {
        std::fprintf(stderr, "usage: view_demo [-ms] [-z STEPS] IMAGES...\n");
        return 2;
    }
    PanoApplication app(argc, argv);
    cbl::startup::setProcessFolders();
    cbl::host::fillHostCallbacks();
    cbl::host::setUnattended(true);
    cbl::startup::startEngine();
    int status = 0;
    {
        VexoraQT window;
        PanoMain = &window;
        window.show();
        MDIChildWin* child = cbl::cmdline::newRunWindow();
        cbl::cmdline::applyStartMode(singleRow ? 0 : 2);
        child = cbl::startup::activeDocument(window);
        if (!child || !child->project || !child->project->document ||
            !child->project->document->loadImages(files, cbl::globalConfig.exifAutoRotate, nullptr,
                                                  cbl::globalConfig.mpsr, true)) {
            std::fprintf(stderr, "view_demo: the images could not be loaded\n");
            status = 1;
        } else {
            cbl::cmdline::showLoadedImages(child);
            cbl::host::setUnattended(false);
            // After the window got its final size: fit, then zoom as asked.
            QTimer::singleShot(300, [child, zoomSteps] {
                child->ZoomFullView();
                if (child->displayProps)
                    child->ZoomTo(child->displayProps->zoomStep - zoomSteps);
            });
            status = app.exec();
            child->project->status.modified = false;
        }
        PanoMain = nullptr;
    }
    cbl::startup::stopEngine();
    return status;
}
