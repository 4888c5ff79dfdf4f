// Capture grid on a 10 x 36 grid (360 images): placement, and re-placement of 40 unmatched
// images from their neighbours; then one 3 x 3 eigen decomposition. Reports images/s and
// peak memory.
#include "bench_support.h"
#include "engine/document/multirow/grid_align.h"
#include "engine/features/image_match.h"
#include "engine/registration/jacobi_eigen.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <random>
#include <vector>

using namespace cbl;

namespace {

// Setup is the shared fixture: it creates blank images, switches the grid on, picks a repeatable
// set of unmatched images and links the remaining ones into a chain of pairs. Each of the two grid
// benchmarks builds its own Setup before its timed loop, so neither sees placements left by the
// other. The eigen benchmark uses none of this and works on a constant matrix.
constexpr int kRows = 10, kColumns = 36, kImages = kRows * kColumns, kUnmatched = 40;

// The vectors of unique_ptr own the images and pairs, while images and pairs->pairs hold raw
// pointers into them. Members are destroyed in reverse order, so the raw pointers go before their
// targets; keep the owners declared first.
struct Setup {
    std::vector<std::unique_ptr<InputImage>> owned;
    InputImages images;
    GridAlign grid;
    std::vector<std::unique_ptr<VXMatching::MatchingImgPair>> pairOwner;
    std::unique_ptr<VXMatching::PairSet> pairs;
    std::vector<int> unmatched;

    Setup()
    {
        for (int i = 0; i < kImages; ++i) {
            owned.push_back(std::make_unique<InputImage>());
            images.push_back(owned.back().get());
        }
        grid.enabled = true;
        grid.rows = kRows;
        grid.columns = kColumns;
        grid.hStepType = 2;
        grid.vStepType = 1;
        grid.vDistance = 18.0;
        std::vector<char> skip(kImages, 0);
        // The fixed seed gives the same unmatched indices in each run, which keeps timings
        // comparable.
        std::mt19937 rng(5);
        // A repeated draw is rejected through skip, so the loop counts distinct images. It can end
        // because 40 is below 360.
        while (static_cast<int>(unmatched.size()) < kUnmatched) {
            const int i = static_cast<int>(rng() % kImages);
            if (!skip[i]) {
                skip[i] = 1;
                unmatched.push_back(i);
            }
        }
        std::vector<int> kept;
        for (int i = 0; i < kImages; ++i)
            if (!skip[i])
                kept.push_back(i);
        // 320 kept images need 319 links, so this capacity leaves one slot spare.
        pairs = std::make_unique<VXMatching::PairSet>(kept.size());
        for (size_t k = 0; k + 1 < kept.size(); ++k) {
            // Neighbours in kept are joined, not neighbours in the grid: if 7 is unmatched, 6 is
            // paired with 8. No pair therefore names an unmatched image.
            pairOwner.push_back(std::make_unique<VXMatching::MatchingImgPair>(
                images, kept[k], kept[k + 1], tpoint{}, tpoint{}, 0.0, 0.0, 0, nullptr, nullptr, false));
            pairs->pairs[pairs->count++] = pairOwner.back().get();
        }
    }
};

void BM_UpdateGridImages(benchmark::State& state)
{
    Setup s;
    std::vector<InputImage*> connected;
    for (auto _ : state) {
        s.grid.updateGridImages(s.images, &connected, 20.0, 20.0);
        benchmark::DoNotOptimize(connected.data());
    }
    state.counters["images/s"] = benchmark::Counter(double(kImages) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["peakMB"] = vxbench::peakMegabytes();
}
BENCHMARK(BM_UpdateGridImages)->Unit(benchmark::kMillisecond);

void BM_RepositionGridImages(benchmark::State& state)
{
    Setup s;
    for (auto _ : state) {
        state.PauseTiming();
        // Re-placement changes the projections, so a full placement restores the same start for
        // each iteration, outside the timing.
        s.grid.updateGridImages(s.images, nullptr, 20.0, 20.0);
        for (int i : s.unmatched)
            s.images[i]->projection.yaw = 0.0;
        state.ResumeTiming();
        s.grid.repositionGridImages(s.images, s.pairs.get(), s.images[0]);
    }
    state.counters["images/s"] =
        benchmark::Counter(double(kUnmatched) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["peakMB"] = vxbench::peakMegabytes();
}
BENCHMARK(BM_RepositionGridImages)->Unit(benchmark::kMillisecond);

void BM_JacobiCyclicMethod(benchmark::State& state)
{
    const double a[9] = {2.0, 0.3, -0.4, 0.3, 1.5, 0.2, -0.4, 0.2, 0.7};
    for (auto _ : state) {
        double work[9], lambda[3], v[9];
        // The matrix is symmetric (a[1] and a[3] are both 0.3). Working on a copy gives each
        // iteration the same input, even if the solver overwrites it.
        std::copy(a, a + 9, work);
        JacobiCyclicMethod(lambda, v, work, 3);
        benchmark::DoNotOptimize(lambda);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_JacobiCyclicMethod)->Unit(benchmark::kMicrosecond);

} // namespace
