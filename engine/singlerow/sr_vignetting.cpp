// One response curve and one vignetting correction for a whole single-row panorama, fitted
// to colour samples of the overlaps of the feature-aligned images.
#include "common/progress_info.h"
#include "engine/document/exposure_levels.h"
#include "engine/document/input_image.h"
#include "engine/geometry/exposure_correction.h"
#include "engine/geometry/virtual_camera.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/registration/registration_config.h"
#include "engine/singlerow/single_row_align.h"
#include "engine/singlerow/sr_host.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace cbl::singlerow {

namespace {

using VXRegistration::_ExposureSample;
using VXRegistration::_ImgExposureParams;
using VXRegistration::ExposureCorrection;

void sr_expprocfunc(int done, int total) { hostProgress(done, total); }

// The sampler reads the thumbnails: each connected image's sample image stands in for its
// thumbnail until the estimation ends, also when it ends by an exception.
struct SampleImages {
    std::vector<InputImage*>& images;
    std::vector<PanoImage*> kept;
    explicit SampleImages(std::vector<InputImage*>& connected) : images(connected), kept(connected.size(), nullptr) {}
    // Parks the thumbnail in kept and enters the sample in both fields. sampleImage doubles as the
    // mark by which the destructor knows what to delete and restore.
    void replace(size_t k, PanoImage* sample)
    {
        kept[k] = images[k]->thumbImage;
        images[k]->thumbImage = sample;
        images[k]->sampleImage = sample;
    }
    ~SampleImages()
    {
        // Images that got no sample are passed over and keep their own thumbnail. This relies on
        // sampleImage being null before the estimation, since a non-null one is taken for a sample
        // made here.
        for (size_t k = 0; k < images.size(); ++k)
            if (images[k]->sampleImage) {
                delete images[k]->sampleImage;
                images[k]->sampleImage = nullptr;
                images[k]->thumbImage = kept[k];
            }
    }
};

} // namespace

_ImgExposureParams estimateVignetting(std::vector<InputImage*>& connected, bool exposureFlag)
{
    hostStatus(QT_TRANSLATE_NOOP("PanoramaSingleRow", "Vignettierung abschätzen..."));
    std::vector<_OverlapInfo3D> overlaps;
    VirtualCamera::findOverlaps(connected, inputWorking, overlaps);
    const _REGISTRATION_CONFIG& config = GlobalRegConfig;
    const int n = int(connected.size());

    // The shortest side found among all working images sets one common scale, so the samples keep
    // their relative sizes.
    int smallest = 0;
    for (InputImage* image : connected)
        if (image->workImage && image->workImage->hasPixels()) {
            const int side = std::min(image->workImage->width, image->workImage->height);
            smallest = smallest == 0 ? side : std::min(smallest, side);
        }
    // Returned when there are no pixels to sample or too few samples for a fit.
    _ImgExposureParams neutral;
    std::fill(neutral.emor, neutral.emor + 5, 0.0);
    if (smallest <= 0 || n == 0)
        return neutral;
    // Example: an exposureImageSize of 200 and a shortest side of 2000 give 0.1, so a 3000 x 2000
    // image is sampled at 300 x 200.
    const double s = double(std::max(config.exposureImageSize, 1)) / smallest;
    // Must stay alive until the sampler has run for the last pair; each later return restores the
    // thumbnails through its destructor.
    SampleImages samplesImages(connected);
    std::vector<double> means(static_cast<size_t>(n), 1e9); // an image without a sample is never the reference
    for (int k = 0; k < n; ++k) {
        PanoImage* work = connected[size_t(k)]->workImage;
        if (!work || !work->hasPixels())
            continue;
        PanoImage* sample = work->fastDownScale8bit(std::max(1, int(work->width * s + 0.5)),
                                                    std::max(1, int(work->height * s + 0.5)));
        samplesImages.replace(size_t(k), sample);
        // The mean grey of each sample feeds the choice of the reference image, whose record the
        // fit is told to hold fixed.
        Histogram histogram(sample);
        histogram.calculate(connected[size_t(k)]->projection, nullptr);
        means[size_t(k)] = histogram.grey.mean;
    }
    const int reference = exposure_levels::referenceIndex(means);

    // Drawn with the sampler's own generator, seeded with the number of pairs, so runs repeat.
    const int perPair = std::max(config.exposureSamplesPerPair, 0);
    const uint32_t seed = uint32_t(overlaps.size());
    // Each list gets its full length in advance because the sampler writes through a bare pointer
    // and is told perPair as its limit.
    std::vector<std::vector<_ExposureSample>> lists(overlaps.size(), std::vector<_ExposureSample>(size_t(perPair)));
    std::vector<int> counts(overlaps.size(), 0);
    for (size_t o = 0; o < overlaps.size(); ++o) {
        const int i = overlaps[o].first, j = overlaps[o].second;
        // A skipped pair keeps count 0 and therefore adds nothing to the thinning or to the fit.
        if (i < 0 || i >= n || j < 0 || j >= n || perPair == 0)
            continue;
        int count = 0;
        VirtualCamera::img2imgSampleCompare(connected[size_t(j)], connected[size_t(i)], inputThumbnail,
                                            lists[o].data(), &count, perPair, config.exposureSampleFraction, seed);
        counts[o] = std::clamp(count, 0, perPair);
        // The indices refer to connected, and so also to records, which is built in the same
        // order; the fit uses them to find the two images of a sample.
        for (int k = 0; k < counts[o]; ++k) {
            lists[o][size_t(k)].imageA = i;
            lists[o][size_t(k)].imageB = j;
        }
    }
    int64_t total = 0;
    const int step = exposure_levels::thinningStep(counts, config.exposureMaxSamples, total);
    // The minimum grows with the number of images: three images need at least 11 samples. total is
    // set by thinningStep just above.
    if (total <= n + 7)
        return neutral;
    std::vector<_ExposureSample> samples;
    samples.reserve(size_t(total));
    // Thinning restarts in each list, so a pair with any samples keeps at least its first: 10
    // samples at step 4 keep numbers 0, 4 and 8.
    for (size_t o = 0; o < lists.size(); ++o)
        for (int k = 0; k < counts[o]; k += step)
            samples.push_back(lists[o][size_t(k)]);
    std::vector<_ImgExposureParams> records(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        _ImgExposureParams& r = records[size_t(k)];
        // Every record starts from the default response curve, unlike the neutral record, whose
        // coefficients are zero.
        std::copy(ExposureCorrection::default_emor, ExposureCorrection::default_emor + 5, r.emor);
        // Only a vignetting in force is kept when the fit holds it: the coefficients of a
        // correction that is off are defaults nobody chose.
        const ExposureCorrection* e = connected[size_t(k)]->projection.exposure;
        if (e && e->vignettingOn) {
            r.vignetting[0] = e->vig1;
            r.vignetting[1] = e->vig2;
            r.vignetting[2] = e->vig3;
            r.vignettingValid = true;
        }
        r.fixed = k == reference;
    }
    _tprogress_info fitting{0.85, 1.0, 1.0};
    // The fit works on records in place, and the result is read from there afterwards.
    ExposureCorrection::minimizeParameters(samples.data(), int(samples.size()), records.data(), n, n > 2,
                                           exposureFlag, true, false, &fitting, sr_expprocfunc);
    // The first image's record stands for the whole panorama. Its gain belongs to that one image,
    // so it is reset to 1 before the record is shared.
    _ImgExposureParams common = records[0];
    common.gain = 1.0;
    return common;
}

} // namespace cbl::singlerow
