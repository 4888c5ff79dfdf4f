// The single-row render of synthetic/row closed into a circle, at output scale 1.0 to disk, once
// under the automatic stream budget and once under 14 blocks: output megapixels/s, the time spent
// mapping the re-warped sources against the rest (pyramids, seams, merges), bytes written to the
// swap files, and the peak resident memory above the stitched document's.
// The views are taken from VX_TEST_DATA (default: the shared data folder beside the tree).
#include "bench_support.h"

#include "engine/document/global_config.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/imaging/stream/stream_image.h"
#include "engine/singlerow/panorama_single_row.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using cbl::VXRenderer::DiskStreamImgManager;

namespace {

using Clock = std::chrono::steady_clock;

// Kept at namespace scope because tempPath returns a pointer into it. The string must not change
// once the host has the callback, or pointers already handed out would dangle.
std::wstring g_temp;
const wchar_t* tempPath() { return g_temp.c_str(); }

// A variable that is set but empty counts as unset and gives the built-in folder.
std::string dataDir()
{
    const char* env = std::getenv("VX_TEST_DATA");
    return env && *env ? env : std::string(VX_BENCH_DATA);
}

// Resident size now, not the peak. The kernel reports VmRSS in kB, so 204800 gives 200. Where the
// file cannot be opened or has no such key, the result is 0.
double residentMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
        // Drops the rest of the line, so that the next read yields a key again and not a value.
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

// A mapping runs from the image's step to the next progress report that is not the mapping's
// own keep-alive (-1, -1).
bool g_mapping = false;
// Meaningful just while g_mapping is true.
Clock::time_point g_mapStart;
double g_mapSeconds = 0.0;
// Does nothing when no mapping is open, so the observer, the progress callback and the end of a
// run may each call it without counting a span twice.
void closeMapping()
{
    if (g_mapping)
        g_mapSeconds += std::chrono::duration<double>(Clock::now() - g_mapStart).count();
    g_mapping = false;
}
void progress(int done, int total)
{
    if (done != -1 || total != -1)
        closeMapping();
}

} // namespace

int main()
{
    std::vector<std::wstring> files;
    for (int i = 0; i < 9; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "/synthetic/row/view%02d.jpg", i);
        const std::string path = dataDir() + name;
        if (!QFile::exists(QString::fromStdString(path))) {
            // Missing views end the run with exit code 0: a skip, not a failure.
            std::printf("skipped: %s is missing (set VX_TEST_DATA)\n", path.c_str());
            return 0;
        }
        files.emplace_back(path.begin(), path.end());
    }
    // Declared ahead of project, so it is destroyed after it: the folder is still there while the
    // document cleans up.
    QTemporaryDir dir;
    g_temp = dir.path().toStdWString() + L"/";
    panoInterface.panoTempPath = tempPath;
    cbl::globalConfig.setDefaults();
    // Set after the defaults so that it stays in force. The stitch benchmark uses the same limit,
    // as two neighbouring views lie 89 of 800 rows apart.
    cbl::globalConfig.stitch.maxVertOffset = 20;
    panoInterface.minOverlap = &cbl::globalConfig.stitch;
    DiskStreamImgManager::initialize(g_temp);
    auto* formats = new ImageFormats;
    const std::string bin = VX_BENCH_BIN_DIR;
    formats->formatCount = formats->AddFormat(0, std::wstring(bin.begin(), bin.end()) + L"/io/stdformats.fmx");
    formats->lookupRememberedIds();
    Formats = formats;
    // idealThreadCount gives 1 when the core count cannot be detected; the upper bound keeps the
    // pool at 32 threads on larger machines.
    const int cores = std::clamp(QThread::idealThreadCount(), 1, 32);
    cbl::ThreadPool::pool.start(cores);

    cbl::PanoramaProject project(L"row", 1, 0);
    // The cast is unchecked and relies on the project having been created with type 0, the single
    // row.
    auto* doc = static_cast<cbl::singlerow::PanoramaSingleRow*>(project.document);
    if (!doc->loadImages(files, true, nullptr, -1, true) || !doc->Stitch(true, false, nullptr, nullptr, true)) {
        std::printf("failed: the views could not be loaded and stitched\n");
        return 1;
    }
    doc->calcCrop(true);
    doc->options->panoConfig.renderScale = 1.0;
    // Bytes of the largest decoded source at 4 bytes per pixel; images without a full picture are
    // passed over. It enters the memory target below.
    int largestSource = 0;
    for (cbl::InputImage* image : doc->images)
        if (image->fullImage)
            largestSource = std::max(largestSource, image->fullImage->width * image->fullImage->height * 4);
    // Hooked up after the stitch, so that the reports heard here come from the renders.
    panoInterface.setProgress = progress;
    // Closing before opening keeps two mappings that follow each other directly as two spans;
    // without it the start of the first would be overwritten and its time lost.
    doc->renderObserver = [](const cbl::singlerow::PanoramaSingleRow::RenderStep& step) {
        if (step.kind != cbl::singlerow::PanoramaSingleRow::RenderStep::mappedImage)
            return;
        closeMapping();
        g_mapping = true;
        g_mapStart = Clock::now();
    };
    std::printf("synthetic/row, %zu images (the first repeated), %d cores, largest decoded source %.1f MB\n",
                doc->images.size(), cores, largestSource / 1e6);

    for (const bool fourteen : {false, true}) {
        // Multiplied out before the division, so rounding happens once, and the extra byte makes
        // up for it. 0 leaves the budget automatic.
        const uint64_t memory = fourteen ? uint64_t(14) * DiskStreamImgManager::kBlockBytes * 4 / 3 + 1 : 0;
        DiskStreamImgManager::setMemorySizeOverride(memory);
        // The order counts: set the override, refresh the block count, then read it. The count
        // printed is the one in force, not the one asked for.
        DiskStreamImgManager::updateAllowedMemoryBlocks();
        const int budget = DiskStreamImgManager::allowedBlocksInMemory.load();
        const double idle = residentMegabytes();
        // The counter runs on through the whole process, so the bytes of one run are the
        // difference to this value.
        const int64_t coded = DiskStreamImgManager::codedBytes.load();
        g_mapSeconds = 0.0;
        vxbench::resetPeakMemory();
        const Clock::time_point start = Clock::now();
        cbl::StreamImage* out = nullptr;
        const int result = doc->RenderDiskImage(&out, true);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        // A mapping may still be open if no report followed it; its time has to be added before
        // the sums are printed.
        closeMapping();
        const double peak = vxbench::peakMegabytes();
        if (result != 0 || !out) {
            std::printf("failed: the render gave %d\n", result);
            return 1;
        }
        const double megapixels = double(out->width) * out->height / 1e6;
        const double budgetMb = double(budget) * DiskStreamImgManager::kBlockBytes / 1048576.0;
        // Allows the block budget, three of the largest sources and 256 MB. A largest source of
        // 1200 x 800 has 3.66 MB, so it adds about 11 MB to the other two.
        const double target = budgetMb + 3.0 * largestSource / 1048576.0 + 256.0;
        std::printf("budget %-9s %4d blocks: %d x %d (%.1f MP) in %.2f s, %.2f MP/s; mapping %.2f s, the rest %.2f s; "
                    "swap written %.1f MB; peak %.0f MB above %.0f MB idle (target at most %.0f MB)\n",
                    fourteen ? "14 blocks" : "automatic", budget, out->width, out->height, megapixels, seconds,
                    megapixels / seconds, g_mapSeconds, seconds - g_mapSeconds,
                    (DiskStreamImgManager::codedBytes.load() - coded) / 1e6, peak - idle, idle, target);
        // The rendered image belongs to this loop. It is freed before the next pass takes its idle
        // figure, which would otherwise include it.
        delete out;
        doc->restoreCropped();
    }
    DiskStreamImgManager::setMemorySizeOverride(0);
    cbl::ThreadPool::pool.stop();
    return 0;
}
