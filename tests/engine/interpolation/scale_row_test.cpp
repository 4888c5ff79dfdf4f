// One row resampled to a new width into float components.
#include "engine/interpolation/image_scale.h"
#include <gtest/gtest.h>
#include <cmath>
#include <cstdint>
#include <vector>

using cbl::tImageScale;
using cbl::tInterpolationMode;

namespace {

// Lies outside all values the cases expect, overshoot included, and is a whole number that float
// holds exactly, so an untouched element still compares equal.
constexpr float kUnwritten = -12345.0f;

// Single-channel rows keep the tables short; channels are checked separately.
std::vector<float> scaled8(const std::vector<uint8_t>& in, int newCount, tInterpolationMode mode, int channels = 1)
{
    std::vector<float> out(size_t(newCount) * channels + 1, kUnwritten); // one guard past the end
    // Counts are in pixels, not bytes, and the 1 before the mode is the size of one component in
    // bytes; 16-bit rows pass 2.
    tImageScale::getScaledRow(in.data(), out.data(), newCount, int(in.size()) / channels, channels, 1, mode);
    EXPECT_EQ(out.back(), kUnwritten) << "wrote past the row";
    out.pop_back();
    return out;
}

void expectRow(const std::vector<float>& got, const std::vector<double>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 1e-4) << "pixel " << i;
}

TEST(ScaledRow, EnlargingShrinkingAndCopying)
{
    // Shrinking averages the source that each output pixel covers. From 5 to 2 that is 2.5 pixels,
    // so pixel 2 is shared: (10 + 50 + 10) / 2.5 = 28 and (10 + 90 + 0) / 2.5 = 40. Enlarging
    // samples at i * old / new and repeats the last pixel beyond the end.
    const double p[5] = {10, 50, 20, 90, 0};
    const struct {
        const char* name;
        std::vector<uint8_t> in;
        int newCount;
        tInterpolationMode mode;
        std::vector<double> want;
    } cases[] = {
        {"doubled linearly, last pixel repeated", {0, 100}, 4, cbl::modeBilinear, {0, 50, 100, 100}},
        {"tripled linearly", {0, 90}, 6, cbl::modeBilinear, {0, 30, 60, 90, 90, 90}},
        {"nearest keeps the floor", {7, 9, 11}, 6, cbl::modeNearest, {7, 7, 9, 9, 11, 11}},
        {"halved", {10, 20, 30, 40}, 2, cbl::modeBilinear, {15, 35}},
        {"halved whatever the mode", {10, 20, 30, 40}, 2, cbl::modeBicubicSharper, {15, 35}},
        {"five to two",
         {10, 50, 20, 90, 0},
         2,
         cbl::modeBilinear,
         {(p[0] + p[1] + 0.5 * p[2]) / 2.5, (0.5 * p[2] + p[3] + p[4]) / 2.5}},
        {"to one pixel: the mean", {1, 2, 3, 4, 5, 6}, 1, cbl::modeBilinear, {3.5}},
        {"same width copies", {0, 255, 17}, 3, cbl::modeBicubicNormal, {0, 255, 17}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRow(scaled8(c.in, c.newCount, c.mode), c.want);
    }
}

// Catmull-Rom at t of (p0, p1, p2, p3).
double catmullRom(double p0, double p1, double p2, double p3, double t)
{
    // Yields p1 at t = 0 and p2 at t = 1. At 0.5 the weights are -1/16, 9/16, 9/16, -1/16.
    return 0.5 * (2 * p1 + t * ((p2 - p0) + t * ((2 * p0 - 5 * p1 + 4 * p2 - p3) + t * (3 * p1 - p0 - 3 * p2 + p3))));
}

TEST(ScaledRow, CubicReplacesNeighboursOutsideTheRowByThePixelItself)
{
    const std::vector<uint8_t> in = {0, 100, 40, 200};
    // Doubling puts the odd outputs at t = 0.5. Output 5 mixes 100, 40, 200, 40 into 126.25; with
    // the last pixel, 200, as right neighbour it would be 116.25, so the two rules can be told
    // apart.
    const std::vector<float> out = scaled8(in, 8, cbl::modeBicubicNormal);
    const double a = in[0], b = in[1], c = in[2], d = in[3];
    expectRow(out, {
                       a,
                       catmullRom(a, a, b, c, 0.5), // left of pixel 0 is pixel 0
                       b,
                       catmullRom(a, b, c, d, 0.5),
                       c,
                       catmullRom(b, c, d, c, 0.5), // i + 2 past the end is pixel i
                       d,
                       catmullRom(c, d, d, d, 0.5), // both right neighbours are the last pixel
                   });
    // Overshoot is kept, not clamped.
    const std::vector<float> edge = scaled8({0, 0, 255, 255}, 8, cbl::modeBicubicNormal);
    // Output 1 mixes 0, 0, 0, 255 into -255 / 16 = -15.9; output 5 mixes 0, 255, 255, 255 into
    // 270.9.
    EXPECT_LT(edge[1], 0.0f);
    EXPECT_GT(edge[5], 255.0f);
}

TEST(ScaledRow, OtherModesDoNotWriteWhenEnlarging)
{
    // For these modes the output row is left alone, so a caller that enlarges with them finds
    // whatever the buffer held before.
    for (const int mode : {2, 3, 5, 11, 13, -1}) {
        const std::vector<float> out = scaled8({1, 2}, 4, tInterpolationMode(mode));
        for (const float v : out)
            EXPECT_EQ(v, kUnwritten) << "mode " << mode;
    }
}

TEST(ScaledRow, ChannelsAreResampledApartAndSixteenBitValuesKeepTheirScale)
{
    // Two 4-channel pixels doubled: each channel on its own.
    const std::vector<uint8_t> in = {0, 10, 200, 255, 100, 30, 0, 255};
    const std::vector<float> out = scaled8(in, 4, cbl::modeBilinear, 4);
    expectRow(out, {0, 10, 200, 255, 50, 20, 100, 255, 100, 30, 0, 255, 100, 30, 0, 255});

    const std::vector<uint16_t> wide = {65535, 1000, 0, 3};
    std::vector<float> halved(2 + 1, kUnwritten);
    tImageScale::getScaledRow(reinterpret_cast<const unsigned char*>(wide.data()), halved.data(), 2, 4, 1, 2,
                              cbl::modeBilinear);
    // (65535 + 1000) / 2: the value keeps its 16-bit range and its fraction, with no rescaling to
    // 0 to 255.
    EXPECT_FLOAT_EQ(halved[0], 33267.5f);
    EXPECT_FLOAT_EQ(halved[1], 1.5f);
    EXPECT_EQ(halved[2], kUnwritten);
}

TEST(ScaledRow, EmptyCountsWriteNothing)
{
    const std::vector<uint8_t> in = {1, 2, 3};
    std::vector<float> out(4, kUnwritten);
    const std::pair<int, int> counts[] = {{0, 3}, {4, 0}, {-1, 3}, {4, -2}};
    for (const auto& c : counts) {
        tImageScale::getScaledRow(in.data(), out.data(), c.first, c.second, 1, 1, cbl::modeBilinear);
        for (const float v : out)
            EXPECT_EQ(v, kUnwritten);
    }
    // Equal counts would otherwise be a plain copy, so zero channels are tried on that way as
    // well.
    tImageScale::getScaledRow(in.data(), out.data(), 3, 3, 0, 1, cbl::modeBilinear);
    EXPECT_EQ(out[0], kUnwritten);
}

} // namespace
