// The default multi-band blender: 24 procedural textured 6000 x 4000 sources on three rows with
// 30 % overlap into a 16000 x 8000 panorama, on 1 to N workers. Reports output megapixels/s,
// the time of the drawing, the reduce-and-merge and the collapse phases, the stream counters and
// the peak memory. VX_BENCH_SCALE (default 1) scales every size down for a quick run.
#include "bench/bench_support.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/imaging/stream/stream_image.h"
#include "engine/render/blending/fmb_blend_v2.h"
#include "platform/system/private_folder.h"

#include <QThread>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>
#include <memory>

using namespace cbl;
using namespace cbl::VXRenderer;

namespace {

double scale()
{
    const char* s = std::getenv("VX_BENCH_SCALE");
    const double v = s ? std::atof(s) : 1.0;
    return v > 0.0 && v <= 1.0 ? v : 1.0;
}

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
        const double hfov = 45.0 / 0.7;
        const double vfov = 2.0 * std::atan(std::tan(hfov / 2.0 * M_PI / 180.0) * h / w) * 180.0 / M_PI;
        for (int row = 0; row < 3; ++row)
            for (int k = 0; k < 8; ++k) {
                auto input = std::make_unique<InputImage>();
                auto* picture = new PanoImage(w, h, tPixelType::pixRGBA8);
                const int seed = row * 8 + k;
                for (int y = 0; y < h; ++y) {
                    uint8_t* p = picture->rows[y];
                    for (int x = 0; x < w; ++x, p += 4) {
                        p[0] = uint8_t(128 + 100 * std::sin(x * 0.01 + seed));
                        p[1] = uint8_t(128 + 90 * std::cos(y * 0.013 - seed));
                        p[2] = uint8_t((x * 7 + y * 3 + seed * 31) & 0xff);
                        p[3] = 0;
                    }
                }
                input->workImage = picture;
                input->thumbImage = new PanoImage(8, 8, tPixelType::pixRGBA8);
                input->projection.yaw = k * 45.0 + row * 15.0;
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
    ThreadPool::pool.stop();
    ThreadPool::pool.start(int(state.range(0)));
    DiskStreamImgManager::updateAllowedMemoryBlocks();
    const int budget = DiskStreamImgManager::allowedBlocksInMemory;
    vxbench::resetPeakMemory();
    const double before = vxbench::peakMegabytes();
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
    state.counters["limit_MB"] = (double(budget) * 32768000.0 + double(QThread::idealThreadCount()) *
                                  double(scene->largestSource)) / 1048576.0 + 256.0;
    ThreadPool::pool.stop();
}
BENCHMARK(BM_Blend)->DenseRange(1, 8, 7)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace
