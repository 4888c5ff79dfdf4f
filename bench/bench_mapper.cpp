// Inverse line mapping and tile-wise projection throughput.
#include "engine/geometry/image_projection.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/geometry/image_distortion.h"
#include "engine/geometry/mapper.h"
#include "engine/render/projection.h"
#include "engine/render/render_path.h"
#include <benchmark/benchmark.h>
#include <QThread>
#include <atomic>
#include <cmath>
#include <memory>
#include <vector>

using namespace cbl;
using VXRenderer::Mapper;
using VXRenderer::mappingTransform;

namespace {

// Measures mapping at two levels. lineMapping calls the mapper directly for one output row, while
// BM_MapPanorama sends a whole panorama through the projection, which hands finished lines to
// countingLine instead of a real renderer. The points counted there collect in a shared atomic
// that the benchmark reads after the map call returns. panorama supplies the output description
// for both.
mappingTransform panorama(int type, double w, double h)
{
    mappingTransform r;
    r.setSize(w, h);
    r.type = type;
    r.panMax = 2 * kPi;
    // The tilt range is symmetric: a full quarter turn each way for spherical output, but the last
    // table limit for cylindrical output, whose height would grow without bound towards the poles.
    const double t = type == transCylindrical ? Mapper::maxCylindricalViewRad[3] : kPi / 2;
    r.tiltMin = -t;
    r.tiltMax = t;
    const double* limits =
        type == transCylindrical ? Mapper::maxCylindricalViewRad : Mapper::maxSphericalViewRad;
    std::copy(limits, limits + 4, r.viewLimits);
    return r;
}

// Rectilinear 6000 x 4000 source; the row is inside the image for both outputs.
void lineMapping(benchmark::State& state, int outputType, bool lens)
{
    tImageDimension size;
    size.setSize(6000, 4000);
    tImageProjection proj;
    proj.hFov = 60;
    proj.yaw = 180;
    if (lens) {
        proj.distortion = new VXRegistration::ImageDistortion;
        proj.distortion->a = 0.01;
        proj.distortion->d = -0.03;
        proj.distortion->calculateInverseDistortion(6000, 4000);
    }
    const int W = 30000;
    // A 30000-wide sphere is 15000 high, since it covers 360 by 180 degrees.
    const mappingTransform out =
        panorama(outputType, W, outputType == transCylindrical ? 13000 : 15000);
    const Mapper m(true, proj.getInverseMapping(size, 0, true), out);
    std::vector<_t2DR> line(W);
    // 100 rows off the middle: row 7600 of the sphere, row 6600 of the cylinder.
    const int row = int(out.height / 2) + 100;
    // 60 degrees of a 360-degree width of 30000 are 5000 columns, here 12500 to 17499, around the
    // middle where a yaw of 180 puts the image.
    const int first = W / 2 - 2500, last = W / 2 + 2500; // the image's columns
    for (auto _ : state) {
        m.inverseTransformLine(line.data(), first, last, 1, row);
        benchmark::DoNotOptimize(line.data());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(last - first));
}

void BM_LineRectilinearIntoSpherical(benchmark::State& s) { lineMapping(s, transSpherical, false); }
void BM_LineRectilinearIntoCylindrical(benchmark::State& s) { lineMapping(s, transCylindrical, false); }
void BM_LineRectilinearIntoSphericalLens(benchmark::State& s) { lineMapping(s, transSpherical, true); }
void BM_LineRectilinearIntoCylindricalLens(benchmark::State& s) { lineMapping(s, transCylindrical, true); }

// Atomic because lines may arrive from several pool threads at once.
std::atomic<int64_t> mappedPoints{0};

void countingLine(int, int, int left, int right, _t2DR* points, void*)
{
    // n only forces the points to be read, so that the work is not optimized away. The total grows
    // by all points handed over, including those with a negative r.
    int64_t n = 0;
    for (int x = left; x < right; ++x)
        n += points[x].r >= 0;
    mappedPoints.fetch_add(right - left, std::memory_order_relaxed);
    benchmark::DoNotOptimize(n);
}

// 30000 x 15000 spherical output from 24 synthetic 6000 x 4000 images (8 yaws x 3 pitches).
void BM_MapPanorama(benchmark::State& state)
{
    const bool approximate = state.range(0) != 0;
    const bool allThreads = state.range(1) != 0;
    if (allThreads)
        ThreadPool::pool.start(0);
    else
        ThreadPool::pool.stop();
    const int W = 30000, H = 15000;
    std::vector<std::unique_ptr<InputImage>> inputs;
    // These records hold plain pointers into inputs, which is declared first and so outlives them.
    std::vector<RenderImage> images(24);
    for (int i = 0; i < 24; ++i) {
        inputs.push_back(std::make_unique<InputImage>());
        // Full images whose pixels were released, as a multi-row document keeps them.
        inputs[i]->fullImage = new PanoImage(6000, 4000, tPixelType::pixRGBA8);
        inputs[i]->fullImage->freeMemory();
        inputs[i]->projection.hFov = 60;
        // Eight yaws per pitch ring: i = 10 gives yaw 90 and pitch 0.
        inputs[i]->projection.yaw = (i % 8) * 45.0;
        inputs[i]->projection.pitch = (i / 8 - 1) * 45.0;
        images[i].inputImage = inputs[i].get();
    }
    const mappingTransform out = panorama(transSpherical, W, H);
    VXRenderer::Projection proj(approximate, 129, 65, 8);
    proj.update(images, W, H, out, out, tmatrix4x4::identity(), false, false);
    RenderPath path;
    path.images = &images;
    // One entry for each of the 24 images.
    path.lineRenderers.assign(24, &countingLine);
    // Both divisions round up, so partial tiles at the edges count: 233 x 231 = 53823 tiles.
    int64_t tiles = int64_t((W + 128) / 129) * ((H + 64) / 65);
    for (auto _ : state) {
        // Reset on each pass, so the count covers one pass and is multiplied by the iterations
        // below.
        mappedPoints = 0;
        proj.map({0, 0, W, H}, &path, -1, false, nullptr, nullptr, nullptr);
    }
    state.SetItemsProcessed(state.iterations() * mappedPoints.load());
    state.counters["tiles/s"] =
        benchmark::Counter(double(tiles) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["scratch MB"] = double(proj.scratchPoints() * sizeof(_t2DR)) / 1e6;
    state.counters["threads"] = allThreads ? QThread::idealThreadCount() : 1;
    // Leaves no pool threads running for whatever benchmark comes next.
    ThreadPool::pool.stop();
}

} // namespace

BENCHMARK(BM_LineRectilinearIntoSpherical);
BENCHMARK(BM_LineRectilinearIntoCylindrical);
BENCHMARK(BM_LineRectilinearIntoSphericalLens);
BENCHMARK(BM_LineRectilinearIntoCylindricalLens);
// Wall time is needed here, because CPU time of the calling thread would miss the work done by the
// pool.
BENCHMARK(BM_MapPanorama)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"approx", "allThreads"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
