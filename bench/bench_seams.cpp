// Seam finding: the grassfire distance transform of one item on one core, the bidirectional
// path search over both directions on four workers, and a whole optimised seam of a
// 3750 x 1875 seam level (its mask is written to $TMPDIR/bench_seam_mask.png for a look).
#include "bench/bench_support.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/render/blending/nft.h"
#include "engine/render/blending/path_finder.h"
#include "platform/system/private_folder.h"

#include <QImage>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstring>

using namespace cbl;
using namespace cbl::VXRenderer;

namespace {

void initManager()
{
    // Every benchmark here calls this, since a filter may run any of them first or alone; the
    // static makes the set-up happen once.
    static const bool done = [] {
        const std::string f = platform::defaultPrivateFolderPath() + "-bench-seams";
        platform::makePrivateFolder(f);
        DiskStreamImgManager::initialize(std::wstring(f.begin(), f.end()) + L"/");
        return true;
    }();
    (void)done;
}

// Noise as a pure function of its input, so a pixel's value does not depend on fill order. Zero
// maps to zero, which makes pixel (0, 0) a hole in the grassfire input.
uint32_t hash32(uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352d;
    x ^= x >> 15;
    x *= 0x846ca68b;
    x ^= x >> 16;
    return x;
}

void BM_GrassfireOneItem(benchmark::State& state)
{
    initManager();
    const int w = 4000, h = 2000;
    auto image = makeSeamImage(w, h, tPixelType::pixRGBA8);
    std::vector<float> initial(size_t(w) * h);
    // The edge swings between about x = 1700 and x = 2300, and roughly one covered pixel in 97 is
    // cleared to form a hole.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) // covered left of a wavy edge, with scattered holes
            initial[size_t(y) * w + x] =
                (x < w / 2 + 300 * std::sin(y * 0.01) && hash32(uint32_t(y * w + x)) % 97 != 0) ? 1.0f : 0.0f;
    GrassfireJob job{image.get(), image.get(), 0, 0, w, h, false};
    for (auto _ : state) {
        state.PauseTiming();
        // The job names the same image twice and the transform overwrites it, so the start values
        // are restored, off the clock, before each run. Each four-byte pixel holds one float here.
        for (int y = 0; y < h; ++y) {
            HeldRow row(image.get(), y, false);
            std::memcpy(row.data(), initial.data() + size_t(y) * w, size_t(w) * 4);
        }
        state.ResumeTiming();
        grassfireDistanceFunc(0, &job);
    }
    // This flag multiplies by the iteration count itself, so the value given is the 8 megapixels
    // of one run, not a total.
    state.counters["MP/s"] = benchmark::Counter(double(w) * h / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_GrassfireOneItem)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BidirectionalSearch(benchmark::State& state)
{
    initManager();
    const int workers = int(state.range(0));
    // Stopped first so that the pool restarts with the requested number of workers, whatever was
    // running before.
    ThreadPool::pool.stop();
    ThreadPool::pool.start(workers);
    const int w = 2400, h = 1200;
    auto energy = makeSeamImage(w, h, tPixelType::pixGray8);
    for (int y = 0; y < h; ++y) {
        HeldRow row(energy.get(), y, false);
        for (int x = 0; x < w; ++x)
            row.data()[x] = uint8_t(hash32(uint32_t(y * w + x)) % 60);
    }
    auto visited = makeSeamImage(w, h, tPixelType::pixGray8);
    auto forward = makeSeamImage(w, h, tPixelType::pixRGBA8);
    auto backward = makeSeamImage(w, h, tPixelType::pixRGBA8);
    std::vector<_Segment> contour;
    // 2000 unit steps along y = 600, each starting where the last one ended, from x = 200 to x =
    // 2200. The path keeps the vector's address, so the vector must outlive the searches.
    for (int x = 200; x < 2200; ++x)
        contour.push_back(_Segment{true, {x, 600}, true, {x + 1, 600}});
    std::vector<MoveablePath> paths;
    PathFinder finder(&paths, energy.get(), visited.get(), forward.get(), backward.get(), nullptr, false);
    _trect work{0, 0, w, h};
    size_t course = 0;
    for (auto _ : state) {
        // The index range is inclusive, 0 to 1999. A new path with no points each time makes the
        // course length that of the last search alone.
        MoveablePath path{&contour, 0, int(contour.size()) - 1, {}};
        finder.optimizeMoveablePath(&path, work);
        course = path.points.size();
    }
    // The finder lives across the iterations and its node count adds up, so the total feeds the
    // rate and is divided by the iterations for nodes per search.
    state.counters["nodes/s"] = benchmark::Counter(double(finder.expandedNodes), benchmark::Counter::kIsRate);
    state.counters["nodes"] = double(finder.expandedNodes) / double(state.iterations());
    state.counters["course"] = double(course);
    ThreadPool::pool.stop();
}
BENCHMARK(BM_BidirectionalSearch)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// Two images overlapping in the middle fifth, their detail differing inside a blob.
std::unique_ptr<StreamImage> sceneImage(int w, int h, int scale, bool second)
{
    auto image = makeSeamImage(w / scale, h / scale, tPixelType::pixRGBA16);
    const int bx = w / 2, by = h / 2, br = h / 8;
    for (int y = 0; y < image->height; ++y) {
        HeldRow row(image.get(), y, false);
        uint16_t* p = row.as<uint16_t>();
        for (int x = 0; x < image->width; ++x) {
            // Pattern and coverage are worked out in full-level coordinates, so the quarter-size
            // images show the same scene: coarse column 936 stands for X = 3744.
            const int X = x * scale, Y = y * scale;
            // At width 3750 the first image covers X below 2250 and the second X from 1500, so
            // they share 750 columns. The blob, of radius 234 around 1875, lies wholly inside
            // them.
            const bool covered = second ? X >= w * 2 / 5 : X < w * 3 / 5;
            const bool blob = (X - bx) * (X - bx) + (Y - by) * (Y - by) < br * br;
            for (int c = 0; c < 3; ++c) {
                int v = 8000 + X + Y / 2 + 400 * c;
                // The fine texture has a period of a few pixels and would alias when sampled at
                // every fourth, so coarse images carry the ramp only.
                if (scale == 1) {
                    const int d = int(1500 * std::sin(X * 0.7 + c) * std::cos(Y * 0.9));
                    // Outside the blob both images get the same detail and agree exactly. Inside,
                    // the second has it inverted and four times as strong, so they differ by up to
                    // 7500. Values stay between about 2000 and 19500, within 16 bits.
                    v += second && blob ? -4 * d : d;
                }
                p[x * 4 + c] = uint16_t(v);
            }
            // Alpha is inverted here: 0 marks a covered pixel and 0xFF00 an empty one.
            p[x * 4 + 3] = covered ? 0 : 0xFF00;
        }
    }
    return image;
}

void BM_OptimisedSeam(benchmark::State& state)
{
    initManager();
    ThreadPool::pool.stop();
    ThreadPool::pool.start(4);
    const int w = 3750, h = 1875;
    auto first = sceneImage(w, h, 1, false), second = sceneImage(w, h, 1, true);
    auto firstCoarse = sceneImage(w, h, 4, false), secondCoarse = sceneImage(w, h, 4, true);
    auto mask = makeSeamImage(w, h, tPixelType::pixGray8);
    for (auto _ : state) {
        NFT nft;
        nft.levelWidth = w;
        nft.levelHeight = h;
        // Argument 0 gives the plain seam as a baseline and 1 the optimised one, on the same
        // images.
        nft.optimizeSeams = state.range(0) != 0;
        _trect r;
        nft.createImageMasks(first.get(), second.get(), mask.get(), r);
        // createImageMasks fills the rectangle; it is then widened by 8 columns each side and
        // clamped to the level, so a left edge of 5 becomes 0.
        r.left = std::max(r.left - 8, 0);
        r.right = std::min(r.right + 8, w);
        nft.nearestFeatureTransform(mask.get(), &r, false, first.get(), second.get(), firstCoarse.get(),
                                    secondCoarse.get());
    }
    state.counters["MP/s"] = benchmark::Counter(double(w) * h / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak MB"] = vxbench::peakMegabytes();
    if (state.range(0)) {
        QImage out(w, h, QImage::Format_Grayscale8);
        for (int y = 0; y < h; ++y) {
            HeldRow row(mask.get(), y, true);
            // Copied row by row because QImage aligns its lines to four bytes: 3750 pixels take
            // 3752 bytes, so one block copy would skew the picture.
            std::memcpy(out.scanLine(y), row.data(), size_t(w));
        }
        out.save(QString::fromStdString(vxbench::scratchPath("bench_seam_mask.png")));
    }
    ThreadPool::pool.stop();
}
BENCHMARK(BM_OptimisedSeam)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace
