// Hole filling and the blender's bookkeeping: inpaint of a 16000 x 8000 15-bit panorama with
// 10 % holes under a 14-block budget, the conversion of a resident 30000 x 15000 result into
// 8 bits, and the batching of 300 images until all are taken.
#include "bench/bench_support.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/imaging/stream/stream_image.h"
#include "engine/render/blending/blender.h"
#include "engine/render/blending/pano_inpaint.h"
#include "engine/render/blending/seam_contours.h"
#include "engine/render/render_image.h"
#include "platform/system/private_folder.h"
#include "support/posed_images.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

using namespace cbl;
using namespace cbl::VXRenderer;

namespace {

// Three independent benchmarks share one disk-stream manager and thread pool, which the two that
// use stream images set up on demand. Those two fill their image row by row, fix the manager's
// block budget for the run and call updateAllowedMemoryBlocks at the end, because the budget is
// static state. The batching benchmark renders nothing: it uses a Blender subclass with empty
// overrides and repeats the pipeline fill until no images remain.
void initManager()
{
    // A static initialiser runs once per process, so later calls do nothing. The folder must exist
    // before the manager is given its path.
    static const bool done = [] {
        const std::string f = platform::defaultPrivateFolderPath() + "-bench-inpaint";
        platform::makePrivateFolder(f);
        DiskStreamImgManager::initialize(std::wstring(f.begin(), f.end()) + L"/");
        ThreadPool::pool.start(0);
        return true;
    }();
    (void)done;
}

// A 15-bit texture; holes are discs on a grid that cover about 10 % of the image.
std::unique_ptr<StreamImage> holedPanorama(int w, int h)
{
    auto image = makeSeamImage(w, h, tPixelType::pixRGBA15);
    // A disc of radius r covers pi * r * r of a 400 x 400 cell. The formula gives 71, so about
    // 15,800 of 160,000 pixels are holes, just under 10 %.
    const int cell = 400, radius = int(cell * std::sqrt(0.1 / M_PI));
    for (int y = 0; y < h; ++y) {
        HeldRow row(image.get(), y, false);
        auto* p = row.as<int16_t>();
        // The offsets run from -200 to 199, which puts each disc in the middle of its cell.
        const int dy = y % cell - cell / 2;
        for (int x = 0; x < w; ++x) {
            const int dx = x % cell - cell / 2;
            // All three colours stay inside the 15-bit range: the first swings between 2000 and
            // 14000, the second stays below 16000 and the third ends at 7999 for 8000 rows.
            p[4 * x] = int16_t(8000 + 6000 * std::sin(x * 0.002));
            p[4 * x + 1] = int16_t(12000 + (x * 3 + y * 5) % 4000);
            p[4 * x + 2] = int16_t(4000 + y / 2);
            // The fourth channel marks the holes: -1 inside a disc, 0 for valid pixels.
            p[4 * x + 3] = dx * dx + dy * dy < radius * radius ? int16_t(-1) : int16_t(0);
        }
    }
    return image;
}

void BM_Inpaint(benchmark::State& state)
{
    initManager();
    const int w = 16000, h = 8000;
    // Set before the panorama is built, so the source itself has to live within the budget too.
    DiskStreamImgManager::setAllowedMemoryBlocks(14);
    const double idle = vxbench::peakMegabytes();
    for (auto _ : state) {
        state.PauseTiming();
        auto image = holedPanorama(w, h);
        // The peak is reset after the image exists, so the counter shows what inpainting adds on
        // top of it.
        vxbench::resetPeakMemory();
        const double before = vxbench::peakMegabytes();
        state.ResumeTiming();
        BlenderOptions options;
        PanoInpaint::inpaint(image.get(), options, true);
        // Reading the counter and freeing the image stay out of the time. Timing must be running
        // again when the loop body ends.
        state.PauseTiming();
        state.counters["peak_MB_above_start"] = vxbench::peakMegabytes() - before;
        image.reset();
        state.ResumeTiming();
    }
    state.counters["idle_MB"] = idle;
    state.counters["Mpx/s"] = benchmark::Counter(double(w) * h / 1e6 * double(state.iterations()),
                                                 benchmark::Counter::kIsRate);
    // No starting value is subtracted, so blocks swapped out while the panorama was being built
    // are included.
    state.counters["swapped_out"] = double(DiskStreamImgManager::totalSwappedOut);
    state.counters["workers"] = ThreadPool::pool.threadCount();
    DiskStreamImgManager::updateAllowedMemoryBlocks();
}
BENCHMARK(BM_Inpaint)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_StreamToPanoImage8(benchmark::State& state)
{
    initManager();
    const int w = 30000, h = 15000;
    // At four 16-bit channels the source takes 3.6 GB, so it needs the largest budget to stay in
    // memory.
    DiskStreamImgManager::setAllowedMemoryBlocks(DiskStreamImgManager::kMaxBlocks);
    auto source = makeSeamImage(w, h, tPixelType::pixRGBA15);
    for (int y = 0; y < h; ++y) {
        HeldRow row(source.get(), y, false);
        auto* p = row.as<int16_t>();
        for (int x = 0; x < w; ++x) {
            // The mask wraps the sum into 0 to 32767: the largest, 44998, becomes 12230. Without
            // it the value would turn negative in int16_t.
            p[4 * x] = p[4 * x + 1] = p[4 * x + 2] = int16_t((x + y) & 0x7fff);
            p[4 * x + 3] = 0;
        }
    }
    for (auto _ : state) {
        // The result is freed at the end of each iteration, so two large 8-bit images never exist
        // side by side.
        std::unique_ptr<PanoImage> image(Blender::streamToPanoImage(source.get(), tPixelType::pixRGBA8, h, nullptr, 0));
        benchmark::DoNotOptimize(image.get());
    }
    state.counters["Mpx/s"] = benchmark::Counter(double(w) * h / 1e6 * double(state.iterations()),
                                                 benchmark::Counter::kIsRate);
    DiskStreamImgManager::updateAllowedMemoryBlocks();
}
BENCHMARK(BM_StreamToPanoImage8)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

// This subclass makes Blender concrete with overrides that do nothing, and offers beginBatches
// through a public method. It can count batches but not render.
class Batches : public Blender {
public:
    using Blender::Blender;
    void update(_tFOVSection, tTransformType, int, int, std::vector<RenderImage>&) override {}
    bool render(StreamImage**, std::vector<RenderImage>&, LayerImages*, BlendProgress, BlendCancel) override
    {
        return false;
    }
    int64_t memoryNeeded(std::vector<RenderImage>&) override { return 0; }
    void begin(int count) { beginBatches(count); }
};

// 300 images on 10 rows of 30, the hub flag set, until every image is taken.
void BM_FillRenderPipeline(benchmark::State& state)
{
    // This vector owns the images that the RenderImage entries point to. It is declared first, so
    // it outlives them.
    std::vector<std::unique_ptr<InputImage>> inputs;
    std::vector<RenderImage> images;
    // The first pose value runs from 0 to 348 in steps of 12, a full turn per row; the second runs
    // from -75 to 69 in steps of 16.
    for (int row = 0; row < 10; ++row)
        for (int k = 0; k < 30; ++k)
            inputs.push_back(vxtest::posedImage(64, 48, vxtest::Pose{k * 12.0, -75.0 + row * 16.0, 0.0, 20.0}));
    for (auto& input : inputs) {
        images.emplace_back();
        images.back().inputImage = input.get();
        images.back().inputSize = inputWorking;
    }
    BlenderOptions options;
    int batches = 0;
    for (auto _ : state) {
        // The batches use up the blender's remaining count, so each iteration needs a fresh one.
        // Section and size are set before begin.
        Batches blender(&options);
        blender.section = {-180.0, 180.0, -90.0, 90.0};
        blender.width = 16000;
        blender.height = 8000;
        blender.begin(int(images.size()));
        // The pipeline is kept from one batch to the next, so each fill sees what the previous one
        // left in it.
        std::vector<RenderImage> pipeline;
        batches = 0;
        // The loop ends only if the fills bring remaining down to zero.
        while (blender.remaining > 0) {
            blender.fillRenderPipeline(pipeline, images, true);
            ++batches;
        }
    }
    state.counters["batches"] = batches;
}
BENCHMARK(BM_FillRenderPipeline)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
