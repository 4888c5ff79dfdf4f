#pragma once
// One overlap of two neighbouring single-row images. For now only the detail-alignment values
// shared by every overlap.
namespace cbl::singlerow {

class Overlap {
public:
    // [0] minimum tile size (8..32), [1] iterations (2..8), then four fixed tuning values.
    static int vals[6];
};

} // namespace cbl::singlerow
