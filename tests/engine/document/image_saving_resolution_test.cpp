// The resolution entries of a raw EXIF block, set before a save, on sound and broken blocks.
#include "engine/imaging/formats/exif_resolution.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr size_t kGuard = 64;

// A raw block (length, "Exif\0\0", TIFF header, IFDs) inside a buffer with guard bytes after it.
class BlockBuilder {
public:
    // length is the size the block claims; the buffer runs kGuard bytes further. The zero fill
    // also supplies the two zero bytes after the Exif letters and makes unset entries and links
    // read as 0.
    explicit BlockBuilder(bool bigEndian, size_t length = 200) : big_(bigEndian), bytes_(length + kGuard, 0)
    {
        // The length is stored high byte first whatever bigEndian says, as in a JPEG segment: 400
        // becomes 0x01, 0x90.
        bytes_[0] = uint8_t(length >> 8);
        bytes_[1] = uint8_t(length);
        const char exif[] = "Exif";
        for (int i = 0; i < 4; ++i)
            bytes_[size_t(2 + i)] = uint8_t(exif[i]);
        bytes_[8] = bytes_[9] = big_ ? 'M' : 'I';
        put16(10, 42);
        put32(12, 8); // first IFD at TIFF offset 8
        for (size_t i = length; i < bytes_.size(); ++i)
            bytes_[i] = 0xCC;
    }
    // TIFF offsets count from block byte 8.
    void put16(size_t at, uint32_t v)
    {
        // at is an index into the block, not a TIFF offset. Tag 282 is 0x011A, stored as 01 1A in
        // an MM block and 1A 01 in an II block.
        bytes_[at] = uint8_t(big_ ? v >> 8 : v);
        bytes_[at + 1] = uint8_t(big_ ? v : v >> 8);
    }
    void put32(size_t at, uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            bytes_[at + size_t(i)] = uint8_t(v >> (big_ ? 24 - 8 * i : 8 * i));
    }
    uint32_t get32(size_t at) const
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= uint32_t(bytes_[at + size_t(i)]) << (big_ ? 24 - 8 * i : 8 * i);
        return v;
    }
    // An IFD at a TIFF offset: (tag, value offset) entries of type RATIONAL, then the link.
    void ifd(uint32_t tiffOffset, const std::vector<std::pair<uint16_t, uint32_t>>& entries, uint32_t next)
    {
        // Nothing here checks the range, so a test has to pick offsets where 2 + 12 * entries + 4
        // bytes fit in the buffer.
        size_t at = 8 + tiffOffset;
        put16(at, uint32_t(entries.size()));
        at += 2;
        for (const auto& e : entries) {
            put16(at, e.first);
            // Type 5 is RATIONAL, two 32-bit numbers. Its 8 bytes do not fit the entry's 4-byte
            // value field, so that field holds a TIFF offset instead.
            put16(at + 2, 5);
            put32(at + 4, 1);
            put32(at + 8, e.second);
            at += 12;
        }
        put32(at, next);
    }
    unsigned char* data() { return bytes_.data(); }
    const std::vector<unsigned char>& bytes() const { return bytes_; }
    bool guardIntact() const
    {
        return std::all_of(bytes_.end() - long(kGuard), bytes_.end(), [](unsigned char c) { return c == 0xCC; });
    }

private:
    bool big_;
    std::vector<unsigned char> bytes_;
};

class ExifResolution : public ::testing::TestWithParam<bool> {};

TEST_P(ExifResolution, WritesTenthsInTheBlocksByteOrder)
{
    BlockBuilder b(GetParam());
    b.ifd(8, {{271, 100}, {282, 100}, {283, 120}}, 0);
    const std::vector<unsigned char> before = b.bytes();
    cbl::setExifResolution(b.data(), 300.0);
    EXPECT_EQ(b.get32(8 + 100), 3000u);
    EXPECT_EQ(b.get32(8 + 104), 10u);
    EXPECT_EQ(b.get32(8 + 120), 3000u);
    EXPECT_EQ(b.get32(8 + 124), 10u);
    size_t changed = 0;
    for (size_t i = 0; i < before.size(); ++i)
        changed += before[i] != b.bytes()[i];
    // Two rationals of 8 bytes are at most 16 changed bytes. It is an upper bound because a zero
    // written over a zero counts as no change.
    EXPECT_LE(changed, 16u);
    EXPECT_TRUE(b.guardIntact());
}

TEST_P(ExifResolution, FindsEntriesInALaterIfdAndStopsAfterTwo)
{
    BlockBuilder b(GetParam());
    b.ifd(8, {{271, 0}}, 40);
    // 283 stands before 282 here, so the search must not depend on their order. The expected 2400
    // is 240.04 * 10 = 2400.4 brought to a whole number.
    b.ifd(40, {{283, 120}, {282, 130}, {282, 140}}, 0);
    cbl::setExifResolution(b.data(), 240.04);
    EXPECT_EQ(b.get32(8 + 120), 2400u);
    EXPECT_EQ(b.get32(8 + 130), 2400u);
    EXPECT_EQ(b.get32(8 + 140), 0u) << "a third entry is left alone";
}

INSTANTIATE_TEST_SUITE_P(ByteOrder, ExifResolution, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "MM" : "II"; });

struct BrokenCase {
    const char* name;
    void (*build)(BlockBuilder&);
    bool anyChange; // some sound entry is still written
};

constexpr size_t kLength = 400;

class ExifResolutionBroken : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(ExifResolutionBroken, EndsWithoutWritingOutsideTheBlock)
{
    BlockBuilder b(false, kLength);
    GetParam().build(b);
    const std::vector<unsigned char> before = b.bytes();
    cbl::setExifResolution(b.data(), 300.0);
    const auto blockEnd = before.begin() + long(kLength);
    // The tail is compared with the snapshot taken after build and not with 0xCC, because
    // entryCrossesTheEnd puts an entry there itself.
    EXPECT_TRUE(std::equal(blockEnd, before.end(), b.bytes().begin() + long(kLength))) << "bytes after the block changed";
    EXPECT_EQ(!std::equal(before.begin(), blockEnd, b.bytes().begin()), GetParam().anyChange);
}

// Value offset 385 ends at 8 + 385 + 8 = 401, one byte past 400, while the sound 283 entry is
// still written. 8 + 0xFFFFFFF0 + 8 is 2^32, which a 32-bit sum would wrap to 0. 0x10008 cut to 16
// bits would be 8, where a sound IFD waits. A length of 11 ends inside the TIFF header, which runs
// up to byte 16. A looping chain followed without a bound would show as a test that does not
// return.
INSTANTIATE_TEST_SUITE_P(
    Blocks, ExifResolutionBroken,
    ::testing::Values(
        BrokenCase{"chainLoopsBack", [](BlockBuilder& b) { b.ifd(8, {{271, 0}}, 40); b.ifd(40, {{272, 0}}, 8); }, false},
        BrokenCase{"ifdLinksToItself", [](BlockBuilder& b) { b.ifd(8, {{271, 0}}, 8); }, false},
        BrokenCase{"seventeenthIfdIsNotVisited",
                   [](BlockBuilder& b) {
                       // An IFD with one entry takes 2 + 12 + 4 = 18 bytes, so a step of 20 keeps
                       // them apart. The sixteenth, at 308, links to the one at 328.
                       for (uint32_t k = 0; k < 16; ++k)
                           b.ifd(8 + 20 * k, {{271, 0}}, 8 + 20 * (k + 1));
                       // Value offset 4 is block byte 12, so a visit to this IFD would overwrite
                       // the header and count as a change.
                       b.ifd(8 + 320, {{282, 4}}, 0);
                   },
                   false},
        BrokenCase{"valueOffsetPastTheBlock", [](BlockBuilder& b) { b.ifd(8, {{282, 385}, {283, 100}}, 0); }, true},
        BrokenCase{"hugeValueOffset", [](BlockBuilder& b) { b.ifd(8, {{282, 0xFFFFFFF0u}}, 0); }, false},
        BrokenCase{"entryCrossesTheEnd",
                   [](BlockBuilder& b) {
                       b.ifd(8, {{283, 40}}, 0);
                       b.put16(8 + 8, 40); // claims 40 entries: entry 32 crosses the end
                       // Entry 33 lies wholly past the block and would hit a value inside it.
                       const size_t entry33 = 16 + 2 + 33 * 12;
                       b.put16(entry33, 282);
                       b.put32(entry33 + 8, 200);
                   },
                   true},
        BrokenCase{"linkPastTheBlock", [](BlockBuilder& b) { b.ifd(8, {{271, 0}}, 0xFFFFFF00u); }, false},
        BrokenCase{"firstIfdBeyond64K", [](BlockBuilder& b) { b.ifd(8, {{282, 100}}, 0); b.put32(12, 0x10008); }, false},
        BrokenCase{"foreignByteOrder", [](BlockBuilder& b) { b.ifd(8, {{282, 100}}, 0); b.data()[8] = 'X'; }, false},
        BrokenCase{"lengthTooShort", [](BlockBuilder& b) { b.ifd(8, {{282, 100}}, 0); b.data()[0] = 0; b.data()[1] = 11; }, false}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

TEST(ExifResolution, NullBlockIsIgnored) { cbl::setExifResolution(nullptr, 300.0); }

} // namespace
