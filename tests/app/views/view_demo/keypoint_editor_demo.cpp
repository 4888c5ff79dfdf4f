/*
 * Starts the engine, loads three photographs and gives the document three pairs with invented
 * points and errors, then opens the control-point editor on images 0 and 1. Without the area
 * argument, detection is replaced by blank features; with it, features are extracted first and a
 * search in two fixed areas runs once the dialog's event loop is going. Loading must come before
 * the pairs, which refer to images by index.
 */
#include "keypoint_editor_demo.h"

#include "app/dialogs/keypoint_editor_dialog.h"
#include "app/shell/commands/stitch_engine.h"
#include "app/shell/format_plugins.h"
#include "app/shell/host_callbacks.h"
#include "app/shell/pano_application.h"
#include "app/shell/startup.h"
#include "app/shell/docwindow/scroll_canvas_widget.h"
#include "app/views/editor_renderer.h"
#include "engine/document/global_config.h"
#include "engine/document/input_image.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/features/image_match.h"

#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <string>
#include <vector>

int runKeypointEditorDemo(int argc, char** argv)
{
    // The words are looked for in every argument, so their order does not matter. If both are
    // given, the area search wins, and it ends on the point tab as well.
    bool pointTab = false, areaSearch = false;
    for (int i = 1; i < argc; ++i) {
        pointTab = pointTab || std::string(argv[i]) == "points";
        areaSearch = areaSearch || std::string(argv[i]) == "area";
    }
    PanoApplication app(argc, argv);
    Q_INIT_RESOURCE(vexora);
    cbl::startup::setProcessFolders();
    cbl::host::fillHostCallbacks();
    cbl::host::setUnattended(true);
    cbl::startup::startEngine();
    std::string missing;
    if (!cbl::startup::loadFormatPlugins(missing))
        std::fprintf(stderr, "view_demo: format plug-in missing: %s\n", missing.c_str());
    cbl::globalConfig.setDefaults();
    QTemporaryDir temporary;
    // The folder is removed when temporary goes out of scope; it is declared before the project
    // and so outlives it.
    cbl::globalConfig.tempPath = temporary.path().toStdWString() + L'/';
    cbl::PanoramaProject project(L"weir", 1, 2);
    auto* doc = static_cast<cbl::PanoramaMultiRow*>(project.document);
    std::vector<std::wstring> files;
    for (int i = 1; i <= 3; ++i)
        files.push_back(QStringLiteral(VX_TEST_DATA "/real/weir/weir_%1.jpg").arg(i).toStdWString());
    // Exactly three images are required, since the pair table below uses the indexes 0 to 2.
    if (!doc->loadImages(files, false, nullptr, -1, true) || doc->images.size() != 3)
        return 2;
    // No detection for a look at the editor; the area search detects and matches for real.
    if (!areaSearch) {
        // One blank feature per image and an empty extraction step: the extraction that showing
        // the dialog sets off then detects nothing.
        for (cbl::InputImage* image : doc->images)
            image->features.push_back(new cbl::VXDetection::Feature());
        cbl::engineSteps::steps.featureExtraction = [](cbl::PanoramaMultiRow&) {};
    } else {
        // Before the dialog: the search below is queued and must not start inside the
        // extraction that showing the dialog would run (its progress lets events through).
        doc->featureExtractionAndDescription(false);
    }
    // One invented pair: the two image indexes, the horizontal shift from a point in a to its
    // partner in b, the pair's error, and how many points it gets.
    struct Made {
        int a, b;
        double dx, rms;
        int points;
    };
    const Made made[] = {{0, 1, -470.0, 0.35, 6}, {1, 2, -520.0, 1.2, 2}, {0, 2, -990.0, 2.6, 3}};
    for (const Made& m : made) {
        auto* p = new cbl::VXMatching::MatchingImgPair(doc->images, m.a, m.b, {1333, 750}, {1333, 750}, 1000.0,
                                                      1000.0, 0, nullptr, nullptr, false);
        // Points run down a diagonal with a growing error. For the first pair, k = 0 joins (1000,
        // 150) to (530, 150) with error 0.2, and k = 5 joins (1250, 600) to (780, 620) with error
        // 2.7.
        for (int k = 0; k < m.points; ++k) {
            const double x = 1000.0 + 50.0 * k, y = 150.0 + 90.0 * k;
            const int at = p->addInlier(x, y, x + m.dx, y + 4.0 * k, false, false);
            // A negative index stands for no stored point, so there is no error to set.
            if (at >= 0)
                p->inliers[at].error = 0.2 + 0.5 * k;
        }
        p->rms = m.rms;
        doc->imageMatch->pairs.push_back(p);
    }
    KeypointEditorDialog dialog(nullptr, doc, 0, 1);
    dialog.resize(1400, 820);
    // A zero timer fires only when exec() below runs the event loop, so the lambda works on the
    // open dialog.
    if (areaSearch)
        QTimer::singleShot(0, &dialog, [&dialog] {
            // The overlap of the first two photographs: the right of the first, the left of the second.
            dialog.leftRenderer->area = cbl::_trect{760, 60, 1320, 700};
            dialog.rightRenderer->area = cbl::_trect{10, 60, 560, 700};
            dialog.searchInAreas();
            dialog.ui.areaButton->click();
            dialog.leftRenderer->area = cbl::_trect{760, 60, 1320, 700}; // drawn again for the picture
            dialog.rightRenderer->area = cbl::_trect{10, 60, 560, 700};
            dialog.ui.tabWidget->setCurrentWidget(dialog.ui.keypointSheet);
            dialog.ui.leftImgPanel->viewport()->update();
            dialog.ui.rightImgPanel->viewport()->update();
        });
    else if (pointTab)
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.ui.tabWidget->setCurrentWidget(dialog.ui.keypointSheet); });
    const int result = dialog.exec();
    cbl::startup::stopEngine();
    return result;
}
