// Detail alignment, the warp of both overlap parts, their histograms and the overlap blend.
#include "engine/imaging/buffers/binary_image.h"
#include "engine/imaging/buffers/image_mem.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/singlerow/overlap.h"
#include "engine/singlerow/singlerow_tables.h"
#include "tests/engine/singlerow/noise_images.h"
#include "tests/engine/singlerow/sr_image_dump.h"
#include "tests/support/stream_test_env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using cbl::PanoImage;
using cbl::tPixelType;
using cbl::singlerow::_tileoffset;
using cbl::singlerow::Overlap;
using vxtest::noiseImage;
using vxtest::noShift;


// Overlap::vals is static and shared by every overlap in the process. The fixture saves its six
// entries before each test and puts them back afterwards, so a test may change the iteration count
// without affecting the next one.
class OverlapDetails : public vxtest::StreamImageTest {
protected:
    void SetUp() override
    {
        StreamImageTest::SetUp();
        // Fills the shared single-row tables before a test creates or warps an overlap.
        cbl::singlerow::fillSingleRowTables();
        std::copy(Overlap::vals, Overlap::vals + 6, savedVals);
    }
    void TearDown() override
    {
        std::copy(savedVals, savedVals + 6, Overlap::vals);
        StreamImageTest::TearDown();
    }
    int savedVals[6];
};

// The iteration count decides how far the overlap is split. For 64 x 48 pixels, 6 iterations give
// 4 x 2 tiles of 16 x 24, and 2 iterations give 2 x 2 tiles of 32 x 24; both sets cover all 3072
// pixels.
TEST_F(OverlapDetails, TileCountsAndLeafSizes)
{
    struct Case {
        int iterations, expectedTiles, leafW, leafH;
    };
    for (const Case c : {Case{6, 8, 16, 24}, Case{2, 4, 32, 24}}) {
        SCOPED_TRACE(c.iterations);
        Overlap::vals[1] = c.iterations;
        // The overlap starts at column 100 - 64 = 36 of the left image, and the right image starts
        // its noise at 36. Both sides therefore show the same content and the offsets should be
        // about zero.
        auto left = noiseImage(100, 48, 0, noShift), right = noiseImage(80, 48, 36, noShift);
        right->overlapWidth = 64;
        Overlap o(left.get(), right.get(), false, 0, 1);
        ASSERT_EQ(o.width, 64);
        ASSERT_EQ(o.height, 48);
        // Checked before aligning, because the expected count must follow from the size and the
        // iterations alone.
        EXPECT_EQ(o.expectedTileCount(), c.iterations == 6 ? 8 : 4);
        o.alignDetails(false);
        EXPECT_EQ(o.tileCount, o.expectedTileCount());
        ASSERT_EQ(int(o.tiles.size()), c.expectedTiles);
        for (const _tileoffset& t : o.tiles) {
            EXPECT_EQ(t.rect.right - t.rect.left, c.leafW);
            EXPECT_EQ(t.rect.bottom - t.rect.top, c.leafH);
            EXPECT_LE(std::abs(t.offset.x) + std::abs(t.offset.y), 1) << "an aligned pair";
        }
    }
}

TEST_F(OverlapDetails, HalfDisplacedStripGivesItsOffsetOnlyInThatHalf)
{
    // Overlap 128 x 256: columns 136 .. 263 of the left image, 0 .. 127 of the right one, whose
    // right half shows the content displaced by (3, -2).
    auto left = noiseImage(264, 256, 0, noShift);
    // Only the sampling position is shifted, so the noise stays continuous within each half and
    // jumps at column 64 alone.
    auto right = noiseImage(200, 256, 136, [](int x, int, int& sx, int& sy) {
        if (x >= 64)
            sx += 3, sy -= 2;
    });
    right->overlapWidth = 128;
    Overlap o(left.get(), right.get(), false, 0, 1);
    o.alignDetails(false);
    ASSERT_EQ(int(o.tiles.size()), o.tileCount);
    int checked = 0;
    for (const _tileoffset& t : o.tiles) {
        // Tiles touching the boundary of the two halves see both.
        if (t.rect.left < 64 && t.rect.right > 64)
            continue;
        // A margin of 8 pixels is kept on both sides of the boundary: displaced tiles must start
        // at 72 or later, the others must end at 56 or earlier. A tile from 64 to 80 is skipped by
        // the next test, since a search around it can reach across column 64.
        const bool displaced = t.rect.left >= 72;
        if (!displaced && t.rect.right > 56)
            continue;
        SCOPED_TRACE(testing::Message() << t.rect.left << "," << t.rect.top);
        if (std::getenv("VX_DUMP_DIR"))
            std::printf("tile %d,%d: %d,%d\n", t.rect.left, t.rect.top, t.offset.x, t.offset.y);
        EXPECT_NEAR(t.offset.x, displaced ? 3 : 0, 1);
        EXPECT_NEAR(t.offset.y, displaced ? -2 : 0, 1);
        ++checked;
    }
    // Without this count the test would pass even if every tile had been skipped.
    EXPECT_GE(checked, o.tileCount / 2);
}

// Flat grey matches equally well everywhere, so a search carries no information. The tile must
// keep the offset handed down to it instead of moving to an arbitrary position.
TEST_F(OverlapDetails, UniformTileKeepsItsParentsOffset)
{
    auto left = std::make_unique<PanoImage>(80, 48, tPixelType::pixRGBA8);
    auto right = std::make_unique<PanoImage>(80, 48, tPixelType::pixRGBA8);
    for (PanoImage* image : {left.get(), right.get()})
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 80; ++x)
                std::memcpy(image->rows[y] + 4 * x, "\x80\x80\x80\x00", 4);
    right->overlapWidth = 40;
    Overlap o(left.get(), right.get(), false, 0, 1);
    // Starts the recursion directly with the parent offset (5, 1); a 12 x 12 tile is not split
    // further, so exactly one leaf is stored.
    o.finetune_rek({0, 0, 12, 12}, {5, 1}, 16, 0, false);
    ASSERT_EQ(o.tiles.size(), 1u);
    EXPECT_EQ(o.tiles[0].offset.x, 5);
    EXPECT_EQ(o.tiles[0].offset.y, 1);
    // Removes the leaf with offset (5, 1), which would otherwise fail the check for zero offsets
    // below.
    o.tiles.clear();
    o.alignDetails(false); // the coarse searches skip as well
    for (const _tileoffset& t : o.tiles)
        EXPECT_TRUE(t.offset.x == 0 && t.offset.y == 0);
}

TEST_F(OverlapDetails, CoarseSearchTiesGoToTheEarliestPosition)
{
    // Diagonal stripes: the right image shows them one step further along x + y, so every
    // position with k + i = -1 matches. (0, -1) and (-1, 0) are equally near; rows are
    // searched first, so (0, -1) wins and the offset becomes (0, 1).
    const auto stripes = [](int n) { return uint8_t(128 + 100 * std::sin(n * 2.0 * 3.14159265358979 / 7.0)); };
    // The overlap begins at column 40 of the left image, hence x - 40 there. The stripes repeat
    // every 7 steps, so the next matching diagonal, k + i = 6, is much farther away than k + i =
    // -1.
    PanoImage left(60, 20, tPixelType::pixRGBA8), right(60, 20, tPixelType::pixRGBA8);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x) {
            uint8_t* l = left.rows[y] + 4 * x;
            uint8_t* r = right.rows[y] + 4 * x;
            l[0] = l[1] = l[2] = stripes(x - 40 + y);
            r[0] = r[1] = r[2] = stripes(x + y + 1);
            l[3] = r[3] = 0;
        }
    right.overlapWidth = 20;
    Overlap o(&left, &right, false, 0, 1);
    // The search runs over the whole overlap from a zero start offset, and the single stored tile
    // shows which of the tied positions won.
    o.finetune_quarter({0, 0, 20, 20}, {0, 0}, 0, true, false);
    ASSERT_EQ(o.tiles.size(), 1u);
    EXPECT_EQ(o.tiles[0].offset.x, 0);
    EXPECT_EQ(o.tiles[0].offset.y, 1);
}

// Without tiles the displacement is zero everywhere, and resampling by zero must give back every
// byte exactly, at both pixel depths.
TEST_F(OverlapDetails, ZeroMapLeavesBothImagesAsTheyAre)
{
    for (const tPixelType type : {tPixelType::pixRGBA8, tPixelType::pixRGBA16}) {
        auto left8 = noiseImage(90, 40, 0, noShift), right8 = noiseImage(70, 40, 60, noShift);
        std::unique_ptr<PanoImage> left(new PanoImage(left8.get(), type)), right(new PanoImage(right8.get(), type));
        right->overlapWidth = 30;
        right->verticalOffset = 3;
        Overlap o(left.get(), right.get(), false, 0, 1);
        // Copies row by row and only width * bytesPerPixel bytes, so padding at the end of a row
        // cannot cause a false difference.
        const auto bytes = [](const PanoImage& p) {
            std::vector<uint8_t> v;
            for (int y = 0; y < p.height; ++y)
                v.insert(v.end(), p.rows[y], p.rows[y] + size_t(p.width) * p.bytesPerPixel);
            return v;
        };
        const std::vector<uint8_t> a = bytes(*left), b = bytes(*right);
        Overlap::Strips strips = o.warpBoth(false, true);
        ASSERT_TRUE(strips.left && strips.right);
        EXPECT_EQ(bytes(*left), a);
        EXPECT_EQ(bytes(*right), b);
        // The vertical offset of 3 leaves 40 - 3 = 37 common rows. All pixels are opaque, so all
        // 30 * 37 = 1110 positions count.
        EXPECT_EQ(o.leftWarpedHistogram.total, uint64_t(30 * 37));
    }
}

// An alpha of 0 means a filled pixel here. Position 0 is filled in both images, position 1 only in
// b and position 2 only in a, so just the first may be counted.
TEST_F(OverlapDetails, WarpedHistogramsCountPositionsValidInBoth)
{
    for (const bool sixteen : {false, true}) {
        SCOPED_TRACE(sixteen ? "16-bit" : "8-bit");
        const tPixelType type = sixteen ? tPixelType::pixRGBA16 : tPixelType::pixRGBA8;
        PanoImage a(3, 1, type), b(3, 1, type);
        const auto set = [&](PanoImage& p, int x, int colour, int alpha) {
            if (sixteen) {
                uint16_t* q = reinterpret_cast<uint16_t*>(p.rows[0]) + 4 * x;
                // The low byte 77 shows that the histogram uses the high byte: 10 * 256 + 77 =
                // 2637 must land in bin 10.
                q[0] = q[1] = q[2] = uint16_t(colour * 256 + 77);
                // An alpha of 0 becomes 3 in 16 bits, which still has to count as filled because
                // its high byte is 0.
                q[3] = uint16_t(alpha * 256 + 3);
            } else {
                uint8_t* q = p.rows[0] + 4 * x;
                q[0] = q[1] = q[2] = uint8_t(colour);
                q[3] = uint8_t(alpha);
            }
        };
        set(a, 0, 10, 0), set(b, 0, 20, 0);
        set(a, 1, 30, 255), set(b, 1, 40, 0);
        set(a, 2, 50, 0), set(b, 2, 60, 255);
        Overlap o;
        o.do_overlapping_hist(&a, &b);
        EXPECT_EQ(o.leftWarpedHistogram.total, 1u);
        EXPECT_EQ(o.leftWarpedHistogram.grey.count[10], 1u);
        EXPECT_EQ(o.rightWarpedHistogram.blue.count[20], 1u);
        EXPECT_EQ(o.leftWarpedHistogram.grey.count[30] + o.leftWarpedHistogram.grey.count[50], 0u);
        set(a, 0, 10, 255);
        // Now no position is filled in both images. The earlier counts must be gone, while the
        // total stays at 1, so that dividing by it remains possible.
        o.do_overlapping_hist(&a, &b);
        EXPECT_EQ(o.rightWarpedHistogram.total, 1u) << "at least 1";
        EXPECT_EQ(o.rightWarpedHistogram.blue.count[20], 0u);
    }
}

// Seam optimisation needs both the flag and a width of at least 25. The second half checks which
// side becomes transparent beyond each edge of the blend zone.
TEST_F(OverlapDetails, BlendOptionsAndZoneEdges)
{
    EXPECT_FALSE(Overlap::blendOptions(true, 20).optimizeSeams);
    EXPECT_FALSE(Overlap::blendOptions(true, 24).optimizeSeams);
    EXPECT_TRUE(Overlap::blendOptions(true, 25).optimizeSeams);
    EXPECT_FALSE(Overlap::blendOptions(false, 25).optimizeSeams);
    const cbl::VXRenderer::BlenderOptions o = Overlap::blendOptions(false, 30);
    EXPECT_EQ(o.inpaintMethod, cbl::inpaintFillColour);
    EXPECT_EQ(o.batchSize, 10000);
    EXPECT_EQ(o.minLevelSize, 20);
    EXPECT_FALSE(o.strictWeights);

    auto left = noiseImage(100, 60, 0, noShift), right = noiseImage(90, 56, 60, noShift);
    right->overlapWidth = 40;
    right->verticalOffset = 4;
    Overlap ov(left.get(), right.get(), true, 0, 1);
    // Row y of the right image lies on row y + 4 of the left one, so 60 - 4 = 56 rows are shared,
    // all the rows the right image has.
    ASSERT_EQ(ov.height, 56);
    ov.blendZoneStart = 5;
    ov.blendZoneEnd = 35;
    ov.multiband_overlap_blend();
    ASSERT_NE(ov.blendMask, nullptr);
    // The mask covers only the zone from 5 to 35, not the full overlap width of 40.
    EXPECT_EQ(ov.blendMask->width, 30);
    for (int y = 0; y < 56; ++y) {
        for (int x = 0; x < 5; ++x)
            ASSERT_EQ(right->rows[y][4 * x + 3], 255) << "right before the zone " << x << "," << y;
        // The overlap starts at column 100 - 40 = 60 of the left image, so the zone ends at column
        // 60 + 35 = 95 and the left image is transparent from there on.
        for (int x = 95; x < 100; ++x)
            ASSERT_EQ(left->rows[y + 4][4 * x + 3], 255) << "left after the zone " << x << "," << y;
        ASSERT_EQ(right->rows[y][4 * 5 + 3], 0);
    }
    EXPECT_EQ(left->rows[2][4 * 97 + 3], 0) << "outside the overlap rows";
    vxtest::dumpImage(*left, "overlap_blend_left", false, 3);
    vxtest::dumpImage(*right, "overlap_blend_right", false, 3);
}

} // namespace
