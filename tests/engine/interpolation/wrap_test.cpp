#include "kernel_test_support.h"

using namespace vxtest;
using cbl::pixRGBA8;
using cbl::pixRGBAFloat;

namespace {

template <class Src> class WrapKernels : public ::testing::Test {};
TYPED_TEST_SUITE(WrapKernels, SourceKinds);

// Every column different, some pixels empty, so a wrong tap shows.
template <class P> P patterned(int x, int y)
{
    if ((x * 7 + y * 3) % 11 == 0)
        return emptyPixel<P>();
    const bool integral = std::is_integral_v<typename P::component_type>;
    const double scale = integral ? (sizeof(typename P::component_type) == 1 ? 1.0 : 250.0) : 1.0 / 255.0;
    return px<P>(scale * (20 + 9 * x), scale * (3 * y + 40), scale * ((x * y) % 200), integral ? (x * 5 + y) % 60 : 0.25 + 0.01 * x);
}

const double kXs[] = {-1.0, -0.75, -0.5, -0.25, 0.0, 0.375, 0.5, 1.5, 5.25, 9.5, 10.0, 10.5, 11.75};
const double kYs[] = {0.0, 0.5, 2.25, 5.75, 6.5};

TYPED_TEST(WrapKernels, XAndXPlusWidthAgree)
{
    const int w = 12, h = 7;
    forEachPixelType([&](auto tag) {
        using P = typename decltype(tag)::type;
        auto img = makeImage<TypeParam, P>(w, h, patterned<P>);
        for (Kind kind : kAllKinds)
            for (double x : kXs)
                for (double y : kYs) {
                    SCOPED_TRACE(testing::Message() << typeName<P>() << " " << kindName(kind) << " " << x << ", " << y);
                    EXPECT_TRUE(sameBits(sample<P, true>(*img, kind, x, y), sample<P, true>(*img, kind, x + w, y)));
                }
    });
}

// A wrapped sample equals the unwrapped sample of the image turned by a few columns, bit for
// bit: the taps beyond either side come from the other side and nothing is renormalised.
TYPED_TEST(WrapKernels, ColumnsBeyondASideComeFromTheOtherSide)
{
    const int w = 12, h = 7, turn = 4;
    forEachPixelType([&](auto tag) {
        using P = typename decltype(tag)::type;
        auto img = makeImage<TypeParam, P>(w, h, patterned<P>);
        auto turned = makeImage<TypeParam, P>(w, h, [&](int x, int y) { return patterned<P>((x - turn + w) % w, y); });
        for (Kind kind : kAllKinds)
            for (double x : {-1.0, -0.75, -0.5, -0.25, 0.5, 3.5, 10.5, 11.0, 11.5})
                for (double y : kYs) {
                    const double xt = x + turn < w ? x + turn : x + turn - w; // inside the turned image
                    SCOPED_TRACE(testing::Message() << typeName<P>() << " " << kindName(kind) << " " << x << ", " << y);
                    EXPECT_TRUE(sameBits(sample<P, true>(*img, kind, x, y), sample<P, false>(*turned, kind, xt, y)));
                }
    });
}

TYPED_TEST(WrapKernels, DomainEndsBelowTwiceTheWidth)
{
    const int w = 12, h = 7;
    auto img = makeImage<TypeParam, pixRGBA8>(w, h, [](int x, int y) { return px<pixRGBA8>(x, y, 1, 0); });
    for (Kind kind : kAllKinds) {
        SCOPED_TRACE(kindName(kind));
        EXPECT_TRUE(sameBits(sample<pixRGBA8, true>(*img, kind, 2.0 * w, 3.0), emptyPixel<pixRGBA8>()));
        EXPECT_TRUE(sameBits(sample<pixRGBA8, true>(*img, kind, -1.01, 3.0), emptyPixel<pixRGBA8>()));
        EXPECT_TRUE(sameBits(sample<pixRGBA8, true>(*img, kind, 5.0, -1.5), emptyPixel<pixRGBA8>()));
        EXPECT_FALSE(isEmptyResult(sample<pixRGBA8, true>(*img, kind, 2.0 * w - 0.5, 3.0)));
        // Rows never wrap: at the top border the alpha comes from row -1.
        EXPECT_TRUE(isEmptyResult(sample<pixRGBA8, true>(*img, kind, 5.0, -0.75)));
    }
}

// In a 1-pixel-wide image a column left of the image stays outside after its one step and
// is an empty tap; nothing is read beside the row.
TYPED_TEST(WrapKernels, OnePixelWideImage)
{
    auto img = makeImage<TypeParam, pixRGBAFloat>(1, 5, [](int, int y) { return px<pixRGBAFloat>(0.1 * (y + 1), 0.5, 0.5, 0.9); });
    if constexpr (std::is_same_v<TypeParam, MemorySource>)
        img->poisonGuards(px<pixRGBAFloat>(1e30, 1e30, 1e30, 1.0));
    for (Kind kind : kAllKinds)
        for (double x : {-1.0, -0.75, -0.5, -0.25, 0.0, 0.5, 1.0, 1.75}) {
            SCOPED_TRACE(testing::Message() << kindName(kind) << " " << x);
            const pixRGBAFloat out = sample<pixRGBAFloat, true>(*img, kind, x, 2.0);
            EXPECT_NEAR(out.B, 0.3, 1e-6);
            EXPECT_NEAR(out.A, 0.9, 1e-6);
        }
}

} // namespace

namespace {

using cbl::tbaseImageData;
using cbl::VXRenderer::StreamImage;

// The streamed wrap instances give bit for bit what the in-memory ones give.
TEST(WrapKernelsAcrossSources, StreamedEqualsInMemory)
{
    const int w = 12, h = 7;
    forEachPixelType([&](auto tag) {
        using P = typename decltype(tag)::type;
        auto memory = makeImage<tbaseImageData, P>(w, h, patterned<P>);
        auto stream = makeImage<StreamImage, P>(w, h, patterned<P>);
        for (Kind kind : kAllKinds)
            for (double x = -1.0; x < 2.0 * w; x += 0.6875)
                for (double y : kYs) {
                    SCOPED_TRACE(testing::Message() << typeName<P>() << " " << kindName(kind) << " " << x << ", " << y);
                    EXPECT_TRUE(sameBits(sample<P, true>(*stream, kind, x, y), sample<P, true>(*memory, kind, x, y)));
                }
    });
}

} // namespace
