#include "engine/imaging/metadata/exif_block.h"
#include <vector>

namespace cbl {

namespace {
constexpr uint32_t kHeaderSize = 16; // length, identifier, byte order, 42, first-IFD offset
constexpr uint32_t kEntrySize = 12;
} // namespace

ExifBlockView::ExifBlockView(unsigned char* block) : block_(block)
{
    if (!block_)
        return;
    length_ = (uint32_t(block_[0]) << 8) | block_[1];
    // The first-IFD offset ends at byte 16, so a shorter block cannot even be inspected.
    if (length_ < kHeaderSize)
        return;
    const unsigned char* order = block_ + kTiffStart;
    if (order[0] == 'I' && order[1] == 'I')
        bigEndian_ = false;
    else if (order[0] == 'M' && order[1] == 'M')
        bigEndian_ = true;
    else
        return;
    if (read16(order + 2) != 42)
        return;
    firstIfd_ = read32(order + 4);
    valid_ = firstIfd_ < 0x10000;
}

unsigned char* ExifBlockView::area(uint32_t tiffOffset, uint32_t size) const
{
    if (!valid_)
        return nullptr;
    const uint64_t start = uint64_t(kTiffStart) + tiffOffset;
    if (start + size > length_)
        return nullptr;
    return block_ + start;
}

uint16_t ExifBlockView::read16(const unsigned char* p) const
{
    return bigEndian_ ? uint16_t((p[0] << 8) | p[1]) : uint16_t((p[1] << 8) | p[0]);
}

uint32_t ExifBlockView::read32(const unsigned char* p) const
{
    if (bigEndian_)
        return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
    return (uint32_t(p[3]) << 24) | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
}

void ExifBlockView::write32(unsigned char* p, uint32_t v) const
{
    for (int i = 0; i < 4; ++i) {
        const int shift = bigEndian_ ? 24 - 8 * i : 8 * i;
        p[i] = static_cast<unsigned char>(v >> shift);
    }
}

ExifBlockView::WalkEnd ExifBlockView::walkIfdChain(
    const std::function<bool(const ExifIfdEntry&)>& visit) const
{
    if (!valid_)
        return WalkEnd::Broken;
    // Links come from the file; a chain that returns to a visited IFD would never end.
    std::vector<bool> visited(length_, false);
    uint32_t ifd = firstIfd_;
    for (;;) {
        const unsigned char* countField = area(ifd, 2);
        if (!countField || visited[kTiffStart + ifd])
            return WalkEnd::Broken;
        visited[kTiffStart + ifd] = true;
        const uint32_t count = read16(countField);
        if (count == 0)
            return WalkEnd::Finished;
        const unsigned char* entries = area(ifd, 2 + count * kEntrySize + 4);
        if (!entries)
            return WalkEnd::Broken;
        entries += 2;
        for (uint32_t i = 0; i < count; ++i) {
            const unsigned char* e = entries + i * kEntrySize;
            ExifIfdEntry entry;
            entry.tag = read16(e);
            entry.type = read16(e + 2);
            entry.count = read32(e + 4);
            entry.value = read32(e + 8);
            entry.position = static_cast<uint32_t>(e - block_);
            if (!visit(entry))
                return WalkEnd::Stopped;
        }
        ifd = read32(entries + count * kEntrySize);
        if (ifd == 0)
            return WalkEnd::Finished;
    }
}

} // namespace cbl
