// Panorama orientation: automatic levelling of 300 images held at random angles (the coarse
// search is never convincing, so the fine search runs its 22 candidate rounds), and the
// single-row horizon straightening of a 4000 x 2000 working copy on one thread and on eight
// (megapixels per second, peak memory).
#include "bench_support.h"
#include "engine/document/multirow/grid_align.h"
#include "engine/document/multirow/panorama_orientation.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/parallel/thread_pool.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

using namespace cbl;

namespace {

// The images live on the heap, so the raw pointers in list stay valid while owned grows. The
// angles lie flat, three per image: image i uses entries 3i to 3i + 2. The projections get no
// angles until reset is called.
struct RandomSet {
    std::vector<std::unique_ptr<InputImage>> owned;
    std::vector<InputImage*> list;
    std::vector<double> angles;

    RandomSet()
    {
        // The fixed seed repeats the same poses from run to run, which keeps timings comparable.
        // Values in a braced list are evaluated left to right, so yaw, pitch and roll are drawn in
        // a defined order.
        std::mt19937 random(300);
        std::uniform_real_distribution<double> yaw(0.0, 360.0), pitch(-80.0, 80.0), roll(0.0, 360.0);
        for (int i = 0; i < 300; ++i) {
            owned.push_back(std::make_unique<InputImage>());
            InputImage* image = owned.back().get();
            image->workImage = new PanoImage(60, 40, tPixelType::pixRGBA8);
            image->projection.hFov = 50.0;
            angles.insert(angles.end(), {yaw(random), pitch(random), roll(random)});
            list.push_back(image);
        }
    }
    void reset()
    {
        for (size_t i = 0; i < list.size(); ++i) {
            list[i]->projection.yaw = angles[3 * i];
            list[i]->projection.pitch = angles[3 * i + 1];
            list[i]->projection.roll = angles[3 * i + 2];
        }
    }
};

void BM_HorizonHeuristic300(benchmark::State& state)
{
    RandomSet set;
    PanoramaOrientation orientation(&set.list);
    GridAlign grid;
    for (auto _ : state) {
        // Levelling changes the poses, so each round starts again from the stored angles; the
        // pause keeps that copying out of the time.
        state.PauseTiming();
        set.reset();
        state.ResumeTiming();
        orientation.horizonHeuristic3D(false, grid, 0, false);
    }
    state.counters["images/s"] = benchmark::Counter(300.0 * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_StraightenHorizon(benchmark::State& state)
{
    const int workers = static_cast<int>(state.range(0));
    // Ends whatever pool an earlier benchmark left running, so that the thread count is this run's
    // own. For one worker the pool simply stays stopped.
    ThreadPool::pool.stop();
    if (workers > 1)
        ThreadPool::pool.start(workers);
    // Reset before the picture is made, so the peak includes its 4000 * 2000 * 4 = 32 million
    // bytes.
    vxbench::resetPeakMemory();
    InputImage image;
    image.workImage = new PanoImage(4000, 2000, tPixelType::pixRGBA8);
    for (int y = 0; y < 2000; ++y)
        for (int x = 0; x < 4000; ++x) {
            unsigned char* p = image.workImage->rows[y] + 4 * x;
            p[0] = static_cast<unsigned char>(x);
            p[1] = static_cast<unsigned char>(y);
            p[2] = static_cast<unsigned char>(x ^ y);
            p[3] = 0;
        }
    image.projection.yaw = 180.0;
    image.projection.pitch = 3.0;
    image.projection.roll = 5.0;
    image.projection.type = transSpherical;
    _tFOVSection section{0.0, 360.0, -90.0, 90.0};
    for (auto _ : state)
        PanoramaOrientation::applyPanoramaStraightenHorizon(&image, section, transSpherical);
    // One round handles 4000 x 2000 pixels, or 8 MP.
    state.counters["MP/s"] = benchmark::Counter(8.0 * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["peak MB"] = vxbench::peakMegabytes();
    ThreadPool::pool.stop();
}

} // namespace

BENCHMARK(BM_HorizonHeuristic300)->Unit(benchmark::kMillisecond);
// Wall time is used because the processor time of the calling thread would leave out the work done
// by the pool.
BENCHMARK(BM_StraightenHorizon)->ArgName("threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
