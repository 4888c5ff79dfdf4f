/*
 * Checks the size queries for pixel type codes, the marker values of the pixel structs and the
 * functions that fill a pixel with black or white. Expected values stand in tables, and loops
 * compare them with what the functions return. Outputs start with values that no row expects, so a
 * result that was never written cannot pass.
 */
#include "common/pixel_types.h"
#include "pixel_test_support.h"
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

using namespace cbl;

namespace {
struct SizeCase {
    // Kept as a plain integer because the table also holds codes that fall through to the default
    // answer.
    int32_t code;
    int bytes, channels, bitsPerSample, depth, bpp;
    bool isFloat;
};
} // namespace

TEST(PixelTypes, SizeQueriesFollowTheSizeClassTable)
{
    // For the recognised codes bytes = channels * bitsPerSample / 8 and depth = bytes * 8; 2097152
    // gives 3 * 32 / 8 = 12 and 96. bpp counts bytes, not bits. The fallback rows break the
    // pattern: one 8-bit channel, yet depth 32 and bpp 4.
    const SizeCase cases[] = {
        {1, 3, 3, 8, 24, 3, false},          {2, 3, 3, 8, 24, 3, false},
        {16, 3, 3, 8, 24, 3, false},         {32, 3, 3, 8, 24, 3, false},
        {4, 4, 4, 8, 32, 4, false},          {8, 4, 4, 8, 32, 4, false},
        {64, 4, 4, 8, 32, 4, false},         {128, 4, 4, 8, 32, 4, false},
        {256, 1, 1, 8, 8, 1, false},         {512, 1, 1, 8, 8, 1, false},
        {1024, 6, 3, 16, 48, 6, false},      {2048, 6, 3, 16, 48, 6, false},
        {16384, 6, 3, 16, 48, 6, false},     {32768, 6, 3, 16, 48, 6, false},
        {4096, 8, 4, 16, 64, 8, false},      {8192, 8, 4, 16, 64, 8, false},
        {65536, 8, 4, 16, 64, 8, false},     {131072, 8, 4, 16, 64, 8, false},
        {262144, 2, 1, 16, 16, 2, false},    {524288, 2, 1, 16, 16, 2, false},
        {1048576, 8, 4, 16, 64, 8, true},    {2097152, 12, 3, 32, 96, 12, true},
        {8388608, 12, 3, 32, 96, 12, true},  {4194304, 16, 4, 32, 128, 16, true},
        {16777216, 16, 4, 32, 128, 16, true},{33554432, 4, 1, 32, 32, 4, true},
        // any other value, the 1-bit code included
        {3, 1, 1, 8, 32, 4, false},          {67108864, 1, 1, 8, 32, 4, false},
        {0, 1, 1, 8, 32, 4, false},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.code);
        const auto t = static_cast<tPixelType>(c.code);
        int bytes = -7, channels = -7;
        getPixelProperties(t, bytes, channels);
        EXPECT_EQ(bytes, c.bytes);
        EXPECT_EQ(channels, c.channels);
        EXPECT_EQ(getBitsPerSample(t), c.bitsPerSample);
        EXPECT_EQ(getColorDepth(t), c.depth);
        EXPECT_EQ(getBpp(t), c.bpp);
        EXPECT_EQ(isFloat(t), c.isFloat);
    }
}

TEST(PixelTypes, HalfInvalidIsMinusOneAndConstantInitialised)
{
    // Compiles only if the marker is a constant expression, so it needs no run-time initialisation
    // and is ready before any static object uses it.
    static_assert(pixRGBAHalf::invalid.bits() == 0xbc00, "half marker is -1");
    EXPECT_EQ(float(pixRGBAHalf::invalid), -1.0f);
    EXPECT_EQ(pixRGBAFloat::invalid, -1.0f);
    EXPECT_EQ(pixRGBA8::invalid, 255);
    EXPECT_EQ(pixRGBA16::invalid, 65535);
    EXPECT_EQ(pixRGBA15::invalid, 32767);
}

namespace {
using pixtest::components;
using pixtest::filledWithJunk;

// Takes the fill function as a pointer, so one helper serves all four constants of a pixel type.
template <typename P> std::vector<double> constant(void (*set)(P&))
{
    P p = filledWithJunk<P>();
    set(p);
    return components(p);
}

struct ConstantCase {
    const char* name;
    // Each vector has one entry per channel: four for the colour pixels, one for Gray8.
    std::vector<double> black, white, invalidBlack, invalidWhite;
};

template <typename P> ConstantCase actualConstants(const char* name)
{
    return {name, constant<P>(&cbl::black<P>), constant<P>(&cbl::white<P>), constant<P>(&cbl::invalidBlack<P>),
            constant<P>(&cbl::invalidWhite<P>)};
}
} // namespace

TEST(PixelTypes, ConstantPixelsOverwriteTheWholePixel)
{
    // Half and float use alpha 0 here, not the -1 marker; both count as empty. Gray8 has no alpha,
    // so its invalid colours equal the ordinary ones.
    const ConstantCase expected[] = {
        {"RGBA8", {0, 0, 0, 0}, {255, 255, 255, 0}, {0, 0, 0, 255}, {255, 255, 255, 255}},
        {"RGBA16", {0, 0, 0, 0}, {65535, 65535, 65535, 0}, {0, 0, 0, 65535}, {65535, 65535, 65535, 65535}},
        {"RGBA15", {0, 0, 0, 0}, {32767, 32767, 32767, 0}, {0, 0, 0, -1}, {32767, 32767, 32767, -1}},
        {"Gray8", {0}, {255}, {0}, {255}},
        {"Half", {0, 0, 0, 1}, {1, 1, 1, 1}, {0, 0, 0, 0}, {1, 1, 1, 0}},
        {"Float", {0, 0, 0, 1}, {1, 1, 1, 1}, {0, 0, 0, 0}, {1, 1, 1, 0}},
    };
    const ConstantCase actual[] = {
        actualConstants<pixRGBA8>("RGBA8"), actualConstants<pixRGBA16>("RGBA16"),
        actualConstants<pixRGBA15>("RGBA15"), actualConstants<pixGray8>("Gray8"),
        actualConstants<pixRGBAHalf>("Half"), actualConstants<pixRGBAFloat>("Float"),
    };
    // Rows are paired by index, so both tables must list the types in the same order.
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(actual[i].black, expected[i].black);
        EXPECT_EQ(actual[i].white, expected[i].white);
        EXPECT_EQ(actual[i].invalidBlack, expected[i].invalidBlack);
        EXPECT_EQ(actual[i].invalidWhite, expected[i].invalidWhite);
    }

    // The 15-bit empty transparency has all bits set.
    pixRGBA15 p = filledWithJunk<pixRGBA15>();
    invalidWhite(p);
    // A is signed and holds -1, which would not equal 0xffff without the cast.
    EXPECT_EQ(uint16_t(p.A), 0xffff);
}
