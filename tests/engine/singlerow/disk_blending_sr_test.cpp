// The single-row disk blender: level counts, the level helpers' pixel rules and the blend of
// one overlap strip into both images.
#include "engine/imaging/buffers/binary_image.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/singlerow/disk_blending_sr.h"
#include "tests/engine/render/blending/disk_test_support.h"
#include "tests/engine/singlerow/sr_image_dump.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using cbl::BinaryImage;
using cbl::PanoImage;
using cbl::_trect;
using cbl::singlerow::DiskBlendingSR;
using cbl::VXRenderer::BlenderOptions;
using cbl::VXRenderer::HeldRow;
using cbl::tPixelType;
using cbl::VXRenderer::StreamImage;
using vxtest::Px;

class SingleRowBlender : public vxtest::DiskTest {
protected:
    // The values are in row order, so pixel (x, y) comes from index y * w + x and the list needs
    // at least w * h entries. Each HeldRow lives for one pass of the outer loop, so a single row
    // is held at a time.
    static std::unique_ptr<StreamImage> grey(int w, int h, const std::vector<int>& values)
    {
        auto image = makeImage(w, h, tPixelType::pixGray8);
        for (int y = 0; y < h; ++y) {
            HeldRow row(image.get(), y, false);
            for (int x = 0; x < w; ++x)
                row.data()[x] = uint8_t(values[size_t(y * w + x)]);
        }
        return image;
    }
    // Reads the image back in the same row order that grey() takes, without any row padding, so a
    // result can be compared directly with an input list.
    static std::vector<int> greyValues(StreamImage* image)
    {
        std::vector<int> v;
        for (int y = 0; y < image->height; ++y) {
            HeldRow row(image, y, true);
            v.insert(v.end(), row.data(), row.data() + image->width);
        }
        return v;
    }
    BlenderOptions options;
};

// ---- level counts ------------------------------------------------------------------------------

TEST_F(SingleRowBlender, LevelCountsAndSeamLevels)
{
    // The sizes follow from halving the smaller side until it falls below minLevelSize, which is 8
    // for a section and 14 for a pair. A section of 10 gives 10, 5 and so 2 levels; one of 16
    // gives 16, 8, 4 and so 3. A pair of 28 gives 28, 14, 7, while 13 is already below 14 and
    // stays at one level. In the 7 x 100 section the 7 decides.
    struct Case {
        const char* name;
        bool pair;
        int w, h;
        int levels, seam;
        std::vector<int> widths; // of the allocated levels, when checked
    };
    const Case cases[] = {
        {"section 10 x 10", false, 10, 10, 2, 0, {10, 5}},
        {"section 16 x 16", false, 16, 16, 3, 1, {16, 8, 4}},
        {"section 100 x 100", false, 100, 100, 5, 1, {100, 50, 25, 12, 6}},
        {"section 7 x 100", false, 7, 100, 1, 0, {7}},
        {"pair 28 x 28", true, 28, 28, 3, 1, {28, 14, 7}},
        {"pair 13 wide", true, 13, 50, 1, 0, {13}},
        {"pair 120 x 120", true, 120, 120, 5, 2, {}},
        {"pair 400 x 3000", true, 400, 3000, 6, 2, {}},
    };
    // The two images are only 1 x 1 although the rectangles reach 400 x 3000: the constructor
    // works out its level counts from the rectangles, and no pixels are blended here.
    PanoImage a(1, 1, tPixelType::pixRGBA8), b(1, 1, tPixelType::pixRGBA8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _trect r{0, 0, c.w, c.h};
        std::unique_ptr<DiskBlendingSR> blender;
        if (c.pair)
            blender = std::make_unique<DiskBlendingSR>(&a, &b, &r, &r, options);
        else
            blender = std::make_unique<DiskBlendingSR>(cbl::_tFOVSection{0, 90, -10, 10}, cbl::transCylindrical, c.w,
                                                       c.h, true, options);
        EXPECT_EQ(blender->levels, c.levels);
        EXPECT_EQ(blender->seamLevel, c.seam);
        // The constructor writes into the caller's options. The section cases run first and expect
        // false, then the pair cases expect true from the same object, so the value must be read
        // after construction and not carried over from an earlier blender.
        EXPECT_EQ(options.strictWeights, c.pair);
        EXPECT_TRUE(blender->pairMode);
        EXPECT_EQ(blender->wrap, !c.pair);
        EXPECT_EQ(blender->minLevelSize, c.pair ? 14 : 8);
        // Construction only fixes the counts. The pyramids stay empty until allocPyramid is
        // called, which is why the widths can be checked only after the call below.
        EXPECT_TRUE(blender->resultPyramid.empty() && blender->maskPyramid.empty());
        if (!c.widths.empty()) {
            blender->allocPyramid(blender->resultPyramid, 0, false);
            std::vector<int> widths;
            for (StreamImage* level : blender->resultPyramid)
                widths.push_back(level->width);
            EXPECT_EQ(widths, c.widths);
        }
    }
    // From 1 << 30 down to 1 there are already 31 sizes, so the expected 30 shows an upper limit
    // on the count and not the plain result of halving.
    EXPECT_EQ(DiskBlendingSR::levelCountFor(1 << 30, 1 << 30, 1), 30);
    EXPECT_EQ(DiskBlendingSR::endBandWidth(1, 0, 13), 4);
    // The same level counts with two strip widths: 100 columns leave the band at 16, while 20
    // columns cut it to 9, which keeps it under half of the strip.
    EXPECT_EQ(DiskBlendingSR::endBandWidth(5, 2, 100), 16);
    EXPECT_EQ(DiskBlendingSR::endBandWidth(5, 2, 20), 9);
}

// ---- pixel rules -------------------------------------------------------------------------------

TEST_F(SingleRowBlender, Copy2PyramidWidensEightBitAndHalvesSixteenBit)
{
    // Eight-bit colours are multiplied by 128 and the fourth value by 256, so 255 becomes 32640 in
    // a colour but 65280 in the fourth channel. Sixteen-bit colours are halved and rounded down,
    // 1001 to 500, while the fourth value, 1234, is taken over unchanged.
    PanoImage eight(3, 2, tPixelType::pixRGBA8);
    std::memset(eight.rows[1], 0, 12);
    const uint8_t px[8] = {255, 128, 1, 0, 9, 8, 7, 255};
    std::memcpy(eight.rows[1] + 4, px, 8);
    auto level = makeImage(2, 1, tPixelType::pixRGBA15);
    // Right and bottom are exclusive, so this covers columns 1 and 2 of row 1, the two pixels
    // written above. Column 1 of the image lands in column 0 of the level.
    _trect r{1, 1, 3, 2};
    DiskBlendingSR::copy2pyramid(&eight, level.get(), &r);
    EXPECT_EQ(at(level.get(), 0, 0), (Px{32640, 16384, 128, 0}));
    EXPECT_EQ(at(level.get(), 1, 0), (Px{9 * 128, 8 * 128, 7 * 128, 65280}));

    PanoImage sixteen(1, 1, tPixelType::pixRGBA16);
    const uint16_t wide[4] = {65535, 1001, 2, 1234};
    std::memcpy(sixteen.rows[0], wide, 8);
    _trect one{0, 0, 1, 1};
    DiskBlendingSR::copy2pyramid(&sixteen, level.get(), &one);
    EXPECT_EQ(at(level.get(), 0, 0), (Px{32767, 500, 1, 1234}));

    _trect empty{0, 0, 1, 0};
    DiskBlendingSR::copy2pyramid(&sixteen, level.get(), &empty); // nothing, no crash
    _trect outside{-5, -5, 10, 10};
    DiskBlendingSR::copy2pyramid(&eight, level.get(), &outside); // clipped to the image
}

TEST_F(SingleRowBlender, WriteBackRules)
{
    // The mask value becomes the left image's transparency as 254 minus the mask: 0 gives 254, 100
    // gives 154 and 254 gives 0. The value 255 is an exception and stays 255. The 7 is never used,
    // because the fifth level pixel is marked empty with 65280.
    const int P[5] = {0, 100, 254, 255, 7};
    auto lv = DiskTest::level(5, 1, [](int x, int) { return x == 4 ? Px{32767, 0, 0, 65280} : Px{32767, 1000, 0, 0}; });
    auto mask = grey(5, 1, {P[0], P[1], P[2], P[3], P[4]});
    // Both rectangles are 5 wide but start at different columns, so strip column x is column x + 1
    // on the left and x on the right. Column 0 of the left image lies outside the strip and shows
    // whether anything is written too far.
    const _trect lr{1, 0, 6, 1}, rr{0, 0, 5, 1};
    {
        PanoImage left(6, 1, tPixelType::pixRGBA8), right(5, 1, tPixelType::pixRGBA8);
        // The fill values 77 and 66 appear in none of the expected results, so a byte that still
        // holds one was not written.
        std::memset(left.rows[0], 77, 24);
        std::memset(right.rows[0], 66, 20);
        DiskBlendingSR::writeBack(lv.get(), mask.get(), &left, &right, lr, rr);
        const int expectedAlpha[4] = {254, 154, 0, 255};
        for (int x = 0; x < 4; ++x) {
            SCOPED_TRACE(x);
            const uint8_t* l = left.rows[0] + 4 * (x + 1);
            const uint8_t* r = right.rows[0] + 4 * x;
            // The level's 32767 would round to 256 with (32767 + 63) >> 7, so the result has to be
            // limited to 255 before it is stored in a byte. The 1000 in the next channel gives
            // 1063 >> 7 = 8.
            EXPECT_EQ(l[0], 255);
            EXPECT_EQ(r[0], 255);
            EXPECT_EQ(l[1], (1000 + 63) >> 7);
            EXPECT_EQ(l[2], 0);
            EXPECT_EQ(l[3], expectedAlpha[x]);
            EXPECT_EQ(r[3], 66) << "the right image's transparency is not changed";
        }
        EXPECT_EQ(left.rows[0][0], 77) << "outside the strip";
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(left.rows[0][4 * 5 + c], 77) << "an empty level pixel leaves the left image";
            EXPECT_EQ(right.rows[0][4 * 4 + c], 66) << "an empty level pixel leaves the right image";
        }
    }
    {
        PanoImage left(6, 1, tPixelType::pixRGBA16), right(5, 1, tPixelType::pixRGBA16);
        std::memset(left.rows[0], 0x11, 48);
        std::memset(right.rows[0], 0x22, 40);
        DiskBlendingSR::writeBack(lv.get(), mask.get(), &left, &right, lr, rr);
        // Sixteen-bit images get the same transparency times 256, so 154 becomes 39424 and 255
        // becomes 65280. Colours are doubled instead of divided, 32767 to 65534 and 1000 to 2000,
        // which needs no limit.
        const int expectedAlpha[4] = {254 * 256, 154 * 256, 0, 65280};
        for (int x = 0; x < 4; ++x) {
            const uint16_t* l = reinterpret_cast<uint16_t*>(left.rows[0]) + 4 * (x + 1);
            const uint16_t* r = reinterpret_cast<uint16_t*>(right.rows[0]) + 4 * x;
            EXPECT_EQ(l[0], 65534);
            EXPECT_EQ(r[1], 2000);
            EXPECT_EQ(l[3], expectedAlpha[x]) << x;
            EXPECT_EQ(r[3], 0x2222);
        }
        EXPECT_EQ(reinterpret_cast<uint16_t*>(left.rows[0])[4 * 5], 0x1111);
    }
}

TEST_F(SingleRowBlender, EdgeRampRows)
{
    // The ramp falls from 255 on the left to 0 on the right, with the slope in the middle columns.
    // At width 7 the three sloping pixels are 7/8, 1/2 and 1/8 of 255, rounded to 223, 128 and 32.
    // Widths 2 and 3 have no room for a slope, and a single column becomes 0.
    const std::vector<std::vector<int>> expected = {
        {0}, {255, 0}, {255, 255, 0}, {255, 255, 223, 128, 32, 0, 0}};
    for (const std::vector<int>& row : expected) {
        const int w = int(row.size());
        // The prefill of 99 is in no expected row, so a pixel the ramp skips would show up. Two
        // rows check that each row gets the same ramp.
        auto mask = grey(w, 2, std::vector<int>(size_t(2 * w), 99));
        DiskBlendingSR::edgeRamp(mask.get());
        std::vector<int> both = row;
        both.insert(both.end(), row.begin(), row.end());
        EXPECT_EQ(greyValues(mask.get()), both) << "width " << w;
    }
}

TEST_F(SingleRowBlender, MaskBlurAveragesOnlyPixelsBelow255)
{
    struct Case {
        std::vector<int> in, out;
    };
    // The first two cases show that 255 stands apart: it is neither changed nor mixed into its
    // neighbours. The lone 100 has only itself to average, 100 * 4 / 4, and so keeps its value.
    const Case cases[] = {
        {{0, 0, 0, 0, 255, 0, 0, 0, 0}, {0, 0, 0, 0, 255, 0, 0, 0, 0}},
        {{255, 255, 255, 255, 100, 255, 255, 255, 255}, {255, 255, 255, 255, 100, 255, 255, 255, 255}},
        // Each pixel below 255 averages itself (4) with its neighbours below 255 (2 beside, 1 across).
        {{0, 90, 255, 0, 60, 255, 255, 255, 255},
         {(90 * 2 + 60 + 4) / 9, (90 * 4 + 60 * 2 + 4) / 9, 255, (90 + 60 * 2 + 4) / 9, (60 * 4 + 90 * 2 + 4) / 9,
          255, 255, 255, 255}},
    };
    // In the third case the top left pixel has the weights 4 + 2 + 2 + 1 = 9. Its sum is 90 * 2 +
    // 60 = 240, and with 4 added for rounding 244 / 9 gives 27. Neighbours outside the image add
    // no weight, just like those at 255.
    for (const Case& c : cases) {
        auto mask = grey(3, 3, c.in);
        DiskBlendingSR::maskBlur(mask.get());
        EXPECT_EQ(greyValues(mask.get()), c.out);
    }
}

// The call marks the border column, then runs inward along the top and bottom rows, and saves each
// old value in that order. A corner is therefore saved twice, the second time as 65535, and that
// value is what the reset leaves there. Callers must accept that corners stay marked.
TEST_F(SingleRowBlender, InvalidEdgeRestoresAllButTheCorners)
{
    for (const bool rightSide : {true, false}) {
        SCOPED_TRACE(rightSide ? "right" : "left");
        const int w = 7, h = 5;
        // The fourth value is different for every pixel, so a value put back in the wrong place is
        // noticed.
        auto original = [](int x, int y) { return Px{x, y, 3, 1000 + 10 * y + x}; };
        auto lv = DiskTest::level(w, h, original);
        std::unique_ptr<uint16_t[]> saved = DiskBlendingSR::setInvalidEdge(lv.get(), rightSide);
        const int border = rightSide ? w - 1 : 0;
        for (int y = 0; y < h; ++y)
            EXPECT_EQ(at(lv.get(), border, y)[3], 65535);
        // At width 7 three pixels from the border are marked in the top and bottom rows: columns
        // 6, 5, 4 on the right side or 0, 1, 2 on the left. Column 3 is the first one left alone.
        for (int k = 0; k < 3; ++k) {
            const int x = rightSide ? w - 1 - k : k;
            EXPECT_EQ(at(lv.get(), x, 0)[3], 65535);
            EXPECT_EQ(at(lv.get(), x, h - 1)[3], 65535);
        }
        EXPECT_EQ(at(lv.get(), 3, 0)[3], 1003) << "the middle stays";
        EXPECT_EQ(saved[0], 1000 + border) << "the column first";
        EXPECT_EQ(saved[size_t(h)], 65535) << "the corner saved the second time already marked";
        DiskBlendingSR::resetInvalidEdge(lv.get(), rightSide, saved.get());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool corner = x == border && (y == 0 || y == h - 1);
                EXPECT_EQ(at(lv.get(), x, y)[3], corner ? 65535 : original(x, y)[3]) << x << "," << y;
            }
    }
    // With only two columns, the pixel checked is in the middle row of the border column, which is
    // no corner and so must get its 5 back.
    auto narrow = level(2, 3, [](int, int) { return Px{0, 0, 0, 5}; });
    std::unique_ptr<uint16_t[]> saved = DiskBlendingSR::setInvalidEdge(narrow.get(), false);
    DiskBlendingSR::resetInvalidEdge(narrow.get(), false, saved.get());
    EXPECT_EQ(at(narrow.get(), 0, 1)[3], 5);
}

// ---- the overlap blend -------------------------------------------------------------------------

constexpr int kStripW = 64, kStripH = 200;

// The two waves add at most 50 and 30 to 128, so the result stays between 48 and 208 and the cast
// cannot wrap. It depends on x and y alone, so two images can carry the same pattern at different
// columns.
uint8_t texture(int x, int y)
{
    return uint8_t(128 + 50 * std::sin(x * 0.37 + y * 0.11) * std::cos(y * 0.23) + 30 * std::sin(x * 0.05 * y * 0.02));
}

// A w x h image whose columns [from, from + 64) carry the texture in the colour weights.
std::unique_ptr<PanoImage> textured(int w, int from, const int weights[3])
{
    auto image = std::make_unique<PanoImage>(w, kStripH, tPixelType::pixRGBA8);
    for (int y = 0; y < kStripH; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = image->rows[y] + 4 * x;
            // Counting x from the strip's start makes column 36 of the left image and column 0 of
            // the right image show the same value. Weights up to 4 over 4 never raise it above the
            // texture.
            const int v = texture(x - from, y);
            for (int c = 0; c < 3; ++c)
                p[c] = uint8_t(v * weights[c] / 4);
            p[3] = 0;
        }
    return image;
}

// Both rectangles are 64 x 200, as the blend pairs them pixel by pixel. The left strip ends at the
// right edge of its 100 wide image; the right one starts at column 0 of its 80 wide image.
struct Pair {
    std::unique_ptr<PanoImage> left, right;
    _trect lr{36, 0, 100, kStripH}, rr{0, 0, kStripW, kStripH};
};

Pair makePair(bool sameColour)
{
    // The channels are stored blue first, so {1, 2, 4} is strongest in red. With differing weights
    // the two strips share their detail but not their colour, which shows later which image a
    // pixel came from.
    static const int reddish[3] = {1, 2, 4}, bluish[3] = {4, 2, 1};
    Pair p;
    p.left = textured(100, 36, reddish);
    p.right = textured(80, 0, sameColour ? reddish : bluish);
    return p;
}

std::vector<uint8_t> pixels(const PanoImage& image)
{
    std::vector<uint8_t> v;
    for (int y = 0; y < image.height; ++y)
        v.insert(v.end(), image.rows[y], image.rows[y] + size_t(image.width) * 4);
    return v;
}

std::vector<uint8_t> bits(const BinaryImage& mask)
{
    return std::vector<uint8_t>(mask.data, mask.data + size_t(mask.stride) * size_t(mask.height));
}

TEST_F(SingleRowBlender, OverlapBlendPutsTheSeamAcrossTheMiddle)
{
    // A new pair is made for each seam method, because the blend writes its result into both
    // images.
    for (const bool optimise : {false, true}) {
        SCOPED_TRACE(optimise ? "optimised" : "nearest feature");
        Pair p = makePair(false);
        options.optimizeSeams = optimise;
        DiskBlendingSR blender(p.left.get(), p.right.get(), &p.lr, &p.rr, options);
        // The caller owns the returned mask. A set bit means the pixel belongs to the left image,
        // a clear one to the right.
        std::unique_ptr<BinaryImage> mask(blender.overlapBlend());
        ASSERT_TRUE(mask);
        ASSERT_EQ(mask->width, kStripW);
        ASSERT_EQ(mask->height, kStripH);
        EXPECT_TRUE(blender.resultPyramid.empty() && blender.maskPyramid.empty() && blender.seamPyramid.empty());
        for (int y = 0; y < kStripH; ++y)
            for (int x = 0; x < kStripW; ++x) {
                // Only the outer quarters are fixed, columns 0 to 15 as left and 49 to 63 as
                // right. In between, the seam may wander with the texture.
                if (x < kStripW / 4) {
                    ASSERT_TRUE(mask->bit(x, y)) << x << "," << y;
                }
                if (x > 3 * kStripW / 4) {
                    ASSERT_FALSE(mask->bit(x, y)) << x << "," << y;
                }
            }
        for (const int y : {0, kStripH - 1}) {
            // kStripW stands for no clear bit found. It would be 32 away from the middle, beyond
            // the 8 allowed, so a row without a seam fails the check as well.
            int firstClear = kStripW;
            for (int x = 0; x < kStripW && firstClear == kStripW; ++x)
                if (!mask->bit(x, y))
                    firstClear = x;
            EXPECT_LE(std::abs(firstClear - kStripW / 2), kStripW / 8) << "row " << y;
        }
        // Left of the seam the blended strip shows the left colours, right of it the right ones.
        const uint8_t* l = p.left->rows[100] + 4 * (36 + 2);
        EXPECT_GT(l[2], l[0]) << "red over blue at the left end";
        const uint8_t* r = p.right->rows[100] + 4 * 61;
        EXPECT_GT(r[0], r[2]) << "blue over red at the right end";
        // The left image fades out toward its right end.
        EXPECT_LE(p.left->rows[100][4 * 37 + 3], 8);
        // Image column 98 is strip column 62. The fourth value is transparency, so 240 or more
        // means nearly invisible, whereas the right image stays opaque at 0 over the strip.
        EXPECT_GE(p.left->rows[100][4 * 98 + 3], 240);
        EXPECT_EQ(p.right->rows[100][4 * 60 + 3], 0);
        if (!optimise) {
            vxtest::dumpImage(*p.left, "sr_blend_left");
            vxtest::dumpImage(*p.left, "sr_blend_left_alpha", true);
            vxtest::dumpImage(*p.right, "sr_blend_right");
        }
    }
}

TEST_F(SingleRowBlender, IdenticalStripsKeepTheirColours)
{
    Pair p = makePair(true);
    const std::vector<uint8_t> left = pixels(*p.left), right = pixels(*p.right);
    DiskBlendingSR blender(p.left.get(), p.right.get(), &p.lr, &p.rr, options);
    std::unique_ptr<BinaryImage> mask(blender.overlapBlend());
    ASSERT_TRUE(mask);
    const std::vector<uint8_t> left2 = pixels(*p.left), right2 = pixels(*p.right);
    int worst = 0;
    for (size_t i = 0; i < left.size(); ++i)
        if (i % 4 != 3)
            worst = std::max(worst, std::abs(int(left[i]) - int(left2[i])));
    for (size_t i = 0; i < right.size(); ++i)
        if (i % 4 != 3)
            worst = std::max(worst, std::abs(int(right[i]) - int(right2[i])));
    EXPECT_LE(worst, 1);
}

TEST_F(SingleRowBlender, OverlapBlendIsReproducible)
{
    // Each run starts from freshly made images and returns both images and the mask in one list,
    // so a difference in any of the three breaks the comparison.
    const auto run = [&] {
        Pair p = makePair(false);
        DiskBlendingSR blender(p.left.get(), p.right.get(), &p.lr, &p.rr, options);
        std::unique_ptr<BinaryImage> mask(blender.overlapBlend());
        std::vector<uint8_t> all = pixels(*p.left);
        const std::vector<uint8_t> r = pixels(*p.right), m = bits(*mask);
        all.insert(all.end(), r.begin(), r.end());
        all.insert(all.end(), m.begin(), m.end());
        return all;
    };
    const std::vector<uint8_t> first = run();
    // Another blend with dithered merges on four workers in between.
    cbl::ThreadPool::pool.start(4);
    {
        Pair other = makePair(true);
        // This strip is 80 columns wide instead of 64, so the blend in between works with other
        // sizes. Any state it left behind, or a dependence on the started pool, could show in the
        // second run.
        other.lr = {20, 0, 100, kStripH};
        other.rr = {0, 0, 80, kStripH};
        DiskBlendingSR blender(other.left.get(), other.right.get(), &other.lr, &other.rr, options);
        delete blender.overlapBlend();
    }
    EXPECT_EQ(run(), first);
}

TEST_F(SingleRowBlender, StripWithoutExtentLeavesBothImages)
{
    // The first rectangle has no width, the second no height. Either way the blend returns null
    // and must not have touched a pixel.
    for (const _trect r : {_trect{10, 0, 10, kStripH}, _trect{0, 5, 64, 5}}) {
        Pair p = makePair(false);
        const std::vector<uint8_t> left = pixels(*p.left), right = pixels(*p.right);
        _trect lr = r, rr = r;
        DiskBlendingSR blender(p.left.get(), p.right.get(), &lr, &rr, options);
        EXPECT_EQ(blender.overlapBlend(), nullptr);
        EXPECT_EQ(pixels(*p.left), left);
        EXPECT_EQ(pixels(*p.right), right);
    }
    // Strips that leave their images are refused as well.
    Pair p = makePair(false);
    // Both strips are 64 wide, so their sizes agree. The refusal comes from the left one reaching
    // column 124 in an image of 100 columns.
    _trect lr{60, 0, 124, kStripH}, rr{0, 0, 64, kStripH};
    DiskBlendingSR blender(p.left.get(), p.right.get(), &lr, &rr, options);
    EXPECT_EQ(blender.overlapBlend(), nullptr);
}

} // namespace
