// The single-row stitch of the nine rendered views of synthetic/row as a full circle, as the
// main window runs it: seconds per phase, megapixels of working image per second over the
// whole stitch, and peak memory against 4 x the working images' bytes + 256 MiB.
//
// The phases are timed from outside, through what the stitch tells its host: the stitch state
// seen at each cancel poll on the calling thread (2 backups written, 5 aligned) and the debug
// lines "AlignDetails: %d ms" and "WarpNBlend: %d ms", which the driver writes when those
// steps end. Alignment runs from the first poll after the backups to the first poll at state 5
// (the warped backups included); the overlap limit from there to the start of the detail step;
// exposure from the end of the warps and blends to the end of the stitch. Then the focal-length
// scan by image comparison alone, on synthetic/row and on real/weir. The views are taken
// from VX_TEST_DATA (default: the shared data folder beside the tree).
#include "bench/bench_support.h"

#include "engine/document/global_config.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/interpolation/byte_luts.h"
#include "engine/registration/registration_config.h"
#include "engine/singlerow/global_align.h"
#include "engine/singlerow/panorama_single_row.h"
#include "engine/singlerow/singlerow_tables.h"
#include "platform/system/private_folder.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace cbl;

namespace {

using Clock = std::chrono::steady_clock;

std::wstring g_temp;
const wchar_t* tempPath() { return g_temp.c_str(); }

// What the host hears during the stitch, with the time it heard it.
struct Recorder {
    std::mutex mutex;
    std::thread::id caller;
    const PanoramaStatus* status = nullptr;
    singlerow::PanoramaSingleRow* doc = nullptr;
    Clock::time_point start;
    std::vector<std::pair<double, int>> polls; // seconds since start, stitch state
    std::vector<std::pair<double, std::string>> lines;
    std::vector<std::pair<double, std::wstring>> texts; // status texts
    double workingMegapixels = 0.0, workingMegabytes = 0.0;
} g_recorder;

double since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// The working images as the stitch starts on them: the circle closed, nothing warped yet.
void measureWorkingImages()
{
    double pixels = 0.0, bytes = 0.0;
    for (const InputImage* image : g_recorder.doc->images)
        if (const PanoImage* w = image ? image->workImage : nullptr) {
            pixels += double(w->width) * w->height;
            bytes += double(w->width) * w->height * w->bytesPerPixel;
        }
    g_recorder.workingMegapixels = pixels / 1e6;
    g_recorder.workingMegabytes = bytes / (1024.0 * 1024.0);
}

bool canceled()
{
    if (std::this_thread::get_id() != g_recorder.caller)
        return false; // the state belongs to the calling thread
    const int state = g_recorder.status->stitchState;
    std::lock_guard<std::mutex> lock(g_recorder.mutex);
    if (g_recorder.polls.empty())
        measureWorkingImages();
    g_recorder.polls.push_back({since(g_recorder.start), state});
    return false;
}

void debugOut(char* text, int)
{
    std::lock_guard<std::mutex> lock(g_recorder.mutex);
    g_recorder.lines.push_back({since(g_recorder.start), text ? text : ""});
}

void setStatus(const wchar_t* text)
{
    std::lock_guard<std::mutex> lock(g_recorder.mutex);
    g_recorder.texts.push_back({since(g_recorder.start), text ? text : L""});
}

// The first time the status text was shown, or -1.
double firstText(const std::wstring& text)
{
    for (const auto& [t, shown] : g_recorder.texts)
        if (shown == text)
            return t;
    return -1.0;
}

// The first poll at the state, or -1.
double firstPoll(int state)
{
    for (const auto& [t, s] : g_recorder.polls)
        if (s == state)
            return t;
    return -1.0;
}

// The time a debug line starting with prefix arrived and the milliseconds it reports; false
// when it did not come.
bool debugLine(const std::string& prefix, double& at, double& seconds)
{
    for (const auto& [t, text] : g_recorder.lines)
        if (text.rfind(prefix, 0) == 0) {
            at = t;
            seconds = std::atof(text.c_str() + prefix.size()) / 1000.0;
            return true;
        }
    return false;
}

// count files named by the pattern (with one %d from first on) in the data folder.
std::vector<std::wstring> dataFiles(const char* pattern, int first, int count)
{
    const char* env = std::getenv("VX_TEST_DATA");
    const std::string dir = env && *env ? env : std::string(VX_BENCH_DATA);
    std::vector<std::wstring> files;
    for (int i = first; i < first + count; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, pattern, i);
        const std::string path = dir + name;
        files.emplace_back(path.begin(), path.end());
    }
    return files;
}

std::vector<std::wstring> rowFiles() { return dataFiles("/synthetic/row/view%02d.jpg", 0, 9); }

// The focal-length scan by image comparison alone on the working images of a set, as a
// single-row document loads them; false when they did not load.
bool timeFocalScan(const char* what, std::vector<std::wstring> files)
{
    PanoramaProject project(L"scan", 2, 0);
    auto* doc = static_cast<singlerow::PanoramaSingleRow*>(project.document);
    if (!doc->loadImages(files, globalConfig.exifAutoRotate, nullptr, globalConfig.mpsr, true) ||
        doc->images.size() != files.size())
        return false;
    _panoconfig settings = project.options.panoConfig;
    singlerow::OldSingleRowAlign aligner;
    aligner.init(true, &settings, false, false);
    const auto start = Clock::now();
    aligner.RefineFocalLength(doc->images, 0, int(doc->images.size()) - 1, false, false);
    std::printf("focal scan by image comparison, %s: %.3f s, focal length %.2f mm\n", what, since(start),
                settings.focalLength);
    doc->reset();
    return true;
}

} // namespace

int main()
{
    const std::string folder = platform::defaultPrivateFolderPath() + "-bench-singlerow-stitch";
    if (platform::makePrivateFolder(folder) != platform::FolderCheck::ok) {
        std::fprintf(stderr, "no private temporary folder %s\n", folder.c_str());
        return 1;
    }
    g_temp = std::wstring(folder.begin(), folder.end()) + L"/";

    // The program's start-up, as far as the single-row engine needs it.
    globalConfig.setDefaults();
    globalConfig.stitch.maxVertOffset = 20; // views 3 and 4 lie 89 of 800 rows apart
    InitRegistrationConfig(&GlobalRegConfig, 0);
    singlerow::fillSingleRowTables();
    ByteLUTs::fill();
    panoInterface.panoTempPath = tempPath;
    panoInterface.minOverlap = &globalConfig.stitch;
    panoInterface.canceled = canceled;
    panoInterface.debugOut = debugOut;
    panoInterface.setStatus = setStatus;
    auto* formats = new ImageFormats;
    const std::string bin = VX_BENCH_BIN_DIR;
    formats->formatCount = formats->AddFormat(0, std::wstring(bin.begin(), bin.end()) + L"/io/stdformats.fmx");
    formats->lookupRememberedIds();
    Formats = formats;
    ThreadPool::pool.start();
    VXRenderer::DiskStreamImgManager::initialize(g_temp);

    int result = 0;
    {
        PanoramaProject project(L"bench", 1, 0);
        auto* doc = static_cast<singlerow::PanoramaSingleRow*>(project.document);
        std::vector<std::wstring> files = rowFiles();
        const auto loadStart = Clock::now();
        if (formats->formatCount <= 0 ||
            !doc->loadImages(files, globalConfig.exifAutoRotate, nullptr, globalConfig.mpsr, true) ||
            doc->images.size() != files.size()) {
            std::fprintf(stderr, "the views of synthetic/row did not load (VX_TEST_DATA, stdformats.fmx)\n");
            return 1;
        }
        const double loading = since(loadStart);

        g_recorder.caller = std::this_thread::get_id();
        g_recorder.status = &project.status;
        g_recorder.doc = doc;
        vxbench::resetPeakMemory();
        const double peakBefore = vxbench::peakMegabytes();
        g_recorder.start = Clock::now();
        const bool ok = doc->Stitch(true, false, nullptr, nullptr, true);
        const double total = since(g_recorder.start);
        const double peak = vxbench::peakMegabytes();

        double detailsAt = 0.0, details = 0.0, blendsAt = 0.0, blends = 0.0;
        const double backedUp = firstPoll(2), aligned = firstPoll(5);
        if (!ok || project.status.stitchState != 10 || backedUp < 0.0 || aligned < 0.0 ||
            !debugLine("AlignDetails: ", detailsAt, details) || !debugLine("WarpNBlend: ", blendsAt, blends)) {
            std::fprintf(stderr, "the stitch did not run through (state %d)\n", project.status.stitchState);
            result = 1;
        } else {
            const double budget = 4.0 * g_recorder.workingMegabytes + 256.0;
            std::printf("synthetic/row, 9 views as a full circle (%zu working images, %.2f MP, %.1f MB), %d threads\n",
                        doc->images.size(), g_recorder.workingMegapixels, g_recorder.workingMegabytes,
                        ThreadPool::pool.threadCount());
            std::printf("loading (not part of the stitch): %.2f s\n", loading);
            // The debug lines count whole milliseconds.
            const double limit = std::max(0.0, detailsAt - details - aligned);
            std::printf("backups:            %.3f s\n", backedUp);
            std::printf("alignment:          %.3f s\n", aligned - backedUp);
            // Its steps by their status texts: focal length, warps, then the pair searches with
            // the warped backups.
            const double focal = firstText(L"Brennweite abschätzen..."), warps = firstText(L"Bilder verformen..."),
                         pairs = firstText(L"Bildüberlappungen ermitteln...");
            if (focal >= 0.0 && warps >= focal && pairs >= warps)
                std::printf("  focal length %.3f s, warps %.3f s, pair searches and backups %.3f s\n", warps - focal,
                            pairs - warps, aligned - pairs);
            std::printf("overlap limit:      %.3f s\n", limit);
            std::printf("details:            %.3f s\n", details);
            std::printf("warps and blends:   %.3f s\n", blends);
            std::printf("exposure:           %.3f s\n", total - blendsAt);
            std::printf("whole stitch:       %.2f s, %.2f MP/s of working image\n", total,
                        g_recorder.workingMegapixels / total);
            std::printf("peak RSS: %.0f MB during the stitch (%.0f MB when it started), target below %.0f MB (4 x %.1f "
                        "+ 256): %s\n",
                        peak, peakBefore, budget, g_recorder.workingMegabytes, peak < budget ? "met" : "missed");
        }
        doc->reset(); // its backups out of the folder
    }
    panoInterface.canceled = nullptr;
    panoInterface.setStatus = nullptr;
    if (result == 0 && (!timeFocalScan("synthetic/row (9 views)", rowFiles()) ||
                        !timeFocalScan("real/weir (3 photographs)", dataFiles("/real/weir/weir_%d.jpg", 1, 3)))) {
        std::fprintf(stderr, "the sets for the focal scan did not load\n");
        result = 1;
    }
    VXRenderer::DiskStreamImgManager::initialize(L"");
    ThreadPool::pool.stop();
    return result;
}
