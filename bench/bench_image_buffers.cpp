// Throughput of feathering, histogram counting and 8-to-16-bit pixel transfer on 24 MP.
#include "bench/bench_support.h"
#include "engine/imaging/buffers/base_image.h"
#include "engine/imaging/buffers/histogram.h"
#include "engine/imaging/buffers/mask.h"
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>

using namespace cbl;

namespace {

// Each benchmark allocates its 6000 x 4000 images once, fills them with a repeating gradient and
// times a single library call on them. Allocation and filling therefore stay outside the measured
// time. All of them finish through report, which turns the pixel count of one iteration into a
// rate. They are timed by the wall clock, so work spread over several threads is credited with its
// real duration.
constexpr int kWidth = 6000, kHeight = 4000;

// The caller passes the pixels of one iteration, not of the whole run: 24,000,000 becomes 24 MP,
// which the library scales by the iterations.
void report(benchmark::State& state, double pixels)
{
    state.counters["MP/s"] = benchmark::Counter(pixels * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peakMB"] = vxbench::peakMegabytes();
}

// The mask keeps colours within 0 to 255 for both pixel types, so 16-bit images get small values
// too. At x = 40, B is 280 & 255 = 24.
template <typename P> void fillGradient(tbaseImageData& img)
{
    for (int y = 0; y < img.height; ++y) {
        P* p = img.row<P>(y);
        for (int x = 0; x < img.width; ++x) {
            using C = typename P::component_type;
            p[x].B = C((x * 7) & 0xff);
            p[x].G = C((y * 3) & 0xff);
            p[x].R = C((x + y) & 0xff);
            p[x].A = 0;
        }
    }
}

void BM_FeatherRGBA16WithMask(benchmark::State& state)
{
    tbaseImageData img(kWidth, kHeight, tPixelType::pixRGBA16);
    fillGradient<pixRGBA16>(img);
    Mask mask;
    // The mask has a quarter of the image's size per side, 1500 x 1000, so one mask bit stands for
    // 4 x 4 image pixels.
    mask.bitmap = new BinaryImage(kWidth / 4, kHeight / 4);
    for (int y = 200; y < 500; ++y) // an excluded patch and a stripe along one edge
        for (int x = 300; x < 700; ++x)
            mask.bitmap->setBit(x, y);
    for (int y = 0; y < mask.bitmap->height; ++y)
        mask.bitmap->setBit(mask.bitmap->width - 1, y);
    for (auto _ : state) {
        mask.createAlphaBlendChannel(&img);
        benchmark::DoNotOptimize(img.rows[kHeight / 2][0]);
    }
    report(state, double(kWidth) * kHeight);
}
BENCHMARK(BM_FeatherRGBA16WithMask)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HistogramRGBA8(benchmark::State& state)
{
    tbaseImageData img(kWidth, kHeight, tPixelType::pixRGBA8);
    fillGradient<pixRGBA8>(img);
    Histogram h(&img);
    _CircularCrop crop;
    // Argument 0 keeps the default crop; argument 1 sets a radius and so measures the circular
    // case.
    if (state.range(0))
        crop.radius = 1.0;
    for (auto _ : state) {
        h.calculate(crop, nullptr);
        benchmark::DoNotOptimize(h.total);
    }
    report(state, double(kWidth) * kHeight);
}
BENCHMARK(BM_HistogramRGBA8)->Arg(0)->Arg(1)->ArgName("circle")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TransferPixelData8To16(benchmark::State& state)
{
    BaseImage source(kWidth, kHeight, tPixelType::pixRGBA8);
    fillGradient<pixRGBA8>(source);
    // The target is reused, so the loop times the transfer without any allocation.
    BaseImage target(kWidth, kHeight, tPixelType::pixRGBA16);
    for (auto _ : state) {
        target.transferPixelData(&source);
        benchmark::DoNotOptimize(target.rows[0][0]);
    }
    report(state, double(kWidth) * kHeight);
}
BENCHMARK(BM_TransferPixelData8To16)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
