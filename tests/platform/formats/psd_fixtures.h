#pragma once
// Photoshop documents made byte by byte in the tests, and an independent reader of
// the layers the plug-in writes.
#include <cstdint>
#include <string>
#include <vector>

namespace vxtest {

// A document of planar channels; `planes[c]` holds height rows of width samples
// (1 or 2 bytes each, big-endian for 16 bits).
struct PsdSpec {
    bool big = false;
    uint32_t width = 5, height = 3, depth = 8, mode = 3;
    uint32_t compression = 1;
    std::vector<std::vector<uint8_t>> planes;
    std::vector<uint8_t> resources; // raw image resource blocks
};

// A 5 x 3 RGBA 8-bit document with distinct samples per channel.
PsdSpec smallPsdSpec(bool big, uint32_t channels = 4);
std::vector<uint8_t> buildPsd(const PsdSpec& spec);
// One "8BIM" resource block.
std::vector<uint8_t> psdResource(uint16_t id, const std::vector<uint8_t>& data);

// Offsets into a document made by buildPsd: the channel count, the image data's
// compression field and the first RLE row count.
struct PsdOffsets {
    size_t compression = 0;
    size_t firstCount = 0;
    size_t firstData = 0;
};
PsdOffsets psdOffsets(const PsdSpec& spec);

struct PsdLayer {
    int32_t top = 0, left = 0, bottom = 0, right = 0;
    std::string name;
    std::vector<int> ids;
    std::vector<std::vector<uint8_t>> planes; // decoded, per channel id in `ids` order
};

// The layers of a file, or false when its layer section does not parse.
bool readPsdLayers(const std::vector<uint8_t>& file, std::vector<PsdLayer>& layers, int& signedCount);

} // namespace vxtest
