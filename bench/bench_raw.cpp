// Camera RAW decode through the plug-in file: a synthetic 24 MP CFA DNG into RGBA8 and
// RGBA16, with the decode's peak resident memory (the destination image included).
#include "bench/bench_support.h"
#include "engine/imaging/formats/format_record.h"
#include "raw_dng_writer.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Writes a synthetic DNG once and decodes it repeatedly through the plug-in's entry function. The
// plug-in asks line() for the address of each row, so the decoded pixels go straight into the
// buffer owned by BM_RawDecode. The plug-in handle and the file path are kept in function-local
// statics and serve both pixel depths.
constexpr int kW = 6000, kH = 4000;

cbl::FormatEntry rawEntry()
{
    static void* lib = vxbench::openPlugin("rawformats.fmx");
    return vxbench::entryOf(lib, "IOEntry");
}

const std::string& dngPath()
{
    static const std::string path = [] {
        const std::string p = vxbench::scratchPath("vx_bench_24mp.dng");
        vxtest::DngSpec spec;
        spec.width = kW;
        spec.height = kH;
        vxtest::writeCfaDng(p, spec);
        return p;
    }();
    return path;
}

// bpp counts bytes per pixel, not bits: 4 for RGBA8 and 8 for RGBA16. The rows follow each other
// without padding, so row 100 of a 16-bit image starts at byte 4800000.
struct Image {
    int w, h, bpp;
    std::vector<uint8_t> px;
};

void* line(void* c, int y)
{
    auto* i = static_cast<Image*>(c);
    return i->px.data() + size_t(y) * size_t(i->w) * size_t(i->bpp);
}

void BM_RawDecode(benchmark::State& state)
{
    const int32_t type = state.range(0) == 16 ? 4096 : 4;
    const std::wstring wp(dngPath().begin(), dngPath().end());
    cbl::FormatEntry entry = rawEntry();
    if (!entry) {
        state.SkipWithError("rawformats.fmx not found");
        return;
    }
    // Placed after the DNG has been written and before the buffer is allocated, so the peak leaves
    // out the writer but includes the destination: 96 MB for 8 bits, 192 MB for 16.
    vxbench::resetPeakMemory();
    Image img{kW, kH, type == 4096 ? 8 : 4, std::vector<uint8_t>(size_t(kW) * kH * (type == 4096 ? 8 : 4))};
    for (auto _ : state) {
        // A new zeroed record each time, so nothing the plug-in wrote into the last one carries
        // over.
        cbl::_FormatRecord r{};
        r.path = wp.c_str();
        r.pixelType = type;
        r.width = r.bufferWidth = kW;
        r.height = r.bufferHeight = kH;
        r.writeLineProc = line;
        r.writeLineContext = &img;
        r.rawBrightness = 1.0;
        r.rawCameraWB = r.rawAutoWB = r.rawColorProfile = r.rawOption = 1;
        r.dataPixelType = 4;
        int64_t io = 0;
        entry(cbl::format::kRead, &r, &io);
        // The entry reports through io; anything but 1 marks the run as failed.
        if (io != 1)
            state.SkipWithError("load failed");
    }
    state.counters["MP/s"] = benchmark::Counter(double(kW) * kH / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_MB"] = vxbench::peakMegabytes();
}
// The arguments are bits per channel, which the function maps to the plug-in's pixel type.
BENCHMARK(BM_RawDecode)->Arg(8)->Arg(16)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
