// Derived images of a 24 MP image and the effects host's own cost per megapixel.
#include "bench/bench_support.h"
#include "engine/document/editing/effects_host.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/features/byte_image.h"

#ifdef VX_BENCH_BIN_DIR
#include "support/recording_effects_plugin/recording_effects.h"
#include <dlfcn.h>
#endif

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

using namespace cbl;

namespace {

// Times whole-image calls on a synthetic picture that each benchmark builds before its timing
// loop. gradient() fills the picture, the loop repeats one PanoImage operation or one pass of the
// effects host, and report() turns the size of the source into a rate. That size is the source's
// and not the result's, so runs with different target sizes compare directly. The filter run also
// needs the global FX set for as long as its loop lasts.
constexpr int kWidth = 6000, kHeight = 4000;

// The counter multiplies by the iteration count itself, so pixels must be those of one pass: 24
// million pixels at 100 ms a pass show as 240 MP/s.
void report(benchmark::State& state, double pixels)
{
    state.counters["MP/s"] = benchmark::Counter(pixels * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peakMB"] = vxbench::peakMegabytes();
}

template <class P> std::unique_ptr<PanoImage> gradient(tPixelType type)
{
    auto img = std::make_unique<PanoImage>(kWidth, kHeight, type);
    using C = typename P::component_type;
    // The shift spreads the 12-bit ramps over a 16-bit component: 4095 << 4 = 65520. With 8-bit
    // components nothing is shifted and the cast keeps the low byte, so x = 300 gives 44.
    const int shift = sizeof(C) == 2 ? 4 : 0;
    for (int y = 0; y < kHeight; ++y) {
        P* p = img->row<P>(y);
        for (int x = 0; x < kWidth; ++x)
            p[x] = P{{C((x & 0xfff) << shift), C((y & 0xfff) << shift), C(((x + y) & 0xff) << shift), C(0)}};
    }
    return img;
}

void BM_ScaleAreaAverage16(benchmark::State& state)
{
    auto img = gradient<pixRGBA16>(tPixelType::pixRGBA16);
    // The temporary unique_ptr frees each result within its own iteration, so memory does not grow
    // with the count, and the release is part of the measured time.
    for (auto _ : state)
        std::unique_ptr<PanoImage>(img->scale(1500, 1000, false, nullptr, static_cast<tPixelType>(0)));
    report(state, double(kWidth) * kHeight);
}
BENCHMARK(BM_ScaleAreaAverage16)->Unit(benchmark::kMillisecond);

void BM_ScaleSeparable16(benchmark::State& state)
{
    auto img = gradient<pixRGBA16>(tPixelType::pixRGBA16);
    for (auto _ : state)
        std::unique_ptr<PanoImage>(img->scale(6000, 2000, false, nullptr, static_cast<tPixelType>(0)));
    report(state, double(kWidth) * kHeight);
}
BENCHMARK(BM_ScaleSeparable16)->Unit(benchmark::kMillisecond);

void BM_ScaleByFactor4(benchmark::State& state)
{
    auto img = gradient<pixRGBA16>(tPixelType::pixRGBA16);
    for (auto _ : state)
        std::unique_ptr<PanoImage>(img->scale(4));
    report(state, double(kWidth) * kHeight);
}
BENCHMARK(BM_ScaleByFactor4)->Unit(benchmark::kMillisecond);

void BM_ToByteImage(benchmark::State& state)
{
    auto img = gradient<pixRGBA16>(tPixelType::pixRGBA16);
    for (auto _ : state)
        std::unique_ptr<VXDetection::byteImage>(img->tobyteImage(true));
    report(state, double(kWidth) * kHeight);
}
BENCHMARK(BM_ToByteImage)->Unit(benchmark::kMillisecond);

#ifdef VX_BENCH_BIN_DIR
// Host overhead around a plug-in that only copies its source lines.
void BM_ApplyFilterPassThrough8(benchmark::State& state)
{
    const QString folder = QString::fromUtf8(VX_BENCH_BIN_DIR) + "/testfilters/";
    std::unique_ptr<PFilters> fx = PFilters::load(folder, nullptr, nullptr);
    // dlopen maps a file once per process, so this handle shares its state with any copy already
    // loaded from the same path.
    void* handle = dlopen((folder + "libfilters.so.1").toUtf8().constData(), RTLD_NOW | RTLD_LOCAL);
    auto control = handle ? reinterpret_cast<vxtest::effects::ControlFn>(dlsym(handle, "recordingEffectsControl"))
                          : nullptr;
    if (!fx || !control) {
        state.SkipWithError("recording effects plug-in not found");
        return;
    }
    control()->entries[0].passThrough = true;
    FX = fx.get();
    auto img = gradient<pixRGBA8>(tPixelType::pixRGBA8);
    for (auto _ : state) {
        PFilters::applyFilter(nullptr, img.get(), nullptr, PFilters::kFirstActionCode);
        // Emptied after each pass so that the entries do not pile up over the iterations.
        control()->calls.clear();
    }
    // FX only borrows what fx owns, so it is cleared before fx goes out of scope.
    FX = nullptr;
    report(state, double(kWidth) * kHeight);
}
BENCHMARK(BM_ApplyFilterPassThrough8)->Unit(benchmark::kMillisecond);
#endif

} // namespace
