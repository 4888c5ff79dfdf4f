/*
 * Takes a multi-row panorama document through its stages and back again. startStitch backs up the
 * working images; the restore methods go through restoreTo, which drops the rendered panorama,
 * sets the earlier state and reloads released pixels, and each then refreshes what depends on that
 * state. Other methods derive the render and view sizes, the exposure tables and the grid
 * placement from the options and the connected images. stitchState ties them together, as it
 * decides what may be undone, which size applies and which focal length is used.
 */
#include "engine/document/multirow/panorama_multi_row.h"

#include "engine/document/global_config.h"
#include "engine/features/feature_match.h"
#include "engine/features/image_match.h"
#include "engine/features/orb_detector.h"
#include "engine/geometry/exposure_correction.h"
#include "engine/geometry/image_distortion.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/imaging/parallel/compute_parallel.h"
#include "engine/document/thumbnail_layout.h"

#include <algorithm>
#include <atomic>
#include <cinttypes>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <memory>
#include <mutex>

namespace cbl {

namespace {

// A size in pixels from a computed value; 0 for NaN, infinity or anything outside int.
int toPixels(double v)
{
    // The range is tested before the cast because converting a double that does not fit an int is
    // undefined.
    if (!std::isfinite(v) || v < 0.0 || v >= static_cast<double>(INT_MAX))
        return 0;
    return static_cast<int>(v);
}

// A reload that failed may leave freshly allocated rows behind: make them transparent.
void clearPixels(PanoImage* image)
{
    if (!image->hasPixels())
        return;
    int bytesPerPixel = 0;
    int channels = 0;
    getPixelProperties(image->pixelType, bytesPerPixel, channels);
    const size_t rowBytes = static_cast<size_t>(image->width) * static_cast<size_t>(bytesPerPixel);
    for (int32_t y = 0; y < image->height; ++y)
        std::memset(image->row<unsigned char>(y), 0, rowBytes);
}

} // namespace

PanoramaMultiRow::PanoramaMultiRow(const std::wstring& documentName, int documentNumber,
                                   PanoramaStatus& documentStatus, PanoramaOptions& documentOptions,
                                   PanoramaMetadata& documentMetadata)
    : PanoramaBase(documentName, documentNumber, documentStatus, documentOptions, documentMetadata),
      progress{0.0, 0.0, 0.0}, orientation(&connectedImages)
{
    panoramaType = 2;
    // The registration options are filled in before the feature matcher is constructed from a
    // pointer to them.
    SetRegistrationQuality(&options->registration, options->panoConfig.detection);
    featureMatch = new VXDetection::FeatureMatch(&options->registration);
    imageMatch = new VXMatching::ImageMatch(&images);
    grid.attach(&images, &connectedImages);
}

PanoramaMultiRow::~PanoramaMultiRow()
{
    delete featureMatch;
    delete imageMatch;
}

bool PanoramaMultiRow::startStitch()
{
    deleteWorkingBackups();
    const wchar_t* temp = panoInterface.panoTempPath ? panoInterface.panoTempPath() : nullptr;
    const auto* settings = static_cast<const StitchSettings*>(panoInterface.minOverlap);
    const int64_t pid = settings ? settings->processId : globalConfig.stitch.processId;
    char ids[96];
    // Process id, document number and object address together keep the backup names of documents
    // open at the same time apart, even across processes that share the temporary folder.
    std::snprintf(ids, sizeof ids, "%0" PRIx64 "_%d_%0" PRIxPTR, static_cast<uint64_t>(pid),
                  status->documentNumber, reinterpret_cast<uintptr_t>(this));
    std::wstring prefix = temp ? temp : L"";
    prefix += L"pan";
    // The identifiers consist of ASCII digits, letters and signs only, so widening them character
    // by character is exact.
    prefix += std::wstring(ids, ids + std::strlen(ids));
    prefix += L"_oi_";
    const bool written = backupAll(prefix, false);
    // The state moves on whether or not all backups were written; only the return value tells.
    status->stitchState = 2;
    return written;
}

bool PanoramaMultiRow::restoreTo(int minimum, int target)
{
    // A document that never got as far as minimum has nothing to undo, which counts as success.
    if (status->stitchState < minimum)
        return true;
    delete panoImage;
    panoImage = nullptr;
    options->setViewerView(nullptr, 0);
    // The state has to be set before SizeUpdate runs, since that picks its layout from it; at 12
    // and above it would ask for the panorama deleted here.
    status->stitchState = target;
    bool result = true;
    // Any image without pixels, not only the first: a working image left empty draws black.
    const bool released = std::any_of(images.begin(), images.end(), [](const InputImage* image) {
        return image && image->workImage && !image->workImage->hasPixels();
    });
    if (released) {
        result = reloadWorkingImages();
        SizeUpdate();
    }
    return result;
}

void PanoramaMultiRow::returnFreedMemory()
{
#if defined(__GLIBC__)
    // Buffers of 4 MB and more (images, pyramids, source copies) are mapped from the system and
    // go back to it when freed. By default the allocator raises that bound to the largest buffer
    // freed so far and keeps the later ones in its arenas, so that a render would stand on top
    // of what detection left (a third more peak on the 6 MP sphere).
    static const bool mapped = mallopt(M_MMAP_THRESHOLD, 4 << 20) != 0;
    (void)mapped;
    // The threshold concerns large buffers only; the trim gives back what smaller ones left free
    // in the heap.
    malloc_trim(0);
#endif
}

bool PanoramaMultiRow::reloadWorkingImages()
{
    // Each image reads its own backup, so they load side by side.
    std::atomic<bool> result{true};
    // The flag is atomic, but the vector is not made for concurrent appends, so each push_back
    // takes this lock.
    std::mutex lostLock;
    std::vector<std::wstring> lost;
    const LoopBody reloadOne = [&](int i, void*) {
        InputImage* image = images[size_t(i)];
        PanoImage* work = image ? image->workImage : nullptr;
        if (!work || work->hasPixels())
            return;
        // The backup comes first; the photograph is loaded and scaled only when that fails.
        if (work->reload(work->fileInfo.backup, colorManagement) || reloadFromPhotograph(*image))
            return;
        clearPixels(work);
        result = false;
        const std::lock_guard<std::mutex> lock(lostLock);
        lost.push_back(work->fileInfo.fileName);
    };
    ComputeParallel::forShared(0, int(images.size()), 0, reloadOne, nullptr);
    // The loads finish in any order, so the names are sorted to make the message the same each
    // time.
    std::sort(lost.begin(), lost.end());
    showUnreloadedImages(lost);
    return result;
}

bool PanoramaMultiRow::reloadFromPhotograph(InputImage& image)
{
    // A multi-row stitch never changes the working pixels: the scaled photograph is the same
    // picture as the lost backup.
    PanoImage* full = image.fullImage;
    PanoImage* work = image.workImage;
    if (!full || !work || work->width < 1 || work->height < 1)
        return false;
    // Remembers whether the photograph was already in memory: pixels loaded just for the scaling
    // are released again, while those that were there before stay.
    const bool resident = full->hasPixels();
    try {
        if (!resident && (!full->reload(full->fileInfo.backup, colorManagement) || !full->hasPixels()))
            return false;
        std::unique_ptr<PanoImage> scaled(full->scale(work->width, work->height, false, nullptr, tPixelType::pixRGBA8));
        if (!resident)
            full->freeMemory();
        // The working image keeps its own width and height, so rows of another size must not be
        // moved into it.
        if (!scaled || !scaled->hasPixels() || scaled->width != work->width || scaled->height != work->height)
            return false;
        work->transferPixelData(scaled.get());
    } catch (const std::exception&) {
        if (!resident)
            full->freeMemory();
        return false;
    }
    // The new pixels come from the photograph, so the mask has to be applied after the transfer.
    image.mask.apply(work);
    return work->hasPixels();
}

bool PanoramaMultiRow::restoreStarted()
{
    if (status->stitchState < 3)
        return true;
    // The one restore that ends below its minimum: state 3 or higher returns to 2, and the image
    // projections are reset to match.
    const bool result = restoreTo(3, 2);
    resetImageProjections();
    return result;
}

bool PanoramaMultiRow::restoreGAligned()
{
    if (status->stitchState < 5)
        return true;
    const bool result = restoreTo(5, 5);
    // The lookup tables are only marked invalid here, whereas restoreExposureCorrected rebuilds
    // them.
    for (InputImage* image : images)
        if (image && image->workImage)
            image->workImage->lutValid = false;
    return result;
}

bool PanoramaMultiRow::restoreExposureCorrected()
{
    if (status->stitchState < 10)
        return true;
    const bool result = restoreTo(10, 10);
    UpdateImgLUTs();
    if (panoInterface.updateThumbnail)
        panoInterface.updateThumbnail();
    return result;
}

bool PanoramaMultiRow::restoreCropped()
{
    if (status->stitchState < 10)
        return true;
    const bool result = restoreTo(10, 10);
    calcCrop(false);
    return result;
}

double PanoramaMultiRow::circumference() const
{
    if (connectedImages.empty() || !connectedImages[0])
        return 10.0;
    const InputImage* first = connectedImages[0];
    const double w = first->dimension(inputFull).width;
    const double f = first->projection.hFov;
    const VXRegistration::ImageDistortion* lens = first->projection.distortion;
    const bool fisheye = lens && (lens->lensType == VXRegistration::lensFullFrameFisheye ||
                                  lens->lensType == VXRegistration::lensCircularFisheye);
    // The result is 2 pi times the focal length in pixels. For 4000 pixels over 90 degrees the
    // linear case gives 16000, and the rectilinear case below has a focal length of 2000 and gives
    // about 12566.
    if (first->projection.type == transSpherical || fisheye)
        return w / (f * kPi / 180.0) * 2.0 * kPi;
    return w / (2.0 * std::tan(f * kPi / 360.0)) * 2.0 * kPi;
}

void PanoramaMultiRow::projectedRenderSize(int& width, int& height, _tmapping*)
{
    const double c = circumference();
    const double span = section.panMax - section.panMin;
    // Written as a negation so that a NaN span also ends in a size of 0.
    if (!(span > 0.0)) {
        width = height = 0;
        return;
    }
    double w = c * span / 360.0 * options->panoConfig.renderScale;
    // A full turn gets an even width: 12567.8 is cut to 12567 and raised to 12568. The bound of
    // INT_MAX - 1 leaves room for that added pixel.
    if (span == 360.0 && std::isfinite(w) && w >= 0.0 && w < static_cast<double>(INT_MAX) - 1.0) {
        const int even = static_cast<int>(w);
        w = even + (even & 1);
    }
    double h;
    if (sphericalLayout) {
        h = (section.tiltMax - section.tiltMin) * w / span;
    } else {
        // This narrows the stored section itself, not a copy. Tangents grow without limit towards
        // 90 degrees, so the tilts are held within 70; the differing inner bounds keep tiltMin at
        // most 65 and tiltMax at least -65.
        section.tiltMin = std::clamp(section.tiltMin, -70.0, 65.0);
        section.tiltMax = std::clamp(section.tiltMax, -65.0, 70.0);
        // w divided by the span in radians is the cylinder's radius. A full turn 12566 wide has
        // radius 2000, so tilts from -45 to 45 give a height of about 4000.
        h = (std::tan(section.tiltMax * kDegToRad) - std::tan(section.tiltMin * kDegToRad)) * w / (span * kDegToRad);
    }
    width = toPixels(w);
    height = toPixels(h);
    // If one side is unusable both become 0, so a caller can test either.
    if (width == 0 || height == 0)
        width = height = 0;
}

std::pair<int32_t, int32_t> PanoramaMultiRow::SizeUpdate()
{
    const int32_t oldWidth = docWidth;
    const int32_t oldHeight = docHeight;
    // Worked out in 64 bits, so image counts times thumbnail sizes cannot overflow before the
    // clamp at the end.
    int64_t width = docWidth;
    int64_t height = docHeight;
    // From state 12 on the rendered panorama sets the size whatever the view; only before that
    // does mainView choose.
    if (status->stitchState >= 12) {
        width = panoImage ? panoImage->width : 0;
        height = panoImage ? panoImage->height : 0;
    } else if (status->mainView == 2) {
        const double c = connectedImages.empty() ? 10.0 : circumference();
        width = toPixels(c);
        // The long constant is the tangent of 70 degrees, the tilt limit projectedRenderSize uses,
        // so the cylinder's height runs from -70 to 70. A sphere is half as high as it is wide.
        height = sphericalLayout ? toPixels(c * 0.5) : toPixels(c / (2.0 * kPi) * 2.747477419454621 * 2.0);
    } else if (status->mainView == 1) {
        width = height = 10;
    } else if (status->mainView == 0) {
        const int64_t n = static_cast<int64_t>(images.size());
        const int64_t t = ThumbnailLayout::thumbSize();
        const int64_t line = ThumbnailLayout::lineSpacing();
        const int64_t columns = std::max(1, thumbColumns);
        auto ceilDiv = [](int64_t a, int64_t b) { return (a + b - 1) / b; };
        if (n == 0) {
            width = height = 10;
        } else if (status->stitchState > 4) {
            width = cloudWidth;
            height = cloudHeight;
        } else if (grid.enabled) {
            const int64_t rows = std::max(1, grid.rows);
            const int64_t cols = std::max(1, grid.columns);
            const int64_t gridImages = std::max<int64_t>(0, n - std::max(0, grid.startImage));
            const int64_t m = std::min(gridImages, rows * cols);
            int64_t across, down;
            // Ten images in a grid of 3 rows and 4 columns give 4 across and ceil(10 / 4) = 3 down
            // when rows fill first; in order 1 it is ceil(10 / 3) = 4 across and 3 down.
            if (grid.order == 0) {
                across = std::min(gridImages, cols);
                down = ceilDiv(m, cols);
            } else if (grid.order == 1) {
                across = ceilDiv(m, rows);
                down = std::min(gridImages, rows);
            } else {
                across = std::min(gridImages, cols);
                down = std::min(gridImages, rows);
            }
            width = across * (t + 8) + 8;
            height = down * (t + 8) + line + 8;
            // When some images lie outside the grid, the view is extended below it by a strip with
            // room for all n thumbnails.
            if (m < n) {
                const int64_t stripWidth = std::min(n, columns) * (t + 4) + 4;
                const int64_t stripHeight = ceilDiv(n, columns) * (t + 4);
                width = std::max(width, stripWidth);
                height = height + line + stripHeight + 20;
            }
        } else {
            width = std::min(n, columns) * (t + 4) + 4;
            // The division counts the rows after the first: ten images in four columns give 9 / 4
            // = 2 more, three in all.
            height = t + 8 + ((n - 1) / columns) * (t + 4);
        }
    }
    docWidth = static_cast<int32_t>(std::clamp<int64_t>(width, 0, INT32_MAX));
    docHeight = static_cast<int32_t>(std::clamp<int64_t>(height, 0, INT32_MAX));
    // The thumbnail is refreshed only when the clamped size has really changed.
    if ((docWidth != oldWidth || docHeight != oldHeight) && panoInterface.updateThumbnail)
        panoInterface.updateThumbnail();
    return {docWidth, docHeight};
}

void PanoramaMultiRow::updateImageLUT(InputImage* image)
{
    VXRegistration::ExposureCorrection* e = image->projection.exposure;
    if (!e)
        return;
    const _panoconfig& p = options->panoConfig;
    e->fitWeight = p.exposureAutoMatch ? options->exposureMatchAmount : 0.0;
    double k = 1.0;
    if (p.exposureAutoCorrect) {
        const double a = p.exposureCorrectionAmount / 100.0;
        // Blends between no correction and the full gain: an amount of 50 with a gain of 1.4 gives
        // 0.5 + 0.5 * 1.4 = 1.2.
        k = (1.0 - a) + a * p.exposureGain;
    }
    // The offset acts as a power of two in steps of 80: 80 halves the factor and -80 doubles it.
    e->panoExposure = 1.0 / std::pow(2.0, p.exposureOffset / 80.0) * k;
    e->blackLevel = p.blackLevel;
    e->whiteLevel = p.whiteLevel;
    e->blackLevelD = p.blackLevel;
    e->useFitWB = options->whiteBalanceAutoCorrect && options->whiteBalanceMatched;
    for (int c = 0; c < 3; ++c)
        e->panoWB[c] = 1.0 / options->exposureValues[c];
    // Must come last, as the tables are to reflect the fields set above.
    e->updateLUTs();
}

void PanoramaMultiRow::UpdateImgLUTs()
{
    for (InputImage* image : connectedImages)
        if (image && image->workImage)
            updateImageLUT(image);
}

void PanoramaMultiRow::UpdateImgLUTs(int index)
{
    // Both -1 and -2 stand for every connected image. Other values index connectedImages, not
    // images, and are ignored when out of range.
    if (index == -1 || index == -2) {
        UpdateImgLUTs();
        return;
    }
    if (index < 0 || static_cast<size_t>(index) >= connectedImages.size())
        return;
    InputImage* image = connectedImages[static_cast<size_t>(index)];
    if (image && image->workImage)
        updateImageLUT(image);
}

void PanoramaMultiRow::updateConnectedImagesFromGrid()
{
    if (images.empty())
        return;
    const int first = grid.startImage;
    // The grid's first image supplies the pixel size for the steps, so without its working image
    // the grid is left as it was.
    if (first < 0 || static_cast<size_t>(first) >= images.size() || !images[static_cast<size_t>(first)] ||
        !images[static_cast<size_t>(first)]->workImage)
        return;
    const _panoconfig& p = options->panoConfig;
    // Up to state 2 the manual focal length counts, later the one in focalLength. The negated test
    // below also catches NaN and falls back to 40.
    double focal = status->stitchState <= 2 ? p.manualFocalLength : p.focalLength;
    if (!(focal > 0.0))
        focal = 40.0;
    const double diagonal = std::max(1.0, std::sqrt(p.sensorWidth * p.sensorWidth + p.sensorHeight * p.sensorHeight));
    const PanoImage* reference = images[static_cast<size_t>(first)]->workImage;
    const double w = reference->width;
    const double h = reference->height;
    // Converts the focal length to pixels through the ratio of the diagonals. A 36 x 24 sensor,
    // 6000 x 4000 pixels and a focal length of 40 give about 6667, hence steps of roughly 48.5 and
    // 33.4 degrees for a rectilinear lens.
    double pixels = std::sqrt(w * w + h * h) / diagonal * focal;
    if (pixels == 0.0)
        pixels = 1.0;
    double hStep, vStep;
    if (options->lensKind == 3 || options->lensKind == 4) {
        // For these lens kinds the angle grows linearly with the pixels: 6000 / 6667 is 0.9
        // radians, or about 51.6 degrees.
        hStep = w / pixels * kRadToDeg;
        vStep = h / pixels * kRadToDeg;
    } else {
        hStep = 2.0 * std::atan(w / (2.0 * pixels)) * kRadToDeg;
        vStep = 2.0 * std::atan(h / (2.0 * pixels)) * kRadToDeg;
    }
    grid.updateGridImages(images, &connectedImages, hStep, vStep, true);
}

void PanoramaMultiRow::calcCrop(bool)
{
    // The argument is ignored: the crop is always the exact one, measured on a rendered coverage
    // image.
    orientation.calcCrop(section, options->cylindricalOutput != 0, true);
}

void PanoramaMultiRow::reset()
{
    PanoramaBase::reset();
    // Applied after the base reset, so nothing that does to the options can overwrite it.
    SetRegistrationQuality(&options->registration, options->panoConfig.detection);
    redetect = false;
    connectedImages.clear();
}

void PanoramaMultiRow::resetAlignAutomatic()
{
    bool chosen = false;
    for (InputImage* image : images) {
        if (!image)
            continue;
        const bool connected =
            std::find(connectedImages.begin(), connectedImages.end(), image) != connectedImages.end();
        if (connected && !chosen) {
            // At most one image, the first connected one in document order, has its three low bits
            // cleared; all others, unconnected ones included, get them set. Without connected
            // images every image has them set. Higher bits are left alone.
            image->optimizeFlags &= ~7;
            chosen = true;
        } else {
            image->optimizeFlags |= 7;
        }
    }
}

} // namespace cbl

namespace cbl {

void PanoramaMultiRow::extractImageFeaturesWORB(std::vector<VXDetection::Feature*>& features, PanoImage& image,
                                                double detectionScale, _trect&, _CircularCrop*)
{
    // The rectangle and the circular crop play no part here; only the image, the scale and the
    // feature budget reach the detector.
    VXDetection::extractBinaryFeatures(features, image, detectionScale, options->registration.featureBudget);
}

} // namespace cbl
