// The multi-row stitching driver: resumes from the stitch state through detection, matching,
// alignment, refinement, levelling and exposure correction, and the alignment steps it shares
// with the optimise command.
#include "engine/document/multirow/panorama_multi_row.h"

#include "common/timer.h"
#include "engine/document/global_config.h"
#include "engine/document/render_info.h"
#include "engine/features/feature_match.h"
#include "engine/features/hessian_detector.h"
#include "engine/features/image_match.h"
#include "engine/geometry/image_distortion.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/registration/crop_detection.h"
#include "engine/registration/image_adjustment.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace cbl {

void regprocfunc(int done, int total)
{
    if (panoInterface.setProgress)
        panoInterface.setProgress(done, total);
}

void addmissinglink_procfunc(int done, int total)
{
    if (panoInterface.setProgress)
        panoInterface.setProgress(done, total);
}

// Ignores its arguments and reports -1, -1, since adding links has no known total to measure
// against.
void progress_update(int, int)
{
    if (panoInterface.setProgress)
        panoInterface.setProgress(-1, -1);
}

namespace {

bool isFisheyeLens(int kind) { return kind == 3 || kind == 4; }

} // namespace

// Fisheye and spherical images spread the angle evenly over the width, flat ones follow the
// tangent. For 3600 pixels and 90 degrees that gives about 2292 and 1800. The field of view must
// be above 0.
double PanoramaMultiRow::focalPixels(const InputImage* image)
{
    const double w = image->dimension(inputFull).width;
    const double fov = image->projection.hFov * kDegToRad;
    const VXRegistration::ImageDistortion* lens = image->projection.distortion;
    if (image->projection.type == transSpherical || (lens && isFisheyeLens(lens->lensType)))
        return w / fov;
    return w / (2.0 * std::tan(fov / 2.0));
}

// Tells only whether the first connected image has a readable orientation tag; the value itself is
// dropped.
bool PanoramaMultiRow::exifOrientation() const
{
    if (!useExifOrientation || connectedImages.empty() || !connectedImages[0] || !connectedImages[0]->metadata.exif)
        return false;
    int value = 0;
    return connectedImages[0]->metadata.exif->getOrientation(&value);
}

void PanoramaMultiRow::findFisheyeCircles()
{
    if (images.empty())
        return;
    if (options->lensKind == 4) {
        CropDetection::detectFisheyeCrop(images);
        return;
    }
    if (options->lensKind != 3)
        return;
    for (InputImage* image : images) {
        if (!image)
            continue;
        const double w = image->dimension(inputFull).width, h = image->dimension(inputFull).height;
        image->projection.centreX = image->projection.centreY = 0.5;
        // A circle through the frame's corners, measured as the diagonal over the shorter side:
        // 6000 x 4000 gives 7211 / 4000 = 1.80. An image without a size gets -1.
        image->projection.radius = std::min(w, h) > 0 ? std::sqrt(w * w + h * h) / std::min(w, h) : -1.0;
    }
}

// Resumes by stitchState: up to 1 starts anew, below 3 detects and matches, up to 4 aligns and up
// to 9 corrects exposure. Each later limit includes the earlier states, so a fresh document runs
// through all steps in one call. The progress ranges join up at 0.25, 0.7 and 0.85.
void PanoramaMultiRow::StitchMultirow(bool stepCheck, bool cleanControlPoints, bool refine, bool fromCurrent)
{
    returnFreedMemory();
    // Step 1.
    if (status->stitchState <= 1) {
        startStitch();
        findFisheyeCircles();
    }
    // Step 2.
    progress = {0.0, 0.25, 1.0};
    VXDetection::response_time = 0;
    VXDetection::find_time = 0;
    VXDetection::subscale_time = 0;
    // Step 3.
    if (status->stitchState < 3 || redetect) {
        // Detection also runs when only redetect is set. From state 3 on the matching below is
        // skipped then, so the existing pairs and the state stay as they are.
        featureExtractionAndDescription(false);
        returnFreedMemory();
        progress = {0.25, 0.7, 1.0};
        if (status->stitchState <= 2) {
            setStatusText(QT_TRANSLATE_NOOP("PanoramaMultiRow", "Bilder ausrichten..."));
            applySkyWeighting();
            _REGISTRATION_CONFIG& config = options->registration;
            featureMatch->config = &config;
            _tprogress_info features{0.25, 0.475, 1.0};
            featureMatch->matchImageListFeatures(images, nullptr, &features, regprocfunc);
            _tprogress_info pairs{0.475, 0.7, 1.0};
            imageMatch->matchImages(&grid, config.maxPointsPerPair, isFisheyeLens(options->lensKind), config, &pairs,
                                    regprocfunc);
            status->stitchState = 3;
        }
    } else {
        progress = {0.25, 0.7, 1.0};
    }
    // Steps 4 to 6.
    if (status->stitchState <= 4) {
        progress = {0.7, 0.85, 1.0};
        setStatusText(QT_TRANSLATE_NOOP("PanoramaMultiRow", "Bilder ausrichten..."));
        imageMatch->createSets();
        // A fresh stitch clears the old poses first, while fromCurrent keeps them as the starting
        // point.
        updateConnectedImages(!fromCurrent);
        BundleAdjustment(stepCheck, cleanControlPoints, fromCurrent);
        if (refine)
            refineAlignment(cleanControlPoints, fromCurrent);
        // The horizon is levelled after centring on the first image, and both need the poses from
        // the adjustments above.
        orientation.centerFirstImg3D();
        orientation.horizonHeuristic3D(exifOrientation(), grid, options->cylindricalOutput, options->horizonSwitch);
        markRealigned(*status);
    }
    // Step 7.
    progress = {0.85, 1.0, 1.0};
    if (status->stitchState <= 9)
        ExposureCorrection(options->exposureMode == 1, options->whiteBalanceAutoCorrect);
    // Step 8.
    SizeUpdate();
    if (panoInterface.updateThumbnail)
        panoInterface.updateThumbnail();
}

// Improves a finished alignment in up to two passes: fisheye images first get links between pairs
// that lack them, then control points are redistributed if the fit was already good, with an rms
// of at most 1.5.
void PanoramaMultiRow::refineAlignment(bool cleanControlPoints, bool fromCurrent)
{
    VXMatching::PairSet* set = imageMatch->getLargestImgSet();
    // Decided before new links change the set.
    const bool rearrange = set && set->count > 0 && set->rms <= 1.5;
    if (isFisheyeLens(options->lensKind) && !imageMatch->pairs.empty()) {
        if (AddMissingLinks(imageMatch->pairs, progress_update, false) > 0) {
            // New links can join images to the largest set, so the sets and the connected list are
            // rebuilt before adjusting again.
            imageMatch->createSets();
            updateConnectedImages(false);
            BundleAdjustment(false, cleanControlPoints, fromCurrent);
        }
    }
    if (rearrange) {
        GeometricRearrangeControlPoints(false, imageMatch->pairs, nullptr);
        // Passes true for fromCurrent whatever the caller asked, so the moved points refine the
        // alignment just found.
        BundleAdjustment(false, cleanControlPoints, true);
    }
}

// Rebuilds the list of images in the largest matched set and optionally puts all images back to a
// neutral pose first. With a fixed lens, the reset leaves the field of view and the distortion
// alone.
void PanoramaMultiRow::updateConnectedImages(bool resetImages)
{
    if (resetImages) {
        for (InputImage* image : images) {
            if (!image)
                continue;
            tImageProjection& p = image->projection;
            p.yaw = p.pitch = p.roll = 0.0;
            if (!options->lensFixed)
                p.hFov = 45.0;
            p.viewpointYaw = p.viewpointPitch = p.viewpoint2 = p.viewpointX = p.viewpointY = p.viewpointZ = 0.0;
            if (!options->lensFixed && p.distortion) {
                VXRegistration::ImageDistortion* lens = p.distortion;
                lens->a = lens->b = lens->c = lens->d = 0.0;
                lens->shiftPortrait = _tpointd();
                lens->shiftLandscape = _tpointd();
                // The inverse is derived from the coefficients, so it has to be recalculated once
                // they are zeroed.
                const tImageDimension& size = image->dimension(inputFull);
                if (lens->oldModel)
                    lens->calculateInverseDistortionOld(lens->lensType, size.width, size.height);
                else
                    lens->calculateInverseDistortion(size.width, size.height);
            }
        }
    }
    connectedImages.clear();
    VXMatching::PairSet* set = imageMatch->getLargestImgSet();
    if (!set) {
        // Without any matched set the first image stands alone, so connectedImages is empty only
        // if the document has no images.
        if (!images.empty())
            connectedImages.push_back(images[0]);
        return;
    }
    const auto add = [this](int index) {
        if (index < 0 || static_cast<size_t>(index) >= images.size())
            return;
        InputImage* image = images[static_cast<size_t>(index)];
        // Images are listed in order of first appearance: pairs (0, 1) and (1, 2) give 0, 1, 2.
        // The first entry matters, as it becomes the reference for the focal length.
        if (std::find(connectedImages.begin(), connectedImages.end(), image) == connectedImages.end())
            connectedImages.push_back(image);
    };
    for (int i = 0; i < set->count; ++i) {
        add(set->pairs[i]->img1);
        add(set->pairs[i]->img2);
    }
}

// Appends one lens group shared by all images, with its focal range in pixels, and returns the
// pixels per millimetre, or 0 when they cannot be determined.
double PanoramaMultiRow::initImageGroups(std::vector<lensImageGroup>& groups, bool fromCurrent)
{
    _panoconfig& p = options->panoConfig;
    // Formats 0 and 1 share one size. Format 5 uses the stored size within 2 to 100 mm, and an
    // unknown format leaves it as it is.
    switch (p.sensorFormat) {
    case 0:
    case 1: p.sensorWidth = 36.0; p.sensorHeight = 24.0; break;
    case 2: p.sensorWidth = 30.2; p.sensorHeight = 10.0; break;
    case 3: p.sensorWidth = 30.2; p.sensorHeight = 16.7; break;
    case 4: p.sensorWidth = 25.2; p.sensorHeight = 16.7; break;
    case 5:
        p.sensorWidth = std::clamp(p.sensorWidth, 2.0, 100.0);
        p.sensorHeight = std::clamp(p.sensorHeight, 2.0, 100.0);
        break;
    default: break;
    }
    double focal = globalConfig.stitch.defaultFocalLength;
    if (images.size() > 99)
        focal *= 2.0;
    if (p.focalMode != 0)
        focal = p.manualFocalLength;
    // A negative maximum means that no upper limit is known.
    double minimum = 3.7, maximum = -1.0;
    if (p.focalMode == 2) {
        focal = std::clamp(focal, 3.7, 1000.0);
        minimum = maximum = focal;
    } else if (p.focalMode == 1) {
        focal = std::clamp(focal, 3.7, 1000.0);
        // The tolerance is a percentage: 50 mm with 10 gives 45 to 55. At 4 mm the lower end of
        // 3.6 is raised to 3.7.
        const double t = p.focalTolerance * focal / 100.0;
        minimum = std::max(3.7, focal - t);
        maximum = std::min(focal + t, 1000.0);
    }
    // A re-optimisation starts where the last alignment ended, within the same bounds: a known
    // focal length must hold there too, or points that barely constrain it (a narrow row, one
    // pair with parallax) let every run drift it further.
    if (fromCurrent)
        focal = maximum > 0.0 ? std::clamp(p.focalLength, minimum, maximum) : p.focalLength;
    double pxPerMm = 0.0;
    const InputImage* first = images.empty() ? nullptr : images[0];
    if (first) {
        const double w = first->dimension(inputFull).width, h = first->dimension(inputFull).height;
        // Comparing diagonals makes the result independent of portrait or landscape: 6000 x 4000
        // pixels on 36 x 24 mm give about 166.7 pixels per millimetre, so 50 mm are about 8333
        // pixels.
        const double sensor = std::sqrt(p.sensorWidth * p.sensorWidth + p.sensorHeight * p.sensorHeight);
        if (sensor > 0.0)
            pxPerMm = std::sqrt(w * w + h * h) / sensor;
    }
    // Values of 0 or less pass through unscaled, so the -1 for an unknown maximum survives the
    // conversion.
    const auto px = [pxPerMm](double mm) { return mm > 0.0 ? mm * pxPerMm : mm; };
    lensImageGroup g;
    g.lensType = options->lensKind;
    g.focal = px(focal);
    g.focalMin = px(minimum);
    g.focalMax = px(maximum);
    g.pixelsPerMm = pxPerMm;
    g.optimize = !options->lensFixed;
    groups.push_back(g);
    return pxPerMm;
}

void PanoramaMultiRow::finishAlignment(double pxPerMm, const InputImage* reference)
{
    // Turns the reference image's field of view back into millimetres for the next
    // re-optimisation: 8333 pixels at 166.7 per millimetre are 50 mm. Without a reference or a
    // scale the old value stays.
    if (reference && pxPerMm > 0.0)
        options->panoConfig.focalLength = focalPixels(reference) / pxPerMm;
    for (InputImage* image : images)
        if (image)
            image->projection.normalizeOrientation();
    status->stitchState = 5;
}

void PanoramaMultiRow::BundleAdjustment(bool stepCheck, bool cleanControlPoints, bool fromCurrent)
{
    Timer::start();
    imageMatch->createSets();
    VXMatching::PairSet* set = imageMatch->getLargestImgSet();
    std::vector<lensImageGroup> groups;
    const double pxPerMm = initImageGroups(groups, false);
    // The automatic alignment is kept only if bit 2 is set and the run either continues from the
    // current state or uses the grid; otherwise it is reset.
    if (!((fromCurrent || grid.enabled) && (status->categoryFlags & 2)))
        resetAlignAutomatic();
    VXRegistration::ImageAdjustment adjustment(&images, &groups, &grid);
    if (set && set->count > 0) {
        // Rolling back a step needs both the caller's stepCheck and the global setting.
        adjustment.bundleAdjust(set, &progress, regprocfunc, imageMatch, stepCheck && GlobalRegConfig.allowRollback,
                                fromCurrent || options->panoConfig.detection > 1, cleanControlPoints, true,
                                fromCurrent);
        imageMatch->createSets();
        // The list follows the rebuilt sets. Passing false matters here, as true would wipe the
        // poses just computed.
        updateConnectedImages(false);
        insertMetaDataOrGridImages();
    }
    Timer::stop();
    finishAlignment(pxPerMm, connectedImages.empty() ? nullptr : connectedImages[0]);
}

// The optimise command's variant: it starts from the last focal length, keeps the alignment
// whenever bit 2 is set, and runs without the step check. With no matched pairs only the closing
// steps take place.
void PanoramaMultiRow::optimizeBundleAdjust(bool cleanControlPoints)
{
    imageMatch->createSets();
    VXMatching::PairSet* set = imageMatch->getLargestImgSet();
    std::vector<lensImageGroup> groups;
    const double pxPerMm = initImageGroups(groups, true);
    if (!(status->categoryFlags & 2))
        resetAlignAutomatic();
    if (set && set->count > 0) {
        VXRegistration::ImageAdjustment adjustment(&images, &groups, &grid);
        adjustment.bundleAdjust(set, &progress, regprocfunc, imageMatch, false, true, cleanControlPoints, false, true);
        imageMatch->createSets();
        updateConnectedImages(false);
        insertMetaDataOrGridImages();
    }
    // connectedImages is not refreshed when there is no set, so it may be empty; the first image
    // then serves as reference.
    const InputImage* reference = !connectedImages.empty() ? connectedImages[0] : images.empty() ? nullptr : images[0];
    finishAlignment(pxPerMm, reference);
}

// The index counts in connectedImages, but the search follows the order of images. With images A,
// B, C, D and connected D, A, C, index 1 is A and returns C, while index 0 is D and returns null.
InputImage* PanoramaMultiRow::getNextConnected(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= connectedImages.size())
        return nullptr;
    const auto found = std::find(images.begin(), images.end(), connectedImages[static_cast<size_t>(index)]);
    const size_t p = found == images.end() ? 0 : static_cast<size_t>(found - images.begin());
    for (size_t i = p + 1; i < images.size(); ++i)
        if (std::find(connectedImages.begin(), connectedImages.end(), images[i]) != connectedImages.end())
            return images[i];
    return nullptr;
}

} // namespace cbl
