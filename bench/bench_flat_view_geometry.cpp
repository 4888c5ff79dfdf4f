// The flat-view geometry: the image hit test over 22 connected images at preview size (it runs
// on every pointer move; reported as calls per second, the inverse of the time per call), and
// the grid with the 22 image outlines on a 1920 x 1080 window (frames per second).
#include "app/views/display_props.h"
#include "app/views/line_drawer.h"
#include "app/views/renderer_2d.h"
#include "engine/imaging/host/pano_interface.h"
#include "support/posed_images.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <memory>
#include <vector>

namespace {

constexpr int kViewW = 1920, kViewH = 1080;

int wholeSphere(void*, int horizontal, int operation, int)
{
    if (operation == 3)
        return horizontal ? 2160 : 1080;
    return 0;
}

// Two rings of nine and a ring of four at preview size, as a connected multi-row set.
struct Set {
    std::vector<std::unique_ptr<cbl::InputImage>> owned;
    std::vector<cbl::InputImage*> images;
    cbl::DisplayProps props{nullptr, nullptr, nullptr, 0, false};
    cbl::_tFOVSection full{0, 360, -90, 90};

    Set()
    {
        panoInterface.scrollBars = wholeSphere;
        for (int i = 0; i < 22; ++i) {
            const double pitch = i < 9 ? -25 : i < 18 ? 25 : 65;
            owned.push_back(vxtest::posedImage(480, 320, {i * 40.0 + (i >= 9) * 20.0, pitch, 0, 60}));
            images.push_back(owned.back().get());
        }
    }
};

void BM_ImageUnderPointer(benchmark::State& state)
{
    Set set;
    int x = 0, hits = 0;
    for (auto _ : state) {
        double ix, iy, qx, qy;
        hits += cbl::Renderer2D::getImageAt(set.images, cbl::inputFull, cbl::transSpherical, &set.props, x, 400, &ix,
                                            &iy, &qx, &qy, kViewW, kViewH, false, &set.full) >= 0;
        x = (x + 37) % kViewW;
    }
    benchmark::DoNotOptimize(hits);
    state.counters["calls/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_GridAndBands(benchmark::State& state)
{
    Set set;
    QImage canvas(kViewW, kViewH, QImage::Format_RGB32);
    cbl::LineDrawerQt drawer(&canvas);
    std::vector<cbl::_t2DR> scratch;
    for (auto _ : state) {
        canvas.fill(0xff282828);
        cbl::Renderer2D::drawGrid(cbl::transSpherical, &set.props, 0x808080, &drawer, kViewW, kViewH, nullptr);
        for (cbl::InputImage* image : set.images)
            cbl::Renderer2D::drawBand(cbl::transSpherical, &set.full, &set.props, image, cbl::inputFull, 0x00ff00, false,
                                      &drawer, kViewW, kViewH, scratch);
        benchmark::ClobberMemory();
    }
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_ImageUnderPointer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridAndBands)->Unit(benchmark::kMillisecond);
