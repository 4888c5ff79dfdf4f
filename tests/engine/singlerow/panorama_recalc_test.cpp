// The re-warp at render resolution: detail displacement, projection, sampling and the
// lifecycle of one image's preparation.
#include "engine/document/editing/img_history.h"
#include "engine/imaging/buffers/image_mem.h"
#include "engine/imaging/parallel/compute_parallel.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/singlerow/panorama_recalc.h"
#include "engine/singlerow/sr_plane_projection.h"
#include "tests/engine/singlerow/rewarp_fixture.h"

#include <cstring>
#include <unistd.h>
#include <vector>

namespace {

using cbl::PanoImage;
using cbl::pixRGBA8;
using cbl::timageMem;
using cbl::singlerow::_lrInfo;
using cbl::singlerow::_wpd_record;
using cbl::singlerow::getDetailsCoord;
using cbl::singlerow::Overlap;
using cbl::singlerow::PanoramaRecalc;

// Field cell (c, r) holds (c + 0.25, 10 r).
std::unique_ptr<timageMem> rampField(int w, int h)
{
    // Eight bytes a cell hold two floats, the x displacement and then the y displacement. The
    // column step below is therefore 2 * c floats.
    auto f = std::make_unique<timageMem>(unsigned(w), unsigned(h), 8);
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            float* p = reinterpret_cast<float*>(f->rows[r]) + 2 * c;
            p[0] = float(c) + 0.25f;
            p[1] = float(10 * r);
        }
    return f;
}

// Stops the shared thread pool after each test and gives the tests a by-value wrapper around
// getDetailsCoord.
class Rewarp : public vxtest::RewarpTest {
protected:
    void TearDown() override
    {
        // The pool is global, and one test starts workers on it. Stopping it here also covers a
        // test that ends early on a failed ASSERT, and leaves no worker running while the base
        // class tears down.
        cbl::ThreadPool::pool.stop();
        RewarpTest::TearDown();
    }
    // The displaced point of (x, y).
    static std::pair<double, double> displaced(const _lrInfo& info, double x, double y, double scale)
    {
        // Preset to the input, so a call that writes nothing reads as "not displaced", which is
        // what the checks outside a field expect.
        double ox = x, oy = y;
        getDetailsCoord(&info, x, y, &ox, &oy, scale);
        return {ox, oy};
    }
};

// At scale 1 the coordinates are truncated to a cell: (3.7, 2.9) reads cell (3, 2), which holds
// (3.25, 20). Interpolation would give 3.95 and 29 instead.
TEST_F(Rewarp, DetailFieldAtWorkingScaleOneIsAddedWithoutInterpolation)
{
    build(2, 1.0);
    Overlap* o = doc->overlaps[0];
    auto field = rampField(o->width, o->height);
    _lrInfo info;
    info.leftOverlap = o; // the right image of overlap 0 is image 1
    info.leftField = field.get();
    const auto [x, y] = displaced(info, 3.7, 2.9, 1.0);
    EXPECT_DOUBLE_EQ(x, 3.7 + 3.25);
    EXPECT_DOUBLE_EQ(y, 2.9 + 20.0);
    const auto [fx, fy] = displaced(info, 19.5, 5.0, 1.0);
    EXPECT_DOUBLE_EQ(fx, 19.5) << "the last column has no right neighbour: outside";
    EXPECT_DOUBLE_EQ(fy, 5.0);
}

// At scale 0.5 a point is multiplied by the scale to find its cell, and the displacement found
// there is divided by it. Unlike at scale 1, points between cells are interpolated.
TEST_F(Rewarp, DetailFieldAtHalfScaleActsAtTwiceItsCellAndDoubles)
{
    build(2, 0.5, 200, 120, 30);
    Overlap* o = doc->overlaps[0];
    auto field = rampField(o->width, o->height);
    _lrInfo info;
    info.leftOverlap = o;
    info.leftField = field.get();
    // Cell (4, 3) acts at (8, 6), displacement (4.25, 30) doubled.
    auto [x, y] = displaced(info, 8.0, 6.0, 0.5);
    EXPECT_DOUBLE_EQ(x, 8.0 + 8.5);
    EXPECT_DOUBLE_EQ(y, 6.0 + 60.0);
    // Half-way between cells 4 and 5: the mean, doubled.
    std::tie(x, y) = displaced(info, 9.0, 6.0, 0.5);
    EXPECT_DOUBLE_EQ(x, 9.0 + 2.0 * 4.75);
    std::tie(x, y) = displaced(info, 8.0, 7.0, 0.5);
    // Row 7 * 0.5 = 3.5 lies between the y values 30 and 40. Their mean of 35 doubles to 70.
    EXPECT_DOUBLE_EQ(y, 7.0 + 2.0 * 35.0);
}

// The left overlap covers columns 0 to 19 of the middle image and the right one starts at 30 - 20
// = 10, so columns 10 to 19 lie in both.
TEST_F(Rewarp, PointInBothFieldsTakesTheLeftOne)
{
    build(3, 1.0, 30, 40, 20); // the middle image is 30 wide; both overlaps 20 wide
    auto left = rampField(20, 40), right = rampField(20, 40);
    // A constant x displacement of -100 cannot be mistaken for the ramp, whose x values are all
    // positive, so the result shows which field was used.
    for (int r = 0; r < 40; ++r)
        for (int c = 0; c < 20; ++c)
            reinterpret_cast<float*>(right->rows[r])[2 * c] = -100.0f;
    _lrInfo info;
    info.leftOverlap = doc->overlaps[0];
    info.leftField = left.get();
    info.rightOverlap = doc->overlaps[1];
    info.rightField = right.get();
    // Column 15 of the middle image: column 15 of the left overlap, column 5 of the right one.
    EXPECT_DOUBLE_EQ(displaced(info, 15.0, 4.0, 1.0).first, 15.0 + 15.25);
    // Column 25 lies only in the right overlap (its column 15).
    EXPECT_DOUBLE_EQ(displaced(info, 25.0, 4.0, 1.0).first, 25.0 - 100.0);
    // Clearing the overlap alone is enough to switch the left field off, although leftField is
    // still set. Column 15 then falls through to the right field.
    info.leftOverlap = nullptr;
    EXPECT_DOUBLE_EQ(displaced(info, 15.0, 4.0, 1.0).first, 15.0 - 100.0);
}

// Rebuilds each expected pixel by hand from the projection, the source sampling and the
// vignetting, and compares it with rewarp_pixel.
TEST_F(Rewarp, ZeroFieldsGiveProjectionSamplingAndVignetting)
{
    build(2, 0.5);
    options.panoConfig.vignettingMode = 1;
    options.panoConfig.vignettingStrength = 0.4;
    options.panoConfig.vignettingCurve = 0.5;
    // Given at working scale, so it becomes 3 / 0.5 = 6 at full resolution. That 6 is the offset
    // added to x in the loop below.
    work(1)->cropLeft = 3;
    PanoramaRecalc recalc(doc.get());
    _wpd_record* rec = recalc.init_rewarp(1, cbl::modeBilinear);
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec, recalc.record);
    EXPECT_EQ(rec->owner, &recalc);
    EXPECT_EQ(rec->image, doc->images[1]->fullImage);
    EXPECT_EQ(rec->width, 120);
    EXPECT_EQ(rec->image->cropLeft, 6) << "fields rescaled to full resolution";
    EXPECT_EQ(rec->image->positionX, 80);
    EXPECT_EQ(rec->image->overlapWidth, 40);
    EXPECT_FALSE(rec->image->hasPixels()) << "the source holds the pixels";
    EXPECT_EQ(rec->image->width, 120);
    // The source is dropped by exit_rewarp, so the backup name stays with the document's image
    // alone.
    EXPECT_TRUE(recalc.source->fileInfo.backup.name.empty());
    ASSERT_NE(recalc.details.leftField, nullptr);
    EXPECT_EQ(recalc.details.rightField, nullptr) << "the last image has no right overlap";
    EXPECT_EQ(recalc.source->mode, cbl::modeBilinear);
    const cbl::singlerow::SRPlaneProjection& p = *recalc.projection;
    ASSERT_TRUE(p.vignettingOn);
    int compared = 0;
    for (double y = 0.5; y < 80; y += 7.3)
        for (double x = 0.0; x < rec->warpWidth - 6; x += 5.1) {
            double sx, sy;
            // rewarp_pixel counts x from the cropped left edge, while the projection counts from
            // the uncropped one.
            p.getPixel(6 + x, y, &sx, &sy);
            pixRGBA8 s;
            recalc.source->remapPixel<pixRGBA8>(sx, sy, s);
            uint32_t packed;
            std::memcpy(&packed, &s, 4);
            ASSERT_EQ(recalc.rewarp_pixel(x, y), p.applyVignetting(packed, sx, sy)) << x << "," << y;
            ++compared;
        }
    // Guards against a loop that compares next to nothing: y takes 11 values, so at least 10
    // columns a row are needed.
    EXPECT_GT(compared, 100);
    // All bits set marks a point outside the image. The valid x range is half open: 0.0 is inside,
    // warpWidth is already outside.
    EXPECT_EQ(recalc.rewarp_pixel(-0.001, 10.0), 0xFFFFFFFFu);
    EXPECT_NE(recalc.rewarp_pixel(0.0, 10.0), 0xFFFFFFFFu);
    EXPECT_EQ(recalc.rewarp_pixel(rec->warpWidth, 10.0), 0xFFFFFFFFu);
    recalc.exit_rewarp(rec);
    EXPECT_EQ(recalc.record, nullptr);
    EXPECT_EQ(recalc.source, nullptr);
    EXPECT_EQ(recalc.projection, nullptr);
    EXPECT_EQ(recalc.details.leftField, nullptr);
}

// With noWarp the only change to a coordinate is the crop: x is sampled at 4 + x, with no
// projection in between.
TEST_F(Rewarp, NoWarpSamplesTheSourceDirectly)
{
    build(2, 1.0);
    options.panoConfig.noWarp = true;
    work(0)->cropLeft = 4;
    PanoramaRecalc recalc(doc.get());
    _wpd_record* rec = recalc.init_rewarp(0, cbl::modeBilinear);
    ASSERT_NE(rec, nullptr);
    for (double x = 0.0; x < 110; x += 3.3) {
        pixRGBA8 s;
        recalc.source->remapPixel<pixRGBA8>(4 + x, 7.5, s);
        uint32_t packed;
        std::memcpy(&packed, &s, 4);
        ASSERT_EQ(recalc.rewarp_pixel(x, 7.5), packed) << x;
    }
    // 117 + 4 = 121 lies past the 120 columns of the source.
    EXPECT_EQ(recalc.rewarp_pixel(117.0, 7.5), 0xFFFFFFFFu) << "beyond the source less the crop";
    recalc.exit_rewarp(rec);
}

TEST_F(Rewarp, LastImageOfAFullCircleReplaysTheFirstImagesHistory)
{
    build(3, 1.0);
    options.panoConfig.full360 = true;
    // Only image 0 is turned, so a turned image 2 can only come from replaying image 0's history.
    // The quarter turn swaps 120 x 80 to 80 x 120, which makes it visible in the sizes.
    doc->images[0]->history->addQuarterRotation(90);
    PanoramaRecalc recalc(doc.get());
    for (const int index : {0, 1, 2}) {
        _wpd_record* rec = recalc.init_rewarp(index, cbl::modeBilinear);
        ASSERT_NE(rec, nullptr);
        const bool turned = index != 1;
        EXPECT_EQ(recalc.source->width, turned ? 80 : 120) << index;
        EXPECT_EQ(rec->image->height, turned ? 120 : 80) << index;
        recalc.exit_rewarp(rec);
    }
    // The same recalc object is kept, so this also checks that the option is read at each
    // init_rewarp and not once at construction.
    options.panoConfig.full360 = false;
    _wpd_record* rec = recalc.init_rewarp(2, cbl::modeBilinear);
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(recalc.source->width, 120) << "its own history without a full circle";
    recalc.exit_rewarp(rec);
}

TEST_F(Rewarp, MissingBackupGivesNullAndLeavesNothing)
{
    build(2, 1.0);
    // Only the recorded name changes, so it points at a file that does not exist.
    doc->images[1]->fullImage->fileInfo.backup.name += L".gone";
    PanoramaRecalc recalc(doc.get());
    EXPECT_EQ(recalc.init_rewarp(1, cbl::modeBilinear), nullptr);
    EXPECT_EQ(recalc.record, nullptr);
    EXPECT_EQ(recalc.source, nullptr);
    EXPECT_EQ(recalc.projection, nullptr);
    EXPECT_EQ(recalc.details.leftField, nullptr);
    // Indices outside the two images are refused with null, just like a missing backup.
    EXPECT_EQ(recalc.init_rewarp(7, cbl::modeBilinear), nullptr);
    EXPECT_EQ(recalc.init_rewarp(-1, cbl::modeBilinear), nullptr);
    // The next image still prepares.
    _wpd_record* rec = recalc.init_rewarp(0, cbl::modeBilinear);
    ASSERT_NE(rec, nullptr);
    recalc.exit_rewarp(rec);
}

// A backup that cannot be read now (cut short) is still the image's only copy: it stays on
// disk, and so does the image's warped backup.
TEST_F(Rewarp, UnreadableBackupIsKeptOnDisk)
{
    build(2, 1.0);
    PanoImage& full = *doc->images[1]->fullImage;
    // Copies character by character, which is enough for a plain ASCII path.
    const std::string name(full.fileInfo.backup.name.begin(), full.fileInfo.backup.name.end());
    // The file still exists and can be opened, but 100 bytes are far too few for the image's
    // pixels.
    ASSERT_EQ(::truncate(name.c_str(), 100), 0);
    const std::string warped = folder + "/warped1.bmp";
    ASSERT_TRUE(cbl::BmpIO::saveAsRGBBMP(&full, std::wstring(warped.begin(), warped.end()).c_str()));
    // The warped backup has to be registered with the image. Otherwise nothing would connect it to
    // the failing preparation, and its survival would prove nothing.
    full.fileInfo.warpedBackup.name = std::wstring(warped.begin(), warped.end());
    full.fileInfo.warpedBackup.fromOriginal = false;
    full.fileInfo.warpedBackup.width = full.width;
    full.fileInfo.warpedBackup.height = full.height;
    PanoramaRecalc recalc(doc.get());
    EXPECT_EQ(recalc.init_rewarp(1, cbl::modeBilinear), nullptr);
    EXPECT_EQ(::access(name.c_str(), F_OK), 0) << "the backup was deleted";
    EXPECT_EQ(::access(warped.c_str(), F_OK), 0) << "the warped backup was deleted";
    EXPECT_FALSE(full.fileInfo.backup.name.empty());
}

TEST_F(Rewarp, ManyWorkersSampleAsOne)
{
    build(2, 0.5);
    Overlap* o = doc->overlaps[0];
    // Added before init_rewarp, which prepares the detail fields. The tile spans the whole overlap
    // with non-zero values, so the workers do not merely sample an all-zero field.
    o->tiles.push_back({{0, 0, o->width, o->height}, {3, -2}});
    PanoramaRecalc recalc(doc.get());
    _wpd_record* rec = recalc.init_rewarp(1, cbl::modeBicubicNormal);
    ASSERT_NE(rec, nullptr);
    const int rows = 80, columns = 120;
    const auto sampleAll = [&] {
        // Sized up front, and each row writes only its own elements from y * columns on, so the
        // workers need no lock.
        std::vector<uint32_t> v(size_t(rows * columns));
        cbl::ComputeParallel::forBlocks(
            0, rows, 0,
            [&](int y, void*) {
                for (int x = 0; x < columns; ++x)
                    v[size_t(y * columns + x)] = recalc.rewarp_pixel(x * 0.97, y + 0.3);
            },
            nullptr);
        return v;
    };
    // Has to run before the pool is started, as it is the reference for the run with eight
    // workers. The two must match bit for bit.
    const std::vector<uint32_t> serial = sampleAll();
    cbl::ThreadPool::pool.start(8);
    EXPECT_EQ(sampleAll(), serial);
    recalc.exit_rewarp(rec);
}

} // namespace
