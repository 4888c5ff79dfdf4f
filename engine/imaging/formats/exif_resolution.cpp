/*
 * Walks the chain of IFDs in a raw EXIF block, from the offset stored at byte 4, and overwrites
 * the resolution values in place. Offsets taken from the block are resolved through the view's
 * area(), whose null answer ends the walk or skips the value, so a damaged block is left partly or
 * wholly unchanged.
 */
#include "engine/imaging/formats/exif_resolution.h"

#include "engine/imaging/metadata/exif_block.h"

#include <cstdint>

namespace cbl {

namespace {
constexpr uint16_t kTagXResolution = 282;
constexpr uint16_t kTagYResolution = 283;
constexpr uint32_t kEntryBytes = 12;
constexpr int kMaxIfds = 16;
constexpr uint64_t kMaxOffset = 0xFFFF; // no block is longer
} // namespace

void setExifResolution(unsigned char* block, double dpi)
{
    const ExifBlockView view(block);
    if (!view.valid())
        return;
    // Tenths of a dpi, rounded by adding a half and truncating: 72.04 gives 720.9, stored as 720
    // over 10.
    const uint32_t value = static_cast<uint32_t>(static_cast<int32_t>(static_cast<float>(dpi) * 10.0f + 0.5f));
    unsigned char* first = view.area(4, 4); // the first-IFD offset after byte order and 42
    uint32_t ifd = view.read32(first);
    uint32_t visited[kMaxIfds];
    int found = 0;
    for (int n = 0; n < kMaxIfds; ++n) {
        for (int i = 0; i < n; ++i)
            if (visited[i] == ifd)
                return; // the chain loops
        visited[n] = ifd;
        const unsigned char* countField = view.area(ifd, 2);
        if (!countField)
            return;
        const uint32_t count = view.read16(countField);
        if (count == 0)
            return;
        for (uint32_t i = 0; i < count; ++i) {
            // Summed in 64 bits: an ifd near 4 GB would wrap in 32 bits and pass for a small,
            // valid offset.
            const uint64_t at = uint64_t(ifd) + 2 + uint64_t(i) * kEntryBytes;
            const unsigned char* entry = at <= kMaxOffset ? view.area(uint32_t(at), kEntryBytes) : nullptr;
            if (!entry)
                return; // entries are read only while they lie inside the block
            const uint16_t tag = view.read16(entry);
            if (tag != kTagXResolution && tag != kTagYResolution)
                continue;
            // A rational takes 8 bytes and does not fit the entry's 4-byte value field, so that
            // field, at byte 8, holds its offset.
            if (unsigned char* rational = view.area(view.read32(entry + 8), 8)) {
                view.write32(rational, value);
                view.write32(rational + 4, 10);
            }
            if (++found == 2)
                return;
        }
        // The link follows the last entry: an IFD at 8 with 11 entries has it at 8 + 2 + 132 =
        // 142.
        const uint64_t linkAt = uint64_t(ifd) + 2 + uint64_t(count) * kEntryBytes;
        const unsigned char* link = linkAt <= kMaxOffset ? view.area(uint32_t(linkAt), 4) : nullptr;
        if (!link)
            return;
        ifd = view.read32(link);
        if (ifd == 0)
            return;
    }
}

} // namespace cbl
