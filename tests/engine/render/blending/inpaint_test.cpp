// Hole filling: the fill colour, the pyramid's level count, the quality of interpolated holes
// and results that do not depend on stripes, workers or the memory budget.
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/render/blending/blender.h"
#include "engine/render/blending/fmb_blend.h"
#include "engine/render/blending/pano_inpaint.h"
#include "tests/engine/render/blending/inpaint_test_support.h"
#include "tests/support/recording_host.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace vxtest;
using cbl::PanoInpaint;
using cbl::ThreadPool;
using cbl::VXRenderer::BlenderOptions;
using cbl::VXRenderer::FmbBlendHelpers;
using cbl::VXRenderer::PmdImage;

namespace {

// The layouts that inpaint fills. A pixRGBA16 image passes through it unchanged, which has its own
// test below.
const tPixelType kWorkingTypes[] = {tPixelType::pixRGBA15, tPixelType::pixRGBAHalf, tPixelType::pixRGBAFloat};

std::string nameOf(tPixelType t)
{
    return t == tPixelType::pixRGBA15 ? "15-bit" : t == tPixelType::pixRGBAHalf ? "half" : "float";
}

// The alpha that inpaint leaves in a filled pixel: nearly transparent, but on the valid side of
// the isEmpty limit. 0xFE00 is 65024 against a limit of 65280, and the two floating values are
// just above 0.
double markerOf(tPixelType t)
{
    return t == tPixelType::pixRGBA15 ? 0xFE00 : t == tPixelType::pixRGBAHalf ? std::ldexp(1.0, -9) : std::ldexp(1.0, -15);
}

// Restarts the pool with a number of workers for a scope, and stops it after.
struct Workers {
    // The pool is stopped first, so that start sets the number of workers whatever ran before. The
    // destructor leaves the pool stopped and does not bring back the earlier count.
    explicit Workers(int n)
    {
        ThreadPool::pool.stop();
        ThreadPool::pool.start(n);
    }
    ~Workers() { ThreadPool::pool.stop(); }
};

class Inpaint : public StreamImageTest {};

TEST_F(Inpaint, FillColourReplacesEmptyPixelsAndReportsEveryFifthRow)
{
    RecordingHost host;
    for (tPixelType t : {tPixelType::pixRGBA16, tPixelType::pixRGBA15}) {
        host.clear();
        auto image = makeImage(3, 12, t);
        // The three columns sit around the limit: 65280 is the first value that counts as empty,
        // 65279 the last that counts as valid, and 65535 is fully empty.
        const uint16_t alphas[3] = {65280, 65279, 65535};
        for (int y = 0; y < 12; ++y) {
            cbl::VXRenderer::HeldRow row(image.get(), y, false);
            auto* p = row.as<uint16_t>();
            for (int x = 0; x < 3; ++x) {
                p[4 * x] = p[4 * x + 1] = p[4 * x + 2] = 7;
                p[4 * x + 3] = alphas[x];
            }
        }
        cbl::pixRGBA16 colour;
        // The fill colour's alpha is written too, so with A = 0 the replaced pixels become opaque.
        colour.B = 100, colour.G = 200, colour.R = 300, colour.A = 0;
        PanoInpaint::fillColorRGBA16(image.get(), colour);
        for (int y = 0; y < 12; ++y) {
            cbl::VXRenderer::HeldRow row(image.get(), y, true);
            const auto* p = row.as<const uint16_t>();
            const uint16_t filled[4] = {100, 200, 300, 0};
            const uint16_t kept[4] = {7, 7, 7, 65279};
            EXPECT_TRUE(std::equal(p, p + 4, filled));
            EXPECT_TRUE(std::equal(p + 4, p + 8, kept));
            EXPECT_TRUE(std::equal(p + 8, p + 12, filled));
        }
        std::vector<std::wstring> rows;
        // The call's text is the row just reached and its title the total number of rows. Twelve
        // rows with a report at every fifth give 0, 5 and 10, and the last row gets no report of
        // its own.
        for (const HostCall& c : host.callsOf(37)) {
            rows.push_back(c.text);
            EXPECT_EQ(c.title, L"12");
        }
        EXPECT_EQ(rows, (std::vector<std::wstring>{L"0", L"5", L"10"}));
    }
    // Other layouts are left alone.
    auto floats = workingImage(2, 2, tPixelType::pixRGBAFloat, [](int, int, double c[3]) { c[0] = c[1] = c[2] = 0.5; },
                               [](int, int) { return true; });
    // The float image is empty throughout, so a fill that ignored the layout would change all of
    // its pixels.
    const auto before = bytesOf(floats.get());
    PanoInpaint::fillColorRGBA16(floats.get(), cbl::pixRGBA16{});
    EXPECT_EQ(bytesOf(floats.get()), before);
}

TEST_F(Inpaint, LevelCountsFollowTheHalvingRule)
{
    // 4 x 4 goes to 2 x 2 and 1 x 1, which makes 3 levels. An image with a side of 1 is not halved
    // at all and keeps one level, however long the other side is.
    EXPECT_EQ(PanoInpaint::levelCount(4, 4, false), 3);
    EXPECT_EQ(PanoInpaint::levelCount(10, 1, false), 1);
    EXPECT_EQ(PanoInpaint::levelCount(1, 10, false), 1);
    EXPECT_EQ(PanoInpaint::levelCount(3, 3, false), 3);
    EXPECT_EQ(PanoInpaint::levelCount(3, 3, true), 2);   // 3 columns do not pass with wrap
    EXPECT_EQ(PanoInpaint::levelCount(128, 64, false), 7); // ... 4 x 2 fails, one halving more
    // 4 = 2^2 gives 3 levels, and the same halving of 2^30 would give 31. The expected 30 is where
    // the count stops.
    EXPECT_EQ(PanoInpaint::levelCount(1 << 30, 1 << 30, false), 30);

    PmdImage pyramid;
    FmbBlendHelpers::allocPyramid(&pyramid, 3, 4, 4, tPixelType::pixRGBA15, 0, false);
    ASSERT_EQ(pyramid.size(), 3u);
    const int sizes[3][2] = {{4, 4}, {2, 2}, {1, 1}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(pyramid[size_t(k)]->width, sizes[k][0]);
        EXPECT_EQ(pyramid[size_t(k)]->height, sizes[k][1]);
        EXPECT_TRUE(isEmpty(pixelAt(pyramid[size_t(k)], 0, 0), tPixelType::pixRGBA15)) << "new levels are empty";
    }
    // The same variable takes the next pyramid, so the first set of levels is freed before that.
    FmbBlendHelpers::freePyramid(pyramid);
    // Wrapped widths halve by truncation; stripe-high levels grow by (h + 7) / 2.
    FmbBlendHelpers::allocPyramid(&pyramid, 3, 101, 1000, tPixelType::pixRGBAHalf, 64, true);
    // With a stripe height of 64 the image height of 1000 plays no part: level 0 is 64 rows high,
    // then (64 + 7) / 2 = 35 and (35 + 7) / 2 = 21. The widths are 101, 50 and 25.
    EXPECT_EQ(pyramid[1]->width, 50);
    EXPECT_EQ(pyramid[2]->width, 25);
    EXPECT_EQ(pyramid[0]->height, 64);
    EXPECT_EQ(pyramid[1]->height, 35);
    EXPECT_EQ(pyramid[2]->height, 21);
    FmbBlendHelpers::freePyramid(pyramid);
}

TEST_F(Inpaint, OneRowImageTakesTheMeanOfItsValidPixels)
{
    BlenderOptions options;
    for (tPixelType t : kWorkingTypes) {
        auto image = workingImage(6, 1, t, [](int x, int, double c[3]) { c[0] = 0.1 * x; c[1] = 0.5; c[2] = 0.2; },
                                  [](int x, int) { return x == 1 || x == 4; });
        // An image one row high has a single level, so there is no coarser level to expand into
        // the holes. They take the mean colour of the row and the same marker as other filled
        // pixels.
        PanoInpaint::inpaint(image.get(), options, false);
        // Valid columns 0, 2, 3, 5: blue mean (0 + 0.2 + 0.3 + 0.5) / 4.
        for (int x : {1, 4}) {
            const Px4 p = pixelAt(image.get(), x, 0);
            EXPECT_NEAR(p.c[0], 0.25, 2 * unitOf(t)) << nameOf(t);
            EXPECT_NEAR(p.c[1], 0.5, 2 * unitOf(t)) << nameOf(t);
            EXPECT_DOUBLE_EQ(p.alpha, markerOf(t)) << nameOf(t);
        }
    }
}

TEST_F(Inpaint, Rgba16ImageIsLeftUnchanged)
{
    BlenderOptions options;
    // Column 3 is empty and must still be empty afterwards, as the comparison covers the holes as
    // well as the valid pixels.
    auto image = workingImage(8, 8, tPixelType::pixRGBA16, [](int x, int y, double c[3]) { c[0] = c[1] = c[2] = (x + y) / 20.0; },
                              [](int x, int) { return x == 3; });
    const auto before = bytesOf(image.get());
    PanoInpaint::inpaint(image.get(), options, false);
    EXPECT_EQ(bytesOf(image.get()), before);
}

TEST_F(Inpaint, SinglePixelHoleTakesTheSurroundingColour)
{
    BlenderOptions options;
    const double colour[3] = {0.2, 0.55, 0.9};
    for (tPixelType t : kWorkingTypes) {
        // The surroundings have one colour, so the weighted means on all levels should return it.
        // The tolerance is 1% of each channel, for example 0.002 on 0.2.
        auto image = workingImage(32, 24, t, [&](int, int, double c[3]) { std::copy(colour, colour + 3, c); },
                                  [](int x, int y) { return x == 13 && y == 9; });
        const auto before = bytesOf(image.get());
        PanoInpaint::inpaint(image.get(), options, false);
        const Px4 p = pixelAt(image.get(), 13, 9);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(p.c[k], colour[k], 0.01 * colour[k]) << nameOf(t) << " channel " << k;
        EXPECT_DOUBLE_EQ(p.alpha, markerOf(t)) << nameOf(t);
        // Only the hole changed.
        auto after = bytesOf(image.get());
        // The pixel's bytes start at (9 * 32 + 13) * bytesPerPixel, which is 301 * 8 = 2408 for
        // 15-bit. Putting the old pixel back there has to restore the whole image, so a change
        // anywhere else would show.
        const size_t at = (size_t(9) * 32 + 13) * size_t(image->bytesPerPixel);
        std::copy(before.begin() + long(at), before.begin() + long(at) + image->bytesPerPixel, after.begin() + long(at));
        EXPECT_EQ(after, before) << nameOf(t);
    }
}

TEST_F(Inpaint, LargeHoleInAGradientStaysInTheRangeAroundIt)
{
    BlenderOptions options;
    // The hole covers columns 40 to 79 and rows 30 to 69. With the ring of 8 around it that is
    // columns 32 to 87 and rows 22 to 77, all inside the image, so the loops below need no
    // clipping.
    const int w = 128, h = 96, hx = 40, hy = 30, hs = 40;
    const auto colour = [](int x, int y, double c[3]) {
        c[0] = 0.1 + 0.005 * x + 0.002 * y;
        c[1] = 0.8 - 0.004 * y;
        c[2] = 0.3 + 0.001 * x;
    };
    const auto hole = [&](int x, int y) { return x >= hx && x < hx + hs && y >= hy && y < hy + hs; };
    for (tPixelType t : kWorkingTypes) {
        auto image = workingImage(w, h, t, colour, hole);
        const auto before = bytesOf(image.get());
        dumpPng(image.get(), "inpaint_gradient_before.png");
        PanoInpaint::inpaint(image.get(), options, false);
        dumpPng(image.get(), "inpaint_gradient_" + nameOf(t) + ".png");
        // The range of the valid pixels within 8 of the hole.
        double lo[3] = {1e9, 1e9, 1e9}, hi[3] = {-1e9, -1e9, -1e9};
        for (int y = hy - 8; y < hy + hs + 8; ++y)
            for (int x = hx - 8; x < hx + hs + 8; ++x) {
                if (hole(x, y))
                    continue;
                const Px4 p = pixelAt(image.get(), x, y);
                for (int k = 0; k < 3; ++k) {
                    lo[k] = std::min(lo[k], p.c[k]);
                    hi[k] = std::max(hi[k], p.c[k]);
                }
            }
        const double tol = 2 * unitOf(t);
        // Values out of range are counted and reported once per layout, since the hole has 1600
        // pixels with three channels each.
        int outside = 0;
        for (int y = hy; y < hy + hs; ++y)
            for (int x = hx; x < hx + hs; ++x) {
                const Px4 p = pixelAt(image.get(), x, y);
                EXPECT_DOUBLE_EQ(p.alpha, markerOf(t));
                for (int k = 0; k < 3; ++k)
                    if (p.c[k] < lo[k] - tol || p.c[k] > hi[k] + tol)
                        ++outside;
            }
        EXPECT_EQ(outside, 0) << nameOf(t);
        // Valid pixels are kept bit for bit.
        const auto after = bytesOf(image.get());
        const size_t bpp = size_t(image->bytesPerPixel);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (!hole(x, y)) {
                    const size_t at = (size_t(y) * w + x) * bpp;
                    ASSERT_TRUE(std::equal(after.begin() + long(at), after.begin() + long(at + bpp), before.begin() + long(at)))
                        << nameOf(t) << " at " << x << ", " << y;
                }
    }
}

// A textured image with holes of several sizes, one across the top edge and one at the sides.
std::unique_ptr<StreamImage> holedTexture(int w, int h, tPixelType t)
{
    return workingImage(
        w, h, t,
        [w](int x, int y, double c[3]) {
            // The angle makes one full turn over the width, so the blue and green waves meet at
            // the side edges.
            const double a = 2 * M_PI * x / w;
            c[0] = 0.5 + 0.3 * std::sin(a) + 0.1 * std::cos(0.3 * y);
            c[1] = 0.4 + 0.2 * std::cos(2 * a + 0.05 * y);
            c[2] = 0.1 + 0.001 * y + 0.05 * ((x * 7 + y * 13) % 11) / 11.0;
        },
        [w](int x, int y) {
            const bool blob = (x - 90) * (x - 90) + (y - 70) * (y - 70) < 900;
            const bool top = x > 150 && x < 190 && y < 12;
            // For w = 301 these are columns 0 to 8 and 294 to 300. When the image wraps they form
            // one hole 16 columns wide, over rows 41 to 99.
            const bool sides = (x < 9 || x >= w - 7) && y > 40 && y < 100;
            const bool dots = (x % 37 == 5) && (y % 23 == 3);
            return blob || top || sides || dots;
        });
}

TEST_F(Inpaint, ResultDoesNotDependOnStripesWorkersOrBudget)
{
    const int w = 301, h = 157;
    for (tPixelType t : kWorkingTypes) {
        std::vector<uint8_t> reference;
        struct Run { bool striped; int workers; bool tightBudget; };
        // The first run, without stripes and with one worker, supplies the reference for its
        // layout. The others change stripes, workers and budget against it.
        const Run runs[] = {{false, 1, false}, {true, 1, false}, {true, 8, false}, {false, 8, false}, {true, 8, true}};
        for (const Run& run : runs) {
            // The limits are set before the image is made, so that it is built with the small
            // blocks. Four blocks of 16384 bytes hold 65536 bytes, while the 15-bit image alone
            // has 301 * 157 * 8 = 378056, so it cannot stay in memory whole.
            DiskStreamImgManager::setBlockBytesOverride(run.tightBudget ? 16384 : 0);
            if (run.tightBudget)
                DiskStreamImgManager::setAllowedMemoryBlocks(4);
            // The counter runs on across runs and tests, so the difference is checked and not its
            // value.
            const int64_t swappedBefore = DiskStreamImgManager::totalSwappedOut;
            Workers workers(run.workers);
            BlenderOptions options;
            options.striped = run.striped;
            options.stripeHeight = 64;
            auto image = holedTexture(w, h, t);
            PanoInpaint::inpaint(image.get(), options, true);
            auto result = bytesOf(image.get());
            if (run.tightBudget) {
                EXPECT_GT(DiskStreamImgManager::totalSwappedOut, swappedBefore) << "the small budget really swaps";
            }
            if (reference.empty())
                reference = result;
            else
                EXPECT_TRUE(result == reference) << nameOf(t) << " striped " << run.striped << " workers " << run.workers
                                                 << " tight " << run.tightBudget;
            // The image is released before the block size and the budget go back to normal, so it
            // does not live across the change.
            image.reset();
            DiskStreamImgManager::setBlockBytesOverride(0);
            DiskStreamImgManager::updateAllowedMemoryBlocks();
        }
        // Every hole is filled.
        auto image = holedTexture(w, h, t);
        BlenderOptions options;
        PanoInpaint::inpaint(image.get(), options, true);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_FALSE(isEmpty(pixelAt(image.get(), x, y), t)) << nameOf(t) << " " << x << ", " << y;
    }
}

TEST_F(Inpaint, WrappedFillContinuesAcrossTheSides)
{
    const int w = 301, h = 157;
    for (tPixelType t : kWorkingTypes) {
        auto image = holedTexture(w, h, t);
        dumpPng(image.get(), "inpaint_texture_before.png");
        BlenderOptions options;
        PanoInpaint::inpaint(image.get(), options, true);
        dumpPng(image.get(), "inpaint_texture_" + nameOf(t) + ".png");
        // Across the side seam the filled colour steps no more than between neighbours inside.
        double seam = 0.0, inside = 0.0;
        // Rows 45 to 94 lie inside the side hole, so columns 0 and 300, which touch when wrapped,
        // are both filled. Columns 2 and 3 are filled as well and give the usual step between
        // neighbours.
        for (int y = 45; y < 95; ++y) {
            const Px4 first = pixelAt(image.get(), 0, y), last = pixelAt(image.get(), w - 1, y);
            const Px4 a = pixelAt(image.get(), 2, y), b = pixelAt(image.get(), 3, y);
            for (int k = 0; k < 3; ++k) {
                seam = std::max(seam, std::fabs(first.c[k] - last.c[k]));
                inside = std::max(inside, std::fabs(a.c[k] - b.c[k]));
            }
        }
        // Up to twice the inner step is allowed, and never less than 0.01, so a nearly flat fill
        // does not fail on rounding. An inner step of 0.002 allows 0.01, one of 0.02 allows 0.04.
        EXPECT_LE(seam, std::max(2.0 * inside, 0.01)) << nameOf(t);
    }
}

} // namespace
