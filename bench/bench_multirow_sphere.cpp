// Stitching the 22 sphere views as the command line does: load, detection, matching,
// alignment and exposure correction, timed by the driver's status texts, then the render with
// the command line's settings at scale 1.0 (crop by calcCrop) into memory and to a JPEG file,
// once with each blender.
// Prints the views placed, the median and largest pairwise rotation error against truth.json,
// the field of view, the set's RMS error, wall time per phase, the render's size, and per
// blender its speed, wall time per phase and peak memory; then 2-D layer drawing per
// destination type.
// The views are taken from VX_TEST_DATA (default: the shared data folder beside the tree).
#include "bench_support.h"

#include "engine/document/global_config.h"
#include "engine/document/image_saving.h"
#include "engine/document/layers/layer_images.h"
#include "engine/imaging/destinations/render_in_img_data.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/document/multirow/panorama_multi_row.h"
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
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Backs the pointer that tempPath hands out, so it is assigned once, before the callback is
// installed, and not touched afterwards: a later assignment could move the buffer. It ends in a
// slash because file names are appended to it directly.
std::wstring g_temp;
const wchar_t* tempPath() { return g_temp.c_str(); }

// Phase boundaries: the status texts the driver shows as it enters each phase.
std::vector<std::pair<std::wstring, Clock::time_point>> g_marks;
// A null text is stored as an empty string, since building a wstring from a null pointer is
// undefined. The list only grows here; main clears it before each timed stretch, so that the first
// match found belongs to that stretch.
void setStatus(const wchar_t* text) { g_marks.emplace_back(text ? text : L"", Clock::now()); }

std::string dataDir()
{
    const char* env = std::getenv("VX_TEST_DATA");
    // A variable that is set but empty counts as unset, so the path never starts at the file
    // system root by accident.
    return env && *env ? env : std::string(VX_BENCH_DATA);
}

// Same units and order as yaw, pitch and roll of an image's projection, because both go through
// vxtest::imageRotation and are compared with each other.
struct View {
    double yaw, pitch, roll;
};

// An unreadable file gives an empty list, and so does malformed JSON, because Qt returns empty
// values all along the chain. The caller therefore needs only the size check. An angle missing
// from an entry silently becomes 0.0. Entry i must describe view i, as main looks truths up by
// image index.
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

// The blend runs from the status text the render shows before it to the blender's last progress.
Clock::time_point g_lastProgress;
// Each call overwrites the time, which leaves the time of the last one. It is not reset between
// runs; renderPhases copes with a value left by an earlier run.
void markProgress(int, int) { g_lastProgress = Clock::now(); }

struct RenderPhases {
    double setUp = 0.0, blend = 0.0, rest = 0.0; // ms
};

// Splits one run into three parts that add up to end - start. With start at 0 ms, the text at 40,
// the last progress at 900 and end at 1000, the result is 40, 860 and 100.
RenderPhases renderPhases(Clock::time_point start, Clock::time_point end)
{
    // If the text never came, the blend starts at end, so the whole run counts as set-up and the
    // other two parts are 0.
    Clock::time_point blendStart = end;
    for (const auto& m : g_marks)
        if (m.first == L"Überblenden/Rendern...") {
            blendStart = m.second;
            break;
        }
    // A progress time from an earlier run lies before blendStart and is raised to it, which makes
    // the blend 0 ms instead of negative. clamp needs blendStart <= end; that holds because end is
    // taken after the run whose marks are searched.
    const Clock::time_point blendEnd = std::clamp(g_lastProgress, blendStart, end);
    return {msBetween(start, blendStart), msBetween(blendStart, blendEnd), msBetween(blendEnd, end)};
}

// A 2-D layer of 1000 x 500 pixels drawn over a 4000 x 2000 destination of each pixel type.
void benchLayerDrawing()
{
    cbl::InputImage picture;
    picture.fullImage = new cbl::PanoImage(1000, 500, cbl::tPixelType::pixRGBA8);
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 1000; ++x) {
            uint8_t* p = picture.fullImage->rows[y] + 4 * x;
            // The colours wrap at 256, and alpha stays within 0..127 while changing from pixel to
            // pixel: x = 20 gives 140 & 127 = 12. The drawing thus meets many alpha values rather
            // than one constant.
            p[0] = uint8_t(x), p[1] = uint8_t(y), p[2] = uint8_t(x + y), p[3] = uint8_t((x * 7) & 0x7F);
        }
    std::vector<cbl::_LayerImage> layers(1);
    layers[0].image = &picture;
    layers[0].renderX = 0.5, layers[0].renderY = 0.5, layers[0].renderSize = 0.5, layers[0].renderAngle = 0.3;
    const cbl::tPixelType types[] = {cbl::tPixelType::pixRGBA8, cbl::tPixelType::pixRGBA16,
                                     cbl::tPixelType::pixRGBAHalf, cbl::tPixelType::pixRGBAFloat};
    const char* names[] = {"8-bit", "16-bit", "half", "float"};
    // t indexes types and names together, so both arrays must keep the same order and length.
    for (int t = 0; t < 4; ++t) {
        cbl::tbaseImageData canvas(4000, 2000, types[t]);
        std::memset(canvas.rows[0], 0, size_t(canvas.stride)); // touched once, then drawn over
        cbl::RenderInImgData dest(&canvas);
        cbl::_trect clip{0, 0, 4000, 2000};
        cbl::_tFOVSection section{0, 360, -90, 90};
        constexpr int kRuns = 5;
        const Clock::time_point t0 = Clock::now();
        // The canvas is not cleared between runs, so each run draws over the result of the one
        // before.
        for (int run = 0; run < kRuns; ++run)
            cbl::LayerImages::renderLayers(layers, &dest, cbl::modeBilinear, 4000, 2000, true, &section,
                                           cbl::transSpherical, 0.0, &clip, false, false, false);
        // The speed is based on the pixels of the enclosing box, not on those of the layer. For
        // the angle of 0.3 radians the box is about 2206 x 1546, or 3.41 MP, and five runs count
        // as about 17 MP.
        const double s = msBetween(t0, Clock::now()) / 1000.0;
        // The box of the turned 2000 x 1000 rectangle is what is visited.
        const double box = (2000 * std::cos(0.3) + 1000 * std::sin(0.3)) * (2000 * std::sin(0.3) + 1000 * std::cos(0.3));
        std::printf("layer drawing      %-6s %.1f MP/s (bilinear, box %.1f MP)\n", names[t],
                    box * kRuns / s / 1e6, box / 1e6);
    }
}

} // namespace

int main()
{
    std::vector<std::wstring> files;
    // The names run from view00.jpg to view21.jpg. A single missing view skips the whole benchmark
    // with exit code 0, so absent test data does not count as a failure; a failed load further
    // down returns 1.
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

    // Removes the folder with everything in it, the rendered JPEG files included, when main
    // returns. It has to live as long as the engine may use the temporary path.
    QTemporaryDir dir;
    g_temp = dir.path().toStdWString() + L"/";
    // The callbacks, settings, formats and thread pool are all set up before the start time is
    // taken, so none of this is counted as loading.
    panoInterface.panoTempPath = tempPath;
    panoInterface.setStatus = setStatus;
    cbl::globalConfig.setDefaults();
    // The interface receives an address, not a copy: the interpolation and gap filling written to
    // globalConfig.stitch before the render can be seen through it too.
    panoInterface.minOverlap = &cbl::globalConfig.stitch;
    InitRegistrationConfig(&GlobalRegConfig, 0);
    // Nothing here deletes the list, so the global pointer stays valid until the process ends.
    auto* formats = new ImageFormats;
    const std::string bin = VX_BENCH_BIN_DIR;
    formats->formatCount = formats->AddFormat(0, std::wstring(bin.begin(), bin.end()) + L"/io/stdformats.fmx");
    formats->lookupRememberedIds();
    Formats = formats;
    // Qt reports 1 when it cannot detect the number of processors; the clamp also caps large
    // machines at 32 threads.
    const int cores = std::clamp(QThread::idealThreadCount(), 1, 32);
    cbl::ThreadPool::pool.start(cores);
    vxbench::resetPeakMemory();

    const Clock::time_point start = Clock::now();
    cbl::PanoramaProject project(L"sphere", 1, 2);
    // The cast is unchecked and relies on the project having created a multi-row document for the
    // arguments above.
    auto* doc = static_cast<cbl::PanoramaMultiRow*>(project.document);
    if (!doc->loadImages(files, true, nullptr, -1, true)) {
        std::printf("failed: the views could not be loaded\n");
        return 1;
    }
    // A reference into the document, so the changes made through it, here and again before the
    // render, act on the document itself.
    cbl::PanoramaOptions& o = *doc->options;
    o.panoConfig.detection = 1;
    SetRegistrationQuality(&o.registration, 1);
    o.lensKind = 1;
    double focal = 0.0;
    cbl::ExifInfo* exif = doc->images[0]->metadata.exif;
    // The 35 mm equivalent wins if it is present and positive; otherwise the plain focal length is
    // tried, and only if that fails too is the value put back to 0. Without EXIF data the initial
    // 0.0 stays, and focalMode becomes 0 below.
    if (exif && !(exif->get35mmFilmFocalLength(&focal) && focal > 0.0) && !exif->getFocalLength(&focal))
        focal = 0.0;
    o.panoConfig.focalMode = focal > 0.0 ? 1 : 0;
    o.panoConfig.manualFocalLength = focal;
    o.panoConfig.focalTolerance = 15;

    const Clock::time_point loaded = Clock::now();
    // Drops the texts shown while loading, which could otherwise be taken for the start of a
    // phase.
    g_marks.clear();
    doc->StitchMultirow(true, true, false, false);
    const Clock::time_point done = Clock::now();

    // Detection, matching, alignment and exposure begin at these texts, in this order.
    const wchar_t* phases[4] = {L"Bilder analysieren...", L"Bilder ausrichten...", L"Bilder ausrichten...",
                                L"Belichtung angleichen..."};
    std::vector<Clock::time_point> at;
    // Matching and alignment announce themselves with the same text, so the marks are consumed in
    // sequence: the first such text starts matching, the second alignment. Other texts in between
    // are ignored. The test next < 4 must come first, as it keeps the index inside phases.
    size_t next = 0;
    for (const auto& m : g_marks)
        if (next < 4 && m.first == phases[next]) {
            at.push_back(m.second);
            ++next;
        }
    // A phase that never began gets the end time as its start and shows 0 ms, while the last phase
    // that did begin absorbs the rest. The extra entry after the loop closes the exposure phase,
    // so at[0] to at[4] always exist.
    while (at.size() < 4)
        at.push_back(done);
    at.push_back(done);

    // Holds indices into doc->images, found by pointer identity. The same index selects the true
    // pose, which assumes the document keeps the order in which the files were passed.
    std::vector<int> placed;
    for (size_t i = 0; i < doc->images.size(); ++i)
        if (std::find(doc->connectedImages.begin(), doc->connectedImages.end(), doc->images[i]) !=
            doc->connectedImages.end())
            placed.push_back(int(i));
    // Comparing relative rotations makes the result independent of how the panorama as a whole is
    // turned. With all 22 views placed there are 22 * 21 / 2 = 231 pairs; with fewer than two
    // there are none, and 0 is printed.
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
    // Both the median and the maximum are read by position, so the list must be sorted. For an
    // even count the upper of the two middle values is taken: of four errors, the one at index 2.
    std::sort(errors.begin(), errors.end());
    // May be null when no images were linked; the RMS error is then shown as -1.
    const cbl::VXMatching::PairSet* set = doc->imageMatch->getLargestImgSet();
    std::printf("views placed       %zu of 22\n", placed.size());
    std::printf("pairwise error     median %.4f deg, max %.4f deg (%zu pairs)\n",
                errors.empty() ? 0.0 : errors[errors.size() / 2], errors.empty() ? 0.0 : errors.back(), errors.size());
    std::printf("hfov               %.3f deg\n", placed.empty() ? 0.0 : doc->images[size_t(placed[0])]->projection.hFov);
    // Control-point errors are kept as 100 / 1.5 of a residual over the image width.
    const double rms = set ? set->rms : -1.0;
    // Undoes that scale for an image 1200 pixels wide: a stored value of 1.0 is 0.015 of the
    // width, or 18 px.
    std::printf("set rms            %.4f (%.2f px at 1200 px)\n", rms, rms * 1200.0 * 1.5 / 100.0);
    std::printf("load               %.0f ms\n", msBetween(start, loaded));
    std::printf("detection          %.0f ms\n", msBetween(at[0], at[1]));
    std::printf("matching           %.0f ms\n", msBetween(at[1], at[2]));
    std::printf("alignment          %.0f ms\n", msBetween(at[2], at[3]));
    std::printf("exposure           %.0f ms\n", msBetween(at[3], at[4]));
    std::printf("stitch total       %.0f ms (alignment phases %.0f ms)\n", msBetween(loaded, done),
                msBetween(loaded, at[3]));
    std::printf("peak memory        %.0f MB (aligned)\n", vxbench::peakMegabytes());

    // The render with the command line's settings: interpolation 1, no gap filling, 8-bit,
    // spherical, scale 1.0, the crop of calcCrop; once with each blender the disk switch picks.
    cbl::VXRenderer::DiskStreamImgManager::initialize(g_temp);
    // Interpolation and gap filling exist both in the global settings and in the document's
    // options; both are set so that they agree whichever one is read.
    cbl::globalConfig.stitch.interpolation = 1;
    cbl::globalConfig.stitch.fillGaps = 0;
    o.panoConfig.interpolation = 1;
    o.panoConfig.fillGaps = 0;
    o.pixelType = cbl::tPixelType::pixRGBA8;
    o.cylindricalOutput = 0;
    o.panoConfig.renderScale = 1.0;
    // The crop is computed before the size is asked for, so that the megapixels used for every
    // speed below belong to the cropped section.
    doc->calcCrop(false);
    int rw = 0, rh = 0;
    cbl::_tFOVSection blendSection;
    doc->renderDiskSize(rw, rh, blendSection);
    // Converting first makes this a floating-point product; two large int sides could overflow.
    const double mp = double(rw) * rh / 1e6;
    std::printf("render section     pan %.2f..%.2f, tilt %.2f..%.2f\n", doc->section.panMin, doc->section.panMax,
                doc->section.tiltMin, doc->section.tiltMax);
    std::printf("render size        %d x %d (%.1f MP)\n", rw, rh, mp);
    // Installed only now, so progress during stitching never reaches g_lastProgress.
    panoInterface.setProgress = markProgress;
    double multiBandJpeg = 0.0;
    // Both passes render the same aligned document; only the adaptive switch differs. The peak is
    // reset once per pass and therefore covers the render to memory as well as the JPEG.
    for (const bool disk : {false, true}) {
        const char* name = disk ? "disk" : "multi-band";
        o.panoConfig.adaptive = disk;
        vxbench::resetPeakMemory();
        g_marks.clear();
        const Clock::time_point r0 = Clock::now();
        const bool rendered = doc->render();
        const Clock::time_point r1 = Clock::now();
        const RenderPhases memory = renderPhases(r0, r1);
        // A render that reports success but leaves no panorama image is also shown as failed. The
        // speed is megapixels over seconds: 24 MP in 3000 ms is 8 MP/s.
        std::printf("%-10s memory  %.0f ms, %.2f MP/s%s: set-up %.0f, blend %.0f, restore + to memory %.0f ms\n",
                    name, msBetween(r0, r1), mp / (msBetween(r0, r1) / 1000.0),
                    rendered && doc->panoImage ? "" : ", FAILED", memory.setUp, memory.blend, memory.rest);
        ImageSaving saving;
        const std::wstring jpeg = g_temp + (disk ? L"sphere_disk.jpg" : L"sphere.jpg");
        g_marks.clear();
        const Clock::time_point j0 = Clock::now();
        const bool saved =
            saving.saveDiskRenderImgAndFlash(*formats, doc, nullptr, jpeg, formats->jpegId, nullptr, true);
        const Clock::time_point j1 = Clock::now();
        const RenderPhases file = renderPhases(j0, j1);
        std::printf("%-10s JPEG    %.0f ms, %.2f MP/s%s: set-up %.0f, blend %.0f, restore + write %.0f ms\n", name,
                    msBetween(j0, j1), mp / (msBetween(j0, j1) / 1000.0), saved ? "" : ", FAILED", file.setUp,
                    file.blend, file.rest);
        std::printf("%-10s peak    %.0f MB\n", name, vxbench::peakMegabytes());
        // Kept for the combined total after the loop, which counts this blender only.
        if (!disk)
            multiBandJpeg = msBetween(j0, j1);
    }
    panoInterface.setProgress = nullptr;
    std::printf("aligned + rendered %.0f ms (load excluded; multi-band blender to JPEG)\n",
                msBetween(loaded, done) + multiBandJpeg);
    std::printf("cores              %d\n", cores);
    // Stopped before the layer drawing, so those figures are taken without the pool's threads.
    cbl::ThreadPool::pool.stop();
    benchLayerDrawing();
    return 0;
}
