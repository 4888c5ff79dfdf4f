#pragma once
// The pseudo-random draw shared by RANSAC sampling and the area filter's fill: three
// linear-congruential steps on a 32-bit state, combined into a value of 0 .. 2^31 - 1. Runs
// seeded alike repeat exactly, on every platform.
#include <cstdint>

namespace cbl::VXMatching {

inline uint32_t randomDraw(uint32_t& seed)
{
    uint32_t s = seed;
    s = s * 1103515245u + 12345u;
    uint32_t r = ((s >> 16) % 2048u) << 20;
    s = s * 1103515245u + 12345u;
    r += ((s >> 16) % 1024u) << 10;
    s = s * 1103515245u + 12345u;
    r += (s >> 16) % 1024u;
    seed = s;
    return r;
}

} // namespace cbl::VXMatching
