// Colour conversion throughput: the own 8-bit BGRA paths against stock lcms2 on the
// same profiles (one core and all cores, MP/s).
#include "engine/imaging/cms_fast_bgra.h"
#include "tests/engine/imaging/color_test_profiles.h"

#include <benchmark/benchmark.h>
#include <lcms2.h>
#include <random>
#include <thread>
#include <vector>

namespace {

// sRGB into a profile whose direction is a 17^3 grid, so lcms2 prelinearises.
cmsHTRANSFORM lutTransform(cmsContext ctx, cmsUInt32Number fmt)
{
    cmsHPROFILE srgb = cmsCreate_sRGBProfileTHR(ctx);
    cmsHPROFILE lut = colortest::makeLutProfile(ctx);
    cmsHTRANSFORM t = cmsCreateTransformTHR(ctx, srgb, fmt, lut, fmt, INTENT_PERCEPTUAL, 0);
    cmsCloseProfile(srgb);
    cmsCloseProfile(lut);
    return t;
}

cmsHTRANSFORM matTransform(cmsContext ctx, cmsUInt32Number fmt)
{
    cmsHPROFILE srgb = cmsCreate_sRGBProfileTHR(ctx);
    cmsHPROFILE wide = colortest::makeWideGamut(ctx);
    cmsHTRANSFORM t = cmsCreateTransformTHR(ctx, srgb, fmt, wide, fmt, INTENT_PERCEPTUAL, 0);
    cmsCloseProfile(srgb);
    cmsCloseProfile(wide);
    return t;
}

cmsContext context(bool fast)
{
    static cmsContext stock = cmsCreateContext(nullptr, nullptr);
    static const bool installed = cbl::installFastBgraPaths();
    (void)installed;
    return fast ? nullptr : stock;
}

// Built once, before any benchmark thread reads them; one transform serves all threads.
cmsHTRANSFORM transformFor(bool grid, bool premul, bool fast)
{
    static const auto all = [] {
        std::vector<cmsHTRANSFORM> t;
        for (int g = 0; g < 2; ++g)
            for (int p = 0; p < 2; ++p)
                for (int f = 0; f < 2; ++f) {
                    const cmsUInt32Number fmt = p ? TYPE_BGRA_8_PREMUL : TYPE_BGRA_8;
                    t.push_back(g ? lutTransform(context(f), fmt) : matTransform(context(f), fmt));
                }
        return t;
    }();
    return all[grid * 4 + premul * 2 + fast];
}

// args: 0 matrix-shaper / 1 grid, 0 plain / 1 premultiplied, 0 stock / 1 own paths.
void BM_Bgra8(benchmark::State& state)
{
    const bool grid = state.range(0) != 0, premul = state.range(1) != 0, fast = state.range(2) != 0;
    cmsHTRANSFORM t = transformFor(grid, premul, fast);
    const int width = 4096;
    std::vector<uint8_t> row(width * 4);
    std::mt19937 rng(state.thread_index() + 1);
    for (auto& b : row)
        b = uint8_t(rng());
    for (auto _ : state) {
        cmsDoTransform(t, row.data(), row.data(), width);
        benchmark::ClobberMemory();
    }
    state.counters["MP/s"] = benchmark::Counter(double(state.iterations()) * width / 1e6, benchmark::Counter::kIsRate);
    state.SetLabel(std::string(grid ? "grid" : "matrix-shaper") + (premul ? " premul" : "") +
                   (fast ? " own path" : " stock") +
                   (cbl::fastPathOf(t) != cbl::CmsFastPath::none ? "" : " (no fast path)"));
}

const int kCores = int(std::max(1u, std::thread::hardware_concurrency()));

} // namespace

BENCHMARK(BM_Bgra8)
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1}})
    ->Threads(1)
    ->Threads(kCores)
    ->UseRealTime();
