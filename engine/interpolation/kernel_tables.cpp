#include "engine/interpolation/kernel_tables.h"
#include <cmath>

namespace cbl {

namespace kernelLUTs {
float sinc16_lut[kRowsPerTable * 4];
float sinc36_lut[kRowsPerTable * 6];
float sinc64_lut[kRowsPerTable * 8];
float sinc256_lut[kRowsPerTable * 16];
} // namespace kernelLUTs

namespace {

// Lanczos window sinc(d) * sinc(d / L) in single precision; the factors are written out per
// lobe count so that every table entry comes out the same on every run.
float lanczos(float a, int lobes)
{
    switch (lobes) {
    case 2: return (std::sin(a * 0.5f) * (std::sin(a) + std::sin(a))) / (a * a);
    case 3: return (std::sin(a / 3.0f) * (std::sin(a) * 3.0f)) / (a * a);
    case 4: return (std::sin(a * 0.25f) * (std::sin(a) * 4.0f)) / (a * a);
    default: return (std::sin(a * 0.125f) * (std::sin(a) * 8.0f)) / (a * a);
    }
}

void fillSincTable(float* table, int taps)
{
    const int lobes = taps / 2;
    float w[16];
    for (int i = 0; i < kernelLUTs::kRowsPerTable; ++i) {
        const double b = i * 0.0009765625;
        for (int k = 0; k < taps; ++k) {
            const double d = double(float(std::fabs(double(k - (lobes - 1)) - b)));
            w[k] = d < 1e-6 ? 1.0f : lanczos(float(d * 3.141592653589793), lobes);
        }
        float sum = 0.0f;
        for (int k = taps - 1; k >= 0; --k)
            sum += w[k];
        const float scale = sum != 0.0f ? 1.0f / sum : 0.0f;
        for (int k = 0; k < taps; ++k)
            table[i * taps + k] = w[k] * scale;
    }
}

} // namespace

kernelBufferInitializer kernelBufferInitializer::init;

kernelBufferInitializer::kernelBufferInitializer()
{
    fillSincTable(kernelLUTs::sinc16_lut, 4);
    fillSincTable(kernelLUTs::sinc36_lut, 6);
    fillSincTable(kernelLUTs::sinc64_lut, 8);
    fillSincTable(kernelLUTs::sinc256_lut, 16);
}

} // namespace cbl
