/*
 * Checks how opacity falls off towards excluded pixels and the image border, from the
 * one-dimensional distance pass up to the finished transparency channel. The feathering tests fill
 * an image, give a Mask a bitmap, call createAlphaBlendChannel and read A back, against values
 * worked out by hand or by exhaustive search. Integer pixels hold transparency, with 0 opaque and
 * a top byte of 255 empty; half and float pixels hold opacity, with zero or less empty. A Mask
 * without a bitmap takes another path, a fixed vignette.
 */
#include "engine/imaging/buffers/distance_transform.h"
#include "engine/imaging/buffers/mask.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <vector>

using namespace cbl;

namespace {

template <typename P> void fill(tbaseImageData& img, typename P::component_type colour, typename P::component_type a)
{
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            P& p = img.row<P>(y)[x];
            p.B = p.G = p.R = colour;
            p.A = a;
        }
}

// Takes f by value because DT_1D gets a mutable pointer to it, and supplies the scratch arrays, z
// with one element more than v. The range is both input and output, so the caller must set
// minValue and maxValue before the call.
std::vector<float> transform(std::vector<float> f, float& minValue, float& maxValue)
{
    const size_t n = f.size();
    std::vector<float> d(n);
    std::vector<int32_t> v(n);
    std::vector<float> z(n + 1);
    VXRenderer::edt work{f.data(), d.data(), v.data(), z.data()};
    VXRenderer::NFT_2::DT_1D(int(n), work, minValue, maxValue);
    return d;
}

} // namespace

TEST(DistanceTransform, SquaredDistanceToTheNearestZero)
{
    // Large but finite: subtracting two such values gives 0, where two real infinities would give
    // NaN.
    const float inf = 1e32f;
    struct Case {
        const char* name;
        std::vector<float> f, d;
        float minValue, maxValue;
    };
    // Each result is the minimum over j of (i - j)^2 + f[j]. In the finite offsets case, cell 3
    // gets min(9 + 0, 4 + 5, 1 + 0.5, 0 + 9) = 1.5, so a nonzero cell can be the nearest source
    // and a cell's own value can lose.
    const std::vector<Case> cases = {
        {"zeros at both ends", {0, inf, inf, inf, 0}, {0, 1, 4, 1, 0}, 0, 4},
        {"one zero at the start", {0, inf, inf, inf}, {0, 1, 4, 9}, 0, 9},
        {"one zero in the middle", {inf, inf, 0, inf}, {4, 1, 0, 1}, 0, 4},
        {"finite offsets", {0, 5, 0.5f, 9}, {0, 1, 0.5f, 1.5f}, 0, 1.5f},
        {"single cell", {3}, {3}, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts as an inverted range, so that the first result replaces both ends.
        float minValue = inf, maxValue = -inf;
        const std::vector<float> d = transform(c.f, minValue, maxValue);
        ASSERT_EQ(d.size(), c.d.size());
        for (size_t i = 0; i < d.size(); ++i)
            EXPECT_FLOAT_EQ(d[i], c.d[i]) << i;
        EXPECT_FLOAT_EQ(minValue, c.minValue);
        EXPECT_FLOAT_EQ(maxValue, c.maxValue);
    }
    // The range is only widened, never narrowed.
    float minValue = -5, maxValue = 100;
    // The results 0, 1, 0 lie inside -5..100, so neither end may move.
    transform({0, inf, 0}, minValue, maxValue);
    EXPECT_EQ(minValue, -5);
    EXPECT_EQ(maxValue, 100);
}

// Distances run to a frame of excluded cells just outside the image: 2 for the centre pixel, 1 for
// the other eight. The greatest, 2, exceeds 0.66 of the half diagonal 2.1213, so the half diagonal
// becomes the divisor. In 8 bits the centre gets 254 * (1 - 2 / 2.1213) = 14.5, cut to 14, and the
// rest 254 * (1 - 1 / 2.1213) = 134.3, cut to 134.
TEST(Feathering, ThreeByThreeRampsToTheHalfDiagonal)
{
    Mask mask;
    mask.bitmap = new BinaryImage(3, 3); // nothing excluded
    tbaseImageData img(3, 3, tPixelType::pixRGBA8);
    fill<pixRGBA8>(img, 90, 200);
    mask.createAlphaBlendChannel(&img);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            const pixRGBA8& p = img.row<pixRGBA8>(y)[x];
            EXPECT_EQ(p.A, x == 1 && y == 1 ? 14 : 134) << x << "," << y;
            EXPECT_EQ(p.R, 90); // colours untouched
        }

    // Half pixels store the opacity itself, so the quotients appear without inversion. The
    // starting value -1 means empty and must be overwritten, since the mask excludes nothing.
    tbaseImageData h(3, 3, tPixelType::pixRGBAHalf);
    fill<pixRGBAHalf>(h, half(0.5f), half(-1.0f));
    mask.createAlphaBlendChannel(&h);
    EXPECT_NEAR(float(h.row<pixRGBAHalf>(1)[1].A), 2.0 / 2.1213203, 1e-3);
    EXPECT_NEAR(float(h.row<pixRGBAHalf>(0)[0].A), 1.0 / 2.1213203, 1e-3);
}

TEST(Feathering, AllExcludedStaysEmpty)
{
    Mask mask;
    mask.bitmap = new BinaryImage(4, 3);
    // Sets the padding bits past column 3 as well; each row is one byte wide.
    std::fill(mask.bitmap->data, mask.bitmap->data + mask.bitmap->stride * 3, 0xff);
    tbaseImageData img(4, 3, tPixelType::pixRGBA16);
    fill<pixRGBA16>(img, 1000, 0);
    // No pixel is included, so the greatest distance is 0, and the result must still be the empty
    // value rather than the outcome of a division by it. The image starts opaque, so 65535 can
    // come only from this call.
    mask.createAlphaBlendChannel(&img);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(img.row<pixRGBA16>(y)[x].A, 65535);
}

TEST(Feathering, OpacityRisesAwayFromExcludedPixelsForEveryWorkingType)
{
    // Column 0 excluded; opacity must grow with the distance to it and to the border.
    const int W = 9, H = 9;
    Mask mask;
    mask.bitmap = new BinaryImage(W, H);
    for (int y = 0; y < H; ++y)
        mask.bitmap->setBit(0, y);
    const tPixelType types[] = {tPixelType::pixRGBA8, tPixelType::pixRGBA16, tPixelType::pixRGBAHalf,
                                tPixelType::pixRGBAFloat};
    for (tPixelType type : types) {
        SCOPED_TRACE(int(type));
        tbaseImageData img(W, H, type);
        std::vector<double> opacity(W * H);
        // Starts each type fully opaque, so the empty pixels found in column 0 below must come
        // from the mask.
        switch (type) {
        case tPixelType::pixRGBA8: fill<pixRGBA8>(img, 1, 0); break;
        case tPixelType::pixRGBA16: fill<pixRGBA16>(img, 1, 0); break;
        case tPixelType::pixRGBAHalf: fill<pixRGBAHalf>(img, half(0.5f), half(1.0f)); break;
        default: fill<pixRGBAFloat>(img, 0.5f, 1.0f); break;
        }
        mask.createAlphaBlendChannel(&img);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                double o;
                bool empty;
                // Turns each type's A back into an opacity from 0 to 1, so that one set of checks
                // serves them all. Transparency 254 or 65279 is the last value that is not empty.
                // For an empty integer pixel o comes out slightly negative, as 1 - 255 / 254, and
                // the range checks skip it.
                switch (type) {
                case tPixelType::pixRGBA8: {
                    const int t = img.row<pixRGBA8>(y)[x].A;
                    empty = t == 255, o = 1.0 - t / 254.0;
                    break;
                }
                case tPixelType::pixRGBA16: {
                    const int t = img.row<pixRGBA16>(y)[x].A;
                    empty = t >= 65280, o = 1.0 - t / 65279.0;
                    break;
                }
                case tPixelType::pixRGBAHalf: o = float(img.row<pixRGBAHalf>(y)[x].A), empty = o <= 0; break;
                default: o = img.row<pixRGBAFloat>(y)[x].A, empty = o <= 0; break;
                }
                EXPECT_EQ(empty, x == 0) << x << "," << y;
                if (!empty) {
                    EXPECT_GT(o, 0.0);
                    EXPECT_LE(o, 1.0);
                }
                opacity[y * W + x] = o;
            }
        // Along the middle row the distance is min(x, 9 - x, 5): it rises to 4 at x = 4 and 5,
        // the farthest pixels (maxD 4 stays below 0.66 of the half diagonal), then falls.
        const double* mid = &opacity[4 * W];
        // Starts at 2 because mid[0] belongs to the excluded column.
        for (int x = 2; x <= 4; ++x)
            EXPECT_GT(mid[x], mid[x - 1]) << x;
        EXPECT_NEAR(mid[5], mid[4], 1e-6);
        for (int x = 6; x < W; ++x)
            EXPECT_LT(mid[x], mid[x - 1]) << x;
        EXPECT_NEAR(mid[4], 1.0, 1e-3);
        // The tolerance covers 8-bit truncation: 254 * 0.75 = 190.5 is stored as 190, which reads
        // back as 0.252.
        EXPECT_NEAR(mid[1], 0.25, 4e-3);
        EXPECT_NEAR(opacity[0 * W + 5], opacity[8 * W + 5], 1e-6); // top and bottom alike
    }
}

TEST(Feathering, HalfOpacityHasAFloorOnLargeImages)
{
    // 1100 x 1100 without excluded pixels: maxD 550 exceeds 0.66 of the half diagonal
    // (777.8), so border pixels get t = 1 / 777.8, below the half floor of 1/512.
    const int n = 1100;
    Mask mask;
    mask.bitmap = new BinaryImage(n, n);
    tbaseImageData h(n, n, tPixelType::pixRGBAHalf);
    fill<pixRGBAHalf>(h, half(0.5f), half(1.0f));
    mask.createAlphaBlendChannel(&h);
    // Without the floor a border pixel of a large image would come ever closer to 0, which means
    // empty.
    EXPECT_EQ(float(h.row<pixRGBAHalf>(0)[0].A), float(half(1.0f / 512)));
    EXPECT_NEAR(float(h.row<pixRGBAHalf>(n / 2)[n / 2].A), 550.0 / 777.82, 1e-3);
    // Releases the half pixels before the larger float image is allocated.
    h.freeMemory();

    tbaseImageData f(n, n, tPixelType::pixRGBAFloat);
    fill<pixRGBAFloat>(f, 0.5f, 1.0f);
    mask.createAlphaBlendChannel(&f);
    EXPECT_NEAR(f.row<pixRGBAFloat>(0)[0].A, 1.0 / 777.817, 1e-6); // above the float floor
}

TEST(Feathering, MatchesBruteForceDistancesOnAnIrregularMask)
{
    // 37 columns: more than two batches of columns, the last one partial.
    const int W = 37, H = 23;
    Mask mask;
    mask.bitmap = new BinaryImage(W, H);
    unsigned seed = 12345;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // The fixed seed gives the same mask on each run, and unsigned overflow wraps by
            // definition. The test below uses the upper bits because the low bits of such a
            // generator repeat with short periods.
            seed = seed * 1103515245u + 12345u;
            if ((seed >> 16) % 23 == 0)
                mask.bitmap->setBit(x, y);
        }
    tbaseImageData img(W, H, tPixelType::pixRGBAFloat);
    fill<pixRGBAFloat>(img, 0.5f, 1.0f);
    mask.createAlphaBlendChannel(&img);

    // Nearest excluded cell of the (W + 2) x (H + 2) grid, the frame included.
    auto excluded = [&](int cx, int cy) {
        return cx == 0 || cy == 0 || cx == W + 1 || cy == H + 1 || mask.bitmap->bit(cx - 1, cy - 1);
    };
    std::vector<double> dist(W * H);
    double maxD = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Larger than any squared distance in this grid; the frame guarantees that it is
            // replaced.
            int best = 1 << 30;
            for (int cy = 0; cy < H + 2; ++cy)
                for (int cx = 0; cx < W + 2; ++cx)
                    if (excluded(cx, cy))
                        best = std::min(best, (cx - x - 1) * (cx - x - 1) + (cy - y - 1) * (cy - y - 1));
            dist[y * W + x] = std::sqrt(double(best));
            maxD = std::max(maxD, dist[y * W + x]);
        }
    const double hd = 0.5 * std::sqrt(double(W * W + H * H));
    // Restates the rule for the divisor. Here the half diagonal is 21.8 and no pixel of the 23
    // rows is farther than 12 from the frame, below 0.66 * 21.8 = 14.4, so the greatest distance
    // is used.
    const double range = maxD > 0.66 * hd ? hd : maxD;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float a = img.row<pixRGBAFloat>(y)[x].A;
            if (mask.bitmap->bit(x, y)) {
                EXPECT_EQ(a, -1.0f) << x << "," << y;
            } else {
                EXPECT_NEAR(a, std::min(1.0, dist[y * W + x] / range), 1e-6) << x << "," << y;
            }
        }
}

TEST(Vignette, WithoutBitmapEveryPixelGetsTheFixedVignette)
{
    struct Case {
        tPixelType type;
        double centre, corner;
    };
    // The corner values are the faintest that still count as not empty for integers, and small
    // positive floors for half and float, so the vignette never empties a border pixel.
    const Case cases[] = {
        {tPixelType::pixRGBA8, 0, 254},
        {tPixelType::pixRGBA16, 0, 65279},
        {tPixelType::pixRGBAHalf, 1, 1.0 / 512},
        {tPixelType::pixRGBAFloat, 1, 1.0 / 32768},
    };
    Mask none;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        tbaseImageData img(8, 6, c.type);
        // Start with every pixel empty: the vignette writes them all the same.
        switch (c.type) {
        case tPixelType::pixRGBA8: fill<pixRGBA8>(img, 3, 255); break;
        case tPixelType::pixRGBA16: fill<pixRGBA16>(img, 3, 65535); break;
        case tPixelType::pixRGBAHalf: fill<pixRGBAHalf>(img, half(0.5f), half(-1.0f)); break;
        default: fill<pixRGBAFloat>(img, 0.5f, -1.0f); break;
        }
        none.createAlphaBlendChannel(&img);
        auto a = [&](int x, int y) -> double {
            switch (c.type) {
            case tPixelType::pixRGBA8: return img.row<pixRGBA8>(y)[x].A;
            case tPixelType::pixRGBA16: return img.row<pixRGBA16>(y)[x].A;
            case tPixelType::pixRGBAHalf: return float(img.row<pixRGBAHalf>(y)[x].A);
            default: return img.row<pixRGBAFloat>(y)[x].A;
            }
        };
        EXPECT_NEAR(a(4, 3), c.centre, 1e-6);
        EXPECT_NEAR(a(0, 0), c.corner, 1e-6);
        // Offsets are measured from (4, 3) in half widths and half heights, so column 0 and row 0
        // lie exactly on the border while column 7 and row 5 do not. This point reaches the border
        // through its row, the next one through its column.
        EXPECT_NEAR(a(7, 0), c.corner, 1e-6);
        EXPECT_NEAR(a(0, 5), c.corner, 1e-6);
        EXPECT_NEAR(a(4, 0), c.corner, 1e-6); // the whole top row lies on the border
    }
    // A pixel halfway out: u = 0.5, v = 0, F = 0.25.
    tbaseImageData img(8, 6, tPixelType::pixRGBA8);
    none.createAlphaBlendChannel(&img);
    // 254 * 0.25 = 63.5, cut to 63.
    EXPECT_EQ(img.row<pixRGBA8>(3)[6].A, 63);
}
