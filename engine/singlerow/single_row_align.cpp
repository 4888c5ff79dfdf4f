/*
 * Estimates the focal length of a row of images from at most five neighbours in the middle of the
 * given range. Features are detected in parallel, matched into pairs and passed to a bundle
 * adjustment, whose field of view is converted to millimetres. A result that connects the whole
 * window with a small error is stored in the settings and its lens copied to every image;
 * otherwise OldSingleRowAlign takes over, as it does for the alignment itself. The steps share
 * GlobalRegConfig and sr_featureDetectionScale, which are global, so two estimates must not run at
 * the same time.
 */
#include "engine/singlerow/single_row_align.h"

#include "common/progress_info.h"
#include "engine/document/global_config.h"
#include "engine/document/input_image.h"
#include "engine/document/panorama_options.h"
#include "engine/features/feature_match.h"
#include "engine/features/hessian_detector.h"
#include "engine/features/image_match.h"
#include "engine/geometry/exposure_correction.h"
#include "engine/geometry/image_distortion.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/parallel/compute_parallel.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/registration/image_adjustment.h"
#include "engine/registration/lens_image_group.h"
#include "engine/registration/registration_config.h"
#include "engine/singlerow/sr_host.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace cbl::singlerow {

// Set by matchWindow before the detection tasks start and only read by them; it must not change
// while they run.
double sr_featureDetectionScale = 1.0;

namespace {

using VXRegistration::ExposureCorrection;

// The largest error, exclusive, of the image set at which RefineFocalLength accepts its own
// estimate.
constexpr double kGoodError = 0.8;

// Feature positions, the pixels per millimetre and the final focal length are all measured in this
// image's pixels, so they must go on using the same choice. The result is null when neither image
// exists.
PanoImage* referenceImage(const InputImage* image)
{
    return image->fullImage && image->fullImage->width > 0 ? image->fullImage : image->workImage;
}

// The factor 4 makes detection the first quarter of the progress: five of five images report 5 of
// 20, and matching goes on from 0.25.
void sr_detection_progress(int done, int total) { hostProgress(done, 4 * total); }
void sr_focal_procfunc(int done, int total) { hostProgress(done, total); }

// Runs on pool threads, one index per image, and changes only that image's features. The old
// features go first, so an image without pixels ends with none instead of stale ones.
void sr_detection_loop(int index, InputImages& list)
{
    InputImage* image = list[size_t(index)];
    PanoImage* work = image->workImage;
    PanoImage* reference = referenceImage(image);
    image->features.deleteAll();
    if (!work || !work->hasPixels() || !reference)
        return;
    std::unique_ptr<PanoImage> reduced;
    // The copy is made only when it would be narrower than the work image, and the lower bound of
    // 1 keeps very flat images from losing a dimension.
    if (sr_featureDetectionScale * work->width < work->width)
        reduced.reset(work->fastDownScale8bit(std::max(1, int(work->width * sr_featureDetectionScale)),
                                              std::max(1, int(work->height * sr_featureDetectionScale))));
    PanoImage& detection = reduced ? *reduced : *work;
    std::unique_ptr<VXDetection::byteImage> grey(detection.tobyteImage(false));
    VXDetection::detectHessianFeatures(image->features, grey.get(), nullptr, true, GlobalRegConfig, nullptr);
    // Brings positions back to reference pixels: with detection at 600 and a reference 3000 wide,
    // f is 0.2 and x = 120 becomes 600. The width ratio serves both axes, so the two images need
    // the same proportions.
    const double f = double(detection.width) / reference->width;
    if (f < 1.0)
        for (VXDetection::Feature* feature : image->features) {
            feature->x = float(feature->x / f);
            feature->y = float(feature->y / f);
        }
}

// A new exposure correction's values: the defaults of its constructor.
void resetExposure(InputImage* image)
{
    // The projection owns its exposure object, so pointers to the old one are invalid after this
    // call.
    delete image->projection.exposure;
    image->projection.exposure = new ExposureCorrection();
}

// Writes into the settings themselves. Formats 0 to 4 have fixed sizes; others keep their own
// values, held between 2 and 100, so the diagonal that RefineFocalLength divides by is never zero.
void sensorSize(_panoconfig& p)
{
    switch (p.sensorFormat) {
    case 0:
    case 1: p.sensorWidth = 36.0; p.sensorHeight = 24.0; break;
    case 2: p.sensorWidth = 30.2; p.sensorHeight = 10.0; break;
    case 3: p.sensorWidth = 30.2; p.sensorHeight = 16.7; break;
    case 4: p.sensorWidth = 25.2; p.sensorHeight = 16.7; break;
    default:
        p.sensorWidth = std::clamp(p.sensorWidth, 2.0, 100.0);
        p.sensorHeight = std::clamp(p.sensorHeight, 2.0, 100.0);
        break;
    }
}

// Takes the window's references and gives them back on every way out.
struct WindowList {
    // A list of its own, but with pointers to the same images, so whatever the estimate changes is
    // changed in the full row too.
    InputImages list;
    WindowList(InputImages& images, int first, int last)
    {
        for (int i = first; i <= last; ++i) {
            InputImage::take(images[size_t(i)]);
            list.push_back(images[size_t(i)]);
        }
    }
    ~WindowList()
    {
        for (InputImage* image : list)
            InputImage::release(image);
    }
};

// GlobalRegConfig as it was, restored on every way out.
struct SavedRegistration {
    // Byte copies, so the padding comes back as well.
    unsigned char saved[sizeof(_REGISTRATION_CONFIG)];
    SavedRegistration() { std::memcpy(saved, &GlobalRegConfig, sizeof saved); }
    ~SavedRegistration() { std::memcpy(&GlobalRegConfig, saved, sizeof saved); }
};

// Detects and matches the features of the window's images, with the detection scaled down to
// the configured size; GlobalRegConfig holds the alignment settings.
std::unique_ptr<VXMatching::ImageMatch> matchWindow(WindowList& window, double pairingEnd)
{
    // The match is given the address of the window's list, so the window should outlive it;
    // RefineFocalLength declares the window first for that reason.
    auto match = std::make_unique<VXMatching::ImageMatch>(&window.list);
    sr_featureDetectionScale = 1.0;
    // Falls back to 600 when no positive size is configured.
    const int limit = GlobalRegConfig.hessianImageSize > 0 ? GlobalRegConfig.hessianImageSize : 600;
    for (InputImage* image : window.list) {
        const PanoImage* w = image->workImage;
        // One scale serves all images, set by the largest side found: 3000 x 2000 with a limit of
        // 600 gives 0.2.
        if (w && (w->width > limit || w->height > limit))
            sr_featureDetectionScale = std::min(sr_featureDetectionScale, double(limit) / std::max(w->width, w->height));
    }
    ComputeParallel::forBlocks(
        0, int(window.list.size()), ThreadPool::pool.threadCount(),
        [&](int index, void*) { sr_detection_loop(index, window.list); }, nullptr, sr_detection_progress, -1);
    VXDetection::FeatureMatch featureMatch(&GlobalRegConfig);
    _tprogress_info matching{0.25, 0.5, 1.0};
    featureMatch.matchImageListFeatures(window.list, nullptr, &matching, sr_focal_procfunc);
    _tprogress_info pairing{0.5, pairingEnd, 1.0};
    match->matchImages(nullptr, GlobalRegConfig.maxPointsPerPair, false, GlobalRegConfig, &pairing, sr_focal_procfunc);
    return match;
}

} // namespace

// Narrows a range of more than five images to the five in its middle: 0 to 9 becomes 2 to 6, and 0
// to 5 becomes 0 to 4. Shorter ranges stay as they are.
void focalWindow(int& first, int& last)
{
    if (last - first >= 5) {
        const int e = (last - first - 4) / 2;
        first += e;
        last = first + 4;
    }
}

bool SingleRowAlign::align(InputImages& images, bool subset, bool optimiseLens, bool exposureFlag)
{
    return OldSingleRowAlign::align(images, subset, optimiseLens, exposureFlag);
}

// Fills connected with the images of the largest matched set, each once, in the order the pairs
// first name them: the pairs (1,2), (2,3), (0,1) give 1, 2, 3, 0. With reset, every projection
// first returns to its starting values, which discards any earlier alignment.
void SingleRowAlign::updateConnectedImages(InputImages& images, std::vector<InputImage*>& connected,
                                           VXMatching::ImageMatch* match, bool reset)
{
    if (reset) {
        for (InputImage* image : images) {
            tImageProjection& p = image->projection;
            p.centreX = p.centreY = 0.5;
            p.radius = -1.0;
            p.yaw = p.pitch = p.roll = 0.0;
            p.viewpointYaw = p.viewpointPitch = p.viewpoint2 = p.viewpointX = p.viewpointY = p.viewpointZ = 0.0;
            p.viewpoint6 = p.viewpoint7 = 0.0;
            p.hFov = 45.0;
            p.type = transRectilinear;
            // The inverse has to be recomputed because it depends on the coefficients just zeroed,
            // and each lens model has its own calculation.
            if (VXRegistration::ImageDistortion* lens = p.distortion) {
                lens->a = lens->b = lens->c = lens->d = 0.0;
                lens->shiftPortrait = _tpointd();
                lens->shiftLandscape = _tpointd();
                const tImageDimension& size = image->dimension(inputFull);
                if (lens->oldModel)
                    lens->calculateInverseDistortionOld(lens->lensType, size.width, size.height);
                else
                    lens->calculateInverseDistortion(size.width, size.height);
            }
            resetExposure(image);
        }
    }
    connected.clear();
    VXMatching::PairSet* set = match ? match->getLargestImgSet() : nullptr;
    // Without a set the first image stands alone. The list is then shorter than any window of two
    // or more images, which RefineFocalLength treats as a failed match.
    if (!set) {
        if (!images.empty())
            connected.push_back(images[0]);
        return;
    }
    const auto add = [&](int index) {
        if (index < 0 || size_t(index) >= images.size())
            return;
        InputImage* image = images[size_t(index)];
        if (std::find(connected.begin(), connected.end(), image) == connected.end())
            connected.push_back(image);
    };
    for (int i = 0; i < set->count; ++i) {
        add(set->pairs[i]->img1);
        add(set->pairs[i]->img2);
    }
}

// Returns true at once when there is nothing to estimate, true after its own good estimate, and
// otherwise the result of the older method. The lens settings, projections and exposures of the
// images are changed on the way.
bool SingleRowAlign::RefineFocalLength(InputImages& images, int first, int last, bool optimiseLens,
                                       bool exposureFlag)
{
    if (skipPairAlign)
        return true;
    _panoconfig& s = *settings;
    // A focal length fixed by the user, or one with no tolerance, is taken over directly.
    // Vignetting mode 1 still needs the matched images, so it goes through the full run.
    if ((s.focalMode == 2 || (s.focalMode == 1 && s.focalTolerance == 0)) && s.vignettingMode != 1) {
        s.focalLength = s.manualFocalLength;
        return true;
    }
    const int count = int(images.size());
    first = std::max(first, 0);
    // An empty list makes last -1, so the next test returns before images[0] is read.
    last = std::min(last, count - 1);
    if (last < first)
        return true;
    focalWindow(first, last);

    // Checks the whole row, not just the window, because the lens found is later copied to every
    // image. A missing work image counts as a mismatch, so the block below can rely on all of them
    // being there.
    bool sameSize = true;
    const PanoImage* w0 = images[0]->workImage;
    for (InputImage* image : images) {
        const PanoImage* w = image->workImage;
        if (!w || !w0 || w->width != w0->width || w->height != w0->height)
            sameSize = false;
    }
    WindowList window(images, first, last);
    bool good = false, vignettingSet = false;
    if (sameSize) {
        hostStatus(QT_TRANSLATE_NOOP("PanoramaSingleRow", "Brennweite abschätzen..."));
        // Must come before InitRegistrationConfig, which overwrites the global settings that this
        // object restores.
        SavedRegistration savedConfig;
        InitRegistrationConfig(&GlobalRegConfig, 0);
        try {
            std::unique_ptr<VXMatching::ImageMatch> match = matchWindow(window, 0.7);
            std::vector<InputImage*> connected;
            updateConnectedImages(window.list, connected, match.get(), true);

            const double programFocal = programFocalLength();
            const double preset = s.focalMode == 0 ? programFocal : s.manualFocalLength;
            // The range for mode 0: at least 8 mm, with -1 as the upper value, which px passes on
            // unscaled.
            double start = preset, lower = 8.0, upper = -1.0;
            if (s.focalMode == 2) {
                // Equal start and limits pin the focal length during the adjustment.
                start = lower = upper = std::clamp(preset, 10.0, 1000.0);
            } else if (s.focalMode == 1) {
                start = std::clamp(preset, 10.0, 1000.0);
                // The tolerance is a percentage: 50 mm with 10 gives a range of 45 to 55 mm.
                const double d = s.focalTolerance * start / 100.0;
                lower = std::max(10.0, start - d);
                upper = std::min(1000.0, start + d);
            }
            // Has to run before k is computed, which needs the final sensor size.
            sensorSize(s);
            const PanoImage* ref = referenceImage(window.list[0]);
            // Pixels per millimetre, from the diagonals so that portrait and landscape images give
            // the same value: 3600 x 2400 on 36 x 24 mm gives 100, and 50 mm becomes 5000 pixels.
            const double k = std::hypot(double(ref->width), double(ref->height)) /
                             std::hypot(s.sensorWidth, s.sensorHeight);
            const auto px = [k](double v) { return v > 0 ? v * k : v; };
            std::vector<lensImageGroup> groups(1);
            lensImageGroup& lens = groups[0];
            lens.lensType = s.lensKind == 1 || s.lensKind == 128 ? 1 : s.lensKind == 2 ? 2 : 0;
            lens.focal = px(start);
            lens.focalMin = px(lower);
            lens.focalMax = px(upper);
            lens.pixelsPerMm = k;
            lens.optimize = optimiseLens;

            match->createSets();
            VXMatching::PairSet* set = match->getLargestImgSet();
            if (set && set->count > 0) {
                VXRegistration::ImageAdjustment adjustment(&window.list, &groups, nullptr);
                _tprogress_info adjusting{0.7, 0.85, 1.0};
                adjustment.bundleAdjustMain(set, &adjusting, sr_focal_procfunc, match.get(), false, false, false);
                // Refreshes the list without a reset, which would wipe out the projections just
                // adjusted.
                updateConnectedImages(window.list, connected, match.get(), false);
            }
            const InputImage* c0 = connected.empty() ? window.list[0] : connected[0];
            const double W = referenceImage(c0)->width;
            // The angle is halved and turned into radians in one step. With W = 3600, a field of
            // view of 39.6 degrees and k = 100, the result is about 50 mm.
            const double focal = W / (2.0 * std::tan(c0->projection.hFov * M_PI / 360.0)) / k;
            for (InputImage* image : window.list)
                image->projection.normalizeOrientation();
            set = match->getLargestImgSet();
            // A missing set gets an error far above the limit and so can't be accepted.
            const double error = set ? set->rms : 10000.0;
            good = connected.size() == window.list.size() && error < kGoodError && std::isfinite(focal) &&
                   focal > 0.0;
            // A discarded alignment leaves the focal length as it was: the scan that follows
            // may keep the settings unchanged (a small overlap answered No).
            if (good)
                s.focalLength = focal;
            match.reset();
            if (good && s.vignettingMode == 1) {
                VXRegistration::_ImgExposureParams common = estimateVignetting(connected, exposureFlag);
                // All images of the row, also those outside the window, share the estimated
                // values, while their individual exposure is set back to neutral.
                for (InputImage* image : images) {
                    image->projection.setExposureParams(common);
                    image->projection.exposure->imageExposure = 1.0;
                }
                vignettingSet = true;
            }
        } catch (const std::exception&) {
            // An exception counts as a failed estimate: the exposures are reset below and the
            // older method runs.
            good = false;
            vignettingSet = false;
        }
        if (!vignettingSet)
            for (InputImage* image : images)
                resetExposure(image);
    }
    if (good) {
        // The window's first image is the source and is skipped, so it isn't copied onto itself.
        for (InputImage* image : images)
            if (image != window.list[0])
                image->copyLens(window.list[0]);
        return true;
    }
    // The attempt may have altered the lens data, so it is dropped for the whole row before the
    // older method starts. The pointers are cleared because the objects are gone.
    for (InputImage* image : images) {
        delete image->projection.distortion;
        image->projection.distortion = nullptr;
    }
    // first and last are already clamped and narrowed here, so the older method works on the same
    // window.
    return OldSingleRowAlign::RefineFocalLength(images, first, last, optimiseLens, exposureFlag);
}

} // namespace cbl::singlerow
