// Stitching the 22 sphere views as the command line does: load, detection, matching,
// alignment and exposure correction, timed by the driver's status texts. Prints the views
// placed, the median and largest pairwise rotation error against truth.json, the field of
// view, the set's RMS error, wall time per phase, the core count and the peak memory.
// The views are taken from VX_TEST_DATA (default: the shared data folder beside the tree).
#include "bench_support.h"

#include "engine/document/global_config.h"
#include "engine/document/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/features/image_match.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "support/rotation_error.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::wstring g_temp;
const wchar_t* tempPath() { return g_temp.c_str(); }

// Phase boundaries: the status texts the driver shows as it enters each phase.
std::vector<std::pair<std::wstring, Clock::time_point>> g_marks;
void setStatus(const wchar_t* text) { g_marks.emplace_back(text ? text : L"", Clock::now()); }

std::string dataDir()
{
    const char* env = std::getenv("VX_TEST_DATA");
    return env && *env ? env : std::string(VX_BENCH_DATA);
}

struct View {
    double yaw, pitch, roll;
};

std::vector<View> truthViews()
{
    std::vector<View> out;
    QFile file(QString::fromStdString(dataDir() + "/synthetic/sphere/truth.json"));
    if (!file.open(QIODevice::ReadOnly))
        return out;
    for (const QJsonValue& v : QJsonDocument::fromJson(file.readAll()).object().value("views").toArray())
        out.push_back({v["yaw"].toDouble(), v["pitch"].toDouble(), v["roll"].toDouble()});
    return out;
}

double msBetween(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

} // namespace

int main()
{
    std::vector<std::wstring> files;
    for (int i = 0; i < 22; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "/synthetic/sphere/view%02d.jpg", i);
        const std::string path = dataDir() + name;
        if (!QFile::exists(QString::fromStdString(path))) {
            std::printf("skipped: %s is missing (set VX_TEST_DATA)\n", path.c_str());
            return 0;
        }
        files.emplace_back(path.begin(), path.end());
    }
    const std::vector<View> truth = truthViews();
    if (truth.size() != 22) {
        std::printf("skipped: synthetic/sphere/truth.json is missing or incomplete\n");
        return 0;
    }

    QTemporaryDir dir;
    g_temp = dir.path().toStdWString() + L"/";
    panoInterface.panoTempPath = tempPath;
    panoInterface.setStatus = setStatus;
    cbl::globalConfig.setDefaults();
    panoInterface.minOverlap = &cbl::globalConfig.stitch;
    InitRegistrationConfig(&GlobalRegConfig, 0);
    auto* formats = new ImageFormats;
    const std::string bin = VX_BENCH_BIN_DIR;
    formats->formatCount = formats->AddFormat(0, std::wstring(bin.begin(), bin.end()) + L"/io/stdformats.fmx");
    formats->lookupRememberedIds();
    Formats = formats;
    const int cores = std::clamp(QThread::idealThreadCount(), 1, 32);
    cbl::ThreadPool::pool.start(cores);
    vxbench::resetPeakMemory();

    const Clock::time_point start = Clock::now();
    cbl::PanoramaProject project(L"sphere", 1, 2);
    auto* doc = static_cast<cbl::PanoramaMultiRow*>(project.document);
    if (!doc->loadImages(files, true, nullptr, -1, true)) {
        std::printf("failed: the views could not be loaded\n");
        return 1;
    }
    cbl::PanoramaOptions& o = *doc->options;
    o.panoConfig.detection = 1;
    SetRegistrationQuality(&o.registration, 1);
    o.lensKind = 1;
    double focal = 0.0;
    cbl::ExifInfo* exif = doc->images[0]->metadata.exif;
    if (exif && !(exif->get35mmFilmFocalLength(&focal) && focal > 0.0) && !exif->getFocalLength(&focal))
        focal = 0.0;
    o.panoConfig.focalMode = focal > 0.0 ? 1 : 0;
    o.panoConfig.manualFocalLength = focal;
    o.panoConfig.focalTolerance = 15;

    const Clock::time_point loaded = Clock::now();
    g_marks.clear();
    doc->StitchMultirow(true, true, false, false);
    const Clock::time_point done = Clock::now();

    // Detection, matching, alignment and exposure begin at these texts, in this order.
    const wchar_t* phases[4] = {L"Bilder analysieren...", L"Bilder ausrichten...", L"Bilder ausrichten...",
                                L"Belichtung angleichen..."};
    std::vector<Clock::time_point> at;
    size_t next = 0;
    for (const auto& m : g_marks)
        if (next < 4 && m.first == phases[next]) {
            at.push_back(m.second);
            ++next;
        }
    while (at.size() < 4)
        at.push_back(done);
    at.push_back(done);

    std::vector<int> placed;
    for (size_t i = 0; i < doc->images.size(); ++i)
        if (std::find(doc->connectedImages.begin(), doc->connectedImages.end(), doc->images[i]) !=
            doc->connectedImages.end())
            placed.push_back(int(i));
    std::vector<double> errors;
    for (size_t a = 0; a < placed.size(); ++a)
        for (size_t b = a + 1; b < placed.size(); ++b) {
            const cbl::tImageProjection& pa = doc->images[size_t(placed[a])]->projection;
            const cbl::tImageProjection& pb = doc->images[size_t(placed[b])]->projection;
            const View& ta = truth[size_t(placed[a])];
            const View& tb = truth[size_t(placed[b])];
            errors.push_back(vxtest::relativeRotationError(
                vxtest::imageRotation(pa.yaw, pa.pitch, pa.roll), vxtest::imageRotation(pb.yaw, pb.pitch, pb.roll),
                vxtest::imageRotation(ta.yaw, ta.pitch, ta.roll), vxtest::imageRotation(tb.yaw, tb.pitch, tb.roll)));
        }
    std::sort(errors.begin(), errors.end());
    const cbl::VXMatching::PairSet* set = doc->imageMatch->getLargestImgSet();
    std::printf("views placed       %zu of 22\n", placed.size());
    std::printf("pairwise error     median %.4f deg, max %.4f deg (%zu pairs)\n",
                errors.empty() ? 0.0 : errors[errors.size() / 2], errors.empty() ? 0.0 : errors.back(), errors.size());
    std::printf("hfov               %.3f deg\n", placed.empty() ? 0.0 : doc->images[size_t(placed[0])]->projection.hFov);
    // Control-point errors are kept as 100 / 1.5 of a residual over the image width.
    const double rms = set ? set->rms : -1.0;
    std::printf("set rms            %.4f (%.2f px at 1200 px)\n", rms, rms * 1200.0 * 1.5 / 100.0);
    std::printf("load               %.0f ms\n", msBetween(start, loaded));
    std::printf("detection          %.0f ms\n", msBetween(at[0], at[1]));
    std::printf("matching           %.0f ms\n", msBetween(at[1], at[2]));
    std::printf("alignment          %.0f ms\n", msBetween(at[2], at[3]));
    std::printf("exposure           %.0f ms\n", msBetween(at[3], at[4]));
    std::printf("stitch total       %.0f ms (alignment phases %.0f ms)\n", msBetween(loaded, done),
                msBetween(loaded, at[3]));
    std::printf("cores              %d\n", cores);
    std::printf("peak memory        %.0f MB\n", vxbench::peakMegabytes());
    cbl::ThreadPool::pool.stop();
    return 0;
}
