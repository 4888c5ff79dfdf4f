#pragma once
// The sources of the kernel benchmarks: a 6000 x 4000 in-memory or stream image per pixel
// type, filled with a fixed pseudo-random pattern with a few empty pixels, built on first use.
#include "common/pixel_convert.h"
#include "engine/imaging/buffers/image_data.h"
#include "engine/imaging/parallel/thread_slot.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/imaging/stream/stream_image.h"
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

namespace vxbench {

using namespace cbl;
using VXRenderer::DiskStreamImgManager;
using VXRenderer::StreamImage;

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kSamplesPerRow = 4096;

template <class P> inline P patternPixel(uint32_t& s)
{
    s = s * 1664525u + 1013904223u;
    pixRGBA8 q{};
    q.B = uint8_t(s >> 8);
    q.G = uint8_t(s >> 16);
    q.R = uint8_t(s >> 24);
    q.A = (s & 63) == 0 ? 255 : 0; // a few empty pixels
    P p;
    if constexpr (std::is_same_v<P, pixRGBA8>)
        p = q;
    else
        convert(q, p);
    return p;
}

// Stream images must go before the manager's own statics do, so they are owned here and
// freed by an exit handler registered after the manager has started.
inline std::vector<StreamImage*>& streamImages()
{
    static auto* images = new std::vector<StreamImage*>;
    return *images;
}
inline std::string& swapFolder()
{
    static auto* folder = new std::string;
    return *folder;
}
inline void releaseStreamImages()
{
    for (StreamImage* image : streamImages())
        delete image;
    streamImages().clear();
    DiskStreamImgManager::initialize(L"");
    ::rmdir(swapFolder().c_str());
}

// One source per kind and pixel type, built on first use (the float one is 384 MB).
template <class S, class P> S& source()
{
    static std::mutex lock;
    static S* image = nullptr;
    std::lock_guard<std::mutex> guard(lock);
    if (image)
        return *image;
    uint32_t seed = 12345;
    if constexpr (std::is_same_v<S, tbaseImageData>) {
        image = new tbaseImageData(kWidth, kHeight, P::code); // lives until exit
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                image->template row<P>(y)[x] = patternPixel<P>(seed);
    } else {
        if (swapFolder().empty()) {
            // A budget large enough that every block stays resident: the figure is the
            // kernels' own cost with row fetches, not the disk's.
            char folder[] = "/tmp/vx_bench_kernels_XXXXXX";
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

template <class S, class P> using Kernel = void (tImageTransform<S>::*)(double, double, P&);

// Samples kSamplesPerRow positions along a row per iteration, a new row each time: across the
// interior with a sub-pixel step, or in the border band alternating between the left and the
// right edge, where windows reach past the image.
template <class S, class P> void sampleRows(benchmark::State& state, Kernel<S, P> kernel, bool border)
{
    S& image = source<S, P>();
    threadPoolSlot = state.thread_index() + 1;
    const double step = border ? 8.0 / kSamplesPerRow : (kWidth - 8.0) / kSamplesPerRow;
    P out;
    int row = 3 + state.thread_index() * 97;
    for (auto _ : state) {
        const double y = row + 0.37;
        double x = border ? -1.0 : 2.0 + 0.123;
        for (int i = 0; i < kSamplesPerRow; ++i, x += step) {
            const double at = border && (i & 1) ? x + (kWidth - 4.0) : x;
            (image.*kernel)(at, y, out);
            benchmark::DoNotOptimize(out);
        }
        row = row + 13 < kHeight - 4 ? row + 13 : 3;
    }
    state.SetItemsProcessed(state.iterations() * kSamplesPerRow);
}

} // namespace vxbench
