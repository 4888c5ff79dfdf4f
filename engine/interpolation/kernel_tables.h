#pragma once
// Process-wide data every kernel reads: the windowed-sinc weight tables, the empty lines
// and the per-thread gather buffers.
#include "common/pixel_types.h"
#include <array>

namespace cbl {

namespace kernelLUTs {
// 1024 rows of N normalised weights; row i is the fraction i / 1024.
constexpr int kRowsPerTable = 1024;
extern float sinc16_lut[kRowsPerTable * 4];
extern float sinc36_lut[kRowsPerTable * 6];
extern float sinc64_lut[kRowsPerTable * 8];
extern float sinc256_lut[kRowsPerTable * 16];
} // namespace kernelLUTs

namespace detail {
// The empty pixel as constants, so the lines are complete before any code runs, whatever
// order static initialisers take.
template <class P> constexpr P emptyPixel()
{
    using C = typename P::component_type;
    P p{};
    if constexpr (std::is_same_v<C, half>) {
        p.B = p.G = p.R = half(half::FromBits, 0x3c00);
        p.A = half(half::FromBits, 0xbc00);
    } else if constexpr (std::is_same_v<C, float>) {
        p.B = p.G = p.R = 1.0f;
        p.A = -1.0f;
    } else {
        p.B = p.G = p.R = p.A = C(~C(0));
    }
    return p;
}

template <class P, size_t N> constexpr std::array<P, N> emptyLine()
{
    std::array<P, N> line{};
    for (size_t i = 0; i < N; ++i)
        line[i] = emptyPixel<P>();
    return line;
}
} // namespace detail

template <class P>
struct kernelBuffer {
    static constexpr int kLinePixels = 256; // longer than the widest window (16 taps)
    static constexpr int kGatherRows = 16;  // one row per window row

    // Read in place of taps outside the image; its first pixel is the empty result.
    static constexpr std::array<P, kLinePixels> invalidLine = detail::emptyLine<P, kLinePixels>();

    // Border windows are copied here, window row r at pixel r * kLinePixels.
    static inline thread_local P buffer[kGatherRows * kLinePixels];
};

// Fills the sinc tables once, during static initialisation, before main.
class kernelBufferInitializer {
public:
    kernelBufferInitializer();

private:
    static kernelBufferInitializer init;
};

} // namespace cbl
