#pragma once
// Per-pixel rules of the pyramid kernels for the three working layouts: validity, opacity,
// colour channels and the fill marker. Everything inline: called per pixel.
#include "common/pixel_convert.h"
#include "common/pixel_types.h"

#include <cstdint>

namespace cbl::VXRenderer::fmb {

// 16-bit transparency at and above which a pixel is empty.
constexpr uint16_t kEmptyTransparency = 65280;
// The near-transparent markers of filled pixels.
constexpr uint16_t kMarker16 = 0xFE00;
constexpr uint16_t kMarkerHalfBits = 0x1800; // 2^-9
constexpr float kMarkerFloat = 0.000030517578125f; // 2^-15

// x / w as C++ divides (towards zero); the full window weight 64, which nearly every pixel
// has, by a shift instead of a division.
inline int divideByWeight(int x, uint32_t w)
{
    if (w == 64)
        return x >= 0 ? x >> 6 : -((-x) >> 6);
    return x / int(w);
}

template <class P> struct Px;

template <> struct Px<pixRGBA15> {
    static uint16_t transparency(const pixRGBA15& p) { return uint16_t(p.A); }
    static bool valid(const pixRGBA15& p) { return transparency(p) < kEmptyTransparency; }
    // The reduce's opacity; slightly above 1 for an opaque pixel, clamped at the output.
    static float reduceOpacity(const pixRGBA15& p) { return float(65280 - int(transparency(p))) / 65279.0f; }
    static float colour(const pixRGBA15& p, int c) { return float(p.data()[c]); }
};

template <> struct Px<pixRGBAHalf> {
    static float opacity(const pixRGBAHalf& p) { return halfToFloat(p.A); }
    static bool valid(const pixRGBAHalf& p) { return opacity(p) > 0.0f; }
    static float reduceOpacity(const pixRGBAHalf& p) { return opacity(p); }
    static float colour(const pixRGBAHalf& p, int c) { return halfToFloat(p.data()[c]); }
};

template <> struct Px<pixRGBAFloat> {
    static float opacity(const pixRGBAFloat& p) { return p.A; }
    static bool valid(const pixRGBAFloat& p) { return p.A > 0.0f; }
    static float reduceOpacity(const pixRGBAFloat& p) { return p.A; }
    static float colour(const pixRGBAFloat& p, int c) { return p.data()[c]; }
};

} // namespace cbl::VXRenderer::fmb
