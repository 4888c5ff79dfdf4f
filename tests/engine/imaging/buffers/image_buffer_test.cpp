/*
 * Checks how image memory is laid out, exchanged and released. An image within its byte limit uses
 * one buffer; a larger one is split into blocks of whole rows, and in both cases the rows table
 * gives access by row number. The limit takes effect in init, so tests that change it free the
 * pixels and call init again. One shared helper checks the row table of both tbaseImageData and
 * timageMem by writing through it.
 */
#include "engine/imaging/buffers/base_image.h"
#include "engine/imaging/buffers/image_data.h"
#include "engine/imaging/buffers/image_mem.h"
#include <gtest/gtest.h>
#include <new>
#include <type_traits>

using namespace cbl;

// These types hold raw pointers to their pixels, so a copied object would share memory with its
// source.
static_assert(!std::is_copy_constructible_v<tbaseImageData>);
static_assert(!std::is_copy_constructible_v<BaseImage>);
static_assert(!std::is_copy_constructible_v<timageMem>);
// Assignment exchanges the two images, so its right side must be modifiable and a const source has
// to be rejected.
static_assert(std::is_assignable_v<tbaseImageData&, tbaseImageData&>);
static_assert(!std::is_assignable_v<tbaseImageData&, const tbaseImageData&>);

namespace {

// Every row lies inside its allocation, one stride after the previous row of its block,
// and can be written without touching another row.
template <typename Image>
void expectRowsConsistent(Image& img, uint64_t rowBytes, uint32_t heightRows)
{
    // Fills all rows before any is checked, so that a row overlapping an earlier one shows up as a
    // changed byte. With y * 7 taken modulo 256, two rows share a value only if they are a
    // multiple of 256 rows apart.
    for (uint32_t y = 0; y < heightRows; ++y) {
        SCOPED_TRACE(y);
        if (img.blocked) {
            const uint32_t b = y / uint32_t(img.linesPerBlock);
            ASSERT_LT(b, img.blockCount);
            EXPECT_EQ(img.rows[y], img.blocks[b] + uint64_t(img.stride) * (y % img.linesPerBlock));
        } else {
            EXPECT_EQ(img.rows[y], img.buffer + uint64_t(img.stride) * y);
        }
        std::fill(img.rows[y], img.rows[y] + rowBytes, static_cast<unsigned char>(y * 7));
    }
    for (uint32_t y = 0; y < heightRows; ++y) {
        const auto want = static_cast<unsigned char>(y * 7);
        ASSERT_EQ(img.rows[y][0], want) << y;
        ASSERT_EQ(img.rows[y][rowBytes - 1], want) << y;
    }
}

// The last three members are compared only for blocked layouts; contiguous cases leave them at 0.
struct LayoutCase {
    const char* name;
    int32_t width, height;
    tPixelType type;
    uint32_t maxBlockBytes;
    bool blocked;
    uint32_t stride;
    int32_t linesPerBlock;
    uint32_t blockCount;
    int32_t lastBlockRows;
};

} // namespace

TEST(ImageBuffer, LayoutFollowsTheBlockLimit)
{
    // The choice is made on the unrounded size: 3 pixels by 8 rows take 96 bytes and stay
    // contiguous, although a stride of 16 would need 128. Once blocked, the stride is rounded up
    // to a multiple of 8 and the limit is divided by it: 327680 / 800 gives 409 lines, so 5000
    // rows need 13 blocks with 92 in the last. A row longer than the limit still gets a block of
    // its own.
    const LayoutCase cases[] = {
        {"exactly at the limit", 4096, 2000, tPixelType::pixRGBA8, 32768000, false, 16384, 0, 0, 0},
        {"one row above the limit", 4096, 2001, tPixelType::pixRGBA8, 32768000, true, 16384, 2000, 2, 1},
        {"large 16-bit image at 1/100", 100, 5000, tPixelType::pixRGBA16, 327680, true, 800, 409, 13, 92},
        {"blocked stride rounded to 8", 3, 10, tPixelType::pixRGBA8, 100, true, 16, 6, 2, 4},
        {"contiguous stride not rounded", 3, 8, tPixelType::pixRGBA8, 100, false, 12, 0, 0, 0},
        {"3-byte pixels, stride 15 rounded to 16", 5, 10, tPixelType::pixRGB8, 149, true, 16, 9, 2, 1},
        {"one row over the limit", 30, 3, tPixelType::pixRGBA8, 100, true, 120, 1, 3, 1},
        {"float rows", 7, 9, tPixelType::pixRGBAFloat, 1000, true, 112, 8, 2, 1},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        tbaseImageData img(c.width, c.height, c.type);
        img.maxBlockBytes = c.maxBlockBytes;
        // The constructor has already allocated with the default limit, so the pixels must go
        // before init applies the new one.
        img.freeMemory();
        img.init();
        ASSERT_TRUE(img.hasPixels());
        EXPECT_EQ(img.blocked, c.blocked);
        EXPECT_EQ(img.stride, c.stride);
        if (c.blocked) {
            EXPECT_EQ(img.buffer, nullptr);
            EXPECT_EQ(img.linesPerBlock, c.linesPerBlock);
            EXPECT_EQ(img.blockCount, c.blockCount);
            const int32_t rowsInLast = c.height - int32_t(c.blockCount - 1) * c.linesPerBlock;
            EXPECT_EQ(rowsInLast, c.lastBlockRows);
        } else {
            EXPECT_EQ(img.blocks, nullptr);
        }
        // Passes the bytes of the pixels, not the stride, so padding is never written.
        expectRowsConsistent(img, uint64_t(c.width) * img.bytesPerPixel, uint32_t(c.height));
    }
}

TEST(ImageBuffer, ConstructionFillsTheGeometry)
{
    tbaseImageData img(6, 4, tPixelType::pixRGBA16);
    EXPECT_EQ(img.width, 6);
    EXPECT_EQ(img.height, 4);
    EXPECT_EQ(img.bytesPerPixel, 8);
    EXPECT_EQ(img.channels, 4);
    EXPECT_EQ(img.imageKind, 0);
    EXPECT_EQ(img.maxBlockBytes, 32768000u);
    EXPECT_DOUBLE_EQ(img.centreX, 3.0);
    EXPECT_DOUBLE_EQ(img.centreY, 2.0);
    EXPECT_EQ(img.minSide, 4);

    tbaseImageProperties huge;
    // The sum of the squared sides is 5,000,000,000, more than 32 bits hold, so it must not be
    // formed in 32-bit integers.
    huge.setSize(50000, 50000);
    EXPECT_NEAR(huge.halfDiagonal, 35355.34, 0.01);
    EXPECT_NEAR(huge.inverseHalfDiagonal * huge.halfDiagonal, 1.0, 1e-15);
}

TEST(ImageBuffer, EmptySizesThrowAndHoldNoPixels)
{
    const int32_t sizes[][2] = {{0, 5}, {5, 0}, {-1, 5}, {5, -1}, {0, 0}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(::testing::Message() << s[0] << " x " << s[1]);
        EXPECT_THROW(tbaseImageData(s[0], s[1], tPixelType::pixRGBA8), std::bad_alloc);

        // An object whose constructor throws cannot be inspected, so the state after a failure is
        // checked on an existing image that goes through setSize and init.
        tbaseImageData img(2, 2, tPixelType::pixRGBA8);
        img.freeMemory();
        img.setSize(s[0], s[1]);
        EXPECT_THROW(img.init(), std::bad_alloc);
        EXPECT_FALSE(img.hasPixels());
        EXPECT_EQ(img.rows, nullptr);
    }
}

TEST(ImageBuffer, StrideTooLargeForItsFieldIsRefused)
{
    // 2^29 float pixels need 8 GiB per row; a 32-bit stride would wrap around.
    tbaseImageData img(1, 1, tPixelType::pixRGBAFloat);
    img.freeMemory();
    img.setSize(1 << 29, 1);
    // Wrapped to 32 bits, 2^33 would become a stride of 0, which would pass any size limit.
    EXPECT_THROW(img.init(), std::bad_alloc);
    EXPECT_FALSE(img.hasPixels());
}

TEST(ImageBuffer, FreeMemoryKeepsGeometryAndReinitReallocates)
{
    tbaseImageData img(10, 3, tPixelType::pixRGBA8);
    img.freeMemory();
    EXPECT_FALSE(img.hasPixels());
    EXPECT_EQ(img.rows, nullptr);
    EXPECT_EQ(img.width, 10);
    // The stride of the last layout stays until init works out a new one.
    EXPECT_EQ(img.stride, 40u);
    img.freeMemory(); // twice is harmless
    img.setSize(20, 2);
    img.init();
    EXPECT_TRUE(img.hasPixels());
    EXPECT_EQ(img.stride, 80u);
    expectRowsConsistent(img, 80, 2);
}

TEST(ImageBuffer, AssignmentExchangesPixelsAndGeometryButNotMode)
{
    tbaseImageData a(4, 3, tPixelType::pixRGBA8);
    tbaseImageData b(5, 2, tPixelType::pixRGBA16);
    a.mode = modeBicubicNormal;
    b.mode = modeNearest;
    b.maxBlockBytes = 12345;
    std::fill(a.rows[0], a.rows[0] + a.stride, 0x11);
    std::fill(b.rows[0], b.rows[0] + b.stride, 0x22);
    // Remembers both row tables to show that the exchange moves pointers rather than copying
    // pixels.
    unsigned char** rowsOfA = a.rows;
    unsigned char** rowsOfB = b.rows;

    a = b;

    EXPECT_EQ(a.width, 5);
    EXPECT_EQ(a.height, 2);
    EXPECT_EQ(a.pixelType, tPixelType::pixRGBA16);
    EXPECT_EQ(a.bytesPerPixel, 8);
    EXPECT_EQ(a.stride, 40u);
    // The block limit travels with the memory it shaped, while mode stays with each object.
    EXPECT_EQ(a.maxBlockBytes, 12345u);
    EXPECT_EQ(a.rows, rowsOfB);
    EXPECT_EQ(a.rows[0][0], 0x22);
    EXPECT_EQ(a.mode, modeBicubicNormal);

    EXPECT_EQ(b.width, 4);
    EXPECT_EQ(b.height, 3);
    EXPECT_EQ(b.pixelType, tPixelType::pixRGBA8);
    EXPECT_EQ(b.rows, rowsOfA);
    EXPECT_EQ(b.rows[0][0], 0x11);
    EXPECT_EQ(b.mode, modeNearest);

    a = a; // self-exchange changes nothing
    EXPECT_EQ(a.rows, rowsOfB);
    // Both destructors free what they now hold.
}

TEST(ImageBuffer, BlockedImagesExchangeTheirBlocks)
{
    tbaseImageData a(3, 10, tPixelType::pixRGBA8);
    a.maxBlockBytes = 100;
    a.freeMemory();
    a.init();
    tbaseImageData b(2, 2, tPixelType::pixRGBA8);
    // The block table, block count and lines per block must move together with the rows, because
    // releasing the memory and finding a row both depend on them. Afterwards b holds ten rows of
    // 12 bytes in blocks of 6 and 4.
    a = b;
    EXPECT_FALSE(a.blocked);
    EXPECT_TRUE(b.blocked);
    EXPECT_EQ(b.blockCount, 2u);
    expectRowsConsistent(b, 12, 10);
}

TEST(ImageBuffer, LineCallbacksHandOutRows)
{
    tbaseImageData img(3, 4, tPixelType::pixRGBA8);
    for (int y = 0; y < 4; ++y)
        EXPECT_EQ(panoImgGetLine(&img, y), img.rows[y]);
    // A row number outside 0 to height - 1 gives null instead of a pointer past the table, and so
    // does an image whose rows were freed.
    EXPECT_EQ(panoImgGetLine(&img, -1), nullptr);
    EXPECT_EQ(panoImgGetLine(&img, 4), nullptr);
    panoImgUnlockLine(&img, 0);
    img.freeMemory();
    EXPECT_EQ(panoImgGetLine(&img, 0), nullptr);
}

TEST(ImageMemory, LayoutUsesItsOwnLimitAndUnroundedStride)
{
    struct Case {
        unsigned width, height, bpp;
        bool blocked;
        uint32_t stride;
        int32_t linesPerBlock;
        uint32_t blockCount;
    };
    // The limit here is 4,096,000 bytes, and the stride is not rounded when blocked: 3 pixels of 4
    // bytes keep a stride of 12, so a block takes 4,096,000 / 12 = 341,333 rows and 400,000 rows
    // need two. In the last case one row of 5,000,000 bytes exceeds the limit and gets its own
    // block.
    const Case cases[] = {
        {1000, 1024, 4, false, 4000, 0, 0}, // 4,096,000 bytes: one buffer
        {1000, 1025, 4, true, 4000, 1024, 2},
        {3, 400000, 4, true, 12, 341333, 2},
        {5000, 3, 1000, true, 5000000, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height << " x " << c.bpp);
        timageMem m(c.width, c.height, c.bpp);
        EXPECT_EQ(m.maxBlockBytes, 4096000);
        EXPECT_EQ(m.blocked, c.blocked);
        EXPECT_EQ(m.stride, c.stride);
        if (c.blocked) {
            EXPECT_EQ(m.linesPerBlock, c.linesPerBlock);
            EXPECT_EQ(m.blockCount, c.blockCount);
        }
        expectRowsConsistent(m, uint64_t(c.width) * c.bpp, c.height);
        // After an explicit release all three pointers must be null, so that nothing refers to
        // freed memory.
        m.free();
        EXPECT_EQ(m.rows, nullptr);
        EXPECT_EQ(m.blocks, nullptr);
        EXPECT_EQ(m.buffer, nullptr);
    }
}

TEST(ImageMemory, ZeroSizesThrow)
{
    EXPECT_THROW(timageMem(0, 5, 4), std::bad_alloc);
    EXPECT_THROW(timageMem(5, 0, 4), std::bad_alloc);
    EXPECT_THROW(timageMem(5, 5, 0), std::bad_alloc);
}
