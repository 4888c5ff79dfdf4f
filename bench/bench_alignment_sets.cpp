// Alignment of the synthetic view sets as the command line aligns them (quality "Normal"):
// per set the views placed, the median, 90th percentile and largest pairwise rotation error
// against truth.json, the keypoints per view, and wall time of detection, matching and
// alignment.
// Usage: bench_alignment_sets [folder ...] (default: synthetic/row synthetic/sphere
// synthetic/sphere-6mp), folders under VX_TEST_DATA; VX_BENCH_THREADS sets the pool size,
// VX_BENCH_DETECTION_SIZE the detection size, VX_BENCH_POINTS_PER_PAIR the control points kept
// per pair, VX_BENCH_RANSAC_FACTOR a factor on the pair filter's distance limit,
// VX_BENCH_DISTORTION_BOUND the bound of the regular lens's coefficients and shifts.
#include "bench_support.h"

#include "engine/document/global_config.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/features/image_match.h"
#include "engine/geometry/image_distortion.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/registration/registration_config.h"
#include "support/rotation_error.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// tempPath hands out a pointer into this string, so it is set once in main, before the pointer can
// be asked for.
std::wstring g_temp;
const wchar_t* tempPath() { return g_temp.c_str(); }

// Status texts with their arrival times; alignSet turns them into phase times.
std::vector<std::pair<std::wstring, Clock::time_point>> g_marks;
void setStatus(const wchar_t* text) { g_marks.emplace_back(text ? text : L"", Clock::now()); }

std::string dataDir()
{
    // An empty variable counts as unset and falls back to the folder fixed at build time.
    const char* env = std::getenv("VX_TEST_DATA");
    return env && *env ? env : std::string(VX_BENCH_DATA);
}

struct View {
    std::string file;
    double yaw, pitch, roll;
};

// Returns the views in file order, the order in which alignSet loads the images. An unreadable
// file or broken JSON gives an empty list, and a missing angle reads as 0.
std::vector<View> truthViews(const std::string& folder)
{
    std::vector<View> out;
    QFile file(QString::fromStdString(dataDir() + "/" + folder + "/truth.json"));
    if (!file.open(QIODevice::ReadOnly))
        return out;
    for (const QJsonValue& v : QJsonDocument::fromJson(file.readAll()).object().value("views").toArray())
        out.push_back({v["file"].toString().toStdString(), v["yaw"].toDouble(), v["pitch"].toDouble(),
                       v["roll"].toDouble()});
    return out;
}

double msBetween(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// Expects ascending values and takes the one at the rounded-down position, without interpolation.
// For 15 errors, q = 0.5 gives index 7, the middle one, and q = 0.9 gives int(13.5) = 13. The
// minimum keeps q = 1 inside the list.
double percentile(const std::vector<double>& sorted, double q)
{
    if (sorted.empty())
        return 0.0;
    return sorted[std::min(sorted.size() - 1, size_t(q * double(sorted.size())))];
}

bool alignSet(const std::string& folder)
{
    const std::vector<View> truth = truthViews(folder);
    // A set that is not there counts as passed, so a machine without the data does not fail the
    // run.
    if (truth.empty()) {
        std::printf("%s: skipped (no truth.json under %s)\n", folder.c_str(), dataDir().c_str());
        return true;
    }
    std::vector<std::wstring> files;
    for (const View& v : truth) {
        const std::string path = dataDir() + "/" + folder + "/" + v.file;
        // Each byte becomes one wide character, which holds for ASCII paths.
        files.emplace_back(path.begin(), path.end());
    }
    // A new project per set: its options start afresh, so the factors applied below do not build
    // up from set to set.
    cbl::PanoramaProject project(L"bench", 1, 2);
    auto* doc = static_cast<cbl::PanoramaMultiRow*>(project.document);
    // The counts must agree because truth[i] is later compared with images[i]; one dropped image
    // would shift all that follow.
    if (!doc->loadImages(files, true, nullptr, -1, true) || doc->images.size() != files.size()) {
        std::printf("%s: failed, the views could not be loaded\n", folder.c_str());
        return false;
    }
    cbl::PanoramaOptions& o = *doc->options;
    o.panoConfig.detection = 1;
    // The preset comes before the environment overrides, which replace or multiply its values.
    SetRegistrationQuality(&o.registration, 1);
    o.lensKind = 1;
    double focal = 0.0;
    // Only the first view is asked: the 35 mm equivalent is preferred, then the plain focal
    // length. With neither, focal is 0 and focalMode becomes 0.
    cbl::ExifInfo* exif = doc->images[0]->metadata.exif;
    if (exif && !(exif->get35mmFilmFocalLength(&focal) && focal > 0.0) && !exif->getFocalLength(&focal))
        focal = 0.0;
    o.panoConfig.focalMode = focal > 0.0 ? 1 : 0;
    o.panoConfig.manualFocalLength = focal;
    o.panoConfig.focalTolerance = 15;
    // VX_BENCH_DETECTION_SIZE replaces the preset's detection size, for comparisons.
    if (const char* size = std::getenv("VX_BENCH_DETECTION_SIZE"))
        o.registration.hessianImageSize = std::atoi(size);
    if (const char* n = std::getenv("VX_BENCH_POINTS_PER_PAIR"))
        o.registration.maxPointsPerPair = std::atoi(n);
    // GlobalRegConfig outlives the set, but the bound is assigned and not multiplied, so repeating
    // this for each set gives the same value.
    if (const char* b = std::getenv("VX_BENCH_DISTORTION_BOUND"))
        for (double& bound : GlobalRegConfig.distortionBoundsRegular)
            bound = std::atof(b);
    if (const char* r = std::getenv("VX_BENCH_RANSAC_FACTOR"))
        o.registration.ransacThreshold *= std::atof(r);
    // One factor scales both limits: 0.5 halves them. Text that is no number reads as 0 and sets
    // both to 0.
    if (const char* t = std::getenv("VX_BENCH_THRESHOLD_FACTOR")) {
        o.registration.hessianThreshold *= std::atof(t);
        o.registration.minRefinedResponse *= std::atof(t);
    }

    // Drops the texts reported while loading and by the previous set, which could otherwise be
    // taken for phases of this run.
    g_marks.clear();
    const Clock::time_point start = Clock::now();
    doc->StitchMultirow(true, true, false, false);
    const Clock::time_point done = Clock::now();
    // Compared letter for letter with the engine's status texts, so they have to change together.
    // The second and third are equal on purpose of the search: the first arrival ends detection,
    // the next one ends matching.
    const wchar_t* phases[4] = {L"Bilder analysieren...", L"Bilder ausrichten...", L"Bilder ausrichten...",
                                L"Belichtung angleichen..."};
    std::vector<Clock::time_point> at;
    // Looks for the phases strictly in order and skips other texts. A phase that never reports
    // also blocks those after it.
    for (const auto& m : g_marks)
        if (at.size() < 4 && m.first == phases[at.size()])
            at.push_back(m.second);
    // Phases not seen start at the end of the run. If only the first text arrived, detection gets
    // all the time up to done, and matching and alignment show 0 ms.
    while (at.size() < 5)
        at.push_back(done);

    // Indices into images and truth alike. The keypoints are summed over all views, placed or not.
    std::vector<size_t> placed;
    size_t keypoints = 0;
    for (size_t i = 0; i < doc->images.size(); ++i) {
        keypoints += doc->images[i]->features.size();
        if (std::find(doc->connectedImages.begin(), doc->connectedImages.end(), doc->images[i]) !=
            doc->connectedImages.end())
            placed.push_back(i);
    }
    // Each pair of placed views is compared once: 6 views give 15 errors. A single badly placed
    // view enters 5 of them and so shows in the upper percentiles before the median.
    std::vector<double> errors;
    for (size_t a = 0; a < placed.size(); ++a)
        for (size_t b = a + 1; b < placed.size(); ++b) {
            const cbl::tImageProjection& pa = doc->images[placed[a]]->projection;
            const cbl::tImageProjection& pb = doc->images[placed[b]]->projection;
            const View& ta = truth[placed[a]];
            const View& tb = truth[placed[b]];
            errors.push_back(vxtest::relativeRotationError(
                vxtest::imageRotation(pa.yaw, pa.pitch, pa.roll), vxtest::imageRotation(pb.yaw, pb.pitch, pb.roll),
                vxtest::imageRotation(ta.yaw, ta.pitch, ta.roll), vxtest::imageRotation(tb.yaw, tb.pitch, tb.roll)));
        }
    // Both percentile and errors.back() below rely on this order.
    std::sort(errors.begin(), errors.end());
    std::string missing;
    for (size_t i = 0; i < doc->images.size(); ++i)
        if (std::find(placed.begin(), placed.end(), i) == placed.end())
            missing += " " + std::to_string(i);
    const cbl::VXMatching::PairSet* set = doc->imageMatch->getLargestImgSet();
    std::printf("%s: %zu of %zu placed%s%s\n", folder.c_str(), placed.size(), doc->images.size(),
                missing.empty() ? "" : ", not placed:", missing.c_str());
    // With fewer than two views placed there are no errors and zeros are printed, so the pair
    // count has to be read along. An rms of -1 means that no set was found.
    std::printf("  pairwise error  median %.4f, p90 %.4f, max %.4f deg (%zu pairs); set rms %.4f\n",
                percentile(errors, 0.5), percentile(errors, 0.9), errors.empty() ? 0.0 : errors.back(),
                errors.size(), set ? set->rms : -1.0);
    // The lens values are those of the first placed view only.
    if (!placed.empty()) {
        const cbl::tImageProjection& p = doc->images[placed[0]]->projection;
        std::printf("  lens            hfov %.4f deg", p.hFov);
        if (p.distortion)
            std::printf(", a %.5f b %.5f c %.5f", p.distortion->a, p.distortion->b, p.distortion->c);
        std::printf("\n");
    }
    // Any value switches this on, even an empty one. The number in brackets counts the features
    // with a weight under 0.5.
    if (std::getenv("VX_BENCH_PER_VIEW")) {
        std::printf("  per view        keypoints (sky-weighted):");
        for (const cbl::InputImage* image : doc->images) {
            size_t sky = 0;
            for (const cbl::VXDetection::Feature* f : image->features)
                sky += f->weight < 0.5f;
            std::printf(" %zu(%zu)", image->features.size(), sky);
        }
        std::printf("\n");
    }
    std::printf("  keypoints       %.0f per view; control points %zu pairs\n",
                double(keypoints) / double(std::max<size_t>(doc->images.size(), 1)), doc->imageMatch->pairs.size());
    // The stitch time runs from before the first status text to the end of the call, so it can
    // exceed the sum of the three phases.
    std::printf("  time            detection %.0f ms, matching %.0f ms, alignment %.0f ms, stitch %.0f ms\n",
                msBetween(at[0], at[1]), msBetween(at[1], at[2]), msBetween(at[2], at[3]), msBetween(start, done));
    return true;
}

} // namespace

// Sets up the engine's globals, then aligns the sets one after another. The exit code is 1 when
// the views of some set could not be loaded; poor accuracy does not change it.
int main(int argc, char** argv)
{
    std::vector<std::string> folders;
    for (int i = 1; i < argc; ++i)
        folders.emplace_back(argv[i]);
    if (folders.empty())
        folders = {"synthetic/row", "synthetic/sphere", "synthetic/sphere-6mp"};

    // Removed with its contents when main returns, after the pool has stopped.
    QTemporaryDir dir;
    g_temp = dir.path().toStdWString() + L"/";
    panoInterface.panoTempPath = tempPath;
    panoInterface.setStatus = setStatus;
    cbl::globalConfig.setDefaults();
    panoInterface.minOverlap = &cbl::globalConfig.stitch;
    // Has to run before alignSet, which may overwrite the distortion bounds set up here.
    InitRegistrationConfig(&GlobalRegConfig, 0);
    // Formats keeps pointing to this object until the process ends, so it is not deleted.
    auto* formats = new ImageFormats;
    const std::string bin = VX_BENCH_BIN_DIR;
    formats->formatCount = formats->AddFormat(0, std::wstring(bin.begin(), bin.end()) + L"/io/stdformats.fmx");
    formats->lookupRememberedIds();
    Formats = formats;
    const char* threads = std::getenv("VX_BENCH_THREADS");
    // 64 becomes 32, and text that is no number reads as 0 and becomes 1.
    const int cores = std::clamp(threads ? std::atoi(threads) : QThread::idealThreadCount(), 1, 32);
    cbl::ThreadPool::pool.start(cores);
    bool ok = true;
    // alignSet stands left of the &&, so the remaining sets still run after a failure.
    for (const std::string& folder : folders)
        ok = alignSet(folder) && ok;
    std::printf("threads %d\n", cores);
    cbl::ThreadPool::pool.stop();
    return ok ? 0 : 1;
}
