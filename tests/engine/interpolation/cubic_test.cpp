#include "kernel_test_support.h"
#include <cmath>

using namespace vxtest;
using cbl::pixRGBA16;
using cbl::pixRGBA8;
using cbl::pixRGBAFloat;
using cbl::pixRGBAHalf;

namespace {

template <class Src> class CubicKernels : public ::testing::Test {};
TYPED_TEST_SUITE(CubicKernels, SourceKinds);

// Float image, opaque zeros with 1.0 in blue at one pixel: a sample then reads one weight.
template <class Src> std::unique_ptr<Src> deltaImage(int dx, int dy)
{
    return makeImage<Src, pixRGBAFloat>(12, 12, [=](int x, int y) {
        return opaque<pixRGBAFloat>(x == dx && y == dy ? 1.0 : 0.0, 0.0, 0.0);
    });
}

TYPED_TEST(CubicKernels, WeightsOfEachKind)
{
    const struct {
        Kind kind;
        double f;
        float w[4];
    } cases[] = {
        {Kind::Normal, 0.5, {-0.09375f, 0.59375f, 0.59375f, -0.09375f}},
        {Kind::Alpha, 0.5, {-0.09375f, 0.59375f, 0.59375f, -0.09375f}},
        {Kind::Sharper, 0.5, {-0.125f, 0.625f, 0.625f, -0.125f}},
        {Kind::Softer, 0.5, {-0.0625f, 0.5625f, 0.5625f, -0.0625f}},
        {Kind::Normal, 0.25, {-0.10546875f, 0.87890625f, 0.26171875f, -0.03515625f}},
        {Kind::Normal, 0.0, {0.0f, 1.0f, 0.0f, 0.0f}},
        {Kind::Sharper, 0.0, {0.0f, 1.0f, 0.0f, 0.0f}},
        {Kind::Softer, 0.0, {0.0f, 1.0f, 0.0f, 0.0f}},
    };
    const int d = 5; // the delta's column (then row)
    auto columnDelta = deltaImage<TypeParam>(d, d);
    for (const auto& c : cases) {
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(testing::Message() << kindName(c.kind) << " f " << c.f << " tap " << k);
            const int floorAt = d + 1 - k; // tap k of the window lies at floor - 1 + k
            EXPECT_EQ(sample<pixRGBAFloat>(*columnDelta, c.kind, floorAt + c.f, d).B, c.w[k]);
            EXPECT_EQ(sample<pixRGBAFloat>(*columnDelta, c.kind, d, floorAt + c.f).B, c.w[k]);
        }
    }
}

TYPED_TEST(CubicKernels, CentreTapEmptyAtHalfFractions)
{
    const struct {
        Kind kind;
        double missing;
        double present; // weight of the tap right of the empty one
    } cases[] = {
        {Kind::Normal, 0.3525390625, 0.59375 * 0.59375},
        {Kind::Sharper, 0.390625, 0.625 * 0.625},
        {Kind::Softer, 0.31640625, 0.5625 * 0.5625},
    };
    // Empty at (4, 4); a 1.0 at (5, 4), the tap right of it; zeros elsewhere.
    auto img = makeImage<TypeParam, pixRGBAFloat>(10, 10, [](int x, int y) {
        if (x == 4 && y == 4)
            return px<pixRGBAFloat>(0, 0, 0, -1);
        return opaque<pixRGBAFloat>(x == 5 && y == 4 ? 1.0 : 0.0, 0.5, 0.5);
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(kindName(c.kind));
        const pixRGBAFloat out = sample<pixRGBAFloat>(*img, c.kind, 4.5, 4.5);
        EXPECT_NEAR(out.B, c.present / (1.0 - c.missing), 1e-6);
        EXPECT_NEAR(out.G, 0.5, 1e-6); // a uniform channel keeps its value
        EXPECT_EQ(out.A, -1.0f);        // a tie picks the upper left centre tap
    }
}

TYPED_TEST(CubicKernels, LeftRightTopAndBottomBorders)
{
    const int w = 10, h = 8;
    auto img = makeImage<TypeParam, pixRGBA8>(w, h, [](int, int) { return px<pixRGBA8>(100, 150, 200, 3); });
    enum Expect { Kept, KeptAlphaEmpty, Empty };
    const struct {
        double x, y;
        Expect expect;
    } cases[] = {
        {-0.5, 3.0, KeptAlphaEmpty}, // half the weight outside: factor 2, alpha of column -1
        {-0.49, 3.0, Kept},
        {-0.75, 3.0, Empty}, // 0.7734375 outside
        {w - 0.5, 3.0, Kept},
        {w - 0.25, 3.0, Empty},
        {4.0, -0.5, KeptAlphaEmpty}, // rows outside, columns inside
        {4.0, h - 0.5, Kept},
        {-1.0, 3.0, Empty},
    };
    for (Kind kind : kCubicKinds) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << kindName(kind) << " at " << c.x << ", " << c.y);
            const pixRGBA8 out = sample<pixRGBA8>(*img, kind, c.x, c.y);
            if (c.expect == Empty) {
                EXPECT_TRUE(sameBits(out, emptyPixel<pixRGBA8>()));
                continue;
            }
            if (c.x == -0.5 || c.y == -0.5) {
                EXPECT_EQ(out.B, 100); // weights 0.5 inside, renormalised exactly
                EXPECT_EQ(out.R, 200);
            } else {
                EXPECT_NEAR(out.B, 100, 1);
                EXPECT_NEAR(out.R, 200, 1);
            }
            EXPECT_EQ(out.A, c.expect == Kept ? 3 : 255);
        }
    }
}

// A position on a pixel centre returns the pixel, whatever its neighbours, on the border too.
TYPED_TEST(CubicKernels, PixelCentresReturnThePixel)
{
    forEachPixelType([](auto tag) {
        using P = typename decltype(tag)::type;
        SCOPED_TRACE(typeName<P>());
        auto value = [](int x, int y) {
            if ((x + y) % 3 == 0)
                return emptyPixel<P>();
            return px<P>(0.1 * x, 0.05 * y, 0.3, std::is_integral_v<typename P::component_type> ? x : 0.5);
        };
        auto img = makeImage<TypeParam, P>(5, 4, value);
        for (Kind kind : kAllKinds)
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 5; ++x) {
                    SCOPED_TRACE(testing::Message() << kindName(kind) << " " << x << ", " << y);
                    EXPECT_TRUE(sameBits(sample<P>(*img, kind, x, y), value(x, y)));
                }
    });
}

// A hair below a whole number the floor comes out one higher with a tiny negative fraction;
// the sample still lands on that pixel.
TYPED_TEST(CubicKernels, JustBelowAPixelCentre)
{
    auto img = makeImage<TypeParam, pixRGBAFloat>(6, 6, [](int x, int y) { return px<pixRGBAFloat>(0.1 * x, 0.1 * y, 0.5, 0.2 + 0.1 * x); });
    const double below = std::nextafter(3.0, 0.0);
    for (Kind kind : kAllKinds) {
        SCOPED_TRACE(kindName(kind));
        const pixRGBAFloat out = sample<pixRGBAFloat>(*img, kind, below, below);
        EXPECT_NEAR(out.B, 0.3, 1e-6);
        EXPECT_NEAR(out.G, 0.3, 1e-6);
        EXPECT_NEAR(out.A, 0.5, 1e-6);
    }
}

TYPED_TEST(CubicKernels, OvershootIsClampedForIntegersAndKeptForFloats)
{
    auto step8 = makeImage<TypeParam, pixRGBA8>(8, 4, [](int x, int) { return px<pixRGBA8>(x < 4 ? 0 : 255, 0, 0, 0); });
    auto stepF = makeImage<TypeParam, pixRGBAFloat>(8, 4, [](int x, int) { return opaque<pixRGBAFloat>(x < 4 ? 0 : 1, 0, 0); });
    for (Kind kind : {Kind::Normal, Kind::Sharper, Kind::Softer, Kind::Alpha}) {
        SCOPED_TRACE(kindName(kind));
        bool over = false, under = false;
        for (double x = 1.125; x < 6; x += 0.25) {
            const float f = sample<pixRGBAFloat>(*stepF, kind, x, 1.0).B;
            const int b = sample<pixRGBA8>(*step8, kind, x, 1.0).B;
            if (f > 1.0f) {
                over = true;
                EXPECT_EQ(b, 255) << x;
            }
            if (f < 0.0f) {
                under = true;
                EXPECT_EQ(b, 0) << x;
            }
        }
        EXPECT_TRUE(over);
        EXPECT_TRUE(under);
    }
}

TYPED_TEST(CubicKernels, UniformHalfAndFloatAreasKeepTheirValue)
{
    auto check = [](auto tag) {
        using P = typename decltype(tag)::type;
        const P v = px<P>(0.3, 0.6, 0.9, 0.8);
        auto img = makeImage<TypeParam, P>(9, 9, [&](int, int) { return v; });
        for (Kind kind : kAllKinds)
            for (double x : {2.3, 4.5, 6.71875})
                for (double y : {1.25, 3.5, 5.9}) {
                    SCOPED_TRACE(testing::Message() << typeName<P>() << " " << kindName(kind) << " " << x << ", " << y);
                    const P out = sample<P>(*img, kind, x, y);
                    const double tol = std::is_same_v<P, pixRGBAHalf> ? 1e-3 : 1e-6;
                    for (int c = 0; c < 4; ++c)
                        EXPECT_NEAR(comp(out, c), comp(v, c), tol);
                }
    };
    check(TypeTag<pixRGBAHalf>{});
    check(TypeTag<pixRGBAFloat>{});
}

// Solves weight(t) = target for t in [lo, hi] where weight is monotonic.
template <class F> double solve(F weight, double target, double lo, double hi)
{
    const bool rising = weight(hi) > weight(lo);
    for (int i = 0; i < 60; ++i) {
        const double mid = 0.5 * (lo + hi);
        ((weight(mid) < target) == rising ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}
double normalInner(double t) { return ((1.25 * t - 2.25) * t) * t + 1.0; }
double normalOuter(double t) { return ((3.75 - 0.75 * t) * t - 6.0) * t + 3.0; }

// One empty tap in row y = 3 at column 4; the sample on that row puts the tap's whole
// weight on one column weight.
TYPED_TEST(CubicKernels, AlphaKindToleratesLessThanAQuarterMissing)
{
    auto img = makeImage<TypeParam, pixRGBAFloat>(10, 8, [](int x, int y) {
        return x == 4 && y == 3 ? px<pixRGBAFloat>(0, 0, 0, -1) : px<pixRGBAFloat>(0.5, 0.25, 0.75, 0.6);
    });
    const struct {
        double x;
        bool empty;
    } cases[] = {
        {4.0 + solve(normalInner, 0.3, 0.0, 1.0), true},        // tap weight 0.3
        {4.0 + solve(normalInner, 0.2, 0.0, 1.0), false},       // 0.2: factor 1 / 0.8
        {5.0 + solve(normalOuter, -0.05, 1.0, 4.0 / 3.0) - 1.0, false}, // -0.05: factor 1 / 1.05
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        const pixRGBAFloat out = sample<pixRGBAFloat>(*img, Kind::Alpha, c.x, 3.0);
        if (c.empty) {
            EXPECT_TRUE(sameBits(out, emptyPixel<pixRGBAFloat>()));
            continue;
        }
        EXPECT_NEAR(out.B, 0.5, 1e-6);
        EXPECT_NEAR(out.G, 0.25, 1e-6);
        EXPECT_NEAR(out.A, 0.6, 1e-6); // opacity interpolated like a colour
    }
    // fx 0, fy 0.25: the empty tap one row down weighs 0.26171875.
    EXPECT_TRUE(sameBits(sample<pixRGBAFloat>(*img, Kind::Alpha, 4.0, 2.25), emptyPixel<pixRGBAFloat>()));
    const pixRGBAFloat normal = sample<pixRGBAFloat>(*img, Kind::Normal, 4.0, 2.25);
    EXPECT_NEAR(normal.B, 0.5, 1e-6);
    EXPECT_EQ(normal.A, 0.6f);
}

TYPED_TEST(CubicKernels, AlphaKindRenormalisesByTheMissingWeight)
{
    // Zeros except a 1.0 right of the empty tap: the result is that tap's weight / (1 - W).
    auto img = makeImage<TypeParam, pixRGBAFloat>(10, 8, [](int x, int y) {
        if (x == 4 && y == 3)
            return px<pixRGBAFloat>(0, 0, 0, -1);
        return opaque<pixRGBAFloat>(x == 5 && y == 3 ? 1.0 : 0.0, 0, 0);
    });
    const double t = solve(normalInner, 0.2, 0.0, 1.0);
    const double missing = float(normalInner(t));
    const double right = float(normalInner(1.0 - t));
    EXPECT_NEAR(sample<pixRGBAFloat>(*img, Kind::Alpha, 4.0 + t, 3.0).B, right / (1.0 - missing), 1e-6);
}

TYPED_TEST(CubicKernels, AlphaKindTruncatesInterpolatedTransparency)
{
    // Transparency steps from 0 to 254: the overshoot beside the step reaches 255, the marker.
    auto img = makeImage<TypeParam, pixRGBA8>(8, 4, [](int x, int) { return px<pixRGBA8>(90, 90, 90, x < 4 ? 0 : 254); });
    const pixRGBA8 high = sample<pixRGBA8>(*img, Kind::Alpha, 4.5, 1.0);
    EXPECT_EQ(high.A, 255);
    const pixRGBA8 low = sample<pixRGBA8>(*img, Kind::Alpha, 2.5, 1.0);
    EXPECT_EQ(low.A, 0); // undershoot clamped
    EXPECT_EQ(sample<pixRGBA8>(*img, Kind::Alpha, 3.5, 1.0).A, 127);
}

} // namespace
