#pragma once
// Fixed values of Photoshop documents shared by the reader and the writers.
// PSD and PSB differ only in their side limit and in the width of some lengths.
#include <cstddef>
#include <cstdint>

namespace vxfmt::psd {

constexpr int kHeaderBytes = 26;
constexpr int kMaxChannels = 56;
constexpr uint32_t kResolutionResource = 1005;
constexpr uint32_t kIccResource = 1039;
constexpr uint32_t kXmpResource = 1060;
constexpr uint32_t kModeGrayscale = 1;
constexpr uint32_t kModeRgb = 3;
constexpr uint32_t kRaw = 0;
constexpr uint32_t kRle = 1;
// The layer count is a signed 16-bit field.
constexpr int kMaxLayers = 32767;

struct Flavour {
    bool big; // PSB
    int version() const { return big ? 2 : 1; }
    int maxSide() const { return big ? 300000 : 30000; }
    int lengthBytes() const { return big ? 8 : 4; } // section and channel lengths
    int countBytes() const { return big ? 4 : 2; }  // RLE row byte counts
};

// PackBits. The bound is the worst case for n input bytes.
inline size_t packBitsBound(size_t n) { return n + (n + 127) / 128; }
size_t packBits(const uint8_t* src, size_t n, uint8_t* dst);
// False unless the data fills exactly `want` bytes without overrunning either side.
bool unpackBits(const uint8_t* src, size_t n, uint8_t* dst, size_t want);

} // namespace vxfmt::psd
