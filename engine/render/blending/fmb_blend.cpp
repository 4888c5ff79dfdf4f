/*
 * Sets up and runs a multi-level pyramid blend whose levels may be held whole or as sliding
 * stripes. The pyramid images are allocated first; createLevelData then builds one record per
 * level, linking each to the next coarser one, and the row drivers work on those records until
 * freeLevelData releases their buffers. The row and tile loops are templates instantiated here per
 * pixel type, while the rules for a single pixel (empty, expanded, merged) are written out below.
 * Progress between levels is shared through each record's doneRow, and rows that have left a
 * stripe are reached through its four carry rows.
 */
#include "engine/render/blending/fmb_blend.h"

#include "engine/imaging/parallel/compute_parallel.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/imaging/stream/stream_image.h"
#include "engine/render/blending/fmb_kernels.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace cbl::VXRenderer {

using fmb::Px;

// ---- tiling and rows --------------------------------------------------------------------------

FmbTiling FmbTiling::forWidth(int w, int workers)
{
    // A width or worker count below 1 is raised to 1, so an empty region still gets one tile and
    // non-zero scratch buffers.
    w = std::max(w, 1);
    const int n = std::max(workers, 1);
    const auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
    FmbTiling t;
    t.tiles = 128;
    t.tileWidth = ceilDiv(w, 128);
    // Up to a width of 40832, 128 tiles would each be narrower than 320, so fewer, wider tiles are
    // tried. Halving stops at a width of 320 or at no more than two tiles per worker: width 4000
    // with 8 workers goes 64, 32, 16 tiles and ends at 16 of 250. With 64 or more workers the 128
    // tiles stay.
    if (w + 127 <= 40959) {
        if (n <= 63) {
            do {
                t.tiles /= 2;
                t.tileWidth = ceilDiv(w, t.tiles);
                if (t.tileWidth >= 320)
                    break;
            } while (t.tiles > 2 * n && t.tiles > 1);
        }
        // Sets a minimum tile width of 32. Width 100 with 8 workers leaves the loop at 16 tiles of
        // 7 and becomes 4 tiles of 32, which cover 128 columns, so the last tile is only partly
        // filled.
        if (t.tileWidth <= 31) {
            t.tiles = ceilDiv(w, 32);
            t.tileWidth = 32;
        }
    }
    return t;
}

FmbTiling FmbTiling::forWidth(int w) { return forWidth(w, ThreadPool::pool.threadCount()); }

namespace {

// Line index of row y in a working image whose line 0 holds row offset; -1: a carry row.
inline int workingLine(int y, int offset, bool striped) { return y < offset ? -1 : (striped ? y - offset : y); }

uint8_t* rowOf(StreamImage* image, const uint8_t* const* carry, int offset, bool striped, int y, bool readOnly)
{
    const int line = workingLine(y, offset, striped);
    if (line < 0) {
        // Slots 0 to 3 hold the rows offset - 4 to offset - 1: with offset 10, row 8 is slot 2.
        // Anything further up gives null, which callers must expect. readOnly has no effect on
        // carry rows; they are plain memory.
        const int c = y - offset + 4;
        return c >= 0 && c < 4 ? const_cast<uint8_t*>(carry[c]) : nullptr;
    }
    return image ? image->getLine(line, readOnly) : nullptr;
}

void releaseOf(StreamImage* image, int offset, bool striped, int y)
{
    // Carry rows were never locked, so releasing one does nothing and callers can pair every row
    // request with a release without knowing where the row came from.
    const int line = workingLine(y, offset, striped);
    if (line >= 0 && image)
        image->unlockLine(line);
}

} // namespace

uint8_t* FmbLevelData::row(int y, bool readOnly) const
{
    return rowOf(stripe, carryRows, stripeOffset, striped, y, readOnly);
}
void FmbLevelData::releaseRow(int y) const { releaseOf(stripe, stripeOffset, striped, y); }
uint8_t* FmbLevelData::nextRow(int y, bool readOnly) const
{
    return nextStripe ? rowOf(nextStripe, nextCarryRows, nextStripeOffset, striped, y, readOnly) : nullptr;
}
void FmbLevelData::releaseNextRow(int y) const
{
    if (nextStripe)
        releaseOf(nextStripe, nextStripeOffset, striped, y);
}

// ---- pyramid and records ----------------------------------------------------------------------

void FmbBlendHelpers::allocPyramid(PmdImage* pyramid, int levels, int width, int height, tPixelType type,
                                   int stripeHeight, bool wrap)
{
    if (!pyramid)
        return;
    int w = std::max(width, 1);
    int h = stripeHeight <= 0 ? std::max(height, 1) : stripeHeight;
    for (int k = 0; k < levels; ++k) {
        auto* image = new StreamImage(w, h, type, 2);
        image->init();
        image->codingUnit = image->bytesPerPixel;
        DiskStreamImgManager::registerImage(image);
        pyramid->push_back(image);
        // A wrapped image rounds its half width down, others round up: width 7 gives 3 or 4.
        // Stripe heights take (h + 7) / 2 instead of a plain half, so they settle at 6 or 7 lines
        // and do not shrink to 1: 64, 35, 21, 14, 10, 8, 7, 7.
        w = std::max(wrap ? w / 2 : (w + 1) / 2, 1);
        h = stripeHeight <= 0 ? (h + 1) / 2 : (h + 7) / 2;
    }
}

void FmbBlendHelpers::freePyramid(PmdImage& pyramid)
{
    // The pyramid owns its images, so no level record may use its stripe or outLevel after this.
    for (StreamImage* level : pyramid)
        delete level;
    pyramid.clear();
}

void FmbBlend::emptyPixel(tPixelType type, uint8_t* pixel)
{
    if (type == tPixelType::pixRGBAHalf) {
        pixRGBAHalf p;
        // 0x3c00 is 1.0 as a half: empty means white with zero alpha, as in the float case. The
        // remaining type gets -1 in each of its four 16-bit channels.
        p.B = p.G = p.R = half(half::FromBits, 0x3c00);
        p.A = half(half::FromBits, 0);
        std::memcpy(pixel, &p, sizeof p);
    } else if (type == tPixelType::pixRGBAFloat) {
        const pixRGBAFloat p{{1.0f, 1.0f, 1.0f, 0.0f}};
        std::memcpy(pixel, &p, sizeof p);
    } else {
        std::memset(pixel, 0xFF, 8);
    }
}

void fmb::fillRow(uint8_t* row, int width, int bytes, const uint8_t* pixel)
{
    for (int x = 0; x < width; ++x)
        std::memcpy(row + size_t(x) * size_t(bytes), pixel, size_t(bytes));
}

// Differs from emptyPixel in the half and float formats by an alpha of -1 instead of 0; both fail
// an "alpha > 0" test. The buffer must hold 16 bytes whatever the type, since the last branch
// fills all 16.
void fmb::pastImagePixel(tPixelType type, uint8_t* pixel)
{
    if (type == tPixelType::pixRGBAHalf) {
        const half one(half::FromBits, 0x3c00), minusOne(half::FromBits, 0xbc00);
        const half p[4] = {one, one, one, minusOne};
        std::memcpy(pixel, p, sizeof p);
    } else if (type == tPixelType::pixRGBAFloat) {
        const float p[4] = {1.0f, 1.0f, 1.0f, -1.0f};
        std::memcpy(pixel, p, sizeof p);
    } else {
        std::memset(pixel, 0xFF, 16);
    }
}

void FmbBlend::createLevelData(FmbParams& params, PmdImage& working, PmdImage& result, _trect& rect, int levels,
                               laplaceType type, bool wrap, BlenderOptions& options)
{
    // The table is shared by all blends and rewritten on each call, which is why every record
    // keeps its own copy of its value. It falls geometrically from 96 to 0.84 (96 * 0.00875) after
    // the requested number of levels, then stays there: 4 levels give about 96, 29.4, 9.0, 2.7,
    // 0.84.
    float* stretch = Blender::_stretchLevels;
    stretch[0] = 96.0f;
    const float M = std::pow(0.00875f, 1.0f / float(std::max(levels, 1)));
    for (int i = 1; i < 18; ++i)
        stretch[i] = std::max(0.84f, stretch[i - 1] * M);

    // Clipped only after the stretch table is built, so the ramp follows the requested count even
    // when a pyramid has fewer images.
    levels = std::min({levels, int(working.size()), int(result.size())});
    params.levels = levels;
    params.levelData.clear();
    params.levelData.reserve(size_t(std::max(levels, 0)));
    params.rowFirst = rect.top;
    params.rowEnd = levels > 0 ? result[0]->height : 0;

    _trect b = rect;
    for (int k = 0; k < levels; ++k) {
        params.levelData.emplace_back();
        FmbLevelData& R = params.levelData.back();
        R.level = k;
        R.stretch = stretch[std::min(k, 17)];
        R.stripe = working[size_t(k)];
        R.outLevel = result[size_t(k)];
        R.width = R.outLevel->width;
        R.height = R.outLevel->height;
        if (k + 1 < levels) {
            R.nextStripe = working[size_t(k + 1)];
            R.nextWidth = result[size_t(k + 1)]->width;
            R.nextHeight = result[size_t(k + 1)]->height;
        }
        // Rounds outward so the coarser rectangle still covers the finer one: {5, 3, 10, 9}
        // becomes {2, 1, 5, 5}. The clamps below turn an inverted or outside rectangle into an
        // empty one.
        if (k > 0)
            b = {b.left / 2, b.top / 2, (b.right + 1) / 2, (b.bottom + 1) / 2};
        b.left = std::clamp(b.left, 0, R.width);
        b.top = std::clamp(b.top, 0, R.height);
        b.right = std::clamp(b.right, b.left, R.width);
        b.bottom = std::clamp(b.bottom, b.top, R.height);
        R.bounds = b;
        // Unlike bounds, the region runs down to the bottom of the level image.
        R.region = {b.left, b.top, b.right, R.height};
        R.laplace = type;
        R.wrap = wrap;
        R.strictWeights = options.strictWeights;
        R.striped = options.striped;
        R.stripeOffset = R.striped ? R.region.top : 0;
        // doneRow is the exclusive end of the rows expanded so far. It starts two rows above the
        // region, where expandStripeRek begins.
        R.doneRow = R.region.top - 2;

        R.rowBytes = R.stripe->width * R.stripe->bytesPerPixel;
        // One block holds all four carry rows and is freed through carryRows[0], so that pointer
        // must keep the start of the block. Filling with empty pixels gives the rows above the
        // first stripe a defined content.
        uint8_t* carry = new uint8_t[size_t(R.rowBytes) * 4];
        uint8_t empty[16];
        emptyPixel(R.stripe->pixelType, empty);
        for (int i = 0; i < 4; ++i) {
            R.carryRows[i] = carry + size_t(i) * size_t(R.rowBytes);
            fmb::fillRow(R.carryRows[i], R.stripe->width, R.stripe->bytesPerPixel, empty);
        }

        R.tiling = FmbTiling::forWidth(R.region.right - R.region.left);
        const int t = R.tiling.tileWidth;
        R.reduceCells = t / 2 + 2;
        R.expandCells = t;
        // Each tile has its own 4 reduce rows and 3 expand rows, so tiles do not share scratch
        // cells. Tiles of 250 get 127 reduce cells and 250 expand cells per row.
        R.reduceRows = new _GPixelF[size_t(R.tiling.tiles) * 4 * size_t(R.reduceCells)]();
        R.expandRows = new _GPixelF[size_t(R.tiling.tiles) * 3 * size_t(R.expandCells)]();
    }
    // Needs a second pass because the coarser record does not exist while the finer one is being
    // filled. The pointers are aliases of the coarser level's carry rows, not copies.
    for (int k = 0; k + 1 < levels; ++k) {
        params.levelData[size_t(k)].nextStripeOffset = params.levelData[size_t(k + 1)].stripeOffset;
        for (int i = 0; i < 4; ++i)
            params.levelData[size_t(k)].nextCarryRows[i] = params.levelData[size_t(k + 1)].carryRows[i];
    }
}

void FmbBlend::freeLevelRows(FmbLevelData& R)
{
    delete[] R.carryRows[0];
    delete[] R.reduceRows;
    delete[] R.expandRows;
    // Cleared so that a repeated call deletes only null. The finer level's nextCarryRows still
    // point into the freed block and must not be read afterwards.
    for (uint8_t*& row : R.carryRows)
        row = nullptr;
    R.reduceRows = R.expandRows = nullptr;
}

void FmbBlend::freeLevelData(FmbParams& params)
{
    for (FmbLevelData& R : params.levelData)
        freeLevelRows(R);
    params.levelData.clear();
}

// ---- kernels ----------------------------------------------------------------------------------

void FmbBlend::reduceTile(int tile, int first, int end, FmbLevelData& record, int)
{
    switch (record.stripe->pixelType) {
    case tPixelType::pixRGBA15: fmb::reduceTile<pixRGBA15, FmbBlend>(tile, first, end, record); break;
    case tPixelType::pixRGBAHalf: fmb::reduceTile<pixRGBAHalf, FmbBlend>(tile, first, end, record); break;
    case tPixelType::pixRGBAFloat: fmb::reduceTile<pixRGBAFloat, FmbBlend>(tile, first, end, record); break;
    default: break;
    }
}

void FmbBlend::expandTile(int tile, int first, int end, const FmbLevelData& record, _trect& region, int)
{
    switch (record.stripe->pixelType) {
    case tPixelType::pixRGBA15: fmb::expandTile<pixRGBA15, FmbBlend>(tile, first, end, record, region); break;
    case tPixelType::pixRGBAHalf: fmb::expandTile<pixRGBAHalf, FmbBlend>(tile, first, end, record, region); break;
    case tPixelType::pixRGBAFloat: fmb::expandTile<pixRGBAFloat, FmbBlend>(tile, first, end, record, region); break;
    default: break;
    }
}

// ---- pixel rules ------------------------------------------------------------------------------

namespace {

// Strict mode accepts only a full weight of 64. Either way zero weight is refused, which protects
// the divisions by e.w in the callers.
inline bool weightTaken(const _GPixelF& e, const FmbLevelData& R) { return R.strictWeights ? e.w == 64 : e.w != 0; }

} // namespace

void FmbBlend::writeExpandedPixel(pixRGBA15& p, const _GPixelF& e, const FmbLevelData& R, pixRGBA15&)
{
    if (!weightTaken(e, R))
        return;
    const float half = float(e.w / 2);
    const float sums[3] = {e.b, e.g, e.r};
    int q[3];
    for (int k = 0; k < 3; ++k)
        q[k] = fmb::divideByWeight(int(sums[k] + half), e.w);
    // Differences are stored signed and unclamped: 100 - 300 stays -200, so adding the same
    // expansion later can restore 100. Clamping here would lose that. Alpha is left alone.
    if (R.laplace == laplaceSubtract) {
        for (int k = 0; k < 3; ++k)
            p.data()[k] = int16_t(p.data()[k] - q[k]);
        return;
    }
    // An empty target is zeroed before the add, so it receives just the expanded colour and not
    // its filler value plus that colour. The marker alpha records that it was filled.
    if (R.laplace == laplaceFillAdd && fmb::Px<pixRGBA15>::transparency(p) >= fmb::kEmptyTransparency) {
        p.B = p.G = p.R = 0;
        p.A = int16_t(fmb::kMarker16);
    }
    const bool add = R.laplace == laplaceAdd || R.laplace == laplaceFillAdd;
    for (int k = 0; k < 3; ++k)
        p.data()[k] = int16_t(std::clamp(add ? p.data()[k] + q[k] : q[k], 0, 32767));
}

void FmbBlend::writeExpandedPixel(pixRGBAFloat& p, const _GPixelF& e, const FmbLevelData& R, pixRGBAFloat&)
{
    if (!weightTaken(e, R))
        return;
    const float W = float(e.w);
    const float v[3] = {e.b / W, e.g / W, e.r / W};
    // Written as a negated test so that a NaN alpha also counts as empty.
    if (R.laplace == laplaceFillAdd && !(p.A > 0.0f)) {
        p.B = p.G = p.R = 0.0f;
        p.A = fmb::kMarkerFloat;
    }
    for (int k = 0; k < 3; ++k) {
        float& c = p.data()[k];
        switch (R.laplace) {
        case laplaceSubtract: c -= v[k]; break;
        case laplaceAdd:
        case laplaceFillAdd: c += v[k]; break;
        default: c = v[k]; break;
        }
    }
}

void FmbBlend::writeExpandedPixel(pixRGBAHalf& p, const _GPixelF& e, const FmbLevelData& R, pixRGBAHalf&)
{
    if (!weightTaken(e, R))
        return;
    pixRGBAFloat f;
    convert(p, f);
    pixRGBAFloat unused;
    writeExpandedPixel(f, e, R, unused);
    // Only colour is copied back from the float copy, so the marker has to be set on p itself, in
    // its half encoding.
    if (R.laplace == laplaceFillAdd && !(halfToFloat(p.A) > 0.0f)) {
        p.A = half(half::FromBits, fmb::kMarkerHalfBits);
    }
    p.B = half(f.B);
    p.G = half(f.G);
    p.R = half(f.R);
}

namespace {

template <class P> void mergeRule(const P& s, P& d, const FmbLevelData& R)
{
    const bool sv = fmb::Px<P>::valid(s), dv = fmb::Px<P>::valid(d);
    if (sv && dv) {
        const float as = fmb::mergeOpacity(s), ad = fmb::mergeOpacity(d);
        // f is the share of d. Equal opacities give 0.5, an even mix. With as 0.5 and ad 0.6,
        // stretch 0.84 gives f = 0.668, while stretch 96 gives 19.7, clamped to 1, so d wins
        // outright. Fine levels therefore nearly switch between images and coarse ones mix them.
        const float f = std::clamp((ad - as) * 2.0f * R.stretch + 0.5f, 0.0f, 1.0f);
        for (int k = 0; k < 3; ++k) {
            const float v = fmb::Px<P>::colour(s, k) * (1.0f - f) + fmb::Px<P>::colour(d, k) * f;
            if constexpr (std::is_same_v<P, pixRGBA15>)
                d.data()[k] = int16_t(int(v));
            else
                d.data()[k] = typename P::component_type(v);
        }
        // The larger opacity survives, with d's kept on a tie. If only s is valid it replaces d
        // whole, alpha included; in the remaining cases d is unchanged.
        if (as > ad)
            d.A = s.A;
    } else if (sv) {
        d = s;
    }
}

} // namespace

void FmbBlend::mergePixel(const pixRGBA15& s, pixRGBA15& d, const FmbLevelData& R) { mergeRule(s, d, R); }
void FmbBlend::mergePixel(const pixRGBAHalf& s, pixRGBAHalf& d, const FmbLevelData& R) { mergeRule(s, d, R); }
void FmbBlend::mergePixel(const pixRGBAFloat& s, pixRGBAFloat& d, const FmbLevelData& R) { mergeRule(s, d, R); }

// ---- row-range drivers ------------------------------------------------------------------------

void FmbBlend::shift(int first, int end, FmbParams& params, int c) { fmb::shift(first, end, params, c); }

void FmbBlend::reduceExpandStripe(int first, int end, FmbParams& params, int c)
{
    fmb::reduceExpandStripe<FmbBlend>(first, end, params, c);
}

// Expands rows first to end of level c, then moves the finer levels on as far as the new rows
// allow. Ranges for a level must follow on from each other, since doneRow is simply set to end and
// a skipped range would not be revisited.
void FmbBlend::expandStripeRek(int first, int end, FmbParams& params, int c, bool& stop, BlenderOptions& options)
{
    if (stop || c < 0 || c >= int(params.levelData.size()))
        return;
    FmbLevelData& R = params.levelData[size_t(c)];
    fmb::expandPass<FmbBlend>(first, end, R);
    // Must be set before the loop, because coarserReady judges the finer stripe by it.
    R.doneRow = end;
    if (c == 0)
        return;
    FmbLevelData& F = params.levelData[size_t(c - 1)];
    while (!stop) {
        const int E = F.doneRow;
        // Runs four rows past the region's bottom. For a region of rows 0 to 100 and stripe height
        // 32, the finer level is done as -2..30, 30..62, 62..94 and 94..104; unstriped, it is one
        // range of -2..104.
        const int bottom = F.region.bottom + 4;
        if (E >= bottom)
            return;
        const int G = F.region.top - 2;
        const int H = options.striped ? std::max(options.stripeHeight, 1) : bottom - G;
        const int lo = std::max(E, G);
        const int hi = std::min(lo + H, bottom);
        // Too few coarse rows is not an error: the finer level waits, and a later call for this
        // level resumes at F.doneRow.
        if (lo >= hi || !fmb::coarserReady(R, R.doneRow, hi))
            return;
        // The recursive call sets F.doneRow to hi, which moves the loop forward. If stop was
        // raised instead, the loop condition ends it and the levels stay partly expanded.
        expandStripeRek(lo, hi, params, c - 1, stop, options);
    }
}

} // namespace cbl::VXRenderer
