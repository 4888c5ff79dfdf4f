#pragma once
// The merge dither's random numbers. Every merged row owns its generator, seeded from its level
// and row, so the result does not depend on which worker merges the row or in which order.
#include <cstdint>

namespace cbl::VXRenderer {

struct DitherState {
    uint32_t s = 12345678u;

    // One number 0..32767.
    int next()
    {
        s = s * 214013u + 2531011u;
        return int((s >> 16) & 0x7FFFu);
    }

    // One draw: two numbers 0..32767.
    void draw(int& r1, int& r2)
    {
        s = s * 214013u + 2531011u;
        r1 = int((s >> 16) & 0x7FFFu);
        s = s * 214013u + 2531011u;
        r2 = int((s >> 16) & 0x7FFFu);
    }
};

// Level 0, row 0 gives 12345678.
inline uint32_t ditherSeed(int level, int row)
{
    return 12345678u + 2654435761u * (65536u * uint32_t(level) + uint32_t(row));
}

} // namespace cbl::VXRenderer
