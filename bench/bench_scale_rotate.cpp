// Whole-image resampling: cached scaling of a 6000 x 4000 16-bit image by 0.5 and 2, a
// 20000 x 10000 8-bit stream image copied to half size, and a 24 MP image turned by 3 degrees.
// Peak memory is the process high-water mark, reset before each case.
#include "engine/imaging/buffers/image_data.h"
#include "engine/interpolation/image_scale.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/imaging/stream/stream_image.h"
#include "platform/system/private_folder.h"
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

using cbl::tbaseImageData;
using cbl::tImageScale;
using cbl::VXRenderer::DiskStreamImgManager;
using cbl::VXRenderer::StreamImage;

namespace {

std::string privateFolder()
{
    // The static's initialiser runs once per process, so the stream manager is set up a single
    // time however many benchmarks ask for the folder.
    static const std::string folder = [] {
        const std::string f = cbl::platform::defaultPrivateFolderPath() + "-bench";
        cbl::platform::makePrivateFolder(f);
        DiskStreamImgManager::initialize(std::wstring(f.begin(), f.end()) + L"/");
        return f;
    }();
    return folder;
}

void resetPeak()
{
    // On Linux, writing 5 here lowers the high-water mark to the current resident size, not to
    // zero. Images already in memory therefore still count in the peak read later.
    std::ofstream("/proc/self/clear_refs") << "5";
}

double peakMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    int64_t kb = 0;
    // Walks the file word by word until the label, then reads the number after it, in kB: 204800
    // gives 200. If the label is not found the result is 0.
    while (status >> key)
        if (key == "VmHWM:" && status >> kb)
            return double(kb) / 1024.0;
    return 0.0;
}

// P must match the image's pixel type, because the rows are accessed as P. The cast keeps the low
// bits that fit: at x = 100, y = 10 blue is 3810 in 16 bits and 226 in 8.
template <class P> void fill(tbaseImageData& img)
{
    for (int y = 0; y < img.height; ++y) {
        P* row = img.row<P>(y);
        for (int x = 0; x < img.width; ++x) {
            row[x].B = typename P::component_type((x * 37 + y * 11) & 0xffff);
            row[x].G = typename P::component_type((x ^ y) & 0xffff);
            row[x].R = typename P::component_type((y * 5) & 0xffff);
            row[x].A = 0;
        }
    }
}

void BM_ScaleWithCache(benchmark::State& state)
{
    // Benchmark arguments are integers, so the factor is passed in percent: 50 gives 3000 x 2000
    // and 200 gives 12000 x 8000.
    const double factor = double(state.range(0)) / 100.0;
    const std::string path = privateFolder() + "/bench_scale_cache.bmp";
    const std::wstring cache(path.begin(), path.end());
    double megapixels = 0, cacheBytes = 0, peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        tbaseImageData img(6000, 4000, cbl::tPixelType::pixRGBA16);
        fill<cbl::pixRGBA16>(img);
        const int w = int(6000 * factor + 0.5), h = int(4000 * factor + 0.5);
        // Reset after the fill, so the peak covers the scaling plus the 192 MB source that stays
        // resident, but no earlier case.
        resetPeak();
        state.ResumeTiming();
        if (!tImageScale::scaleWithCache(&img, w, h, cache.c_str(), nullptr))
            state.SkipWithError("scaleWithCache failed");
        state.PauseTiming();
        peak = peakMegabytes();
        // Counts output pixels, 6 or 96 megapixels, whereas the stream case below counts source
        // pixels.
        megapixels += double(w) * h / 1e6;
        cacheBytes = 54.0 + double(w) * h * 8;
        state.ResumeTiming();
    }
    state.counters["MP_per_s"] = benchmark::Counter(megapixels, benchmark::Counter::kIsRate);
    // Computed from the output size, not measured on disk, and in units of 10^6 bytes; the peak is
    // in units of 2^20 bytes.
    state.counters["cache_MB"] = cacheBytes / 1e6;
    state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_ScaleWithCache)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_StreamHalfSize(benchmark::State& state)
{
    // Called for its side effect: the stream manager has to be initialised before an image is
    // registered with it.
    privateFolder();
    const int w = 20000, h = 10000;
    auto source = std::make_unique<StreamImage>(w, h, cbl::tPixelType::pixRGBA8, 0);
    source->init();
    source->codingUnit = source->bytesPerPixel;
    DiskStreamImgManager::registerImage(source.get());
    for (int y = 0; y < h; ++y) {
        // The pixels take 800 MB in all, so the fill holds one line at a time and unlocks it
        // before taking the next. The inner loop counts bytes, four per pixel.
        uint8_t* row = source->getLine(y, false);
        for (int x = 0; x < w * 4; ++x)
            row[x] = uint8_t((x * 7 + y) & 255);
        source->unlockLine(y);
    }
    double megapixels = 0, peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto dest = std::make_unique<StreamImage>(w / 2, h / 2, cbl::tPixelType::pixRGBA8, 0);
        dest->init();
        dest->codingUnit = dest->bytesPerPixel;
        DiskStreamImgManager::registerImage(dest.get());
        // The destination is created and registered before the reset, so that set-up adds neither
        // time nor a peak of its own.
        resetPeak();
        state.ResumeTiming();
        tImageScale::getScaledImage(source.get(), dest.get(), cbl::modeBilinear);
        state.PauseTiming();
        peak = peakMegabytes();
        megapixels += double(w) * h / 1e6;
        // Released while the clock is paused, so tearing down the destination is not part of the
        // measured copy.
        dest.reset();
        state.ResumeTiming();
    }
    state.counters["source_MP_per_s"] = benchmark::Counter(megapixels, benchmark::Counter::kIsRate);
    state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_StreamHalfSize)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_Rotate(benchmark::State& state)
{
    double megapixels = 0, peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The turn works on the image itself, so each iteration needs a fresh one; otherwise a
        // second pass would turn an already turned picture.
        tbaseImageData img(6000, 4000, cbl::tPixelType::pixRGBA8);
        fill<cbl::pixRGBA8>(img);
        resetPeak();
        state.ResumeTiming();
        tImageScale::rotate(&img, false, 3.0 * M_PI / 180.0, nullptr);
        state.PauseTiming();
        peak = peakMegabytes();
        // The size is read after the call, so if the turn changes the dimensions, the pixels of
        // the result are counted.
        megapixels += double(img.width) * img.height / 1e6;
        state.ResumeTiming();
    }
    state.counters["MP_per_s"] = benchmark::Counter(megapixels, benchmark::Counter::kIsRate);
    state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_Rotate)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
