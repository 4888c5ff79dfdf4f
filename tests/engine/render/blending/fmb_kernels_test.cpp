// The pyramid kernels of the hole filling: tiling, reduce of empty and nearly empty windows,
// the expand rules, the merge rule and the carry rows.
#include "engine/render/blending/fmb_blend.h"
#include "engine/render/blending/fmb_pixels.h"
#include "tests/engine/render/blending/inpaint_test_support.h"

#include <algorithm>
#include <cmath>

using namespace vxtest;
using cbl::_trect;
using cbl::pixRGBA15;
using cbl::pixRGBAFloat;
using cbl::pixRGBAHalf;
using cbl::VXRenderer::_GPixelF;
using cbl::VXRenderer::BlenderOptions;
using cbl::VXRenderer::FmbBlend;
using cbl::VXRenderer::FmbBlendHelpers;
using cbl::VXRenderer::FmbLevelData;
using cbl::VXRenderer::FmbParams;
using cbl::VXRenderer::FmbTiling;
using cbl::VXRenderer::laplaceType;
using cbl::VXRenderer::PmdImage;

namespace {

// 15-bit pixels store transparency in alpha while half and float store opacity, so tests that loop
// over these types branch where they check alpha.
const tPixelType kTypes[] = {tPixelType::pixRGBA15, tPixelType::pixRGBAHalf, tPixelType::pixRGBAFloat};

TEST(FmbTiling, TilesFollowWidthAndWorkers)
{
    // Tiles times tile width covers the image in all of these cases. 50000 over 128 tiles is
    // 390.6, rounded up to 391, and 128 * 391 = 50048. Narrow images get 32-column tiles, so 4 *
    // 32 = 128 reaches past 100 columns. Zero workers still gives one tile.
    const struct { int w, workers, tiles, width; } cases[] = {
        {2000, 8, 16, 125}, {100, 8, 4, 32}, {300, 1, 2, 150}, {50000, 8, 128, 391}, {20000, 8, 32, 625}, {10, 0, 1, 32}};
    for (const auto& c : cases) {
        const FmbTiling t = FmbTiling::forWidth(c.w, c.workers);
        EXPECT_EQ(t.tiles, c.tiles) << c.w << " on " << c.workers;
        EXPECT_EQ(t.tileWidth, c.width) << c.w << " on " << c.workers;
    }
}

// Fixture for kernel tests on small pyramids. Pyramids made by pyramid() are recorded in owned and
// freed in TearDown, so a test must not free them itself. reduce() and collapse() pass the same
// pyramid as both image arguments and free the level data again.
class FmbKernels : public StreamImageTest {
protected:
    // A pyramid of two or more levels whose level k is filled by fill[k].
    PmdImage pyramid(int levels, int w, int h, tPixelType t, const std::vector<ColourFn>& colour,
                     const std::vector<HoleFn>& holes)
    {
        PmdImage p;
        FmbBlendHelpers::allocPyramid(&p, levels, w, h, t, 0, false);
        // A level beyond the end of colour stays as allocPyramid left it. holes is indexed by the
        // same k without a check of its own, so it needs an entry for each colour that is used.
        for (int k = 0; k < levels && k < int(colour.size()); ++k) {
            StreamImage* level = p[size_t(k)];
            for (int y = 0; y < level->height; ++y) {
                cbl::VXRenderer::HeldRow row(level, y, false);
                for (int x = 0; x < level->width; ++x) {
                    double c[3];
                    colour[size_t(k)](x, y, c);
                    writePixel(row.data(), t, x, c, holes[size_t(k)](x, y));
                }
            }
        }
        owned.push_back(p);
        return p;
    }
    void TearDown() override
    {
        // The pyramids are freed before the base class tears down, the reverse of the order in
        // which they were set up.
        for (PmdImage& p : owned)
            FmbBlendHelpers::freePyramid(p);
        StreamImageTest::TearDown();
    }
    static void reduce(PmdImage& p, BlenderOptions& options)
    {
        FmbParams params;
        _trect rect{0, 0, p[0]->width, p[0]->height};
        FmbBlend::createLevelData(params, p, p, rect, int(p.size()), cbl::VXRenderer::laplaceSubtract, false, options);
        FmbBlend::reduceExpandStripe(0, p[0]->height + 4, params, 0);
        FmbBlend::freeLevelData(params);
    }
    static void collapse(PmdImage& p, laplaceType type, BlenderOptions& options)
    {
        FmbParams params;
        _trect rect{0, 0, p[0]->width, p[0]->height};
        FmbBlend::createLevelData(params, p, p, rect, int(p.size()), type, false, options);
        bool stop = false;
        // c is the coarsest level that still has a coarser one to expand from: 2 for four levels,
        // 0 for two. One call is enough, because the finer levels are reached from inside it. The
        // max keeps c at 0 for a one-level pyramid, where size - 2 would be -1.
        const int c = std::max(int(p.size()) - 2, 0);
        FmbBlend::expandStripeRek(-2, p[size_t(c)]->height + 4, params, c, stop, options);
        FmbBlend::freeLevelData(params);
    }
    std::vector<PmdImage> owned;
};

const ColourFn kGrey = [](int, int, double c[3]) { c[0] = c[1] = c[2] = 0.5; };
const HoleFn kNone = [](int, int) { return false; };
const HoleFn kAll = [](int, int) { return true; };

TEST_F(FmbKernels, OneLevelPyramidIsUnchanged)
{
    BlenderOptions options;
    for (tPixelType t : kTypes) {
        // Valid and empty pixels are mixed, so an unwanted fill would change the bytes just as an
        // unwanted subtraction would.
        PmdImage p = pyramid(1, 9, 7, t, {[](int x, int y, double c[3]) { c[0] = x / 9.0; c[1] = y / 7.0; c[2] = 0.3; }},
                             {[](int x, int y) { return (x + y) % 4 == 0; }});
        const auto before = bytesOf(p[0]);
        reduce(p, options);
        EXPECT_EQ(bytesOf(p[0]), before);
        collapse(p, cbl::VXRenderer::laplaceFillAdd, options); // no coarser level: nothing to do
        EXPECT_EQ(bytesOf(p[0]), before);
    }
}

TEST_F(FmbKernels, ReduceOfEmptyAndCentreOnlyWindows)
{
    BlenderOptions options;
    for (tPixelType t : kTypes) {
        // Only fine pixel (4, 4) is valid: coarse (2, 2) sees it alone, coarse (0, 0) nothing.
        const double colour[3] = {0.25, 0.5, 0.75};
        // The reduce window is five taps each way, weighted 1 4 6 4 1 out of 16. Coarse (2, 2) is
        // centred on fine (4, 4), so the one valid pixel has weight 6 * 6 = 36 of 256. Coarse (0,
        // 0) reaches no further than fine column and row 2.
        PmdImage p = pyramid(2, 10, 10, t, {[&](int, int, double c[3]) { std::copy(colour, colour + 3, c); }, kGrey},
                             {[](int x, int y) { return !(x == 4 && y == 4); }, kAll});
        reduce(p, options);
        const Px4 empty = pixelAt(p[1], 0, 0);
        const Px4 centre = pixelAt(p[1], 2, 2);
        if (t == tPixelType::pixRGBA15) {
            EXPECT_EQ(empty.alpha, 0xFFFF);
            EXPECT_EQ(empty.c[0], 0.0);
            // Opacity 36/256 of an opaque pixel (65280/65279 in the reduce's measure).
            const double o = 36.0 / 256.0 * 65280.0 / 65279.0;
            // Worked out, 36/256 of 65280 is 9180, and 65279 - 9180 gives a transparency of 56099,
            // with one unit of tolerance for rounding.
            EXPECT_NEAR(centre.alpha, int((1.0 - o) * 65279.0 + 0.5), 1.0);
        } else {
            EXPECT_EQ(empty.alpha, 0.0);
            // An empty half or float pixel does not have black as its colour, so emptiness has to
            // be judged by alpha and not by the channels.
            EXPECT_NEAR(empty.c[0], 127.0 / 256.0, 1e-3);
            EXPECT_DOUBLE_EQ(centre.alpha, 36.0 / 256.0);
        }
        // The colour is divided by the weight that was present: blue comes out as 0.25, not as
        // 0.25 * 36/256. The missing weight shows up in alpha alone.
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(centre.c[k], colour[k], unitOf(t)) << "the centre's colour";
    }
}

TEST_F(FmbKernels, ReduceWritesTheCoarserPixelOnTheRegionsRightEdge)
{
    // A region ending at column 10 of a wider level: coarse pixel 5 is centred on the first
    // column outside and still takes columns 8 and 9, so the next level's reduce sees them.
    BlenderOptions options;
    for (tPixelType t : kTypes) {
        // Coarse column 5 is centred on fine column 10 and reads columns 8 to 12. Columns 8 and 9
        // are valid with taps 1 and 4, which gives 5/16. Coarse row 2 reads fine rows 2 to 6, all
        // inside the region, so nothing is lost down the column. Coarse column 6 reads columns 10
        // to 14 and finds nothing.
        PmdImage p = pyramid(2, 20, 10, t, {kGrey, kGrey}, {[](int x, int) { return x >= 10; }, kAll});
        FmbParams params;
        _trect rect{0, 0, 10, 10};
        FmbBlend::createLevelData(params, p, p, rect, 2, cbl::VXRenderer::laplaceSubtract, false, options);
        FmbBlend::reduceExpandStripe(0, 14, params, 0);
        FmbBlend::freeLevelData(params);
        const Px4 edge = pixelAt(p[1], 5, 2);
        if (t == tPixelType::pixRGBA15)
            EXPECT_LT(edge.alpha, 65280) << "valid";
        else
            EXPECT_NEAR(edge.alpha, 5.0 / 16.0, 1e-3) << "taps 1 and 4 of 16 across";
        EXPECT_NEAR(edge.c[0], 0.5, unitOf(t));
        EXPECT_TRUE(pixelAt(p[1], 6, 2).alpha == (t == tPixelType::pixRGBA15 ? 0xFFFF : 0.0)) << "beyond stays empty";
    }
}

TEST_F(FmbKernels, FillAddLeavesAPixelWithoutValidCoarserNeighboursEmpty)
{
    BlenderOptions options;
    // Coarse level valid only at (6, 6); fine (0, 0) is empty and far from it.
    PmdImage p = pyramid(2, 16, 16, tPixelType::pixRGBA15, {kGrey, kGrey},
                         {[](int x, int y) { return x < 2 && y < 2; }, [](int x, int y) { return !(x == 6 && y == 6); }});
    // And a hole next to the valid coarse pixel.
    {
        // Fine (12, 12) lies right over coarse (6, 6), the one valid coarse pixel. The inner block
        // ends the row's lifetime before collapse works on the same level.
        cbl::VXRenderer::HeldRow row(p[0], 12, false);
        double c[3] = {0.5, 0.5, 0.5};
        writePixel(row.data(), tPixelType::pixRGBA15, 12, c, true);
    }
    collapse(p, cbl::VXRenderer::laplaceFillAdd, options);
    EXPECT_GE(pixelAt(p[0], 0, 0).alpha, 65280.0) << "stays empty, not (0, 0, 0, 0xFE00)";
    const Px4 filled = pixelAt(p[0], 12, 12);
    // 0xFE00 is 65024, just below the 65280 at which a pixel counts as empty. A filled pixel is
    // therefore valid to later steps, yet almost fully transparent and still recognisable as
    // filled.
    EXPECT_EQ(filled.alpha, 0xFE00);
    EXPECT_NEAR(filled.c[0], 0.5, 1e-4);
}

TEST_F(FmbKernels, StrictWeightsKeepPixelsNextToAnEmptyCoarserPixel)
{
    for (bool strict : {false, true}) {
        BlenderOptions options;
        options.strictWeights = strict;
        // Fine (4, 4) lies over the empty coarse (2, 2), so part of its expansion weight is
        // missing. Fine (11, 11) lies between coarse 5 and 6, away from the hole, and has all of
        // it. With full weight 0.1 + 0.5 gives 0.6. Without strict weights the partial sum is
        // scaled up and gives 0.6 too.
        PmdImage p = pyramid(2, 16, 16, tPixelType::pixRGBA15,
                             {[](int, int, double c[3]) { c[0] = c[1] = c[2] = 0.1; }, kGrey},
                             {kNone, [](int x, int y) { return x == 2 && y == 2; }});
        collapse(p, cbl::VXRenderer::laplaceAdd, options);
        const Px4 near = pixelAt(p[0], 4, 4), far = pixelAt(p[0], 11, 11);
        EXPECT_NEAR(far.c[0], 0.6, 1e-4) << "full weight: the expansion is added";
        if (strict) {
            EXPECT_NEAR(near.c[0], 0.1, 1e-4) << "partial weight: kept";
        } else {
            EXPECT_NEAR(near.c[0], 0.6, 1e-4);
        }
    }
}

// The collapse in row ranges of any height gives the pixels of one pass: a finer range waits
// until the coarser rows it reads are collapsed themselves.
TEST_F(FmbKernels, CollapseInRangesMatchesOnePass)
{
    // The levels need not be a real pyramid, as the runs are compared with each other alone. The
    // colour changes from row to row, so a coarser row read before its own collapse would alter
    // the result.
    const ColourFn texture = [](int x, int y, double c[3]) {
        c[0] = 0.5 + 0.4 * std::sin(x * 0.7 + y * 0.3);
        c[1] = 0.5 + 0.4 * std::cos(x * 0.2 - y * 0.9);
        c[2] = ((x * 7 + y * 13) % 11) / 11.0;
    };
    std::vector<uint8_t> whole;
    // 0 has to come first, because the unstriped pass supplies the bytes the others are compared
    // with. The levels are 56, 28, 14 and 7 rows high, so the ranges include some that do not
    // divide a level and some taller than the coarsest one.
    for (int stripe : {0, 5, 6, 8, 13}) {
        SCOPED_TRACE(stripe);
        BlenderOptions options;
        options.striped = stripe > 0;
        options.stripeHeight = stripe;
        PmdImage p = pyramid(4, 48, 56, tPixelType::pixRGBAFloat, {texture, texture, texture, texture},
                             {kNone, kNone, kNone, kNone});
        collapse(p, cbl::VXRenderer::laplaceAdd, options);
        if (stripe == 0)
            whole = bytesOf(p[0]);
        else
            EXPECT_EQ(bytesOf(p[0]), whole);
    }
}

TEST_F(FmbKernels, ShiftScrollsCarryRowsAndTakesTheRangesLastRows)
{
    BlenderOptions options;
    options.striped = false;
    // The colour of row y is y / 100, so a carried row tells which image row it came from.
    PmdImage p = pyramid(2, 4, 8, tPixelType::pixRGBA15, {[](int, int y, double c[3]) { c[0] = c[1] = c[2] = y / 100.0; }, kGrey},
                         {kNone, kNone});
    FmbParams params;
    _trect rect{0, 0, 4, 8};
    FmbBlend::createLevelData(params, p, p, rect, 2, cbl::VXRenderer::laplaceSubtract, false, options);
    // Multiplying by 100 and rounding turns the colour back into the row number. The 15-bit step
    // of 1/32767 becomes about 0.003 of a row, far too little to round wrongly.
    const auto rowIn = [&](int carry) {
        return int(std::lround(readPixel(params.levelData[0].carryRows[carry], tPixelType::pixRGBA15, 1).c[0] * 100.0));
    };
    EXPECT_EQ(readPixel(params.levelData[0].carryRows[0], tPixelType::pixRGBA15, 0).alpha, 0xFFFF) << "start empty";
    FmbBlend::shift(0, 4, params, 0);
    EXPECT_EQ((std::vector<int>{rowIn(0), rowIn(1), rowIn(2), rowIn(3)}), (std::vector<int>{0, 1, 2, 3}));
    // Two new rows push out the two oldest: 0, 1, 2, 3 becomes 2, 3, 4, 5. The stripe offset ends
    // at 6, the end of the range and so the first row not yet carried.
    FmbBlend::shift(4, 6, params, 0);
    EXPECT_EQ((std::vector<int>{rowIn(0), rowIn(1), rowIn(2), rowIn(3)}), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(params.levelData[0].stripeOffset, 6);
    FmbBlend::shift(3, 5, params, 1);
    EXPECT_EQ(params.levelData[0].nextStripeOffset, 5) << "the finer record follows the coarser offset";
    // Rows past the image become empty pixels.
    FmbBlend::shift(7, 10, params, 0);
    EXPECT_EQ(rowIn(0), 5);
    EXPECT_EQ(rowIn(1), 7);
    EXPECT_EQ(readPixel(params.levelData[0].carryRows[2], tPixelType::pixRGBA15, 0).alpha, 0xFFFF);
    EXPECT_EQ(readPixel(params.levelData[0].carryRows[3], tPixelType::pixRGBA15, 0).alpha, 0xFFFF);
    // Rows before the stripe offset are read from the carry rows.
    FmbLevelData& R = params.levelData[0];
    // The stripe offset is now 10, and the carry rows stand for the four rows before it, 6 to 9.
    // Row r is in carry row r - 6, so 9 is in the last and 6 in the first. Row 5 has already
    // scrolled out and gives null.
    EXPECT_EQ(R.row(9, true), R.carryRows[3]);
    EXPECT_EQ(R.row(6, true), R.carryRows[0]);
    EXPECT_EQ(R.row(5, true), nullptr);
    FmbBlend::freeLevelData(params);
}

// Transparency is passed as 0 to 65535 but stored in a signed field, so 65280 is held as -256.
// Checks must cast A back to uint16_t before they compare.
pixRGBA15 px15(int b, int g, int r, int t)
{
    pixRGBA15 p;
    p.B = int16_t(b), p.G = int16_t(g), p.R = int16_t(r), p.A = int16_t(uint16_t(t));
    return p;
}

TEST(FmbPixelRules, WriteExpandedPixel15)
{
    _GPixelF e;
    // An expanded pixel holds weighted sums, with 64 as the full weight. Dividing by w gives the
    // colour to apply: blue 1000, green 100, red 0.
    e.b = 64 * 1000.0f, e.g = 64 * 100.0f, e.r = 0.0f, e.w = 64;
    // Type 0 subtracts and may go negative: 500 - 1000 = -500. Type 1 adds and saturates, so 32000
    // + 1000 becomes 32767. Type 2 replaces the colour and keeps alpha. Type 4 adds to a valid
    // pixel, but replaces an empty one and gives it the fill marker 0xFE00.
    const struct { int laplace; pixRGBA15 p; int b, g, r, t; } cases[] = {
        {0, px15(500, 50, 10, 0), -500, -50, 10, 0},
        {1, px15(500, 50, 10, 0), 1500, 150, 10, 0},
        {1, px15(32000, 50, 10, 7), 32767, 150, 10, 7},
        {4, px15(500, 50, 10, 0), 1500, 150, 10, 0},
        {4, px15(500, 50, 10, 65280), 1000, 100, 0, 0xFE00},
        {2, px15(500, 50, 10, 3), 1000, 100, 0, 3},
    };
    for (const auto& c : cases) {
        FmbLevelData R;
        R.laplace = laplaceType(c.laplace);
        pixRGBA15 p = c.p, d = c.p;
        FmbBlend::writeExpandedPixel(p, e, R, d);
        EXPECT_EQ(p.B, c.b) << "laplace " << c.laplace;
        EXPECT_EQ(p.G, c.g) << "laplace " << c.laplace;
        EXPECT_EQ(p.R, c.r) << "laplace " << c.laplace;
        EXPECT_EQ(uint16_t(p.A), c.t) << "laplace " << c.laplace;
    }
    // No weight, or less than all of it with strict weights: nothing happens.
    FmbLevelData R;
    R.laplace = cbl::VXRenderer::laplaceFillAdd;
    // An empty pixel under laplaceFillAdd would be filled and marked at full weight, so an alpha
    // still at 65535 shows that nothing was written. With strict weights, 63 of 64 is already too
    // little.
    pixRGBA15 p = px15(1, 2, 3, 65535), d = p;
    _GPixelF none;
    FmbBlend::writeExpandedPixel(p, none, R, d);
    EXPECT_EQ(uint16_t(p.A), 65535);
    R.strictWeights = true;
    _GPixelF partial = e;
    partial.w = 63;
    FmbBlend::writeExpandedPixel(p, partial, R, d);
    EXPECT_EQ(uint16_t(p.A), 65535);
}

TEST(FmbPixelRules, WriteExpandedPixelFloatingAndMarkers)
{
    _GPixelF e;
    e.b = 64 * 0.25f, e.g = 64 * 0.5f, e.r = 64 * 1.0f, e.w = 64;
    FmbLevelData R;
    R.laplace = cbl::VXRenderer::laplaceFillAdd;
    pixRGBAFloat f{{0.1f, 0.1f, 0.1f, 0.0f}}, fd = f;
    FmbBlend::writeExpandedPixel(f, e, R, fd);
    EXPECT_FLOAT_EQ(f.B, 0.25f);
    EXPECT_FLOAT_EQ(f.R, 1.0f);
    // The fill marker is a tiny positive opacity, enough to make the pixel count as valid. Float
    // uses 2^-15.
    EXPECT_EQ(f.A, std::ldexp(1.0f, -15));
    pixRGBAHalf h, hd;
    h.B = h.G = h.R = cbl::half(0.1f);
    h.A = cbl::half(0.0f);
    FmbBlend::writeExpandedPixel(h, e, R, hd);
    EXPECT_EQ(float(h.B), 0.25f);
    // The half marker is compared by its bits: 0x1800 has exponent field 6 and no mantissa, which
    // is 2^(6 - 15) = 2^-9.
    EXPECT_EQ(h.A.bits(), 0x1800);
    R.laplace = cbl::VXRenderer::laplaceSubtract;
    pixRGBAFloat g{{0.3f, 0.5f, 1.0f, 1.0f}}, gd = g;
    FmbBlend::writeExpandedPixel(g, e, R, gd);
    EXPECT_FLOAT_EQ(g.B, 0.05f);
    EXPECT_FLOAT_EQ(g.G, 0.0f);
    EXPECT_EQ(g.A, 1.0f);
}

TEST(FmbPixelRules, MergeByOpacity)
{
    FmbLevelData R;
    R.stretch = 96.0f;
    // Equal opacity: the average.
    pixRGBA15 s = px15(1000, 2000, 3000, 100), d = px15(3000, 2000, 1000, 100);
    FmbBlend::mergePixel(s, d, R);
    EXPECT_EQ(d.B, 2000);
    EXPECT_EQ(d.R, 2000);
    // Only the source valid: taken whole; neither: nothing.
    pixRGBA15 e = px15(0, 0, 0, 65535);
    FmbBlend::mergePixel(s, e, R);
    EXPECT_EQ(e.B, 1000);
    EXPECT_EQ(uint16_t(e.A), 100);
    // 65300 is past the 65280 limit, so this source is empty although its alpha is not 65535, and
    // the target keeps its 7.
    pixRGBA15 empty = px15(5, 5, 5, 65300), target = px15(7, 7, 7, 65535);
    FmbBlend::mergePixel(empty, target, R);
    EXPECT_EQ(target.B, 7);
    // A clearly more opaque result keeps its colour; the more opaque source's alpha is taken.
    pixRGBAFloat a{{0.2f, 0.2f, 0.2f, 0.5f}}, b{{0.8f, 0.8f, 0.8f, 1.0f}};
    FmbBlend::mergePixel(a, b, R);
    EXPECT_FLOAT_EQ(b.B, 0.8f);
    EXPECT_EQ(b.A, 1.0f);
    pixRGBAFloat c{{0.8f, 0.8f, 0.8f, 1.0f}}, dd{{0.2f, 0.2f, 0.2f, 0.5f}};
    FmbBlend::mergePixel(c, dd, R);
    EXPECT_FLOAT_EQ(dd.B, 0.8f);
    EXPECT_EQ(dd.A, 1.0f);
}

} // namespace
