/*
 * Checks pixel conversion, sRGB coding and the in-place pixel operations against fixed numbers.
 * Sources come from the rgba helpers, conversion targets start out as junk bytes, and results are
 * compared in memory order: blue, green, red, alpha. Integer pixels store transparency in alpha,
 * so 0 is opaque and the top of the range is empty. Half and float pixels store opacity, where a
 * value not above 0 is empty and -1 is the marker. Many expectations follow from crossing between
 * these two conventions without turning a visible pixel empty or an empty one visible.
 */
#include "common/pixel_convert.h"
#include "pixel_test_support.h"
#include <gtest/gtest.h>
#include <limits>

using namespace cbl;
using pixtest::components;
using pixtest::expectCases;
using pixtest::filledWithJunk;
using pixtest::make;
using pixtest::rgba8;
using pixtest::rgba16;
using pixtest::rgbaHalf;
using pixtest::rgbaFloat;

namespace {
// NaN compares false with every number, so it shows where a clamp or validity test ends up when
// none of its comparisons hold.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// The caller names the target T, and S is deduced from the source. The target starts as junk, so a
// component that convert leaves alone shows up as 90 in an 8-bit pixel (0x5a) or 23130 in a 16-bit
// one (0x5a5a).
template <typename T, typename S> std::vector<double> converted(const S& s)
{
    T t = filledWithJunk<T>();
    convert(s, t);
    return components(t);
}
// Does the same as converted but returns the pixel itself, so that calls can be nested into round
// trips and single fields can be read in their own type.
template <typename T, typename S> T convertedPixel(const S& s)
{
    T t = filledWithJunk<T>();
    convert(s, t);
    return t;
}
// Expected values for half targets must go through this. 10/255 has no exact half, and the rows
// are compared with a tolerance of 0.
double h(float v) { return float(half(v)); } // the nearest half, as a number

} // namespace

// The rows leave tol at 0, so they demand exact equality. The float to half row with 70000 expects
// infinity because the largest finite half is 65504; it passes through the a == b test, since
// infinity minus infinity is NaN.
TEST(PixelConvert, GoldenValuesForEveryPair)
{
    // Widening multiplies by 257 (128 gives 32896) and narrowing keeps the high byte (511 gives
    // 1). A 16-bit transparency is therefore empty from 65280, the first value whose high byte is
    // 255, and 254 * 257 = 65278 stays inside. For 15 bits the 16-bit colour is halved: 200 * 257
    // / 2 = 25700. Opacity scales onto 0..254, which keeps 255 for empty: (1 - 0.25) * 254 = 190.5
    // becomes 190 from half and 191 from float.
    expectCases({
        {"8->8 copies", converted<pixRGBA8>(rgba8(1, 2, 3, 255)), {1, 2, 3, 255}},
        {"16->16 copies", converted<pixRGBA16>(rgba16(1, 2, 65535, 65280)), {1, 2, 65535, 65280}},
        {"half->half copies the marker", converted<pixRGBAHalf>(rgbaHalf(1, 0.5f, 0, -1)), {1, 0.5, 0, -1}},
        {"float->float copies", converted<pixRGBAFloat>(rgbaFloat(1.5f, -0.2f, 0, 0.25f)), {1.5, double(-0.2f), 0, 0.25}},

        {"word->8", converted<pixRGBA8>(0x80ff4010u), {16, 64, 255, 128}},
        {"word->16 puts each byte high", converted<pixRGBA16>(0x80ff4010u), {4096, 16384, 65280, 32768}},

        {"8->16 times 257", converted<pixRGBA16>(rgba8(0, 1, 128, 254)), {0, 257, 32896, 65278}},
        {"8->16 empty", converted<pixRGBA16>(rgba8(255, 0, 0, 255)), {65535, 0, 0, 65535}},
        {"16->8 high byte", converted<pixRGBA8>(rgba16(65535, 256, 255, 65279)), {255, 1, 0, 254}},
        {"16->8 empty from 65280", converted<pixRGBA8>(rgba16(0, 0, 0, 65280)), {0, 0, 0, 255}},

        {"8->15 spreads colours", converted<pixRGBA15>(rgba8(255, 200, 1, 0)), {32767, 25700, 128, 0}},
        {"8->15 empty has all bits", converted<pixRGBA15>(rgba8(0, 0, 0, 255)), {0, 0, 0, -1}},
        {"16->15 halves colours", converted<pixRGBA15>(rgba16(65535, 3, 1, 65279)), {32767, 1, 0, -257}},

        {"8->RGB8 drops alpha", converted<pixRGB8>(rgba8(7, 8, 9, 255)), {7, 8, 9}},
        {"16->RGB8 high byte", converted<pixRGB8>(rgba16(65535, 511, 255, 0)), {255, 1, 0}},
        {"half->RGB8 scaled", converted<pixRGB8>(rgbaHalf(1.5f, -0.2f, 0.5f, 1)), {255, 0, 128}},
        {"float->RGB8 scaled", converted<pixRGB8>(rgbaFloat(1.5f, -0.2f, 0.5f, -1)), {255, 0, 128}},

        {"half->8 clamps colours", converted<pixRGBA8>(rgbaHalf(1.5f, -0.2f, 0.5f, 1)), {255, 0, 128, 0}},
        {"half->8 alpha 0.5 truncates", converted<pixRGBA8>(rgbaHalf(0, 0, 0, 0.5f)), {0, 0, 0, 127}},
        {"half->8 alpha 0.25 truncates", converted<pixRGBA8>(rgbaHalf(0, 0, 0, 0.25f)), {0, 0, 0, 190}},
        {"half->8 alpha 0 is empty", converted<pixRGBA8>(rgbaHalf(0, 0, 0, 0)), {0, 0, 0, 255}},
        {"float->8 clamps colours", converted<pixRGBA8>(rgbaFloat(1.5f, -0.2f, 0.5f, 2)), {255, 0, 128, 0}},
        {"float->8 alpha 0.5", converted<pixRGBA8>(rgbaFloat(0, 0, 0, 0.5f)), {0, 0, 0, 127}},
        {"float->8 alpha 0.25 rounds", converted<pixRGBA8>(rgbaFloat(0, 0, 0, 0.25f)), {0, 0, 0, 191}},
        {"float->8 tiny alpha stays inside", converted<pixRGBA8>(rgbaFloat(0, 0, 0, 1e-30f)), {0, 0, 0, 254}},
        {"float->8 marker", converted<pixRGBA8>(rgbaFloat(1, 1, 1, -1)), {255, 255, 255, 255}},
        {"float->8 NaN is empty black", converted<pixRGBA8>(rgbaFloat(kNaN, 1, 1, kNaN)), {0, 255, 255, 255}},

        {"half->16 clamps colours", converted<pixRGBA16>(rgbaHalf(1.5f, -0.2f, 1, 0.5f)), {65535, 0, 65535, 32640}},
        {"half->16 alpha 0 is empty", converted<pixRGBA16>(rgbaHalf(0, 0, 0, 0)), {0, 0, 0, 65535}},
        {"float->16 clamps colours", converted<pixRGBA16>(rgbaFloat(1.5f, -0.2f, 0.5f, 1)), {65535, 0, 32768, 0}},
        {"float->16 tiny alpha stays inside", converted<pixRGBA16>(rgbaFloat(0, 0, 0, 1e-30f)), {0, 0, 0, 65279}},
        {"float->16 marker", converted<pixRGBA16>(rgbaFloat(0, 0, 0, -1)), {0, 0, 0, 65535}},

        {"8->float", converted<pixRGBAFloat>(rgba8(10, 20, 255, 254)),
         {10.0f / 255.0f, 20.0f / 255.0f, 1, 1.0f / 255.0f}},
        {"8->float opaque", converted<pixRGBAFloat>(rgba8(0, 0, 0, 0)), {0, 0, 0, 1}},
        {"8->float empty", converted<pixRGBAFloat>(rgba8(0, 0, 0, 255)), {0, 0, 0, -1}},
        {"8->half", converted<pixRGBAHalf>(rgba8(10, 0, 255, 127)), {h(10.0f / 255.0f), 0, 1, h(128.0f / 255.0f)}},
        {"8->half empty", converted<pixRGBAHalf>(rgba8(0, 0, 0, 255)), {0, 0, 0, -1}},
        {"16->float 65279 inside", converted<pixRGBAFloat>(rgba16(65535, 0, 0, 65279)), {1, 0, 0, 1.0f / 65280.0f}},
        {"16->float 65280 empty", converted<pixRGBAFloat>(rgba16(0, 0, 0, 65280)), {0, 0, 0, -1}},
        {"16->float opaque", converted<pixRGBAFloat>(rgba16(0, 0, 0, 0)), {0, 0, 0, 1}},
        {"16->half", converted<pixRGBAHalf>(rgba16(32768, 0, 65535, 32640)),
         {h(32768.0f / 65535.0f), 0, 1, h(32640.0f / 65280.0f)}},
        {"16->half empty", converted<pixRGBAHalf>(rgba16(0, 0, 0, 65535)), {0, 0, 0, -1}},

        {"half->float exact", converted<pixRGBAFloat>(rgbaHalf(0.1f, 2, 0, -1)), {h(0.1f), 2, 0, -1}},
        // 1 + 2^-11 lies halfway between two halves and goes to the even one; 1 + 3 * 2^-11 goes up.
        {"float->half nearest even", converted<pixRGBAHalf>(rgbaFloat(1.00048828125f, 1.00146484375f, 70000, -1)),
         {1, 1.001953125, std::numeric_limits<double>::infinity(), -1}},
    });
}

TEST(PixelConvert, PackedWordRoundTripsTheBytes)
{
    unsigned int w = 0;
    // Blue goes into the lowest byte and alpha into the highest: 16 is 0x10, 64 is 0x40, 255 is
    // 0xff and 128 is 0x80.
    convert(rgba8(16, 64, 255, 128), w);
    EXPECT_EQ(w, 0x80ff4010u);
    // The parentheses around the vector are needed because the preprocessor would otherwise split
    // the macro arguments at the commas inside the braces.
    EXPECT_EQ(components(convertedPixel<pixRGBA8>(w)), (std::vector<double>{16, 64, 255, 128}));
}

// Transparency values may shift slightly on a round trip. What must hold is the side: a visible
// pixel stays visible and an empty one stays empty.
TEST(PixelConvert, AlphaKeepsPixelsInsideOrOutside)
{
    // Transparency 254 gives alpha 1/255 and comes back as 253: still inside.
    const pixRGBAFloat f = convertedPixel<pixRGBAFloat>(rgba8(10, 20, 30, 254));
    EXPECT_EQ(f.A, 1.0f / 255.0f);
    // The way out divides by 255 and the way back scales by 254, so (1 - 1/255) * 254 = 253.004
    // gives 253. The colours return unchanged.
    EXPECT_EQ(components(convertedPixel<pixRGBA8>(f)), (std::vector<double>{10, 20, 30, 253}));

    // Empty goes to -1 and back to 255, through float and through half.
    const pixRGBAFloat ef = convertedPixel<pixRGBAFloat>(rgba8(1, 2, 3, 255));
    const pixRGBAHalf eh = convertedPixel<pixRGBAHalf>(rgba8(1, 2, 3, 255));
    EXPECT_EQ(ef.A, -1.0f);
    // 0xbc00 is the bit pattern of -1 as a half. Comparing bits pins the exact marker, not merely
    // some alpha that counts as empty.
    EXPECT_EQ(eh.A.bits(), 0xbc00);
    EXPECT_EQ(convertedPixel<pixRGBA8>(ef).A, 255);
    EXPECT_EQ(convertedPixel<pixRGBA8>(eh).A, 255);

    // Every 8-bit and 16-bit transparency keeps its side through float and half and back.
    for (int t = 0; t < 256; ++t) {
        const pixRGBA8 p = rgba8(0, 0, 0, t);
        // The source pixel's own validity is the reference, so the loop does not repeat the
        // threshold. For 8 bits only t = 255 is empty.
        const bool inside = isValid(p);
        EXPECT_EQ(isValid(convertedPixel<pixRGBA8>(convertedPixel<pixRGBAFloat>(p))), inside) << t;
        // The smallest visible opacity here is 1/255, far above the smallest positive half, so
        // rounding to half cannot turn it into 0.
        EXPECT_EQ(isValid(convertedPixel<pixRGBA8>(convertedPixel<pixRGBAHalf>(p))), inside) << t;
    }
    for (int t = 0; t < 65536; ++t) {
        const pixRGBA16 p = rgba16(0, 0, 0, t);
        const bool inside = isValid(p);
        const pixRGBAFloat pf = convertedPixel<pixRGBAFloat>(p);
        // ASSERT ends the test at the first bad value, where EXPECT could print tens of thousands
        // of failures. The critical step is from 65279, which becomes 1/65280 and is still above
        // 0, to 65280, which becomes -1.
        ASSERT_EQ(isValid(pf), inside) << t;
        ASSERT_EQ(isValid(convertedPixel<pixRGBA16>(pf)), inside) << t;
        // Going from 16 bits through float to 8 bits must also keep the side. Transparency 65279
        // has to end at 254 or below, although its opacity is far smaller than one 8-bit step.
        ASSERT_EQ(isValid(convertedPixel<pixRGBA8>(pf)), inside) << t;
    }
}

TEST(PixelConvert, EightBitColoursSurviveFloatAndHalf)
{
    for (int c = 0; c < 256; ++c) {
        const pixRGBA8 p = rgba8(c, c, c, 0);
        EXPECT_EQ(convertedPixel<pixRGBA8>(convertedPixel<pixRGBAFloat>(p)).B, c);
        // A half has 11 significant bits, so rounding a value below 1 is off by at most 2^-12.
        // Times 255 that is about 0.06, well under the 0.5 that would change the code.
        EXPECT_EQ(convertedPixel<pixRGBA8>(convertedPixel<pixRGBAHalf>(p)).B, c);
        // c / 255 * 65535 equals c * 257, so the detour through float must agree with the direct 8
        // to 16 bit conversion.
        EXPECT_EQ(convertedPixel<pixRGBA16>(convertedPixel<pixRGBAFloat>(p)).B, c * 257);
    }
}

TEST(PixelConvert, SRGBEdgeValues)
{
    // Input outside 0..1 is clamped before it becomes a code, infinity included, and NaN gives 0.
    // Without this the cast of an out-of-range float to an integer would be undefined.
    EXPECT_EQ(linearTosRGB_8(0.0f), 0);
    EXPECT_EQ(linearTosRGB_8(1.0f), 255);
    EXPECT_EQ(linearTosRGB_8(-1.0f), 0);
    EXPECT_EQ(linearTosRGB_8(5.0f), 255);
    EXPECT_EQ(linearTosRGB_8(kNaN), 0);
    EXPECT_EQ(linearTosRGB_8(std::numeric_limits<float>::infinity()), 255);
    EXPECT_EQ(linearTosRGB_16(2.0f), 65535);
    EXPECT_EQ(linearTosRGB_16(1.0f), 65535);
    EXPECT_EQ(linearTosRGB_16(-1.0f), 0);
    EXPECT_EQ(linearTosRGB_16(kNaN), 0);

    // The half overloads have to follow the same limits as the float ones.
    EXPECT_EQ(linearTosRGB_8(half(0.0f)), 0);
    EXPECT_EQ(linearTosRGB_8(half(1.0f)), 255);
    EXPECT_EQ(linearTosRGB_8(half(-1.0f)), 0);
    EXPECT_EQ(linearTosRGB_16(half(2.0f)), 65535);
    EXPECT_EQ(linearTosRGB_16(half(-1.0f)), 0);

    // Mid-grey and a value on the linear segment.
    EXPECT_EQ(linearTosRGB_8(0.5f), 188);
    EXPECT_EQ(linearTosRGB_8(half(0.5f)), 188);
    EXPECT_EQ(linearTosRGB_8(0.002f), 7); // 0.002 * 12.92 * 255 = 6.59

    // The casts choose the integer overload. A plain int would be ambiguous, because there is a
    // float overload as well.
    EXPECT_FLOAT_EQ(sRGB8ToLinear(static_cast<unsigned char>(255)), 1.0f);
    EXPECT_EQ(sRGB8ToLinear(static_cast<unsigned char>(0)), 0.0f);
    EXPECT_NEAR(sRGB8ToLinear(static_cast<unsigned char>(128)), 0.2158605f, 1e-6);
    // 10/255 = 0.039 lies below the sRGB threshold of 0.04045, so decoding is a plain division by
    // 12.92.
    EXPECT_NEAR(sRGB8ToLinear(static_cast<unsigned char>(10)), 10.0 / 255.0 / 12.92, 1e-7);
    EXPECT_FLOAT_EQ(sRGB16ToLinear(static_cast<unsigned short>(65535)), 1.0f);
}

TEST(PixelConvert, SRGBCodeToLinearToCodeIsTheIdentity)
{
    for (int c = 0; c < 256; ++c) {
        // Encoding must round to the nearest code: decoding is inexact in float, and truncation
        // could drop a result to the code below.
        EXPECT_EQ(linearTosRGB_8(sRGB8ToLinear(static_cast<unsigned char>(c))), c);
        // The float overload takes a code on the 0..255 scale, not a value in 0..1, and must match
        // the byte overload exactly.
        EXPECT_EQ(sRGB8ToLinear(float(c)), sRGB8ToLinear(static_cast<unsigned char>(c)));
    }
    for (int c = 0; c < 65536; ++c)
        ASSERT_EQ(linearTosRGB_16(sRGB16ToLinear(static_cast<unsigned short>(c))), c);
}

TEST(PixelOps, ValidityFollowsTheEmptyConvention)
{
    struct Case {
        const char* name;
        bool actual, expected;
    };
    // Shared by the 15-bit rows below. Only alpha is rewritten from row to row, so the colours
    // stay junk and must not influence validity.
    pixRGBA15 p15 = filledWithJunk<pixRGBA15>();
    auto rgba15 = [&](int t) {
        // The 15-bit alpha is a signed field that holds an unsigned 16-bit transparency. 65280 is
        // stored as -256 and 65279 as -257, so the limit has to be judged on the unsigned value.
        p15.A = int16_t(uint16_t(t));
        return isValid(p15);
    };
    // Each limit is tested from both sides. The floating-point rows require alpha > 0, which
    // rejects 0, -0, the marker and NaN but accepts 1e-30.
    const Case cases[] = {
        {"8 opaque", isValid(rgba8(0, 0, 0, 0)), true},
        {"8 at 254", isValid(rgba8(0, 0, 0, 254)), true},
        {"8 at 255", isValid(rgba8(0, 0, 0, 255)), false},
        {"16 at 65279", isValid(rgba16(0, 0, 0, 65279)), true},
        {"16 at 65280", isValid(rgba16(0, 0, 0, 65280)), false},
        {"16 at 65535", isValid(rgba16(0, 0, 0, 65535)), false},
        {"15 at 0", rgba15(0), true},
        {"15 at 65279", rgba15(65279), true},
        {"15 at 65280", rgba15(65280), false},
        {"15 all bits", rgba15(65535), false},
        {"half opaque", isValid(rgbaHalf(0, 0, 0, 1)), true},
        {"half 0", isValid(rgbaHalf(0, 0, 0, 0)), false},
        {"half -0", isValid(rgbaHalf(0, 0, 0, -0.0f)), false},
        {"half -1", isValid(rgbaHalf(0, 0, 0, -1)), false},
        {"float 1e-30", isValid(rgbaFloat(0, 0, 0, 1e-30f)), true},
        {"float 0", isValid(rgbaFloat(0, 0, 0, 0)), false},
        {"float -1", isValid(rgbaFloat(0, 0, 0, -1)), false},
        {"float NaN", isValid(rgbaFloat(0, 0, 0, kNaN)), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.name;

    pixRGBAHalf tiny = rgbaHalf(0, 0, 0, 0);
    // Bit pattern 1 is the smallest positive half, 2^-24. It is still visible, so validity may not
    // round small alphas down to empty.
    tiny.A = half(half::FromBits, 0x0001);
    EXPECT_TRUE(isValid(tiny));

    pixRGBAHalf white;
    invalidWhite(white);
    EXPECT_FALSE(isValid(white)); // alpha 0 is empty although the marker is -1
}

TEST(PixelOps, SetInvalidAndClearAlpha)
{
    pixRGBA8 p8 = rgba8(1, 2, 3, 4);
    pixRGBA16 p16 = rgba16(1, 2, 3, 4);
    pixRGBAHalf ph = rgbaHalf(0.1f, 0.2f, 0.3f, 0.4f);
    pixRGBAFloat pf = rgbaFloat(0.1f, 0.2f, 0.3f, 0.4f);
    // setInvalid writes white together with the marker of the type: the maximum for integers and
    // -1 for half and float.
    setInvalid(p8);
    setInvalid(p16);
    setInvalid(ph);
    setInvalid(pf);
    EXPECT_EQ(components(p8), (std::vector<double>{255, 255, 255, 255}));
    EXPECT_EQ(components(p16), (std::vector<double>{65535, 65535, 65535, 65535}));
    EXPECT_EQ(ph.B.bits(), 0x3c00);
    EXPECT_EQ(ph.A.bits(), 0xbc00);
    EXPECT_EQ(components(ph), (std::vector<double>{1, 1, 1, -1}));
    EXPECT_EQ(components(pf), (std::vector<double>{1, 1, 1, -1}));
    EXPECT_FALSE(isValid(p8) || isValid(p16) || isValid(ph) || isValid(pf));

    // Works on the pixels just made empty, so the white colours expected below come from
    // setInvalid. Clearing alpha means opaque, which is 0 for integers but 1 for half and float.
    clearAlpha(p8);
    clearAlpha(p16);
    clearAlpha(ph);
    clearAlpha(pf);
    EXPECT_EQ(components(p8), (std::vector<double>{255, 255, 255, 0}));
    EXPECT_EQ(components(p16), (std::vector<double>{65535, 65535, 65535, 0}));
    EXPECT_EQ(components(ph), (std::vector<double>{1, 1, 1, 1}));
    EXPECT_EQ(components(pf), (std::vector<double>{1, 1, 1, 1}));
}

TEST(PixelOps, SetColorStoresPackedWords)
{
    pixRGBA8 p8 = filledWithJunk<pixRGBA8>();
    setColor<unsigned int, pixRGBA8>(0x80ff4010u, p8);
    EXPECT_EQ(components(p8), (std::vector<double>{16, 64, 255, 128}));
    pixRGBA16 p16 = filledWithJunk<pixRGBA16>();
    // The 64-bit word holds 16 bits per component with blue lowest: 0x1000 is 4096, 0x4000 is
    // 16384, 0xff00 is 65280 and 0x8000 is 32768.
    setColor<unsigned long long, pixRGBA16>(0x8000ff0040001000ull, p16);
    EXPECT_EQ(components(p16), (std::vector<double>{4096, 16384, 65280, 32768}));
}

TEST(PixelOps, NormedAlphaReadsAndWritesOpacity)
{
    // Starts from transparency 99, which none of the rows expects, so a setter that writes nothing
    // is noticed.
    auto set8 = [](float a) {
        pixRGBA8 p = rgba8(1, 2, 3, 99);
        setNormedAlpha(a, p);
        return double(p.A);
    };
    auto set16 = [](float a) {
        pixRGBA16 p = rgba16(1, 2, 3, 99);
        setNormedAlpha(a, p);
        return double(p.A);
    };
    auto setHalf = [](float a) {
        pixRGBAHalf p = rgbaHalf(1, 2, 3, 0.5f);
        setNormedAlpha(a, p);
        return double(float(p.A));
    };
    auto setFloat = [](float a) {
        pixRGBAFloat p = rgbaFloat(1, 2, 3, 0.5f);
        setNormedAlpha(a, p);
        return double(p.A);
    };
    // Setting 8 bits truncates: (1 - 0.001) * 254 = 253.7 gives 253. Opacity 0, below 0 or NaN
    // gives the empty value, while 1e-7 stops at 65279 and remains visible. Reading 16 bits
    // divides by 65279, so that value reads as 0 although isValid accepts it; normedAlpha is no
    // substitute for isValid.
    expectCases({
        {"set 8", {set8(0.5f), set8(0), set8(-1), set8(1), set8(2), set8(0.001f), set8(kNaN)},
         {127, 255, 255, 0, 0, 253, 255}},
        {"set 16", {set16(0.5f), set16(0), set16(1), set16(1e-7f)}, {32640, 65535, 0, 65279}},
        {"set half unclamped", {setHalf(-0.5f), setHalf(2), setHalf(0.25f)}, {-0.5, 2, 0.25}},
        {"set float unclamped", {setFloat(-0.5f), setFloat(2)}, {-0.5, 2}},
        {"read 8",
         {normedAlpha(rgba8(0, 0, 0, 0)), normedAlpha(rgba8(0, 0, 0, 254)), normedAlpha(rgba8(0, 0, 0, 255))},
         {1, 1.0f / 255.0f, 0}},
        {"read 16",
         {normedAlpha(rgba16(0, 0, 0, 0)), normedAlpha(rgba16(0, 0, 0, 65279)), normedAlpha(rgba16(0, 0, 0, 65280)),
          normedAlpha(rgba16(0, 0, 0, 1))},
         {1, 0, 0, 1.0f - 1.0f / 65279.0f}},
        {"read half clamps", {normedAlpha(rgbaHalf(0, 0, 0, 2)), normedAlpha(rgbaHalf(0, 0, 0, -1))}, {1, 0}},
        {"read float clamps",
         {normedAlpha(rgbaFloat(0, 0, 0, 0.25f)), normedAlpha(rgbaFloat(0, 0, 0, -1)), normedAlpha(rgbaFloat(0, 0, 0, kNaN))},
         {0.25, 0, 0}},
    });
    // The colours are not touched.
    pixRGBA8 p = rgba8(1, 2, 3, 0);
    setNormedAlpha(0.5f, p);
    EXPECT_EQ(components(p), (std::vector<double>{1, 2, 3, 127}));
}

// The first argument is the share of the remaining opacity to take away: 0 leaves the pixel as it
// is and 1 makes it fully transparent.
TEST(PixelOps, ApplyTransparencyRemovesOpacity)
{
    auto apply8 = [](float x, int t) {
        pixRGBA8 p = rgba8(1, 2, 3, t);
        applyTransparency(x, p);
        return components(p);
    };
    auto apply16 = [](float x, int t) {
        pixRGBA16 p = rgba16(1, 2, 3, t);
        applyTransparency(x, p);
        return components(p);
    };
    auto applyHalf = [](float x, float a) {
        pixRGBAHalf p = rgbaHalf(1, 0.5f, 0, a);
        applyTransparency(x, p);
        return components(p);
    };
    auto applyFloat = [](float x, float a) {
        pixRGBAFloat p = rgbaFloat(1, 0.5f, 0, a);
        applyTransparency(x, p);
        return components(p);
    };
    // Integer transparency moves towards the maximum: 0.5 * 255 = 127.5 rounds to 128.
    // Floating-point opacity is multiplied by 1 - x: 0.5 * 0.75 = 0.375. The marker has to be
    // skipped, since -1 times 0 would lose it. A visible pixel at full strength ends at 0, not at
    // -1.
    expectCases({
        {"8 full from opaque", apply8(1, 0), {1, 2, 3, 255}},
        {"8 full from 100", apply8(1, 100), {1, 2, 3, 255}},
        {"8 half from opaque", apply8(0.5f, 0), {1, 2, 3, 128}},
        {"8 none", apply8(0, 77), {1, 2, 3, 77}},
        {"16 full from opaque", apply16(1, 0), {1, 2, 3, 65535}},
        {"16 full from 65279", apply16(1, 65279), {1, 2, 3, 65535}},
        {"16 half from opaque", apply16(0.5f, 0), {1, 2, 3, 32768}},
        {"half 0.25 of 0.5", applyHalf(0.25f, 0.5f), {1, 0.5, 0, 0.375}},
        {"half marker untouched", applyHalf(1, -1), {1, 0.5, 0, -1}},
        {"float 0.5 of 0.8", applyFloat(0.5f, 0.8f), {1, 0.5, 0, double(float(0.8f * 0.5))}},
        {"float full", applyFloat(1, 0.8f), {1, 0.5, 0, 0}},
        {"float marker untouched", applyFloat(1, -1), {1, 0.5, 0, -1}},
    });
}

TEST(PixelOps, ShiftsMoveColourBitsOnly)
{
    pixRGBA8 p8 = rgba8(200, 201, 1, 77);
    // Each component shifts on its own and loses its top bit: 200 * 2 = 400 leaves 144, with no
    // carry into the neighbour.
    shiftLeftRGB(p8);
    EXPECT_EQ(components(p8), (std::vector<double>{144, 146, 2, 77}));
    // Continues from the shifted pixel, so the lost top bit does not return: 144 gives 72, not
    // 200.
    shiftRightRGB(p8);
    EXPECT_EQ(components(p8), (std::vector<double>{72, 73, 1, 77}));

    pixRGBA16 p16 = rgba16(40000, 3, 65535, 9);
    shiftLeftRGB(p16);
    EXPECT_EQ(components(p16), (std::vector<double>{14464, 6, 65534, 9}));
    shiftRightRGB(p16);
    EXPECT_EQ(components(p16), (std::vector<double>{7232, 3, 32767, 9}));

    pixRGBAFloat pf = rgbaFloat(0.5f, 0.25f, 1, 1);
    pixRGBAHalf ph = rgbaHalf(0.5f, 0.25f, 1, 1);
    // Half and float components have no integer bits to shift, so these calls must leave the
    // pixels unchanged.
    shiftLeftRGB(pf);
    shiftRightRGB(pf);
    shiftLeftRGB(ph);
    EXPECT_EQ(components(pf), (std::vector<double>{0.5, 0.25, 1, 1}));
    EXPECT_EQ(components(ph), (std::vector<double>{0.5, 0.25, 1, 1}));
}
