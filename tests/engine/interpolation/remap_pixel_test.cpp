// One pixel sampled with the image's own mode, and block averages into 8-bit pixels.
#include "kernel_test_support.h"
#include <cmath>
#include <limits>
#include <vector>

using namespace vxtest;
using cbl::pixRGBA16;
using cbl::pixRGBA8;
using cbl::tbaseImageData;
using cbl::tInterpolationMode;

namespace {

// 5 x 3: blue the column, green the row, red a mix, alpha present but varying.
template <class P> std::unique_ptr<tbaseImageData> patternImage()
{
    // Alpha runs from 0 to 4, well below the empty value, and blue with green identifies each
    // pixel, so a sample taken from a wrong neighbour cannot pass.
    return makeImage<tbaseImageData, P>(5, 3, [](int x, int y) { return px<P>(10 * x, 20 * y, 7 * x + y, x); });
}

template <class P> P poison()
{
    // Blue 1 occurs neither in the pattern, whose blues are multiples of 10, nor in the empty
    // pixel, so an output that was not written is recognised.
    P p;
    p.B = 1;
    p.G = 2;
    p.R = 3;
    p.A = 4;
    return p;
}

template <class P> void nearestCases()
{
    auto img = patternImage<P>();
    img->mode = cbl::modeNearest;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The expected pixels fit adding 0.5 and cutting towards zero: -1.4 becomes -0.9 and so column
    // 0, 3.5 becomes column 4, while -1.5 becomes -1 and is outside. The accepted range is
    // therefore open at both ends, from -1.5 to the size minus 0.5.
    const struct {
        double x, y;
        int column, row; // -1: the empty pixel
    } cases[] = {
        {-1.4, 0.0, 0, 0},      {-1.5, 0.0, -1, -1},    {4.5, 0.0, -1, -1}, // w - 0.5
        {4.49, 0.0, 4, 0},      {3.5, 1.49, 4, 1},      {2.0, -1.49, 2, 0},
        {0.0, 2.49, 0, 2},      {0.0, 2.5, -1, -1},     {nan, 0.0, -1, -1},
        {0.0, nan, -1, -1},     {1e300, 0.0, -1, -1},   {-1e300, 1.0, -1, -1},
        {0.0, 3e9, -1, -1},
    };
    // NaN and values beyond the range of int have no defined conversion to int, so the position
    // must be judged while it is still a double.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << typeName<P>() << " at " << c.x << ", " << c.y);
        P out = poison<P>();
        img->remapPixel(c.x, c.y, out);
        if (c.column < 0) {
            EXPECT_TRUE(sameBits(out, emptyPixel<P>()));
        } else {
            EXPECT_TRUE(sameBits(out, img->template row<P>(c.row)[c.column]));
        }
    }
}

TEST(RemapPixel, NearestTakesThePixelWhosePositionRoundsIntoTheImage)
{
    nearestCases<pixRGBA8>();
    nearestCases<pixRGBA16>();
}

template <class P> void unknownModes()
{
    auto img = patternImage<P>();
    // One mode is negative and two are above the kernel modes, so both ends of the mode check are
    // exercised.
    for (const int mode : {13, -1, 1000}) {
        img->mode = tInterpolationMode(mode);
        P out = poison<P>();
        img->remapPixel(1.0, 1.0, out);
        EXPECT_TRUE(sameBits(out, poison<P>())) << typeName<P>() << " mode " << mode;
    }
}

TEST(RemapPixel, ModesOutsideTheTableLeaveTheOutputAlone)
{
    unknownModes<pixRGBA8>();
    unknownModes<pixRGBA16>();
}

// The kernel of each mode 0..11, in mode order, without wrap.
template <class P> std::vector<Kernel<tbaseImageData, P>> kernelsByMode()
{
    using T = cbl::tImageTransform<tbaseImageData>;
    // The index in this list is the mode number, since kernelModes casts it to tInterpolationMode.
    // Sinc16 has to stay at 5 and spline64 at 11; a swapped pair would compare different kernels.
    return {&T::bilinearInterpolator<P, false>,       &T::bicubicNormalInterpolator<P, false>,
            &T::pixelBilinearAlphaRGBAi<P, false>,    &T::bicubicSharperInterpolator<P, false>,
            &T::bicubicSofterInterpolator<P, false>,  &T::sinc16Interpolator<P, false>,
            &T::sinc36Interpolator<P, false>,         &T::sinc64Interpolator<P, false>,
            &T::sinc256Interpolator<P, false>,        &T::spline16Interpolator<P, false>,
            &T::spline36Interpolator<P, false>,       &T::spline64Interpolator<P, false>};
}

// Column 3 has alpha 255, which is an empty pixel in 8 bits but just a slight transparency in 16,
// where only 65535 is empty. The same image thus tests holes in one type and varying alpha in the
// other.
template <class P> void kernelModes()
{
    // 12 x 9, so the widest window (16 taps) meets borders from inside and out.
    auto img = makeImage<tbaseImageData, P>(12, 9, [](int x, int y) { return px<P>(10 * x, 20 * y, 7 * x + y, x == 3 ? 255 : 0); });
    // The image ends at column 11 and row 8, so (11.2, 8.6) lies just past the last pixel centres
    // and (-2.0, 1.0) lies clearly outside on the left. (0.0, 0.0) has no fraction at all.
    const double positions[][2] = {{1.3, 0.7}, {-0.6, 1.2}, {11.2, 8.6}, {5.5, 4.5}, {0.0, 0.0}, {-2.0, 1.0}, {6.25, 3.8}};
    const auto kernels = kernelsByMode<P>();
    for (int m = 0; m < int(kernels.size()); ++m) {
        img->mode = tInterpolationMode(m);
        for (const auto& p : positions) {
            SCOPED_TRACE(::testing::Message() << typeName<P>() << " mode " << m << " at " << p[0] << ", " << p[1]);
            P got = poison<P>();
            img->remapPixel(p[0], p[1], got);
            // Both outputs start from the same poison, so the comparison also holds where a kernel
            // leaves a component unwritten.
            P want = poison<P>();
            ((*img).*kernels[size_t(m)])(p[0], p[1], want);
            EXPECT_TRUE(sameBits(got, want));
        }
    }
}

TEST(RemapPixel, ModesZeroToElevenAreTheKernelsWithoutWrap)
{
    kernelModes<pixRGBA8>();
    kernelModes<pixRGBA16>();
}

// --- averageArea ---

pixRGBA8 average8(tbaseImageData& img, int x, int y, int size, int offset = 0)
{
    // The template argument of averageArea is the pixel type of the source; the result has 8 bits
    // in either helper.
    pixRGBA8 out = poison<pixRGBA8>();
    img.averageArea<pixRGBA8>(x, y, size, out, offset);
    return out;
}
pixRGBA8 average16(tbaseImageData& img, int x, int y, int size, int offset = 0)
{
    pixRGBA8 out = poison<pixRGBA8>();
    img.averageArea<pixRGBA16>(x, y, size, out, offset);
    return out;
}

TEST(AverageArea, MeansAreTruncatedInBlueGreenRedOrderWithOpaqueAlpha)
{
    // The blues add up to 47, so the mean is 11.75 and rounding would give 12 instead of 11. Red
    // is 0, 3, 6 and 9 with a mean of 4.5. The three colours differ, so swapped channels show.
    const int blues[4] = {10, 11, 12, 14};
    auto img = makeImage<tbaseImageData, pixRGBA8>(2, 2, [&](int x, int y) {
        return px<pixRGBA8>(blues[2 * y + x], 100, 3 * (2 * y + x), 0);
    });
    const pixRGBA8 out = average8(*img, 0, 0, 2);
    EXPECT_EQ(out.B, 11); // 11.75
    EXPECT_EQ(out.G, 100);
    EXPECT_EQ(out.R, 4); // 4.5
    EXPECT_EQ(out.A, 0);
}

TEST(AverageArea, BlocksAreClampedToTheImageAndEmptyPixelsSkipped)
{
    // 6 x 5, blue = 10 x + y; pixel (1, 1) empty.
    auto img = makeImage<tbaseImageData, pixRGBA8>(6, 5, [](int x, int y) {
        return px<pixRGBA8>(10 * x + y, 0, 0, x == 1 && y == 1 ? 255 : 0);
    });
    // The divisor is the number of pixels used, not size squared: the block at (0, 0) adds 0, 10
    // and 1 and divides by 3, giving 3, where counting the empty pixel would give 22 / 4 = 5. In
    // the last case x + size passes the largest int by 953, so a wrapped end would be negative.
    const struct {
        int x, y, size;
        int blue; // -1: all bytes 255
    } cases[] = {
        {4, 3, 4, (43 + 53 + 44 + 54) / 4}, // past the right and bottom edges: the 2 x 2 corner
        {-1, -1, 2, 0},                     // only (0, 0) lies inside
        {0, 0, 2, (0 + 10 + 1) / 3},        // (1, 1) is empty
        {1, 1, 1, -1},                      // nothing but the empty pixel
        {6, 0, 3, -1},                      // right of the image
        {0, -3, 3, -1},                     // above it
        {0, 0, 0, -1},                      // no block at all
        {2, 2, -4, -1},
        {2147483600, 0, 1000, -1},          // the end must not wrap round
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y << " size " << c.size);
        const pixRGBA8 out = average8(*img, c.x, c.y, c.size);
        // With no pixel to average there is no divisor, and the result is the empty pixel, 255 in
        // every byte.
        if (c.blue < 0) {
            EXPECT_TRUE(sameBits(out, px<pixRGBA8>(255, 255, 255, 255)));
        } else {
            EXPECT_EQ(out.B, c.blue);
            EXPECT_EQ(out.A, 0);
        }
    }
}

TEST(AverageArea, SixteenBitSourcesGiveTheHighByte)
{
    // The result is the value shifted right by 8, not scaled by 255 / 65535: 256 gives 1, where
    // scaling would cut 0.996 down to 0. 65279 is one below 255 * 256 and so gives 254.
    const struct {
        int value, expected;
    } cases[] = {{65535, 255}, {65280, 255}, {65279, 254}, {256, 1}, {255, 0}};
    for (const auto& c : cases) {
        auto img = makeImage<tbaseImageData, pixRGBA16>(3, 3, [&](int, int) { return px<pixRGBA16>(c.value, c.value, c.value, 0); });
        const pixRGBA8 out = average16(*img, 0, 0, 3);
        EXPECT_EQ(out.B, c.expected) << c.value;
        EXPECT_EQ(out.R, c.expected) << c.value;
        EXPECT_EQ(out.A, 0);
    }
    // Only alpha 65535 is empty in 16 bits.
    auto img = makeImage<tbaseImageData, pixRGBA16>(2, 1, [](int x, int) { return px<pixRGBA16>(x ? 1000 : 3000, 0, 0, x ? 65535 : 65534); });
    // Alpha 65534 still counts as present. Only the 3000 is averaged, giving 11; with the empty
    // pixel included the mean would be 2000 and the result 7.
    EXPECT_EQ(average16(*img, 0, 0, 2).B, 3000 >> 8);
}

TEST(AverageArea, OffsetsAreAddedAndClampedBeforeAveraging)
{
    // Offsets are in units of the source, so in 16 bits 1000 + 280 = 1280 gives 5 after the shift.
    // 65500 + 100 must stop at 65535, as wrapping to 64 would turn white into black. 100 +
    // 2147483647 does not fit an int, yet must still end at 255.
    const struct {
        int value, offset, expected;
        bool sixteen;
    } cases[] = {
        {250, 20, 255, false}, {10, -20, 0, false}, {100, 5, 105, false},
        {65500, 100, 255, true}, {300, -200, 0, true}, {1000, 280, 5, true},
        {100, 2147483647, 255, false}, {100, -2147483647, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value << " + " << c.offset);
        pixRGBA8 out;
        if (c.sixteen) {
            auto img = makeImage<tbaseImageData, pixRGBA16>(2, 2, [&](int, int) { return px<pixRGBA16>(c.value, c.value, 0, 0); });
            out = average16(*img, 0, 0, 2, c.offset);
        } else {
            auto img = makeImage<tbaseImageData, pixRGBA8>(2, 2, [&](int, int) { return px<pixRGBA8>(c.value, c.value, 0, 0); });
            out = average8(*img, 0, 0, 2, c.offset);
        }
        EXPECT_EQ(out.B, c.expected);
        EXPECT_EQ(out.G, c.expected);
        // The offset applies to the colours only; alpha stays opaque even where a colour is pushed
        // to its limit.
        EXPECT_EQ(out.A, 0);
    }
}

} // namespace
