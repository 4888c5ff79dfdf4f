/*
 * Blends overlapping images into one picture with a Laplacian pyramid. The render draws each batch
 * of images stripe by stripe into a small working pyramid, whose bands are merged at once into a
 * full-height result pyramid; a final collapse adds those bands together in place, from coarse to
 * fine. All batches share the working pyramid, so it is cleared before each use, while the rows a
 * batch needs from its previous stripe live in its own level records. Section, size and wrap come
 * from update(), which must run before memory is estimated or a render starts. A failure noticed
 * on the way is remembered in a flag, and the finished image is then dropped at the end.
 */
#include "engine/render/blending/fmb_blend_v2.h"
#include "common/cpu_count.h"

#include "engine/imaging/destinations/render_in_stream_image.h"
#include "engine/imaging/parallel/compute_parallel.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/imaging/stream/stream_image.h"
#include "engine/render/blending/fmb_kernels.h"
#include "engine/render/blending/pano_inpaint.h"
#include "engine/render/blending/seam_contours.h"
#include "engine/render/projection.h"
#include "engine/render/render_path.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace cbl::VXRenderer {


// One record for all instances, overwritten near the end of a render. Canceled and failed renders
// are recorded too; a call that returns early for lack of options or images leaves the old values.
FmbBlendV2::Timings FmbBlendV2::lastTimings;

bool _boundingBoxes_cmpv2(const ImageBoundingBox& a, const ImageBoundingBox& b) { return a.top < b.top; }

// Image records are copied freely, so ownsStream decides who deletes: a stream without the flag
// belongs to someone else and stays. Clearing the pointer and the flag afterwards means a second
// walk over the same records finds nothing to delete.
FmbBlendV2::~FmbBlendV2()
{
    freePyramids();
    for (FmbV2Params& batch : batches)
        for (RenderImage& image : batch.images)
            if (image.ownsStream) {
                delete image.streamImage.load();
                image.streamImage = nullptr;
                image.ownsStream = false;
            }
}

// Empties both pyramids and keeps the one thing that must outlive them: whether a level had a swap
// error. The error has to be read before the delete. Null slots are allowed, which render() uses
// to take level 0 out as its result.
void FmbBlendV2::freePyramids()
{
    for (PmdImage* pyramid : {&resultPyramid, &stripePyramid}) {
        for (StreamImage* level : *pyramid) {
            if (level && level->swapError)
                failed = true;
            delete level;
        }
        pyramid->clear();
    }
}

// ---- level count and memory -------------------------------------------------------------------

int FmbBlendV2::levelCount(int width, int height, bool wrap, int minLevelSize, double imageWidth, double panSpan)
{
    int L = 1, w = width, h = height;
    if (w >= minLevelSize && h >= minLevelSize) {
        while (L < 30) {
            h = (h + 1) / 2;
            ++L;
            if (h < minLevelSize)
                break;
            // A closed panorama rounds its width down, an open one rounds up: 101 columns become
            // 50 or 51. Heights round up in both cases.
            w = wrap ? w / 2 : (w + 1) / 2;
            if (w < minLevelSize)
                break;
        }
    }
    // A narrow first image: 2^L at most half its width in output pixels, but never below 2.
    if (panSpan >= 0.0 && imageWidth > 0.0 && imageWidth / panSpan < 0.5) {
        // For a source of 36 degrees in a span of 360 over 1000 columns the limit is 0.1 * 1000 *
        // 0.5 = 50, so 2^5 = 32 fits and 2^6 does not: at most 5 levels. A count of 1 from the
        // size rule stays 1.
        const double limit = imageWidth / panSpan * double(width) * 0.5;
        while (L >= 3 && std::ldexp(1.0, L) > limit)
            --L;
    }
    return L;
}

// Only the first image decides the cap for narrow sources. Before a render its field of view is
// used without loading anything; for the render the image is fetched, because a planar section is
// measured against the pixel width. If no width can be found it stays 0 and the cap does not
// apply.
int FmbBlendV2::levelsFor(std::vector<RenderImage>& images, bool forRender) const
{
    const int minSize = options ? options->minLevelSize : 20;
    double imageWidth = 0.0;
    if (!images.empty() && images[0].inputImage) {
        InputImage* input = images[0].inputImage;
        if (!forRender)
            imageWidth = input->projection.hFov;
        else if (PanoImage* data = input->image(images[0].inputSize))
            imageWidth = type == transPlanar ? double(data->width) : input->projection.hFov;
    }
    return levelCount(width, height, wrap, minSize, imageWidth, section.panMax - section.panMin);
}

void FmbBlendV2::update(_tFOVSection s, tTransformType kind, int w, int h, std::vector<RenderImage>& images)
{
    section = s;
    type = kind;
    width = w;
    height = h;
    // The wrap flag must be known before the levels are counted, since it changes how widths are
    // halved. The old pyramids go as well, as they were made for the previous size.
    wrap = closesHorizontally(s);
    freePyramids();
    levels = levelsFor(images, false);
}

// Adds up the level images of both pyramids, the full-height result (H) and the working one (S);
// carry rows and accumulators are not counted. Unstriped, 1000 x 500 at 8 bytes a pixel takes 8 *
// (500 + 500) * 1000 = 8,000,000 bytes for level 0 and 2,000,000 for level 1. The call also
// refreshes the stored level count.
int64_t FmbBlendV2::memoryNeeded(std::vector<RenderImage>& images)
{
    levels = levelsFor(images, false);
    const tPixelType pixelType = options ? options->pixelType : tPixelType::pixRGBA15;
    int bytes = 0, channels = 0;
    getPixelProperties(pixelType, bytes, channels);
    const bool striped = options && options->striped;
    int64_t W = width, H = height, S = striped ? options->stripeHeight : height;
    int64_t total = 0;
    for (int k = 0; k < levels; ++k) {
        total += int64_t(bytes) * (H + S) * W;
        W /= 2;
        H /= 2;
        // Stripe-high levels do not shrink to nothing: a height of 64 goes 35, 21, 14, 10, 8, 7
        // and then stays at 7, so each level keeps a few rows for the kernels' neighbours.
        S = striped ? (S + 7) / 2 : H;
    }
    return total;
}

// ---- level records ----------------------------------------------------------------------------

void FmbBlendV2::createLevelData(FmbV2Params& params, PmdImage& working, PmdImage& result, _trect& rect, int count,
                                 laplaceType laplace, bool wrapAround, BlenderOptions& options, bool poleSmoothing,
                                 bool poleRows, const _tFOVSection* s)
{
    // The records of the hole filling's engine, with the poles on top.
    FmbParams plain;
    FmbBlend::createLevelData(plain, working, result, rect, count, laplace, wrapAround, options);
    params.levels = plain.levels;
    params.rowFirst = plain.rowFirst;
    params.rowEnd = plain.rowEnd;
    params.levelData.clear();
    const bool firstPole = s && wrapAround && s->tiltMin <= -89.99;
    const bool lastPole = s && wrapAround && s->tiltMax >= 89.99;
    for (const FmbLevelData& record : plain.levelData) {
        FmbV2LevelData v;
        // Only the pointers are copied, so for a moment two records name the same rows. The plain
        // list is later cleared without freeing them, which leaves the new records as the sole
        // owners; freeLevelData must be called to give the rows back.
        static_cast<FmbLevelData&>(v) = record; // takes over its rows
        v.poleFirst = firstPole && poleRows;
        v.poleLast = lastPole && poleRows;
        params.levelData.push_back(v);
    }
    plain.levelData.clear();

    const int L = params.levels;
    // Sets how many rows at each pole are smoothed before they are expanded. The band is q degrees
    // high, starting at 6 on the coarsest step and halving as the row count doubles, so it stays
    // about equally many rows: 32 rows over 180 degrees give 32 / 180 * 6 = 1.07, and 64 rows with
    // q = 3 give 1.07 again.
    if (s && wrapAround && poleSmoothing && options.poleSmoothing && L >= 2) {
        const double tiltSpan = s->tiltMax - s->tiltMin;
        double q = 6.0;
        for (int k = L - 2; k >= 0; --k, q /= 2.0) {
            FmbV2LevelData& R = params.levelData[size_t(k)];
            const double rows = tiltSpan > 0.0 ? R.nextHeight / tiltSpan * q : 0.0;
            if (rows < 0.1)
                break;
            // Only the three coarsest steps, k = L - 2 to L - 4, get a band; finer ones are set to
            // 0, which turns the smoothing off. The band is capped at the last row index of the
            // coarser level.
            const float v = k >= L - 4 ? float(std::min(double(R.nextHeight - 1), rows)) : 0.0f;
            R.poleFirstRows = firstPole ? v : 0.0f;
            R.poleLastRows = lastPole ? v : 0.0f;
        }
    }
}

// Frees the rows through the base engine, which also allocated them. Clearing the list makes a
// second call harmless, but a copied record would still point to freed rows.
void FmbBlendV2::freeLevelData(FmbV2Params& params)
{
    for (FmbV2LevelData& R : params.levelData)
        FmbBlend::freeLevelRows(R);
    params.levelData.clear();
}

void FmbBlendV2::reduceExpandStripe(int first, int end, FmbV2Params& params, int level)
{
    // The stripe pyramid is never the result pyramid: the levels' expands run together.
    fmb::reduceExpandStripeByLevels<FmbBlendV2>(first, end, params, level);
}

void FmbBlendV2::shift(int first, int end, FmbV2Params& params, int level) { fmb::shift(first, end, params, level); }

// Picks the kernel for the pixel type of the working image; other types do nothing. The last
// argument is ignored, as the kernel is given the record and the region only.
void FmbBlendV2::expandTile(int tile, int first, int end, const FmbV2LevelData& R, _trect& region, int)
{
    switch (R.stripe->pixelType) {
    case tPixelType::pixRGBA15: fmb::expandTile<pixRGBA15, FmbBlendV2>(tile, first, end, R, region); break;
    case tPixelType::pixRGBAHalf: fmb::expandTile<pixRGBAHalf, FmbBlendV2>(tile, first, end, R, region); break;
    case tPixelType::pixRGBAFloat: fmb::expandTile<pixRGBAFloat, FmbBlendV2>(tile, first, end, R, region); break;
    default: break;
    }
}

// ---- pixel rules ------------------------------------------------------------------------------

namespace {

// Merges one detail pixel s into the result pixel d. When one of them is empty the other is kept
// whole; when both are valid they are mixed by opacity, and the result takes the alpha of the more
// opaque one. Since d is updated in place, two batches must not merge into the same pixel at the
// same time.
template <class P> void mergeScaled(const P& s, P& d, const FmbV2LevelData& R)
{
    const bool sv = fmb::Px<P>::valid(s), dv = fmb::Px<P>::valid(d);
    if (sv && dv) {
        const float as = fmb::mergeOpacity(s), ad = fmb::mergeOpacity(d);
        // f is the share of the old pixel d. Equal opacities give 0.5, a plain average; with a
        // stretch of 1, as = 1 and ad = 0.5 give -0.5 + 0.5 = 0, so s replaces the colour. A
        // larger stretch narrows the transition. The floor of 0.25 avoids a division by zero and
        // keeps small differences between two faint pixels from deciding everything.
        const float f = std::clamp((ad - as) / std::max({as, ad, 0.25f}) * R.stretch + 0.5f, 0.0f, 1.0f);
        for (int k = 0; k < 3; ++k) {
            const float v = fmb::Px<P>::colour(s, k) * (1.0f - f) + fmb::Px<P>::colour(d, k) * f;
            if constexpr (std::is_same_v<P, pixRGBA15>)
                d.data()[k] = int16_t(int(v));
            else
                d.data()[k] = typename P::component_type(v);
        }
        if (as > ad)
            d.A = s.A;
    } else if (sv) {
        d = s;
    }
}

// Both branches rule out a weight of zero, so the callers below can divide by e.w without another
// test.
inline bool weightTaken(const _GPixelF& e, const FmbLevelData& R) { return R.strictWeights ? e.w == 64 : e.w != 0; }

} // namespace

void FmbBlendV2::mergePixel(const pixRGBA15& s, pixRGBA15& d, const FmbV2LevelData& R) { mergeScaled(s, d, R); }
void FmbBlendV2::mergePixel(const pixRGBAHalf& s, pixRGBAHalf& d, const FmbV2LevelData& R) { mergeScaled(s, d, R); }
void FmbBlendV2::mergePixel(const pixRGBAFloat& s, pixRGBAFloat& d, const FmbV2LevelData& R) { mergeScaled(s, d, R); }

// For the merging kind, the expanded coarser level is subtracted from p and the remaining detail
// goes straight into d, while p itself is left alone. The detail keeps the alpha of p, which sets
// its share in the merge. If the weight is not accepted, nothing is merged for this pixel.
void FmbBlendV2::writeExpandedPixel(pixRGBA15& p, const _GPixelF& e, const FmbV2LevelData& R, pixRGBA15& d)
{
    if (!weightTaken(e, R))
        return;
    if (R.laplace == laplaceSubtractMerge) {
        // Half the weight is added to each sum so that the integer division rounds: a sum of 100
        // with weight 64 goes in as 132 and gives 2, not 1.
        const float half = float(e.w / 2);
        pixRGBA15 l = p;
        const float sums[3] = {e.b, e.g, e.r};
        for (int k = 0; k < 3; ++k)
            l.data()[k] = int16_t(p.data()[k] - fmb::divideByWeight(int(sums[k] + half), e.w));
        mergeScaled(l, d, R);
        return;
    }
    // The other kinds work on p alone. The base engine still asks for a destination, so it gets a
    // throwaway pixel and d stays untouched.
    pixRGBA15 unused;
    FmbBlend::writeExpandedPixel(p, e, R, unused);
}

void FmbBlendV2::writeExpandedPixel(pixRGBAFloat& p, const _GPixelF& e, const FmbV2LevelData& R, pixRGBAFloat& d)
{
    if (!weightTaken(e, R))
        return;
    if (R.laplace == laplaceSubtractMerge) {
        const float W = float(e.w);
        const pixRGBAFloat l{{p.B - e.b / W, p.G - e.g / W, p.R - e.r / W, p.A}};
        mergeScaled(l, d, R);
        return;
    }
    pixRGBAFloat unused;
    FmbBlend::writeExpandedPixel(p, e, R, unused);
}

void FmbBlendV2::writeExpandedPixel(pixRGBAHalf& p, const _GPixelF& e, const FmbV2LevelData& R, pixRGBAHalf& d)
{
    if (!weightTaken(e, R))
        return;
    if (R.laplace == laplaceSubtractMerge) {
        const float W = float(e.w);
        pixRGBAHalf l = p;
        // Half values are widened to float for the subtraction and rounded to half only once, when
        // the difference is stored.
        l.B = half(halfToFloat(p.B) - e.b / W);
        l.G = half(halfToFloat(p.G) - e.g / W);
        l.R = half(halfToFloat(p.R) - e.r / W);
        mergeScaled(l, d, R);
        return;
    }
    pixRGBAHalf unused;
    FmbBlend::writeExpandedPixel(p, e, R, unused);
}

namespace {

// Pulls nearly transparent pixels of a row towards the mean colour of its valid pixels. The first
// pass forms the mean, faint pixels included; the second changes colours only, not alpha. A
// strength of 1 replaces the colour by the mean, 0 keeps it. A row without a valid pixel is left
// as it is, which also avoids dividing by zero.
template <class P> void gapsInLine(P* row, int count, float strength)
{
    float sum[3] = {0.0f, 0.0f, 0.0f};
    int n = 0;
    for (int x = 0; x < count; ++x) {
        bool valid;
        if constexpr (std::is_same_v<P, pixRGBA16>)
            valid = row[x].A <= 65279;
        else
            valid = fmb::Px<P>::valid(row[x]);
        if (!valid)
            continue;
        ++n;
        for (int k = 0; k < 3; ++k) {
            if constexpr (std::is_same_v<P, pixRGBA16>)
                sum[k] += float(row[x].data()[k]);
            else
                sum[k] += fmb::Px<P>::colour(row[x], k);
        }
    }
    if (n == 0)
        return;
    double mean[3];
    for (int k = 0; k < 3; ++k)
        mean[k] = double(sum[k]) / double(n);
    for (int x = 0; x < count; ++x) {
        P& p = row[x];
        float o;
        // Here alpha runs backwards: 0 is opaque and values above 65279 are empty. A = 65000 gives
        // 1 - 65000 / 65279, about 0.0043, and is adjusted; A = 65279 gives exactly 0 and is not,
        // and empty pixels come out negative and are skipped too.
        if constexpr (std::is_same_v<P, pixRGBA16>)
            o = 1.0f - float(p.A) / 65279.0f;
        else
            o = std::clamp(fmb::Px<P>::opacity(p), 0.0f, 1.0f);
        if (!(o > 0.0f && o < 0.005f))
            continue;
        for (int k = 0; k < 3; ++k) {
            if constexpr (std::is_same_v<P, pixRGBA16>)
                p.data()[k] = uint16_t(float(p.data()[k]) * (1.0f - strength) + float(mean[k]) * strength + 0.5f);
            else
                p.data()[k] = typename P::component_type(fmb::Px<P>::colour(p, k) * (1.0f - strength) +
                                                          float(mean[k]) * strength);
        }
    }
}

} // namespace

void FmbBlendV2::interpolateGapsInLine(pixRGBA16* row, int count, float strength) { gapsInLine(row, count, strength); }
void FmbBlendV2::interpolateGapsInLine(pixRGBAHalf* row, int count, float strength) { gapsInLine(row, count, strength); }
void FmbBlendV2::interpolateGapsInLine(pixRGBAFloat* row, int count, float strength) { gapsInLine(row, count, strength); }

// ---- collapse ---------------------------------------------------------------------------------

namespace {

void smoothRow(const FmbV2LevelData& R, int i, float strength)
{
    // The row is taken for writing and must be released on this same thread. A null row has
    // nothing to release, hence the return before the switch.
    uint8_t* line = R.nextRow(i, false);
    if (!line)
        return;
    switch (R.nextStripe->pixelType) {
    case tPixelType::pixRGBA15:
    case tPixelType::pixRGBA16:
        FmbBlendV2::interpolateGapsInLine(reinterpret_cast<pixRGBA16*>(line), R.nextWidth, strength);
        break;
    case tPixelType::pixRGBAHalf:
        FmbBlendV2::interpolateGapsInLine(reinterpret_cast<pixRGBAHalf*>(line), R.nextWidth, strength);
        break;
    case tPixelType::pixRGBAFloat:
        FmbBlendV2::interpolateGapsInLine(reinterpret_cast<pixRGBAFloat*>(line), R.nextWidth, strength);
        break;
    default: break;
    }
    R.releaseNextRow(i);
}

// The pole bands of the next coarser level that rows [lo, hi] of it, read for the first time, reach.
void smoothPoleBands(const FmbV2LevelData& R, int lo, int hi)
{
    if (!R.nextStripe)
        return;
    const float d1 = R.poleFirstRows;
    if (d1 > 0.0f && d1 > float(lo)) {
        // The strength fades away from the pole. For a band of 1.07 rows the step is 1 / 2.5 =
        // 0.4, so row 0 gets strength 1 and row 1 gets sqrt(0.6), about 0.77. g also advances over
        // rows outside [lo, hi], so a band cut by two ranges fades just as it would in one.
        const float step = 1.0f / (std::trunc(d1) + 1.5f);
        float g = 0.0f;
        for (int i = 0; float(i) <= d1; ++i) {
            if (lo <= i && i <= hi && i < R.nextHeight)
                smoothRow(R, i, std::sqrt(1.0f - g));
            g = std::min(1.0f, g + step);
        }
    }
    const float d2 = R.poleLastRows;
    if (d2 > 0.0f && float(hi + 1) > float(R.nextHeight) - d2) {
        const float step = 1.0f / (std::trunc(d2) + 1.5f);
        float g = 0.0f;
        // The same fade, counted upwards from the last row of the level.
        for (int i = R.nextHeight - 1; float(i) >= float(R.nextHeight - 1) - d2; --i) {
            if (lo <= i && i <= hi && i >= 0)
                smoothRow(R, i, std::sqrt(1.0f - g));
            g = std::min(1.0f, g + step);
        }
    }
}

// Finished rows of result level 0 into the output form: 16-bit colours, opaque, empty pixels
// painted with the fill colour when asked.
void convertOutputRowsOn(const FmbV2LevelData& R, int from, int to, const BlenderOptions& options)
{
    const tPixelType type = R.stripe->pixelType;
    const bool paint = options.inpaintMethod == inpaintFillColour;
    pixRGBA16 fill16;
    std::copy(options.fillColour, options.fillColour + 4, fill16.data());
    pixRGBAHalf fillHalf;
    convert(fill16, fillHalf);
    // Turns the inverted 16-bit alpha of the fill colour into float opacity: 0 becomes 1.0, 32640
    // becomes 0.5, and anything above 65279 becomes -1, the mark of an empty pixel.
    const pixRGBAFloat fillFloat{{fill16.B / 65535.0f, fill16.G / 65535.0f, fill16.R / 65535.0f,
                                  fill16.A > 65279 ? -1.0f : float(65280 - fill16.A) / 65280.0f}};
    for (int y = from; y < to; ++y) {
        uint8_t* line = R.row(y, false);
        if (!line)
            continue;
        const int w = R.stripe->width;
        if (type == tPixelType::pixRGBA15 || type == tPixelType::pixRGBA16) {
            auto* p = reinterpret_cast<pixRGBA16*>(line);
            for (int x = 0; x < w; ++x) {
                if (p[x].A < 65280) {
                    // Doubling takes 15-bit colours to the 16-bit range, 32767 becoming 65534. It
                    // must happen only once per row, and only after the last pass that still reads
                    // the row as 15-bit data.
                    for (int k = 0; k < 3; ++k)
                        p[x].data()[k] = uint16_t(p[x].data()[k] * 2u);
                    p[x].A = 0;
                } else if (paint) {
                    p[x] = fill16;
                }
            }
        } else if (type == tPixelType::pixRGBAHalf) {
            auto* p = reinterpret_cast<pixRGBAHalf*>(line);
            for (int x = 0; x < w; ++x) {
                // Any positive opacity becomes exactly 1.0, whose half bits are 0x3c00. Empty
                // pixels stay as they are unless painting is on.
                if (halfToFloat(p[x].A) > 0.0f)
                    p[x].A = half(half::FromBits, 0x3c00);
                else if (paint)
                    p[x] = fillHalf;
            }
        } else if (type == tPixelType::pixRGBAFloat) {
            auto* p = reinterpret_cast<pixRGBAFloat*>(line);
            for (int x = 0; x < w; ++x) {
                if (p[x].A > 0.0f)
                    p[x].A = 1.0f;
                else if (paint)
                    p[x] = fillFloat;
            }
        }
        R.releaseRow(y);
    }
}

// The same on all workers, a few rows an item: each pixel is converted on its own.
void convertOutputRows(const FmbV2LevelData& R, int from, int to, const BlenderOptions& options)
{
    constexpr int kRowsPerItem = 4;
    constexpr int64_t kSerialPixels = 65536;
    // An empty range is normal: the first ranges of the collapse can end before any row is
    // finished.
    if (to <= from)
        return;
    // Small ranges run on the calling thread. At 4000 columns, 16 rows are 64,000 pixels and stay
    // serial; 17 rows are 68,000 and become five items, the last with a single row.
    if (int64_t(to - from) * R.stripe->width < kSerialPixels) {
        convertOutputRowsOn(R, from, to, options);
        return;
    }
    const LoopBody body = [&](int item, void*) {
        const int lo = from + item * kRowsPerItem;
        convertOutputRowsOn(R, lo, std::min(lo + kRowsPerItem, to), options);
    };
    ComputeParallel::forShared(0, (to - from + kRowsPerItem - 1) / kRowsPerItem, 0, body, nullptr);
}

} // namespace

// Expands rows [first, end) of level c, then lets each finer level advance as far as the new rows
// allow before returning. Working depth first like this finishes output rows early. Where a finer
// level has to wait, its doneRow marks the place at which a later call resumes.
void FmbBlendV2::expandStripeRek(int first, int end, FmbV2Params& params, int c, BlendProgress progressFn,
                                 BlendCancel cancelFn, bool& canceled, BlenderOptions& options)
{
    if (canceled || c < 0 || c >= int(params.levelData.size()))
        return;
    FmbV2LevelData& R = params.levelData[size_t(c)];
    // The bands must be smoothed before the expansion reads them. The bounds make successive
    // ranges join: [-2, 62) covers coarser rows -1 to 29, and the next range from 62 starts at 30,
    // so no row is smoothed twice.
    smoothPoleBands(R, (first - 1) / 2, (end - 1) / 2 - 1);
    fmb::expandPass<FmbBlendV2>(first, end, R);
    if (c == 0) {
        // Conversion trails the expansion by four rows. Ranges [-2, 62) and [62, 126) convert rows
        // 0 to 57 and 58 to 121, without gap or overlap, and the final range ends four rows past
        // the region so that the last rows are reached. Rows are announced to the reader only
        // after they are converted.
        const int done = std::min(R.height, end - 4);
        convertOutputRows(R, std::max(first - 4, 0), done, options);
        if (params.ready)
            params.ready->advance(done);
    }
    // This must be set before the descent, where coarserReady tests it, and also on level 0,
    // because the loop one level up reads it to move on.
    R.doneRow = end;
    if (c == 0)
        return;
    FmbV2LevelData& F = params.levelData[size_t(c - 1)];
    while (!canceled) {
        const int E = F.doneRow;
        const int bottom = F.region.bottom + 4;
        if (E >= bottom)
            return;
        const int G = F.region.top - 2;
        // Unstriped, one range takes the whole finer level; otherwise it goes on in steps of the
        // stripe height.
        const int H = options.striped ? std::max(options.stripeHeight, 1) : bottom - G;
        const int lo = std::max(E, G);
        const int hi = std::min(lo + H, bottom);
        if (lo >= hi || !fmb::coarserReady(R, R.doneRow, hi))
            return;
        // Reported from level 1 only, since its descent is what produces the finest rows. The
        // collapse fills the last tenth of the progress, from 90 upwards.
        if (c == 1) {
            if (progressFn)
                progressFn(int((double(float(lo - G) / float(bottom - G)) * (1.0 - 0.9) + 0.9) * 100.0), 100);
            if (cancelFn && cancelFn()) {
                canceled = true;
                return;
            }
        }
        expandStripeRek(lo, hi, params, c - 1, progressFn, cancelFn, canceled, options);
    }
}

// ---- render -----------------------------------------------------------------------------------

void FmbBlendV2::freeAllFmbProjections()
{
    for (FmbV2Params& batch : batches) {
        for (RenderImage& image : batch.images)
            if (image.ownsStream) {
                delete image.streamImage.load();
                image.streamImage = nullptr;
                image.ownsStream = false;
            }
        batch.images.clear();
        delete batch.projection;
        batch.projection = nullptr;
        freeLevelData(batch);
    }
    batches.clear();
}

// Loads the images that start within this stripe and, if those are fewer than the CPUs, some that
// start later, so the workers stay busy. It relies on the boxes being sorted by top. With 4 CPUs,
// a stripe from 0 to 64 and tops 0, 10, 70, 80, 90, the first four are listed.
void FmbBlendV2::multithreadedPreload(int stripeStart, int stripeEnd)
{
    std::vector<size_t> list;
    const size_t wanted = size_t(usableCpuCount());
    size_t i = preloadCursor;
    bool stopped = false;
    for (; i < boundingBoxes.size(); ++i) {
        const ImageBoundingBox& box = boundingBoxes[i];
        // Images that start above the stripe were listed earlier. Images with no output have a top
        // of -1 and are skipped here as well.
        if (box.top < stripeStart)
            continue;
        list.push_back(i);
        if (box.top > stripeEnd && list.size() >= wanted) {
            stopped = true;
            break;
        }
    }
    // The cursor stays one entry before the stopping point, or on the last box when the list ran
    // out, so the next call looks again at boxes near the boundary.
    if (!stopped)
        preloadCursor = boundingBoxes.empty() ? 0 : boundingBoxes.size() - 1;
    else if (i > preloadCursor)
        preloadCursor = i - 1;
    if (list.empty())
        return;
    ColorManagement* management = options ? options->colorManagement : nullptr;
    // Each box stands for a different image, so no two workers load the same record. Only images
    // streamed from disk need this step.
    const LoopBody body = [&](int k, void*) {
        const ImageBoundingBox& box = boundingBoxes[list[size_t(k)]];
        if (box.batch < 0 || size_t(box.batch) >= batches.size())
            return;
        std::vector<RenderImage>& images = batches[size_t(box.batch)].images;
        if (box.image < 0 || size_t(box.image) >= images.size())
            return;
        RenderImage& image = images[size_t(box.image)];
        if (image.diskStreamed)
            image.swapInStreamImage(true, management, image.interpolationMode);
    };
    ComputeParallel::forShared(0, int(list.size()), 0, body, nullptr, {}, -1);
}

// Remembers a cancel in renderCanceled, so later stages stop even if the callback is not asked
// again. Without a callback nothing is canceled here.
bool FmbBlendV2::canceledNow()
{
    if (cancel && cancel()) {
        renderCanceled = true;
        return true;
    }
    return false;
}

namespace {

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Processor time summed over all threads of the process, so it can exceed the elapsed time: 12 s
// of it within 2 s means six cores were busy on average.
double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The stripe pyramid is cleared for every batch of every stripe: its blocks stay in memory.
void clearLevels(PmdImage& pyramid, int levels)
{
    for (int k = 0; k < levels && k < int(pyramid.size()); ++k)
        pyramid[size_t(k)]->refill();
}

// The result rows a pass over rows [from, to) of the finest level merges into, level by level
// with a margin, made resident before the workers start: the first writer of a new block would
// otherwise fill all of it while the others wait.
void bringInResultRows(PmdImage& result, int levels, int from, int to)
{
    constexpr int kMargin = 8;
    // Each level halves the rows: 64 to 128 on level 0 become 16 to 32 on level 2, and 8 to 40
    // with the margin. The limit on k keeps the shift below the width of an int.
    for (int k = 0; k < levels && k < int(result.size()) && k < 30; ++k)
        if (result[size_t(k)])
            result[size_t(k)]->bringIn((from >> k) - kMargin, (to >> k) + kMargin);
}

bool workingFloat(tPixelType t) { return t == tPixelType::pixRGBAHalf || t == tPixelType::pixRGBAFloat; }

_trect unionOf(const std::vector<_trect>& rects)
{
    // The first rectangle replaces the start value instead of being joined with it; otherwise the
    // -1 corner would stretch the box. An empty list returns all -1, which means no output.
    _trect box{-1, -1, -1, -1};
    bool any = false;
    for (const _trect& r : rects) {
        if (!any) {
            box = r;
            any = true;
        } else {
            box.left = std::min(box.left, r.left);
            box.top = std::min(box.top, r.top);
            box.right = std::max(box.right, r.right);
            box.bottom = std::max(box.bottom, r.bottom);
        }
    }
    return box;
}

} // namespace

bool FmbBlendV2::render(StreamImage** out, std::vector<RenderImage>& images, LayerImages* layers,
                        BlendProgress progressFn, BlendCancel cancelFn)
{
    // Cleared first, so that the caller finds null after any failure below.
    if (out)
        *out = nullptr;
    if (!out || !options)
        return false;
    BlenderOptions& opt = *options;
    renderCanceled = false;
    progress = progressFn;
    cancel = cancelFn;
    // A swap failure of any stream image of this render, a source that could not be loaded or
    // an image the render path cannot draw leaves a damaged result: none is reported then.
    const int64_t swapFailuresAtStart = DiskStreamImgManager::swapFailures;
    bool damaged = false;
    levels = levelsFor(images, true);
    beginBatches(int(images.size()));
    timings = Timings();
    const auto preparing = std::chrono::steady_clock::now();
    const double preparingCpu = processCpuSeconds();

    freePyramids();
    // The result pyramid has full-height levels because all batches merge into it; only the
    // working pyramid is cut to stripes.
    FmbBlendHelpers::allocPyramid(&resultPyramid, levels, width, height, opt.pixelType, 0, wrap);
    FmbBlendHelpers::allocPyramid(&stripePyramid, levels, width, height, opt.pixelType,
                                  opt.striped ? std::max(opt.stripeHeight, 1) : 0, wrap);
    if (progress)
        progress(0, 100);
    freeAllFmbProjections();
    remaining = int(images.size());
    if (images.empty()) {
        freePyramids();
        progress = nullptr;
        return false;
    }

    // Batches, each with its working copies, projection and level records.
    boundingBoxes.clear();
    boundingBoxes.reserve(images.size());
    const bool poleRows = type == transSpherical && opt.poleRows;
    const mappingTransform forward = Renderer::getMapping(width, height, &section, type);
    const mappingTransform inverse = Renderer::getInverseMapping(width, height, &section, type);
    std::vector<RenderImage> pipeline;
    while (remaining > 0) {
        fillRenderPipeline(pipeline, images, true);
        // An empty pipeline ends the loop even if images remain, as nothing more would be drawn.
        if (pipeline.empty())
            break;
        FmbV2Params batch;
        for (RenderImage& entry : pipeline) {
            entry.lastRowUsed = -100;
            entry.outputBounds = {-1, -1, -1, -1};
            batch.images.push_back(entry);
        }
        auto* projection = new Projection(opt.approximateMapping, 129, 65, 8);
        // Signed pans: an angular source (a panorama among the photographs) also shows left
        // of its centre.
        projection->update(batch.images, width, height, forward, inverse, tmatrix4x4::identity(), false, true);
        _trect rect{-1, -1, -1, -1};
        projection->getBoundingBox({0, 0, width, height}, &rect);
        const int batchIndex = int(batches.size());
        for (size_t i = 0; i < batch.images.size(); ++i) {
            const _trect box = int(i) < projection->imageCount() ? unionOf(projection->rectanglesOf(int(i)))
                                                                 : _trect{-1, -1, -1, -1};
            batch.images[i].outputBounds = box;
            // Batch and image index are stored with the box, so the list can be sorted without
            // losing track of the image.
            boundingBoxes.push_back({batchIndex, int32_t(i), box.left, box.top, box.right, box.bottom});
        }
        // Each batch has its own records because their carry rows must last from one stripe to the
        // next while other batches use the same working images. Pole smoothing is off here; it
        // belongs to the collapse.
        createLevelData(batch, stripePyramid, resultPyramid, rect, levels, laplaceSubtractMerge, wrap, opt, false,
                        poleRows, &section);
        batch.projection = projection;
        batches.push_back(std::move(batch));
    }
    pipeline.clear();
    timings.batches = batches.size();
    std::stable_sort(boundingBoxes.begin(), boundingBoxes.end(), _boundingBoxes_cmpv2);

    preloadCursor = 0;
    clearLevels(stripePyramid, levels);
    timings.prepare += secondsSince(preparing);
    timings.prepareCpu += processCpuSeconds() - preparingCpu;
    const int stripeHeight = opt.striped ? std::max(opt.stripeHeight, 1) : height;
    // Rounded up: 1000 rows in stripes of 256 give 4, the last with 232 rows.
    const int stripes = (height + stripeHeight - 1) / stripeHeight;
    const tmapLineType kind = workingFloat(opt.pixelType) ? mapCorrected : mapCorrectedDithered15;
    for (int s = 0; s < stripes && !renderCanceled; ++s) {
        if (progress)
            progress(int(float(s) / float(stripes) * 0.9f * 100.0f), 100);
        if (canceledNow())
            break;
        const int stripeStart = s * stripeHeight;
        const int stripeEnd = std::min(stripeStart + stripeHeight, height);
        for (FmbV2Params& batch : batches) {
            if (progress)
                progress(-1, -1);
            if (canceledNow())
                break;
            if (!opt.preloaded) {
                const auto loading = std::chrono::steady_clock::now();
                const double loadingCpu = processCpuSeconds();
                multithreadedPreload(stripeStart, stripeEnd);
                timings.preload += secondsSince(loading);
                timings.preloadCpu += processCpuSeconds() - loadingCpu;
            }
            FmbV2LevelData& R0 = batch.levelData[0];
            const int first = std::max(stripeStart, R0.region.top - 2);
            const int end = std::min(stripeEnd, R0.region.bottom + 4);
            const int left = std::max(R0.region.left, 0), right = std::min(R0.region.right, width);
            // A batch with no rows or columns in this stripe leaves the working pyramid as it is;
            // the next batch to draw clears it first.
            if (first >= end || left >= right)
                continue;
            batch.rowFirst = first;
            batch.rowEnd = end;
            const auto clearing = std::chrono::steady_clock::now();
            const double clearingCpu = processCpuSeconds();
            clearLevels(stripePyramid, levels);
            timings.prepare += secondsSince(clearing);
            timings.prepareCpu += processCpuSeconds() - clearingCpu;

            // Drawing is limited to the true bounds, while the passes below cover the region with
            // its margins. A batch may therefore have nothing to draw and still have rows to push
            // through the pyramid.
            const _trect draw{std::max(R0.bounds.left, 0), std::max(R0.bounds.top, stripeStart),
                              std::min(R0.bounds.right, width), std::min(R0.bounds.bottom, stripeEnd)};
            auto phase = std::chrono::steady_clock::now();
            double cpu = processCpuSeconds();
            if (draw.left < draw.right && draw.top < draw.bottom) {
                RenderInStreamImage destination(stripePyramid[0]);
                tmapLineInfo info;
                info.images = &batch.images;
                info.destination = &destination;
                info.xOffset = 0;
                info.yOffset = opt.striped ? -R0.stripeOffset : 0;
                info.blendMethod = blendSoftSeam;
                // White with an empty alpha, 65535 or -1 depending on the type, so that uncovered
                // pixels take no part in the reduction or the merge.
                info.background8 = pixRGBA8{{255, 255, 255, 255}};
                info.background16 = pixRGBA16{{65535, 65535, 65535, 65535}};
                const half one(half::FromBits, 0x3c00), minusOne(half::FromBits, 0xbc00);
                info.backgroundHalf.B = info.backgroundHalf.G = info.backgroundHalf.R = one;
                info.backgroundHalf.A = minusOne;
                info.backgroundFloat = pixRGBAFloat{{1.0f, 1.0f, 1.0f, -1.0f}};
                RenderPath path(batch.images, &destination, kind, stripeReleaseMultiBand, &info);
                if (path.hasSkippedImages())
                    damaged = true;
                batch.projection->map(draw, &path, -1, false, nullptr, {}, nullptr);
            }
            timings.draw += secondsSince(phase);
            timings.drawCpu += processCpuSeconds() - cpu;
            phase = std::chrono::steady_clock::now();
            cpu = processCpuSeconds();
            // The range normally ends with the stripe, or four rows past the region. On the last
            // stripe it may run beyond the image: with a height and region bottom of 1000 it ends
            // at 1004, which pushes the remaining rows through all levels.
            const int from = std::max(batch.rowFirst, R0.region.top - 2);
            int to;
            if (batch.rowEnd < R0.height)
                to = std::min(batch.rowEnd, R0.region.bottom + 4);
            else
                to = batch.rowEnd < R0.region.bottom ? batch.rowEnd : R0.region.bottom + 4;
            bringInResultRows(resultPyramid, levels, from, to);
            reduceExpandStripe(from, to, batch, 0);
            timings.reduceMerge += secondsSince(phase);
            timings.reduceMergeCpu += processCpuSeconds() - cpu;
        }
    }
    // This has to come before the batches are freed, since the load result is kept in their copies
    // of the image records.
    for (const FmbV2Params& batch : batches)
        for (const RenderImage& image : batch.images)
            if (image.loadFailed)
                damaged = true;
    freeAllFmbProjections();
    boundingBoxes.clear();

    if (!renderCanceled) {
        const auto phase = std::chrono::steady_clock::now();
        const double cpu = processCpuSeconds();
        FmbV2Params collapse;
        // The collapse works in place: the result pyramid serves as both source and target.
        _trect whole{0, 0, resultPyramid[0]->width, resultPyramid[0]->height};
        const bool interpolate = opt.inpaintMethod == inpaintInterpolate;
        createLevelData(collapse, resultPyramid, resultPyramid, whole, levels,
                        interpolate ? laplaceFillAdd : laplaceAdd, wrap, opt,
                        type == transSpherical && opt.poleSmoothing, poleRows, &section);
        // Filling the coarsest level first lets the collapse carry those colours down into the
        // empty pixels of the finer levels.
        if (interpolate && collapse.levels >= 2)
            PanoInpaint::inpaint(resultPyramid.back(), opt, wrap);
        if (readyRows) {
            // Opened before the first expansion, so a reader can take finished rows while later
            // ones are still being computed.
            readyRows->open(resultPyramid[0], resultPyramid[0]->height);
            collapse.ready = readyRows;
        }
        if (levels >= 2) {
            // The expansion starts two rows above each region, and doneRow must say so; left at 0,
            // the descent would skip those rows.
            for (FmbV2LevelData& record : collapse.levelData)
                record.doneRow = record.region.top - 2;
            // The coarsest level has nothing to be expanded from, so the work starts one level
            // finer and reaches the others by recursion.
            const FmbV2LevelData& top = collapse.levelData[size_t(levels - 2)];
            const int S = top.region.bottom + 4;
            int R = top.region.top - 2;
            const int Z = opt.striped ? std::max(opt.stripeHeight, 1) : S - R;
            for (; R < S && !renderCanceled; R += Z)
                expandStripeRek(R, std::min(R + Z, S), collapse, levels - 2, progress, cancel, renderCanceled, opt);
        } else {
            // One level has no collapse, but still leaves in the output form.
            convertOutputRows(collapse.levelData[0], 0, height, opt);
            if (readyRows)
                readyRows->advance(height);
        }
        freeLevelData(collapse);
        timings.collapse = secondsSince(phase);
        timings.collapseCpu = processCpuSeconds() - cpu;
    }

    lastTimings = timings;
    StreamImage* result = nullptr;
    if (!renderCanceled && !canceledNow()) {
        result = resultPyramid[0];
        // Emptying the slot keeps freePyramids from deleting the image that is handed out. Its
        // swap error is then no longer seen there and is tested separately below.
        resultPyramid[0] = nullptr;
    }
    // The writer may be reading rows of the image freed next.
    if (!result && readyRows)
        readyRows->stop();
    freePyramids();
    progress = nullptr;
    if (result && result->swapError)
        failed = true;
    if (DiskStreamImgManager::swapFailures > swapFailuresAtStart || damaged)
        failed = true;
    // The reader is stopped before the image is deleted, because it may still be reading rows from
    // it.
    if (failed) {
        if (readyRows)
            readyRows->stop();
        delete result;
        result = nullptr;
    }
    *out = result;
    // Layers are drawn only when no reader is attached, since its rows have already been released
    // in their final form.
    if (result && layers && drawLayers && !readyRows)
        drawLayers(layers, result, section, type, wrap);
    return result != nullptr;
}

} // namespace cbl::VXRenderer
