// The effect dialogs' after view: the first complete pass at fit zoom on a 100-megapixel 8-bit
// image, and how soon a new request starts the next pass while one runs (p50, p95). The effect
// is an inverting line function of the benchmark's own; the image's lines share a few buffers,
// so the figures are the preview's work, not the memory of the picture.
#include "common/widgets/callback_preview.h"
#include "effects/preview/preview_box_filter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <vector>

namespace {

// Drives an off-screen preview box with a synthetic picture and an inverting callback, and
// measures it from outside. fitBox() fills the shared record and opens the box; the preview then
// calls invert(), which takes its strip from gRecord and stamps the time when a strip starts at
// the top. One benchmark waits for the rendered signal, the other polls that stamp while it
// processes events.
constexpr int kSide = 10000; // 100 megapixels
// Room for eight lines of 40,000 bytes, 320 kB where the full picture would take 400 MB.
std::vector<unsigned char> gLines(size_t(kSide) * 4 * 8);
_EffectRecord gRecord{};
std::atomic<int64_t> gFirstRowAt{0};

int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

unsigned char* line(int y)
{
    return gLines.data() + size_t(y & 7) * kSide * 4;
}

int invert()
{
    const _EffectRecord& r = gRecord;
    if (r.selTop == 0)
        gFirstRowAt = nowNs();
    // The bounds are inclusive and clamped to the picture, so a selRight of 10000 ends at column
    // 9999.
    const int x0 = std::max(r.selLeft, 0), x1 = std::min(r.selRight, r.width - 1);
    for (int y = std::max(r.selTop, 0); y <= std::min(r.selBottom, r.height - 1); ++y) {
        const unsigned char* s = r.getSrcLine(y);
        unsigned char* d = r.getDstLine(y);
        // A line without a destination is skipped.
        if (!d)
            continue;
        for (int x = x0; x <= x1; ++x)
            for (int c = 0; c < 3; ++c)
                d[4 * x + c] = uint8_t(255 - s[4 * x + c]);
    }
    return 0;
}

QApplication& app()
{
    // QApplication keeps references to argc and argv, so both must live as long as it does.
    static int argc = 1;
    static char name[] = "bench_effects_preview";
    static char* argv[] = {name, nullptr};
    // The platform is chosen when QApplication is constructed, so this comes first; a value set by
    // the user wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication a(argc, argv);
    return a;
}

std::unique_ptr<PreviewBoxFilter> fitBox()
{
    app();
    for (size_t i = 0; i < gLines.size(); ++i)
        gLines[i] = uint8_t(i * 7);
    gRecord.width = gRecord.height = kSide;
    gRecord.selRight = gRecord.selBottom = kSide;
    gRecord.getSrcLine = line;
    auto box = std::make_unique<PreviewBoxFilter>();
    box->resize(900, 402);
    box->show();
    QApplication::processEvents();
    box->setPic(&gRecord, invert);
    box->zoomAllAction->trigger();
    return box;
}

void waitForPass(QSignalSpy& spy)
{
    // Testing the count first matters: wait() looks only for a new signal and would miss one that
    // has already arrived. There is no overall time limit.
    while (spy.count() == 0)
        spy.wait(1000);
}

void BM_FirstCompletePassAtFit(benchmark::State& state)
{
    auto box = fitBox();
    for (auto _ : state) {
        // The spy exists before Start(), so an early signal is not lost, and a new one per
        // iteration starts from zero.
        QSignalSpy spy(box->after, &CallbackPreview::rendered);
        box->Start();
        waitForPass(spy);
        box->Stop();
    }
    const double pixels = double(box->after->width()) * box->after->height();
    state.counters["view_megapixels/s"] =
        benchmark::Counter(pixels / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_FirstCompletePassAtFit)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RequestToNextPassWhileRunning(benchmark::State& state)
{
    auto box = fitBox();
    box->Start();
    std::vector<double> waits;
    for (auto _ : state) {
        const int64_t asked = nowNs();
        box->UpdateResult();
        // Events are processed here because the preview runs from this thread's event loop; a
        // stamp older than the request does not count.
        while (gFirstRowAt.load() < asked)
            QApplication::processEvents(QEventLoop::AllEvents, 1);
        waits.push_back((gFirstRowAt.load() - asked) / 1e6);
    }
    box->Stop();
    std::sort(waits.begin(), waits.end());
    if (!waits.empty()) {
        state.counters["p50_ms"] = waits[waits.size() / 2];
        // With 200 sorted waits, p50 is element 100 and p95 element 190.
        state.counters["p95_ms"] = waits[std::min(waits.size() - 1, waits.size() * 95 / 100)];
    }
}
BENCHMARK(BM_RequestToNextPassWhileRunning)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);

} // namespace
