#pragma once
// Byte arithmetic and bicubic weight tables of the interpolators, filled once at start-up and
// read without locks afterwards.
#include <cstdint>

namespace cbl {

struct ByteLUTs {
    static uint16_t mul[256][256];  // [a][b] = a * b
    static uint8_t div255[65536];   // [k] = (k + 127) / 255, low 8 bits; indexed by byte products
    static double bicubic[512][4];  // t = i / 512: W(1 + t), W(t), W(1 - t), W(2 - t), a = -0.75

    // Idempotent and safe from many threads at once; every caller returns with all filled.
    static void fill();
};

} // namespace cbl
