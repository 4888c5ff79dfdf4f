#pragma once
// Row conversions between file samples (R, G, B, A order; alpha is opacity) and the
// host's pixel layouts (B, G, R, A; integer alpha is transparency, float alpha opacity).
#include "common/pixel_types.h"

#include <cstdint>

namespace vxfmt {

enum class SampleKind { u8, u16, f16, f32 };

struct FileSamples {
    SampleKind kind = SampleKind::u8;
    int channels = 3; // 1 grey, 2 grey + alpha, 3 RGB, 4 RGBA
};

int sampleBytes(SampleKind kind);

// The host layouts a load can fill and a write can read.
bool isHostLayout(int32_t pixelType);

// file row -> host row of `width` pixels
void fileRowToHost(const void* src, const FileSamples& layout, int32_t hostType, void* dst, int width);

// host row -> file row with `channels` 3 (alpha dropped) or 4
void hostRowToFile(const void* src, int32_t hostType, void* dst, SampleKind kind, int channels, int width);

// Exact file pixel-type code for a layout.
int32_t filePixelType(const FileSamples& layout);

} // namespace vxfmt
