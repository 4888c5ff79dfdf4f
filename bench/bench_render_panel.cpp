// The render panel's OK on a 20-image multi-row panorama (the sphere views, stitched), scaled
// once to 499 megapixels, which renders in memory, and once to 501, which renders straight
// into a JPEG file through the format plug-in. Prints per route the output size, wall time and
// the peak memory of the OK, so the two routes can be compared.
// The views are taken from VX_TEST_DATA (default: the shared data folder beside the tree).
#include "bench_shell_host.h"
#include "bench_support.h"

#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/mainwindow/my_mdi_area.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/toolbox/toolbox_dialog.h"
#include "engine/document/global_config.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/singlerow/panorama_editor_helper.h"

#include <QApplication>
#include <QFileInfo>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Runs the real main window and toolbox without a user: the views are loaded and stitched once,
// then the render panel's OK is triggered for two output sizes. runOk() rescales the same stitched
// document, sets the output file for the large size, times the click and prints one line. It then
// drops the rendered image and the file, so the second run does not start with the first one's
// result. Missing views end the program with a message and exit code 0, while a failed load or an
// empty render size returns 1.
std::string dataDir()
{
    const char* env = std::getenv("VX_TEST_DATA");
    return env && *env ? env : std::string(VX_BENCH_DATA);
}

void runOk(MDIChildWin* w, cbl::PanoramaMultiRow* doc, int fullW, int fullH, double megapixels,
           const std::wstring& jpeg)
{
    ToolboxRender* panel = Toolbox->renderTool;
    w->project->editor->enterEditMode(cbl::editFinish, 0);
    Toolbox->SetMode(cbl::editFinish, taRender);
    Toolbox->show();
    // Delivers the events from showing the toolbox now, so they do not fall into the timed click.
    QCoreApplication::processEvents();
    // The scale applies to both sides, so the pixel ratio goes under a square root: for 499 MP out
    // of 40000 x 20000 it is sqrt(0.62375), about 0.79.
    doc->options->panoConfig.renderScale = std::sqrt(megapixels * 1e6 / (double(fullW) * double(fullH)));
    int width = 0, height = 0;
    // Asks the document for the whole-pixel size at the new scale; the figures printed below use
    // this size, not the requested one.
    doc->projectedRenderSize(width, height, nullptr);
    const bool toDisk = double(width) * height / 1e6 >= 501.0;
    if (toDisk) {
        panel->imageOutputPath = jpeg;
        panel->imageFormatId = Formats->jpegId;
    }
    Toolbox->FormUpdate();
    // Comes after FormUpdate, so refreshing the form cannot replace the choice.
    panel->ui.interpolationBox->setCurrentIndex(1);
    // Without the reset, a higher peak from loading and stitching could be reported as that of the
    // render.
    vxbench::resetPeakMemory();
    const auto start = std::chrono::steady_clock::now();
    // The slot is called directly and the clock is read when it returns.
    Toolbox->on_OkButton_clicked();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const double file = toDisk ? double(QFileInfo(QString::fromStdWString(jpeg)).size()) / 1e6 : 0.0;
    // Pixels / 1000 / ms equals megapixels per second: 500 MP in 10000 ms gives 50. The temporary
    // string behind c_str() lives until the end of this statement.
    std::printf("%-8s %6d x %-6d %7.1f MP  %8.0f ms  %6.2f MP/s  peak %6.0f MB  %s\n",
                toDisk ? "disk" : "memory", width, height, double(width) * height / 1e6, ms,
                double(width) * height / 1e3 / ms, vxbench::peakMegabytes(),
                toDisk ? (std::to_string(int(file)) + " MB JPEG").c_str()
                       : (doc->panoImage ? "image in memory" : "no image"));
    // On the disk route the pointer may be null, which delete accepts. Clearing it afterwards
    // keeps the document from holding a dead image.
    delete doc->panoImage;
    doc->panoImage = nullptr;
    std::remove(QFile::encodeName(QString::fromStdWString(jpeg)).constData());
}

} // namespace

int main(int argc, char** argv)
{
    // Line buffering makes each result appear at once, even when the output goes to a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Declared before the application and the window, so it is destroyed after them and its folder
    // exists as long as they do.
    QTemporaryDir root;
    // Has to come before QApplication, which reads its environment settings during construction.
    prepareBenchEnvironment(root);
    QApplication app(argc, argv);
    prepareBenchHost(root, VX_BENCH_BIN_DIR);
    std::vector<std::wstring> files;
    for (int i = 0; i < 20; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "/view%02d.jpg", i);
        const std::string path = dataDir() + "/synthetic/sphere" + name;
        if (!QFileInfo::exists(QString::fromStdString(path))) {
            std::printf("skipped: %s is missing\n", path.c_str());
            return 0;
        }
        files.push_back(QString::fromStdString(path).toStdWString());
    }
    cbl::globalConfig.showProjectDialog = false;
    cbl::globalConfig.autoUpdateCheck = false;
    const int cores = std::clamp(QThread::idealThreadCount(), 1, 32);
    cbl::ThreadPool::pool.start(cores);
    VexoraQT main;
    // The global points to a local object, so it is cleared again before main() returns and the
    // window is destroyed.
    PanoMain = &main;
    main.show();
    // Removes windows opened at start-up. subWindowList() returns its own list, so deleting
    // windows does not disturb the loop.
    for (QMdiSubWindow* sub : main.mdiArea->subWindowList())
        delete sub;
    auto* w = new MDIChildWin(nullptr, L"bench", 2);
    main.mdiArea->addSubWindow(w);
    w->show();
    main.mdiArea->setActiveSubWindow(w);
    auto* doc = dynamic_cast<cbl::PanoramaMultiRow*>(w->project->document);
    // The order of the tests matters: the views are loaded only once the document and the format
    // host are known to exist.
    if (!doc || !Formats || !doc->loadImages(files, true, nullptr, -1, true)) {
        std::printf("failed: no multi-row document, format host or views\n");
        return 1;
    }
    cbl::PanoramaOptions& o = *doc->options;
    o.panoConfig.detection = 1;
    o.lensKind = 1;
    o.panoConfig.focalMode = 0;
    doc->StitchMultirow(true, true, false, false);
    std::printf("views placed %zu of %zu\n", doc->connectedImages.size(), doc->images.size());
    // The size is taken at scale 1 because runOk() derives its scale from the full size.
    o.panoConfig.renderScale = 1.0;
    doc->calcCrop(false);
    int fullW = 0, fullH = 0;
    doc->projectedRenderSize(fullW, fullH, nullptr);
    std::printf("full size %d x %d; bicubic, 8 bit, %d threads\n", fullW, fullH, cores);
    // An empty size would make runOk() divide by zero.
    if (fullW < 1 || fullH < 1)
        return 1;
    const std::wstring jpeg = (root.path() + "/pano.jpg").toStdWString();
    for (double mp : {499.0, 501.0})
        runOk(w, doc, fullW, fullH, mp, jpeg);
    PanoMain = nullptr;
    return 0;
}
