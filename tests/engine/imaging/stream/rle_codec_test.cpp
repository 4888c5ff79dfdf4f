/*
 * Pins the run-length codec down to single bytes: the choice of unit size, packet headers, coded
 * sizes, round trips and the refusal of damaged input. A header with the top bit set is a run, its
 * low seven bits plus one giving the count of copies of the one unit that follows; otherwise
 * header plus one literal units follow. The helpers build blocks and trim the encoder's worst-case
 * buffer to the length it returns.
 */
#include "engine/imaging/stream/rle_codec.h"
#include <gtest/gtest.h>
#include <cstring>
#include <random>
#include <vector>

using namespace cbl::VXRenderer;

namespace {

std::vector<uint8_t> encode(const std::vector<uint8_t>& block, int unit)
{
    // The encoder is not told the buffer's size, so the buffer must hold the worst case
    // beforehand.
    std::vector<uint8_t> out(rleMaxCodedBytes(block.size()));
    out.resize(rleEncode(block.data(), block.size(), unit, out.data()));
    return out;
}

// count units, each unit's bytes all equal to value
std::vector<uint8_t> units(int unit, std::initializer_list<uint8_t> values)
{
    std::vector<uint8_t> v;
    for (uint8_t x : values)
        v.insert(v.end(), size_t(unit), x);
    return v;
}

} // namespace

TEST(RleUnitSize, FollowsBytesPerPixelAndFallsBackForPartialUnits)
{
    struct Case { int codingUnit; size_t bytes; int unit; };
    // A unit is used only if it divides the block: 4 works for 12 bytes, but 10 bytes fall back to
    // 1. A coding unit of 8 is coded in units of 4.
    const Case cases[] = {{1, 12, 1}, {2, 12, 2}, {3, 12, 1}, {4, 12, 4}, {8, 16, 4},
                          {6, 12, 6}, {12, 24, 1}, {16, 32, 1}, {0, 8, 1}, {4, 10, 1}, {6, 8, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(rleUnitSize(c.codingUnit, c.bytes), c.unit) << c.codingUnit << " " << c.bytes;
}

TEST(RleCodec, EqualPixelsCodeAsRunsOfAtMost128)
{
    const std::vector<uint8_t> p128(128 * 4, 7), p129(129 * 4, 7);
    const auto c128 = encode(p128, 4);
    ASSERT_EQ(c128.size(), 5u);
    EXPECT_EQ(c128[0], 0xFF);
    const auto c129 = encode(p129, 4);
    // Run header and unit take 5 bytes, and the one pixel left over takes another 5 as a literal.
    ASSERT_EQ(c129.size(), 10u);
    EXPECT_EQ(c129[0], 0xFF); // run of 128
    EXPECT_EQ(c129[5], 0x00); // literal of 1
}

TEST(RleCodec, RunsNeedThreeEqualUnitsForEveryUnitSize)
{
    for (int u : {1, 2, 4, 6}) {
        SCOPED_TRACE(u);
        const auto twoThenOther = encode(units(u, {9, 9, 3}), u);
        // Two equal units stay inside the literal, so there is one header for all three units.
        ASSERT_EQ(twoThenOther.size(), size_t(1 + 3 * u));
        EXPECT_EQ(twoThenOther[0], 0x02);
        const auto three = encode(units(u, {9, 9, 9}), u);
        ASSERT_EQ(three.size(), size_t(1 + u));
        EXPECT_EQ(three[0], 0x82);
        // A literal stops where three equal units begin.
        const auto mixed = encode(units(u, {1, 2, 5, 5, 5}), u);
        // For 4-byte units this is 9 bytes of literal and 5 of run, with the second header at
        // offset 9.
        ASSERT_EQ(mixed.size(), size_t(1 + 2 * u + 1 + u));
        EXPECT_EQ(mixed[0], 0x01);
        EXPECT_EQ(mixed[1 + 2 * u], 0x82);
    }
}

TEST(RleCodec, CompareWholeUnitsNotBytes)
{
    // Bytes come in runs of four, but 4-byte units alternate, so no 4-byte run exists.
    std::vector<uint8_t> block;
    for (int i = 0; i < 8; ++i) {
        const uint8_t v = uint8_t(i % 2);
        block.insert(block.end(), {v, v, v, v});
    }
    // All eight units fit into one literal packet, so 32 bytes become 33.
    EXPECT_EQ(encode(block, 4).size(), 1 + block.size());
    EXPECT_EQ(encode(block, 1).size(), 8u * 2); // eight 1-byte runs of four
}

TEST(RleCodec, RandomBlocksRoundTripWithinTheBound)
{
    std::mt19937 rng(12345);
    for (int u : {1, 2, 4, 6}) {
        // 127, 128 and 129 sit around the longest packet.
        for (size_t unitsInBlock : {size_t(1), size_t(2), size_t(3), size_t(127), size_t(128), size_t(129), size_t(5000)}) {
            for (int flavour = 0; flavour < 3; ++flavour) {
                std::vector<uint8_t> block(unitsInBlock * u);
                // Flavour 0 has hardly any runs, flavour 1 many short ones at byte level, and
                // flavour 2 changes value every 70 units.
                for (size_t i = 0; i < block.size(); ++i)
                    block[i] = flavour == 0 ? uint8_t(rng()) : flavour == 1 ? uint8_t(rng() % 2) : uint8_t((i / (u * 70)) & 1);
                const auto coded = encode(block, u);
                EXPECT_LE(coded.size(), rleMaxCodedBytes(block.size()));
                // Flavours 1 and 2 never contain 0xAA, so a byte the decoder skipped shows up.
                std::vector<uint8_t> back(block.size(), 0xAA);
                ASSERT_TRUE(rleDecode(coded.data(), coded.size(), u, back.data(), back.size()))
                    << u << " " << unitsInBlock << " " << flavour;
                EXPECT_EQ(back, block);
            }
        }
    }
}

TEST(RleCodec, DecoderRefusesBrokenInput)
{
    const std::vector<uint8_t> block(40, 1);
    const auto coded = encode(block, 4); // one run packet: 0x89 + unit
    ASSERT_EQ(coded.size(), 5u);
    std::vector<uint8_t> out(40);
    struct Case { const char* what; std::vector<uint8_t> input; size_t outBytes; };
    // The block is ten units. 0xFF would write 128 of them, 0x80 writes one and leaves 36 bytes
    // open, and the last row has a byte left after the block is full.
    const Case cases[] = {
        {"empty input", {}, 40},
        {"ends mid-packet (run unit cut)", {0x89, 1, 1}, 40},
        {"ends mid-packet (literal cut)", {0x09, 1, 1, 1, 1}, 40},
        {"packet past the block", {0xFF, 1, 1, 1, 1}, 40},
        {"ends before the block is full", {0x80, 1, 1, 1, 1}, 40},
        {"bytes left over", {0x89, 1, 1, 1, 1, 0x00}, 40},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(rleDecode(c.input.data(), c.input.size(), 4, out.data(), c.outBytes)) << c.what;
    EXPECT_TRUE(rleDecode(coded.data(), coded.size(), 4, out.data(), out.size()));
}
