// A layered document of six 8000 x 4000 layers written from a made-up document through the
// real plug-in: rows handed over per second, the share of the row provider (layer rows
// converted out of the stream image) in the write, and the peak memory against the stream
// budget.
#include "bench/bench_support.h"
#include "engine/document/layers/layer_output.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/imaging/stream/layer_lines.h"
#include "tests/support/layer_document.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using cbl::VXRenderer::DiskStreamImgManager;
using Clock = std::chrono::steady_clock;

constexpr int kW = 8000, kH = 4000, kLayers = 6;

unsigned char* palloc(int n) { return n > 0 ? new unsigned char[size_t(n)] : nullptr; }
void pfree(unsigned char* p) { delete[] p; }

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Argument: the stream budget in blocks; a layer is 8 blocks, so 4 streams it and 16 keeps
// it resident (the provider's own cost).
void BM_LayeredPsdFromDocument(benchmark::State& state)
{
    const int budgetBlocks = int(state.range(0));
    const cbl::FormatEntry entry = vxbench::entryOf(vxbench::openPlugin("stdformats.fmx"), "IOEntry5");
    if (!entry) {
        state.SkipWithError("no stdformats.fmx");
        return;
    }
    std::string swap = vxbench::scratchPath("vx_bench_layers_XXXXXX");
    if (!::mkdtemp(swap.data())) {
        state.SkipWithError("no scratch folder");
        return;
    }
    DiskStreamImgManager::initialize(std::wstring(swap.begin(), swap.end()) + L"/");
    const std::string path = vxbench::scratchPath("vx_bench_layers.psd");
    const std::wstring wpath(path.begin(), path.end());
    for (auto _ : state) {
        vxtest::LayerDocument doc(kLayers, kW, kH, kW, kH, false);
        const double before = vxbench::peakMegabytes();

        // The provider alone: one rendered layer converted row by row.
        int w = 0, h = 0;
        doc.InitRenderToFiles(nullptr, &w, &h, false, true);
        DiskStreamImgManager::setAllowedMemoryBlocks(budgetBlocks);
        cbl::_SimpleImage layer;
        doc.RenderToFile(0, &layer);
        auto start = Clock::now();
        for (int y = 0; y < kH; ++y)
            benchmark::DoNotOptimize(layer.getLine(layer.source, y));
        const double providerPerLayer = secondsSince(start);
        start = Clock::now(); // one row again and again: the conversion without memory traffic
        for (int y = 0; y < kH; ++y)
            benchmark::DoNotOptimize(layer.getLine(layer.source, 0));
        const double hotPerLayer = secondsSince(start);
        doc.ExitRenderToFiles();

        // The whole write; the document renders every layer twice.
        cbl::_FormatRecord rec{};
        rec.path = wpath.c_str();
        rec.fixed80 = 3;
        rec.propertiesOnly = 1;
        rec.fixed248 = 1;
        rec.allocProc = palloc;
        rec.freeProc = pfree;
        rec.xResolution = rec.yResolution = cbl::format::k72Dpi;
        vxbench::resetPeakMemory();
        start = Clock::now();
        const bool ok = cbl::writeLayeredFile(&doc, cbl::LayeredKind::Document, entry, &rec);
        const double seconds = secondsSince(start);
        struct stat st {};
        ::stat(path.c_str(), &st);
        state.SetIterationTime(seconds);
        const double rows = double(kW) * kH * (2 * kLayers + 1); // two layer passes and the merged image
        state.counters["ok"] = ok;
        state.counters["MB_per_s"] = rows * 4 / seconds / 1e6;
        state.counters["provider_share_pct"] = 100.0 * providerPerLayer * 2 * kLayers / seconds;
        state.counters["provider_Mpx_per_s"] = double(kW) * kH / providerPerLayer / 1e6;
        state.counters["hot_row_Mpx_per_s"] = double(kW) * kH / hotPerLayer / 1e6;
        state.counters["peak_MB"] = vxbench::peakMegabytes();
        state.counters["before_MB"] = before;
        state.counters["budget_MB"] = double(budgetBlocks) * DiskStreamImgManager::blockBytesLimit() / (1 << 20);
        state.counters["file_MB"] = double(st.st_size) / (1 << 20);
        ::unlink(path.c_str());
    }
    DiskStreamImgManager::initialize(L"");
    ::rmdir(swap.c_str());
}

} // namespace

BENCHMARK(BM_LayeredPsdFromDocument)->Arg(4)->Arg(16)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
