/*
 * Checks how BaseImage moves pixels and colour profiles from one image to another. The transfer
 * tests write known components into a source through putPixel, or one repeated byte through
 * fillBytes, call transferPixelData on the target, and read the target back with getPixel or
 * allBytes. The profile tests look at copyFromOther, which gives the target its own copy of the
 * profile bytes, and at assignment, which hands over the pixel rows but leaves each profile where
 * it was. Images are built inside each test, so the tests share no state and can run in any order.
 */
#include "engine/imaging/buffers/base_image.h"
#include <gtest/gtest.h>
#include <array>
#include <cstring>

using namespace cbl;

namespace {

using Px = std::array<double, 4>; // blue, green, red, alpha

// P has to be the layout the image was created with, because x is stepped in units of P. C(v) is a
// plain cast, so a value given for an 8-bit image must already lie within 0 to 255.
template <typename P> void put(BaseImage& img, int x, int y, const Px& v)
{
    using C = typename P::component_type;
    P& p = img.row<P>(y)[x];
    p.B = C(v[0]), p.G = C(v[1]), p.R = C(v[2]), p.A = C(v[3]);
}
template <typename P> Px get(BaseImage& img, int x, int y)
{
    const P& p = img.row<P>(y)[x];
    return {double(p.B), double(p.G), double(p.R), double(p.A)};
}

// Any type not listed is handled as pixRGBAFloat. A new working type therefore needs a case here
// and in getPixel, or its pixels would be written and read with the wrong size.
void putPixel(BaseImage& img, int x, int y, const Px& v)
{
    switch (img.pixelType) {
    case tPixelType::pixRGBA8: put<pixRGBA8>(img, x, y, v); break;
    case tPixelType::pixRGBA16: put<pixRGBA16>(img, x, y, v); break;
    case tPixelType::pixRGBAHalf: put<pixRGBAHalf>(img, x, y, v); break;
    default: put<pixRGBAFloat>(img, x, y, v); break;
    }
}
Px getPixel(BaseImage& img, int x, int y)
{
    switch (img.pixelType) {
    case tPixelType::pixRGBA8: return get<pixRGBA8>(img, x, y);
    case tPixelType::pixRGBA16: return get<pixRGBA16>(img, x, y);
    case tPixelType::pixRGBAHalf: return get<pixRGBAHalf>(img, x, y);
    default: return get<pixRGBAFloat>(img, x, y);
    }
}

// Goes through the row table and writes width times bytesPerPixel bytes per row, so rows need not
// be adjacent in memory. The image must have its pixels allocated.
void fillBytes(BaseImage& img, unsigned char value)
{
    for (int y = 0; y < img.height; ++y)
        std::memset(img.rows[y], value, size_t(img.width) * img.bytesPerPixel);
}

bool allBytes(BaseImage& img, unsigned char value)
{
    for (int y = 0; y < img.height; ++y)
        for (int i = 0; i < img.width * img.bytesPerPixel; ++i)
            if (img.rows[y][i] != value)
                return false;
    return true;
}

struct TransferCase {
    const char* name;
    tPixelType from;
    Px source;
    tPixelType to;
    Px expected;
};

} // namespace

TEST(TransferPixelData, ConvertsBetweenWorkingTypes)
{
    const auto p8 = tPixelType::pixRGBA8, p16 = tPixelType::pixRGBA16;
    const auto ph = tPixelType::pixRGBAHalf, pf = tPixelType::pixRGBAFloat;
    // Integer alpha runs opposite to float alpha: 0 pairs with 1.0, and 255 or 65535 pairs with
    // -1.0. From 8 to 16 bits a value is multiplied by 256, so colour 255 gives 65280, while alpha
    // 255 goes to the full 65535. The way back keeps the high byte: 5375 gives 20 and 65279 gives
    // 254. Half to integer scales and rounds colours, so 0.5 gives 32768 in 16 bits and 128 in 8
    // bits, but alpha 0.5 gives 127.
    const TransferCase cases[] = {
        {"8 to 16 in the high byte, empty stays empty", p8, {10, 20, 30, 255}, p16, {2560, 5120, 7680, 65535}},
        {"8 to 16 opaque", p8, {255, 0, 1, 0}, p16, {65280, 0, 256, 0}},
        {"16 to 8 by the high byte", p16, {2560, 5375, 65535, 65280}, p8, {10, 20, 255, 255}},
        {"16 to 8 transparency 65279", p16, {0, 0, 0, 65279}, p8, {0, 0, 0, 254}},
        {"same type copied", p16, {1, 2, 3, 4}, p16, {1, 2, 3, 4}},
        {"half to 16 by the shared rules", ph, {0.5, 0.25, 1.0, 1.0}, p16, {32768, 16384, 65535, 0}},
        {"half empty to 16", ph, {1.0, 1.0, 1.0, -1.0}, p16, {65535, 65535, 65535, 65535}},
        {"16 to half", p16, {65535, 0, 0, 0}, ph, {1.0, 0.0, 0.0, 1.0}},
        {"half to 8", ph, {0.0, 1.0, 0.5, 0.5}, p8, {0, 255, 128, 127}},
        {"8 to float", p8, {255, 0, 51, 255}, pf, {1.0, 0.0, 0.2f, -1.0}},
        {"float to 8", pf, {1.5, -0.2, 0.0, 1.0}, p8, {255, 0, 0, 0}},
        {"float to half", pf, {0.25, 0.5, 2.0, 0.75}, ph, {0.25, 0.5, 2.0, 0.75}},
        {"half to float", ph, {0.25, 0.5, 2.0, -1.0}, pf, {0.25, 0.5, 2.0, -1.0}},
    };
    for (const TransferCase& c : cases) {
        SCOPED_TRACE(c.name);
        BaseImage source(3, 2, c.from);
        BaseImage target(3, 2, c.to);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                putPixel(source, x, y, c.source);
        target.transferPixelData(&source);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) {
                const Px got = getPixel(target, x, y);
                for (int i = 0; i < 4; ++i)
                    EXPECT_NEAR(got[i], c.expected[i], 1e-6) << "pixel " << x << "," << y << " component " << i;
            }
        const Px kept = getPixel(source, 2, 1); // the source keeps its pixels
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(kept[i], c.source[i], 1e-3);
    }
}

TEST(TransferPixelData, EightBitRoundTripsThroughSixteen)
{
    // x and 255 - x each run through all 256 byte values, so two colour-order slots and the last
    // slot see the full range. Colour 200 becomes 51200 and returns as 200; alpha 255 takes its
    // detour over 65535.
    BaseImage eight(256, 1, tPixelType::pixRGBA8);
    for (int x = 0; x < 256; ++x)
        eight.row<pixRGBA8>(0)[x] = {{uint8_t(x), uint8_t(255 - x), uint8_t(x / 2), uint8_t(x)}};
    BaseImage sixteen(256, 1, tPixelType::pixRGBA16);
    BaseImage back(256, 1, tPixelType::pixRGBA8);
    sixteen.transferPixelData(&eight);
    back.transferPixelData(&sixteen);
    EXPECT_EQ(std::memcmp(back.rows[0], eight.rows[0], 256 * 4), 0);
}

TEST(TransferPixelData, LeavesTargetUnchangedWhenNothingCanBeCopied)
{
    struct Case {
        const char* name;
        tPixelType from;
        int width, height;
        bool sourceHasPixels;
    };
    // Three rows vary the source layout at equal size, two exceed the 3 x 2 target in one
    // direction, and the last has its pixels released. Source and target are filled with different
    // bytes, so a single copied byte shows.
    const Case cases[] = {
        {"4 bytes from a 16-byte non-working layout", static_cast<tPixelType>(16777216), 3, 2, true},
        {"4 bytes from 3-byte RGB", tPixelType::pixRGB8, 3, 2, true},
        {"4 bytes from 8-bit with another 4-byte code", static_cast<tPixelType>(8), 3, 2, true},
        {"wider source", tPixelType::pixRGBA8, 4, 2, true},
        {"taller source", tPixelType::pixRGBA8, 3, 3, true},
        {"source without pixels", tPixelType::pixRGBA8, 3, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BaseImage source(c.width, c.height, c.from);
        fillBytes(source, 0x5a);
        if (!c.sourceHasPixels)
            source.freeMemory();
        BaseImage target(3, 2, tPixelType::pixRGBA8);
        fillBytes(target, 0xc3);
        target.transferPixelData(&source);
        EXPECT_TRUE(allBytes(target, 0xc3));
    }

    // A null source and the image itself are accepted as arguments and leave the bytes as they
    // were.
    BaseImage target(3, 2, tPixelType::pixRGBA8);
    fillBytes(target, 0xc3);
    target.transferPixelData(nullptr);
    target.transferPixelData(&target);
    EXPECT_TRUE(allBytes(target, 0xc3));

    // The same refusal the other way round: here the target has the layout that cannot be
    // converted and the source is plain 8-bit.
    BaseImage sixteen(3, 2, static_cast<tPixelType>(16777216));
    fillBytes(sixteen, 0x11);
    BaseImage eight(3, 2, tPixelType::pixRGBA8);
    fillBytes(eight, 0x22);
    sixteen.transferPixelData(&eight);
    EXPECT_TRUE(allBytes(sixteen, 0x11));
}

TEST(TransferPixelData, TargetWithoutPixelsIsAllocatedFirst)
{
    BaseImage source(4, 3, tPixelType::pixRGBA8);
    fillBytes(source, 0x40);
    BaseImage target(4, 3, tPixelType::pixRGBA16);
    target.freeMemory();
    target.transferPixelData(&source);
    ASSERT_TRUE(target.hasPixels());
    EXPECT_TRUE(allBytes(source, 0x40));
    // (3, 2) is the last pixel of the last row, so the transfer must have reached the end of the
    // new memory. Byte 0x40 becomes 0x4000 in colour and alpha alike.
    const Px p = getPixel(target, 3, 2);
    EXPECT_EQ(p[0], 0x4000);
    EXPECT_EQ(p[3], 0x4000);
}

TEST(BaseImageProfile, CopyFromOtherCopiesOrDropsTheProfile)
{
    BaseImage withProfile(1, 1, tPixelType::pixRGBA8);
    withProfile.profile.data = new unsigned char[3]{1, 2, 3};
    withProfile.profile.length = 3;
    BaseImage without(1, 1, tPixelType::pixRGBA8);

    BaseImage target(1, 1, tPixelType::pixRGBA8);
    target.copyFromOther(&withProfile);
    ASSERT_EQ(target.profile.length, 3);
    // The addresses must differ: the target holds bytes of its own and not a second pointer to the
    // source's array.
    ASSERT_NE(target.profile.data, withProfile.profile.data);
    EXPECT_EQ(std::memcmp(target.profile.data, withProfile.profile.data, 3), 0);

    // The target still holds the three bytes from the first copy, so this shows that they are
    // dropped and not left behind.
    target.copyFromOther(&without);
    EXPECT_EQ(target.profile.data, nullptr);
    EXPECT_EQ(target.profile.length, 0);

    // A length without bytes is no profile.
    without.profile.length = 10;
    target.copyFromOther(&without);
    EXPECT_EQ(target.profile.data, nullptr);
    without.profile.length = 0;
}

TEST(BaseImageProfile, AssignmentExchangesPixelsAndKeepsProfiles)
{
    BaseImage a(2, 2, tPixelType::pixRGBA8);
    BaseImage b(3, 1, tPixelType::pixRGBA8);
    a.profile.data = new unsigned char[1]{7};
    a.profile.length = 1;
    // Read before the assignment, which changes its right-hand side too: afterwards a holds this
    // very row table, so the pixels were handed over and not copied.
    unsigned char** rowsOfB = b.rows;
    a = b;
    EXPECT_EQ(a.rows, rowsOfB);
    EXPECT_EQ(a.width, 3);
    EXPECT_EQ(a.profile.length, 1);
    EXPECT_EQ(b.profile.length, 0);
}
