// Samples per second of the spline and sinc kernels (modes 5 to 11) beside bicubic normal
// (mode 1, the reference for ratios) on a 6000 x 4000 in-memory or stream source, for the four
// pixel types, in the interior and the border band, on one thread and on one thread per core.
// The "allocs" counter is the number of heap allocations made by 20,000 untimed samples across
// the whole row, borders included: it must be 0.
#include "kernel_bench_sources.h"
#include <cstdlib>
#include <new>
#include <thread>

using namespace vxbench;

namespace {
thread_local long allocations = 0; // per thread, so other threads' start-up does not count
}

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

template <class S, class P> Kernel<S, P> kernelOf(int mode)
{
    using T = tImageTransform<S>;
    switch (mode) {
    case 5: return &T::template sinc16Interpolator<P, false>;
    case 6: return &T::template sinc36Interpolator<P, false>;
    case 7: return &T::template sinc64Interpolator<P, false>;
    case 8: return &T::template sinc256Interpolator<P, false>;
    case 9: return &T::template spline16Interpolator<P, false>;
    case 10: return &T::template spline36Interpolator<P, false>;
    case 11: return &T::template spline64Interpolator<P, false>;
    default: return &T::template bicubicNormalInterpolator<P, false>;
    }
}

// Arguments: mode, band (0 interior, 1 border).
template <class S, class P> void BM_SplineSinc(benchmark::State& state)
{
    const Kernel<S, P> kernel = kernelOf<S, P>(int(state.range(0)));
    if (state.thread_index() == 0) {
        S& image = source<S, P>(); // built before counting
        threadPoolSlot = 1;
        P out;
        const long before = allocations;
        for (int i = 0; i < 20000; ++i)
            (image.*kernel)(-1.0 + i * ((kWidth + 1.0) / 20000), 1.0 + i % 50, out);
        state.counters["allocs"] = double(allocations - before);
    }
    sampleRows<S, P>(state, kernel, state.range(1) != 0);
}

void kernelArgs(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"mode", "border"});
    for (int mode : {1, 5, 6, 7, 8, 9, 10, 11})
        for (int band = 0; band <= 1; ++band)
            b->Args({mode, band});
    b->UseRealTime();
    b->Threads(1);
    b->Threads(int(std::max(2u, std::thread::hardware_concurrency())));
}

BENCHMARK_TEMPLATE(BM_SplineSinc, tbaseImageData, pixRGBA8)->Apply(kernelArgs);
BENCHMARK_TEMPLATE(BM_SplineSinc, tbaseImageData, pixRGBA16)->Apply(kernelArgs);
BENCHMARK_TEMPLATE(BM_SplineSinc, tbaseImageData, pixRGBAHalf)->Apply(kernelArgs);
BENCHMARK_TEMPLATE(BM_SplineSinc, tbaseImageData, pixRGBAFloat)->Apply(kernelArgs);
BENCHMARK_TEMPLATE(BM_SplineSinc, StreamImage, pixRGBA8)->Apply(kernelArgs);
BENCHMARK_TEMPLATE(BM_SplineSinc, StreamImage, pixRGBA16)->Apply(kernelArgs);
BENCHMARK_TEMPLATE(BM_SplineSinc, StreamImage, pixRGBAHalf)->Apply(kernelArgs);
BENCHMARK_TEMPLATE(BM_SplineSinc, StreamImage, pixRGBAFloat)->Apply(kernelArgs);

} // namespace
