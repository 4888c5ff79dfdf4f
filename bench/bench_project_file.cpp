// Saving an aligned multi-row project of 100 images and 300 pairs of 30 control points
// (no thumbnail coder, so the thumbnail is empty): time per save and MB/s written, through
// the temporary file and its sync. Target: under 100 ms.
// Reading such a project of 100 small PNG pictures at level 2: the time of everything but
// loading the pictures and starting the stitch (both timed on their own and taken off).
// Target: under 50 ms.
#include "bench_support.h"

#include "engine/document/global_config.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/document/projectfile/project_file.h"
#include "engine/features/image_match.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/imaging/parallel/thread_pool.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <chrono>

#include <cstdio>
#include <memory>

namespace {

using namespace cbl;

// Builds a synthetic stitched project in memory and times writing it to disk and reading it back.
// Both benchmarks start from alignedProject(); the load benchmark first swaps its invented picture
// names for the real PNG files made by pictures(), saves once, and then loads that file
// repeatedly. The load figure is a difference: the full load minus a separate load and stitch
// start of the same pictures in another project. The benchmarks share process-wide state such as
// panoInterface, and the load benchmark also needs the formats and configuration that pictures()
// sets up once.
std::unique_ptr<PanoramaProject> alignedProject()
{
    // The cast on the next line is unchecked, so these constructor arguments must give a multi-row
    // document.
    auto p = std::make_unique<PanoramaProject>(L"bench", 1, 2);
    auto* doc = static_cast<PanoramaMultiRow*>(p->document);
    p->status.stitchState = 10;
    for (int i = 0; i < 100; ++i) {
        auto* im = new InputImage();
        im->fullImage = new PanoImage(16, 16, tPixelType::pixRGBA8);
        im->workImage = new PanoImage(16, 16, tPixelType::pixRGBA8);
        im->workImage->fileInfo.fileName = L"/photos/session/IMG_" + std::to_wstring(1000 + i) + L".JPG";
        // A hundred steps of 3.6 make one full turn: image 0 sits at 0 and image 99 at 356.4, so
        // no two share a yaw.
        im->projection.yaw = 3.6 * i;
        InputImage::take(im);
        // Both lists get the same pointer, so every image of the project also counts as connected.
        doc->images.push_back(im);
        doc->connectedImages.push_back(im);
    }
    for (int k = 0; k < 300; ++k) {
        // The second index moves one image further with each hundred pairs, so no pair repeats: k
        // = 0 joins 0 and 1, k = 100 joins 0 and 2, k = 250 joins 50 and 53, and k = 299 wraps
        // round to join 99 and 2.
        auto* pair = new VXMatching::MatchingImgPair(doc->images, k % 100, (k + 1 + k / 100) % 100, {4000, 3000},
                                                     {4000, 3000}, 1.0, 1.0, 0, nullptr, nullptr, false);
        // The points lie on a line and the partner is shifted by (1, 2): j = 29 gives (290, 145)
        // and (291, 147).
        for (int j = 0; j < 30; ++j)
            pair->addInlier(10.0 * j, 5.0 * j, 10.0 * j + 1, 5.0 * j + 2, false, true);
        pair->maxInliers = 30;
        doc->imageMatch->pairs.push_back(pair);
    }
    return p;
}

void BM_SaveAlignedProject(benchmark::State& state)
{
    panoInterface.writeJPG2Mem = nullptr; // the thumbnail is stubbed out
    const std::string path = vxbench::scratchPath("bench_project_file.vxp");
    const std::wstring wpath(path.begin(), path.end());
    auto project = alignedProject();
    int64_t bytes = 0;
    for (auto _ : state) {
        if (!ProjectFile::saveProject(wpath, project.get())) {
            state.SkipWithError("save failed");
            break;
        }
        // Summed over the iterations, because SetBytesProcessed expects the total of the whole run
        // and derives the rate from it.
        bytes += QFile(QString::fromStdString(path)).size();
    }
    state.SetBytesProcessed(bytes);
    state.counters["file_MB"] = static_cast<double>(QFile(QString::fromStdString(path)).size()) / 1e6;
    state.counters["peak_MB"] = vxbench::peakMegabytes();
    std::remove(path.c_str());
}
BENCHMARK(BM_SaveAlignedProject)->Unit(benchmark::kMillisecond);

// Backs the pointer that tempPath() returns, which would dangle if the string were changed later;
// it is assigned once, during the set-up in pictures().
std::wstring g_temp;
const wchar_t* tempPath() { return g_temp.c_str(); }

// The program's formats, a temporary folder and 100 small pictures; their paths.
const std::vector<std::wstring>* pictures()
{
    static std::vector<std::wstring> files;
    // The set-up runs on the first call and its result is kept. A failure is therefore not
    // retried, and later calls return null as well.
    static bool ready = [] {
        // Static, so the folder and its pictures last until the process ends; a plain local would
        // delete them when this lambda returns.
        static QTemporaryDir dir;
        g_temp = dir.path().toStdWString() + L"/";
        panoInterface.panoTempPath = tempPath;
        globalConfig.setDefaults();
        panoInterface.minOverlap = &globalConfig.stitch;
        InitRegistrationConfig(&GlobalRegConfig, 0);
        auto* formats = new ImageFormats;
        const std::string bin = VX_BENCH_BIN_DIR;
        formats->formatCount = formats->AddFormat(0, std::wstring(bin.begin(), bin.end()) + L"/io/stdformats.fmx");
        formats->lookupRememberedIds();
        Formats = formats;
        for (int i = 0; i < 100; ++i) {
            QImage image(16, 16, QImage::Format_RGB32);
            // The colour differs from picture to picture and stays within a byte: the last one, i
            // = 99, is (99, 156, 198).
            image.fill(qRgb(i, 255 - i, 2 * i));
            const QString name = dir.path() + QStringLiteral("/IMG_%1.png").arg(1000 + i);
            if (!image.save(name, "PNG"))
                return false;
            files.push_back(name.toStdWString());
        }
        // With no format registered the set-up counts as failed, and the benchmark is skipped.
        return formats->formatCount > 0;
    }();
    return ready ? &files : nullptr;
}

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_LoadAlignedProject(benchmark::State& state)
{
    panoInterface.writeJPG2Mem = nullptr;
    const std::vector<std::wstring>* files = pictures();
    if (!files) {
        state.SkipWithError("format plug-ins not found");
        return;
    }
    // Each way out from here on must stop the pool again: the failed save does so itself, and a
    // failed load breaks out of the loop to reach the stop at the end.
    ThreadPool::pool.start(4);
    const std::string path = vxbench::scratchPath("bench_project_read.vxp");
    const std::wstring wpath(path.begin(), path.end());
    {
        // The source project is destroyed at the end of this block, so it is not alive beside the
        // projects loaded in the timed loop.
        auto source = alignedProject();
        PanoramaBase* doc = source->document;
        // The pictures are matched by index, so the list must hold at least as many files as the
        // project has images; both have 100.
        for (size_t i = 0; i < doc->images.size(); ++i)
            doc->images[i]->workImage->fileInfo.fileName = (*files)[i];
        if (!ProjectFile::saveProject(wpath, source.get())) {
            state.SkipWithError("save failed");
            ThreadPool::pool.stop();
            return;
        }
    }
    double readerMs = 0.0;
    for (auto _ : state) {
        // The pictures and the stitch start on their own, then the whole load.
        PanoramaProject alone(L"alone", 2, 2);
        // A fresh copy per iteration keeps the shared list as pictures() made it, whatever
        // loadImages does with its argument.
        std::vector<std::wstring> names = *files;
        auto start = std::chrono::steady_clock::now();
        alone.document->loadImages(names, false, nullptr, -1, true);
        alone.document->startStitch();
        const double imagesMs = msSince(start);

        PanoramaProject loaded(L"loaded", 1, 2);
        int level = -1;
        start = std::chrono::steady_clock::now();
        const int result = ProjectFile::loadProject(wpath, &loaded, level, nullptr, 0, nullptr);
        const double totalMs = msSince(start);
        if (result != ProjectFile::loadOk) {
            state.SkipWithError("load failed");
            break;
        }
        // Noise can make the difference negative, which is no valid iteration time. With 40 ms in
        // total and 42 ms for the pictures, zero is reported here, while the sum below still takes
        // the -2 ms.
        state.SetIterationTime(std::max(0.0, totalMs - imagesMs) / 1000.0);
        readerMs += totalMs - imagesMs;
    }
    state.counters["reader_ms"] = benchmark::Counter(readerMs, benchmark::Counter::kAvgIterations);
    state.counters["file_MB"] = static_cast<double>(QFile(QString::fromStdString(path)).size()) / 1e6;
    state.counters["peak_MB"] = vxbench::peakMegabytes();
    std::remove(path.c_str());
    ThreadPool::pool.stop();
}
// Manual time is what puts the difference into the report; the ordinary clock would also count the
// separate picture load of each iteration.
BENCHMARK(BM_LoadAlignedProject)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
