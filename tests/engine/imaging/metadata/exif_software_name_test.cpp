/*
 * Checks that adjustSoftwareName overwrites the Software text inside a raw EXIF block when there
 * is room, and leaves the block untouched otherwise. BlockBuilder composes blocks piece by piece,
 * patched() runs the method on a copy, and whole blocks are compared, so a stray write anywhere in
 * them shows. Expected blocks come from withName(), which applies the change independently of the
 * code under test. The last test reads a block out of a JPEG file and walks its IFD chain.
 */
#include "common/palloc.h"
#include "engine/imaging/metadata/exif_block.h"
#include "engine/imaging/metadata/exif_info.h"
#include "tests/support/test_data.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace cbl;

namespace {

// value goes into the entry's last four bytes as one 32-bit number, whether it is meant as an
// offset or as the data itself.
struct Entry {
    uint16_t tag, type;
    uint32_t count, value;
};

// Builds an APP1 EXIF payload: length, "Exif\0\0", TIFF header, then IFDs and value areas
// appended in order. Offsets returned are TIFF offsets (from byte 8).
class BlockBuilder {
public:
    // Starts with 16 bytes: two for the length, which stay zero until finish(), six for the
    // signature and eight for the TIFF header.
    explicit BlockBuilder(bool bigEndian) : big_(bigEndian), bytes_(16, 0)
    {
        std::memcpy(&bytes_[2], "Exif\0\0", 6);
        bytes_[8] = bytes_[9] = big_ ? 'M' : 'I';
        put16(10, 42);
        put32(12, 8); // first IFD right after the header
    }

    // Writing at the end of the buffer extends it, which is how addIfd appends. 42 becomes 00 2A
    // in a big-endian block and 2A 00 in a little-endian one.
    void put16(size_t at, uint16_t v)
    {
        ensure(at + 2);
        bytes_[at] = uint8_t(big_ ? v >> 8 : v);
        bytes_[at + 1] = uint8_t(big_ ? v : v >> 8);
    }
    void put32(size_t at, uint32_t v)
    {
        ensure(at + 4);
        for (int i = 0; i < 4; ++i)
            bytes_[at + i] = uint8_t(v >> (big_ ? 24 - 8 * i : 8 * i));
    }

    // Gives 8 right after construction, the offset the header already names, so the first addIfd
    // call must add the first IFD.
    uint32_t nextOffset() const { return uint32_t(bytes_.size() - 8); }

    // IFD size: 2 + 12 per entry + 4.
    static uint32_t ifdSize(size_t entries) { return uint32_t(2 + 12 * entries + 4); }

    // An IFD is written once and not patched later, so offsets of things behind it must be worked
    // out beforehand from nextOffset() and ifdSize(). The add calls must then follow in just that
    // order, or the entries point at the wrong bytes.
    uint32_t addIfd(const std::vector<Entry>& entries, uint32_t next)
    {
        const uint32_t offset = nextOffset();
        size_t at = bytes_.size();
        put16(at, uint16_t(entries.size()));
        at += 2;
        for (const Entry& e : entries) {
            put16(at, e.tag);
            put16(at + 2, e.type);
            put32(at + 4, e.count);
            put32(at + 8, e.value);
            at += 12;
        }
        put32(at, next);
        return offset;
    }

    uint32_t addArea(size_t size, uint8_t fill)
    {
        const uint32_t offset = nextOffset();
        bytes_.insert(bytes_.end(), size, fill);
        return offset;
    }

    std::vector<uint8_t>& bytes() { return bytes_; }

    // The length field is big-endian whatever the TIFF byte order.
    std::vector<uint8_t> finish(int lengthField = -1)
    {
        // The length includes its own two bytes, because the buffer begins with them.
        const size_t length = lengthField < 0 ? bytes_.size() : size_t(lengthField);
        bytes_[0] = uint8_t(length >> 8);
        bytes_[1] = uint8_t(length);
        return bytes_;
    }

private:
    // Only grows the buffer, so rewriting an earlier position never cuts off what follows.
    void ensure(size_t size)
    {
        if (bytes_.size() < size)
            bytes_.resize(size, 0);
    }

    bool big_;
    std::vector<uint8_t> bytes_;
};

// A block with one IFD: a make entry, then the Software entry; area filled with 'x'.
std::vector<uint8_t> softwareBlock(bool big, uint32_t count, uint32_t* areaOffset = nullptr)
{
    BlockBuilder b(big);
    // The IFD at offset 8 with two entries takes 2 + 24 + 4 = 30 bytes, so the area starts at
    // offset 38.
    const uint32_t area = b.nextOffset() + BlockBuilder::ifdSize(2);
    b.addIfd({{271, 2, 4, 0x41424300}, {305, 2, count, area}}, 0);
    b.addArea(count, 'x');
    b.addArea(6, 'y'); // something after the value area that must stay
    if (areaOffset)
        *areaOffset = area;
    return b.finish();
}

// Runs adjustSoftwareName on a copy of bytes held the way plug-ins hand blocks over.
std::vector<uint8_t> patched(const std::vector<uint8_t>& bytes)
{
    ExifInfo exif;
    exif.block = palloc(int(bytes.size()));
    std::memcpy(exif.block, bytes.data(), bytes.size());
    exif.adjustSoftwareName();
    // Returns the full buffer, not just the value area, and copies it while exif still exists.
    return std::vector<uint8_t>(exif.block, exif.block + bytes.size());
}

std::vector<uint8_t> withName(std::vector<uint8_t> bytes, uint32_t areaOffset, uint32_t count,
                              const std::string& name)
{
    // areaOffset counts from the TIFF header, hence the 8 added. The name must not be longer than
    // count.
    uint8_t* area = &bytes[8 + areaOffset];
    // The whole area is cleared first, so no old characters remain behind a shorter name.
    std::memset(area, 0, count);
    std::memcpy(area, name.data(), name.size());
    return bytes;
}

} // namespace

TEST(ExifSoftwareName, ChoosesTheNameThatFitsTheValueArea)
{
    struct Case {
        uint32_t count;
        const char* name; // null: area unchanged
    };
    // The counts sit on both sides of each switch. The short name has 10 characters and is used
    // from 12 bytes on, the long one has 16 and is used from 18, so each needs two bytes more than
    // its text; below 12 nothing is written.
    const Case cases[] = {
        {4, nullptr},           {11, nullptr},          {12, "Vexo 3 Zel"},
        {17, "Vexo 3 Zel"},     {18, "Vexora 3.6.7 Zel"}, {40, "Vexora 3.6.7 Zel"},
    };
    for (bool big : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(big ? "MM " : "II ") + std::to_string(c.count));
            uint32_t area = 0;
            const std::vector<uint8_t> block = softwareBlock(big, c.count, &area);
            const std::vector<uint8_t> expected =
                c.name ? withName(block, area, c.count, c.name) : block;
            EXPECT_EQ(patched(block), expected);
        }
    }
}

TEST(ExifSoftwareName, MalformedBlocksStayUnchanged)
{
    // Labels matter here, since one loop checks all blocks and the label is what names the failing
    // one.
    struct Case {
        const char* label;
        std::vector<uint8_t> block;
    };
    std::vector<Case> cases;

    {
        std::vector<uint8_t> b = softwareBlock(false, 40);
        b[10] = 0; // 42 written big-endian after "II"
        b[11] = 42;
        cases.push_back({"II with 42 big-endian", b});
    }
    {
        BlockBuilder b(false);
        const uint32_t area = b.nextOffset() + BlockBuilder::ifdSize(1);
        b.addIfd({{305, 3, 40, area}}, 0);
        b.addArea(40, 'x');
        cases.push_back({"Software of type SHORT", b.finish()});
    }
    {
        std::vector<uint8_t> b = softwareBlock(true, 40);
        b[12] = 0x00; // first IFD at 0x00010008: its low half points at the real IFD
        b[13] = 0x01;
        cases.push_back({"first-IFD offset of 65536 or more", b});
    }
    // All four lengths end before byte 16, where the TIFF header ends. The complete data still
    // follows in the buffer, so only respect for the length field keeps it unchanged.
    for (int length : {0, 11, 12, 15}) {
        std::vector<uint8_t> b = softwareBlock(false, 40);
        b[0] = 0;
        b[1] = uint8_t(length);
        cases.push_back({"short length field", b});
    }
    {
        // The Software entry and its value area (the second entry's bytes) lie inside,
        // but the IFD's last entry and link do not.
        BlockBuilder b(false);
        // The second entry starts at offset 8 + 2 + 12 = 22, so the 12-byte value area covers 22
        // to 33.
        const uint32_t secondEntry = b.nextOffset() + 2 + 12;
        b.addIfd({{305, 2, 12, secondEntry}, {271, 2, 4, 0}, {272, 2, 4, 0}}, 0);
        std::vector<uint8_t> full = b.finish();
        // Leaves 48 bytes: header, entry count, two entries and half of the third. Offsets up to
        // 39 are therefore inside, the value area among them, and only the cut-off IFD is a reason
        // to refuse.
        full.resize(16 + 2 + 12 * 2 + 6);
        full[0] = 0;
        full[1] = uint8_t(full.size());
        cases.push_back({"IFD running past the length", full});
    }
    {
        BlockBuilder b(true);
        // Added in 32 bits, 0xFFFFFFF0 + 40 wraps to 24, which would seem to lie within the 26
        // bytes from the TIFF header on.
        b.addIfd({{305, 2, 40, 0xFFFFFFF0u}}, 0);
        cases.push_back({"value area beyond the block", b.finish()});
    }
    {
        BlockBuilder b(true);
        const uint32_t area = b.nextOffset() + BlockBuilder::ifdSize(1);
        b.addIfd({{305, 2, 40, area}}, 0);
        b.addArea(39, 'x');
        cases.push_back({"value area one byte too long", b.finish()});
    }
    {
        BlockBuilder b(false);
        // The empty IFD takes offsets 8 to 13 and links to nothing. A well-formed Software IFD
        // sits right behind it at 14, where a walk that simply read on would meet it.
        b.addIfd({}, 0);
        const uint32_t area = b.nextOffset() + BlockBuilder::ifdSize(1);
        b.addIfd({{305, 2, 40, area}}, 0);
        b.addArea(40, 'x');
        cases.push_back({"IFD without entries ends the search", b.finish()});
    }
    {
        // The Software entry lives in the EXIF sub-IFD, which is not entered.
        BlockBuilder b(false);
        // The sub-IFD lies at 8 + 18 = 26 and its value area at 44. Both are well formed, so the
        // block stays unchanged only because the pointer in tag 34665 isn't followed.
        const uint32_t sub = b.nextOffset() + BlockBuilder::ifdSize(1);
        b.addIfd({{34665, 4, 1, sub}}, 0);
        const uint32_t area = sub + BlockBuilder::ifdSize(1);
        b.addIfd({{305, 2, 40, area}}, 0);
        b.addArea(40, 'x');
        cases.push_back({"EXIF sub-IFD", b.finish()});
    }
    {
        // IFD0 -> IFD1 -> IFD0 ..., neither holding a Software entry.
        BlockBuilder b(true);
        // The IFDs lie at offsets 8 and 26 and link to each other, so a walk without a limit would
        // never return.
        const uint32_t first = b.nextOffset();
        const uint32_t second = first + BlockBuilder::ifdSize(1);
        b.addIfd({{271, 2, 4, 0}}, second);
        b.addIfd({{272, 2, 4, 0}}, first);
        cases.push_back({"looped chain", b.finish()});
    }
    {
        BlockBuilder b(false);
        // 8 is the offset of this very IFD.
        b.addIfd({{271, 2, 4, 0}}, 8);
        cases.push_back({"IFD linked to itself", b.finish()});
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(patched(c.block), c.block);
    }

    // Without a block the call must do nothing, and in particular not create one.
    ExifInfo noBlock;
    noBlock.adjustSoftwareName();
    EXPECT_EQ(noBlock.block, nullptr);
}

TEST(ExifSoftwareName, FindsTheEntryInTheSecondIfdAndLeavesTheListAlone)
{
    for (bool big : {false, true}) {
        SCOPED_TRACE(big ? "MM" : "II");
        BlockBuilder b(big);
        // The first IFD takes 30 bytes, which puts the second at offset 38 and the value area at
        // 56.
        const uint32_t second = b.nextOffset() + BlockBuilder::ifdSize(2);
        b.addIfd({{271, 2, 4, 0}, {272, 2, 4, 0}}, second);
        const uint32_t area = second + BlockBuilder::ifdSize(1);
        // 20 bytes are enough for the long name, which needs 18.
        b.addIfd({{305, 2, 20, area}}, 0);
        b.addArea(20, 'x');
        const std::vector<uint8_t> block = b.finish();

        ExifInfo exif;
        // The list gets its own Software text, different from the 'x' bytes in the block, so a
        // change to either can be told apart.
        exif.addExifTag(305, "Software", "Camera firmware 1.0", nullptr);
        exif.block = palloc(int(block.size()));
        std::memcpy(exif.block, block.data(), block.size());
        exif.adjustSoftwareName();
        EXPECT_EQ(std::vector<uint8_t>(exif.block, exif.block + block.size()),
                  withName(block, area, 20, "Vexora 3.6.7 Zel"));
        ASSERT_EQ(exif.tags.size(), 1u);
        EXPECT_EQ(exif.tags[0].value, "Camera firmware 1.0");
    }
}

TEST(ExifBlockView, WalksTheMainChainOfACameraBlock)
{
    VX_REQUIRE_DATA("synthetic/sphere/view00.jpg");
    std::ifstream file(vxtest::dataDir() + "/synthetic/sphere/view00.jpg", std::ios::binary);
    const std::vector<uint8_t> jpeg((std::istreambuf_iterator<char>(file)),
                                    std::istreambuf_iterator<char>());
    // The APP1 payload starts at its length field.
    std::vector<uint8_t> app1;
    // Starts behind the two-byte start marker. A segment is 0xFF, a type byte and a big-endian
    // length that counts itself but not the marker, so the next one begins 2 + length further on.
    // The size check in the condition keeps the four bytes read below inside the file.
    for (size_t at = 2; at + 4 <= jpeg.size() && jpeg[at] == 0xFF;) {
        const size_t length = (size_t(jpeg[at + 2]) << 8) | jpeg[at + 3];
        // 0xE1 marks APP1. The second condition keeps assign() from running past the end of a
        // truncated file.
        if (jpeg[at + 1] == 0xE1 && at + 2 + length <= jpeg.size()) {
            app1.assign(jpeg.begin() + long(at + 2), jpeg.begin() + long(at + 2 + length));
            break;
        }
        at += 2 + length;
    }
    // Ends the test here if no segment was found, before the view is given a pointer to no data.
    ASSERT_FALSE(app1.empty());

    ExifBlockView view(app1.data());
    ASSERT_TRUE(view.valid());
    std::vector<uint16_t> tags;
    double xResolution = 0;
    const auto end = view.walkIfdChain([&](const ExifIfdEntry& e) {
        tags.push_back(e.tag);
        if (e.tag == 282) {
            // A rational takes eight bytes and can't fit in the entry, so the value field holds
            // its offset. If that range leaves the block, xResolution stays 0 and the last check
            // on it fails.
            const unsigned char* rational = view.area(e.value, 8);
            if (rational)
                xResolution = double(view.read32(rational)) / view.read32(rational + 4);
        }
        // Returning true keeps the walk going, so tags from the whole chain are collected.
        return true;
    });
    // Finished means the chain was read to its end, neither broken off as malformed nor stopped by
    // the callback.
    EXPECT_EQ(end, ExifBlockView::WalkEnd::Finished);
    EXPECT_NE(std::find(tags.begin(), tags.end(), 271), tags.end());
    EXPECT_GT(xResolution, 0.0);

    // No Software entry in this camera's block: patching changes nothing.
    EXPECT_EQ(patched(app1), app1);
}
