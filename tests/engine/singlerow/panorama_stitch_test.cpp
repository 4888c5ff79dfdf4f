// The stitch driver end to end on rendered views of one scene, its paths and its cancels.
#include "engine/document/global_config.h"
#include "engine/document/render_info.h"
#include "engine/geometry/exposure_correction.h"
#include "engine/geometry/image_distortion.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/interpolation/byte_luts.h"
#include "engine/singlerow/panorama_single_row.h"
#include "engine/singlerow/singlerow_tables.h"
#include "tests/engine/singlerow/row_views.h"
#include "tests/engine/singlerow/stitched_row_fixture.h"
#include "tests/support/recording_host.h"
#include "tests/support/test_data.h"

#include <QImage>
#include <QString>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include <algorithm>

namespace {

using cbl::InputImage;
using cbl::PanoImage;
using cbl::singlerow::PanoramaSingleRow;

using vxtest::kTrueFocal;
using vxtest::loadPicture;
using vxtest::loadView;

class SingleRowStitch : public ::testing::Test {
protected:
    // A new document over the fixture's options, with a fresh status.
    void freshDocument()
    {
        doc.reset();
        status = cbl::PanoramaStatus{};
        doc = std::make_unique<PanoramaSingleRow>(L"s", 5, status, options, metadata, 0);
    }
    void SetUp() override
    {
        savedConfig = cbl::globalConfig;
        cbl::globalConfig.setDefaults();
        // What the program's start-up builds before any document exists.
        cbl::singlerow::fillSingleRowTables();
        cbl::ByteLUTs::fill();
        // The warps and blends page their strips through the swap folder.
        cbl::VXRenderer::DiskStreamImgManager::setMemorySizeOverride(1ull << 30);
        cbl::VXRenderer::DiskStreamImgManager::initialize(host.tempFolder());
        freshDocument();
        cbl::_panoconfig& s = options.panoConfig;
        s.sensorFormat = 0;
        s.horizonPos = 0.5;
        s.horizonEnabled = true;
        s.focalMode = 0;
        s.focalLength = 40.0;
        s.manualFocalLength = 40.0;
        s.focalTolerance = 30;
        s.vignettingMode = 0;
        s.lensKind = 1;
        options.singleRowScale = 1.0;
        options.panoConfig.renderScale = 1.0;
    }
    void TearDown() override
    {
        doc.reset();
        vxtest::RecordingHost::setCanceled(false);
        cbl::VXRenderer::DiskStreamImgManager::initialize(L"");
        cbl::VXRenderer::DiskStreamImgManager::setMemorySizeOverride(0);
        cbl::globalConfig = savedConfig;
    }
    bool addViews(int first, int count, int width = 0)
    {
        return addPictures(first, count, [width](int i) { return loadView(i, width); });
    }
    template <typename Load>
    bool addPictures(int first, int count, Load load)
    {
        for (int i = first; i < first + count; ++i) {
            PanoImage* view = load(i);
            if (!view)
                return false;
            auto* input = new InputImage();
            // Working images at full size: the feature matching reads the source's geometry.
            input->fullImage = view;
            input->workImage = new PanoImage(view);
            input->projection.distortion = new cbl::VXRegistration::ImageDistortion();
            InputImage::take(input);
            doc->images.push_back(input);
        }
        status.stitchState = 1;
        return true;
    }

    vxtest::RecordingHost host;
    cbl::PanoramaStatus status;
    cbl::PanoramaOptions options;
    cbl::PanoramaMetadata metadata;
    std::unique_ptr<PanoramaSingleRow> doc;
    cbl::_CONFIG savedConfig;
};

// The working row as laid out: every warped image at its position, later ones over earlier.
void dumpRow(PanoramaSingleRow& doc, const char* name)
{
    const char* dir = std::getenv("VX_DUMP_DIR");
    if (!dir || !*dir || doc.docWidth <= 0 || doc.docHeight <= 0)
        return;
    // Placed as the row's layout places them: each after its left neighbour's width less the
    // overlap, shifted by its vertical offset.
    std::vector<int> xs, ys;
    int x = 0, y = 0, top = 0, bottom = 0;
    for (size_t i = 0; i < doc.images.size(); ++i) {
        const PanoImage* p = doc.images[i]->workImage;
        if (i > 0) {
            x += doc.images[i - 1]->workImage->width - p->overlapWidth;
            y += p->verticalOffset;
        }
        xs.push_back(x);
        ys.push_back(y);
        top = std::min(top, y);
        bottom = std::max(bottom, y + p->height);
    }
    QImage out(x + doc.images.back()->workImage->width, bottom - top, QImage::Format_RGB32);
    out.fill(Qt::black);
    for (size_t i = 0; i < doc.images.size(); ++i) {
        const PanoImage* p = doc.images[i]->workImage;
        for (int v = 0; v < p->height; ++v)
            for (int u = 0; u < p->width; ++u) {
                const uint8_t* q = p->rows[v] + 4 * u;
                const int X = xs[i] + u, Y = ys[i] - top + v;
                if (q[3] != 255 && X >= 0 && Y >= 0 && X < out.width() && Y < out.height())
                    out.setPixel(X, Y, qRgb(q[2], q[1], q[0]));
            }
    }
    out.save(QString(dir) + "/" + name + ".png");
}

// Truth of the rendered views at the estimated focal length: (left width - overlap, vertical
// offset) of views 0 -> 1, 3 -> 4 and 7 -> 8.
TEST_F(SingleRowStitch, PartialRowOfRenderedViews)
{
    VX_REQUIRE_DATA("synthetic/row/view08.jpg");
    cbl::globalConfig.stitch.maxVertOffset = 20; // views 3 and 4 lie 89 pixels apart
    ASSERT_TRUE(addViews(0, 9));
    ASSERT_TRUE(doc->Stitch(false, false, nullptr, nullptr, true));
    EXPECT_EQ(status.stitchState, 10);
    ASSERT_EQ(doc->overlaps.size(), 8u);
    const double f = options.panoConfig.focalLength;
    std::printf("focal %.3f mm (true %.2f)\n", f, kTrueFocal);
    for (int i = 1; i < 9; ++i) {
        const PanoImage* left = doc->images[size_t(i - 1)]->workImage;
        const PanoImage* right = doc->images[size_t(i)]->workImage;
        std::printf("pair %d: left width %d, overlap %d, left - overlap %d, vertical offset %d\n", i, left->width,
                    right->overlapWidth, left->width - right->overlapWidth, right->verticalOffset);
        EXPECT_GT(right->overlapWidth, 0);
    }
    EXPECT_NEAR(f, kTrueFocal, 0.01 * kTrueFocal);
    struct Truth {
        int right;
        double step, offset;
    };
    for (const Truth& t : {Truth{1, 739.7, 27.8}, Truth{4, 805.6, 89.1}, Truth{8, 689.2, 74.1}}) {
        SCOPED_TRACE(t.right);
        const PanoImage* left = doc->images[size_t(t.right - 1)]->workImage;
        const PanoImage* right = doc->images[size_t(t.right)]->workImage;
        EXPECT_NEAR(left->width - right->overlapWidth, t.step, 4.0);
        EXPECT_NEAR(right->verticalOffset, t.offset, 4.0);
    }
    dumpRow(*doc, "stitch_synthetic_row");
    for (InputImage* image : doc->images)
        EXPECT_FALSE(image->workImage->fileInfo.warpedBackup.name.empty());
}

// Three hand-held photographs of a weir, turning right, no focal length known.
TEST_F(SingleRowStitch, RealPhotographsOfAWeir)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    ASSERT_TRUE(addPictures(1, 3, [](int i) { return loadPicture("/real/weir/weir_" + std::to_string(i) + ".jpg"); }));
    ASSERT_TRUE(doc->Stitch(false, false, nullptr, nullptr, true));
    EXPECT_EQ(status.stitchState, 10);
    ASSERT_EQ(doc->overlaps.size(), 2u);
    std::printf("weir focal %.3f mm\n", options.panoConfig.focalLength);
    for (int i = 1; i < 3; ++i) {
        const PanoImage* left = doc->images[size_t(i - 1)]->workImage;
        const PanoImage* right = doc->images[size_t(i)]->workImage;
        const int narrower = std::min(left->width + left->cropLeft + left->cropRight,
                                      right->width + right->cropLeft + right->cropRight);
        const int overlap = right->overlapWidth + left->cropRight + right->cropLeft;
        std::printf("weir pair %d: overlap %d of %d, vertical offset %d of %d\n", i, overlap, narrower,
                    right->verticalOffset, right->height);
        EXPECT_GE(overlap, narrower / 5);
        EXPECT_LE(overlap, narrower * 4 / 5);
        EXPECT_LT(std::abs(right->verticalOffset), right->height / 10);
    }
    dumpRow(*doc, "stitch_weir");
}

TEST_F(SingleRowStitch, EmptyDocumentChangesNothingButTheSensorPreset)
{
    struct Case {
        int format;
        double width, height;
    };
    for (const Case& c : {Case{5, 2.0, 100.0}, Case{7, 1.5, 150.0}, Case{2, 30.2, 10.0}}) {
        SCOPED_TRACE(c.format);
        options.panoConfig.sensorFormat = c.format;
        options.panoConfig.sensorWidth = 1.5;
        options.panoConfig.sensorHeight = 150.0;
        EXPECT_FALSE(doc->Stitch(false, false, nullptr, nullptr, true));
        EXPECT_EQ(status.stitchState, 0);
        EXPECT_FALSE(status.modified);
        EXPECT_EQ(options.panoConfig.sensorWidth, c.width);
        EXPECT_EQ(options.panoConfig.sensorHeight, c.height);
    }
}

// Two views closed into a circle: the first repeated at the end with its mask and history;
// reset drops it again. A second stitch of the finished row only rebuilds tables.
TEST_F(SingleRowStitch, ClosingTheCircleAndStitchingAgain)
{
    VX_REQUIRE_DATA("synthetic/row/view01.jpg");
    ASSERT_TRUE(addViews(0, 2));
    ASSERT_TRUE(doc->Stitch(true, false, nullptr, nullptr, true));
    ASSERT_EQ(doc->images.size(), 3u);
    EXPECT_TRUE(options.panoConfig.full360);
    EXPECT_EQ(doc->images[2]->refCount, 1);
    EXPECT_EQ(doc->images[2]->workImage->width, doc->images[0]->workImage->width);
    EXPECT_TRUE(doc->images[0]->fullImage->hasPixels()) << "the first keeps its pixels";
    EXPECT_EQ(status.stitchState, 10);
    EXPECT_EQ(doc->overlaps.size(), 2u);
    EXPECT_EQ(doc->images[2]->projection.exposure->gain, 1.0) << "the repeat is left out of the chain";

    const cbl::singlerow::Overlap* first = doc->overlaps[0];
    const std::wstring backup = doc->images[1]->workImage->fileInfo.warpedBackup.name;
    ASSERT_TRUE(doc->Stitch(true, false, nullptr, nullptr, true));
    EXPECT_EQ(doc->images.size(), 3u) << "no second repeat above the loaded state";
    EXPECT_EQ(doc->overlaps[0], first);
    EXPECT_EQ(doc->images[1]->workImage->fileInfo.warpedBackup.name, backup);
    EXPECT_EQ(status.stitchState, 10);

    doc->reset();
    EXPECT_EQ(doc->images.size(), 2u);
    EXPECT_FALSE(options.panoConfig.full360);
    EXPECT_EQ(status.stitchState, 1);
}

// The image manager's lens switches reach the alignment: a fixed lens keeps its distortion
// at zero, fixed vignetting keeps the vignetting where it started.
TEST_F(SingleRowStitch, LensAndVignettingSwitchesReachTheAlignment)
{
    VX_REQUIRE_DATA("synthetic/row/view02.jpg");
    struct Case {
        bool lensFixed, vignettingFixed;
    };
    for (const Case& c : {Case{false, false}, Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(testing::Message() << "lens fixed " << c.lensFixed << ", vignetting fixed " << c.vignettingFixed);
        freshDocument();
        options.panoConfig.vignettingMode = 1;
        options.lensFixed = c.lensFixed;
        options.vignettingFixed = c.vignettingFixed;
        ASSERT_TRUE(addViews(0, 3));
        ASSERT_TRUE(doc->Stitch(false, false, nullptr, nullptr, true));
        const cbl::VXRegistration::ImageDistortion* d = doc->images[1]->projection.distortion;
        const bool distorted = d && (d->a != 0.0 || d->b != 0.0 || d->c != 0.0 || d->d != 0.0);
        EXPECT_EQ(distorted, !c.lensFixed);
        if (c.lensFixed)
            continue; // without a free lens the feature fit does not settle, so no vignetting is fitted
        const cbl::VXRegistration::ExposureCorrection* e = doc->images[1]->projection.exposure;
        ASSERT_NE(e, nullptr);
        const cbl::VXRegistration::ExposureCorrection start;
        const bool vignetted = e->vig1 != start.vig1 || e->vig2 != start.vig2 || e->vig3 != start.vig3;
        EXPECT_EQ(vignetted, !c.vignettingFixed);
    }
}

// Closing the circle and the alignment mark the layout changed: the render panel recomputes
// its crop and the optimise button is no longer urged; only a new image in the row also makes
// the last render's values stale.
TEST_F(SingleRowStitch, StitchMarksTheLayoutChanged)
{
    VX_REQUIRE_DATA("synthetic/row/view01.jpg");
    const size_t valid = offsetof(cbl::RenderInfoLayout, valid);
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full ? "closed circle" : "partial row");
        freshDocument();
        ASSERT_TRUE(addViews(0, 2));
        status.parametersChanged = true;
        status.renderInfo[valid] = 1;
        ASSERT_TRUE(doc->Stitch(full, false, nullptr, nullptr, true));
        EXPECT_TRUE(status.alignmentChanged);
        EXPECT_FALSE(status.parametersChanged);
        EXPECT_EQ(status.renderInfo[valid], full ? 0 : 1);
    }
}

TEST_F(SingleRowStitch, OneImageBuildsNoOverlaps)
{
    VX_REQUIRE_DATA("synthetic/row/view00.jpg");
    ASSERT_TRUE(addViews(0, 1));
    ASSERT_TRUE(doc->Stitch(true, false, nullptr, nullptr, true));
    EXPECT_EQ(doc->images.size(), 1u) << "one image is not closed into a circle";
    EXPECT_TRUE(doc->overlaps.empty());
    EXPECT_EQ(status.stitchState, 10);
}

// An older project's flag (from its header) selects the image-comparison alignment until the
// user stitches afresh; resuming the project keeps it, so the next save stores it again.
TEST_F(SingleRowStitch, OnlyAFreshStitchLeavesTheOlderAlignment)
{
    VX_REQUIRE_DATA("synthetic/row/view00.jpg");
    for (const bool fresh : {false, true}) {
        SCOPED_TRACE(fresh ? "fresh" : "resumed");
        freshDocument();
        ASSERT_TRUE(addViews(0, 1));
        status.singleRowState = true;
        ASSERT_TRUE(doc->Stitch(false, !fresh, nullptr, nullptr, fresh));
        EXPECT_EQ(status.singleRowState, !fresh);
    }
}

// A render frees the working pixels; the restore to the finished state brings back the same
// row: reloaded from the warped backups, limited, warped and blended again.
TEST_F(SingleRowStitch, RestoringAfterTheWorkingPixelsWereFreedGivesTheSameRow)
{
    VX_REQUIRE_DATA("synthetic/row/view03.jpg");
    ASSERT_TRUE(addViews(0, 4, 400));
    ASSERT_TRUE(doc->Stitch(false, false, nullptr, nullptr, true));
    doc->calcCrop(false);
    std::vector<std::unique_ptr<PanoImage>> before;
    for (InputImage* image : doc->images) {
        before.push_back(std::make_unique<PanoImage>(image->workImage));
        image->workImage->freeMemory();
    }
    const cbl::_tRotatedRect crop = doc->crop;
    status.stitchState = 12;

    ASSERT_TRUE(doc->restoreCropped());
    EXPECT_EQ(status.stitchState, 10);
    for (size_t i = 0; i < doc->images.size(); ++i) {
        SCOPED_TRACE(i);
        const PanoImage& now = *doc->images[i]->workImage;
        ASSERT_TRUE(now.hasPixels());
        ASSERT_EQ(now.width, before[i]->width);
        ASSERT_EQ(now.height, before[i]->height);
        size_t differing = 0;
        for (int y = 0; y < now.height; ++y)
            differing += std::memcmp(now.rows[y], before[i]->rows[y], size_t(now.width) * 4) != 0;
        EXPECT_EQ(differing, 0u) << "rows that differ";
    }
    EXPECT_GT(crop.x1, 0.0);
    EXPECT_EQ(doc->crop.x1, crop.x1) << "the same crop made again";
    EXPECT_EQ(doc->crop.y2, crop.y2);
    dumpRow(*doc, "restored_synthetic_row");
}

// A cancel answered at each poll in turn: the stitch gives false and leaves the loaded
// state with default cameras, no overlaps and none of its files in the temporary folder.
TEST_F(SingleRowStitch, CancelAtEveryPollResetsToLoaded)
{
    VX_REQUIRE_DATA("synthetic/row/view02.jpg");
    ASSERT_TRUE(addViews(0, 2, 400));
    int polls = 0;
    for (int k = 0;; ++k) {
        SCOPED_TRACE(k);
        vxtest::RecordingHost::setCancelAfter(k);
        const bool done = doc->Stitch(false, false, nullptr, nullptr, true);
        polls = vxtest::RecordingHost::cancelQueries();
        if (done) {
            EXPECT_GT(k, 3) << "the run polls between its steps";
            break;
        }
        EXPECT_EQ(status.stitchState, 1);
        EXPECT_TRUE(doc->overlaps.empty());
        for (InputImage* image : doc->images) {
            EXPECT_EQ(image->projection.yaw, 0.0);
            EXPECT_EQ(image->projection.hFov, 45.0);
            EXPECT_FALSE(image->workImage->warped);
        }
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(host.tempFolder())))
            EXPECT_EQ(entry.path().filename().string().rfind("pan", 0), std::string::npos) << entry.path();
        ASSERT_LT(k, 400);
    }
    vxtest::RecordingHost::setCancelAfter(-1);
    std::printf("%d cancel polls in a stitch of two views\n", polls);
}

// A loaded project resumes at the overlap limit: the stored tiles and blend zones are taken,
// nothing is searched, and the stitch finishes.
class SingleRowResume : public vxtest::StitchedRowTest {
protected:
    // Saved data in the form the project loader hands over: per overlap count and tiles,
    // and per overlap a blend zone.
    std::vector<std::vector<int32_t>> tileBlocks{{1, 2, 3, 12, 20, 1, -1}, {0}};
    std::vector<std::vector<int32_t>> zoneBlocks{{5, 30}, {2, 3}};
    std::vector<char*> entries(std::vector<std::vector<int32_t>>& blocks)
    {
        std::vector<char*> list;
        for (auto& b : blocks)
            list.push_back(reinterpret_cast<char*>(b.data()));
        return list;
    }
};

TEST_F(SingleRowResume, AtTheOverlapLimitTheSavedTilesAndZonesAreUsed)
{
    stitchedRow(3, 60, 6);
    std::vector<char*> tiles = entries(tileBlocks), zones = entries(zoneBlocks);
    ASSERT_TRUE(doc->Stitch(false, true, &tiles, &zones, false));
    EXPECT_EQ(status.stitchState, 10);
    ASSERT_EQ(doc->overlaps.size(), 2u);
    const cbl::singlerow::Overlap& first = *doc->overlaps[0];
    ASSERT_EQ(first.tiles.size(), 1u);
    EXPECT_EQ(first.tiles[0].rect.right, 12);
    EXPECT_EQ(first.tiles[0].offset.y, -1);
    EXPECT_EQ(first.blendZoneStart, 5);
    EXPECT_EQ(first.blendZoneEnd, 30);
    EXPECT_TRUE(doc->overlaps[1]->tiles.empty()) << "no tiles saved, none searched";
    EXPECT_EQ(doc->overlaps[1]->blendZoneEnd, 3);
    for (size_t i = 1; i < 3; ++i)
        EXPECT_TRUE(work(i).blended) << i;
    EXPECT_FALSE(work(0).fileInfo.warpedBackup.name.empty()) << "no new alignment dropped the backups";
}

TEST_F(SingleRowResume, ACancelledResumeGoesBackToTheLoadedState)
{
    stitchedRow(3, 60, 6);
    std::vector<char*> tiles = entries(tileBlocks);
    vxtest::RecordingHost::setCancelAfter(0);
    EXPECT_FALSE(doc->Stitch(false, true, &tiles, nullptr, false));
    EXPECT_EQ(status.stitchState, 1);
    for (cbl::InputImage* image : doc->images)
        EXPECT_EQ(image->projection.hFov, 45.0);
}

// A stitch of a finished row (resume false) only rebuilds the tables, measures the section
// and refreshes the thumbnails: no alignment, limit, tiles or exposure matching again.
TEST_F(SingleRowResume, StitchingAFinishedRowOnlyRebuildsTablesAndSection)
{
    stitchedRow(3, 60, 10);
    options.panoConfig.focalLength = 30.0;
    options.panoConfig.sensorWidth = 36.0;
    options.panoConfig.sensorHeight = 24.0;
    doc->overlaps[0]->tiles = {cbl::singlerow::_tileoffset{{0, 0, 4, 4}, {1, 1}}};
    doc->images[1]->projection.exposure->gain = 0.7;
    doc->images[1]->projection.yaw = 12.0;
    const std::wstring backup = work(1).fileInfo.warpedBackup.name;
    const int width = work(1).width;
    for (cbl::InputImage* image : doc->images)
        image->workImage->lutValid = false;
    for (double& v : doc->cropRect)
        v = 0.0;
    host.clear();
    ASSERT_TRUE(doc->Stitch(false, false, nullptr, nullptr, true));
    EXPECT_EQ(status.stitchState, 10);
    EXPECT_EQ(doc->overlaps[0]->tiles.size(), 1u);
    EXPECT_EQ(doc->images[1]->projection.exposure->gain, 0.7);
    EXPECT_EQ(doc->images[1]->projection.yaw, 12.0);
    EXPECT_EQ(work(1).fileInfo.warpedBackup.name, backup);
    EXPECT_EQ(work(1).width, width);
    for (cbl::InputImage* image : doc->images)
        EXPECT_TRUE(image->workImage->lutValid);
    EXPECT_GT(doc->cropRect[1], doc->cropRect[0]) << "the section measured";
    EXPECT_FALSE(host.callsOf(6).empty()) << "thumbnails refreshed";
}

} // namespace
