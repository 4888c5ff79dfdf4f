// The restores of a stitched row: back to the aligned, blended and finished states, with the
// working pixels a render freed brought back from the warped backups.
#include "tests/engine/singlerow/stitched_row_fixture.h"

#include "engine/geometry/virtual_camera.h"

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

namespace {

using cbl::InputImage;
using cbl::singlerow::PanoramaSingleRow;
using vxtest::columnFrom;
namespace fs = std::filesystem;

constexpr int kW = vxtest::kRowW;
constexpr double kRad = 3.14159265358979323846 / 180.0;

class SingleRowRestores : public vxtest::StitchedRowTest {};

TEST_F(SingleRowRestores, BelowTheirStateTheyReturnAtOnce)
{
    struct Case {
        const char* name;
        int state; // one below what the restore needs
        std::function<bool(PanoramaSingleRow&)> restore;
    };
    const Case cases[] = {
        {"started", 2, [](PanoramaSingleRow& d) { return d.restoreStarted(); }},
        {"aligned", 4, [](PanoramaSingleRow& d) { return d.restoreGAligned(); }},
        {"blended", 6, [](PanoramaSingleRow& d) { return d.restoreBlended(false); }},
        {"exposure corrected", 9, [](PanoramaSingleRow& d) { return d.restoreExposureCorrected(); }},
        {"cropped", 9, [](PanoramaSingleRow& d) { return d.restoreCropped(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc = std::make_unique<PanoramaSingleRow>(L"s", 2, status, options, metadata, 0);
        stitchedRow(2, 60, c.state);
        rendered();
        status.stitchState = c.state;
        EXPECT_TRUE(c.restore(*doc));
        EXPECT_EQ(status.stitchState, c.state);
        EXPECT_NE(doc->panoImage, nullptr);
        EXPECT_NE(options.viewerView, nullptr);
        EXPECT_FALSE(work(0).hasPixels());
    }
}

// A render freed the working pixels: the reload brings them back from the warped backups,
// limits and blends the overlaps again and ends finished, with the crop made again.
TEST_F(SingleRowRestores, CroppedAfterARenderReloadsThePixels)
{
    stitchedRow(3, 60, 10);
    ASSERT_EQ(work(1).cropLeft, 10) << "the limit cut the overlap";
    const int limited = work(1).overlapWidth;
    rendered();
    doc->crop = {};

    EXPECT_TRUE(doc->restoreCropped());
    EXPECT_EQ(status.stitchState, 10);
    EXPECT_EQ(doc->panoImage, nullptr);
    EXPECT_EQ(options.viewerView, nullptr);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(work(i).hasPixels());
        EXPECT_FALSE(work(i).fullOverlap) << "limited once more";
        EXPECT_TRUE(work(i).blended || i == 0);
    }
    // Cut again by the same limit, so the layout is the one before the render.
    EXPECT_EQ(work(1).overlapWidth, limited);
    EXPECT_EQ(work(1).width, kW - 20) << "cut on both sides";
    EXPECT_TRUE(columnFrom(work(2), kW - 11, 2, kW - 1)) << "a column outside the overlaps is the backup's";
    EXPECT_TRUE(columnFrom(work(0), 5, 0, 5));
    EXPECT_EQ(work(1).positionX, work(0).width - limited);
    EXPECT_GT(doc->crop.x1 - doc->crop.x0, kW) << "the crop was made again";
}

TEST_F(SingleRowRestores, ExposureCorrectedKeepsTheCropAndRefreshes)
{
    stitchedRow(2, 60, 10);
    doc->crop = {1, 2, 150, 2, 150, 30, 1, 30};
    rendered();
    host.clear();
    EXPECT_TRUE(doc->restoreExposureCorrected());
    EXPECT_EQ(status.stitchState, 10);
    EXPECT_TRUE(work(0).hasPixels());
    EXPECT_TRUE(columnFrom(work(0), 3, 0, 3));
    EXPECT_EQ(doc->crop.x1, 150);
    EXPECT_FALSE(host.callsOf(6).empty()) << "thumbnails refreshed";
}

TEST_F(SingleRowRestores, BlendedWithOrWithoutTheState)
{
    // Pixels in memory: nothing is reloaded; without keep the state and tables go back.
    stitchedRow(2, 60, 10);
    work(1).lutValid = true;
    EXPECT_TRUE(doc->restoreBlended(true));
    EXPECT_EQ(status.stitchState, 10);
    EXPECT_TRUE(work(1).lutValid);
    EXPECT_TRUE(doc->restoreBlended(false));
    EXPECT_EQ(status.stitchState, 8);
    EXPECT_FALSE(work(1).lutValid);

    // Freed: reloaded and blended again, which is state 9 when the state is kept.
    status.stitchState = 10;
    rendered();
    status.stitchState = 10;
    EXPECT_TRUE(doc->restoreBlended(true));
    EXPECT_EQ(status.stitchState, 9);
    EXPECT_TRUE(work(1).blended);
    EXPECT_TRUE(work(0).hasPixels());
}

// Back to the aligned state the cut columns come back into the overlaps, which stay marked
// as limited; the tables are off.
TEST_F(SingleRowRestores, GloballyAlignedReloadsWithoutMarkingTheOverlaps)
{
    stitchedRow(3, 60, 10);
    work(2).lutValid = true;
    rendered();
    EXPECT_TRUE(doc->restoreGAligned());
    EXPECT_EQ(status.stitchState, 5);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(work(i).width, kW) << i;
        EXPECT_FALSE(work(i).lutValid);
        EXPECT_FALSE(work(i).blended);
        EXPECT_FALSE(work(i).fullOverlap);
    }
    EXPECT_EQ(work(1).overlapWidth, 60);
    EXPECT_EQ(work(2).overlapWidth, 60);
    EXPECT_EQ(work(2).positionX, 2 * (kW - 60));
    EXPECT_TRUE(columnFrom(work(1), 0, 1, 0));
}

TEST_F(SingleRowRestores, AnOverlapGetsItsFullWidthBack)
{
    stitchedRow(3, 60, 10);
    EXPECT_FALSE(doc->restoreGAligned(2)) << "three images have overlaps 0 and 1";
    EXPECT_FALSE(doc->restoreGAligned(-1));
    work(2).blended = true;
    EXPECT_TRUE(doc->restoreGAligned(1));
    EXPECT_EQ(work(1).width, kW - 10) << "its left cut belongs to overlap 0";
    EXPECT_EQ(work(2).width, kW);
    EXPECT_EQ(work(2).overlapWidth, 60);
    EXPECT_TRUE(work(2).fullOverlap);
    EXPECT_FALSE(work(2).blended);
    EXPECT_TRUE(columnFrom(work(1), kW - 11, 1, kW - 1));
    EXPECT_TRUE(columnFrom(work(2), 0, 2, 0));
    EXPECT_EQ(work(1).cropLeft, 10) << "the other overlap keeps its cut";

    // Already full: nothing to do.
    EXPECT_TRUE(doc->restoreGAligned(1));
    EXPECT_EQ(work(2).overlapWidth, 60);
}

TEST_F(SingleRowRestores, AMissingBackupFailsButTheStateIsSet)
{
    stitchedRow(2, 60, 10);
    rendered();
    fs::remove(fs::path(work(1).fileInfo.warpedBackup.name));
    EXPECT_FALSE(doc->restoreCropped());
    EXPECT_EQ(status.stitchState, 10);
    EXPECT_TRUE(work(0).hasPixels());
}

// The started state deletes this document's warped backups and no file a record names that is
// not one of them (records come from project files too).
TEST_F(SingleRowRestores, StartedDeletesOnlyItsOwnWarpedBackups)
{
    stitchedRow(3, 60, 10);
    for (InputImage* image : doc->images)
        image->workImage->fileInfo.backup = image->workImage->fileInfo.warpedBackup; // started = warped here
    const fs::path own(work(0).fileInfo.warpedBackup.name);
    const fs::path outside = fs::path(host.tempFolder()).parent_path().parent_path() /
                             ("vx_keep_" + std::to_string(reinterpret_cast<uintptr_t>(this)) + ".bmp");
    fs::copy_file(own, outside);
    cbl::PanoramaStatus otherStatus;
    cbl::PanoramaOptions otherOptions;
    PanoramaSingleRow other(L"o", 7, otherStatus, otherOptions, metadata, 0);
    const fs::path foreign(other.warpedBackupPrefix() + L"1.bmp");
    fs::copy_file(own, foreign);
    work(1).fileInfo.warpedBackup.name = outside.wstring();
    work(2).fileInfo.warpedBackup.name = foreign.wstring();

    EXPECT_TRUE(doc->restoreStarted());
    EXPECT_EQ(status.stitchState, 2);
    EXPECT_TRUE(doc->overlaps.empty());
    EXPECT_TRUE(fs::exists(outside));
    EXPECT_TRUE(fs::exists(foreign));
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(work(i).fileInfo.warpedBackup.name.empty());
        EXPECT_FALSE(work(i).warped);
        EXPECT_EQ(work(i).width, kW);
    }
    EXPECT_FALSE(fs::exists(own)) << "read as the started backup, then deleted as the warped one";
    fs::remove(outside);
    fs::remove(foreign);
}

// An imported panorama reloaded from its backup is straightened again by its stored
// orientation and keeps a level camera.
TEST_F(SingleRowRestores, AnImportedPanoramaIsLevelledAgainAfterTheReload)
{
    doc->imported = true;
    doc->importedFov = 200.0;
    stitchedRow(1, 0, 10);
    doc->cropRect[0] = 0.0, doc->cropRect[1] = 200.0, doc->cropRect[2] = -40.0, doc->cropRect[3] = 40.0;
    const cbl::tmatrix4x4 tilt = cbl::VirtualCamera::getWorldTransform(nullptr, 0.0, 10.0 * kRad, 0.0);
    std::memcpy(doc->importedRotation, tilt.m, sizeof doc->importedRotation);
    rendered();
    status.stitchState = 10;

    EXPECT_TRUE(doc->restoreExposureCorrected());
    const cbl::tImageProjection& p = doc->images[0]->projection;
    EXPECT_EQ(p.yaw, 100.0) << "half the section";
    EXPECT_EQ(p.pitch, 0.0);
    EXPECT_EQ(p.roll, 0.0);
    ASSERT_TRUE(work(0).hasPixels());
    int moved = 0;
    for (int x = 0; x < kW; ++x)
        moved += columnFrom(work(0), x, 0, x) ? 0 : 1;
    EXPECT_GT(moved, 0) << "re-projected by the tilt";
}

} // namespace
