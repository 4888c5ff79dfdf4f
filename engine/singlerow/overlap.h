#pragma once
// One overlap of two neighbouring single-row images. For now the detail-alignment values
// shared by every overlap and the fine-tuning result a project file keeps.
#include <cstdint>
#include <vector>

namespace cbl::singlerow {

// One entry of an overlap's fine-tuning result.
struct FineTuneEntry {
    double values[3] = {};
};

class Overlap {
public:
    // [0] minimum tile size (8..32), [1] iterations (2..8), then four fixed tuning values.
    static int vals[6];

    std::vector<FineTuneEntry> fineTune;
    int32_t fineTuneValues[2] = {0, 0};
};

} // namespace cbl::singlerow
