// The render path's line loop against the bound sampler alone over the same coordinates:
// kinds 5 (plain), 3 (corrected, image transparency), 2 and 4, replace, 8-bit bilinear source
// in memory into an 8-bit raster and (kinds 2 and 4) into a 15-bit stream image, on one thread and one per core (megapixels per second).
// Then the lazy loading: 8 workers sampling 20 released 24 MP images read back from a BMP
// backup: time spent waiting in samples, loads, and peak memory against the stream budget.
#include "bench_support.h"
#include "kernel_bench_sources.h"
#include "engine/imaging/destinations/render_in_byte_array.h"
#include "engine/imaging/destinations/render_in_stream_image.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/formats/bmp_io.h"
#include "engine/imaging/parallel/compute_parallel.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/render/render_path.h"
#include <benchmark/benchmark.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace cbl;
using namespace vxbench;

namespace {

constexpr int kRowPixels = kSamplesPerRow;

// Source positions of one output row: a slightly turned, sub-pixel walk over the interior.
void rowCoords(std::vector<_t2DR>& c, int row)
{
    const double step = (kWidth - 16.0) / kRowPixels;
    const double y0 = 3.37 + (row * 13) % (kHeight - 40);
    for (int x = 0; x < kRowPixels; ++x)
        c[size_t(x)] = {4.123 + x * step, y0 + x * 0.004, -1.0};
}

struct Scene {
    std::vector<RenderImage> images;
    InputImage input; // its projection carries the exposure correction and transparency
    Scene()
    {
        images.emplace_back(&input, 2, &source<tbaseImageData, pixRGBA8>(), false, modeBilinear, nullptr, false);
        input.projection.transparency = 0.25f;
    }
};

Scene& scene()
{
    static Scene* s = new Scene;
    return *s;
}

void BM_LineLoop(benchmark::State& state)
{
    Scene& s = scene();
    const int kind = int(state.range(0));
    threadPoolSlot = state.thread_index() + 1;
    std::vector<pixRGBA8> raster(kRowPixels);
    RenderInByteArray destination(kRowPixels, 1, kRowPixels * 4, reinterpret_cast<unsigned char*>(raster.data()));
    tmapLineInfo info;
    info.images = &s.images;
    info.destination = &destination;
    info.blendMethod = blendReplace;
    const RenderPath path(s.images, &destination, tmapLineType(kind), stripeKeep, &info);
    const tLineRenderer line = path.lineRenderers[0];
    std::vector<_t2DR> coords(kRowPixels);
    int row = state.thread_index() * 97;
    for (auto _ : state) {
        rowCoords(coords, row++);
        line(0, 0, 0, kRowPixels, coords.data(), &info);
        benchmark::DoNotOptimize(raster.data());
    }
    state.counters["MP/s"] = benchmark::Counter(double(state.iterations()) * kRowPixels / 1e6, benchmark::Counter::kIsRate);
}

// The same coordinates through the bound sampler, results stored like the loop stores them.
void BM_SamplerAlone(benchmark::State& state)
{
    Scene& s = scene();
    threadPoolSlot = state.thread_index() + 1;
    RenderImage& image = s.images[0];
    const RenderImage::Sampler<pixRGBA8> sampler = image.interpolatorRGBA8;
    std::vector<pixRGBA8> raster(kRowPixels);
    std::vector<_t2DR> coords(kRowPixels);
    int row = state.thread_index() * 97;
    for (auto _ : state) {
        rowCoords(coords, row++);
        for (int x = 0; x < kRowPixels; ++x)
            (image.*sampler)(coords[size_t(x)].x, coords[size_t(x)].y, raster[size_t(x)]);
        benchmark::DoNotOptimize(raster.data());
    }
    state.counters["MP/s"] = benchmark::Counter(double(state.iterations()) * kRowPixels / 1e6, benchmark::Counter::kIsRate);
}

void threads(benchmark::internal::Benchmark* b)
{
    b->UseRealTime();
    b->Threads(1);
    b->Threads(int(std::max(2u, std::thread::hardware_concurrency())));
}

BENCHMARK(BM_SamplerAlone)->Apply(threads);
BENCHMARK(BM_LineLoop)->ArgName("kind")->Arg(5)->Apply(threads);
BENCHMARK(BM_LineLoop)->ArgName("kind")->Arg(3)->Apply(threads);
BENCHMARK(BM_LineLoop)->ArgName("kind")->Arg(2)->Apply(threads);
BENCHMARK(BM_LineLoop)->ArgName("kind")->Arg(4)->Apply(threads);

// The blenders' draw: the same source and coordinates into a 15-bit stream image, one row
// per thread, kinds 2 and 4 (the 15-bit step, dithered correction, transparency in 4).
void BM_LineLoopTo15(benchmark::State& state)
{
    static std::once_flag once;
    static StreamImage* target = nullptr;
    std::call_once(once, [] {
        char folder[] = "/tmp/vx_bench_render_path15_XXXXXX";
        const std::string swap = ::mkdtemp(folder) ? folder : "/tmp";
        DiskStreamImgManager::initialize(std::wstring(swap.begin(), swap.end()) + L"/");
        target = new StreamImage(kRowPixels, 256, tPixelType::pixRGBA15, 0);
        target->init();
        target->codingUnit = target->bytesPerPixel;
        DiskStreamImgManager::registerImage(target);
    });
    Scene& s = scene();
    const int kind = int(state.range(0));
    threadPoolSlot = state.thread_index() + 1;
    RenderInStreamImage destination(target);
    tmapLineInfo info;
    info.images = &s.images;
    info.destination = &destination;
    info.blendMethod = blendReplace;
    info.yOffset = state.thread_index() % 256;
    const RenderPath path(s.images, &destination, tmapLineType(kind), stripeKeep, &info);
    const tLineRenderer line = path.lineRenderers[0];
    std::vector<_t2DR> coords(kRowPixels);
    int row = state.thread_index() * 97;
    for (auto _ : state) {
        rowCoords(coords, row++);
        line(0, 0, 0, kRowPixels, coords.data(), &info);
    }
    state.counters["MP/s"] = benchmark::Counter(double(state.iterations()) * kRowPixels / 1e6, benchmark::Counter::kIsRate);
}

BENCHMARK(BM_LineLoopTo15)->ArgName("kind")->Arg(2)->Apply(threads);
BENCHMARK(BM_LineLoopTo15)->ArgName("kind")->Arg(4)->Apply(threads);

// 20 released 6000 x 4000 images, all backed by one BMP; 8 workers render rows that cross
// every image, so the first sample of each image loads it and the others wait.
void BM_LazyLoad(benchmark::State& state)
{
    constexpr int kImages = 20, kW = 6000, kH = 4000, kOut = 1024;
    char folder[] = "/tmp/vx_bench_render_path_XXXXXX";
    if (!::mkdtemp(folder)) {
        state.SkipWithError("no scratch folder");
        return;
    }
    const std::string swap = folder;
    // A 2 GiB machine's budget (2/3 of it) below the 1.9 GB the 20 copies take: blocks swap.
    DiskStreamImgManager::setMemorySizeOverride(2ull << 30);
    DiskStreamImgManager::initialize(std::wstring(swap.begin(), swap.end()) + L"/");
    const std::wstring backupPath = std::wstring(swap.begin(), swap.end()) + L"/backup.bmp";
    {
        PanoImage picture(kW, kH, tPixelType::pixRGBA8);
        uint32_t seed = 7;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                picture.row<pixRGBA8>(y)[x] = x % 16 ? picture.row<pixRGBA8>(y)[x - 1] : patternPixel<pixRGBA8>(seed);
        BmpIO::saveAsRGBBMP(&picture, backupPath.c_str());
    }
    std::vector<std::unique_ptr<InputImage>> inputs;
    std::vector<RenderImage> images;
    for (int i = 0; i < kImages; ++i) {
        inputs.push_back(std::make_unique<InputImage>());
        PanoImage& w = *(inputs.back()->workImage = new PanoImage(kW, kH, tPixelType::pixRGBA8));
        w.fileInfo.backup.name = backupPath;
        w.fileInfo.backup.fromOriginal = false;
        w.fileInfo.backup.width = kW;
        w.fileInfo.backup.height = kH;
        w.freeMemory();
        images.emplace_back(inputs.back().get(), 1, &w, false, modeBilinear, nullptr, true);
    }
    resetPeakMemory();
    const double before = peakMegabytes();
    std::atomic<int64_t> slowNanos{0}, slowSamples{0};
    double wall = 0.0;
    ThreadPool::pool.start(8);
    for (auto _ : state) {
        std::vector<pixRGBA8> out(size_t(kOut) * kImages);
        const auto start = std::chrono::steady_clock::now();
        // Row r of the output samples image (r + k) % 20 for k = 0 .. 19, so all 20 are wanted
        // at once from the start.
        ComputeParallel::forInterleaved(0, kImages * 8, 8, [&](int r, void*) {
            std::vector<_t2DR> c(kOut);
            for (int x = 0; x < kOut; ++x)
                c[size_t(x)] = {x * (kW - 2.0) / kOut + 0.5, (r * 37) % (kH - 2) + 0.5, -1.0};
            for (int k = 0; k < kImages; ++k) {
                RenderImage& image = images[size_t((r + k) % kImages)];
                pixRGBA8* o = &out[size_t((r + k) % kImages) * kOut];
                const auto t0 = std::chrono::steady_clock::now();
                (image.*image.interpolatorRGBA8)(c[0].x, c[0].y, o[0]);
                const int64_t ns = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - t0).count();
                if (ns > 1000000) {
                    slowNanos += ns;
                    ++slowSamples;
                }
                for (int x = 1; x < kOut; ++x)
                    (image.*image.interpolatorRGBA8)(c[size_t(x)].x, c[size_t(x)].y, o[x]);
            }
        }, nullptr);
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(out.data());
    }
    ThreadPool::pool.stop();
    int loaded = 0;
    for (const RenderImage& image : images)
        loaded += image.streamImage.load() != nullptr;
    state.counters["loaded"] = loaded;
    state.counters["wall_s"] = wall;
    state.counters["loads_per_s"] = wall > 0 ? loaded / wall : 0;
    // Samples that took over 1 ms either loaded an image or waited for a load.
    state.counters["slow_samples"] = double(slowSamples.load());
    state.counters["waited_or_loading_s"] = double(slowNanos.load()) / 1e9;
    state.counters["peak_MB"] = peakMegabytes() - before;
    state.counters["budget_MB"] = double(DiskStreamImgManager::allowedBlocksInMemory.load()) *
                                  DiskStreamImgManager::kBlockBytes / 1048576.0;
    images.clear();
    DiskStreamImgManager::initialize(L"");
    DiskStreamImgManager::setMemorySizeOverride(0);
    ::unlink(std::string(backupPath.begin(), backupPath.end()).c_str());
    ::rmdir(swap.c_str());
}

BENCHMARK(BM_LazyLoad)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
