// The default multi-band blender: 24 procedural textured 6000 x 4000 sources on three rows with
// 30 % overlap into a 16000 x 8000 panorama, on 1 to N workers. Reports output megapixels/s,
// the time of the drawing, the reduce-and-merge and the collapse phases, the stream counters and
// the peak memory. The disk pyramid blender on the same scene, seams on and off, with a budget of
// 14 blocks or the automatic one, on all cores: the same figures per phase and the bytes swapped
// per batch. VX_BENCH_SCALE (default 1) scales every size down for a quick run.
#include "bench/bench_support.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/imaging/stream/stream_image.h"
#include "engine/render/blending/disk_blending.h"
#include "engine/render/blending/fmb_blend_v2.h"
#include "platform/system/private_folder.h"

#include <QThread>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>
#include <memory>

using namespace cbl;
using namespace cbl::VXRenderer;

namespace {

// atof gives 0 for text that isn't a number, so such text falls back to 1, as do negative values
// and those above 1. A scale of 0.25 gives sources of 1500 x 1000 and an output of 4000 x 2000.
double scale()
{
    const char* s = std::getenv("VX_BENCH_SCALE");
    const double v = s ? std::atof(s) : 1.0;
    return v > 0.0 && v <= 1.0 ? v : 1.0;
}

// Owns the source images and the render images that refer to them. Each InputImage sits on the
// heap behind a unique_ptr, so the plain pointers handed to images stay valid when the inputs
// vector grows or an entry is moved.
struct Scene {
    std::vector<std::unique_ptr<InputImage>> inputs;
    std::vector<RenderImage> images;
    int outW = 0, outH = 0;
    size_t largestSource = 0;

    Scene()
    {
        const double f = scale();
        const int w = int(6000 * f), h = int(4000 * f);
        outW = int(16000 * f);
        outH = outW / 2;
        // Eight images per row stand 45 degrees apart. At 45 / 0.7 = 64.3 degrees wide, each
        // shares 19.3 degrees, or 30 %, with the next.
        const double hfov = 45.0 / 0.7;
        // The vertical field of view of a rectilinear image follows from the tangents, not from
        // the ratio of the angles: tan(32.14) = 0.628, times 4000 / 6000 is 0.419, whose arc
        // tangent doubled is about 45.5 degrees. The product is a double before the division by w,
        // so no integer division happens.
        const double vfov = 2.0 * std::atan(std::tan(hfov / 2.0 * M_PI / 180.0) * h / w) * 180.0 / M_PI;
        for (int row = 0; row < 3; ++row)
            for (int k = 0; k < 8; ++k) {
                auto input = std::make_unique<InputImage>();
                auto* picture = new PanoImage(w, h, tPixelType::pixRGBA8);
                const int seed = row * 8 + k;
                for (int y = 0; y < h; ++y) {
                    uint8_t* p = picture->rows[y];
                    for (int x = 0; x < w; ++x, p += 4) {
                        // The sine keeps this byte within 28 to 228 and the cosine keeps the next
                        // within 38 to 218, so neither cast wraps. The third byte wraps on purpose
                        // through the mask. The seed makes the pattern differ from source to
                        // source.
                        p[0] = uint8_t(128 + 100 * std::sin(x * 0.01 + seed));
                        p[1] = uint8_t(128 + 90 * std::cos(y * 0.013 - seed));
                        p[2] = uint8_t((x * 7 + y * 3 + seed * 31) & 0xff);
                        p[3] = 0;
                    }
                }
                input->workImage = picture;
                input->thumbImage = new PanoImage(8, 8, tPixelType::pixRGBA8);
                // Each row is turned 15 degrees against the one below, so the side edges of the
                // rows don't line up. The largest yaw is 7 * 45 + 2 * 15 = 345, still below a full
                // turn.
                input->projection.yaw = k * 45.0 + row * 15.0;
                // The rows lie at about -31.8, 0 and 31.8 degrees, 70 % of the image height apart,
                // which gives the same 30 % overlap vertically.
                input->projection.pitch = (row - 1) * vfov * 0.7;
                input->projection.hFov = hfov;
                input->projection.type = transRectilinear;
                largestSource = std::max(largestSource, size_t(w) * size_t(h) * 4);
                inputs.push_back(std::move(input));
            }
        for (auto& input : inputs)
            images.emplace_back(input.get(), inputWorking, input->workImage, false, modeBicubicNormal, nullptr, false);
    }
};

void initManager()
{
    // Both blend benchmarks call this; the local static makes the folder and the manager's set-up
    // happen once per process.
    static const bool done = [] {
        const std::string f = platform::defaultPrivateFolderPath() + "-bench-blend";
        platform::makePrivateFolder(f);
        DiskStreamImgManager::initialize(std::wstring(f.begin(), f.end()) + L"/");
        return true;
    }();
    (void)done;
}

void BM_Blend(benchmark::State& state)
{
    initManager();
    static Scene* scene = new Scene; // built once, kept for all worker counts
    // The pool is restarted so that it has just the number of workers this run asks for.
    ThreadPool::pool.stop();
    ThreadPool::pool.start(int(state.range(0)));
    // The budget is shared by the whole process and BM_DiskBlend may set a fixed one, so the
    // automatic value is set here before it is read.
    DiskStreamImgManager::updateAllowedMemoryBlocks();
    const int budget = DiskStreamImgManager::allowedBlocksInMemory;
    vxbench::resetPeakMemory();
    const double before = vxbench::peakMegabytes();
    // The swap counter runs on through the process, so the figure of this run is the difference
    // from here.
    const int64_t swappedBefore = DiskStreamImgManager::totalSwappedOut;
    FmbBlendV2::Timings timings;
    size_t batches = 0;
    for (auto _ : state) {
        BlenderOptions options;
        FmbBlendV2 blender(&options);
        blender.update({0, 360, -90, 90}, transSpherical, scene->outW, scene->outH, scene->images);
        StreamImage* out = nullptr;
        blender.render(&out, scene->images, nullptr, nullptr, nullptr);
        timings = blender.timings;
        batches = blender.timings.batches;
        // render hands the result out through the pointer and the caller deletes it. If the
        // pointer is still null, the delete does nothing.
        delete out;
    }
    const double mpx = double(scene->outW) * scene->outH / 1e6;
    state.counters["Mpx/s"] = benchmark::Counter(mpx * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_s"] = timings.draw;
    state.counters["reduce_merge_s"] = timings.reduceMerge;
    state.counters["collapse_s"] = timings.collapse;
    state.counters["batches"] = double(batches);
    state.counters["swapped_out"] = double(DiskStreamImgManager::totalSwappedOut.load() - swappedBefore);
    state.counters["peak_blocks"] = DiskStreamImgManager::peakBlocksInMemory.load();
    state.counters["over_budget"] = double(DiskStreamImgManager::overBudgetLoads.load());
    state.counters["peak_MB_above_start"] = vxbench::peakMegabytes() - before;
    // An upper figure to hold the measured peak against: the block budget, one source per
    // processor and 256 MB on top. It uses the processor count, not the workers of this run, so 1
    // and 8 workers get the same allowance for sources.
    state.counters["limit_MB"] = (double(budget) * 32768000.0 + double(QThread::idealThreadCount()) *
                                  double(scene->largestSource)) / 1048576.0 + 256.0;
    ThreadPool::pool.stop();
}
// From 1 to 8 in steps of 7 gives two runs, 1 and 8 workers. With one iteration, the phase times
// and the total describe the same render.
BENCHMARK(BM_Blend)->DenseRange(1, 8, 7)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// Arguments: seams (0, 1), budget in blocks (0 automatic).
void BM_DiskBlend(benchmark::State& state)
{
    initManager();
    static Scene* scene = new Scene;
    const bool seams = state.range(0) != 0;
    const int workers = std::clamp(QThread::idealThreadCount(), 1, 32);
    ThreadPool::pool.stop();
    ThreadPool::pool.start(workers);
    // A positive second argument fixes the number of blocks; 0 leaves the choice to the manager.
    // This has to come before budget is read, since limit_MB is worked out from it.
    if (state.range(1) > 0)
        DiskStreamImgManager::setAllowedMemoryBlocks(int(state.range(1)));
    else
        DiskStreamImgManager::updateAllowedMemoryBlocks();
    const int budget = DiskStreamImgManager::allowedBlocksInMemory;
    vxbench::resetPeakMemory();
    const double before = vxbench::peakMegabytes();
    const int64_t swappedBefore = DiskStreamImgManager::totalSwappedOut;
    const int64_t codedBefore = DiskStreamImgManager::codedBytes;
    DiskBlending::Timings timings;
    bool ok = false;
    for (auto _ : state) {
        BlenderOptions options;
        options.optimizeSeams = seams;
        DiskBlending blender(&options);
        blender.update({0, 360, -90, 90}, transSpherical, scene->outW, scene->outH, scene->images);
        StreamImage* out = nullptr;
        ok = blender.render(&out, scene->images, nullptr, nullptr, nullptr);
        timings = blender.timings;
        delete out;
    }
    // The check stands after the loop because the benchmark library wants the loop to run to its
    // end; ok holds the result of the last render.
    if (!ok)
        state.SkipWithError("render failed");
    const double mpx = double(scene->outW) * scene->outH / 1e6;
    state.counters["Mpx/s"] = benchmark::Counter(mpx * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["workers"] = workers;
    state.counters["budget_blocks"] = budget;
    state.counters["project_s"] = timings.project;
    state.counters["pyramids_s"] = timings.pyramids;
    state.counters["seams_s"] = timings.seams;
    state.counters["merge_s"] = timings.merge;
    state.counters["collapse_s"] = timings.collapse;
    state.counters["batches"] = timings.batches;
    state.counters["swapped_out"] = double(DiskStreamImgManager::totalSwappedOut.load() - swappedBefore);
    // At least one batch is assumed, so a render that ended before its first batch doesn't divide
    // by zero.
    state.counters["MB_swapped_per_batch"] =
        double(DiskStreamImgManager::codedBytes.load() - codedBefore) / 1048576.0 / std::max(timings.batches, 1);
    state.counters["peak_blocks"] = DiskStreamImgManager::peakBlocksInMemory.load();
    state.counters["peak_MB_above_start"] = vxbench::peakMegabytes() - before;
    // Unlike in BM_Blend, two sources per worker are allowed. With 14 blocks, 8 workers and
    // sources of 96,000,000 bytes that is 437.5 + 1464.8 + 256, about 2158 MB.
    state.counters["limit_MB"] = (double(budget) * 32768000.0 + double(workers) * 2.0 * double(scene->largestSource)) /
                                     1048576.0 + 256.0;
    ThreadPool::pool.stop();
    // Puts the automatic budget back, so a fixed one doesn't carry over into the next benchmark.
    DiskStreamImgManager::updateAllowedMemoryBlocks();
}
// The product of the two lists gives four runs: seams on and off, each with 14 blocks and with the
// automatic budget.
BENCHMARK(BM_DiskBlend)
    ->ArgsProduct({{1, 0}, {14, 0}})
    ->ArgNames({"seams", "budget"})
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

} // namespace
