/*
 * Answers size questions about pixel-type codes from one switch. Codes that tPixelType does not
 * name are covered too, and an unknown one gets a fallback that differs from query to query.
 */
#include "common/pixel_types.h"

namespace cbl {

namespace {
struct SizeClass {
    int bytes;
    int channels;
    int bitsPerPixel;
};

SizeClass sizeClassOf(tPixelType type)
{
    switch (static_cast<int32_t>(type)) {
    case 1: case 2: case 16: case 32: return {3, 3, 24};
    case 4: case 8: case 64: case 128: return {4, 4, 32};
    case 256: case 512: return {1, 1, 8};
    case 1024: case 2048: case 16384: case 32768: return {6, 3, 48};
    case 4096: case 8192: case 65536: case 131072: return {8, 4, 64};
    case 262144: case 524288: return {2, 1, 16};
    case 1048576: return {8, 4, 64};
    case 2097152: case 8388608: return {12, 3, 96};
    case 4194304: case 16777216: return {16, 4, 128};
    case 33554432: return {4, 1, 32};
    // Zero bytes marks the unknown code, pixBinary included: getPixelProperties then reports 1
    // byte, getBpp 4 and getColorDepth 32 bits.
    default: return {0, 1, 32}; // any other value
    }
}
} // namespace

void getPixelProperties(tPixelType type, int& bytesPerPixel, int& channels)
{
    const SizeClass s = sizeClassOf(type);
    bytesPerPixel = s.bytes ? s.bytes : 1;
    channels = s.channels;
}

int getBitsPerSample(tPixelType type)
{
    int bytes = 0, channels = 1;
    getPixelProperties(type, bytes, channels);
    // The switch gives no class zero channels, so the division holds: pixRGBA16 has 8 * 8 / 4 =
    // 16.
    return 8 * bytes / channels;
}

bool isFloat(tPixelType type)
{
    // pixRGBAHalf counts as well, so true does not imply 32 bits per sample.
    switch (static_cast<int32_t>(type)) {
    case 1048576: case 2097152: case 4194304: case 8388608: case 16777216: case 33554432: return true;
    default: return false;
    }
}

int getColorDepth(tPixelType type) { return sizeClassOf(type).bitsPerPixel; }

int getBpp(tPixelType type)
{
    const SizeClass s = sizeClassOf(type);
    return s.bytes ? s.bytes : 4;
}

} // namespace cbl
