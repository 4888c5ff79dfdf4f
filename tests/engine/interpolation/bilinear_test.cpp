/*
 * The bilinear kernel is run on each source type in SourceKinds to pin down where the empty pixel
 * begins, how colours are rounded, which tap supplies alpha and how empty taps are left out. Each
 * test builds an image from a function of the pixel position and reads it through sample, so the
 * expected values follow by hand from the tap weights. For integer pixels the largest alpha, 255
 * or 65535, marks an empty tap, and any lower value is a present pixel.
 */
#include "kernel_test_support.h"
#include <cmath>
#include <limits>

using namespace vxtest;
using cbl::pixRGBA16;
using cbl::pixRGBA8;
using cbl::pixRGBAFloat;

namespace {

template <class Src> class BilinearKernel : public ::testing::Test {};
TYPED_TEST_SUITE(BilinearKernel, SourceKinds);

// 8-bit, 100 x 20: blue is the column, alpha a present transparency that differs per column.
template <class Src> std::unique_ptr<Src> borderImage()
{
    return makeImage<Src, pixRGBA8>(100, 20, [](int x, int y) { return px<pixRGBA8>(x, 2 * x, y, x % 50); });
}

TYPED_TEST(BilinearKernel, BorderOfAnEightBitImage)
{
    auto img = borderImage<TypeParam>();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // AlphaOf99 and AlphaEmpty check alpha only; the other two compare the whole pixel.
    enum Expect { Empty, Column0, AlphaOf99, AlphaEmpty };
    const struct {
        double x;
        Expect expect;
    } cases[] = {
        {-1.0, Empty}, {-0.5, Column0}, {-0.51, Empty}, {99.49, AlphaOf99},
        {99.5, AlphaEmpty}, {100.0, Empty}, {nan, Empty},
    };
    // At -0.5 column 0 holds exactly half the weight, which is enough, and the alpha tie goes to
    // it as the right tap. At -0.51 it holds 0.49 and the result is empty. At 99.49 column 99 is
    // nearest and gives alpha 49; at 99.5 the tie goes to column 100, outside, so alpha is 255.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        const pixRGBA8 out = sample<pixRGBA8>(*img, Kind::Bilinear, c.x, 10.0);
        switch (c.expect) {
        case Empty: EXPECT_TRUE(sameBits(out, emptyPixel<pixRGBA8>())); break;
        case Column0: EXPECT_TRUE(sameBits(out, px<pixRGBA8>(0, 0, 10, 0))); break;
        case AlphaOf99: EXPECT_EQ(out.A, 99 % 50); break;
        case AlphaEmpty: EXPECT_EQ(out.A, 255); break;
        }
    }
    EXPECT_TRUE(sameBits(sample<pixRGBA8>(*img, Kind::Bilinear, 10.0, nan), emptyPixel<pixRGBA8>()));
    // Row 20 is the first one past the image, whose last row is 19.
    EXPECT_TRUE(sameBits(sample<pixRGBA8>(*img, Kind::Bilinear, 10.0, 20.0), emptyPixel<pixRGBA8>()));
}

TYPED_TEST(BilinearKernel, ResultIsTruncatedAndAlphaTieTakesTheRightTap)
{
    auto img = borderImage<TypeParam>();
    // Blue is 10.5 and truncates to 10; green is twice the column, so exactly 21.
    const pixRGBA8 out = sample<pixRGBA8>(*img, Kind::Bilinear, 10.5, 4.0); // taps 10 and 11
    EXPECT_EQ(out.B, 10);
    EXPECT_EQ(out.G, 21);
    EXPECT_EQ(out.A, 11); // fx = 0.5 picks column 11
    EXPECT_EQ(sample<pixRGBA8>(*img, Kind::Bilinear, 10.25, 4.5).R, 4); // fy = 0.5: rows 4 and 5, 4.5
    EXPECT_EQ(sample<pixRGBA8>(*img, Kind::Bilinear, 10.49, 4.0).A, 10);
}

TYPED_TEST(BilinearKernel, EmptyTapsAreDroppedAndTheRestRenormalised)
{
    // 2 x 2 of present taps except where marked empty.
    const auto make = [](bool lowerRightEmpty, bool rightEmpty) {
        return makeImage<TypeParam, pixRGBA8>(4, 4, [=](int x, int y) {
            if ((lowerRightEmpty && x == 2 && y == 2) || (rightEmpty && x == 2 && y == 1))
                return px<pixRGBA8>(200, 200, 200, 255);
            // The window used below has blue 30 and 60 in row 1, and 90 and 120 in row 2. The
            // emptied taps carry colour 200, so one that was wrongly summed would shift the
            // result.
            return px<pixRGBA8>(30 * (x + 2 * y - 2), 40, 50, 7);
        });
    };
    {
        auto img = make(true, false);
        const pixRGBA8 out = sample<pixRGBA8>(*img, Kind::Bilinear, 1.5, 1.5);
        EXPECT_EQ(out.B, 60); // mean of 30, 60 and 90: the missing quarter renormalised
        EXPECT_EQ(out.G, 40);
        EXPECT_EQ(out.A, 255); // the nearest tap is the empty one
    }
    {
        auto img = make(false, true);
        // fy is 0, so row 2 has no weight. The present tap gives 0.5 * 30, divided by the
        // remaining weight 0.5 that is 30 again; the alpha tie takes the empty right tap.
        const pixRGBA8 out = sample<pixRGBA8>(*img, Kind::Bilinear, 1.5, 1.0); // half the weight missing
        EXPECT_EQ(out.B, 30);
        EXPECT_EQ(out.A, 255);
    }
}

TYPED_TEST(BilinearKernel, SixteenBitTransparencyBelowTheMarkerIsPresent)
{
    // 65300 has 255 as its high byte, so a marker test on that byte alone would wrongly drop the
    // tap. Only 65535 is empty: the mean of 1000 and 3000 then becomes 3000 alone.
    for (int leftAlpha : {65300, 65534, 65535}) {
        SCOPED_TRACE(leftAlpha);
        auto img = makeImage<TypeParam, pixRGBA16>(2, 1, [=](int x, int) {
            return x == 0 ? px<pixRGBA16>(1000, 1000, 1000, leftAlpha) : px<pixRGBA16>(3000, 3000, 3000, 0);
        });
        const pixRGBA16 out = sample<pixRGBA16>(*img, Kind::Bilinear, 0.5, 0.0);
        EXPECT_EQ(out.B, leftAlpha == 65535 ? 3000 : 2000);
        // At 0.25 the left tap is nearest, so its alpha comes back unchanged, even when it is the
        // marker.
        EXPECT_EQ(sample<pixRGBA16>(*img, Kind::Bilinear, 0.25, 0.0).A, leftAlpha);
    }
}

TYPED_TEST(BilinearKernel, FloatSumsAreNotClamped)
{
    auto img = makeImage<TypeParam, pixRGBAFloat>(2, 2, [](int x, int) {
        return px<pixRGBAFloat>(x ? 3.0 : -1.0, 0.25, 0.5, 0.75);
    });
    // Blue is 0.75 * -1 + 0.25 * 3 = 0, which needs the negative tap to enter unclamped. At 0.75
    // it is -0.25 + 2.25 = 2, above 1 and kept.
    const pixRGBAFloat out = sample<pixRGBAFloat>(*img, Kind::Bilinear, 0.25, 0.5);
    EXPECT_FLOAT_EQ(out.B, 0.0f);
    EXPECT_FLOAT_EQ(sample<pixRGBAFloat>(*img, Kind::Bilinear, 0.75, 0.0).B, 2.0f);
    EXPECT_FLOAT_EQ(out.A, 0.75f);
}

} // namespace
