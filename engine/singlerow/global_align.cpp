/*
 * Warps the images of a row onto a plane, then finds for each neighbouring pair how wide the
 * overlap is and how far the right image is shifted vertically. align runs the stages in order:
 * optional focal refinement, warp or plain corner setup, pair search on the resulting pixels. The
 * warps replace an image's pixels in place and derive its corners from where each output row first
 * meets the source. The pair search starts exhaustively on small embossed copies and then halves
 * the scale step by step, moving the position by at most one scaled pixel each time. Its results
 * go into the right image of the pair, so pairs can run in parallel.
 */
#include "engine/singlerow/global_align.h"

#include "common/pixel_types.h"
#include "engine/document/global_config.h"
#include "engine/document/input_image.h"
#include "engine/document/panorama_options.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/parallel/compute_parallel.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/interpolation/image_scale.h"
#include "engine/singlerow/image_compare.h"
#include "engine/singlerow/sr_host.h"
#include "engine/singlerow/sr_plane_projection.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace cbl::singlerow {

namespace {

constexpr int kNone = -1;

// What one warped row contributes to the corner tracking.
struct RowStart {
    int column = kNone; // first column whose source x is >= 0
    double sourceY = 0.0;
};

// Works from target to source: the projection gives a source position for every output pixel, so
// the row has no holes. Word must be as large as P, because memcpy moves the pixel into the
// integer the vignetting calls take and back again. start must arrive fresh, since a column
// already set is not replaced.
template <class P, class Word>
void warpRow(PanoImage& source, PanoImage& output, const SRPlaneProjection& p, int row, RowStart& start)
{
    P* out = output.row<P>(row);
    for (int i = 0; i < output.width; ++i) {
        double sx, sy;
        p.getPixel(i, row, &sx, &sy);
        P sample;
        source.remapPixel<P>(sx, sy, sample);
        Word packed;
        std::memcpy(&packed, &sample, sizeof packed);
        if constexpr (sizeof(Word) == 8)
            packed = p.applyVignetting_16(packed, sx, sy);
        else
            packed = p.applyVignetting(packed, sx, sy);
        std::memcpy(&out[i], &packed, sizeof packed);
        // sourceY belongs to exactly this column, so it tells at which source height the row
        // crosses the left edge. A row without such a column keeps kNone and is skipped by the
        // corner tracking.
        if (start.column == kNone && sx >= 0.0) {
            start.column = i;
            start.sourceY = sy;
        }
    }
}

void warpRow(PanoImage& source, PanoImage& output, const SRPlaneProjection& p, int row, RowStart& start)
{
    // Every size other than 8 bytes is handled as pixRGBA8. warpable admits just the two formats,
    // so widening it requires another branch here.
    if (source.bytesPerPixel == 8)
        warpRow<pixRGBA16, uint64_t>(source, output, p, row, start);
    else
        warpRow<pixRGBA8, uint32_t>(source, output, p, row, start);
}

bool warpable(const PanoImage* image)
{
    return image && image->hasPixels() &&
           (image->pixelType == tPixelType::pixRGBA8 || image->pixelType == tPixelType::pixRGBA16);
}

double horizonOf(const _panoconfig* s) { return s->horizonEnabled ? s->horizonPos : 0.5; }

// Replaces image's pixels by output's and frees output.
void takeOutput(PanoImage* image, std::unique_ptr<PanoImage>& output)
{
    // The pixels are copied into the existing object, so the callers' pointers to image stay valid
    // across a warp.
    tImageScale::resizeCopy(output.get(), image);
    output.reset();
}

void alignImage_loop(int index, InputImages& images)
{
    // Progress is off because several pairs may run at once; align reports through the loop's own
    // callback instead.
    OldSingleRowAlign::alignImage(images[index]->workImage, images[index + 1]->workImage, false);
}

void align_thread_progress_func(int done, int total) { hostProgress(done, total); }

} // namespace

// The corners run top left, top right, bottom right, bottom left. Only the left two are measured;
// the right two mirror them across the warped width: with W = 1000 and c[0].x = 12, c[1].x becomes
// 987.
void finishCorners(PanoImage* image, int W, bool topFound, bool bottomFound)
{
    tCorner* c = image->corners;
    const int h = image->height;
    if (!topFound)
        c[0] = {0, 0};
    if (!bottomFound)
        c[3] = {0, double(h - 1)};
    c[1] = {W - c[0].x - 1, c[0].y};
    c[2] = {W - c[3].x - 1, c[3].y};
    // Keeps the shape at least one pixel wide and high. With W = 1000 and c[0].x = 600 the
    // mirrored value is 399, left of its partner, so c[1].x becomes 601.
    if (c[0].x >= c[1].x)
        c[1].x = c[0].x + 1;
    if (c[3].x >= c[2].x)
        c[2].x = c[3].x + 1;
    if (c[3].y <= c[0].y)
        c[3].y = c[2].y = c[0].y + 1;
    std::copy(c, c + 4, image->savedCorners);
}

// An unsuitable image or null settings returns before anything is changed, and the caller gets no
// sign of it. The width becomes p->warpedWidth while the height stays the same.
void GlobalAlign::focal_correction(PanoImage* image, const _panoconfig* settings, double focalLength,
                                   double distortion, VXRegistration::ImageDistortion* lensDistortion,
                                   double vignettingCurve, double vignettingStrength,
                                   const VXRegistration::ExposureCorrection* exposure, bool trackCorners,
                                   bool showProgress, const WarpProgress& progress)
{
    if (!warpable(image) || !settings)
        return;
    image->reserved = nullptr;
    image->warped = true;
    const int w = image->width, h = image->height;
    // The strength is multiplied by 100 here, whereas focal_correction_old passes it as it is; the
    // two constructor calls are not interchangeable.
    auto p = std::make_unique<SRPlaneProjection>(
        false, w, h, int(settings->sensorWidth), int(settings->sensorHeight), focalLength, horizonOf(settings),
        distortion, lensDistortion, settings->horizonFlag, vignettingStrength * 100.0, vignettingCurve,
        image->bytesPerPixel == 8 ? 1 : 0, exposure);
    const int W = p->warpedWidth;
    auto output = std::make_unique<PanoImage>(W, h, image->pixelType);
    // The start values sit at opposite extremes so that the tracking can tighten them: the top
    // left corner begins at (W, h), the bottom left at (W, 0).
    image->corners[0] = {double(W), double(h)};
    image->corners[1] = {0, double(h)};
    image->corners[2] = {0, 0};
    image->corners[3] = {double(W), 0};

    image->mode = modeBilinear;
    // One entry per row lets the rows finish in any order; the corners are worked out afterwards
    // from the complete list.
    std::vector<RowStart> starts(static_cast<size_t>(h));
    const SRPlaneProjection& projection = *p;
    // Each call writes its own output row and its own starts entry, while image and projection are
    // shared. image must therefore keep its old pixels until the loop has ended.
    const LoopBody body = [&](int row, void*) { warpRow(*image, *output, projection, row, starts[size_t(row)]); };
    LoopProgress report;
    if (showProgress && progress)
        report = [&](int done, int total) { progress(done, total); };
    ComputeParallel::forBlocks(0, h, ThreadPool::pool.threadCount(), body, nullptr, report, 20);

    if (trackCorners) {
        // The rows in ascending order, as one pass over them would see them.
        bool topFound = false, bottomFound = false;
        tCorner& tl = image->corners[0];
        tCorner& bl = image->corners[3];
        for (int row = 0; row < h; ++row) {
            const RowStart& s = starts[size_t(row)];
            if (s.column == kNone)
                continue;
            // tl.y starts at h and takes the first matching row, after which no later row can be
            // smaller. The first match thus fixes the corner.
            if (s.sourceY >= 0.0 && row < tl.y) {
                topFound = true;
                tl = {std::min(tl.x, double(s.column)), double(row)};
            }
            // This matches repeatedly, because bl.y is set two rows behind. The last matching row
            // gives y, and x is the smallest column of all matching rows. With h = 100 and every
            // row below the first matching, row 99 comes last and y is 97. Row 0 cannot match, as
            // bl.y starts at 0.
            if (s.sourceY < h && row > bl.y) {
                bottomFound = true;
                bl = {std::min(bl.x, double(s.column)), double(row - 2)};
            }
        }
        finishCorners(image, W, topFound, bottomFound);
    }
    p.reset();
    takeOutput(image, output);
}

// Runs the rows in sequence on the calling thread and settles the corners during the pass. It
// takes no lens distortion or exposure object, and each left corner comes from a single row
// instead of a minimum over several.
void GlobalAlign::focal_correction_old(PanoImage* image, const _panoconfig* settings, double focalLength,
                                       double distortion, double vignettingCurve, double vignettingStrength,
                                       bool trackCorners, bool showProgress, const WarpProgress& progress)
{
    if (!warpable(image) || !settings)
        return;
    image->reserved = nullptr;
    image->warped = true;
    const int w = image->width, h = image->height;
    auto p = std::make_unique<SRPlaneProjection>(
        true, w, h, int(settings->sensorWidth), int(settings->sensorHeight), focalLength, horizonOf(settings),
        distortion, nullptr, settings->horizonFlag, vignettingStrength, vignettingCurve,
        image->bytesPerPixel == 8 ? 1 : 0, nullptr);
    const int W = p->warpedWidth;
    auto output = std::make_unique<PanoImage>(W, h, image->pixelType);
    image->corners[0] = {double(W), double(h)};
    image->corners[1] = {0, double(h)};
    image->corners[2] = {0, 0};
    image->corners[3] = {double(W), 0};
    image->mode = modeBilinear;
    bool topFound = false, bottomFound = false;
    for (int row = 0; row < h; ++row) {
        if (showProgress && progress && row % 20 == 0)
            progress(row, h);
        RowStart s;
        warpRow(*image, *output, *p, row, s);
        if (!trackCorners || s.column == kNone)
            continue;
        if (!topFound && s.sourceY >= 0.0) {
            topFound = true;
            image->corners[0] = {double(s.column), double(row)};
        }
        // The first row that starts below the source decides; failing that, the last row does.
        // With h = 100 and no earlier hit, row 99 gives y = 97. If the last row has no valid
        // column either, finishCorners supplies the default.
        if (!bottomFound && (s.sourceY >= h || row == h - 1)) {
            bottomFound = true;
            image->corners[3] = {double(s.column), double(row - 2)};
        }
    }
    if (trackCorners)
        finishCorners(image, W, topFound, bottomFound);
    p.reset();
    takeOutput(image, output);
}

// Has to run before align, which returns false while settings is null. Only the pointer is kept,
// so the settings must outlive the alignment.
void OldSingleRowAlign::init(bool refine_, _panoconfig* settings_, bool oldModel_, bool skipPairAlign_)
{
    refine = refine_;
    settings = settings_;
    oldModel = oldModel_;
    skipPairAlign = skipPairAlign_;
}

bool OldSingleRowAlign::align(InputImages& images, bool subset, bool optimiseLens, bool exposureFlag)
{
    if (!settings)
        return false;
    // Refinement precedes every read of the settings below, so the warp uses the focal length they
    // hold afterwards.
    if (refine && (!RefineFocalLength(images, 0, int(images.size()) - 1, optimiseLens, exposureFlag) ||
                   hostCanceled()))
        return false;
    const int count = int(images.size());
    if (count == 0)
        return true;
    const _panoconfig& s = *settings;
    // A lone image stays unwarped unless subset is set; noWarp applies to any count. The corners
    // then span the full rectangle up to w and h, not the W - 1 that finishCorners mirrors to.
    if ((count == 1 && !subset) || s.noWarp) {
        for (InputImage* input : images) {
            PanoImage* image = input->workImage;
            if (!image)
                continue;
            const double w = image->width, h = image->height;
            image->corners[0] = {0, 0};
            image->corners[1] = {w, 0};
            image->corners[2] = {w, h};
            image->corners[3] = {0, h};
            std::copy(image->corners, image->corners + 4, image->savedCorners);
        }
    } else {
        hostStatus(QT_TRANSLATE_NOOP("PanoramaSingleRow", "Bilder verformen..."));
        // A correction whose kind or mode is 0 is passed as zero, whatever value the settings
        // still hold for it.
        const double distortion = s.lensKind != 0 ? s.distortionValue : 0.0;
        const double curve = s.vignettingMode != 0 ? s.vignettingCurve : 0.0;
        const double strength = s.vignettingMode != 0 ? s.vignettingStrength : 0.0;
        // A null workImage is caught by the warp's own check. Cancelling is tested after each
        // image, so those already warped stay warped.
        for (int i = 0; i < count; ++i) {
            hostProgress(i, count - 1);
            InputImage* input = images[size_t(i)];
            if (oldModel)
                focal_correction_old(input->workImage, settings, s.focalLength, distortion, curve, strength, true,
                                     false, {});
            else
                focal_correction(input->workImage, settings, s.focalLength, distortion,
                                 input->projection.distortion, curve, strength, input->projection.exposure, true,
                                 false, {});
            if (hostCanceled())
                break;
        }
    }
    hostClearProgress();
    if (hostCanceled())
        return false;
    if (!subset)
        hostStatus(QT_TRANSLATE_NOOP("PanoramaSingleRow", "Bildüberlappungen ermitteln..."));
    // Marks the pairs as done without searching, leaving overlapWidth and verticalOffset as they
    // were. Image 0 has no left neighbour and is left out.
    if (skipPairAlign) {
        for (int i = 1; i < count; ++i)
            if (images[size_t(i)]->workImage)
                images[size_t(i)]->workImage->fullOverlap = true;
    } else if (count > 1) {
        // Index i stands for the pair (i, i + 1). An image may be read by two pairs at once, but
        // the overlap fields are written only for the right one, so no two indices write the same
        // fields.
        const LoopBody body = [&](int index, void*) {
            if (images[size_t(index)]->workImage && images[size_t(index) + 1]->workImage)
                alignImage_loop(index, images);
        };
        ComputeParallel::forBlocks(0, count - 1, 4, body, nullptr, align_thread_progress_func, -1);
    }
    return !hostCanceled();
}

// X is the column of A on which B's left edge falls and Y the row for its top edge, so the stored
// overlapWidth is A->width - X.
void OldSingleRowAlign::alignImage(PanoImage* A, PanoImage* B, bool showProgress)
{
    if (!A || !B)
        return;
    B->overlapWidth = 0;
    B->verticalOffset = 0;
    // Released pixels cannot be copied: the pair counts as not searched.
    if (!A->hasPixels() || !B->hasPixels())
        return;
    const StitchSettings& cfg = globalConfig.stitch;
    // The lower bound of 1 ends the halving loop: with 0 or less, m / 2 >= minSide would hold
    // forever.
    const int minSide = std::max(1, cfg.alignMinSize);
    int m = std::min({A->width, A->height, B->width, B->height});
    int s = 1;
    // With a smallest side of 3000 and minSide 100, m goes 1500, 750, 375, 187 and stops, as 93
    // would be too small; s is then 16.
    while (m / 2 >= minSide) {
        m /= 2;
        s *= 2;
    }
    try {
        std::unique_ptr<PanoImage> a(A->scale(s)), b(B->scale(s));
        // Sums six channel deviations, three per image, and must be taken before emboss changes
        // the pixels. Above 300 the fine stage also weighs the spread of the differences.
        double contrast = 0.0;
        for (PanoImage* img : {a.get(), b.get()}) {
            Histogram hist(img);
            _CircularCrop none;
            hist.calculate(none, nullptr);
            contrast += hist.red.deviation + hist.green.deviation + hist.blue.deviation;
        }
        a->emboss();
        b->emboss();

        const int n = std::min(a->width, b->width);
        const int minOverlap = n * cfg.minOverlap / 100;
        // The upper bound is exclusive, so the extra 1 guarantees at least one candidate. With n =
        // 200 and limits of 5 and 40 percent, k runs from 10 to 79.
        const int maxOverlap = std::max(n * cfg.maxOverlap / 100, minOverlap + 1);
        const int d = std::min(a->height, b->height) * cfg.maxVertOffset / 100;
        // Allows for unequal heights. Two images of height 100 with d = 10 give y from -10 to 9;
        // if b is 30 rows taller, t is -20 and y runs from -20 to -11.
        const int t = a->height - b->height + d;
        const int yLow = std::min(t, -d);
        // With no vertical freedom the range would be empty; row yLow is still searched.
        const int yHigh = std::max(std::max(t, -d) - 1, yLow);
        const int N = yHigh - yLow + 1;
        // Lies above the 765 that std_compare returns for a useless position, so the first
        // candidate always replaces the defaults. On a tie the earlier one stays, which within a
        // row is the smaller overlap.
        double best = 768.0;
        int bestX = a->width - 2, bestY = 0;
        for (int y = yLow; y <= yHigh; ++y) {
            if (showProgress && y % 10 == 0)
                hostProgress(N + y - yLow, 4 * N);
            for (int k = minOverlap; k < maxOverlap; ++k) {
                const int x = a->width - 1 - k;
                const double score = ImageCompare::std_compare(a.get(), b.get(), x, y, false);
                if (score < best) {
                    best = score;
                    bestX = x;
                    bestY = y;
                }
            }
        }
        a.reset();
        b.reset();
        int X = bestX * s, Y = bestY * s;
        // Stored before refining, so a failed allocation later still leaves the coarse result.
        // With A->width = 3000, s = 16 and bestX = 150, X is 2400 and the overlap 600.
        B->overlapWidth = A->width - X;
        B->verticalOffset = Y;

        // L counts the halvings still to come. For s = 16 it is 4 and T is 25: 5 steps for the
        // coarse search and 5 for each halving.
        int L = 0;
        for (int q = s; q >= 2; q /= 2)
            ++L;
        const int T = 5 * L + (5 * L) / 4;
        // Each pass halves the cell size and tests the nine positions around the last result. Both
        // tiles span the current overlap plus C on either side, so they line up at offset 0. If s
        // is already 1, the coarse result is final.
        for (int p = 0; s >= 2; ++p) {
            const int C = s / 2;
            const int base = (5 * L) / 4 + 5 * p;
            std::unique_ptr<PanoImage> tileA(A->scale2tile({X - C, 0, A->width + C, A->height}, C, 0));
            if (showProgress)
                hostProgress(base + 1, T);
            std::unique_ptr<PanoImage> tileB(B->scale2tile({-C, 0, B->overlapWidth + C, B->height}, C, 0));
            if (showProgress)
                hostProgress(base + 2, T);
            const int j0 = Y / C;
            double bestScore = 768.0;
            int e = 0, row = j0;
            for (int j = j0 - 1; j <= j0 + 1; ++j) {
                if (showProgress)
                    hostProgress(base + 3 + (j - j0 + 1), T);
                for (int ep = -1; ep <= 1; ++ep) {
                    // Keeps the tested column inside tileA, so that at least one column remains to
                    // compare.
                    if ((ep == 0 && tileA->width < 1) || (ep == 1 && tileA->width < 2))
                        continue;
                    const double score =
                        ImageCompare::std_compare(tileA.get(), tileB.get(), ep, j, contrast > 300.0);
                    if (score < bestScore) {
                        bestScore = score;
                        e = ep;
                        row = j;
                    }
                }
            }
            // X and Y are multiples of the old s and so of C, which makes the divisions exact.
            // With X = 2400, C = 8 and e = 1, X becomes 2408. If no candidate won, e = 0 and row =
            // j0 keep the position.
            X = C * (X / C + e);
            Y = C * row;
            B->overlapWidth = A->width - X;
            B->verticalOffset = Y;
            s = C;
        }
        // Reached only after the last pass; a failed allocation skips it and leaves the values of
        // the last finished level.
        B->fullOverlap = true;
    } catch (const std::bad_alloc&) {
        // The values found so far stay; the pair is not marked as searched.
    }
}

} // namespace cbl::singlerow
