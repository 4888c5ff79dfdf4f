/*
 * Checks the byte layout in which a location record is stored and read back. Records are turned
 * into bytes by getBlockBytes and filled by setBlockBytes, and the tests compare bytes rather than
 * fields so that a shift in the layout can't go unnoticed. A new record is held against fixed
 * bytes, an arbitrary pattern must survive the round trip, and a shorter block must leave the
 * later coordinates zero.
 */
#include "engine/imaging/metadata/location_information.h"
#include <gtest/gtest.h>
#include <cstring>
#include <vector>

using namespace cbl;

namespace {
std::vector<unsigned char> bytesOf(const LocationInformation& loc)
{
    std::vector<unsigned char> out(LocationInformation::kBlockSize);
    loc.getBlockBytes(out.data());
    return out;
}

// Blanks only separate groups and are skipped; digits are taken in pairs, so each group needs an
// even number of them.
std::vector<unsigned char> fromHex(const char* hex)
{
    std::vector<unsigned char> out;
    for (const char* p = hex; *p;) {
        if (*p == ' ') {
            ++p;
            continue;
        }
        out.push_back(static_cast<unsigned char>(std::stoi(std::string(p, 2), nullptr, 16)));
        p += 2;
    }
    return out;
}
} // namespace

TEST(LocationBlock, NewRecordHasTheDocumentedBytes)
{
    // Numbers are stored low byte first: a denominator of 1 reads 01000000. The last line holds 28
    // bytes, the lines before it 107.
    const std::vector<unsigned char> golden = fromHex(
        // longitude, latitude, direction, altitude
        "0000000000000000 0000000000000000 0000000000000000 0000000000000000"
        // longitude and latitude degrees, minutes, seconds: 0/1 each
        "00000000 01000000 00000000 01000000 00000000 01000000"
        "00000000 01000000 00000000 01000000 00000000 01000000"
        // "W", "N", position flags, direction 0/1 and flags, altitude 0/1, ref and flags
        "5700 4e00 0000 00000000 01000000 0000 00000000 01000000 000000"
        // x, y, flag, reserved, z, flag, reserved
        "0000000000000000 0000000000000000 00 00 0000000000000000 00 00");
    // Catches a slip in the literal itself before it is blamed on the record.
    ASSERT_EQ(golden.size(), 135u);
    EXPECT_EQ(bytesOf(LocationInformation()), golden);
}

TEST(LocationBlock, AnyBlockRoundTripsByteForByte)
{
    std::vector<unsigned char> bytes(LocationInformation::kBlockSize);
    // Because 37 is odd, the values don't repeat within 256 bytes (11, 48, 85, ...), so swapped or
    // shifted fields can't cancel out.
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(i * 37 + 11); // flag bytes beyond 0/1 too

    LocationInformation loc;
    loc.setBlockBytes(bytes.data(), bytes.size());
    EXPECT_EQ(bytesOf(loc), bytes);

    // A copied record carries the same block.
    const LocationInformation copy = loc;
    EXPECT_EQ(bytesOf(copy), bytes);
}

TEST(LocationBlock, OlderShortBlockLeavesTheFurtherCoordinatesZero)
{
    LocationInformation source;
    source.block.latitude = 48.13675;
    source.block.latLonValid = 1;
    source.block.x = 1.5;
    source.block.y = 2.5;
    source.block.z = 3.5;
    source.block.xAndYValid = 1;
    source.block.zValid = 1;
    const std::vector<unsigned char> full = bytesOf(source);

    LocationInformation loc;
    // Nonzero leftovers show that a short block clears the fields it doesn't cover instead of
    // skipping them.
    loc.block.x = 9.0; // whatever the record held before
    loc.block.zValid = 1;
    // The buffer still holds 1.5, 2.5 and 3.5 behind the given size, so the zeros checked below
    // also show that nothing is read past it.
    loc.setBlockBytes(full.data(), kLocationBlockOldSize);
    EXPECT_EQ(double(loc.block.latitude), 48.13675);
    EXPECT_TRUE(loc.block.latLonValid);
    EXPECT_EQ(double(loc.block.x), 0.0);
    EXPECT_EQ(double(loc.block.y), 0.0);
    EXPECT_EQ(double(loc.block.z), 0.0);
    EXPECT_FALSE(loc.block.xAndYValid);
    EXPECT_FALSE(loc.block.zValid);
    const std::vector<unsigned char> bytes = bytesOf(loc);
    // The part that was passed must come back unchanged, and the rest must be zero in the bytes as
    // well as in the fields.
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + kLocationBlockOldSize, full.begin()));
    EXPECT_TRUE(std::all_of(bytes.begin() + kLocationBlockOldSize, bytes.end(),
                            [](unsigned char b) { return b == 0; }));
}
