// Samples per second through a render image's bound sampler against the kernel called
// directly, for modes 0 (bilinear), 1 (bicubic) and 12 (nearest, bound only) on 8-bit and
// 16-bit sources in memory and in a stream image, on one thread and on one thread per core.
// The bound figure over the direct one is the cost of the binding.
#include "kernel_bench_sources.h"
#include "engine/imaging/buffers/image_data.h"
#include "engine/imaging/parallel/thread_slot.h"
#include "engine/render/render_image.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/imaging/stream/stream_image.h"
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace cbl;
using namespace vxbench;

namespace {

template <class P> RenderImage::Sampler<P> samplerOf(const RenderImage& r)
{
    if constexpr (std::is_same_v<P, pixRGBA8>)
        return r.interpolatorRGBA8;
    else
        return r.interpolatorRGBA16;
}

template <class S, class P> RenderImage boundRecord(S& image, tInterpolationMode mode)
{
    if constexpr (std::is_same_v<S, tbaseImageData>) {
        return RenderImage(nullptr, 2, &image, false, mode, nullptr, false);
    } else {
        RenderImage r;
        r.diskStreamed = true;
        r.streamImage = &image; // outside stream: not owned
        r.setInterpolator(mode, false);
        return r;
    }
}

// Positions along rows with a sub-pixel step over the interior.
template <class F> void sampleRows(benchmark::State& state, F sampleAt)
{
    threadPoolSlot = state.thread_index() + 1;
    const double step = (kWidth - 8.0) / kSamplesPerRow;
    int row = 3 + state.thread_index() * 97;
    for (auto _ : state) {
        const double y = row + 0.37;
        double x = 2.123;
        for (int i = 0; i < kSamplesPerRow; ++i, x += step)
            sampleAt(x, y);
        row = row + 13 < kHeight - 4 ? row + 13 : 3;
    }
    state.SetItemsProcessed(state.iterations() * kSamplesPerRow);
}

// Argument: mode (0, 1 or 12).
template <class S, class P> void BM_BoundSampler(benchmark::State& state)
{
    RenderImage record = boundRecord<S, P>(source<S, P>(), tInterpolationMode(state.range(0)));
    const RenderImage::Sampler<P> sampler = samplerOf<P>(record);
    P out;
    sampleRows(state, [&](double x, double y) {
        (record.*sampler)(x, y, out);
        benchmark::DoNotOptimize(out);
    });
}

// Argument: mode (0 or 1).
template <class S, class P> void BM_DirectKernel(benchmark::State& state)
{
    S& image = source<S, P>();
    P out;
    if (state.range(0) == 0)
        sampleRows(state, [&](double x, double y) {
            image.template bilinearInterpolator<P, false>(x, y, out);
            benchmark::DoNotOptimize(out);
        });
    else
        sampleRows(state, [&](double x, double y) {
            image.template bicubicNormalInterpolator<P, false>(x, y, out);
            benchmark::DoNotOptimize(out);
        });
}

void threads(benchmark::internal::Benchmark* b)
{
    b->ArgName("mode");
    b->UseRealTime();
    b->Threads(1);
    b->Threads(int(std::max(2u, std::thread::hardware_concurrency())));
}
void boundArgs(benchmark::internal::Benchmark* b)
{
    for (int mode : {0, 1, 12})
        b->Arg(mode);
    threads(b);
}
void directArgs(benchmark::internal::Benchmark* b)
{
    for (int mode : {0, 1})
        b->Arg(mode);
    threads(b);
}

BENCHMARK_TEMPLATE(BM_DirectKernel, tbaseImageData, pixRGBA8)->Apply(directArgs);
BENCHMARK_TEMPLATE(BM_BoundSampler, tbaseImageData, pixRGBA8)->Apply(boundArgs);
BENCHMARK_TEMPLATE(BM_DirectKernel, tbaseImageData, pixRGBA16)->Apply(directArgs);
BENCHMARK_TEMPLATE(BM_BoundSampler, tbaseImageData, pixRGBA16)->Apply(boundArgs);
BENCHMARK_TEMPLATE(BM_DirectKernel, StreamImage, pixRGBA8)->Apply(directArgs);
BENCHMARK_TEMPLATE(BM_BoundSampler, StreamImage, pixRGBA8)->Apply(boundArgs);
BENCHMARK_TEMPLATE(BM_DirectKernel, StreamImage, pixRGBA16)->Apply(directArgs);
BENCHMARK_TEMPLATE(BM_BoundSampler, StreamImage, pixRGBA16)->Apply(boundArgs);

} // namespace
