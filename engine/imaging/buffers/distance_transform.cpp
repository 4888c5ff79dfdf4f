/*
 * Computes a one-dimensional distance transform in two sweeps over the caller's arrays. The first
 * builds the lower envelope of the parabolas rooted at the inputs, the second walks it from left
 * to right and reads off the minimum at each position.
 */
#include "engine/imaging/buffers/distance_transform.h"

namespace cbl::VXRenderer::NFT_2 {

void DT_1D(int n, edt& work, float& minValue, float& maxValue)
{
    if (n <= 0)
        return;
    const float* f = work.f;
    float* d = work.d;
    int32_t* v = work.v;
    float* z = work.z;
    constexpr float kInf = 1e32f;

    int k = 0;
    v[0] = 0;
    z[0] = -kInf;
    z[1] = kInf;
    for (int q = 1; q < n; ++q) {
        const float fq = f[q] + float(q) * float(q);
        float s;
        for (;;) {
            const float p = float(v[k]);
            // Where the parabolas of q and v[k] cross; q > v[k] keeps the divisor at 2 or more.
            // Zero inputs at 0 and 4 give 16 / 8 = 2.
            s = (fq - (f[v[k]] + p * p)) / (2.0f * float(q) - 2.0f * p);
            if (s > z[k] || k == 0)
                break;
            // Parabola k is nowhere lowest once the new one crosses it at or before its own start.
            --k;
        }
        // k never drops below 0: z[0] stands for minus infinity.
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = kInf;
    }

    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < float(q))
            ++k;
        const float dq = float(q - v[k]);
        const float value = dq * dq + f[v[k]];
        d[q] = value;
        if (value < minValue)
            minValue = value;
        if (value > maxValue)
            maxValue = value;
    }
}

} // namespace cbl::VXRenderer::NFT_2
