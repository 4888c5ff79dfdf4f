// The main window with one document window holding the images given, for looking at the
// views by hand (tools/screenshot.sh).
// Usage: view_demo [-ms] [-z STEPS] [-mode M] [-page P] [-help folded|unfolded] [-dialog raw|save]
//        [-manager dock|prefs] (IMAGES... | -fixture N) | -lines | -geometry [-cyl]
//        | -canvas [DATA] | -imagetree [normal|hover|selected]
//   -ms        a single-row document (default: multi-row)
//   -z STEPS   zoom in STEPS times from the fitted view (negative: out)
//   -mode M    enter edit mode M after loading
//   -page P    multi-row: show page P (0 images, 1 3-D, 2 2-D)
//   -help H    the help panel folded or unfolded
//   -dialog D F the RAW settings (raw) or save-as-image (save) dialog for file F over a main window
//   -fixture N N synthetic 320 x 240 images, each a colour of its own with its number
//   -lines     a page of line-drawer samples, nothing else
//   -geometry  the flat-view grid, image outlines and crop band of a sphere of images
//              (spherical; with -cyl cylindrical), nothing else
//   -manager W the image manager dock (W dock), and the preferences over it (W prefs)
//   -canvas [DATA] the control-point editor's canvases on two weir photographs
//   -pointer S replay pointer script S on the canvas after the mode (see pointer_replay.h)
//   -imagetree S the image manager's tree alone, normal, hovered or with a row selected
//   -thumbs N  overview thumbnails N pixels wide (32 ... 512)
//   -cloud     the sphere photographs aligned at their known angles (stage 5), sky views loose
//              (with -cyl the flat view cylindrical)
//   -stage K F mode 6 (K hotspots, or embedded) or 8 (K layers): place graphic F and draw, or
//              embed it, or turn it
//   -imagetexts S the tree with the real row texts of the sphere views or a single row
//   -stitch    stitch the single-row document (partial row) before the mode
//   -pano FILE a single-row document showing FILE as its finished (imported) panorama
//   -exposuretab T the exposure panel's tab T (0 exposure, 1 white balance) after the mode
//   -360       single-row: stitch the images as a full circle before the mode
//   -dark      a dark palette, as a dark desktop theme gives
//   -grid      the projection grid switched on
//   -posterdialog [PAGES] the poster print preview on the example panorama
//   -graphic F [3d] the graphics panel adds picture F as a layer (made spatial with 3d)
//   -gridpanel [menu] the grid-alignment panel, with its layout menu open
//   -prefs PAGE [notices] [single] the preferences on page PAGE (0 to 4)
//   -hotspotpopup K the hotspot properties popup, icon menus or built-in images (hotspot_popup_demo.h)
//   -maskdialog the mask editor on the weir photographs with a stroke (editing_dialogs_demo.h)
//   -lensdialog [open] [dark] [database] the lens parameters or the lens database dialog
//   -viewdialog [planet] [result] [save FILE] [viewer] the view dialog on the example panorama
//   -imagecmd C  an image command on the first image: rotate or props (image_command_demo.h)
//   -hotspotpanel K [OUT] the hotspot panel with three hotspots placed (hotspot_panel_demo.h)
//   -kpeditor [points]    the control-point editor on the weir photographs
#include "app/shell/cmdline/cmdline_windows.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/host_callbacks.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/pano_application.h"
#include "app/shell/startup.h"
#include "app/toolbox/toolbox_dialog.h"
#include "app/views/display_props.h"
#include "app/views/thumbnail_renderer.h"
#include "engine/document/global_config.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_project.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "engine/singlerow/panorama_single_row.h"
#include "canvas_page.h"
#include "crop_dialog_demo.h"
#include "poster_dialog_demo.h"
#include "hotspot_popup_demo.h"
#include "import_dialog_demo.h"
#include "editing_dialogs_demo.h"
#include "keypoint_editor_demo.h"
#include "cloud_demo.h"
#include "file_dialog_demo.h"
#include "geometry_page.h"
#include "help_panel_demo.h"
#include "line_samples.h"
#include "manager_demo.h"
#include "hotspot_stage.h"
#include "graphics_panel_demo.h"
#include "hotspot_panel_demo.h"
#include "grid_panel_demo.h"
#include "prefs_dialog_demo.h"
#include "view_dialog_demo.h"
#include "image_command_demo.h"
#include "pointer_replay.h"
#include "row_edit_state.h"
#include "tree_page.h"
#include "texts_page.h"

#include <QColor>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Writes n images into folder: hues around the circle, a frame and the number in the middle.
std::vector<std::wstring> writeFixtureImages(const QString& folder, int n)
{
    std::vector<std::wstring> files;
    for (int i = 0; i < n; ++i) {
        QImage image(320, 240, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(360 * i / std::max(1, n), 140, 220));
        QPainter p(&image);
        p.setPen(QPen(Qt::black, 3));
        p.drawRect(10, 10, 300, 220);
        p.drawLine(10, 120, 310, 120);
        QFont f = p.font();
        f.setPixelSize(80);
        p.setFont(f);
        p.drawText(image.rect(), Qt::AlignCenter, QString::number(i + 1));
        p.end();
        const QString file = QStringLiteral("%1/fixture_%2.png").arg(folder).arg(i + 1);
        if (image.save(file))
            files.push_back(file.toStdWString());
    }
    return files;
}

// The loaded image as the document's finished panorama, as an import leaves it after its render.
void showAsFinishedPanorama(cbl::PanoramaBase* doc)
{
    cbl::InputImage* image = doc && !doc->images.empty() ? doc->images.front() : nullptr;
    if (!image || !image->workImage || !image->workImage->hasPixels())
        return;
    delete doc->panoImage;
    doc->panoImage = new cbl::PanoImage(image->workImage);
    doc->docWidth = doc->panoImage->width;
    doc->docHeight = doc->panoImage->height;
}

} // namespace

namespace {
QString g_graphicFile; // -graphic
QString g_hotspotPanel, g_hotspotPanelOut; // -hotspotpanel
bool g_graphicSpatial = false;
int g_gridPanel = 0; // -gridpanel: 1 the panel, 2 with its menu
std::string g_imageCommand; // -imagecmd
} // namespace

int main(int argc, char** argv)
{
    bool singleRow = false, lines = false, geometry = false, cylindrical = false, cloud = false;
    std::string dialogKind; // -dialog raw|save|import|picinfo|panoinfo FILE: that dialog over a main window
    std::string stageKind;
    QString stageFile;
    int zoomSteps = 0, mode = -1, page = -1, fixture = 0, thumbs = 0, exposureTab = -1;
    const char* manager = nullptr;
    QString pointerScript;
    bool stitch = false, fullCircle = false, dark = false;
    bool finished = false; // -pano: the one image becomes the document's finished panorama
    std::vector<std::wstring> files;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-canvas")
            return runCanvasPage(argc, argv);
        if (a == "-imagetree")
            return runImageTreePage(argc, argv);
        if (a == "-imagetexts")
            return runImageTextsPage(argc, argv);
        if (a == "-cropdialog")
            return runCropDialogDemo(argc, argv);
        if (a == "-posterdialog")
            return runPosterDialogDemo(argc, argv);
        if (a == "-hotspotpopup")
            return runHotspotPopupDemo(argc, argv);
        if (a == "-maskdialog")
            return runMaskDialogDemo(argc, argv);
        if (a == "-lensdialog")
            return runLensDialogDemo(argc, argv);
        if (a == "-prefs")
            return runPrefsDialogDemo(argc, argv);
        if (a == "-viewdialog")
            return runViewDialogDemo(argc, argv);
        if (a == "-kpeditor")
            return runKeypointEditorDemo(argc, argv);
        if (a == "-ms")
            singleRow = true;
        else if (a == "-lines")
            lines = true;
        else if (a == "-geometry")
            geometry = true;
        else if (a == "-thumbs" && i + 1 < argc)
            thumbs = std::max(32, std::min(512, std::atoi(argv[++i])));
        else if (a == "-cloud")
            cloud = true, files = cloudDemoFiles();
        else if (a == "-pano" && i + 1 < argc)
            finished = singleRow = true, files.push_back(QString::fromLocal8Bit(argv[++i]).toStdWString());
        else if (a == "-cyl")
            cylindrical = true;
        else if (a == "-z" && i + 1 < argc)
            zoomSteps = std::atoi(argv[++i]);
        else if (a == "-mode" && i + 1 < argc)
            mode = std::atoi(argv[++i]);
        else if (a == "-page" && i + 1 < argc)
            page = std::atoi(argv[++i]);
        else if (a == "-help" && i + 1 < argc)
            helpPanelDemo(argv[++i]); // folded or unfolded
        else if (a == "-dialog" && i + 1 < argc)
            dialogKind = argv[++i];
        else if (a == "-manager" && i + 1 < argc)
            manager = argv[++i];
        else if (a == "-stage" && i + 2 < argc) {
            stageKind = argv[++i];
            stageFile = QString::fromLocal8Bit(argv[++i]);
        } else if (a == "-pointer" && i + 1 < argc)
            pointerScript = QString::fromLocal8Bit(argv[++i]);
        else if (a == "-stitch")
            stitch = true;
        else if (a == "-exposuretab" && i + 1 < argc)
            exposureTab = std::atoi(argv[++i]);
        else if (a == "-360")
            fullCircle = true;
        else if (a == "-dark")
            dark = true;
        else if (a == "-imagecmd" && i + 1 < argc)
            g_imageCommand = argv[++i];
        else if (a == "-gridpanel") {
            g_gridPanel = 1;
            if (i + 1 < argc && std::string(argv[i + 1]) == "menu")
                g_gridPanel = 2, ++i;
        } else if (a == "-hotspotpanel" && i + 1 < argc) {
            g_hotspotPanel = QString::fromLocal8Bit(argv[++i]);
            if (i + 1 < argc && argv[i + 1][0] != '-')
                g_hotspotPanelOut = QString::fromLocal8Bit(argv[++i]);
        } else if (a == "-graphic" && i + 1 < argc) {
            g_graphicFile = QString::fromLocal8Bit(argv[++i]);
            if (i + 1 < argc && std::string(argv[i + 1]) == "3d")
                g_graphicSpatial = true, ++i;
        } else if (a == "-grid") {
            cbl::globalConfig.editorGrid = true;
        } else if (a == "-fixture" && i + 1 < argc)
            fixture = std::max(1, std::min(40, std::atoi(argv[++i])));
        else
            files.push_back(QString::fromLocal8Bit(argv[i]).toStdWString());
    }
    if (files.empty() && !fixture && !lines && !geometry) {
        std::fprintf(stderr, "usage: view_demo [-ms] [-z STEPS] [-mode M] [-page P] (IMAGES... | -fixture N) | -lines | "
                             "-geometry [-cyl]\n");
        return 2;
    }
    PanoApplication app(argc, argv);
    if (dark) {
        QPalette p;
        for (auto [role, colour] : {std::pair(QPalette::Window, QColor(50, 50, 52)),
                                    std::pair(QPalette::Base, QColor(35, 35, 37)),
                                    std::pair(QPalette::Button, QColor(60, 60, 62)),
                                    std::pair(QPalette::WindowText, QColor(225, 225, 225)),
                                    std::pair(QPalette::Text, QColor(225, 225, 225)),
                                    std::pair(QPalette::ButtonText, QColor(225, 225, 225))})
            p.setColor(role, colour);
        QApplication::setPalette(p);
    }
    if (lines) {
        QLabel label;
        label.setPixmap(QPixmap::fromImage(lineDrawerSamples(760, 470)));
        label.setWindowTitle(QStringLiteral("line drawer"));
        label.show();
        return app.exec();
    }
    if (geometry) {
        QLabel label;
        label.setPixmap(QPixmap::fromImage(flatGeometrySample(cylindrical ? 720 : 960, cylindrical ? 630 : 480, !cylindrical)));
        label.setWindowTitle(QStringLiteral("flat-view geometry"));
        label.show();
        return app.exec();
    }
    QTemporaryDir fixtureFolder;
    if (fixture)
        files = writeFixtureImages(fixtureFolder.path(), fixture);
    cbl::startup::setProcessFolders();
    cbl::host::fillHostCallbacks();
    cbl::host::setUnattended(true);
    cbl::startup::startEngine();
    if (!dialogKind.empty() && !files.empty()) {
        const int shown = dialogKind == "raw" || dialogKind == "save" ? showFileDialogDemo(dialogKind, files.front())
                                                                      : showImportDemo(dialogKind, files.front());
        cbl::startup::stopEngine();
        return shown;
    }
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
            if (cloud) {
                auto* multi = dynamic_cast<cbl::PanoramaMultiRow*>(child->project->document);
                if (!multi || !alignCloudDemo(*multi))
                    std::fprintf(stderr, "view_demo: the sphere set's angles could not be read\n");
                else {
                    // The crop mode is entered from the exposure step on.
                    if (mode == 5)
                        multi->status->stitchState = 10;
                    multi->sphericalLayout = !cylindrical;
                }
            }
            auto* row = dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(child->project->document);
            if (fullCircle && (!row || !row->Stitch(true, false, nullptr, nullptr, true)))
                std::fprintf(stderr, "view_demo: the images could not be stitched\n");
            cbl::cmdline::showLoadedImages(child);
            if (finished)
                showAsFinishedPanorama(child->project->document);
            cbl::host::setUnattended(false);
            // After the window got its final size: fit, then zoom as asked.
            QTimer::singleShot(300, [&window, child, zoomSteps, mode, page, manager, pointerScript,
                                     thumbs, stageKind, stageFile, stitch, exposureTab, singleRow] {
                if (thumbs)
                    cbl::ThumbnailRenderer::thumbSize = thumbs;
                if (stitch) {
                    // As confirmed presets, without questions.
                    child->project->document->options->presetsConfirmed = true;
                    cbl::host::setUnattended(true);
                    window.on_actionStitchPartial_triggered();
                    cbl::host::setUnattended(false);
                }
                if (page >= 0 && page <= 2 && child->DisplayModeTab)
                    child->DisplayModeTab->setCurrentWidget(page == 0 ? child->InputImagesTab
                                                            : page == 1 ? child->View3DTab
                                                                        : child->View2DTab);
                // A stitched row or a multi-row document enters the mode in its editor too, as the toolbar does.
                if (mode >= 0 && (stitch || !singleRow) && child->project->editor)
                    child->project->editor->enterEditMode(cbl::tPanoEditMode(mode), 0);
                if (mode >= 0)
                    child->EditMode(mode);
                if (exposureTab >= 0 && Toolbox)
                    Toolbox->exposureTool->ui.tabWidget->setCurrentIndex(exposureTab);
                child->ZoomFullView();
                if (child->displayProps)
                    child->ZoomTo(child->displayProps->zoomStep - zoomSteps);
                if (manager)
                    showManagerDemo(window, manager);
                if (!g_graphicFile.isEmpty())
                    graphicsPanelDemo(child, g_graphicFile, g_graphicSpatial);
                if (g_gridPanel)
                    gridPanelDemo(child, g_gridPanel == 2);
                if (!g_imageCommand.empty())
                    QTimer::singleShot(0, [&window, child] { imageCommandDemo(window, child, g_imageCommand); });
                if (!g_hotspotPanel.isEmpty())
                    hotspotPanelDemo(child, g_hotspotPanel, g_hotspotPanelOut);
                if (!stageKind.empty()) {
                    const bool staged = stageKind == "layers"     ? layerStage(child, stageFile)
                                        : stageKind == "embedded" ? embeddedHotspotStage(child, stageFile, 300, 110)
                                                                  : hotspotStage(child, stageFile, 200, 110);
                    std::printf("%s%s\n", staged ? "" : "stage failed: ", qPrintable(stageStateLine(child)));
                    std::fflush(stdout);
                }
                if (!pointerScript.isEmpty()) {
                    if (!replayPointer(child, pointerScript))
                        std::fprintf(stderr, "view_demo: the pointer script could not be read\n");
                    std::printf("%s\n", qPrintable(handlerStateLine(child)));
                    std::printf("%s\n", qPrintable(rowEditStateLine(child)));
                    std::fflush(stdout);
                }
            });
            status = app.exec();
            child->project->status.modified = false;
        }
        PanoMain = nullptr;
    }
    cbl::startup::stopEngine();
    return status;
}
