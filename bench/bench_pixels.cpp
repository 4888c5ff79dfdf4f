// Throughput of the per-pixel conversions and blends over one 4096-pixel row, on one core.
// Items per second are pixels per second.
#include "common/pixel_blend.h"
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdint>
#include <vector>

using namespace cbl;

namespace {
// Two templates time the pixel functions of common/pixel_blend.h, one for conversions and one for
// blends, and the macros at the end pick the format pairs. makeRow builds the input from a fixed
// seed before timing starts, so every run of a benchmark sees the same pixels. Both count kRow
// items per iteration, which turns the result into pixels per second.
constexpr int kRow = 4096;

// Deterministic mix of opaque, partly clear and empty pixels.
uint32_t next(uint32_t& s)
{
    // The unsigned product wraps modulo 2^32. The low bits of such a generator repeat quickly, so
    // they are dropped and 24 bits remain.
    s = s * 1664525u + 1013904223u;
    return s >> 8;
}

// Rows are built in 16 bits and converted to P, so the same seed gives the same picture in each
// format.
template <typename P> std::vector<P> makeRow(uint32_t seed)
{
    std::vector<P> row(kRow);
    for (P& p : row) {
        const uint32_t r = next(seed);
        pixRGBA16 q;
        q.B = uint16_t(r);
        q.G = uint16_t(r >> 3);
        q.R = uint16_t(r * 7);
        const uint32_t kind = r % 8;
        // Of the eight kinds, one gets alpha 65535, three get 0 and four a value from 0 to 65279.
        q.A = kind == 0 ? 65535 : kind < 4 ? 0 : uint16_t((r >> 5) % 65280);
        if constexpr (std::is_same_v<P, pixRGBA16>)
            p = q;
        else
            convert(q, p);
    }
    return row;
}

template <typename S, typename D> void BM_Convert(benchmark::State& state)
{
    const std::vector<S> src = makeRow<S>(1);
    std::vector<D> dst(kRow);
    for (auto _ : state) {
        for (int i = 0; i < kRow; ++i)
            convert(src[i], dst[i]);
        // Makes the compiler treat the results as used; otherwise it could drop the loop.
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kRow);
}

enum class Blend { average, weighted, alpha };

template <Blend B, typename S, typename D> void BM_Blend(benchmark::State& state)
{
    const std::vector<S> src = makeRow<S>(1);
    const std::vector<D> start = makeRow<D>(2);
    std::vector<D> dst = start;
    for (auto _ : state) {
        // The blends write into dst, so without this copy each iteration would start from the last
        // one's result.
        std::copy(start.begin(), start.end(), dst.begin()); // timed too: small next to the blends
        for (int i = 0; i < kRow; ++i) {
            // Chosen at compile time: the inner loop has no branch, and only the chosen function
            // has to exist for the format pair.
            if constexpr (B == Blend::average)
                averagePixel(src[i], dst[i]);
            else if constexpr (B == Blend::weighted)
                weightedAlphaBlend(src[i], dst[i]);
            else
                alphaBlend(src[i], dst[i]);
        }
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kRow);
}
} // namespace

BENCHMARK_TEMPLATE(BM_Convert, pixRGBA16, pixRGBA8);
BENCHMARK_TEMPLATE(BM_Convert, pixRGBA8, pixRGBA16);
BENCHMARK_TEMPLATE(BM_Convert, pixRGBAHalf, pixRGBAFloat);
BENCHMARK_TEMPLATE(BM_Convert, pixRGBAFloat, pixRGBA8);
BENCHMARK_TEMPLATE(BM_Convert, pixRGBAFloat, pixRGBAHalf);

BENCHMARK_TEMPLATE(BM_Blend, Blend::average, pixRGBA8, pixRGBA8);
BENCHMARK_TEMPLATE(BM_Blend, Blend::weighted, pixRGBA8, pixRGBA8);
BENCHMARK_TEMPLATE(BM_Blend, Blend::alpha, pixRGBA8, pixRGBA8);
BENCHMARK_TEMPLATE(BM_Blend, Blend::average, pixRGBA16, pixRGBA16);
BENCHMARK_TEMPLATE(BM_Blend, Blend::weighted, pixRGBA16, pixRGBA16);
BENCHMARK_TEMPLATE(BM_Blend, Blend::alpha, pixRGBA16, pixRGBA16);
BENCHMARK_TEMPLATE(BM_Blend, Blend::weighted, pixRGBAFloat, pixRGBAFloat);
BENCHMARK_TEMPLATE(BM_Blend, Blend::alpha, pixRGBAFloat, pixRGBAFloat);
BENCHMARK_TEMPLATE(BM_Blend, Blend::alpha, pixRGBAHalf, pixRGBAHalf);
// The one blend here with different source and destination formats.
BENCHMARK_TEMPLATE(BM_Blend, Blend::alpha, pixRGBAFloat, pixRGBA8);
