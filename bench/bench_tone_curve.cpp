// The tone-curve dialog's work on the GUI thread: counting the histogram of the whole image at
// every show (300 megapixels of 8 bits, 100 of 16 bits) and recomputing a 20-point curve's table
// on every mouse move. The image's lines cycle through a 256 MB block, larger than any cache, so
// the counting reads memory as a real image does without the machine holding the whole picture.
#include "effects/dialogs/curve_edit.h"
#include "effects/dialogs/histogram.h"
#include "effects/exports.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <vector>

namespace {

constexpr size_t kBlock = size_t(256) << 20;
std::vector<unsigned char> gBlock;
size_t gLineBytes = 0;
size_t gLinesInBlock = 1;

unsigned char* line(int y) { return gBlock.data() + (size_t(y) % gLinesInBlock) * gLineBytes; }

void prepare(int width, int bytesPerPixel)
{
    if (gBlock.empty()) {
        gBlock.resize(kBlock);
        unsigned seed = 12345;
        for (unsigned char& b : gBlock)
            b = uint8_t((seed = seed * 1103515245u + 12345u) >> 16);
    }
    gLineBytes = size_t(width) * bytesPerPixel;
    gLinesInBlock = kBlock / gLineBytes;
}

void BM_Histogram8_300MP(benchmark::State& state)
{
    const int w = 30000, h = 10000;
    prepare(w, 4);
    std::vector<int> hist(768);
    for (auto _ : state) {
        doHistogram(hist.data(), line, w, h);
        benchmark::DoNotOptimize(hist.data());
    }
    state.counters["Mpx/s"] = benchmark::Counter(double(w) * h / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Histogram8_300MP)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Histogram16_100MP(benchmark::State& state)
{
    const int w = 10000, h = 10000;
    prepare(w, 8);
    std::vector<int> hist(768);
    for (auto _ : state) {
        doHistogram16(hist.data(), line, w, h);
        benchmark::DoNotOptimize(hist.data());
    }
    state.counters["Mpx/s"] = benchmark::Counter(double(w) * h / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Histogram16_100MP)->Unit(benchmark::kMillisecond)->UseRealTime();

QApplication& app()
{
    static int argc = 1;
    static char name[] = "bench_tone_curve";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication a(argc, argv);
    return a;
}

void BM_RenderCurves20Points(benchmark::State& state)
{
    app();
    TCurveEdit edit(nullptr);
    edit.resize(258, 258);
    _CurveChannel channel{};
    for (int i = 0; i < 20; ++i)
        channel.points.push_back({i * 13, (i * 97) % 256});
    edit.curve = &channel;
    edit.mode = 1;
    for (auto _ : state) {
        edit.RenderCurves();
        benchmark::DoNotOptimize(channel.lut);
    }
}
BENCHMARK(BM_RenderCurves20Points)->Unit(benchmark::kMicrosecond);

} // namespace
