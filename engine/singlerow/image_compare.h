#pragma once
// Comparison of single-row images; the gamma table is shared with the overlap fine-tuning.
#include <cstdint>

namespace cbl {
class tbaseImageData;
}

namespace cbl::singlerow {

class ImageCompare {
public:
    // entry i = (int)(255 x (i / 255)^(1 / 1.8) + 0.5); filled by fillSingleRowTables().
    static uint8_t Gamma18[256];

    // Mean absolute colour difference (0 ... 765) of b placed with its top-left corner at
    // (x, y) of a; 765 when fewer than 2 pairs, or pairs under an eighth of the compared
    // rectangle. withSpread: score / 4 plus the spreads of the three channel differences
    // (10^7 each without a pair); count receives the pairs. 8- and 16-bit RGBA; lower is better.
    static double std_compare(tbaseImageData* a, tbaseImageData* b, int x, int y, bool withSpread,
                              int* count = nullptr);
    // The score alone, without the spreads.
    static double compare(tbaseImageData* a, tbaseImageData* b, int x, int y);
};

} // namespace cbl::singlerow
