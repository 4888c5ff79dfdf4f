// Re-projection of a finished panorama: a 1920 x 1080 rectilinear view cut from a 4096 x 2048
// sphere (bicubic, exact mapping) on 1 and 8 workers, a 2048 x 2048 cube face into a stream
// image, and the overlap test on every pair of 300 images on one core.
#include "bench/bench_support.h"
#include "engine/geometry/virtual_camera.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/imaging/stream/stream_image.h"
#include "engine/render/panorama_transform.h"
#include "support/posed_images.h"
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

using namespace cbl;

namespace {

// A photo-like sphere: smooth colour over fine texture.
std::unique_ptr<PanoImage> sphere()
{
    // The fill is pseudo-random but repeatable: the seed is fixed, so every run resamples the same
    // pixels and timings stay comparable.
    auto image = std::make_unique<PanoImage>(4096, 2048, tPixelType::pixRGBA8);
    uint32_t seed = 29;
    for (int y = 0; y < 2048; ++y)
        for (int x = 0; x < 4096; ++x) {
            seed = seed * 1664525u + 1013904223u;
            uint8_t* p = image->rows[y] + 4 * x;
            // The top four bits of the generator give a texture value of 0 to 15; the low bits of
            // such a sequence repeat after short periods and would show as a pattern.
            const int n = int(seed >> 28);
            // The cast wraps modulo 256: at x = 4095 the ramp is 255, and with n = 15 the sum 270
            // is stored as 14. The third channel peaks at 191 + 15 = 206 and does not wrap.
            p[0] = uint8_t((x >> 4) + n);
            p[1] = uint8_t((y >> 3) + n);
            p[2] = uint8_t(((x + y) >> 5) + n);
            p[3] = 0;
        }
    return image;
}

const PanoImage& source()
{
    // Built on the first call and shared by both render benchmarks. They cast the const away to
    // hand it to the view, so a render that wrote to its source would change what later runs
    // measure.
    static const std::unique_ptr<PanoImage> s = sphere();
    return *s;
}

void setView(PanoramaTransform& view, int w, int h, double fov)
{
    view.width = w;
    view.height = h;
    view.camera.yaw = 200;
    view.camera.pitch = 10;
    view.camera.fov = fov;
    // Needs pixelsPerRadian from the already constructed view. At 90 degrees the tangent of the
    // half field is 1, so a 1920 wide view gets pixelsPerRadian / 960; the height plays no part.
    view.viewPixelScale = std::tan(fov * kDegToRad / 2) * view.pixelsPerRadian / (w / 2.0);
}

void BM_RenderPanoImage(benchmark::State& state)
{
    const int workers = int(state.range(0));
    source(); // made before the clock starts
    // A single worker means the pool is not started at all. The stop after the loop tests the same
    // condition, so change both together.
    if (workers > 1)
        ThreadPool::pool.start(workers);
    // The full sphere, 2 pi by pi, matches the 4096 x 2048 source: about 652 pixels per radian
    // both ways.
    _tFOVSection whole{0, 2 * kPi, -kPi / 2, kPi / 2};
    PanoramaTransform view(const_cast<PanoImage*>(&source()), 0, whole, transSpherical, nullptr,
                           nullptr, nullptr);
    setView(view, 1920, 1080, 90);
    for (auto _ : state) {
        std::unique_ptr<PanoImage> out(view.renderPanoImage(modeBicubicNormal, false));
        benchmark::DoNotOptimize(out->rows[0]);
    }
    if (workers > 1)
        ThreadPool::pool.stop();
    state.counters["MP_per_s"] = benchmark::Counter(1920.0 * 1080.0 / 1e6 * state.iterations(),
                                                    benchmark::Counter::kIsRate);
}
// Wall time is needed because the pool's threads do the work: the calling thread's CPU time would
// miss it and inflate the rate.
BENCHMARK(BM_RenderPanoImage)->ArgName("workers")->Arg(1)->Arg(8)->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_RenderDSImageFace(benchmark::State& state)
{
    const int workers = int(state.range(0));
    char folder[] = "/tmp/vx_bench_reprojection_XXXXXX";
    if (!::mkdtemp(folder)) {
        state.SkipWithError("no scratch folder");
        return;
    }
    const std::string swap = folder;
    source();
    VXRenderer::DiskStreamImgManager::initialize(std::wstring(swap.begin(), swap.end()) + L"/");
    if (workers > 1)
        ThreadPool::pool.start(workers);
    _tFOVSection whole{0, 2 * kPi, -kPi / 2, kPi / 2};
    PanoramaTransform view(const_cast<PanoImage*>(&source()), 0, whole, transSpherical, nullptr,
                           nullptr, nullptr);
    setView(view, 2048, 2048, 90);
    // Must follow setView, which sets the pitch to 10. With equal sides and a 90-degree field the
    // view is a level cube face.
    view.camera.pitch = 0;
    view.constrain = false;
    for (auto _ : state) {
        std::unique_ptr<VXRenderer::StreamImage> out(view.renderDSImage(modeBilinear, false));
        benchmark::DoNotOptimize(out.get());
    }
    if (workers > 1)
        ThreadPool::pool.stop();
    // Each face died at the end of its iteration, so no stream image is left here; rmdir removes
    // the folder only if it is empty.
    VXRenderer::DiskStreamImgManager::initialize(L"");
    ::rmdir(folder);
    state.counters["MP_per_s"] = benchmark::Counter(2048.0 * 2048.0 / 1e6 * state.iterations(),
                                                    benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderDSImageFace)->ArgName("workers")->Arg(1)->Arg(8)->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// 300 images in rows of 30 at 12-degree steps, 25-degree fields: most pairs are far apart,
// neighbours overlap.
void BM_HasOverlapsAllPairs(benchmark::State& state)
{
    std::vector<std::unique_ptr<InputImage>> images;
    // The integer division is intended: it gives ten rows. Image 299 gets 29 * 12 = 348 and 9 * 16
    // - 72 = 72 degrees.
    for (int i = 0; i < 300; ++i)
        images.push_back(vxtest::posedImage(
            64, 48, {double((i % 30) * 12), double((i / 30) * 16 - 72), 0.0, 25.0}));
    long pairs = 0, overlapping = 0;
    for (auto _ : state) {
        // Starting b at a + 1 takes each unordered pair once: 300 * 299 / 2 = 44850 tests per
        // iteration.
        for (size_t a = 0; a < images.size(); ++a)
            for (size_t b = a + 1; b < images.size(); ++b) {
                std::vector<InputImage*> other{images[b].get()};
                overlapping +=
                    VirtualCamera::hasOverlaps(images[a].get(), other, inputWorking, 0.0);
                ++pairs;
            }
    }
    // The pair count runs over all iterations, as a rate counter expects, while the overlap count
    // is divided back to one pass so that it does not depend on the iteration count.
    state.counters["pairs_per_s"] = benchmark::Counter(double(pairs), benchmark::Counter::kIsRate);
    state.counters["overlapping"] = double(overlapping) / state.iterations();
}
BENCHMARK(BM_HasOverlapsAllPairs)->Unit(benchmark::kMillisecond);

} // namespace
