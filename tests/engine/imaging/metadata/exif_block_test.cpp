/*
 * Checks that a view over a raw EXIF block reads and writes numbers in the block's own byte order
 * and refuses ranges that leave the block. Both tests start from a minimal header made by
 * header(), which they can vary by byte order. Offsets given to area() count from the TIFF header
 * at byte 8, not from the start of the buffer.
 */
#include "engine/imaging/metadata/exif_block.h"
#include <gtest/gtest.h>
#include <cstring>
#include <vector>

using namespace cbl;

namespace {
// Header only (no IFD needed), padded to 24 bytes.
std::vector<unsigned char> header(bool big)
{
    // Two length bytes, six of "Exif" and eight of TIFF header make 16; the other eight are room
    // for the tests to write into.
    std::vector<unsigned char> b(24, 0);
    // The length is stored high byte first in both variants and counts its own two bytes.
    b[1] = 24;
    std::memcpy(&b[2], "Exif\0\0", 6);
    b[8] = b[9] = big ? 'M' : 'I';
    b[big ? 11 : 10] = 42;
    b[big ? 15 : 12] = 8;
    return b;
}
} // namespace

TEST(ExifBlockView, NumbersFollowTheBlocksByteOrder)
{
    for (bool big : {false, true}) {
        SCOPED_TRACE(big ? "MM" : "II");
        std::vector<unsigned char> b = header(big);
        ExifBlockView view(b.data());
        ASSERT_TRUE(view.valid());
        EXPECT_EQ(view.bigEndian(), big);
        EXPECT_EQ(view.length(), 24u);

        unsigned char* at = view.area(8, 8); // bytes 16..23, the last ones of the block
        ASSERT_EQ(at, b.data() + 16);
        view.write32(at, 3000);
        view.write32(at + 4, 10);
        // 3000 is 0x0BB8, so its two low bytes differ and a wrong order shows.
        const unsigned char bigBytes[] = {0, 0, 0x0B, 0xB8, 0, 0, 0, 10};
        const unsigned char littleBytes[] = {0xB8, 0x0B, 0, 0, 10, 0, 0, 0};
        EXPECT_EQ(std::memcmp(at, big ? bigBytes : littleBytes, 8), 0);
        EXPECT_EQ(view.read32(at), 3000u);
        EXPECT_EQ(view.read16(b.data() + 10), 42u);
    }
}

TEST(ExifBlockView, AreasOutsideTheBlockAreRefused)
{
    std::vector<unsigned char> b = header(false);
    ExifBlockView view(b.data());
    // With a length of 24, 16 bytes remain from byte 8 on: a range of 16 just fits, 17 doesn't.
    EXPECT_NE(view.area(0, 16), nullptr);
    EXPECT_EQ(view.area(0, 17), nullptr);
    EXPECT_EQ(view.area(16, 1), nullptr);
    EXPECT_EQ(view.area(0xFFFFFFFFu, 2), nullptr); // would wrap in 32 bits
    EXPECT_EQ(view.area(8, 0xFFFFFFFFu), nullptr);

    ExifBlockView none(nullptr);
    EXPECT_FALSE(none.valid());
    EXPECT_EQ(none.area(0, 1), nullptr);
    // Without a block the walk reports Broken, so callers can tell it from a chain that was read
    // to its end.
    EXPECT_EQ(none.walkIfdChain([](const ExifIfdEntry&) { return true; }),
              ExifBlockView::WalkEnd::Broken);
}
