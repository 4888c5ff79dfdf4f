#pragma once
#include <cstdint>

namespace cbl {

// Pixel rectangle; right and bottom are exclusive where a user says so.
struct _trect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

} // namespace cbl
