#pragma once
// Bounded access to a raw EXIF block (the payload of a JPEG APP1 segment, beginning
// with its own big-endian length). The block comes from image files, so every read and
// write is checked against that length; the block is never read beyond it.
#include <cstdint>
#include <functional>

namespace cbl {

// One 12-byte IFD entry; `position` is where the entry starts in the block.
struct ExifIfdEntry {
    uint16_t tag = 0;
    uint16_t type = 0;
    uint32_t count = 0;
    uint32_t value = 0; // value, or offset of the value area (TIFF offset)
    uint32_t position = 0;
};

class ExifBlockView {
public:
    // TIFF offsets count from this position of the block.
    static constexpr uint32_t kTiffStart = 8;

    // block may be null; the view is then not valid.
    explicit ExifBlockView(unsigned char* block);

    // True when the header is sound: length field, byte order mark, 42, and a first-IFD
    // offset below 65536.
    bool valid() const { return valid_; }
    uint32_t length() const { return length_; }
    bool bigEndian() const { return bigEndian_; }

    // The size bytes at a TIFF offset, or null when they do not lie inside the block.
    unsigned char* area(uint32_t tiffOffset, uint32_t size) const;

    // Numbers in the block's byte order; p must point at checked bytes of the block.
    uint16_t read16(const unsigned char* p) const;
    uint32_t read32(const unsigned char* p) const;
    void write32(unsigned char* p, uint32_t v) const;

    enum class WalkEnd {
        Stopped,  // the visitor asked to stop
        Finished, // a next-IFD offset of 0 or an IFD with no entries
        Broken,   // an IFD reaching beyond the block, or a link back to a visited IFD
    };

    // Visits the entries of the main IFD chain in order (sub-IFDs are not entered);
    // the visitor returns false to stop. An IFD is visited only when its count, all its
    // entries and its link lie inside the block.
    WalkEnd walkIfdChain(const std::function<bool(const ExifIfdEntry&)>& visit) const;

private:
    unsigned char* block_ = nullptr;
    uint32_t length_ = 0;
    bool bigEndian_ = false;
    bool valid_ = false;
    uint32_t firstIfd_ = 0;
};

} // namespace cbl
