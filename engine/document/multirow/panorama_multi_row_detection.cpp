// Keypoints of every image of a multi-row document at one detection scale, and the sky
// weighting of those keypoints before matching.
#include "engine/document/multirow/panorama_multi_row.h"

#include "common/timer.h"
#include "engine/features/hessian_detector.h"
#include "engine/imaging/host/debug_message.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/imaging/parallel/compute_parallel.h"
#include "engine/imaging/parallel/thread_slot.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <memory>

namespace cbl {

namespace {

// Shared by the work items of one detection run; two runs never overlap.
struct DetectionRecord {
    // The document outlives the run; the record only points at it, and the work items read its
    // images, options and detection scale through this pointer.
    PanoramaMultiRow* document = nullptr;
    bool redetect = false;
    bool useCircle = false;
    _tprogress_info* progress = nullptr;
};
// Global because detection_progress receives no data pointer; the work items get the same record
// through their argument.
DetectionRecord detectionRecord;

// Rounds to the nearest pixel and can give 0: a side of 4 at scale 0.08 becomes 0.82, cut to 0.
int scaledSide(int side, double scale) { return static_cast<int>(side * scale + 0.5); }

// The detector's keep-alive reaches the host only from a thread that is no pool worker: the
// user interface must not be touched from the workers.
void detectorKeepAlive(int done, int total)
{
    if (threadPoolSlot == 0)
        regprocfunc(done, total);
}

} // namespace

// The text is the untranslated source string, so callers mark it with QT_TRANSLATE_NOOP for the
// translation lookup here.
void PanoramaMultiRow::setStatusText(const char* text)
{
    if (panoInterface.setStatus)
        panoInterface.setStatus(QCoreApplication::translate("PanoramaMultiRow", text).toStdWString().c_str());
}

int PanoramaMultiRow::detectionSize() const
{
    const _REGISTRATION_CONFIG& c = options->registration;
    return c.detectorKind == 0 ? c.hessianImageSize : c.binaryImageSize;
}

void PanoramaMultiRow::filterByImageCircle(std::vector<VXDetection::Feature*>& list, const _CircularCrop& circle,
                                           int w, int h)
{
    // Written as a negated test so that NaN values also count as no circle; the list then stays as
    // it is, marks included.
    if (!(circle.centreX >= 0.0 && circle.radius > 0.0))
        return;
    // The circle is stored as fractions, the centre of the width and height and the radius of half
    // the shorter side, so it fits the image at any scale. For 3000 x 2000 with centre 0.5, 0.5
    // and radius 1, r is 970 and g 174.6. A keypoint at (1500, 1900) lies inside the circle, 900
    // from its centre, but goes because it is only 70 from the lowest point (1500, 1970).
    const float cx = static_cast<float>(w * circle.centreX);
    const float cy = static_cast<float>(h * circle.centreY);
    const float r = static_cast<float>(circle.radius * static_cast<float>(std::min(w, h) * 0.5) * 0.97);
    const float g = static_cast<float>(r * 0.18);
    size_t kept = 0;
    for (VXDetection::Feature* f : list) {
        const double dx = double(f->x) - cx, dy = double(f->y) - cy, dyLow = double(f->y) - (double(cy) + r);
        if (std::sqrt(dx * dx + dy * dy) < r && std::sqrt(dx * dx + dyLow * dyLow) > g) {
            f->mark = 0;
            // Compacts in place: kept never passes the read position, so no unread pointer is
            // overwritten.
            list[kept++] = f;
        } else {
            VXDetection::destroyFeature(f);
        }
    }
    // Cuts off the tail, whose pointers are either destroyed or already moved to the front.
    list.resize(kept);
}

void detection_progress(int done, int)
{
    const DetectionRecord& r = detectionRecord;
    if (!panoInterface.setProgress || !r.document || !r.progress)
        return;
    // At least 1, so that an empty document does not divide by zero. With start 0.25 and end 0.75,
    // 5 of 10 images report 50.
    const double n = std::max<size_t>(r.document->images.size(), 1);
    const _tprogress_info& p = *r.progress;
    panoInterface.setProgress(static_cast<int>((p.start + (p.end - p.start) * done / n) * 100.0),
                              static_cast<int>(p.total * 100.0));
}

// Each item changes only the image at its own index, which lets the items run in parallel without
// a lock.
void detection_loop(int index, void* data)
{
    const auto& record = *static_cast<DetectionRecord*>(data);
    PanoramaMultiRow& doc = *record.document;
    InputImage* image = doc.images.at(static_cast<size_t>(index));
    if (!image)
        return;
    if (record.redetect)
        image->features.deleteAll();
    PanoImage* full = image->fullImage;
    // Images that still have keypoints are skipped, so a repeated run without redetect only fills
    // in the missing ones.
    if (!image->features.empty() || !full)
        return;
    bool reloaded = false;
    // Pixels may have been released earlier. They are read back for this item alone and released
    // again on the way out, so memory use does not grow with the number of images.
    if (!full->hasPixels()) {
        // A failed reload leaves no rows worth analysing: the image stays without keypoints.
        if (!full->reload(full->fileInfo.backup, doc.colorManagement) || !full->hasPixels()) {
            full->freeMemory();
            return;
        }
        reloaded = true;
    }
    const double scale = doc.detectionScale;
    // A sliver beside far larger images scales to no pixels: it stays without keypoints.
    if (scale < 1.0 && (scaledSide(full->width, scale) < 1 || scaledSide(full->height, scale) < 1)) {
        if (reloaded)
            full->freeMemory();
        return;
    }
    std::unique_ptr<PanoImage> scaled;
    // At scale 1 no copy is made and the full image itself is analysed.
    if (scale < 1.0)
        scaled.reset(full->scale(scaledSide(full->width, scale), scaledSide(full->height, scale), false, nullptr,
                                 full->pixelType));
    PanoImage& source = scaled ? *scaled : *full;
    _REGISTRATION_CONFIG& config = doc.options->registration;
    if (config.detectorKind == 1) {
        _trect region{0, 0, source.width, source.height};
        // Passes the scale along because this call returns positions on the full image; the
        // mapping further down is only for the other detector.
        doc.extractImageFeaturesWORB(image->features, source, scale, region, nullptr);
    } else {
        std::unique_ptr<VXDetection::byteImage> grey(source.tobyteImage(false));
        const int w = source.width, h = source.height;
        const _CircularCrop circle = image->projection;
        // Works with the size of the analysed image, so it has to see the positions before they
        // are mapped to the full image.
        const auto prune = [&](std::vector<VXDetection::Feature*>& list) {
            if (record.useCircle)
                PanoramaMultiRow::filterByImageCircle(list, circle, w, h);
        };
        VXDetection::detectHessianFeatures(image->features, grey.get(), image->mask.bitmap,
                                           !doc.options->maskControlPoints, config, detectorKeepAlive, prune);
        if (scale < 1.0) {
            // Pixel i of the scaled copy averages the full pixels of [i, i + 1) * ratio, so its
            // centre lies at (i + 0.5) * ratio - 0.5 in the full image.
            const double rx = double(full->width) / w, ry = double(full->height) / h;
            for (VXDetection::Feature* f : image->features) {
                // With a full width of 4000 and a scaled width of 1000, x = 10 becomes 41.5, the
                // middle of full pixels 40 to 43.
                f->x = static_cast<float>((f->x + 0.5) * rx - 0.5);
                f->y = static_cast<float>((f->y + 0.5) * ry - 0.5);
            }
        }
    }
    scaled.reset();
    if (reloaded)
        full->freeMemory();
}

void PanoramaMultiRow::featureExtractionAndDescription(bool)
{
    const int64_t started = Timer::now();
    setStatusText(QT_TRANSLATE_NOOP("PanoramaMultiRow", "Bilder analysieren..."));
    if (panoInterface.setProgress)
        panoInterface.setProgress(static_cast<int>(progress.start * 100.0), static_cast<int>(progress.total * 100.0));
    const int size = detectionSize();
    detectionScale = 1.0;
    // One scale serves all images, set by the longest side, so their relative sizes are kept. With
    // a size of 2000, a 4000 x 3000 image gives 0.5, and a 2400 x 1600 image beside it is analysed
    // at 1200 x 800.
    for (const InputImage* image : images) {
        const PanoImage* full = image ? image->fullImage : nullptr;
        if (!full || (full->width <= size && full->height <= size))
            continue;
        detectionScale = std::min(detectionScale, double(size) / std::max(full->width, full->height));
    }
    // Must be filled before the loop starts, since work items and progress both read it.
    detectionRecord = {this, redetect, true, &progress};
    ComputeParallel::forInterleaved(0, static_cast<int>(images.size()), 0, detection_loop, &detectionRecord,
                                    detection_progress, 1);
    debug_message("total descriptor time: %d ms\n", static_cast<int>(Timer::now() - started));
    // The request holds for one run; left set, the next run would discard the keypoints again.
    redetect = false;
}

bool PanoramaMultiRow::isSkyColour(float r, float g, float b)
{
    const float v = std::max({r, g, b});
    const float delta = v - std::min({r, g, b});
    const float s = v > 0.0f ? delta / v : 0.0f;
    // Greys and black leave here, which also keeps delta from being zero in the divisions below.
    if (s == 0.0f)
        return false;
    float hue;
    if (r == v)
        hue = 60.0f * (g - b) / delta;
    else if (g == v)
        hue = 60.0f * (b - r) / delta + 120.0f;
    else
        hue = 60.0f * (r - g) / delta + 240.0f;
    if (hue < 0.0f)
        hue += 360.0f;
    else if (hue > 360.0f)
        hue -= 360.0f;
    // Example: (0.4, 0.6, 0.9) has v 0.9, s 0.56 and hue 216, so it counts as sky. The upper limit
    // on v rejects channels at full value.
    return hue >= 200.0f && hue <= 219.0f && s >= 0.05f && s <= 0.6f && v >= 0.3f && v <= 0.99f;
}

void PanoramaMultiRow::applySkyWeighting()
{
    const float skyWeight = static_cast<float>(0.5 * options->registration.skyWeight);
    for (InputImage* image : images) {
        const PanoImage* work = image ? image->workImage : nullptr;
        const PanoImage* full = image ? image->fullImage : nullptr;
        if (!work || !full || !work->hasPixels() || work->width < 1 || work->height < 1)
            continue;
        // Keypoints lie on the full image while colours come from the working image, so positions
        // are divided by these ratios.
        const double sx = double(full->width) / work->width, sy = double(full->height) / work->height;
        const bool sixteen = work->bytesPerPixel == 8;
        for (VXDetection::Feature* f : image->features) {
            const int kx = static_cast<int>(f->x / sx + 0.5), ky = static_cast<int>(f->y / sy + 0.5);
            int64_t sum[3] = {0, 0, 0};
            int64_t k = 0;
            // The block is clipped at the borders: a keypoint on the corner pixel averages 9
            // pixels instead of 25, and one far outside averages none and keeps its weight.
            for (int y = std::max(ky - 2, 0); y <= std::min(ky + 2, work->height - 1); ++y)
                for (int x = std::max(kx - 2, 0); x <= std::min(kx + 2, work->width - 1); ++x) {
                    if (sixteen) {
                        const uint16_t* p = work->row<uint16_t>(y) + size_t(x) * 4;
                        // The high byte brings 16-bit channels to the 0 to 255 range of the other
                        // branch.
                        sum[0] += p[2] >> 8;
                        sum[1] += p[1] >> 8;
                        sum[2] += p[0] >> 8;
                    } else {
                        const uint32_t p = work->row<uint32_t>(y)[x];
                        sum[0] += (p >> 16) & 255;
                        sum[1] += (p >> 8) & 255;
                        sum[2] += p & 255;
                    }
                    ++k;
                }
            if (k == 0)
                continue;
            float mean[3];
            // Adding k / 2 rounds the mean to nearest: a sum of 1013 over 9 pixels gives 113, not
            // 112.
            for (int c = 0; c < 3; ++c)
                mean[c] = static_cast<float>(((sum[c] + k / 2) / k) & 255) / 255.0f;
            if (isSkyColour(mean[0], mean[1], mean[2]))
                f->weight = skyWeight;
        }
    }
}

} // namespace cbl
