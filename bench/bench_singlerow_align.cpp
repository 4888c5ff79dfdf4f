// Single-row alignment throughput: the warp of a 6000 x 4000 RGBA8 image on one and on all
// threads (megapixels/s of source), and the overlap search of a 1200 x 800 pair.
#include "engine/document/global_config.h"
#include "engine/document/panorama_options.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/singlerow/global_align.h"
#include "engine/singlerow/singlerow_tables.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

using namespace cbl;
using namespace cbl::singlerow;

namespace {

// Smooth texture at a few scales, so the overlap search has something to find.
void paint(PanoImage& image, int left)
{
    for (int y = 0; y < image.height; ++y) {
        pixRGBA8* row = image.row<pixRGBA8>(y);
        for (int x = 0; x < image.width; ++x) {
            // The offset left lets two images show one scene: b, painted with left 800, has in its
            // columns 0 to 399 what a has in its columns 800 to 1199, so the 1200-wide pair shares
            // 400 columns.
            const double u = x + left, v = y;
            // The amplitudes add up to 100, so t stays between 28 and 228 and the casts below
            // cannot wrap; R, at half of t plus 60, stays between 74 and 174.
            const double t = 128 + 50 * std::sin(u * 0.05) * std::cos(v * 0.043) + 30 * std::sin(u * 0.17 + v * 0.11) +
                             20 * std::sin(u * 0.011 - v * 0.019);
            row[x].B = uint8_t(t);
            row[x].G = uint8_t(255 - t);
            row[x].R = uint8_t(0.5 * t + 60);
            row[x].A = 0;
        }
    }
}

void warp(benchmark::State& state, int threads)
{
    fillSingleRowTables();
    // The pool is stopped first so that no workers are left from an earlier run. With threads at 1
    // it then stays stopped; 0 is handed to start and stands for all threads.
    ThreadPool::pool.stop();
    if (threads != 1)
        ThreadPool::pool.start(threads);
    _panoconfig s;
    s.sensorWidth = 36.0;
    s.sensorHeight = 24.0;
    s.horizonPos = 0.4;
    s.horizonEnabled = true;
    PanoImage source(6000, 4000, tPixelType::pixRGBA8);
    paint(source, 0);
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh copy per iteration, made with the clock paused, so that each warp starts from
        // the unwarped source and the copying is not counted.
        auto image = std::make_unique<PanoImage>(&source);
        state.ResumeTiming();
        GlobalAlign::focal_correction(image.get(), &s, 31.18, 0.0, nullptr, 0.5, 0.2, nullptr, true, false, {});
        benchmark::DoNotOptimize(image->rows[0]);
    }
    // One iteration warps 6000 x 4000 = 24 megapixels of source; kIsRate divides the sum by the
    // elapsed time.
    state.counters["MP/s"] = benchmark::Counter(double(state.iterations()) * 24.0, benchmark::Counter::kIsRate);
    ThreadPool::pool.stop();
}

void BM_FocalCorrectionOneThread(benchmark::State& s) { warp(s, 1); }
void BM_FocalCorrectionAllThreads(benchmark::State& s) { warp(s, 0); }

void BM_AlignImagePair(benchmark::State& state)
{
    globalConfig.setDefaults();
    PanoImage a(1200, 800, tPixelType::pixRGBA8), b(1200, 800, tPixelType::pixRGBA8);
    paint(a, 0);
    paint(b, 800);
    for (auto _ : state) {
        OldSingleRowAlign::alignImage(&a, &b, false);
        benchmark::DoNotOptimize(b.overlapWidth);
    }
}

} // namespace

// Real time, because the work of pool threads would not show in the CPU time of the calling
// thread; the MP/s rate uses the same clock.
BENCHMARK(BM_FocalCorrectionOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FocalCorrectionAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AlignImagePair)->Unit(benchmark::kMillisecond)->UseRealTime();
