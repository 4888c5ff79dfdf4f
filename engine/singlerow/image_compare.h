#pragma once
// Comparison of single-row images; the gamma table is shared with the overlap fine-tuning.
#include <cstdint>

namespace cbl::singlerow {

class ImageCompare {
public:
    // entry i = (int)(255 x (i / 255)^(1 / 1.8) + 0.5); filled by fillSingleRowTables().
    static uint8_t Gamma18[256];
};

} // namespace cbl::singlerow
