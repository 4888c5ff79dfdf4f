// Peak memory and throughput of a layered PSB write: 40000 columns, four layers, rows
// made on the fly. Each run happens in a child process so its peak resident size is its
// own; the peak must stay flat as the height grows.
#include "bench/bench_support.h"
#include "engine/imaging/formats/format_record.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Drives a layered write in which the plug-in pulls its pixels through callbacks. writePsb()
// passes nextLayer in the record; nextLayer hands out a size, a row callback and a context for one
// layer at a time, and the row callbacks build their rows in a buffer shared through gP. gP also
// counts layers and rounds, so the result depends on the order in which the callbacks are called.
// The benchmark forks for each run, which gives the child its own copy of gP with the counters
// still at zero.
constexpr int kW = 40000, kLayers = 4;

// There is one row buffer for all layers, so a returned row holds good only until the next row is
// built. The zero row is never written to.
struct Provider {
    int height = 0, round = 0, next = 0;
    std::vector<uint8_t> row = std::vector<uint8_t>(size_t(kW) * 4);
    std::vector<uint8_t> zero = std::vector<uint8_t>(size_t(kW) * 4);
};
Provider gP;

// Layer i covers one band of columns, like one photograph of a panorama.
const void* layerLine(void* c, int y)
{
    // The context is no address but the layer number that nextLayer cast to a pointer; layer 0
    // arrives as null.
    const int layer = int(reinterpret_cast<intptr_t>(c));
    // Without clearing, the opaque band of the layer served before would remain in this row.
    std::memset(gP.row.data(), 0, gP.row.size());
    // Each band is 10000 columns wide: layer 2 fills columns 20000 to 29999 and leaves the rest
    // transparent.
    const int from = layer * kW / kLayers, to = from + kW / kLayers;
    for (int x = from; x < to; ++x) {
        uint8_t* p = gP.row.data() + size_t(x) * 4;
        // The cast wraps modulo 256: x = 4000 and y = 10 give 510, stored as 254.
        p[0] = uint8_t(x / 8 + y);
        p[1] = uint8_t(y / 4);
        p[2] = uint8_t(x / 16);
        p[3] = 255;
    }
    return gP.row.data();
}

const void* mergedLine(void*, int y)
{
    // Every byte of the row is overwritten, so no clearing is needed here.
    for (int x = 0; x < kW; ++x) {
        uint8_t* p = gP.row.data() + size_t(x) * 4;
        p[0] = uint8_t(x / 8 + y);
        p[1] = uint8_t(y / 4);
        p[2] = uint8_t(x / 16);
        p[3] = 0;
    }
    return gP.row.data();
}

const void* zeroLine(void*, int) { return gP.zero.data(); }

void nextLayer(cbl::_FormatLayerRecord* l)
{
    if (gP.next < kLayers) {
        l->layerName = "";
        l->layerWidth = kW;
        l->layerHeight = gP.height;
        // The round picks the content: 0 gives zero rows, 1 and 2 the banded layers, 3 the merged
        // picture, and later rounds zero rows again.
        l->layerGetLine = gP.round == 1 || gP.round == 2 ? layerLine : gP.round == 3 ? mergedLine : zeroLine;
        l->layerContext = reinterpret_cast<void*>(intptr_t(gP.next));
        ++gP.next;
        return;
    }
    // The fifth call of a round hands out no layer but a null callback, then rewinds to layer 0
    // and moves to the next round.
    l->layerGetLine = nullptr;
    l->layerContext = nullptr;
    l->reserved40 = nullptr;
    gP.next = 0;
    ++gP.round;
}

unsigned char* palloc(int n) { return n > 0 ? new unsigned char[size_t(n)] : nullptr; }
void pfree(unsigned char* p) { delete[] p; }

int writePsb(const std::string& path, int height)
{
    const cbl::FormatEntry entry = vxbench::entryOf(vxbench::openPlugin("stdformats.fmx"), "IOEntry6");
    // Zero differs from the success value 1, so a plug-in that cannot be opened shows up as a
    // failed child.
    if (!entry)
        return 0;
    gP.height = height;
    const std::wstring wpath(path.begin(), path.end());
    cbl::_FormatRecord rec{};
    rec.path = wpath.c_str();
    rec.fixed80 = 3;
    rec.propertiesOnly = 1;
    rec.fixed248 = 1;
    rec.allocProc = palloc;
    rec.freeProc = pfree;
    rec.pixelType = rec.dataPixelType = 4;
    rec.width = kW;
    rec.height = height;
    rec.xResolution = rec.yResolution = cbl::format::k72Dpi;
    rec.nextLayerProc = nextLayer;
    int64_t io = 0;
    entry(cbl::format::kWrite, &rec, &io);
    return int(io);
}

void BM_LayeredPsbWrite(benchmark::State& state)
{
    const int height = int(state.range(0));
    const std::string path = vxbench::scratchPath("vx_bench_layers.psb");
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = fork();
        // _exit leaves without running the exit handlers or flushing the output buffers that the
        // child inherited from the parent.
        if (child == 0)
            _exit(writePsb(path, height) == 1 ? 0 : 1);
        int status = 0;
        rusage usage{};
        // wait4 returns the usage of this child alone; RUSAGE_CHILDREN would give the largest peak
        // of all children so far.
        wait4(child, &status, 0, &usage);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        struct stat st {};
        ::stat(path.c_str(), &st);
        state.SetIterationTime(seconds);
        state.counters["ok"] = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        // Linux reports ru_maxrss in kilobytes, hence the single division.
        state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
        state.counters["file_MB"] = double(st.st_size) / (1 << 20);
        // Rows handed over: four layers twice and the merged image once.
        state.counters["Mpx_per_s"] = double(kW) * height * (2 * kLayers + 1) / seconds / 1e6;
        ::unlink(path.c_str());
    }
}

} // namespace

// The heights double each time, so a peak that grows with the image would stand out. Manual time
// is needed because the work is done in the child, outside the parent's processor time.
BENCHMARK(BM_LayeredPsbWrite)->Arg(2500)->Arg(5000)->Arg(10000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
