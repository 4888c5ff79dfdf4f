// Weights, pixel centres, the domain, wrap and overshoot of the spline and sinc kernels on
// every source kind.
#include "spline_sinc_test_support.h"
#include <cmath>
#include <limits>

using namespace vxtest;
using cbl::pixRGBA16;
using cbl::pixRGBA8;
using cbl::pixRGBAFloat;
using cbl::pixRGBAHalf;

namespace {

template <class Src> class SplineSincKernels : public ::testing::Test {};
TYPED_TEST_SUITE(SplineSincKernels, SourceKinds);

const float* tableOf(Wide k)
{
    switch (k) {
    case Wide::Sinc16: return cbl::kernelLUTs::sinc16_lut;
    case Wide::Sinc36: return cbl::kernelLUTs::sinc36_lut;
    case Wide::Sinc64: return cbl::kernelLUTs::sinc64_lut;
    default: return cbl::kernelLUTs::sinc256_lut;
    }
}

// A float image of opaque zeros with 1.0 in blue at (d, d): a sample on row d then returns
// the column weight of the tap that lands on the delta.
template <class Src> std::vector<float> columnWeights(Src& delta, int d, Wide kind, double f)
{
    const int n = windowOf(kind);
    std::vector<float> w;
    for (int k = 0; k < n; ++k) {
        const int floorAt = d - k + n / 2 - 1; // tap k lies at floor + k - n/2 + 1
        w.push_back(sample<pixRGBAFloat>(delta, kind, floorAt + f, d).B);
    }
    return w;
}

TYPED_TEST(SplineSincKernels, ColumnWeights)
{
    const int d = 15; // every window of every kind lies inside
    auto delta = makeImage<TypeParam, pixRGBAFloat>(32, 32, [=](int x, int y) {
        return opaque<pixRGBAFloat>(x == d && y == d ? 1.0 : 0.0, 0.0, 0.0);
    });
    const struct {
        Wide kind;
        double f;
        std::vector<double> w;
        double tol;
    } cases[] = {
        {Wide::Spline16, 0.25, {-23 / 320.0, 273 / 320.0, 83 / 320.0, -13 / 320.0}, 1e-7},
        {Wide::Spline16, 0.5, {-3 / 40.0, 23 / 40.0, 23 / 40.0, -3 / 40.0}, 1e-7},
        {Wide::Spline36, 0.5, {3 / 152.0, -9 / 76.0, 91 / 152.0, 91 / 152.0, -9 / 76.0, 3 / 152.0}, 1e-7},
        {Wide::Spline64, 0.5, {-3 / 568.0, 9 / 284.0, -9 / 71.0, 341 / 568.0, 341 / 568.0, -9 / 71.0, 9 / 284.0, -3 / 568.0}, 1e-7},
        // the float values themselves
        {Wide::Spline64, 0.25, {-0.0051045604, 0.030627362, -0.12250945, 0.88128543, 0.26924273, -0.067631401, 0.016907850, -0.0028179749}, 0},
        {Wide::Sinc16, 0.5, {-0.0625, 0.5625, 0.5625, -0.0625}, 1e-6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << kindName(c.kind) << " at " << c.f);
        const std::vector<float> w = columnWeights(*delta, d, c.kind, c.f);
        for (size_t k = 0; k < w.size(); ++k) {
            if (c.tol == 0) {
                EXPECT_FLOAT_EQ(w[k], float(c.w[k])) << "tap " << k;
            } else {
                EXPECT_NEAR(w[k], c.w[k], c.tol) << "tap " << k;
            }
        }
    }

    // Rounded once each, the spline weights need not sum to 1.
    const struct {
        Wide kind;
        double f, sum;
    } sums[] = {{Wide::Spline36, 0.25, 1.0 - std::ldexp(1.0, -25)}, {Wide::Spline64, 0.25, 1.0 - 23 * std::ldexp(1.0, -31)}};
    for (const auto& s : sums) {
        double total = 0;
        for (float w : columnWeights(*delta, d, s.kind, s.f))
            total += w;
        EXPECT_EQ(total, s.sum) << kindName(s.kind);
    }

    // The sinc kinds read table row int(f * 1024), truncated: 0.3 reads row 307, and every
    // fraction up to the next row reads the same.
    for (Wide kind : {Wide::Sinc16, Wide::Sinc36, Wide::Sinc64, Wide::Sinc256}) {
        const int n = windowOf(kind);
        for (double f : {0.3, 0.5, 0.5 + 0.9 / 1024, 0.999})
            for (int k = 0; k < n; ++k) {
                SCOPED_TRACE(testing::Message() << kindName(kind) << " at " << f << " tap " << k);
                const float entry = tableOf(kind)[int(f * 1024.0) * n + k];
                EXPECT_NEAR(columnWeights(*delta, d, kind, f)[size_t(k)], entry, 1e-7);
            }
    }
}

// The spline weights at a fraction of 0 are exactly (0, .., 1, .., 0): a sample on a pixel
// centre returns the pixel bit for bit, whatever its neighbours, on the borders too.
TYPED_TEST(SplineSincKernels, SplinesReturnThePixelOnItsCentre)
{
    forEachPixelType([](auto tag) {
        using P = typename decltype(tag)::type;
        SCOPED_TRACE(typeName<P>());
        auto value = [](int x, int y) {
            if ((x + 2 * y) % 3 == 0)
                return emptyPixel<P>();
            return px<P>(0.1 * x + 3, 0.05 * y + 2, 0.3, std::is_integral_v<typename P::component_type> ? x : 0.5);
        };
        auto img = makeImage<TypeParam, P>(7, 5, value);
        for (Wide kind : {Wide::Spline16, Wide::Spline36, Wide::Spline64})
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 7; ++x) {
                    SCOPED_TRACE(testing::Message() << kindName(kind) << " " << x << ", " << y);
                    EXPECT_TRUE(sameBits(sample<P>(*img, kind, x, y), value(x, y)));
                    EXPECT_TRUE(sameBits(sample<P, true>(*img, kind, x, y), value(x, y)));
                }
    });
}

// Positions outside the domain, NaN and infinities give the empty pixel and touch no row.
TYPED_TEST(SplineSincKernels, OutsideTheDomainIsEmpty)
{
    const int w = 10, h = 9;
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    const struct {
        double x, y;
        bool wrap;
    } cases[] = {
        {nan, 3, false}, {3, nan, false}, {nan, 3, true}, {3, nan, true},
        {w, 3, false},   {3, h, false},   {3, h, true},   {-1.0000001, 3, false},
        {3, -1.0000001, true}, {-1.0000001, 3, true}, {2.0 * w, 3, true}, {inf, 3, true},
        {-inf, 3, false}, {3, inf, false}, {1e300, 3, true}, {-1e300, -1e300, false},
    };
    forEachPixelType([&](auto tag) {
        using P = typename decltype(tag)::type;
        auto img = makeImage<TypeParam, P>(w, h, [](int x, int y) { return opaque<P>(x, y, 1); });
        for (Wide kind : kWideKinds)
            for (const auto& c : cases) {
                SCOPED_TRACE(testing::Message() << typeName<P>() << " " << kindName(kind) << (c.wrap ? " wrap " : " ") << c.x << ", " << c.y);
                EXPECT_TRUE(sameBits(sampleWrapped<P>(*img, kind, c.wrap, c.x, c.y), emptyPixel<P>()));
                if constexpr (std::is_same_v<TypeParam, FakeStreamSource>) {
                    EXPECT_TRUE(img->log(0).empty());
                }
            }
    });
}

// Every column different, some pixels empty, so a wrong tap shows.
template <class P> P patterned(int x, int y)
{
    if ((x * 7 + y * 3) % 11 == 0)
        return emptyPixel<P>();
    const bool integral = std::is_integral_v<typename P::component_type>;
    const double scale = integral ? (sizeof(typename P::component_type) == 1 ? 1.0 : 250.0) : 1.0 / 255.0;
    return px<P>(scale * (20 + 9 * x), scale * (3 * y + 40), scale * ((x * y) % 200), integral ? (x * 5 + y) % 60 : 0.25 + 0.01 * x);
}

// With wrap, a sample equals, bit for bit, the unwrapped sample of the image turned so that
// its window lies inside; x + width samples like x.
TYPED_TEST(SplineSincKernels, WrapTakesColumnsFromTheOtherSide)
{
    const int w = 24, h = 20;
    forEachPixelType([&](auto tag) {
        using P = typename decltype(tag)::type;
        auto img = makeImage<TypeParam, P>(w, h, patterned<P>);
        for (double x : {-1.0, -0.75, -0.5, 0.0, 0.25, 6.5, 17.75, 22.5, 23.0, 23.5}) {
            const int turn = (w / 2 - int(std::floor(x)) + w) % w;
            auto turned = makeImage<TypeParam, P>(w, h, [&](int tx, int ty) { return patterned<P>((tx - turn + w) % w, ty); });
            const double xt = x + turn < w ? x + turn : x + turn - w;
            for (Wide kind : kWideKinds)
                for (double y : {9.0, 9.5, 10.25}) {
                    SCOPED_TRACE(testing::Message() << typeName<P>() << " " << kindName(kind) << " " << x << ", " << y);
                    const P wrapped = sample<P, true>(*img, kind, x, y);
                    EXPECT_TRUE(sameBits(wrapped, sample<P, false>(*turned, kind, xt, y)));
                    if (x >= 0) {
                        EXPECT_TRUE(sameBits(wrapped, sample<P, true>(*img, kind, x + w, y)));
                    }
                }
        }
    });
}

// Negative lobes beside a step overshoot: integer types clamp, half and float keep it.
TYPED_TEST(SplineSincKernels, OvershootAtAStep)
{
    const int w = 20, h = 20, edge = 10; // columns from 10 on are bright
    forEachPixelType([&](auto tag) {
        using P = typename decltype(tag)::type;
        using C = typename P::component_type;
        const double bright = std::is_integral_v<C> ? double(std::numeric_limits<C>::max()) : 1.0;
        auto img = makeImage<TypeParam, P>(w, h, [&](int x, int) { return px<P>(x >= edge ? bright : 0, 0, 0, 0); });
        for (Wide kind : kWideKinds) {
            SCOPED_TRACE(testing::Message() << typeName<P>() << " " << kindName(kind));
            const double above = comp(sample<P>(*img, kind, edge + 0.5, 9), 0);
            const double below = comp(sample<P>(*img, kind, edge - 1.5, 9), 0);
            if (std::is_integral_v<C>) {
                EXPECT_EQ(above, bright);
                EXPECT_EQ(below, 0);
            } else {
                EXPECT_GT(above, 1.0);
                EXPECT_LT(below, 0.0);
            }
        }
    });
}

} // namespace
