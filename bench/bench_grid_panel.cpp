// What one change in the grid-alignment panel costs: a rows-box change places the images of a
// 1000-image multi-row document on the grid and repaints, all at once. Offscreen, folders in a
// temporary place. Prints milliseconds per change and peak memory.
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/host_callbacks.h"
#include "app/shell/mainwindow/my_mdi_area.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/startup.h"
#include "app/toolbox/toolbox_dialog.h"
#include "bench_support.h"
#include "engine/document/global_config.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "tests/support/posed_images.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSpinBox>
#include <QTemporaryDir>

#include <cstdio>

// Builds a real main window with one document window in it, fills the document with posed images
// and then drives the panel's rows box as a user would. The order matters: environment first, then
// the application, the main window, the document, its grid, and last the panel, which is refreshed
// from the finished project before the clock starts. The timed part is a run of setValue calls,
// whose handlers do their work inside the call.
int main(int argc, char** argv)
{
    // A platform chosen by the caller wins. Qt reads the variable when QApplication is
    // constructed, so it must be set before that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir root;
    qputenv("HOME", QFile::encodeName(root.path()));
    qputenv("TMPDIR", QFile::encodeName(root.path()));
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // The folder paths end in a slash, and both globals point into the temporary folder.
    AppDataDir = (root.path() + "/").toStdWString();
    OwnFilesDir = AppDataDir;
    // No question may wait for an answer here.
    cbl::host::setUnattended(true);
    cbl::globalConfig.showProjectDialog = false;
    cbl::globalConfig.autoUpdateCheck = false;
    VexoraQT main;
    PanoMain = &main;
    main.startupPending = false;
    main.show();

    auto* window = new MDIChildWin(nullptr, L"bench", 2);
    main.mdiArea->addSubWindow(window);
    window->show();
    main.mdiArea->setActiveSubWindow(window);
    QCoreApplication::processEvents();
    auto* multi = dynamic_cast<cbl::PanoramaMultiRow*>(window->project->document);
    constexpr int kImages = 1000;
    for (int i = 0; i < kImages; ++i) {
        auto image = vxtest::posedImage(96, 64, {}, {}, 96, 64);
        // The image is taken while the unique_ptr still owns it; release then passes the raw
        // pointer to the document's list.
        cbl::InputImage::take(image.get());
        multi->images.push_back(image.release());
    }
    cbl::PanoramaOptions& o = *multi->options;
    o.panoConfig.sensorWidth = 36;
    o.panoConfig.sensorHeight = 24;
    o.panoConfig.focalLength = 50;
    window->project->status.stitchState = 2;
    multi->grid.enabled = true;
    // 25 rows by 40 columns give 1000 cells, one per image.
    multi->grid.rows = 25;
    multi->grid.columns = 40;
    ToolboxGridAlign* panel = Toolbox->gridAlignTool;
    panel->formUpdate(window->project);
    vxbench::resetPeakMemory();

    constexpr int kChanges = 20;
    QElapsedTimer t;
    t.start();
    // The values alternate 26, 25, 26 and so on, because QSpinBox emits no change signal when it
    // is set to the value it already has.
    for (int i = 0; i < kChanges; ++i)
        panel->ui.rowsEdit->setValue(i % 2 ? 25 : 26);
    const double ms = t.nsecsElapsed() / 1e6 / kChanges;
    std::printf("rows-box change, %d-image multi-row document (placement and repaint): %.2f ms\n", kImages, ms);
    std::printf("connected images placed: %zu\n", multi->connectedImages.size());
    std::printf("peak memory: %.1f MB\n", vxbench::peakMegabytes());
    window->project->status.modified = false;
    // The global points at a local object, so it is cleared before main is destroyed.
    PanoMain = nullptr;
    return 0;
}
