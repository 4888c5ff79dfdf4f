/*
 * Checks the one-bit-per-pixel bitmap and the Mask that moves it in and out of an image's
 * transparency. A set bit means excluded: apply writes the empty value of the pixel type where the
 * bit is set and full opacity elsewhere, and extract goes the other way, setting a bit for each
 * empty pixel. The tests store a bitmap in the mask first, then run apply and read A back through
 * one helper for the four working types.
 */
#include "engine/imaging/buffers/binary_image.h"
#include "engine/imaging/buffers/mask.h"
#include <gtest/gtest.h>
#include <cstring>

using namespace cbl;

// Both types hold raw memory, so a second owner must not arise by copy construction; Mask::copy
// duplicates the bitmap instead.
static_assert(!std::is_copy_constructible_v<Mask>);
static_assert(!std::is_copy_constructible_v<BinaryImage>);

namespace {

template <typename P> void setAlpha(tbaseImageData& img, typename P::component_type a)
{
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            P& p = img.row<P>(y)[x];
            p.B = p.G = p.R = typename P::component_type(0);
            p.A = a;
        }
}

template <typename P> double alphaAt(tbaseImageData& img, int x, int y) { return double(img.row<P>(y)[x].A); }

// Reads anything that is not 8-bit, 16-bit or half as float, so it may be called only for the four
// working types. The pixRGBA15 test reads its row directly for that reason.
double alpha(tbaseImageData& img, int x, int y)
{
    switch (img.pixelType) {
    case tPixelType::pixRGBA8: return alphaAt<pixRGBA8>(img, x, y);
    case tPixelType::pixRGBA16: return alphaAt<pixRGBA16>(img, x, y);
    case tPixelType::pixRGBAHalf: return alphaAt<pixRGBAHalf>(img, x, y);
    default: return alphaAt<pixRGBAFloat>(img, x, y);
    }
}

} // namespace

TEST(BinaryImage, BitsAreMostSignificantFirstAndRowsPadded)
{
    BinaryImage b(10, 3);
    // Ten bits need two bytes, so three rows take the six bytes checked next.
    EXPECT_EQ(b.stride, 2);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(b.data[i], 0);
    b.setBit(0, 1);
    b.setBit(9, 1);
    // Row 1 starts at byte 2. Column 0 is the top bit of that byte, and column 9 is bit 9 - 8 = 1
    // from the top of the next, which gives 0x40.
    EXPECT_EQ(b.data[2], 0x80);
    EXPECT_EQ(b.data[3], 0x40);
    EXPECT_TRUE(b.bit(9, 1));
    EXPECT_FALSE(b.bit(8, 1));
    EXPECT_THROW(BinaryImage(0, 3), std::bad_alloc);
    EXPECT_THROW(BinaryImage(3, -1), std::bad_alloc);

    EXPECT_EQ(getBinaryImageLine(&b, 2), b.data + 4);
    EXPECT_EQ(getBinaryImageLine(&b, 3), nullptr);
    EXPECT_EQ(getBinaryImageLine(&b, -1), nullptr);
    unlockBinaryImageLine(&b, 2);
}

TEST(BinaryImage, BilinearSample)
{
    BinaryImage b(3, 2);
    b.setBit(0, 0);
    b.setBit(2, 0);
    struct Case {
        double x, y;
        int expected;
    };
    // Set bits count as 255 and clear ones as 0, blended by distance and rounded: halfway gives
    // 127.5 and thus 128. Past the last column or row centre the second tap is clamped to the
    // edge, so x = 2.5 reads column 2 twice. Coordinates below 0 or at the width or height and
    // beyond give 0.
    const Case cases[] = {
        {0.0, 0.0, 255}, {1.0, 0.0, 0},
        {0.5, 0.0, 128},  // halfway between a set and a clear bit
        {0.25, 0.0, 191}, // 0.75 * 255 = 191.25
        {0.0, 0.5, 128},  // halfway down to the clear row
        {2.5, 0.0, 255},  // the right tap is the last column itself
        {2.5, 1.5, 0},    {2.0, 1.5, 0},
        {-0.1, 0.0, 0},   {3.0, 0.0, 0}, {0.0, 2.0, 0}, {0.0, -0.5, 0}, // outside
    };
    for (const Case& c : cases)
        EXPECT_EQ(b.getPixelD(c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST(Mask, ApplyMapsImagePixelsOntoTheBitmap)
{
    Mask mask;
    // Half the image size in each direction, so one mask pixel covers a 2 x 2 square of the image.
    mask.bitmap = new BinaryImage(100, 50);
    mask.bitmap->setBit(99, 49);
    tbaseImageData img(200, 100, tPixelType::pixRGBA8);
    setAlpha<pixRGBA8>(img, 100);
    mask.apply(&img);
    int excluded = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            excluded += alpha(img, x, y) == 255;
    EXPECT_EQ(excluded, 4); // (198..199, 98..99) all read mask pixel (99, 49)
    EXPECT_EQ(alpha(img, 199, 99), 255);
    EXPECT_EQ(alpha(img, 198, 98), 255);
    // Column 197 maps to mask column 197 * 100 / 200 = 98, which is clear, and its old
    // transparency of 100 is replaced by 0.
    EXPECT_EQ(alpha(img, 197, 99), 0);
    EXPECT_EQ(alpha(img, 0, 0), 0);
}

TEST(Mask, ApplyReplacesTransparencyForEveryWorkingType)
{
    struct Case {
        tPixelType type;
        double excluded, included;
    };
    const Case cases[] = {
        {tPixelType::pixRGBA8, 255, 0},
        {tPixelType::pixRGBA16, 65535, 0},
        {tPixelType::pixRGBAHalf, -1, 1},
        {tPixelType::pixRGBAFloat, -1, 1},
    };
    Mask mask;
    mask.bitmap = new BinaryImage(4, 1);
    mask.bitmap->setBit(1, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        tbaseImageData img(4, 1, c.type);
        // Earlier state: pixel 0 empty, the others half transparent.
        switch (c.type) {
        case tPixelType::pixRGBA8: setAlpha<pixRGBA8>(img, 128), img.row<pixRGBA8>(0)[0].A = 255; break;
        case tPixelType::pixRGBA16: setAlpha<pixRGBA16>(img, 30000), img.row<pixRGBA16>(0)[0].A = 65535; break;
        case tPixelType::pixRGBAHalf: setAlpha<pixRGBAHalf>(img, half(0.5f)), img.row<pixRGBAHalf>(0)[0].A = half(-1.0f); break;
        default: setAlpha<pixRGBAFloat>(img, 0.5f), img.row<pixRGBAFloat>(0)[0].A = -1.0f; break;
        }
        mask.apply(&img);
        EXPECT_EQ(alpha(img, 0, 0), c.included);
        EXPECT_EQ(alpha(img, 1, 0), c.excluded);
        EXPECT_EQ(alpha(img, 2, 0), c.included);
        EXPECT_EQ(alpha(img, 3, 0), c.included);
    }
}

TEST(Mask, ApplyWithoutBitmapOrRowsChangesNothing)
{
    Mask none;
    tbaseImageData img(3, 1, tPixelType::pixRGBA8);
    setAlpha<pixRGBA8>(img, 77);
    none.apply(&img);
    EXPECT_EQ(alpha(img, 1, 0), 77);

    Mask mask;
    mask.bitmap = new BinaryImage(3, 1);
    img.freeMemory();
    mask.apply(&img); // no rows: nothing to write
    mask.apply(nullptr);

    tbaseImageData other(3, 1, tPixelType::pixRGBA15);
    setAlpha<pixRGBA15>(other, 5);
    // This layout is not one of the working types, so apply leaves it untouched and A keeps its 5.
    mask.apply(&other);
    EXPECT_EQ(other.row<pixRGBA15>(0)[0].A, 5);
}

TEST(Mask, ExtractMarksEmptyPixels)
{
    {
        tbaseImageData img(3, 2, tPixelType::pixRGBA8);
        setAlpha<pixRGBA8>(img, 254);
        // A null result means that no pixel is excluded, so a caller must test it before using the
        // bitmap. A transparency of 254 is the highest that is not empty.
        EXPECT_EQ(Mask::extract(&img), nullptr); // nothing empty
    }
    {
        tbaseImageData img(3, 1, tPixelType::pixRGBA16);
        setAlpha<pixRGBA16>(img, 0);
        // These two values sit on either side of the 16-bit limit: a high byte of 255 makes a
        // pixel empty, and 65279 has a high byte of 254.
        img.row<pixRGBA16>(0)[0].A = 65280;
        img.row<pixRGBA16>(0)[1].A = 65279;
        // The returned bitmap belongs to the caller, so a smart pointer takes it over.
        std::unique_ptr<BinaryImage> b(Mask::extract(&img));
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->bit(0, 0));
        EXPECT_FALSE(b->bit(1, 0));
        EXPECT_FALSE(b->bit(2, 0));
    }
    {
        tbaseImageData img(10, 2, tPixelType::pixRGBA8);
        setAlpha<pixRGBA8>(img, 255);
        std::unique_ptr<BinaryImage> b(Mask::extract(&img));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->width, 10);
        EXPECT_EQ(b->height, 2);
        EXPECT_EQ(b->stride, 2);
        const unsigned char expected[] = {0xff, 0xc0, 0xff, 0xc0}; // bits past the width clear
        EXPECT_EQ(std::memcmp(b->data, expected, 4), 0);
    }
    {
        tbaseImageData img(3, 1, tPixelType::pixRGBAHalf);
        setAlpha<pixRGBAHalf>(img, half(1.0f));
        // For half pixels zero and negative opacity are both empty, while the smallest positive
        // values still count as visible.
        img.row<pixRGBAHalf>(0)[0].A = half(0.0f);
        img.row<pixRGBAHalf>(0)[1].A = half(1.0f / 1024);
        img.row<pixRGBAHalf>(0)[2].A = half(-1.0f);
        std::unique_ptr<BinaryImage> b(Mask::extract(&img));
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->bit(0, 0));
        EXPECT_FALSE(b->bit(1, 0));
        EXPECT_TRUE(b->bit(2, 0));
    }
    {
        tbaseImageData img(2, 1, tPixelType::pixRGBA15);
        setAlpha<pixRGBA15>(img, -1);
        EXPECT_EQ(Mask::extract(&img), nullptr); // not a layout masks are taken from
        img.freeMemory();
        tbaseImageData eight(2, 1, tPixelType::pixRGBA8);
        // Without rows there is nothing to scan, so the result is null even for a supported
        // layout.
        eight.freeMemory();
        EXPECT_EQ(Mask::extract(&eight), nullptr);
    }
}

TEST(Mask, ExtractThenApplyRestoresTheEmptyPixels)
{
    tbaseImageData img(13, 5, tPixelType::pixRGBAFloat);
    setAlpha<pixRGBAFloat>(img, 0.3f);
    // Empties (0, 0), (3, 3), (6, 1), (9, 4) and (12, 2), one pixel in each row, including the
    // first and last columns.
    for (int i = 0; i < 13; i += 3)
        img.row<pixRGBAFloat>(i % 5)[i].A = -1.0f;
    Mask mask;
    mask.bitmap = Mask::extract(&img);
    ASSERT_NE(mask.bitmap, nullptr);
    tbaseImageData fresh(13, 5, tPixelType::pixRGBAFloat);
    mask.apply(&fresh);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 13; ++x)
            EXPECT_EQ(alpha(fresh, x, y), alpha(img, x, y) < 0 ? -1.0 : 1.0) << x << "," << y;
}

TEST(Mask, CopyDuplicatesOrClearsTheBitmap)
{
    Mask source;
    source.bitmap = new BinaryImage(9, 2);
    source.bitmap->setBit(8, 1);
    source.bitmap->setBit(0, 0);

    Mask target;
    // Gives the target an older bitmap of another size, which copy has to replace.
    target.bitmap = new BinaryImage(1, 1);
    target.copy(source);
    ASSERT_NE(target.bitmap, nullptr);
    // The pointers must differ, since two masks sharing one bitmap would depend on each other's
    // lifetime.
    ASSERT_NE(target.bitmap, source.bitmap);
    EXPECT_EQ(target.bitmap->width, 9);
    EXPECT_EQ(target.bitmap->stride, 2);
    EXPECT_EQ(std::memcmp(target.bitmap->data, source.bitmap->data, 4), 0);

    // A source bitmap with a wider stride is read row by row at its own stride.
    Mask wide;
    wide.bitmap = new BinaryImage(9, 2);
    // Swaps in a buffer with two spare bytes per row, allocated with new[] like the one released
    // here. The 0xee filler must not reach the copy: taking the first four bytes in one piece
    // would give 80 00 ee ee instead of 80 00 00 80.
    delete[] wide.bitmap->data;
    wide.bitmap->stride = 4;
    wide.bitmap->data = new unsigned char[8]{0x80, 0, 0xee, 0xee, 0, 0x80, 0xee, 0xee};
    target.copy(wide);
    EXPECT_EQ(target.bitmap->stride, 2);
    const unsigned char expected[] = {0x80, 0, 0, 0x80};
    EXPECT_EQ(std::memcmp(target.bitmap->data, expected, 4), 0);

    Mask empty;
    // Copying from a mask without a bitmap drops the target's own, so the target excludes nothing
    // afterwards.
    target.copy(empty);
    EXPECT_EQ(target.bitmap, nullptr);
    // Copying an empty mask onto itself must leave it empty.
    target.copy(target);
    EXPECT_EQ(target.bitmap, nullptr);
}
