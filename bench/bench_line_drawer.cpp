// The views' line drawer: 10,000 lines across a 1920 x 1080 canvas, plain and anti-aliased,
// reported as plotted points per second.
#include "app/views/line_drawer.h"
#include "engine/geometry/virtual_camera.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <cmath>
#include <random>
#include <vector>

namespace {

// Draws the same random lines over and over on one canvas, with the anti-alias switch as the only
// difference between the two benchmarks. points works out separately, outside the timed loop, how
// many positions those lines cover, which turns the time into a rate.
struct Segment {
    cbl::_tpointd a, b;
};

std::vector<Segment> segments()
{
    // The fixed seed gives both benchmarks the same lines. End points may lie up to 100 pixels
    // outside the canvas, so clipping is exercised too.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> x(-100.0, 2020.0), y(-100.0, 1180.0);
    std::vector<Segment> out(10000);
    for (Segment& s : out)
        s = {{x(random), y(random)}, {x(random), y(random)}};
    return out;
}

// Positions the lines visit inside the canvas, as the drawer steps them.
double points(const std::vector<Segment>& lines, int width, int height)
{
    double n = 0;
    // Taken by copy, so clipping leaves the caller's list alone. A clipped line counts its longer
    // extent rounded up: from (0, 0) to (100.5, 40) adds 101, and a rejected line adds nothing.
    for (Segment s : lines) {
        if (cbl::VirtualCamera::clipLine(s.a, s.b, width, height))
            n += std::ceil(std::max(std::fabs(s.a.x - s.b.x), std::fabs(s.a.y - s.b.y)));
    }
    return n;
}

void drawLines(benchmark::State& state, bool antiAlias)
{
    QImage canvas(1920, 1080, QImage::Format_RGB32);
    canvas.fill(0xff444444);
    cbl::LineDrawerQt drawer(&canvas);
    drawer.antiAlias = antiAlias;
    std::vector<Segment> lines = segments();
    for (auto _ : state) {
        for (Segment& s : lines)
            drawer.drawLine(s.a, s.b, 0x2000ff00);
        benchmark::ClobberMemory();
    }
    state.counters["points/s"] = benchmark::Counter(points(lines, 1920, 1080) * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_LinesPlain(benchmark::State& state) { drawLines(state, false); }
void BM_LinesAntiAliased(benchmark::State& state) { drawLines(state, true); }

} // namespace

BENCHMARK(BM_LinesPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinesAntiAliased)->Unit(benchmark::kMillisecond);
