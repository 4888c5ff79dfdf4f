/*
 * Pins the arithmetic of alphaBlend, weightedAlphaBlend and averagePixel for 8-bit, 16-bit, half
 * and float pixels. Integer pixels store transparency, where 0 is opaque and a high byte of 255 is
 * empty; half and float pixels store opacity, where 1 is opaque and nothing above 0 is empty.
 * Wrappers run a blend on a copy and return its components for a table of exact results. Further
 * tests sweep properties: an empty source changes no destination byte, and blending two non-empty
 * pixels never yields an empty one.
 */
#include "common/pixel_blend.h"
#include "pixel_test_support.h"
#include <gtest/gtest.h>
#include <limits>

using namespace cbl;
using pixtest::components;
using pixtest::rgba8;
using pixtest::rgba16;
using pixtest::rgbaHalf;
using pixtest::rgbaFloat;

namespace {
// The destination is taken by value, so the blend changes a copy and the result can be returned
// inside a table row.
template <typename S, typename D> std::vector<double> over(void (*blend)(const S&, D&), const S& s, D d)
{
    blend(s, d);
    return components(d);
}
// The colours are mixed by the source's opacity: at t 128 its weight is 255 - 128 = 127, so 255
// over 0 gives 127 and 0 over 255 gives 128. The result keeps the more opaque alpha of the two: t
// 128 over t 200 leaves 128, over t 50 leaves 50.
template <typename S, typename D> std::vector<double> alpha(const S& s, const D& d) { return over(&alphaBlend<S, D>, s, d); }
// Near-equal alphas are mixed and clearly different ones pick a side. The 8-bit rows fit a source
// weight of 132 + 8c out of 255 for c from -16 to 15. With c = 10 that is 212, leaving 43 for the
// destination, and the alpha becomes (10 * 212 + 20 * 43) / 255, rounded to 12.
template <typename S, typename D> std::vector<double> weighted(const S& s, const D& d)
{
    return over(&weightedAlphaBlend<S, D>, s, d);
}
// The destination keeps its own alpha unless it was empty, in which case the source is copied
// whole. An empty source is not turned away here: 100 and 50 still give 75.
template <typename S, typename D> std::vector<double> average(const S& s, const D& d)
{
    return over(&averagePixel<S, D>, s, d);
}
} // namespace

// The expected numbers are exact results, including which way a value rounds, so a change in
// rounding or in a limit shows up even where the picture would look the same.
TEST(PixelBlend, GoldenValues)
{
    // In 16 bits only the high byte of the alpha counts: 0x8040 acts as 128 and is stored as
    // 0x8000, and 65535 * 127 / 255 gives 32639. The weighted rows there fit 123 - 8c, so equal
    // alphas split 123 to 132. The float rows fit 0.5 plus eight times the opacity difference: 1
    // over 0.95 gives 0.9. Averaging halves 8-bit values before adding, so 1 and 1 give 0, while
    // 16-bit values are added first and give 1. A fifth field is a tolerance for values that have
    // no exact binary form.
    pixtest::expectCases({
        // alphaBlend
        {"alpha 8 t 0 copies", alpha(rgba8(10, 20, 30, 0), rgba8(200, 100, 50, 200)), {10, 20, 30, 0}},
        {"alpha 8 t 128 over opaque", alpha(rgba8(255, 0, 100, 128), rgba8(0, 255, 100, 0)), {127, 128, 100, 0}},
        {"alpha 8 t 128 over t 200", alpha(rgba8(255, 0, 100, 128), rgba8(0, 255, 100, 200)), {127, 128, 100, 128}},
        {"alpha 8 t 128 over t 50", alpha(rgba8(255, 0, 100, 128), rgba8(0, 255, 100, 50)), {127, 128, 100, 50}},
        {"alpha 16 t below 256 copies colours", alpha(rgba16(1, 2, 3, 255), rgba16(9, 9, 9, 40000)), {1, 2, 3, 0}},
        {"alpha 16 uses the high byte", alpha(rgba16(65535, 0, 1000, 0x8040), rgba16(0, 65535, 1000, 65279)),
         {32639, 32896, 1000, 32768}},
        {"alpha 16 keeps opaque", alpha(rgba16(65535, 0, 1000, 0x8040), rgba16(0, 65535, 1000, 0)),
         {32639, 32896, 1000, 0}},
        {"alpha float half over", alpha(rgbaFloat(1, 0, 0.5f, 0.5f), rgbaFloat(0, 1, 0.5f, 0.25f)), {0.5, 0.5, 0.5, 0.5}},
        {"alpha float keeps higher opacity", alpha(rgbaFloat(1, 0, 0.5f, 0.5f), rgbaFloat(0, 1, 0.5f, 0.75f)),
         {0.5, 0.5, 0.5, 0.75}},
        {"alpha float opaque copies", alpha(rgbaFloat(0.25f, 0.5f, 2, 1), rgbaFloat(0, 1, 0.5f, 0.75f)), {0.25, 0.5, 2, 1}},
        {"alpha half half over", alpha(rgbaHalf(1, 0, 0.5f, 0.5f), rgbaHalf(0, 1, 0.5f, 0.25f)), {0.5, 0.5, 0.5, 0.5}},
        // The conversion rules hold in mixed pairs: float 0.5 is t 127, half 0.25 t 190, float 0.25 t 191.
        {"alpha float into 8", alpha(rgbaFloat(1, 1, 1, 0.5f), rgba8(0, 0, 0, 0)), {128, 128, 128, 0}},
        {"alpha half into 8 truncates", alpha(rgbaHalf(1, 1, 1, 0.25f), rgba8(0, 0, 0, 0)), {65, 65, 65, 0}},
        {"alpha float into 8 rounds", alpha(rgbaFloat(1, 1, 1, 0.25f), rgba8(0, 0, 0, 0)), {64, 64, 64, 0}},
        {"alpha 8 into float", alpha(rgba8(255, 0, 0, 0), rgbaFloat(0.5f, 0.5f, 0.5f, 0.5f)), {1, 0, 0, 1}},

        // weightedAlphaBlend, 8 bit: c = d.t - s.t
        {"weighted 8 c 20 copies", weighted(rgba8(10, 20, 30, 0), rgba8(200, 100, 50, 20)), {10, 20, 30, 0}},
        {"weighted 8 c 16 copies", weighted(rgba8(10, 20, 30, 4), rgba8(200, 100, 50, 20)), {10, 20, 30, 4}},
        {"weighted 8 c 15 source 252", weighted(rgba8(255, 0, 0, 5), rgba8(0, 255, 0, 20)), {252, 3, 0, 5}},
        {"weighted 8 c 10 source 212", weighted(rgba8(255, 0, 100, 10), rgba8(0, 255, 100, 20)), {212, 43, 100, 12}},
        {"weighted 8 c -16 source 4", weighted(rgba8(255, 0, 0, 36), rgba8(0, 255, 0, 20)), {4, 251, 0, 20}},
        {"weighted 8 c -17 no change", weighted(rgba8(255, 0, 0, 37), rgba8(0, 255, 0, 20)), {0, 255, 0, 20}},
        {"weighted 8 c -20 no change", weighted(rgba8(255, 0, 0, 40), rgba8(0, 255, 0, 20)), {0, 255, 0, 20}},
        {"weighted 8 into empty copies", weighted(rgba8(1, 2, 3, 200), rgba8(9, 9, 9, 255)), {1, 2, 3, 200}},
        // 16 bit: c = high byte of s.t - high byte of d.t, weights mirrored
        {"weighted 16 equal 123/132", weighted(rgba16(65535, 0, 0, 1000), rgba16(0, 65535, 0, 1000)),
         {31611, 33924, 0, 1000}},
        {"weighted 16 c -16 source 251", weighted(rgba16(65535, 0, 0, 0), rgba16(0, 65535, 0, 4096)),
         {64507, 1028, 0, 64}},
        {"weighted 16 c -17 copies", weighted(rgba16(65535, 0, 0, 0), rgba16(0, 65535, 0, 4352)), {65535, 0, 0, 0}},
        {"weighted 16 c 15 source 3", weighted(rgba16(65535, 0, 0, 3840), rgba16(0, 65535, 0, 0)), {771, 64764, 0, 45}},
        {"weighted 16 c 16 no change", weighted(rgba16(65535, 0, 0, 4096), rgba16(0, 65535, 0, 0)), {0, 65535, 0, 0}},
        {"weighted 16 into empty copies", weighted(rgba16(1, 2, 3, 60000), rgba16(9, 9, 9, 65280)), {1, 2, 3, 60000}},
        // float: the opacity difference decides
        {"weighted float 1 over 0.95", weighted(rgbaFloat(1, 0, 0, 1), rgbaFloat(0, 1, 0, 0.95f)), {0.9, 0.1, 0, 0.995}, 1e-6},
        {"weighted float 1 over 0.9 copies", weighted(rgbaFloat(1, 0, 0, 1), rgbaFloat(0, 1, 0, 0.9f)), {1, 0, 0, 1}},
        {"weighted float 0.55 over 0.6", weighted(rgbaFloat(1, 0, 0, 0.55f), rgbaFloat(0, 1, 0, 0.6f)),
         {0.1, 0.9, 0, 0.595}, 1e-6},
        {"weighted float 0.5 over 0.6 no change", weighted(rgbaFloat(1, 0, 0, 0.5f), rgbaFloat(0, 1, 0, 0.6f)),
         {0, 1, 0, double(0.6f)}},
        {"weighted float into empty copies", weighted(rgbaFloat(1, 0, 0, 0.1f), rgbaFloat(0, 1, 0, -1)),
         {1, 0, 0, double(0.1f)}},
        {"weighted half 1 over 0.95", weighted(rgbaHalf(1, 0, 0, 1), rgbaHalf(0, 1, 0, 0.95f)), {0.9, 0.1, 0, 0.995}, 2e-3},

        // averagePixel
        {"average 8 loses low bits", average(rgba8(1, 1, 1, 0), rgba8(1, 1, 1, 0)), {0, 0, 0, 0}},
        {"average 8 keeps alpha", average(rgba8(200, 100, 0, 0), rgba8(100, 50, 255, 77)), {150, 75, 127, 77}},
        {"average 8 into empty copies", average(rgba8(10, 20, 30, 40), rgba8(0, 0, 0, 255)), {10, 20, 30, 40}},
        {"average 8 of an empty source", average(rgba8(100, 100, 100, 255), rgba8(50, 50, 50, 0)), {75, 75, 75, 0}},
        {"average 16 sums first", average(rgba16(1, 1, 1, 0), rgba16(1, 1, 1, 0)), {1, 1, 1, 0}},
        {"average 16 into empty copies", average(rgba16(1, 2, 3, 4), rgba16(9, 9, 9, 65280)), {1, 2, 3, 4}},
        {"average float", average(rgbaFloat(0.25f, 0.5f, 1, 1), rgbaFloat(0.75f, 0, 1, 0.5f)), {0.5, 0.25, 1, 0.5}},
        {"average float into alpha 0 copies", average(rgbaFloat(0.25f, 0.5f, 1, 1), rgbaFloat(0.75f, 0, 1, 0)),
         {0.25, 0.5, 1, 1}},
        {"average half", average(rgbaHalf(0.25f, 0.5f, 1, 1), rgbaHalf(0.75f, 0, 1, 0.5f)), {0.5, 0.25, 1, 0.5}},
        {"average 8 into 16", average(rgba8(255, 0, 0, 0), rgba16(1, 1, 1, 0)), {32768, 0, 0, 0}},
    });
}

namespace {
// Pixels of every kind: opaque, partly clear, just inside, and every form of empty.
template <typename P> std::vector<P> samples();
// The template above has no body, so a pixel type without a list of its own fails to link. The
// last entry has colour but alpha 255: the alpha alone makes a pixel empty, not black components.
template <> std::vector<pixRGBA8> samples()
{
    return {rgba8(1, 2, 3, 0), rgba8(4, 5, 6, 128), rgba8(7, 8, 9, 254), rgba8(0, 0, 0, 255), rgba8(12, 200, 99, 255)};
}
template <> std::vector<pixRGBA16> samples()
{
    // 65279 is 0xFEFF, the last value whose high byte is below 255. From 65280 on the pixel is
    // empty whatever the low byte holds, which is why 65400 and 65535 are here too.
    return {rgba16(1, 2, 3, 0),         rgba16(4, 5, 6, 30000),     rgba16(7, 8, 9, 65279),
            rgba16(0, 0, 0, 65280),     rgba16(5, 6, 7, 65535),     rgba16(65535, 1, 2, 65400)};
}
template <> std::vector<pixRGBAHalf> samples()
{
    // For opacity the limit lies at zero: 0.001 is still a pixel, while 0, -0 and the negative
    // values are empty.
    return {rgbaHalf(0.1f, 0.2f, 0.3f, 1),  rgbaHalf(0.4f, 0.5f, 0.6f, 0.5f), rgbaHalf(0.7f, 0.8f, 0.9f, 0.001f),
            rgbaHalf(1, 1, 1, -1),          rgbaHalf(0.2f, 0.3f, 0.4f, 0),    rgbaHalf(0.2f, 0.3f, 0.4f, -0.0f),
            rgbaHalf(0.2f, 0.3f, 0.4f, -0.5f)};
}
template <> std::vector<pixRGBAFloat> samples()
{
    // NaN compares false with everything, so a check written as "alpha <= 0" would wrongly take
    // the last sample for a pixel.
    return {rgbaFloat(0.1f, 0.2f, 0.3f, 1),   rgbaFloat(0.4f, 0.5f, 0.6f, 0.5f), rgbaFloat(0.7f, 0.8f, 0.9f, 1e-6f),
            rgbaFloat(1, 1, 1, -1),           rgbaFloat(0.2f, 0.3f, 0.4f, 0),    rgbaFloat(0.2f, 0.3f, 0.4f, -0.0f),
            rgbaFloat(0.2f, 0.3f, 0.4f, -0.5f), rgbaFloat(0.2f, 0.3f, 0.4f, std::numeric_limits<float>::quiet_NaN())};
}

// averagePixel is left out because it does mix in an empty source, as the golden values show.
template <typename S, typename D> void expectEmptySourceLeavesDestination(const char* pair)
{
    for (const S& s : samples<S>()) {
        // Only the empty samples matter as sources; the destinations run through the whole list,
        // empty ones included.
        if (isValid(s)) continue;
        for (const D& d0 : samples<D>()) {
            // One copy serves both blends: the first must leave it untouched, so the second starts
            // from the same bytes.
            D d = d0;
            alphaBlend(s, d);
            // Bytes are compared, not values, because NaN is unequal to itself and -0 equals 0.
            EXPECT_EQ(pixtest::bytesOf(d), pixtest::bytesOf(d0)) << "alphaBlend " << pair;
            weightedAlphaBlend(s, d);
            EXPECT_EQ(pixtest::bytesOf(d), pixtest::bytesOf(d0)) << "weightedAlphaBlend " << pair;
        }
    }
}
// Fixes the source type and runs it into the four destination types; the text names the pair in a
// failure message.
template <typename S> void expectEmptySourceIntoEveryType(const char* source)
{
    const std::string s = source;
    expectEmptySourceLeavesDestination<S, pixRGBA8>((s + " into RGBA8").c_str());
    expectEmptySourceLeavesDestination<S, pixRGBA16>((s + " into RGBA16").c_str());
    expectEmptySourceLeavesDestination<S, pixRGBAHalf>((s + " into half").c_str());
    expectEmptySourceLeavesDestination<S, pixRGBAFloat>((s + " into float").c_str());
}
} // namespace

// Four sources into four destinations make 16 pairs, so the mixed conversions are covered as well.
TEST(PixelBlend, EmptySourceLeavesDestinationBitIdenticalInAllPairs)
{
    expectEmptySourceIntoEveryType<pixRGBA8>("RGBA8");
    expectEmptySourceIntoEveryType<pixRGBA16>("RGBA16");
    expectEmptySourceIntoEveryType<pixRGBAHalf>("half");
    expectEmptySourceIntoEveryType<pixRGBAFloat>("float");
}

TEST(PixelBlend, BlendingInsidePixelsNeverEmptiesTheDestination)
{
    // Covers every pair of non-empty 8-bit alphas, 255 * 255 = 65025 combinations.
    for (int st = 0; st < 255; ++st) {
        for (int dt = 0; dt < 255; ++dt) {
            // Each blend gets its own copy of the destination, since both write into it.
            pixRGBA8 a = rgba8(255, 0, 255, dt), w = a;
            alphaBlend(rgba8(0, 255, 0, st), a);
            weightedAlphaBlend(rgba8(0, 255, 0, st), w);
            ASSERT_TRUE(isValid(a) && isValid(w)) << st << " over " << dt;
        }
    }
    // All 16-bit pairs would be far too many. Steps of 97 and 89 leave 673 * 734 pairs, about
    // 494,000, and being odd they vary the low byte along with the high one.
    for (int st = 0; st < 65280; st += 97) {
        for (int dt = 0; dt < 65280; dt += 89) {
            pixRGBA16 a = rgba16(65535, 0, 65535, dt), w = a;
            alphaBlend(rgba16(0, 65535, 0, st), a);
            weightedAlphaBlend(rgba16(0, 65535, 0, st), w);
            ASSERT_TRUE(isValid(a) && isValid(w)) << st << " over " << dt;
        }
    }
    // The top of the 16-bit range, where rounding could reach 65280.
    pixRGBA16 w = rgba16(0, 0, 0, 65279);
    // Equal alphas split 123 to 132, and 65279 * (123 + 132) / 255 is 65279 again. Rounding up by
    // one would give 65280, an empty pixel.
    weightedAlphaBlend(rgba16(0, 0, 0, 65279), w);
    EXPECT_EQ(w.A, 65279);
}
