// Loading the 22 sphere views into a multi-row document on 1 and 8 threads (images/s, peak
// memory), and writing their stitch backups (MB/s). The views are taken from VX_TEST_DATA
// (default: the shared data folder beside the tree).
#include "bench_support.h"

#include "engine/document/global_config.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/imaging/parallel/thread_pool.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Prepares the global engine state once, then times loading a fixed list of views into a project
// and writing the stitch backups of such a project. Both benchmarks go through setUp() first and
// skip themselves if it found no formats. The thread pool runs while images load and is stopped
// afterwards. This string backs the pointer that tempPath() hands out, so it must not change once
// setUp() has set it.
std::wstring g_temp;
const wchar_t* tempPath() { return g_temp.c_str(); }

std::vector<std::wstring> sphereFiles()
{
    // A variable that is set but empty counts as unset and falls back to the built-in folder.
    const char* env = std::getenv("VX_TEST_DATA");
    const std::string dir = env && *env ? env : std::string(VX_BENCH_DATA);
    std::vector<std::wstring> files;
    for (int i = 0; i < 22; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "/synthetic/sphere/view%02d.jpg", i);
        const std::string path = dir + name;
        files.emplace_back(path.begin(), path.end());
    }
    return files;
}

bool setUp()
{
    // The static initialiser runs on the first call only; later calls get the stored result, a
    // failure included. The temporary folder is static too, so it lasts until the process ends.
    static bool ready = [] {
        static QTemporaryDir dir;
        g_temp = dir.path().toStdWString() + L"/";
        panoInterface.panoTempPath = tempPath;
        cbl::globalConfig.setDefaults();
        panoInterface.minOverlap = &cbl::globalConfig.stitch;
        InitRegistrationConfig(&GlobalRegConfig, 0);
        auto* formats = new ImageFormats;
        const std::string bin = VX_BENCH_BIN_DIR;
        formats->formatCount = formats->AddFormat(0, std::wstring(bin.begin(), bin.end()) + L"/io/stdformats.fmx");
        formats->lookupRememberedIds();
        Formats = formats;
        return formats->formatCount > 0;
    }();
    return ready;
}

void BM_LoadSphereViews(benchmark::State& state)
{
    if (!setUp()) {
        state.SkipWithError("format plug-ins not found");
        return;
    }
    const std::vector<std::wstring> files = sphereFiles();
    cbl::ThreadPool::pool.start(static_cast<int>(state.range(0)));
    // Reset after the plug-ins and the pool are up, so the peak belongs to the loading.
    vxbench::resetPeakMemory();
    for (auto _ : state) {
        cbl::PanoramaProject project(L"bench", 1, 2);
        // A fresh copy per iteration keeps files unchanged, whatever loadImages does with its
        // argument.
        std::vector<std::wstring> list = files;
        if (!project.document->loadImages(list, true, nullptr, -1, true) || project.document->images.size() != 22)
            state.SkipWithError("the views did not load");
    }
    cbl::ThreadPool::pool.stop();
    // The rate divides the total by wall time, because of UseRealTime: 3 iterations in 6 s give 66
    // / 6 = 11 images/s. Work on pool threads would not show in the main thread's CPU time.
    state.counters["images/s"] = benchmark::Counter(22.0 * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["peak MB"] = vxbench::peakMegabytes();
}
BENCHMARK(BM_LoadSphereViews)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_StartStitchBackups(benchmark::State& state)
{
    if (!setUp()) {
        state.SkipWithError("format plug-ins not found");
        return;
    }
    std::vector<std::wstring> list = sphereFiles();
    cbl::ThreadPool::pool.start(8);
    cbl::PanoramaProject project(L"bench", 1, 2);
    project.document->loadImages(list, true, nullptr, -1, true);
    cbl::ThreadPool::pool.stop();
    double bytes = 0;
    // Three bytes for each pixel of the work images: one of 1000 x 500 adds 1.5 MB.
    for (const cbl::InputImage* image : project.document->images)
        bytes += 3.0 * image->workImage->width * image->workImage->height;
    for (auto _ : state) {
        // The same project serves each iteration, so the state is put back before each start.
        project.status.stitchState = 1;
        if (!project.document->startStitch())
            state.SkipWithError("a backup failed");
    }
    state.counters["MB/s"] = benchmark::Counter(bytes / 1e6 * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StartStitchBackups)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
