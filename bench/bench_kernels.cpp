// Samples per second of the bilinear and cubic kernels (modes 0 to 4) on a 6000 x 4000
// in-memory or stream source, for the four pixel types, at positions along rows with a sub-pixel step: the
// interior band (all taps inside) and the border band (windows reaching past the left and
// right edges). Run with one thread and with one thread per core; items/s are samples/s
// over wall time, so the two give the scaling.
#include "kernel_bench_sources.h"
#include "engine/imaging/parallel/thread_slot.h"
#include <benchmark/benchmark.h>
#include <thread>

using namespace vxbench;

namespace {

template <class S, class P> Kernel<S, P> kernelOf(int mode)
{
    using T = tImageTransform<S>;
    switch (mode) {
    case 0: return &T::template bilinearInterpolator<P, false>;
    case 1: return &T::template bicubicNormalInterpolator<P, false>;
    case 2: return &T::template pixelBilinearAlphaRGBAi<P, false>;
    case 3: return &T::template bicubicSharperInterpolator<P, false>;
    default: return &T::template bicubicSofterInterpolator<P, false>;
    }
}

// Arguments: mode, band (0 interior, 1 border).
template <class S, class P> void BM_Kernel(benchmark::State& state)
{
    sampleRows<S, P>(state, kernelOf<S, P>(int(state.range(0))), state.range(1) != 0);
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

BENCHMARK_TEMPLATE(BM_Kernel, tbaseImageData, pixRGBA8)->Apply(kernelArgs);
BENCHMARK_TEMPLATE(BM_Kernel, tbaseImageData, pixRGBA16)->Apply(kernelArgs);
BENCHMARK_TEMPLATE(BM_Kernel, tbaseImageData, pixRGBAHalf)->Apply(kernelArgs);
BENCHMARK_TEMPLATE(BM_Kernel, tbaseImageData, pixRGBAFloat)->Apply(kernelArgs);
BENCHMARK_TEMPLATE(BM_Kernel, StreamImage, pixRGBA8)->Apply(kernelArgs);
BENCHMARK_TEMPLATE(BM_Kernel, StreamImage, pixRGBA16)->Apply(kernelArgs);
BENCHMARK_TEMPLATE(BM_Kernel, StreamImage, pixRGBAHalf)->Apply(kernelArgs);
BENCHMARK_TEMPLATE(BM_Kernel, StreamImage, pixRGBAFloat)->Apply(kernelArgs);

} // namespace
