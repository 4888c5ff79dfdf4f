// Samples per second through a render image's bound sampler against the kernel called
// directly, for modes 0 (bilinear), 1 (bicubic) and 12 (nearest, bound only) on 8-bit and
// 16-bit sources in memory and in a stream image, on one thread and on one thread per core.
// The bound figure over the direct one is the cost of the binding.
#include "engine/imaging/image_data.h"
#include "engine/imaging/thread_slot.h"
#include "engine/interpolation/render_image.h"
#include "engine/render/disk_stream_img_manager.h"
#include "engine/render/stream_image.h"
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace cbl;
using VXRenderer::DiskStreamImgManager;
using VXRenderer::StreamImage;

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
constexpr int kSamplesPerRow = 4096;

template <class P> P patternPixel(uint32_t& s)
{
    s = s * 1664525u + 1013904223u;
    P p;
    using C = typename P::component_type;
    const int shift = sizeof(C) == 1 ? 0 : 8;
    p.B = C((s >> 8 & 255) << shift);
    p.G = C((s >> 16 & 255) << shift);
    p.R = C((s >> 24) << shift);
    p.A = (s & 63) == 0 ? P::maxValue : C(0); // a few empty pixels
    return p;
}

std::vector<StreamImage*>& streamImages()
{
    static auto* images = new std::vector<StreamImage*>;
    return *images;
}
std::string& swapFolder()
{
    static auto* folder = new std::string;
    return *folder;
}
// Stream images go before the manager's statics do.
void releaseStreamImages()
{
    for (StreamImage* image : streamImages())
        delete image;
    streamImages().clear();
    DiskStreamImgManager::initialize(L"");
    ::rmdir(swapFolder().c_str());
}

template <class S, class P> S& source()
{
    static std::mutex lock;
    static S* image = nullptr;
    std::lock_guard<std::mutex> guard(lock);
    if (image)
        return *image;
    uint32_t seed = 4711;
    if constexpr (std::is_same_v<S, tbaseImageData>) {
        image = new tbaseImageData(kWidth, kHeight, P::code); // lives until exit
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                image->template row<P>(y)[x] = patternPixel<P>(seed);
    } else {
        if (swapFolder().empty()) {
            // Every block stays resident: the figure is the sampling, not the disk.
            char folder[] = "/tmp/vx_bench_render_image_XXXXXX";
            if (!::mkdtemp(folder))
                std::abort();
            swapFolder() = folder;
            DiskStreamImgManager::setMemorySizeOverride(16ull << 30);
            DiskStreamImgManager::initialize(std::wstring(swapFolder().begin(), swapFolder().end()) + L"/");
            std::atexit(releaseStreamImages);
        }
        image = new StreamImage(kWidth, kHeight, P::code, 0);
        image->init();
        image->codingUnit = image->bytesPerPixel;
        DiskStreamImgManager::registerImage(image);
        streamImages().push_back(image);
        for (int y = 0; y < kHeight; ++y) {
            P* row = reinterpret_cast<P*>(image->getLine(y, false));
            for (int x = 0; x < kWidth; ++x)
                row[x] = patternPixel<P>(seed);
            image->unlockLine(y);
        }
    }
    return *image;
}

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
