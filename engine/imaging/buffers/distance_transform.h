#pragma once
// One-dimensional squared Euclidean distance transform (lower envelope of parabolas).
#include <cstdint>

namespace cbl::VXRenderer {

// Work arrays of one transform; the caller sizes them for the largest n it uses.
struct edt {
    float* f = nullptr; // n inputs: 0 at a feature, 1e32 elsewhere
    float* d = nullptr; // n outputs
    int32_t* v = nullptr; // n parabola positions
    float* z = nullptr; // n + 1 boundaries between parabolas
};

namespace NFT_2 {
// d[q] = min over p of (q - p)^2 + f[p]; lowers minValue and raises maxValue to the
// smallest and largest d.
void DT_1D(int n, edt& work, float& minValue, float& maxValue);
} // namespace NFT_2

} // namespace cbl::VXRenderer
