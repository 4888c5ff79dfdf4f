// Inverse lens mapping throughput (points/s, one core) and inverse-table build time.
#include "engine/geometry/mapping_transform.h"
#include "engine/geometry/image_distortion.h"
#include <benchmark/benchmark.h>
#include <vector>

using namespace cbl;
using namespace cbl::VXRegistration;

namespace {

// Measures the inverse mapping on one row of points and, separately, the building of the table it
// uses. Both mapping benchmarks go through inverseMapping, which sets the coefficients, builds the
// table, and only then times the points, so the table cost stays out of their rate.
constexpr int kW = 6000, kH = 4000;

VXRenderer::mappingTransform imageRecord(double focal)
{
    VXRenderer::mappingTransform m;
    m.setSize(kW, kH);
    m.focal = focal;
    m.type = transRectilinear;
    return m;
}

std::vector<_t2DR> rowOfPoints()
{
    std::vector<_t2DR> pts(kW);
    // Coordinates are relative to the image centre: x runs from -3000 to 2999, while y stays at
    // 1200.
    for (int x = 0; x < kW; ++x)
        pts[x] = {x - kW / 2.0, 0.3 * kH, 0.0};
    return pts;
}

void inverseMapping(benchmark::State& state, tLens type, double focal)
{
    ImageDistortion lens;
    lens.lensType = type;
    lens.a = 0.01;
    lens.b = -0.02;
    lens.c = 0.015;
    lens.d = -0.04;
    lens.shiftLandscape = {0.01, -0.005};
    // Has to follow the coefficients above, since the table is computed from them.
    lens.calculateInverseDistortion(kW, kH);
    const VXRenderer::mappingTransform m = imageRecord(focal);
    const std::vector<_t2DR> source = rowOfPoints();
    std::vector<_t2DR> pts(source.size());
    for (auto _ : state) {
        // The mapping overwrites its points, so each pass starts from a fresh copy; otherwise it
        // would map its own results. The copy is part of the measured time.
        pts = source;
        for (_t2DR& p : pts)
            lens.applyInverseLensTypeAndDistortion(p, m);
        benchmark::DoNotOptimize(pts.data());
        benchmark::ClobberMemory();
    }
    state.counters["points/s"] =
        benchmark::Counter(double(state.iterations()) * kW, benchmark::Counter::kIsRate);
}

void BM_InverseRectilinear(benchmark::State& state)
{
    inverseMapping(state, lensRectilinear, 4800);
}

void BM_InverseFisheye(benchmark::State& state)
{
    inverseMapping(state, lensFullFrameFisheye, 2000);
}

void BM_CalculateInverseDistortion(benchmark::State& state)
{
    ImageDistortion lens;
    lens.a = 0.01;
    lens.d = -0.04;
    for (auto _ : state) {
        lens.calculateInverseDistortion(kW, kH);
        benchmark::DoNotOptimize(lens.invTable);
    }
}

} // namespace

BENCHMARK(BM_InverseRectilinear);
BENCHMARK(BM_InverseFisheye);
BENCHMARK(BM_CalculateInverseDistortion)->Unit(benchmark::kMicrosecond);
