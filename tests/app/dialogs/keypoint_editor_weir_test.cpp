// The control-point editor with the real engine on the weir photographs, loaded through the
// program's own format plug-in: a search over the overlap of the first two adds points that lie
// inside both rectangles, and the link search keeps the field of view of the alignment.
#include "app/dialogs/keypoint_editor_dialog.h"
#include "app/shell/commands/stitch_engine.h"
#include "app/shell/prompts.h"
#include "app/views/editor_renderer.h"
#include "engine/document/global_config.h"
#include "engine/document/multirow/keypoint_editor_mgr.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_options.h"
#include "engine/document/panorama_project.h"
#include "engine/features/image_match.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/registration/registration_config.h"
#include "tests/app/dialogs/dialogs_fixture.h"
#include "tests/support/real_formats.h"
#include "tests/support/test_data.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Points on an edge count as inside, on all four sides.
bool inside(const cbl::_trect& r, double x, double y)
{
    return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

TEST(KeypointEditorWeir, AreaSearchOverTheOverlapAddsPointsInsideBothRectangles)
{
    VX_REQUIRE_DATA("real/weir");
    initDialogResources();
    // The format table, thread pool, engine steps and temp path are global to the test program;
    // each is saved or started here and put back at the end, so that later tests find them as they
    // were.
    ImageFormats* savedFormats = ::Formats;
    ::Formats = vxtest::realFormats();
    cbl::ThreadPool::pool.start(2);
    const cbl::engineSteps::Table savedSteps = cbl::engineSteps::steps;
    cbl::engineSteps::useRealEngine();
    QTemporaryDir temporary;
    const std::wstring savedTemp = cbl::globalConfig.tempPath;
    // QTemporaryDir::path() ends without a slash, so one is added for file names to be appended.
    cbl::globalConfig.tempPath = temporary.path().toStdWString() + L'/';

    {
        // The inner block ends the lives of dialog and project while the temp folder, the engine
        // steps and the running pool are still in place; the globals are put back only after it.
        cbl::PanoramaProject project(L"weir", 1, 2);
        auto* doc = static_cast<cbl::PanoramaMultiRow*>(project.document);
        std::vector<std::wstring> files = vxtest::dataFiles("real/weir", "weir_%d.jpg", 1, 3);
        ASSERT_TRUE(doc->loadImages(files, false, nullptr, -1, true));
        ASSERT_EQ(doc->images.size(), 3u);
        doc->featureExtractionAndDescription(false);
        // One point the user set by hand, so that the pair is shown.
        auto* given = new cbl::VXMatching::MatchingImgPair(doc->images, 0, 1, {1333, 750}, {1333, 750}, 1000.0,
                                                           1000.0, 0, nullptr, nullptr, false);
        // Lies inside both search rectangles below: x = 1000 is within 760 to 1320, x = 530 within
        // 10 to 560, and y = 300 within 60 to 700.
        given->addInlier(1000.0, 300.0, 530.0, 300.0, false, false);
        doc->imageMatch->pairs.push_back(given);

        KeypointEditorDialog dialog(nullptr, doc, 0, 1);
        dialog.show();
        QCoreApplication::processEvents();
        // The right part of the first photograph and the left part of the second.
        const cbl::_trect left{760, 60, 1320, 700}, right{10, 60, 560, 700};
        // The rectangles are written straight into the renderers instead of being drawn with the
        // mouse; searchInAreas is then called directly too.
        dialog.leftRenderer->area = left;
        dialog.rightRenderer->area = right;
        dialog.searchInAreas();

        const cbl::VXMatching::MatchingImgPair* found = nullptr;
        // Looks in the manager's list, which may hold null entries, and takes the pair in either
        // image order, since the search need not keep the order of the given one.
        for (const cbl::VXMatching::MatchingImgPair* p : dialog.manager->pairs)
            if (p && ((p->img1 == 0 && p->img2 == 1) || (p->img1 == 1 && p->img2 == 0)))
                found = p;
        ASSERT_NE(found, nullptr);
        // The hand-set point already counts as one, so only a second one shows that the search
        // added something.
        EXPECT_GT(found->numInliers, 1) << "the search added no point";
        // Tells whether x1, y1 belong to the first photograph, which is the left view. If the pair
        // is turned, both coordinates of each point change sides in the checks below.
        const bool leftFirst = found->img1 == 0;
        for (int k = 0; k < found->numInliers; ++k) {
            const auto& c = found->inliers[k];
            // The hand-set point is known by its x in the pair's first image: 1000 in a straight
            // pair, 530 in a turned one. An exact comparison will do, as the value comes from a
            // literal and not from a calculation.
            if (c.x1 == (leftFirst ? 1000.0 : 530.0))
                continue; // the hand-set point
            SCOPED_TRACE(k);
            EXPECT_TRUE(inside(left, leftFirst ? c.x1 : c.x2, leftFirst ? c.y1 : c.y2));
            EXPECT_TRUE(inside(right, leftFirst ? c.x2 : c.x1, leftFirst ? c.y2 : c.y1));
        }
        dialog.close();
    }
    cbl::globalConfig.tempPath = savedTemp;
    cbl::engineSteps::steps = savedSteps;
    cbl::ThreadPool::pool.stop();
    ::Formats = savedFormats;
}

// The first alignment's rollback leaves weir_1 and weir_2 unlinked; the link search finds
// them against the present alignment and re-aligns. The field of view, which nothing but the
// points fixes (no EXIF, automatic focal length), stays where it was, also through a further
// re-alignment from the present orientations with the same points.
TEST(KeypointEditorWeir, TheLinkSearchKeepsTheFieldOfView)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    initDialogResources();
    ImageFormats* savedFormats = ::Formats;
    ::Formats = vxtest::realFormats();
    cbl::ThreadPool::pool.start(2);
    const cbl::engineSteps::Table savedSteps = cbl::engineSteps::steps;
    cbl::engineSteps::useRealEngine();
    const _REGISTRATION_CONFIG savedRegistration = GlobalRegConfig;
    // Starts from the default registration settings, so that the result does not hang on what
    // earlier tests left in the global; the copy above restores them.
    InitRegistrationConfig(&GlobalRegConfig, 0);
    const cbl::_CONFIG savedConfig = cbl::globalConfig;
    cbl::globalConfig.setDefaults();
    QTemporaryDir temporary;
    // Set after setDefaults, which could otherwise overwrite it. Restoring the whole configuration
    // at the end brings the former path back too.
    cbl::globalConfig.tempPath = temporary.path().toStdWString() + L'/';
    const auto savedBox = cbl::prompts::box;
    // Static, so that the lambda below can reach the list without a capture; it outlives the test
    // and is therefore emptied before use.
    static QStringList said;
    said.clear();
    cbl::prompts::box = [](QWidget*, QMessageBox::Icon, const QString&, const QString& text,
                           QMessageBox::StandardButtons, QMessageBox::StandardButton) {
        said << text;
        return QMessageBox::Ok;
    };

    {
        cbl::PanoramaProject project(L"weir", 1, 2);
        auto* doc = static_cast<cbl::PanoramaMultiRow*>(project.document);
        std::vector<std::wstring> files = vxtest::dataFiles("real/weir", "weir_%d.jpg", 1, 3);
        ASSERT_TRUE(doc->loadImages(files, true, nullptr, -1, true));
        cbl::PanoramaOptions& o = *doc->options;
        o.panoConfig.detection = 1;
        SetRegistrationQuality(&o.registration, 1);
        o.lensKind = 1;
        // Sets both fields to 0, the focal mode in use and the one noted as chosen.
        o.panoConfig.focalMode = o.focalSearchChosen = 0;
        doc->StitchMultirow(true, true, false, false);
        // All three images are connected although the check below finds no pair of images 0 and 1,
        // so both of them must hang on image 2.
        ASSERT_EQ(doc->connectedImages.size(), 3u);
        // Takes the two images in either order and reads the document's list, unlike the test
        // above, which reads the manager's. Every entry must be non-null here.
        const auto linked = [&](int a, int b) {
            for (const cbl::VXMatching::MatchingImgPair* p : doc->imageMatch->pairs)
                if ((p->img1 == a && p->img2 == b) || (p->img1 == b && p->img2 == a))
                    return true;
            return false;
        };
        // A precondition: if the link were there already, finding it after the search would prove
        // nothing.
        ASSERT_FALSE(linked(0, 1));
        const double first = doc->images[0]->projection.hFov;

        KeypointEditorDialog dialog(nullptr, doc, 0, 1);
        dialog.show();
        QCoreApplication::processEvents();
        // click() runs the connected slot before it returns, and the stub answers any message box
        // at once, so the results can be checked on the next line.
        dialog.ui.addImgLinksButton->click();
        // Compares the whole list: exactly one message, and the one for a single added link.
        EXPECT_EQ(said, QStringList{"Es wurde eine Bildverknüpfung ergänzt."});
        EXPECT_TRUE(linked(0, 1));
        const double searched = doc->images[0]->projection.hFov;
        // A tenth either way: with a field of view of 50 degrees, 45 to 55 would pass.
        EXPECT_NEAR(searched, first, 0.1 * first) << "the link search took the field of view from " << first;
        dialog.close();

        project.status.stitchState = 3;
        doc->StitchMultirow(false, false, false, true);
        // Measured against the value after the link search, not the first one, and with a narrower
        // margin: 3 %, or 1.5 degrees at 50.
        EXPECT_NEAR(doc->images[0]->projection.hFov, searched, 0.03 * searched);
        // Exact equality on purpose: the images share one field of view, so even a rounding
        // difference would mean that they were set apart.
        for (const cbl::InputImage* image : doc->images)
            EXPECT_EQ(image->projection.hFov, doc->images[0]->projection.hFov);
    }
    cbl::prompts::box = savedBox;
    cbl::globalConfig = savedConfig;
    GlobalRegConfig = savedRegistration;
    cbl::engineSteps::steps = savedSteps;
    cbl::ThreadPool::pool.stop();
    ::Formats = savedFormats;
}

} // namespace
