// The multi-row exposure step: photometric parameters of the connected images from colour
// samples of their overlaps, then the panorama's normalisation gain and output levels.
#include "engine/document/multirow/panorama_multi_row.h"

#include "common/timer.h"
#include "engine/document/exposure_levels.h"
#include "engine/geometry/exposure_correction.h"
#include "engine/geometry/virtual_camera.h"
#include "engine/imaging/buffers/histogram.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/imaging/parallel/compute_parallel.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace cbl {

// A plain function rather than a lambda member, because minimizeParameters takes it as its
// progress callback. Without a host callback the report is dropped.
void expprocfunc(int done, int total)
{
    if (panoInterface.setProgress)
        panoInterface.setProgress(done, total);
}

namespace {

// The sample image of one connected image, standing in its thumbnail slot meanwhile.
struct SampleSlot {
    // May be null, because connectedImages is copied here entry by entry; the loops below test it
    // before use.
    InputImage* image = nullptr;
    PanoImage* thumbnail = nullptr; // set aside
    // True once the image's thumbImage holds the sample. The set-aside thumbnail cannot tell this,
    // since it is null for an image that had none, so the clean-up in step 15 goes by this flag.
    bool borrowed = false;
};

// Replaces every pixel of an 8-bit sample image by its corrected value.
void correctSampleImage(PanoImage& sample, const VXRegistration::ExposureCorrection& e)
{
    // The radial tables count only when vignetting is on and all three channels have one.
    // Otherwise the flat tables are used, and if one of those is missing too the sample stays as
    // it is.
    const bool radial = e.vignettingOn && e.lutG2D && e.lutR2D && e.lutB2D;
    if (!radial && !(e.lutG && e.lutR && e.lutB))
        return;
    for (int32_t y = 0; y < sample.height; ++y) {
        pixRGBA8* row = sample.row<pixRGBA8>(y);
        for (int32_t x = 0; x < sample.width; ++x) {
            pixRGBA8& p = row[x];
            // Pixels with alpha 255 bypass the tables: they turn white and keep their alpha.
            if (p.A == 255) {
                p.B = p.G = p.R = p.A = 255;
                continue;
            }
            if (radial) {
                const double dx = x - sample.centreX, dy = y - sample.centreY;
                // Picks one of 256 tables by distance from the centre. A scaled distance of 0.5
                // gives r = 128 and base = 32768, so a blue value of 10 reads entry 32778. A
                // distance of 1.0 would give 256, one table too many, hence the clamp to 255.
                const int r = std::clamp(static_cast<int>(std::sqrt(dx * dx + dy * dy) * sample.inverseHalfDiagonal * 256.0), 0, 255);
                const int base = r * 256;
                p.B = e.lutB2D[base + p.B];
                p.G = e.lutG2D[base + p.G];
                p.R = e.lutR2D[base + p.R];
            } else {
                p.B = e.lutB[p.B];
                p.G = e.lutG[p.G];
                p.R = e.lutR[p.R];
            }
        }
    }
}

} // namespace

// Each connected image lends its thumbnail slot to a small sample image from step 3 to step 15. An
// early return between the two would lose the real thumbnails and leave the samples behind.
void PanoramaMultiRow::ExposureCorrection(bool matchExposure, bool matchWhiteBalance)
{
    using VXRegistration::_ExposureSample;
    using VXRegistration::_ImgExposureParams;

    // Step 1.
    if (panoInterface.setStatus) {
        const QString text = QCoreApplication::translate("PanoramaMultiRow", "Belichtung angleichen...");
        panoInterface.setStatus(text.toStdWString().c_str());
    }
    // Levels and gain stay neutral until they are measured at the end. Values left from an earlier
    // run would otherwise be in force while the new ones are derived.
    options->panoConfig.blackLevel = 0;
    options->panoConfig.whiteLevel = 255;
    options->panoConfig.exposureGain = 1.0;
    options->whiteBalanceMatched = matchWhiteBalance;

    // Step 2.
    Timer::start();
    std::vector<_OverlapInfo3D> overlaps;
    VirtualCamera::findOverlaps(connectedImages, inputWorking, overlaps);

    const _REGISTRATION_CONFIG& config = options->registration;
    const int n = static_cast<int>(connectedImages.size());
    const double start = progress.start, end = progress.end, scale = progress.total;
    // Maps a fraction of this step into the caller's progress window, in hundredths because the
    // host takes integers. With start 0.2, end 0.6 and total 1, a fraction of 0.5 is reported as
    // 40 of 100.
    const auto report = [&](double fraction) {
        if (panoInterface.setProgress)
            panoInterface.setProgress(static_cast<int>((start + (end - start) * fraction) * 100.0),
                                      static_cast<int>(scale * 100.0));
    };

    // Step 3: small sample images in the thumbnail sampleSlots; the reference is the image
    // whose brightness lies nearest the middle.
    int32_t smallest = 10000000;
    // One scale factor serves all images, so it is taken from the shortest side found among them.
    // If no image has a usable size the start value stays, and no sample is made below either.
    for (InputImage* image : connectedImages)
        if (image && image->workImage && image->workImage->width > 0 && image->workImage->height > 0)
            smallest = std::min({smallest, image->workImage->width, image->workImage->height});
    // With a sample size of 200 and a shortest side of 800, f is 0.25 and a 1200 x 800 image gets
    // a 300 x 200 sample. A configured size of zero or less counts as 1.
    const double f = double(std::max(config.exposureImageSize, 1)) / smallest;
    std::vector<SampleSlot> sampleSlots(n);
    std::vector<double> means(n, 1e9); // an image without a sample never becomes the reference
    for (int k = 0; k < n; ++k)
        sampleSlots[k].image = connectedImages[k];
    // Each image makes its own sample on a worker; progress is reported on this thread.
    const LoopBody sampleOne = [&](int k, void*) {
        // A worker writes only slot k, mean k and image k, so no lock is needed as long as no
        // image occurs twice in connectedImages.
        InputImage* image = connectedImages[k];
        if (!image || !image->workImage || !image->workImage->hasPixels())
            return;
        PanoImage* work = image->workImage;
        const int w = std::max(1, static_cast<int>(work->width * f + 0.5));
        const int h = std::max(1, static_cast<int>(work->height * f + 0.5));
        std::unique_ptr<PanoImage> sample(work->scale(w, h, false, nullptr, work->pixelType));
        if (!sample || !sample->hasPixels())
            return;
        // correctSampleImage reads rows as pixRGBA8 and indexes tables by byte, so deeper pixels
        // are reduced first. The new image is built before reset frees the old one, which is its
        // source.
        if (sample->bytesPerPixel > 4)
            sample.reset(new PanoImage(sample.get(), tPixelType::pixRGBA8));
        // The overlap samples below read the sample images from many threads at once.
        sample->mode = modeBilinear;
        // The old thumbnail must be saved before the slot is overwritten. From release() on, the
        // image's slot is the sample's only owner.
        sampleSlots[k].thumbnail = image->thumbImage;
        sampleSlots[k].borrowed = true;
        image->thumbImage = sample.release();
        Histogram histogram(image->thumbImage);
        histogram.calculate(image->projection, nullptr);
        means[k] = histogram.grey.mean;
    };
    // Sampling the images covers the progress up to 0.4, the overlaps run to 0.6 and the fit takes
    // the rest.
    ComputeParallel::forShared(0, n, 0, sampleOne, nullptr, [&](int done, int) { report(0.4 * done / std::max(n, 1)); }, 1);
    const int reference = exposure_levels::referenceIndex(means);

    // Steps 4 and 5: the samples of every overlap, drawn reproducibly.
    const int perPair = std::max(config.exposureSamplesPerPair, 0);
    // The seed depends only on the number of overlaps, not on a clock or the thread order, so the
    // same overlaps start from the same seed in every run.
    const uint32_t seed = static_cast<uint32_t>(overlaps.size());
    // Each list has its full length from the start, because workers write through data() and
    // cannot grow it. The entries that hold real samples are given by counts.
    std::vector<std::vector<_ExposureSample>> lists(overlaps.size(), std::vector<_ExposureSample>(perPair));
    std::vector<int> counts(overlaps.size(), 0);
    const int overlapCount = static_cast<int>(overlaps.size());
    const LoopBody sampleOverlap = [&](int o, void*) {
        const int first = overlaps[o].first, second = overlaps[o].second;
        if (first < 0 || first >= n || second < 0 || second >= n || perPair == 0)
            return;
        int count = 0;
        VirtualCamera::img2imgSampleCompare(connectedImages[second], connectedImages[first], inputThumbnail,
                                            lists[o].data(), &count, perPair, config.exposureSampleFraction,
                                            seed);
        // Keeps the later loops inside the list whatever count comes back.
        counts[o] = std::clamp(count, 0, perPair);
        for (int i = 0; i < counts[o]; ++i) {
            // The sampler gets images, not indices. The indices stored here are positions in
            // connectedImages, the order in which records is filled for the fit.
            lists[o][i].imageA = first;
            lists[o][i].imageB = second;
        }
    };
    ComputeParallel::forShared(0, overlapCount, 0, sampleOverlap, nullptr,
                               [&](int done, int) { report(0.4 + 0.2 * done / std::max(overlapCount, 1)); }, 1);

    // Steps 6 and 7: the fit, or the defaults when the samples cannot carry it.
    int64_t a = 0;
    // The call also sets a, which serves as the size of the thinned list. From an overlap with 10
    // samples, a step of 3 takes numbers 0, 3, 6 and 9.
    const int step = exposure_levels::thinningStep(counts, config.exposureMaxSamples, a);
    // The number of samples needed grows with the number of images: 20 images need at least 28.
    if (a > n + 7) {
        std::vector<_ExposureSample> samples;
        samples.reserve(static_cast<size_t>(a));
        for (size_t o = 0; o < lists.size(); ++o)
            for (int i = 0; i < counts[o]; i += step)
                samples.push_back(lists[o][i]);
        std::vector<_ImgExposureParams> records(n);
        for (int k = 0; k < n; ++k) {
            _ImgExposureParams& r = records[k];
            std::copy(VXRegistration::ExposureCorrection::default_emor,
                      VXRegistration::ExposureCorrection::default_emor + 5, r.emor);
            const VXRegistration::ExposureCorrection* e = sampleSlots[k].image ? sampleSlots[k].image->projection.exposure : nullptr;
            // Only a vignetting in force is worth keeping: the coefficients of a correction
            // that is off are defaults nobody chose.
            if (e && e->vignettingOn) {
                r.vignetting[0] = e->vig1;
                r.vignetting[1] = e->vig2;
                r.vignetting[2] = e->vig3;
                r.vignettingValid = true;
            }
            // Overlaps only tell how images differ from each other, so one image has to be held
            // while the rest are fitted to it.
            r.fixed = k == reference;
        }
        _tprogress_info window{start + 0.6 * (end - start), end, scale};
        VXRegistration::ExposureCorrection::minimizeParameters(
            samples.data(), static_cast<int>(samples.size()), records.data(), n, matchExposure && n > 1,
            options->vignettingFixed, false, matchWhiteBalance && n > 1, &window, expprocfunc);
        for (int k = 0; k < n; ++k)
            if (sampleSlots[k].image) {
                // This call must leave an exposure object in place, since the next line
                // dereferences it unchecked.
                sampleSlots[k].image->projection.setExposureParams(records[k]);
                sampleSlots[k].image->projection.exposure->imageExposure = 1.0;
            }
    } else {
        // With too few samples, parameters from an earlier run are replaced by defaults rather
        // than kept.
        for (int k = 0; k < n; ++k)
            if (sampleSlots[k].image) {
                _ImgExposureParams defaults;
                sampleSlots[k].image->projection.setExposureParams(defaults);
                sampleSlots[k].image->projection.exposure->imageExposure = 1.0;
            }
    }
    // Step 8.
    lists.clear();

    // Step 9: brightness of the corrected sample images, with the tables of the new
    // parameters and neutral levels.
    UpdateImgLUTs();
    uint64_t combined[256] = {};
    uint64_t total = 0;
    // Workers fill a histogram of their own and the calling thread adds them up afterwards, so
    // combined needs no lock.
    std::vector<std::vector<uint64_t>> counted(n);
    std::vector<uint64_t> totals(n, 0);
    const LoopBody correctOne = [&](int k, void*) {
        InputImage* image = sampleSlots[k].image;
        // A borrowed slot implies a non-null image, so the order of the two tests makes the
        // dereference valid.
        if (!sampleSlots[k].borrowed || !image->projection.exposure)
            return;
        PanoImage& sample = *image->thumbImage;
        correctSampleImage(sample, *image->projection.exposure);
        Histogram histogram(&sample);
        histogram.calculate(image->projection, nullptr);
        counted[k].assign(histogram.grey.count, histogram.grey.count + 256);
        totals[k] = histogram.total;
    };
    ComputeParallel::forShared(0, n, 0, correctOne, nullptr);
    for (int k = 0; k < n; ++k) {
        // An image that was skipped has an empty list here and adds nothing.
        for (size_t v = 0; v < counted[k].size(); ++v)
            combined[v] += counted[k][v];
        total += totals[k];
    }

    // Steps 10 to 14.
    std::vector<double> gains;
    for (InputImage* image : connectedImages)
        gains.push_back(image && image->projection.exposure ? image->projection.exposure->gain : 1.0);
    const double G = exposure_levels::normalisationGain(gains);
    const double* emor = VXRegistration::ExposureCorrection::default_emor;
    if (n > 0 && connectedImages[0] && connectedImages[0]->projection.exposure)
        emor = connectedImages[0]->projection.exposure->emor;
    uint8_t tone[256];
    exposure_levels::toneTable(emor, G, tone);
    uint64_t toned[256] = {};
    // Moves the counts through the tone table instead of correcting the pixels again: if tone[100]
    // is 120, all pixels counted at 100 land in bin 120. No count is lost, so total still fits.
    for (int v = 0; v < 256; ++v)
        toned[tone[v]] += combined[v];
    const exposure_levels::Levels levels = exposure_levels::levelsOf(toned, total);
    options->panoConfig.blackLevel = levels.black;
    options->panoConfig.whiteLevel = levels.white;
    options->panoConfig.exposureGain = G;

    // Step 15.
    for (SampleSlot& s : sampleSlots)
        if (s.borrowed) {
            delete s.image->thumbImage;
            s.image->thumbImage = s.thumbnail;
        }
    // The tables of step 9 were built with neutral levels and must be rebuilt now that the final
    // levels and gain are set.
    UpdateImgLUTs();
    status->stitchState = 10;
}

} // namespace cbl
