// Colour conversion throughput: the own 8-bit BGRA paths against stock lcms2 on the
// same profiles (one core and all cores, MP/s), and the embedded-profile conversion of a
// 24 MP image per working type on 1 to N pool workers.
#include "engine/imaging/buffers/base_image.h"
#include "engine/imaging/color/cms_fast_bgra.h"
#include "engine/imaging/color/color_management.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "tests/engine/imaging/color/color_test_profiles.h"

#include <benchmark/benchmark.h>
#include <lcms2.h>
#include <sys/resource.h>
#include <algorithm>
#include <cstring>
#include <memory>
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
    // lcms2 copies what it needs while building the transform, so both profiles can be closed here
    // and only the transform handle has to live on.
    cmsCloseProfile(srgb);
    cmsCloseProfile(lut);
    return t;
}

// Takes the same steps with the wide gamut profile as destination, so grid and matrix cases differ
// only in the output profile.
cmsHTRANSFORM matTransform(cmsContext ctx, cmsUInt32Number fmt)
{
    cmsHPROFILE srgb = cmsCreate_sRGBProfileTHR(ctx);
    cmsHPROFILE wide = colortest::makeWideGamut(ctx);
    cmsHTRANSFORM t = cmsCreateTransformTHR(ctx, srgb, fmt, wide, fmt, INTENT_PERCEPTUAL, 0);
    cmsCloseProfile(srgb);
    cmsCloseProfile(wide);
    return t;
}

// A null context is lcms2's global one; the stock context is created separately with no plug-in.
// Both statics are initialised on the first call whatever the flag says, so the own paths are
// installed before any transform is created.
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
    // Initialisation of a function-local static is thread-safe: threads that arrive together wait
    // until one of them has built the whole table. The transforms are never deleted and last until
    // the process ends.
    static const auto all = [] {
        std::vector<cmsHTRANSFORM> t;
        // The nesting order fixes the table layout that the return statement relies on: grid
        // changes slowest, then premultiplied, then stock or own.
        for (int g = 0; g < 2; ++g)
            for (int p = 0; p < 2; ++p)
                for (int f = 0; f < 2; ++f) {
                    const cmsUInt32Number fmt = p ? TYPE_BGRA_8_PREMUL : TYPE_BGRA_8;
                    t.push_back(g ? lutTransform(context(f), fmt) : matTransform(context(f), fmt));
                }
        return t;
    }();
    // Grid, plain, own paths gives 1 * 4 + 0 * 2 + 1 = 5, the sixth transform pushed. A change to
    // the loops above needs the same change here.
    return all[grid * 4 + premul * 2 + fast];
}

// args: 0 matrix-shaper / 1 grid, 0 plain / 1 premultiplied, 0 stock / 1 own paths.
void BM_Bgra8(benchmark::State& state)
{
    const bool grid = state.range(0) != 0, premul = state.range(1) != 0, fast = state.range(2) != 0;
    cmsHTRANSFORM t = transformFor(grid, premul, fast);
    const int width = 4096;
    std::vector<uint8_t> row(width * 4);
    // Each thread has its own row and its own seed, so threads share the transform but no pixels.
    std::mt19937 rng(state.thread_index() + 1);
    for (auto& b : row)
        b = uint8_t(rng());
    for (auto _ : state) {
        // Converts in place, which works because input and output use the same format. Only the
        // first pass sees the random bytes; later ones convert the previous result.
        cmsDoTransform(t, row.data(), row.data(), width);
        benchmark::ClobberMemory();
    }
    // Counters are summed over the threads and divided by wall time, so the run on all cores shows
    // total throughput. 1000 passes of 4096 pixels are 4.096 MP; done in 1 ms by one thread, that
    // is 4096 MP/s.
    state.counters["MP/s"] = benchmark::Counter(double(state.iterations()) * width / 1e6, benchmark::Counter::kIsRate);
    // The suffix comes from the transform itself and not from the requested flag, so a run
    // labelled as own path still shows when no fast path was taken.
    state.SetLabel(std::string(grid ? "grid" : "matrix-shaper") + (premul ? " premul" : "") +
                   (fast ? " own path" : " stock") +
                   (cbl::fastPathOf(t) != cbl::CmsFastPath::none ? "" : " (no fast path)"));
}

// hardware_concurrency may return 0 when the count is unknown; the lower bound keeps the thread
// count valid. Must stay above the registration below, which reads it during static
// initialisation.
const int kCores = int(std::max(1u, std::thread::hardware_concurrency()));

} // namespace

BENCHMARK(BM_Bgra8)
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1}})
    ->Threads(1)
    ->Threads(kCores)
    ->UseRealTime();

namespace {

// The index into this array is the first benchmark argument and also selects the name below, so
// both arrays need the same order, and the type loop in workerCounts the same length.
const cbl::tPixelType kWorkingTypes[] = {cbl::tPixelType::pixRGBA8, cbl::tPixelType::pixRGBA16,
                                         cbl::tPixelType::pixRGBAHalf, cbl::tPixelType::pixRGBAFloat};
const char* const kWorkingNames[] = {"8-bit", "16-bit", "half", "float"};

void fillImage(cbl::BaseImage& image)
{
    const size_t rowBytes = size_t(image.width) * size_t(image.bytesPerPixel);
    std::vector<uint8_t> pattern(rowBytes);
    for (int y = 0; y < image.height; ++y) {
        // Valid values of every type: 8- and 16-bit any bytes, half and float in [0, 1].
        for (int x = 0; x < image.width * 4; ++x) {
            // x counts channel values, not pixels, so alpha gets the pattern too. For x = 10, y =
            // 2 the sum is 76 and v about 0.298; the remainder never exceeds 255, so v stays
            // within [0, 1].
            const float v = float((x * 7 + y * 3) % 256) / 255.0f;
            switch (image.pixelType) {
            case cbl::tPixelType::pixRGBA8: pattern[size_t(x)] = uint8_t(v * 255); break;
            case cbl::tPixelType::pixRGBA16: reinterpret_cast<uint16_t*>(pattern.data())[x] = uint16_t(v * 65535); break;
            case cbl::tPixelType::pixRGBAHalf: reinterpret_cast<cbl::half*>(pattern.data())[x] = cbl::half(v); break;
            default: reinterpret_cast<float*>(pattern.data())[x] = v; break;
            }
        }
        // Rows are copied one by one through the row pointers, so any padding between them is left
        // alone.
        std::memcpy(image.rows[y], pattern.data(), rowBytes);
    }
}

// args: working type index, pool workers.
void BM_ApplyColorProfile24MP(benchmark::State& state)
{
    const int typeIndex = int(state.range(0));
    const int workers = int(state.range(1));
    // The pool is restarted for each run so that it has exactly the worker count of this run's
    // arguments.
    cbl::ThreadPool::pool.stop();
    cbl::ThreadPool::pool.start(workers);

    cbl::ColorManagement manager; // working profile sRGB, embedded profile wide gamut
    manager.setMemoryInputProfile(nullptr, 0);
    const std::vector<uint8_t> wide = colortest::wideGamutBytes();
    auto image = std::make_unique<cbl::BaseImage>(6000, 4000, kWorkingTypes[typeIndex]);
    fillImage(*image);
    for (auto _ : state) {
        state.PauseTiming();
        // Each pass gets a fresh copy of the embedded profile outside the timed part, so it does
        // not depend on what the last pass left there. The pixels are not refilled.
        image->profile.data = new unsigned char[wide.size()];
        std::memcpy(image->profile.data, wide.data(), wide.size());
        image->profile.length = int(wide.size());
        state.ResumeTiming();
        cbl::ColorManagement::applyColorProfile(image->profile, image.get(), &manager);
        benchmark::ClobberMemory();
    }
    cbl::ThreadPool::pool.stop();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // 6000 x 4000 pixels are 24 MP per pass.
    state.counters["MP/s"] = benchmark::Counter(double(state.iterations()) * 24.0, benchmark::Counter::kIsRate);
    state.counters["image MB"] = double(image->stride) * image->height / 1e6;
    // ru_maxrss is in kilobytes on Linux and is the high-water mark of the whole process, so a
    // later run can never report less than an earlier one.
    state.counters["peak RSS MB"] = double(usage.ru_maxrss) / 1e3;
    state.SetLabel(std::string(kWorkingNames[typeIndex]) + ", " + std::to_string(workers) + " workers");
}

// Doubles the worker count and then adds the full count once: 12 cores give 1, 2, 4, 8, 12, and 8
// cores give 1, 2, 4, 8 without a duplicate. The clamp covers an unknown core count of 0 and the
// pool's upper limit.
void workerCounts(benchmark::internal::Benchmark* b)
{
    const int n = std::clamp(int(std::thread::hardware_concurrency()), 1, cbl::ThreadPool::kMaxThreads);
    for (int type = 0; type < 4; ++type) {
        for (int w = 1; w < n; w *= 2)
            b->Args({type, w});
        b->Args({type, n});
    }
}

} // namespace

BENCHMARK(BM_ApplyColorProfile24MP)->Apply(workerCounts)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
