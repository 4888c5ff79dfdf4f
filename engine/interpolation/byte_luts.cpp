/*
 * Computes the interpolators' lookup tables in static storage. They hold zeros until fill() has
 * run, so it must return before the first lookup.
 */
#include "engine/interpolation/byte_luts.h"

#include <mutex>

namespace cbl {

uint16_t ByteLUTs::mul[256][256];
uint8_t ByteLUTs::div255[65536];
double ByteLUTs::bicubic[512][4];

namespace {

// Cubic convolution kernel with a = -0.75, for 0 <= x < 2.
double cubicWeight(double x)
{
    if (x <= 1.0)
        return (1.25 * x - 2.25) * x * x + 1.0;
    // Both branches give 0 at x = 1, and this one reaches 0 again at x = 2.
    return ((-0.75 * x + 3.75) * x - 6.0) * x + 3.0;
}

} // namespace

void ByteLUTs::fill()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (int a = 0; a < 256; ++a)
            for (int b = 0; b < 256; ++b)
                mul[a][b] = static_cast<uint16_t>(a * b);
        // Rounds to nearest: 127 gives 0, 128 gives 1.
        for (int k = 0; k < 65536; ++k)
            div255[k] = static_cast<uint8_t>((k + 127) / 255);
        for (int i = 0; i < 512; ++i) {
            const double t = i / 512.0;
            bicubic[i][0] = cubicWeight(1.0 + t);
            bicubic[i][1] = cubicWeight(t);
            bicubic[i][2] = cubicWeight(1.0 - t);
            bicubic[i][3] = cubicWeight(2.0 - t);
        }
    });
}

} // namespace cbl
