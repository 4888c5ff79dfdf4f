// The disk pyramid blender's level kernels, merge rule, dither generator and mask pyramid.
#include "tests/engine/render/blending/disk_test_support.h"

#include <random>

using namespace vxtest;
using cbl::_trect;
using cbl::VXRenderer::BlenderOptions;
using cbl::VXRenderer::DitherState;
using cbl::VXRenderer::ditherSeed;
using cbl::VXRenderer::laplaceType;

namespace {

// Calls the blender's inner steps directly on small prepared levels. The options are declared
// before the blender, which takes their address while the fixture is constructed.
class DiskLevels : public DiskTest {
protected:
    BlenderOptions options;
    DiskBlending blender{&options};
    std::vector<cbl::RenderImage> none;
    void TearDown() override
    {
        // The fixture's members are destroyed only after TearDown has returned, which would be too
        // late for pyramids that depend on the manager. Hence the explicit release before the base
        // class runs.
        blender.update({}, cbl::transSpherical, 0, 0, none); // frees the pyramids before the manager goes
        DiskTest::TearDown();
    }
};

// ---- reduce ----

struct ReduceCase {
    const char* name;
    std::function<Px(int, int)> fine; // 9 x 9
    // The coarse pixel to look at. Its 5 x 5 kernel is centred on fine pixel (2X, 2Y), so (2, 2)
    // reads fine columns and rows 2 to 6.
    int X, Y;
    bool wrap, binary;
    Px expected;
};

TEST_F(DiskLevels, ReduceKernelTable)
{
    const auto uniform = [](int, int) { return Px{1000, 2000, 3000, 0}; };
    const auto ramp = [](int x, int) { return Px{100 * x, 0, 0, 0}; };
    // The weights per axis are 1, 4, 6, 4, 1, in total 256. At the left border the ramp gives 16 x
    // (4 x 100 + 200) = 9600, and 9600 / 176 rounds to 55. With wrap, columns 7 and 8 join in: 16
    // x (700 + 3200 + 400 + 200) = 72000, and 72000 / 256 rounds to 281. Colour is divided by the
    // valid weight only, so a single valid sample keeps its 640 while its small weight of 36 shows
    // in the alpha.
    const ReduceCase cases[] = {
        {"uniform valid keeps v, opaque", uniform, 2, 2, false, false, {1000, 2000, 3000, 0}},
        {"all empty", [](int, int) { return Px{500, 500, 500, kEmpty}; }, 2, 2, false, false, {0, 0, 0, kEmpty}},
        // W = 16 x 11 = 176 over columns 0..2; the two missing columns count as opaque.
        {"left border without wrap", ramp, 0, 2, false, false, {(9600 + 88) / 176, 0, 0, 0}},
        {"left border with wrap", ramp, 0, 2, true, false, {int((72000.0f + 128.0f) / 256.0f), 0, 0, 0}},
        {"half transparent", [](int, int) { return Px{800, 800, 800, 32640}; }, 2, 2, false, false,
         {800, 800, 800, int(0.5f * 65279.0f + 0.5f)}},
        {"binary alpha", [](int, int) { return Px{800, 800, 800, 32640}; }, 2, 2, false, true, {800, 800, 800, 0}},
        // Only the centre pixel valid: its colour, mostly transparent.
        {"one valid sample", [](int x, int y) { return x == 4 && y == 4 ? Px{640, 0, 0, 0} : Px{0, 0, 0, kEmpty}; },
         2, 2, false, false, {640, 0, 0, int((1.0f - 36.0f / 256.0f) * 65279.0f + 0.5f)}},
    };
    for (const ReduceCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto fine = level(9, 9, c.fine);
        auto coarse = makeImage(4, 5, tPixelType::pixRGBA15);
        // Marked empty beforehand, so a pixel the reduction fails to write is seen as empty and
        // not as leftover memory.
        DiskBlending::setAlphaInvalid(coarse.get());
        _trect r{0, 0, 9, 9};
        blender.reduceLevel_mp(fine.get(), coarse.get(), &r, c.wrap, nullptr, c.binary);
        const Px got = at(coarse.get(), c.X, c.Y);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(got[size_t(k)], c.expected[size_t(k)]) << "component " << k;
    }
}

TEST_F(DiskLevels, ReduceTouchesOnlyPixelsCentredInTheRectangle)
{
    auto fine = level(16, 16, [](int, int) { return Px{1000, 1000, 1000, 0}; });
    auto coarse = makeImage(8, 8, tPixelType::pixRGBA15);
    DiskBlending::setAlphaInvalid(coarse.get());
    // The right and bottom edges are exclusive. Coarse pixel X sits on fine pixel 2X, so centres
    // 4, 6 and 8 select coarse 2 to 4. Pixels outside must keep their former content, here the
    // empty mark.
    _trect r{4, 4, 9, 9}; // centres 4, 6, 8
    blender.reduceLevel_mp(fine.get(), coarse.get(), &r, false, nullptr, false);
    for (int Y = 0; Y < 8; ++Y)
        for (int X = 0; X < 8; ++X) {
            const bool inside = X >= 2 && X <= 4 && Y >= 2 && Y <= 4;
            EXPECT_EQ(at(coarse.get(), X, Y)[3], inside ? 0 : kEmpty) << X << "," << Y;
        }
}

// ---- expand ----

struct ExpandCase {
    const char* name;
    laplaceType type;
    Px fine;
    int coarseColour;
    bool emptyNeighbour; // one coarse sample of the fine pixel empty
    // strict leaves a fine pixel unchanged as soon as one coarse sample under its kernel is empty;
    // otherwise the valid samples are averaged. sixteen turns the 15-bit sum into 16-bit output.
    bool strict, sixteen;
    Px expected;
};

TEST_F(DiskLevels, ExpandKernelTable)
{
    using cbl::VXRenderer::laplaceAdd;
    using cbl::VXRenderer::laplaceFillAdd;
    using cbl::VXRenderer::laplaceReplace;
    using cbl::VXRenderer::laplaceSubtract;
    // Adding clamps to 0..32767: 32000 + 1000 stops at 32767, -5000 + 1000 stops at 0, while -999
    // + 1000 gives 1. Filling an empty pixel sets its alpha to 0xFE00, just under the 0xFF00 that
    // counts as empty, so it takes part from then on. The sixteen-bit case is (100 + 1000) x 2 =
    // 2200, with the alpha forced to opaque.
    const ExpandCase cases[] = {
        {"subtract", laplaceSubtract, {1000, 1000, 1000, 0}, 600, false, false, false, {400, 400, 400, 0}},
        {"add clamps high", laplaceAdd, {32000, 100, 0, 0}, 1000, false, false, false, {32767, 1100, 1000, 0}},
        {"add clamps low", laplaceAdd, {-5000, -1000, -999, 0}, 1000, false, false, false, {0, 0, 1, 0}},
        {"replace", laplaceReplace, {5, 5, 5, 0}, 700, false, false, false, {700, 700, 700, 0}},
        {"empty fine untouched", laplaceAdd, {5, 5, 5, 0xFF00}, 700, false, false, false, {5, 5, 5, 0xFF00}},
        {"fill add fills empty", laplaceFillAdd, {5, 5, 5, 0xFF00}, 700, false, false, false, {700, 700, 700, 0xFE00}},
        {"strict skips next to empty", laplaceSubtract, {1000, 1000, 1000, 0}, 600, true, true, false,
         {1000, 1000, 1000, 0}},
        {"not strict averages the valid", laplaceSubtract, {1000, 1000, 1000, 0}, 600, true, false, false,
         {400, 400, 400, 0}},
        {"sixteen-bit doubles and opens", laplaceAdd, {100, 200, 300, 1234}, 1000, false, false, true,
         {2200, 2400, 2600, 0}},
    };
    for (const ExpandCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto fine = level(8, 8, [&](int, int) { return c.fine; });
        // Only coarse sample (1, 1) is emptied, a corner of the kernel of fine pixel (4, 4). The
        // remaining samples still average to 600, so the result differs only through strict.
        auto coarse = level(4, 4, [&](int x, int y) {
            return c.emptyNeighbour && x == 1 && y == 1 ? Px{0, 0, 0, kEmpty} : Px{c.coarseColour, c.coarseColour,
                                                                                   c.coarseColour, 0};
        });
        _trect r{0, 0, 8, 8};
        blender.buildLaplaceLevel_mp(fine.get(), coarse.get(), &r, c.type, false, nullptr, c.strict, c.sixteen);
        const Px got = at(fine.get(), 4, 4); // uses coarse (1..3, 1..3)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(got[size_t(k)], c.expected[size_t(k)]) << "component " << k;
    }
}

// Gaussian levels built with the Laplacian's one-strip lag equal a plain Gaussian build, on any
// worker count, and the collapse gives the finest level back exactly.
TEST_F(DiskLevels, GaussLaplaceMatchesGaussAndCollapsesBack)
{
    constexpr int W = 300, H = 200;
    // The fixed seed gives both worker counts the same source. Random colours with about one empty
    // pixel in eleven leave no smooth area in which a wrong neighbour or a late strip could go
    // unnoticed.
    std::mt19937 random(7);
    std::vector<Px> source(size_t(W) * H);
    for (Px& p : source)
        p = {int(random() % 32768), int(random() % 32768), int(random() % 32768),
             random() % 11 == 0 ? kEmpty : int(random() % 60000)};
    const auto pixel = [&](int x, int y) { return source[size_t(y) * W + size_t(x)]; };
    blender.update({0, 360, -45, 45}, cbl::transSpherical, W, H, none);
    // Set after update, since the level count is chosen by hand here and allocPyramid is called
    // next.
    blender.levels = 4;
    std::vector<uint8_t> reference;
    for (int workers : {1, 3}) {
        SCOPED_TRACE(workers);
        cbl::ThreadPool::pool.stop();
        cbl::ThreadPool::pool.start(workers);
        cbl::VXRenderer::PmdImage gauss, laplace;
        blender.allocPyramid(gauss, 0, false);
        blender.allocPyramid(laplace, 0, false);
        write(gauss[0], pixel);
        write(laplace[0], pixel);
        _trect r{0, 0, W, H};
        blender.buildGauss(&gauss, 4, &r);
        // The rectangle goes in by pointer, so it is set again to the full level and the second
        // build does not depend on what the first one did to it.
        r = {0, 0, W, H};
        blender.buildGaussLaplace(&laplace, &r);
        // The coarsest level has nothing below it to subtract, so it stays a plain Gaussian level
        // and must match byte for byte. The finer ones hold differences; level 1 is therefore
        // compared between worker counts instead.
        EXPECT_EQ(bytes(gauss[3]), bytes(laplace[3]));
        if (workers == 1)
            reference = bytes(laplace[1]);
        else
            EXPECT_EQ(bytes(laplace[1]), reference);
        // Collapsing runs from coarse to fine, adding back what was subtracted. Exact equality is
        // possible only if both directions expand a level with identical rounding and see the same
        // empty pixels.
        blender.sumUpPyramid(&laplace, false, 0, false);
        EXPECT_EQ(bytes(laplace[0]), bytes(gauss[0]));
        EXPECT_EQ(bytes(laplace[2]), bytes(gauss[2]));
        // These pyramids are local to the test and not the blender's own, so the update in
        // TearDown does not free them.
        for (auto* l : gauss)
            delete l;
        for (auto* l : laplace)
            delete l;
    }
}

// ---- merge ----

struct MergeCase {
    const char* name;
    Px result, image;
    int mask;
    Px expected;
    int tolerance;
};

TEST_F(DiskLevels, MergeLineTable)
{
    // The mask is the share of the result already there. At 128 the halved weights are 64 and
    // 63.5, giving (64000 + 127000) / 127.5 = 1498. An empty pixel on either side overrides the
    // mask: even 255 takes the image where the result is empty. Of two valid alphas the smaller,
    // more opaque one stays.
    const MergeCase cases[] = {
        {"mask 255 keeps the result", {1000, 2000, 3000, 0}, {9000, 9000, 9000, 0}, 255, {1000, 2000, 3000, 0}, 1},
        {"mask 0 takes the image", {1000, 2000, 3000, 0}, {9000, 8000, 7000, 0}, 0, {9000, 8000, 7000, 0}, 1},
        // weights 64 and 63.5
        {"mask 128", {1000, 1000, 1000, 0}, {2000, 2000, 2000, 0}, 128,
         {int((1000.0f * 64.0f + 2000.0f * 63.5f) * (1.0f / 127.5f)), 0, 0, 0}, 0},
        {"image empty changes nothing", {10, 20, 30, 400}, {9, 9, 9, 0xFF00}, 0, {10, 20, 30, 400}, 0},
        {"result empty takes the image", {10, 20, 30, 0xFFFF}, {9, 8, 7, 0x1234}, 255, {9, 8, 7, 0x1234}, 0},
        {"the more opaque alpha stays", {100, 100, 100, 0x0100}, {100, 100, 100, 0x3000}, 128,
         {100, 100, 100, 0x0100}, 0},
        {"the image's alpha when not more transparent", {100, 100, 100, 0x3000}, {100, 100, 100, 0x0100}, 128,
         {100, 100, 100, 0x0100}, 0},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.name);
        int16_t result[4], image[4];
        for (int k = 0; k < 4; ++k) {
            // Alphas such as 0xFF00 do not fit a signed 16-bit value. The casts carry the bit
            // pattern through, and the check below converts back to unsigned before comparing.
            result[k] = int16_t(uint16_t(c.result[size_t(k)]));
            image[k] = int16_t(uint16_t(c.image[size_t(k)]));
        }
        const uint8_t mask = uint8_t(c.mask);
        const _trect columns{0, 0, 1, 1};
        DitherState state;
        DiskBlending::mergeLine(result, image, &columns, &mask, false, state);
        // The weighted case lists only its first component, so with mask 128 the other two colours
        // are not compared.
        const int colours = c.mask == 128 ? 1 : 3;
        for (int k = 0; k < colours; ++k)
            EXPECT_NEAR(result[k], c.expected[size_t(k)], c.tolerance) << "component " << k;
        EXPECT_EQ(int(uint16_t(result[3])), c.expected[3]);
        EXPECT_EQ(state.s, 12345678u) << "no draw without dither";
    }
}

TEST_F(DiskLevels, DitherDrawsOnlyForMasksTwoTo252)
{
    for (int m : {0, 1, 2, 128, 252, 253, 255}) {
        SCOPED_TRACE(m);
        int16_t result[4] = {1000, 1000, 1000, 0}, image[4] = {2000, 2000, 2000, 0};
        const uint8_t mask = uint8_t(m);
        const _trect columns{0, 0, 1, 1};
        DitherState state;
        DiskBlending::mergeLine(result, image, &columns, &mask, true, state);
        // A changed state is the sign that a random number was drawn. Near both ends the merge is
        // as good as a plain copy and must not use up numbers; in between, the noise must not push
        // the value outside the two inputs.
        const bool drawn = m >= 2 && m <= 252;
        EXPECT_EQ(state.s != 12345678u, drawn);
        EXPECT_GE(result[0], 1000);
        EXPECT_LE(result[0], 2000);
    }
}

TEST_F(DiskLevels, GeneratorFollowsItsTwoSteps)
{
    DitherState state{ditherSeed(0, 0)};
    EXPECT_EQ(state.s, 12345678u);
    int r1 = 0, r2 = 0;
    // Each step multiplies by 214013, adds 2531011 and keeps 32 bits; the draw is bits 16 to 30.
    // 733229785 shifted right by 16 is 11188. The next state 4078348856 gives 62230, and without
    // its top bit that is 29462.
    state.draw(r1, r2);
    EXPECT_EQ(r1, 11188);
    EXPECT_EQ(r2, 29462);
    EXPECT_EQ(state.s, 4078348856u);
    EXPECT_EQ(12345678u * 214013u + 2531011u, 733229785u);
    // Swapping the two arguments must change the seed, so it cannot be a mere sum of them.
    EXPECT_NE(ditherSeed(0, 1), ditherSeed(1, 0));
}

// The dithered merge of prepared levels is the same on one worker and on eight.
TEST_F(DiskLevels, DitheredMergeLevelsIsReproducibleOnAnyWorkerCount)
{
    constexpr int W = 256, H = 96;
    blender.update({0, 180, -45, 45}, cbl::transSpherical, W, H, none);
    blender.levels = 3;
    std::vector<uint8_t> first;
    for (int workers : {1, 8}) {
        SCOPED_TRACE(workers);
        cbl::ThreadPool::pool.stop();
        cbl::ThreadPool::pool.start(workers);
        // mergeLevels works on the blender's own three pyramids, so they are allocated in place
        // and filled here.
        blender.allocPyramid(blender.resultPyramid, 0, false);
        blender.allocPyramid(blender.imagePyramid, 0, false);
        blender.allocPyramid(blender.maskPyramid, 0, true);
        for (size_t k = 0; k < 3; ++k) {
            write(blender.resultPyramid[k], [](int x, int y) { return Px{100 + x, 200 + y, 300, 0}; });
            write(blender.imagePyramid[k], [](int x, int y) { return Px{2000 - x, 1000, 500 + y, 0}; });
            StreamImage* mask = blender.maskPyramid[k];
            for (int y = 0; y < mask->height; ++y) {
                HeldRow row(mask, y, false);
                for (int x = 0; x < mask->width; ++x)
                    row.data()[x] = uint8_t((x * 7 + y * 3) % 256);
            }
        }
        _trect r{0, 0, W, H};
        blender.mergeLevels(&r, true);
        std::vector<uint8_t> all;
        // The bytes of the three levels are joined, so a difference on a coarse level counts as
        // much as one on the finest.
        for (StreamImage* l : blender.resultPyramid) {
            const auto b = bytes(l);
            all.insert(all.end(), b.begin(), b.end());
        }
        if (workers == 1)
            first = all;
        else
            EXPECT_EQ(all, first);
        // This frees the pyramids, so the next turn allocates into empty ones. The level count is
        // put back to 3 afterwards because the allocation relies on it.
        blender.update({0, 180, -45, 45}, cbl::transSpherical, W, H, none);
        blender.levels = 3;
    }
}

// ---- mask pyramid ----

TEST_F(DiskLevels, AlphaPyramidKeepsFinerLevelsBinaryAndSmoothsCoarserOnes)
{
    constexpr int W = 128, H = 64;
    blender.update({0, 90, -45, 45}, cbl::transSpherical, W, H, none);
    blender.levels = 4; // 128x64, 64x32, 32x16, 16x8
    blender.allocPyramid(blender.maskPyramid, 0, true);
    StreamImage* seam = blender.maskPyramid[1];
    for (int y = 0; y < seam->height; ++y) {
        HeldRow row(seam, y, false);
        for (int x = 0; x < seam->width; ++x)
            row.data()[x] = x < 32 ? 255 : 0;
    }
    _trect r{0, 0, seam->width, seam->height};
    // The rectangle is given in pixels of the seam level, the level named by the last argument.
    // From there the mask is carried both ways, to the finer level 0 and to the coarser levels 2
    // and 3.
    blender.buildAlphaPyramid(&blender.maskPyramid, &r, 1);

    StreamImage* fine = blender.maskPyramid[0];
    for (int y = 0; y < fine->height; ++y) {
        HeldRow row(fine, y, true);
        for (int x = 0; x < fine->width; ++x) {
            const int v = row.data()[x];
            ASSERT_TRUE(v == 0 || v == 255) << x << "," << y;
            // The seam at column 32 of level 1 falls on column 64 of level 0. Columns 62 to 66 may
            // go either way, but must still be 0 or 255.
            if (x < 62) {
                ASSERT_EQ(v, 255) << x << "," << y;
            }
            if (x > 66) {
                ASSERT_EQ(v, 0) << x << "," << y;
            }
        }
    }
    for (size_t k = 2; k < 4; ++k) {
        StreamImage* coarse = blender.maskPyramid[k];
        bool between = false;
        for (int y = 0; y < coarse->height; ++y) {
            HeldRow row(coarse, y, true);
            const int w = coarse->width;
            for (int x = 0; x < w; ++x) {
                const int v = row.data()[x];
                // Smoothed levels end at 254, not 255. That is still above 252, the last mask
                // value for which the dithered merge draws a number.
                ASSERT_LE(v, 254);
                // One mixed value anywhere on the level is enough to prove that the hard step was
                // smoothed.
                between |= v > 0 && v < 254;
            }
            EXPECT_EQ(row.data()[0], 254) << "inside the kept area, level " << k;
            EXPECT_EQ(row.data()[w - 1], 0) << "inside the taken area, level " << k;
        }
        EXPECT_TRUE(between) << "level " << k;
    }
}

// A level of odd width has a last column past its coarser level's pixels: it follows its
// neighbour, so where the blend so far keeps everything the batch does not win that column.
TEST_F(DiskLevels, AlphaPyramidGivesAnOddWidthsLastColumnItsNeighboursShare)
{
    constexpr int W = 129, H = 40;
    blender.update({0, 90, -45, 45}, cbl::transSpherical, W, H, none);
    // Level 1 has 64 columns, which cover fine columns 0 to 127. Column 128 would need coarse
    // column 64, which does not exist.
    blender.levels = 2; // 129x40, 64x20
    blender.allocPyramid(blender.maskPyramid, 0, true);
    StreamImage* seam = blender.maskPyramid[1];
    for (int y = 0; y < seam->height; ++y) {
        HeldRow row(seam, y, false);
        std::fill(row.data(), row.data() + seam->width, uint8_t(255));
    }
    _trect r{0, 0, seam->width, seam->height};
    blender.buildAlphaPyramid(&blender.maskPyramid, &r, 1);
    StreamImage* fine = blender.maskPyramid[0];
    for (int y = 0; y < fine->height; ++y) {
        HeldRow row(fine, y, true);
        ASSERT_EQ(row.data()[W - 2], 255) << y;
        ASSERT_EQ(row.data()[W - 1], 255) << "row " << y;
    }
}

// ---- poles ----

TEST_F(DiskLevels, PoleAdjustNarrowsItsBandAndMixesTowardsTheRowMean)
{
    blender.update({0, 360, -90, 90}, cbl::transSpherical, 40, 40, none);
    // Passed by pointer and changed by the call: a level that is adjusted leaves the angle divided
    // by 1.5 for the next one, while a level too thin for the band leaves it at 7.
    double degrees = 7.0;
    auto thin = level(4, 1, [](int, int) { return Px{100, 100, 100, 0}; });
    blender.poleAdjust(thin.get(), &degrees); // 1 / 180 x 7 rows: under 0.1
    EXPECT_EQ(degrees, 7.0);
    EXPECT_EQ(at(thin.get(), 0, 0)[0], 100);

    // The two columns average 2000 and lie 1000 to either side, so the movement of column 0 shows
    // directly how much of the mean was mixed in.
    auto rows = level(2, 60, [](int x, int) { return Px{x == 0 ? 1000 : 3000, 0, 0, 0}; });
    blender.poleAdjust(rows.get(), &degrees); // 60 / 180 x 7 = 2.33 rows
    EXPECT_DOUBLE_EQ(degrees, 7.0 / 1.5);
    // The pole row itself moves half way to the mean 2000; the band fades out; rows past it stay.
    EXPECT_EQ(at(rows.get(), 0, 0)[0], 1500);
    EXPECT_EQ(at(rows.get(), 0, 59)[0], 1500);
    EXPECT_GT(at(rows.get(), 0, 1)[0], 1000);
    EXPECT_LT(at(rows.get(), 0, 1)[0], 1500);
    // The weight is 0.667, and the pixel moves (1 - 0.667) / 2 = 0.167 of the way from 1000 to
    // 2000, which rounds to 1167. At the pole row the weight is 0, which gives the half way above.
    EXPECT_EQ(at(rows.get(), 0, 2)[0], 1167); // weight sqrt(2 / 4.5)
    EXPECT_EQ(at(rows.get(), 0, 3)[0], 1000);
    EXPECT_EQ(at(rows.get(), 1, 3)[0], 3000);

    // Only closed spheres are adjusted.
    blender.update({0, 180, -90, 90}, cbl::transSpherical, 40, 40, none);
    auto open = level(2, 60, [](int x, int) { return Px{x == 0 ? 1000 : 3000, 0, 0, 0}; });
    // The earlier call narrowed the angle, so it is set again to show that an open section changes
    // neither the angle nor the pixels.
    degrees = 7.0;
    blender.poleAdjust(open.get(), &degrees);
    EXPECT_EQ(degrees, 7.0);
    EXPECT_EQ(at(open.get(), 0, 0)[0], 1000);
}

} // namespace
