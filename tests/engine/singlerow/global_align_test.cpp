// Image comparison scores, the two warps and the pairwise overlap search of the single-row
// alignment.
#include "engine/document/global_config.h"
#include "engine/document/input_image.h"
#include "engine/document/panorama_options.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/singlerow/global_align.h"
#include "engine/singlerow/image_compare.h"
#include "engine/singlerow/singlerow_tables.h"
#include "tests/engine/singlerow/sr_align_fixtures.h"
#include "tests/support/recording_host.h"
#include "tests/support/test_output.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace cbl;
using namespace cbl::singlerow;

namespace {

// Holds the shared worker pool at a chosen size for one scope. It stops whatever pool is running
// first, so the count is exact even if an earlier test left workers behind, and 0 leaves the pool
// stopped. The destructor stops it again and doesn't bring an earlier pool back.
struct PoolGuard {
    explicit PoolGuard(int threads)
    {
        ThreadPool::pool.stop();
        if (threads > 0)
            ThreadPool::pool.start(threads);
    }
    ~PoolGuard() { ThreadPool::pool.stop(); }
};

// The tables and the settings are global and outlive a test, so the alignment and warp tests call
// this first. A test that then changes a setting also resets it at its end.
void defaults()
{
    fillSingleRowTables();
    globalConfig.setDefaults();
}

// Writes a grey pixel. Alpha works inverted here: 0 marks a valid pixel and 255 an empty one,
// which is why the default is 0.
void setPixel(PanoImage& img, int x, int y, uint8_t v, uint8_t alpha = 0)
{
    pixRGBA8& p = img.row<pixRGBA8>(y)[x];
    p.B = p.G = p.R = v;
    p.A = alpha;
}

} // namespace

TEST(SingleRowCompare, IdenticalContentAtItsPlacementScoresZero)
{
    auto a = vxtest::flatStrip(0, 0, 200, 100);
    // Both strips are cut from the same scene, with the first two arguments giving the position.
    // Placing b at (150, 10) therefore puts equal content on equal content: columns 150 to 199 of
    // a and 80 rows, which gives the 50 * 80 pairs counted below.
    auto b = vxtest::flatStrip(150, 10, 120, 80);
    EXPECT_DOUBLE_EQ(ImageCompare::compare(a.get(), b.get(), 150, 10), 0.0);
    // Starts at a value no count can have, so the later check also proves that the call wrote it.
    int count = -1;
    EXPECT_DOUBLE_EQ(ImageCompare::std_compare(a.get(), b.get(), 150, 10, false), 0.0);
    EXPECT_DOUBLE_EQ(ImageCompare::std_compare(a.get(), b.get(), 150, 10, true, &count), 0.0);
    EXPECT_EQ(count, 50 * 80);
    // Misplaced by a column: a real difference.
    EXPECT_GT(ImageCompare::compare(a.get(), b.get(), 151, 10), 5.0);
    // Negative placements compare the part that lies over a.
    auto c = vxtest::flatStrip(-20, -5, 60, 60);
    // Columns 20 to 59 and rows 5 to 59 of c lie over a, so 40 x 55 pixels are compared.
    EXPECT_DOUBLE_EQ(ImageCompare::compare(a.get(), c.get(), -20, -5), 0.0);
}

TEST(SingleRowCompare, TooFewPairsScoreWorst)
{
    auto a = vxtest::flatStrip(0, 0, 100, 100);
    auto b = vxtest::flatStrip(0, 0, 100, 100);
    // Only one valid pair in b.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            b->row<pixRGBA8>(y)[x].A = 255;
    b->row<pixRGBA8>(0)[0].A = 0;
    // 765 is 3 * 255, the largest difference three 8-bit channels can sum to. The images hold the
    // same content, so this score comes from the lack of pairs and not from their colours.
    EXPECT_EQ(ImageCompare::std_compare(a.get(), b.get(), 0, 0, false), 765.0);
    EXPECT_EQ(ImageCompare::compare(a.get(), b.get(), 0, 0), 765.0);
    // No valid pair at all: the spread form counts every deviation as 10^7.
    b->row<pixRGBA8>(0)[0].A = 255;
    int count = -1;
    // The spread form adds a quarter of the mean score to the deviations of the three channels:
    // 191.25 + 3 * 10^7. The plain form below stays at 765.
    EXPECT_EQ(ImageCompare::std_compare(a.get(), b.get(), 0, 0, true, &count), 765.0 / 4 + 3e7);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(ImageCompare::compare(a.get(), b.get(), 0, 0), 765.0);
    // Valid pairs under an eighth of the rectangle: 1200 of 10000.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 100; ++x)
            b->row<pixRGBA8>(y)[x].A = 0;
    // The limit is 10000 / 8 = 1250 pairs. 1200 fall short of it, and the extra row added below
    // makes 1300, which is enough for the identical content to score 0.
    EXPECT_EQ(ImageCompare::std_compare(a.get(), b.get(), 0, 0, false), 765.0);
    EXPECT_EQ(ImageCompare::compare(a.get(), b.get(), 0, 0), 765.0);
    for (int x = 0; x < 100; ++x)
        b->row<pixRGBA8>(12)[x].A = 0; // 1300 of 10000
    EXPECT_EQ(ImageCompare::std_compare(a.get(), b.get(), 0, 0, false), 0.0);
}

TEST(SingleRowCompare, SpreadAndSixteenBitHighBytes)
{
    PanoImage a(4, 1, tPixelType::pixRGBA8), b(4, 1, tPixelType::pixRGBA8);
    for (int x = 0; x < 4; ++x) {
        setPixel(a, x, 0, 100);
        setPixel(b, x, 0, uint8_t(x % 2 ? 110 : 100)); // differences 0, 10, 0, 10 per channel
    }
    // The score is the mean over the pairs of the summed channel differences: (0 + 30 + 0 + 30) /
    // 4 = 15.
    EXPECT_DOUBLE_EQ(ImageCompare::compare(&a, &b, 0, 0), 15.0);
    // Each channel's differences 0, 10, 0, 10 have mean 5 and standard deviation 5, so the result
    // is 3.75 + 15 = 18.75.
    EXPECT_DOUBLE_EQ(ImageCompare::std_compare(&a, &b, 0, 0, true), 15.0 / 4 + 3 * 5.0);

    auto a16 = vxtest::flatStrip(0, 0, 80, 40, true);
    auto b16 = vxtest::flatStrip(30, 0, 50, 40, true);
    b16->row<pixRGBA16>(3)[3].B ^= 0x00ff; // low byte only: no difference
    EXPECT_DOUBLE_EQ(ImageCompare::compare(a16.get(), b16.get(), 30, 0), 0.0);
    b16->row<pixRGBA16>(3)[3].B ^= 0x0100; // high byte: one step
    // A single step in one channel of one pair, averaged over the 50 x 40 = 2000 pairs, gives
    // 0.0005.
    EXPECT_NEAR(ImageCompare::compare(a16.get(), b16.get(), 30, 0), 1.0 / (50 * 40), 1e-12);
}

// One placement to recover: the overlap as a percentage of the 640-pixel width, the rows b lies
// lower than a (negative for higher), and b's height, which may differ from a's 400.
struct StripCase {
    int overlapPercent;
    int offset;
    int heightB;
};

class SingleRowAlignImage : public ::testing::TestWithParam<StripCase> {};

TEST_P(SingleRowAlignImage, FindsOverlapAndOffsetOfStrips)
{
    defaults();
    const StripCase c = GetParam();
    const int w = 640, h = 400;
    // 15 percent gives 96 columns, so b is cut from scene column 544 on and its first 96 columns
    // repeat the last 96 of a.
    const int overlap = w * c.overlapPercent / 100;
    auto a = vxtest::flatStrip(0, 100, w, h);
    auto b = vxtest::flatStrip(w - overlap, 100 + c.offset, w, c.heightB);
    OldSingleRowAlign::alignImage(a.get(), b.get(), false);
    EXPECT_NEAR(b->overlapWidth, overlap, 1);
    // b starts c.offset rows further down the scene than a, so the offset found must have the same
    // sign: -7 means that b belongs 7 rows higher.
    EXPECT_NEAR(b->verticalOffset, c.offset, 1);
    EXPECT_TRUE(b->fullOverlap);
}

// Nine cases cross three overlaps with three offsets at equal heights. The last two make b shorter
// and then taller than a, so the result must not depend on equal heights.
INSTANTIATE_TEST_SUITE_P(Strips, SingleRowAlignImage,
                         ::testing::Values(StripCase{15, 0, 400}, StripCase{15, 5, 400}, StripCase{15, -7, 400},
                                           StripCase{30, 0, 400}, StripCase{30, 5, 400}, StripCase{30, -7, 400},
                                           StripCase{60, 0, 400}, StripCase{60, 5, 400}, StripCase{60, -7, 400},
                                           StripCase{30, 5, 360}, StripCase{30, -7, 430}));

TEST(SingleRowAlignImageLimits, OffsetBeyondTheLimitIsNotFound)
{
    defaults();
    globalConfig.stitch.maxVertOffset = 5; // 20 rows of 400
    auto a = vxtest::flatStrip(0, 100, 640, 400);
    // The true offset is 160 - 100 = 60 rows, three times the limit. The test accepts whatever the
    // search settles on, provided it stays within 24 rows, the limit plus a margin of 4.
    auto b = vxtest::flatStrip(440, 160, 640, 400);
    OldSingleRowAlign::alignImage(a.get(), b.get(), false);
    EXPECT_NE(b->verticalOffset, 60);
    EXPECT_LE(std::abs(b->verticalOffset), 24);
    globalConfig.setDefaults();
}

TEST(SingleRowAlignImageLimits, NoVerticalFreedomStillSearchesRowZero)
{
    defaults();
    // A limit of 0 must still leave one candidate row. The strips are level and share 640 - 440 =
    // 200 columns, so the right overlap can be found at that row.
    globalConfig.stitch.maxVertOffset = 0;
    auto a = vxtest::flatStrip(0, 100, 640, 400);
    auto b = vxtest::flatStrip(440, 100, 640, 400);
    OldSingleRowAlign::alignImage(a.get(), b.get(), false);
    EXPECT_NEAR(b->overlapWidth, 200, 1);
    EXPECT_EQ(b->verticalOffset, 0);
    globalConfig.setDefaults();
}

TEST(SingleRowAlignImageLimits, ImageWithoutPixelsLeavesFullOverlapClear)
{
    defaults();
    auto a = vxtest::flatStrip(0, 0, 640, 400);
    auto b = vxtest::flatStrip(440, 0, 640, 400);
    a->freeMemory(); // no pixels: no reduced copy
    b->fullOverlap = false;
    // A leftover value from an earlier alignment. The failed search must set it to 0, so that a
    // stale overlap isn't taken for a result.
    b->overlapWidth = 7;
    OldSingleRowAlign::alignImage(a.get(), b.get(), false);
    EXPECT_FALSE(b->fullOverlap);
    EXPECT_EQ(b->overlapWidth, 0);
}

namespace {

// Settings for the warp tests. The 36 x 24 sensor has the 3:2 shape of the frames used, and the
// horizon at 0.4 lies off the middle.
_panoconfig warpSettings()
{
    _panoconfig s;
    s.sensorWidth = 36.0;
    s.sensorHeight = 24.0;
    s.horizonPos = 0.4;
    s.horizonEnabled = true;
    return s;
}

} // namespace

// Runs the same warp with the pool stopped and then with four workers, so any dependence on how
// the rows are shared out shows up as a differing byte.
TEST(SingleRowWarp, OneAndAllWorkersGiveIdenticalPixelsAndCorners)
{
    defaults();
    const _panoconfig s = warpSettings();
    std::unique_ptr<PanoImage> results[2];
    for (int k = 0; k < 2; ++k) {
        PoolGuard pool(k == 0 ? 0 : 4);
        // The warp changes the image it is given, so each run needs a fresh frame.
        results[k] = vxtest::cylinderFrame(600, 400, 60.0, 0.0, 0);
        // 31.18 mm fits the 60-degree frame on a 36 mm sensor: 18 / tan(30 degrees) = 31.18.
        GlobalAlign::focal_correction(results[k].get(), &s, 31.18, 0.0, nullptr, 0.0, 0.0, nullptr, true, false, {});
    }
    // The sizes must match before the memcmp below, which reads the first image's width from both
    // rows. It stops at the last pixel (4 bytes each), so row padding isn't compared.
    ASSERT_EQ(results[0]->width, results[1]->width);
    ASSERT_EQ(results[0]->height, results[1]->height);
    for (int y = 0; y < results[0]->height; ++y)
        ASSERT_EQ(std::memcmp(results[0]->rows[y], results[1]->rows[y], size_t(results[0]->width) * 4), 0) << y;
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(results[0]->corners[c].x, results[1]->corners[c].x) << c;
        EXPECT_EQ(results[0]->corners[c].y, results[1]->corners[c].y) << c;
        EXPECT_EQ(results[0]->savedCorners[c].x, results[0]->corners[c].x);
    }
    PanoImage& r = *results[0];
    EXPECT_TRUE(r.warped);
    EXPECT_LT(r.width, 600);
    // The valid area: top corners above the bottom ones, left of the right ones.
    EXPECT_LT(r.corners[0].y, r.corners[3].y);
    EXPECT_LT(r.corners[0].x, r.corners[1].x);
    EXPECT_LT(r.corners[3].x, r.corners[2].x);
    EXPECT_GE(r.corners[0].y, 0);
    EXPECT_LE(r.corners[3].y, r.height - 1);
    vxtest::writeTestPng(r, "singlerow_warp_frame.png");
}

TEST(SingleRowWarp, OldModelWarpsSeriallyWithProgress)
{
    defaults();
    const _panoconfig s = warpSettings();
    auto image = vxtest::cylinderFrame(300, 200, 60.0, 0.0, 0);
    // A plain counter raised inside the callback, which relies on the reports not arriving from
    // several threads at once.
    int reports = 0;
    GlobalAlign::focal_correction_old(image.get(), &s, 31.18, 0.0, 0.0, 0.0, true, true,
                                      [&](int done, int total) {
                                          EXPECT_EQ(done % 20, 0);
                                          EXPECT_EQ(total, 200);
                                          ++reports;
                                      });
    // One report per 20 rows of 200. Reporting both row 0 and row 200 would make eleven.
    EXPECT_EQ(reports, 10);
    EXPECT_TRUE(image->warped);
    EXPECT_LT(image->corners[0].y, image->corners[3].y);
}

// Corners run clockwise from the top left: 0 and 1 at the top, 2 at the bottom right, 3 at the
// bottom left. The right corners are derived from the left ones by mirroring them in the given
// width: x becomes width - 1 - x.
TEST(SingleRowWarp, CornerFinishing)
{
    PanoImage image(100, 50, tPixelType::pixRGBA8);
    // Neither corner found.
    finishCorners(&image, 80, false, false);
    EXPECT_EQ(image.corners[0].x, 0);
    EXPECT_EQ(image.corners[0].y, 0);
    // Mirrored in the 80 passed in and not in the image's own 100 columns: 80 - 1 - 0 = 79.
    EXPECT_EQ(image.corners[1].x, 79);
    EXPECT_EQ(image.corners[3].y, 49);
    EXPECT_EQ(image.corners[2].x, 79);
    EXPECT_EQ(image.savedCorners[2].y, 49);
    // Left corners past the middle: the right ones move to just right of them.
    image.corners[0] = {50, 10};
    image.corners[3] = {45, 40};
    finishCorners(&image, 80, true, true);
    // Mirroring 50 gives 29, left of the left corner, so the right one becomes 50 + 1. At the
    // bottom 45 would give 34 and becomes 46.
    EXPECT_EQ(image.corners[1].x, 51);
    EXPECT_EQ(image.corners[2].x, 46);
    // Bottom above top.
    image.corners[0] = {5, 30};
    image.corners[3] = {5, 20};
    finishCorners(&image, 80, true, true);
    // A bottom at row 20 under a top at row 30 would be an area of negative height, so it moves to
    // 30 + 1. The mirrored x is unaffected: 80 - 1 - 5 = 74.
    EXPECT_EQ(image.corners[3].y, 31);
    EXPECT_EQ(image.corners[2].y, 31);
    EXPECT_EQ(image.corners[1].x, 74);
}
