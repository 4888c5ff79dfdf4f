// The multi-row stitch of any folder of photographs, step by step as the command line runs it
// (load, alignment with the command line's settings, the multi-band render written as JPEG),
// with per phase its wall and CPU seconds, the cores it kept busy (CPU over wall) and the
// peak resident memory while it ran.
//   bench_phase_report FOLDER [--scale=S] [--full360] [--workers=N] [--out=FILE.jpg] [--runs=N]
// The images are the folder's .jpg/.jpeg/.tif/.png files in name order. --runs repeats the
// whole run (a new document each time) and prints every run's table.
#include "bench_support.h"

#include "engine/document/global_config.h"
#include "engine/document/image_saving.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/features/feature_match.h"
#include "engine/features/image_match.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/imaging/metadata/exif_info.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/render/blending/fmb_blend_v2.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Drives complete stitches inside this process and splits their cost into table rows. main
// prepares the state shared by the runs (temporary path, host hooks, JPEG format, block store,
// thread pool), then runOnce builds a new project and takes it through the phases in a fixed
// order, each wrapped in Table::step. The render is one call, so its rows come from the blender's
// own timings plus the moment markStatus leaves in g_blendStart. The string here must be set
// before tempPath is called or a run starts.
std::wstring g_temp;
// The pointer goes into g_temp's own buffer, so a later change of g_temp would leave earlier
// callers with a dead pointer; main assigns it once, before installing this hook.
const wchar_t* tempPath() { return g_temp.c_str(); }

using vxbench::Stamp;
using vxbench::stampNow;

// The moment the render shows its blend text: the end of its set-up.
Stamp g_blendStart;
// Installed as panoInterface.setStatus. A null text is skipped because a wstring cannot be built
// from null, and a repeated message overwrites the stamp, so the last one counts.
void markStatus(const wchar_t* text)
{
    // The whole text must match. If the render's wording changes, no stamp is taken, and runOnce
    // then reports a set-up of 0 s and counts that time in the write row.
    if (text && std::wstring(text) == L"Überblenden/Rendern...")
        g_blendStart = stampNow();
}

// Times are in seconds. For the render rows peakMb is one value shared by all of them.
struct Row {
    std::string name;
    double wall = 0, cpu = 0, peakMb = 0;
};

// Times one step as a row of the table; the peak is that of the step alone.
class Table {
public:
    // The peak is reset before the first stamp and read after the second, so neither call counts
    // towards the step. The work runs at once on the calling thread, so lambdas may capture locals
    // by reference.
    template <class F> void step(const char* name, F&& work)
    {
        vxbench::resetPeakMemory();
        const Stamp a = stampNow();
        work();
        const Stamp b = stampNow();
        rows.push_back({name, b.wall - a.wall, b.cpu - a.cpu, vxbench::peakMegabytes()});
    }
    // Takes figures measured elsewhere, for the parts of the render that cannot be wrapped in
    // step().
    void add(const char* name, double wall, double cpu, double peak) { rows.push_back({name, wall, cpu, peak}); }
    // Times add up in the total while the peak is the largest row, since the phases follow one
    // another. Cores are CPU over wall: 7 s of CPU in 2 s of wall prints 3.50, and a row without
    // wall time prints 0.
    void print() const
    {
        double wall = 0, cpu = 0, peak = 0;
        std::printf("  %-30s %8s %8s %6s %9s\n", "phase", "wall s", "CPU s", "cores", "peak MB");
        for (const Row& r : rows) {
            std::printf("  %-30s %8.3f %8.3f %6.2f %9.0f\n", r.name.c_str(), r.wall, r.cpu,
                        r.wall > 0 ? r.cpu / r.wall : 0.0, r.peakMb);
            wall += r.wall, cpu += r.cpu, peak = std::max(peak, r.peakMb);
        }
        std::printf("  %-30s %8.3f %8.3f %6.2f %9.0f\n", "total", wall, cpu, wall > 0 ? cpu / wall : 0.0, peak);
    }
    std::vector<Row> rows;
};

struct Settings {
    double scale = 1.0;
    bool full360 = false;
    std::wstring output;
};

// The command line's alignment options with its defaults (quality 1, the EXIF focal length).
void alignOptions(cbl::PanoramaMultiRow& doc)
{
    // Needs the images loaded, because the focal length comes from the document's metadata.
    cbl::PanoramaOptions& o = *doc.options;
    cbl::_panoconfig& p = o.panoConfig;
    p.detection = 1;
    SetRegistrationQuality(&o.registration, 1);
    p.focalMode = 0;
    o.focalCheckAnswered = true;
    o.useExif = true;
    o.lensKind = 1;
    o.presetsConfirmed = true;
    // The value used when the metadata has no focal length; an EXIF value replaces it below and
    // also turns focalMode from 0 to 1.
    p.manualFocalLength = 40.0;
    o.focalSearchChosen = 0;
    const cbl::PanoramaMetadata* m = doc.metadata;
    double exif = 0.0;
    // The 35 mm equivalent wins. Otherwise the real focal length is scaled by the crop factor,
    // which is held in thousandths: 50 with a factor of 1500 gives 75. Without a factor the real
    // length is taken as it is.
    if (m && m->focalLength35 > 0.0)
        exif = m->focalLength35;
    else if (m && m->focalLength > 0.0)
        exif = o.cropFactorSet && o.cropFactor != 0 ? m->focalLength * o.cropFactor / 1000.0 : m->focalLength;
    if (exif > 0.0) {
        o.exifFocalLength = p.manualFocalLength = exif;
        p.focalMode = o.focalSearchChosen = 1;
        // Shorter lenses get a wider tolerance: 12 gives 50, 13 and 18 give 30, 20 and above give
        // 15.
        p.focalTolerance = exif < 13 ? 50 : exif < 20 ? 30 : 15;
    }
    o.horizonSwitch = false;
}

// One complete stitch with its report. Returns false when the images do not load or the output is
// not saved; in the second case the table is still printed.
bool runOnce(const std::vector<std::wstring>& input, const Settings& settings, ImageFormats& formats)
{
    Table table;
    // loadImages gets a copy of its own, so the caller's list stays the same for the next run.
    std::vector<std::wstring> files = input;
    // An earlier run has changed interpolation and fillGaps in this global, so each run starts
    // from the defaults and then puts the temporary path back.
    cbl::globalConfig.setDefaults();
    cbl::globalConfig.tempPath = g_temp;
    cbl::PanoramaProject project(L"phases", 1, 2);
    // The cast is unchecked: it holds only as long as these constructor arguments create a
    // PanoramaMultiRow.
    auto* doc = static_cast<cbl::PanoramaMultiRow*>(project.document);
    bool loaded = false;
    table.step("load", [&] { loaded = doc->loadImages(files, true, nullptr, -1, true); });
    if (!loaded) {
        std::printf("failed: the images could not be loaded\n");
        return false;
    }
    // The steps of the stitching driver from a fresh start, one row each.
    table.step("start", [&] {
        cbl::PanoramaMultiRow::returnFreedMemory();
        doc->restoreStarted();
        cbl::PanoramaStatus& s = *doc->status;
        s.stitchState = 1;
        s.mainView = 0;
        s.alignmentChanged = false;
        s.rendered = false;
        std::memset(s.renderInfo, 0, sizeof s.renderInfo);
        // The options are filled before startStitch, so the stitch starts with them in place.
        alignOptions(*doc);
        doc->startStitch();
        doc->findFisheyeCircles();
        doc->progress = {0.0, 0.25, 1.0};
    });
    table.step("detection", [&] {
        doc->featureExtractionAndDescription(false);
        cbl::PanoramaMultiRow::returnFreedMemory();
    });
    // A reference into the document's options, already filled by alignOptions. featureMatch keeps
    // its address, so it must not become a local copy that dies with this function.
    _REGISTRATION_CONFIG& config = doc->options->registration;
    table.step("matching", [&] {
        doc->progress = {0.25, 0.7, 1.0};
        doc->applySkyWeighting();
        doc->featureMatch->config = &config;
        // The matching share of the progress, 0.25 to 0.7, is halved between this step and the
        // pair step: 0.25 + 0.45 / 2 = 0.475.
        cbl::_tprogress_info features{0.25, 0.475, 1.0};
        doc->featureMatch->matchImageListFeatures(doc->images, nullptr, &features, nullptr);
    });
    table.step("RANSAC (pairs)", [&] {
        cbl::_tprogress_info pairs{0.475, 0.7, 1.0};
        doc->imageMatch->matchImages(&doc->grid, config.maxPointsPerPair, false, config, &pairs, nullptr);
        doc->status->stitchState = 3;
    });
    table.step("bundle adjustment", [&] {
        doc->progress = {0.7, 0.85, 1.0};
        // The sets are built from the matched pairs first, then the connected images are updated,
        // and only then is the adjustment run.
        doc->imageMatch->createSets();
        doc->updateConnectedImages(true);
        doc->BundleAdjustment(true, true, false);
    });
    table.step("levelling", [&] {
        doc->orientation.centerFirstImg3D();
        doc->orientation.horizonHeuristic3D(false, doc->grid, doc->options->cylindricalOutput,
                                            doc->options->horizonSwitch);
        doc->status->alignmentChanged = true;
        doc->status->parametersChanged = false;
    });
    table.step("exposure", [&] {
        doc->progress = {0.85, 1.0, 1.0};
        doc->ExposureCorrection(doc->options->exposureMode == 1, doc->options->whiteBalanceAutoCorrect);
        doc->SizeUpdate();
    });
    // What the images hold in memory once aligned.
    double full = 0, work = 0, thumb = 0;
    for (cbl::InputImage* image : doc->images) {
        // Counts a missing image or one without pixels as 0. The width is turned into a double
        // first, so the product cannot overflow an int: 6000 x 4000 at 4 bytes gives 91.6 MB.
        const auto bytes = [](const cbl::PanoImage* p) {
            return p && p->hasPixels() ? double(p->width) * p->height * p->bytesPerPixel / 1048576.0 : 0.0;
        };
        if (image)
            full += bytes(image->fullImage), work += bytes(image->workImage), thumb += bytes(image->thumbImage);
    }
    std::printf("images in memory: full %.0f MB, working %.0f MB, thumbnails %.0f MB\n", full, work, thumb);
    // Can be null when no set exists; the report then shows an rms of -1.
    const cbl::VXMatching::PairSet* set = doc->imageMatch->getLargestImgSet();
    std::printf("placed %zu of %zu images, set rms %.4f\n", doc->connectedImages.size(), doc->images.size(),
                set ? set->rms : -1.0);

    // The command line's render settings, then the render handed row by row to the JPEG writer.
    int width = 0, height = 0;
    table.step("render settings", [&] {
        cbl::PanoramaOptions& o = *doc->options;
        // Interpolation and gap filling are written both to the global configuration and to the
        // document's options, so the two agree.
        cbl::globalConfig.stitch.interpolation = 1;
        o.panoConfig.interpolation = 1;
        o.panoConfig.adaptive = false;
        cbl::globalConfig.stitch.fillGaps = o.panoConfig.fillGaps = 0;
        o.pixelType = cbl::tPixelType::pixRGBA8;
        o.cylindricalOutput = 0;
        o.panoConfig.renderScale = settings.scale;
        // The crop is worked out first so that --full360 can replace the section, and the output
        // size is asked for last because it has to reflect the scale and the section.
        doc->calcCrop(false);
        if (settings.full360)
            doc->section = {0.0, 360.0, -90.0, 90.0};
        doc->projectedRenderSize(width, height, nullptr);
    });
    // The timings are static and would otherwise still hold the previous run's values.
    cbl::VXRenderer::FmbBlendV2::lastTimings = {};
    using Store = cbl::VXRenderer::DiskStreamImgManager;
    // These counters run on for the whole process, so the report prints their growth since this
    // point.
    const int64_t missesBefore = Store::totalCacheMisses, inBefore = Store::totalSwappedIn,
                  outBefore = Store::totalSwappedOut;
    bool saved = false;
    g_blendStart = {};
    vxbench::resetPeakMemory();
    const Stamp r0 = stampNow();
    ImageSaving saving;
    saved = saving.saveDiskRenderImgAndFlash(formats, doc, nullptr, settings.output, formats.jpegId, nullptr, true);
    const Stamp r1 = stampNow();
    const double peak = vxbench::peakMegabytes();
    const cbl::VXRenderer::FmbBlendV2::Timings& t = cbl::VXRenderer::FmbBlendV2::lastTimings;
    // The sum of the five blender stages, taken off the render time below to leave what was spent
    // outside them.
    const double inBlender = t.prepare + t.preload + t.draw + t.reduceMerge + t.collapse;
    const double inBlenderCpu = t.prepareCpu + t.preloadCpu + t.drawCpu + t.reduceMergeCpu + t.collapseCpu;
    table.add("render: batches + level clears", t.prepare, t.prepareCpu, peak);
    table.add("render: source loading", t.preload, t.preloadCpu, peak);
    table.add("render: path (draw)", t.draw, t.drawCpu, peak);
    table.add("render: pyramid + merge", t.reduceMerge, t.reduceMergeCpu, peak);
    table.add("render: collapse + rows", t.collapse, t.collapseCpu, peak);
    // Without a stamp newer than the start of the render, the set-up counts as zero.
    const Stamp blend = g_blendStart.wall > r0.wall ? g_blendStart : r0;
    table.add("render: set-up", blend.wall - r0.wall, blend.cpu - r0.cpu, peak);
    // The remainder, so that the render rows add up to the whole call: with 10 s in all, a blend
    // starting after 1 s and 7 s in the blender, set-up is 1 s and this row 2 s.
    table.add("render: write after the blend", r1.wall - blend.wall - inBlender, r1.cpu - blend.cpu - inBlenderCpu,
              peak);
    const double mp = double(width) * height / 1e6;
    std::printf("output %d x %d (%.1f MP, %zu blend batches)%s\n", width, height, mp, t.batches,
                saved ? "" : ", WRITE FAILED");
    table.print();
    std::printf("stream blocks of %u bytes: %lld brought in, %lld swapped out, %lld read back; budget %d blocks\n",
                unsigned(Store::blockBytesLimit()), (long long)(Store::totalCacheMisses - missesBefore),
                (long long)(Store::totalSwappedOut - outBefore), (long long)(Store::totalSwappedIn - inBefore),
                Store::allowedBlocksInMemory.load());
    // Covers the whole save call. Dividing by the megapixels makes runs at different scales
    // comparable: 30 CPU s for 60 MP is 0.5.
    const double renderCpu = r1.cpu - r0.cpu;
    std::printf("render + blend + write: %.3f s wall, %.3f CPU s, %.3f CPU s per output MP, %.2f cores\n",
                r1.wall - r0.wall, renderCpu, mp > 0 ? renderCpu / mp : 0.0,
                r1.wall > r0.wall ? renderCpu / (r1.wall - r0.wall) : 0.0);
    return saved;
}

// Finds the bin folder beside the one holding the executable, through Linux's /proc link, so the
// working directory does not matter.
std::string binDir()
{
    char exe[4096] = {};
    // readlink adds no terminator and returns -1 on failure, hence the explicit length, with 0 for
    // a failed call.
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    const QString self = QString::fromLocal8Bit(exe, n > 0 ? int(n) : 0);
    return (QFileInfo(self).absolutePath() + "/../bin").toStdString();
}

} // namespace

// Exit codes: 2 for a missing folder argument, 1 when the JPEG format is absent or a run failed, 0
// otherwise, including a folder with too few images.
int main(int argc, char** argv)
{
    if (argc < 2) {
        std::printf("usage: %s FOLDER [--scale=S] [--full360] [--workers=N] [--out=FILE.jpg] [--runs=N]\n", argv[0]);
        return 2;
    }
    Settings settings;
    int workers = std::clamp(QThread::idealThreadCount(), 1, 32);
    int runs = 1;
    QString output;
    // Starts after the folder argument. Unknown options are ignored, and a value that is not a
    // number reads as 0 and is clamped to the lower limit, so --scale=abc means 0.1.
    for (int i = 2; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a.startsWith("--scale="))
            settings.scale = std::clamp(a.mid(8).toDouble(), 0.1, 1.0);
        else if (a == "--full360")
            settings.full360 = true;
        else if (a.startsWith("--workers="))
            workers = std::clamp(a.mid(10).toInt(), 1, 32);
        else if (a.startsWith("--out="))
            output = a.mid(6);
        else if (a.startsWith("--runs="))
            runs = std::clamp(a.mid(7).toInt(), 1, 20);
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    std::vector<std::wstring> files;
    for (const QFileInfo& f : folder.entryInfoList({"*.jpg", "*.jpeg", "*.JPG", "*.tif", "*.tiff", "*.png"},
                                                   QDir::Files, QDir::Name))
        files.push_back(f.absoluteFilePath().toStdWString());
    // A folder that does not exist lists no files and also ends here.
    if (files.size() < 2) {
        std::printf("skipped: fewer than two images in %s\n", argv[1]);
        return 0;
    }
    QTemporaryDir dir;
    // The closing slash matters because file names are appended directly, as in the default output
    // below.
    g_temp = dir.path().toStdWString() + L"/";
    // The temporary folder is deleted when main returns, and the default output with it; --out
    // keeps the picture. With several runs each one writes to the same name.
    settings.output = output.isEmpty() ? g_temp + L"phases.jpg" : output.toStdWString();
    panoInterface.panoTempPath = tempPath;
    panoInterface.setStatus = markStatus;
    cbl::globalConfig.setDefaults();
    panoInterface.minOverlap = &cbl::globalConfig.stitch;
    InitRegistrationConfig(&GlobalRegConfig, 0);
    auto* formats = new ImageFormats;
    const std::string bin = binDir();
    formats->formatCount = formats->AddFormat(0, std::wstring(bin.begin(), bin.end()) + L"/io/stdformats.fmx");
    // Looks up the ids after the formats are added; jpegId is tested below and used by each run's
    // save.
    formats->lookupRememberedIds();
    Formats = formats;
    if (formats->jpegId < 0) {
        std::printf("failed: no JPEG format in %s/io\n", bin.c_str());
        return 1;
    }
    // The block store gets its folder and the pool its workers before the first run; at the end
    // they are shut down in the opposite order.
    cbl::VXRenderer::DiskStreamImgManager::initialize(g_temp);
    cbl::ThreadPool::pool.start(workers);
    std::printf("%zu images from %s, %d workers, scale %.2f%s\n", files.size(), argv[1], workers, settings.scale,
                settings.full360 ? ", full 360" : "");
    bool ok = true;
    // runOnce stands on the left of the && so that the remaining runs still happen after one has
    // failed.
    for (int r = 0; r < runs; ++r)
        ok = runOnce(files, settings, *formats) && ok;
    cbl::ThreadPool::pool.stop();
    cbl::VXRenderer::DiskStreamImgManager::initialize(L"");
    return ok ? 0 : 1;
}
