// Samples per second of the bilinear and cubic kernels (modes 0 to 4) on a 6000 x 4000
// source, for the four pixel types, at positions along rows with a sub-pixel step: the
// interior band (all taps inside) and the border band (windows reaching past the left and
// right edges). Run with one thread and with one thread per core; items/s are samples/s
// over wall time, so the two give the scaling.
#include "common/pixel_convert.h"
#include "engine/imaging/image_data.h"
#include "engine/imaging/thread_slot.h"
#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

using namespace cbl;

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kSamplesPerRow = 4096;

// One source per pixel type, built on first use (the float one is 384 MB).
template <class P> tbaseImageData& source()
{
    static std::mutex lock;
    static std::unique_ptr<tbaseImageData> image;
    std::lock_guard<std::mutex> guard(lock);
    if (!image) {
        image = std::make_unique<tbaseImageData>(kWidth, kHeight, P::code);
        uint32_t s = 12345;
        for (int y = 0; y < kHeight; ++y) {
            P* row = image->row<P>(y);
            for (int x = 0; x < kWidth; ++x) {
                s = s * 1664525u + 1013904223u;
                pixRGBA8 q{};
                q.B = uint8_t(s >> 8);
                q.G = uint8_t(s >> 16);
                q.R = uint8_t(s >> 24);
                q.A = (s & 63) == 0 ? 255 : 0; // a few empty pixels
                if constexpr (std::is_same_v<P, pixRGBA8>)
                    row[x] = q;
                else
                    convert(q, row[x]);
            }
        }
    }
    return *image;
}

template <class P> using Kernel = void (tImageTransform<tbaseImageData>::*)(double, double, P&);

template <class P> Kernel<P> kernelOf(int mode)
{
    using T = tImageTransform<tbaseImageData>;
    switch (mode) {
    case 0: return &T::bilinearInterpolator<P, false>;
    case 1: return &T::bicubicNormalInterpolator<P, false>;
    case 2: return &T::pixelBilinearAlphaRGBAi<P, false>;
    case 3: return &T::bicubicSharperInterpolator<P, false>;
    default: return &T::bicubicSofterInterpolator<P, false>;
    }
}

// Arguments: mode, band (0 interior, 1 border).
template <class P> void BM_Kernel(benchmark::State& state)
{
    tbaseImageData& image = source<P>();
    const Kernel<P> kernel = kernelOf<P>(int(state.range(0)));
    const bool border = state.range(1) != 0;
    threadPoolSlot = state.thread_index() + 1;
    const double step = border ? 8.0 / kSamplesPerRow : (kWidth - 8.0) / kSamplesPerRow;
    P out;
    int row = 3 + state.thread_index() * 97;
    for (auto _ : state) {
        const double y = row + 0.37;
        double x = border ? -1.0 : 2.0 + 0.123;
        for (int i = 0; i < kSamplesPerRow; ++i, x += step) {
            // The border band alternates between the left and the right edge.
            const double at = border && (i & 1) ? x + (kWidth - 4.0) : x;
            (image.*kernel)(at, y, out);
            benchmark::DoNotOptimize(out);
        }
        row = row + 13 < kHeight - 4 ? row + 13 : 3;
    }
    state.SetItemsProcessed(state.iterations() * kSamplesPerRow);
}

void kernelArgs(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"mode", "border"});
    for (int mode = 0; mode <= 4; ++mode)
        for (int band = 0; band <= 1; ++band)
            b->Args({mode, band});
    b->UseRealTime();
    b->Threads(1);
    b->Threads(int(std::max(2u, std::thread::hardware_concurrency())));
}

BENCHMARK_TEMPLATE(BM_Kernel, pixRGBA8)->Apply(kernelArgs);
BENCHMARK_TEMPLATE(BM_Kernel, pixRGBA16)->Apply(kernelArgs);
BENCHMARK_TEMPLATE(BM_Kernel, pixRGBAHalf)->Apply(kernelArgs);
BENCHMARK_TEMPLATE(BM_Kernel, pixRGBAFloat)->Apply(kernelArgs);

} // namespace
