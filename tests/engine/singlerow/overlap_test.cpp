// An overlap's frame and part histograms, and the displacement field its tiles add.
#include "engine/imaging/buffers/binary_image.h"
#include "engine/imaging/buffers/image_mem.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/singlerow/overlap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

using cbl::PanoImage;
using cbl::timageMem;
using cbl::tPixelType;
using cbl::singlerow::Overlap;
using cbl::singlerow::_tileoffset;

// One flat grey makes the histogram mean equal to the fill value, and alpha 0 makes every pixel
// count as filled.
std::unique_ptr<PanoImage> filled(int w, int h, uint8_t value)
{
    auto image = std::make_unique<PanoImage>(w, h, tPixelType::pixRGBA8);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = image->rows[y] + 4 * x;
            p[0] = p[1] = p[2] = value;
            p[3] = 0;
        }
    return image;
}

// Creates a displacement map with 8 bytes per cell, two floats for x and y. It is cleared because
// tile_warp adds to what is already there.
std::unique_ptr<timageMem> zeroMap(int w, int h)
{
    auto map = std::make_unique<timageMem>(unsigned(w), unsigned(h), 8);
    for (int y = 0; y < h; ++y)
        std::memset(map->rows[y], 0, map->stride);
    return map;
}

const float* cell(const timageMem& map, int x, int y) { return reinterpret_cast<const float*>(map.rows[y]) + 2 * x; }

// Checks how the frame is cut to what both images share, while the values stored on the right
// image are remembered unchanged.
TEST(SingleRowOverlap, FrameAndPartHistogramsFollowTheRightImage)
{
    struct Case {
        int overlapWidth, verticalOffset, width, height;
    };
    // Left 60 x 40, right 50 x 36.
    const Case cases[] = {{20, 0, 20, 36}, {20, 6, 20, 34}, {20, -3, 20, 33}, {0, 0, 0, 36}, {500, 0, 50, 36}};
    auto left = filled(60, 40, 200), right = filled(50, 36, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.overlapWidth << " " << c.verticalOffset);
        // Both values must be set before the overlap is constructed, as the constructor reads its
        // frame from them.
        right->overlapWidth = c.overlapWidth;
        right->verticalOffset = c.verticalOffset;
        Overlap o(left.get(), right.get(), true, 2, 5);
        EXPECT_EQ(o.width, c.width);
        EXPECT_EQ(o.height, c.height);
        EXPECT_EQ(o.storedWidth, c.overlapWidth);
        EXPECT_EQ(o.storedOffset, c.verticalOffset);
        EXPECT_EQ(o.blendZoneStart, 0);
        EXPECT_EQ(o.blendZoneEnd, c.width);
        EXPECT_TRUE(o.seamBlending);
        EXPECT_EQ(o.overlapIndex, 2);
        EXPECT_EQ(o.overlapCount, 5);
        EXPECT_EQ(o.leftPartHistogram.image, left.get());
        // An overlap of width 0 holds no pixels, so totals and means are checked only for the
        // other cases.
        if (c.width > 0) {
            EXPECT_EQ(o.leftPartHistogram.total, uint64_t(c.width) * uint64_t(c.height));
            EXPECT_EQ(o.rightPartHistogram.total, uint64_t(c.width) * uint64_t(c.height));
            EXPECT_DOUBLE_EQ(o.leftPartHistogram.grey.mean, 200.0);
            EXPECT_DOUBLE_EQ(o.rightPartHistogram.grey.mean, 100.0);
        }
    }
}

// Tiles, selection, strip and mask belong to the old frame, so they must not survive a change of
// the overlap's width or offset.
TEST(SingleRowOverlap, ReinitDropsTilesStripAndMask)
{
    auto left = filled(60, 40, 10), right = filled(50, 40, 20);
    right->overlapWidth = 20;
    Overlap o(left.get(), right.get(), false, 0, 1);
    o.tiles.push_back({{0, 0, 20, 40}, {1, 2}});
    o.selectedTiles = {0};
    // Strip and mask are handed to the overlap as raw pointers; the test does not delete them
    // itself.
    o.manualStrip = new PanoImage(20, 40, tPixelType::pixRGBA8);
    o.blendMask = new cbl::BinaryImage(20, 40);
    o.blendZoneStart = 4;
    right->overlapWidth = 30;
    right->verticalOffset = 2;
    o.Reinit();
    EXPECT_TRUE(o.tiles.empty());
    EXPECT_TRUE(o.selectedTiles.empty());
    EXPECT_EQ(o.manualStrip, nullptr);
    EXPECT_EQ(o.blendMask, nullptr);
    EXPECT_EQ(o.width, 30);
    // The new offset of 2 leaves 40 - 2 = 38 rows, and the blend zone opens again to the full
    // width, dropping the start of 4.
    EXPECT_EQ(o.height, 38);
    EXPECT_EQ(o.blendZoneStart, 0);
    EXPECT_EQ(o.blendZoneEnd, 30);
}

// The tile touches all four edges, so it does not fade and each position gets the full offset,
// divided between the two images by column.
TEST(SingleRowOverlap, OneTileOverTheWholeOverlapSharesItsOffsetByPosition)
{
    auto left = filled(80, 30, 10), right = filled(80, 30, 20);
    right->overlapWidth = 40;
    Overlap o(left.get(), right.get(), false, 0, 1);
    ASSERT_EQ(o.width, 40);
    ASSERT_EQ(o.height, 30);
    o.tiles.push_back({{0, 0, 40, 30}, {6, -4}});
    for (const bool leftSide : {true, false}) {
        SCOPED_TRACE(leftSide ? "left" : "right");
        auto map = zeroMap(40, 30);
        o.tile_warp(map.get(), leftSide, false);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                // The two shares always differ by 1, so together the images close the whole
                // offset. At column 10 the left gets 0.25 * 6 = 1.5 and the right -0.75 * 6 =
                // -4.5, a difference of 6.
                const float share = leftSide ? float(x) / 40.0f : -(1.0f - float(x) / 40.0f);
                ASSERT_FLOAT_EQ(cell(*map, x, y)[0], share * 6.0f) << x << "," << y;
                ASSERT_FLOAT_EQ(cell(*map, x, y)[1], share * -4.0f) << x << "," << y;
            }
    }
}

TEST(SingleRowOverlap, InnerTilesFadeAndEmptyTilesAddNothing)
{
    auto left = filled(80, 30, 10), right = filled(80, 30, 20);
    right->overlapWidth = 40;
    Overlap o(left.get(), right.get(), false, 0, 1);
    // The first tile has no width and the second no height. Fading divides by the tile size, so
    // such tiles must be left out.
    o.tiles = {{{10, 10, 10, 20}, {5, 5}}, {{10, 10, 20, 10}, {5, 5}}};
    auto map = zeroMap(40, 30);
    o.tile_warp(map.get(), true, false);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(cell(*map, x, y)[0], 0.0f);

    // An inner tile 10 x 10 at (10, 10): a tent of half-width 10 around its centre (15, 15).
    o.tiles = {{{10, 10, 20, 20}, {8, 0}}};
    o.tile_warp(map.get(), true, false);
    // At the centre the fade is 1 and only the column share counts: 15 / 40 * 8 = 3.
    EXPECT_FLOAT_EQ(cell(*map, 15, 15)[0], 15.0f / 40.0f * 8.0f);
    // Column 20 is 5 of 10 pixels from the centre, so the fade is 0.5 and the result 20 / 40 * 0.5
    // * 8 = 2.
    EXPECT_FLOAT_EQ(cell(*map, 20, 15)[0], 20.0f / 40.0f * 0.5f * 8.0f);
    EXPECT_FLOAT_EQ(cell(*map, 15, 10)[0], 15.0f / 40.0f * 0.5f * 8.0f);
    // Column 4 is 11 pixels from the centre and row 25 exactly 10, so both lie outside the tent,
    // where nothing may be added.
    EXPECT_EQ(cell(*map, 4, 15)[0], 0.0f);
    EXPECT_EQ(cell(*map, 15, 25)[0], 0.0f);
    EXPECT_EQ(cell(*map, 15, 15)[1], 0.0f);

    // Both remaining calls have nothing to do and only need to return, the second one without a
    // map to write to.
    o.tiles.clear();
    o.tile_warp(map.get(), true, false); // no tiles: nothing
    o.tile_warp(nullptr, true, false);
}

} // namespace
