#include "engine/render/blending/fmb_blend.h"

#include "engine/imaging/parallel/compute_parallel.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/imaging/stream/stream_image.h"
#include "engine/render/blending/fmb_pixels.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace cbl::VXRenderer {

using fmb::Px;

// ---- tiling and rows --------------------------------------------------------------------------

FmbTiling FmbTiling::forWidth(int w, int workers)
{
    w = std::max(w, 1);
    const int n = std::max(workers, 1);
    const auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
    FmbTiling t;
    t.tiles = 128;
    t.tileWidth = ceilDiv(w, 128);
    if (w + 127 <= 40959) {
        if (n <= 63) {
            do {
                t.tiles /= 2;
                t.tileWidth = ceilDiv(w, t.tiles);
                if (t.tileWidth >= 320)
                    break;
            } while (t.tiles > 2 * n && t.tiles > 1);
        }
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
        const int c = y - offset + 4;
        return c >= 0 && c < 4 ? const_cast<uint8_t*>(carry[c]) : nullptr;
    }
    return image ? image->getLine(line, readOnly) : nullptr;
}

void releaseOf(StreamImage* image, int offset, bool striped, int y)
{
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
        w = std::max(wrap ? w / 2 : (w + 1) / 2, 1);
        h = stripeHeight <= 0 ? (h + 1) / 2 : (h + 7) / 2;
    }
}

void FmbBlendHelpers::freePyramid(PmdImage& pyramid)
{
    for (StreamImage* level : pyramid)
        delete level;
    pyramid.clear();
}

void FmbBlend::emptyPixel(tPixelType type, uint8_t* pixel)
{
    if (type == tPixelType::pixRGBAHalf) {
        pixRGBAHalf p;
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

namespace {

void fillRow(uint8_t* row, int width, int bytes, const uint8_t* pixel)
{
    for (int x = 0; x < width; ++x)
        std::memcpy(row + size_t(x) * size_t(bytes), pixel, size_t(bytes));
}

} // namespace

void FmbBlend::createLevelData(FmbParams& params, PmdImage& working, PmdImage& result, _trect& rect, int levels,
                               laplaceType type, bool wrap, BlenderOptions& options)
{
    float* stretch = Blender::_stretchLevels;
    stretch[0] = 96.0f;
    const float M = std::pow(0.00875f, 1.0f / float(std::max(levels, 1)));
    for (int i = 1; i < 18; ++i)
        stretch[i] = std::max(0.84f, stretch[i - 1] * M);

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
        if (k > 0)
            b = {b.left / 2, b.top / 2, (b.right + 1) / 2, (b.bottom + 1) / 2};
        b.left = std::clamp(b.left, 0, R.width);
        b.top = std::clamp(b.top, 0, R.height);
        b.right = std::clamp(b.right, b.left, R.width);
        b.bottom = std::clamp(b.bottom, b.top, R.height);
        R.bounds = b;
        R.region = {b.left, b.top, b.right, R.height};
        R.laplace = type;
        R.wrap = wrap;
        R.strictWeights = options.strictWeights;
        R.striped = options.striped;
        R.stripeOffset = R.striped ? R.region.top : 0;
        R.doneRow = R.region.top - 2;

        R.rowBytes = R.stripe->width * R.stripe->bytesPerPixel;
        uint8_t* carry = new uint8_t[size_t(R.rowBytes) * 4];
        uint8_t empty[16];
        emptyPixel(R.stripe->pixelType, empty);
        for (int i = 0; i < 4; ++i) {
            R.carryRows[i] = carry + size_t(i) * size_t(R.rowBytes);
            fillRow(R.carryRows[i], R.stripe->width, R.stripe->bytesPerPixel, empty);
        }

        R.tiling = FmbTiling::forWidth(R.region.right - R.region.left);
        const int t = R.tiling.tileWidth;
        R.reduceCells = t / 2 + 2;
        R.expandCells = t;
        R.reduceRows = new _GPixelF[size_t(R.tiling.tiles) * 4 * size_t(R.reduceCells)]();
        R.expandRows = new _GPixelF[size_t(R.tiling.tiles) * 3 * size_t(R.expandCells)]();
    }
    for (int k = 0; k + 1 < levels; ++k) {
        params.levelData[size_t(k)].nextStripeOffset = params.levelData[size_t(k + 1)].stripeOffset;
        for (int i = 0; i < 4; ++i)
            params.levelData[size_t(k)].nextCarryRows[i] = params.levelData[size_t(k + 1)].carryRows[i];
    }
}

void FmbBlend::freeLevelData(FmbParams& params)
{
    for (FmbLevelData& R : params.levelData) {
        delete[] R.carryRows[0];
        delete[] R.reduceRows;
        delete[] R.expandRows;
        for (uint8_t*& row : R.carryRows)
            row = nullptr;
        R.reduceRows = R.expandRows = nullptr;
    }
    params.levelData.clear();
}

// ---- reduce -----------------------------------------------------------------------------------

namespace {

template <class P> inline void addSample(_GPixelF& h, const P& p, uint32_t weight)
{
    const float w = float(weight);
    h.b += Px<P>::colour(p, 0) * w;
    h.g += Px<P>::colour(p, 1) * w;
    h.r += Px<P>::colour(p, 2) * w;
    h.a += Px<P>::reduceOpacity(p) * w;
    h.w += weight;
}

inline void addCell(_GPixelF& out, const _GPixelF& a, const _GPixelF& b)
{
    out.b = a.b + b.b;
    out.g = a.g + b.g;
    out.r = a.r + b.r;
    out.a = a.a + b.a;
    out.w = a.w + b.w;
}

template <class P> void storeReduced(const _GPixelF& e, P& out)
{
    const float o = std::clamp(e.a / 256.0f, 0.0f, 1.0f);
    float c[3] = {e.b, e.g, e.r};
    for (float& v : c)
        v = e.w > 0 ? v / float(e.w) : (v + 127.0f) / 256.0f;
    if constexpr (std::is_same_v<P, pixRGBA15>) {
        for (int k = 0; k < 3; ++k)
            out.data()[k] = int16_t(int(c[k] + 0.5f));
        uint16_t t = 0xFFFF;
        if (e.w > 0)
            t = o >= 1.0f ? 0 : uint16_t(int((1.0f - o) * 65279.0f + 0.5f));
        out.A = int16_t(t);
    } else {
        using C = typename P::component_type;
        for (int k = 0; k < 3; ++k)
            out.data()[k] = C(c[k]);
        out.A = C(e.w > 0 ? o : 0.0f);
    }
}

template <class P> void reduceRowsOfTile(int tile, int first, int end, FmbLevelData& R, int t)
{
    const int start = R.region.left + tile * t;
    const int stop = std::min(R.region.right, start + t);
    if (start >= stop || !R.nextStripe)
        return;
    const int firstCentre = start + (start & 1);
    const int cells = (stop - firstCentre + 1) / 2;
    if (cells <= 0)
        return;
    const int stride = R.reduceCells;
    _GPixelF* acc = R.reduceRows + size_t(tile) * 4 * size_t(stride);
    _GPixelF* A = acc;
    _GPixelF* B = acc + stride;
    _GPixelF* C = acc + 2 * stride;
    _GPixelF* D = acc + 3 * stride;
    const int width = R.width;
    static constexpr uint32_t kTaps[5] = {1, 4, 6, 4, 1};

    for (int y = first; y < end; ++y) {
        if (y >= R.region.bottom + 2)
            continue;
        const bool hasSource = y >= R.region.top && y < R.region.bottom;
        const P* src = hasSource ? reinterpret_cast<const P*>(R.row(y, true)) : nullptr;
        const int j = (y - 2) / 2;
        const bool output = ((y - 2) & 1) == 0 && y > 0 && y - 2 >= R.region.top && y - 2 < R.height &&
                            j < R.nextHeight;
        P* dst = output ? reinterpret_cast<P*>(R.nextRow(j, false)) : nullptr;

        for (int n = 0; n < cells; ++n) {
            const int c = firstCentre + 2 * n;
            _GPixelF h;
            if (src) {
                for (int k = 0; k < 5; ++k) {
                    int i = c - 2 + k;
                    if (R.wrap) {
                        if (i < 0)
                            i += width;
                        else if (i >= width)
                            i -= width;
                    }
                    if (i < 0 || i >= width || !Px<P>::valid(src[i]))
                        continue;
                    addSample(h, src[i], kTaps[k]);
                }
            }
            // Running pair sums over the last five rows: 1, 4, 6, 4, 1.
            _GPixelF s1, s2, s3, s4;
            addCell(s1, h, A[n]);
            addCell(s2, s1, B[n]);
            addCell(s3, s2, C[n]);
            addCell(s4, s3, D[n]);
            A[n] = h;
            B[n] = s1;
            C[n] = s2;
            D[n] = s3;
            if (dst && c < width && c / 2 < R.nextWidth)
                storeReduced(s4, dst[c / 2]);
        }
        if (dst)
            R.releaseNextRow(j);
        if (src)
            R.releaseRow(y);
    }
}

} // namespace

void FmbBlend::reduceTile(int tile, int first, int end, FmbLevelData& record, int tileWidth)
{
    switch (record.stripe->pixelType) {
    case tPixelType::pixRGBA15: reduceRowsOfTile<pixRGBA15>(tile, first, end, record, tileWidth); break;
    case tPixelType::pixRGBAHalf: reduceRowsOfTile<pixRGBAHalf>(tile, first, end, record, tileWidth); break;
    case tPixelType::pixRGBAFloat: reduceRowsOfTile<pixRGBAFloat>(tile, first, end, record, tileWidth); break;
    default: break;
    }
}

// ---- expand -----------------------------------------------------------------------------------

namespace {

template <class P> inline void addExpand(_GPixelF& h, const P* row, int m, int nextWidth, bool wrap, uint32_t weight)
{
    if (wrap) {
        if (m < 0)
            m += nextWidth;
        else if (m >= nextWidth)
            m -= nextWidth;
    }
    if (m < 0 || m >= nextWidth || !Px<P>::valid(row[m]))
        return;
    addSample(h, row[m], weight);
}

inline _GPixelF combine(const _GPixelF& a, uint32_t wa, const _GPixelF& b, uint32_t wb, const _GPixelF* c,
                        uint32_t wc)
{
    const float fa = float(wa), fb = float(wb), fc = float(wc);
    _GPixelF e;
    e.b = a.b * fa + b.b * fb;
    e.g = a.g * fa + b.g * fb;
    e.r = a.r * fa + b.r * fb;
    e.a = a.a * fa + b.a * fb;
    e.w = a.w * wa + b.w * wb;
    if (c) {
        e.b += c->b * fc;
        e.g += c->g * fc;
        e.r += c->r * fc;
        e.a += c->a * fc;
        e.w += c->w * wc;
    }
    return e;
}

template <class P> void expandRowsOfTile(int tile, int first, int end, const FmbLevelData& R, const _trect& region,
                                         int t)
{
    const int start = region.left + tile * t;
    const int stop = std::min(region.right, start + t);
    if (start >= stop)
        return;
    const int cols = stop - start;
    if (t > R.expandCells)
        return;
    _GPixelF* ring = R.expandRows + size_t(tile) * 3 * size_t(R.expandCells);
    const bool add4 = R.laplace == laplaceFillAdd;

    int y = first + (first & 1);
    for (; y < end; y += 2) {
        if (y <= region.top - 2 || y >= region.bottom + 4)
            continue;
        const int w = y / 2 - 1;
        // Slots by coarser row: w, w - 1, w - 2.
        _GPixelF* H0 = ring + size_t(((w % 3) + 3) % 3) * size_t(R.expandCells);
        _GPixelF* H1 = ring + size_t((((w - 1) % 3) + 3) % 3) * size_t(R.expandCells);
        _GPixelF* H2 = ring + size_t((((w - 2) % 3) + 3) % 3) * size_t(R.expandCells);
        const P* crow = w >= 0 && w < R.nextHeight ? reinterpret_cast<const P*>(R.nextRow(w, true)) : nullptr;
        for (int n = 0; n < cols; ++n) {
            const int x = start + n;
            _GPixelF h;
            if (crow) {
                if ((x & 1) == 0) {
                    const int m = x / 2;
                    addExpand(h, crow, m - 1, R.nextWidth, R.wrap, 1);
                    addExpand(h, crow, m, R.nextWidth, R.wrap, 6);
                    addExpand(h, crow, m + 1, R.nextWidth, R.wrap, 1);
                } else {
                    const int K = (x + 1) / 2;
                    addExpand(h, crow, K - 1, R.nextWidth, R.wrap, 4);
                    addExpand(h, crow, K, R.nextWidth, R.wrap, 4);
                }
            }
            H0[n] = h;
        }
        if (crow)
            R.releaseNextRow(w);

        for (int odd = 0; odd < 2; ++odd) {
            const int fy = y - 4 + odd;
            if (fy < region.top || fy >= region.bottom)
                continue;
            P* p = reinterpret_cast<P*>(R.row(fy, false));
            if (!p)
                continue;
            P* d = reinterpret_cast<P*>(R.outLevel->getLine(fy, false));
            for (int n = 0; n < cols; ++n) {
                const int x = start + n;
                if (!add4 && !Px<P>::valid(p[x]))
                    continue;
                const _GPixelF e = odd ? combine(H1[n], 4, H0[n], 4, nullptr, 0)
                                       : combine(H2[n], 1, H1[n], 6, &H0[n], 1);
                FmbBlend::writeExpandedPixel(p[x], e, R, d ? d[x] : p[x]);
            }
            if (d)
                R.outLevel->unlockLine(fy);
            R.releaseRow(fy);
        }
    }
}

} // namespace

void FmbBlend::expandTile(int tile, int first, int end, const FmbLevelData& record, _trect& region, int tileWidth)
{
    switch (record.stripe->pixelType) {
    case tPixelType::pixRGBA15: expandRowsOfTile<pixRGBA15>(tile, first, end, record, region, tileWidth); break;
    case tPixelType::pixRGBAHalf: expandRowsOfTile<pixRGBAHalf>(tile, first, end, record, region, tileWidth); break;
    case tPixelType::pixRGBAFloat: expandRowsOfTile<pixRGBAFloat>(tile, first, end, record, region, tileWidth); break;
    default: break;
    }
}

// ---- pixel rules ------------------------------------------------------------------------------

namespace {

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
        q[k] = int(sums[k] + half) / int(e.w);
    if (R.laplace == laplaceSubtract) {
        for (int k = 0; k < 3; ++k)
            p.data()[k] = int16_t(p.data()[k] - q[k]);
        return;
    }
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
    if (R.laplace == laplaceFillAdd && !(halfToFloat(p.A) > 0.0f)) {
        p.A = half(half::FromBits, fmb::kMarkerHalfBits);
    }
    p.B = half(f.B);
    p.G = half(f.G);
    p.R = half(f.R);
}

namespace {

template <class P> inline float mergeOpacity(const P& p)
{
    if constexpr (std::is_same_v<P, pixRGBA15>)
        return 1.0f - float(uint16_t(p.A)) / 65279.0f;
    else
        return fmb::Px<P>::opacity(p);
}

template <class P> void mergeRule(const P& s, P& d, const FmbLevelData& R)
{
    const bool sv = fmb::Px<P>::valid(s), dv = fmb::Px<P>::valid(d);
    if (sv && dv) {
        const float as = mergeOpacity(s), ad = mergeOpacity(d);
        const float f = std::clamp((ad - as) * 2.0f * R.stretch + 0.5f, 0.0f, 1.0f);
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

} // namespace

void FmbBlend::mergePixel(const pixRGBA15& s, pixRGBA15& d, const FmbLevelData& R) { mergeRule(s, d, R); }
void FmbBlend::mergePixel(const pixRGBAHalf& s, pixRGBAHalf& d, const FmbLevelData& R) { mergeRule(s, d, R); }
void FmbBlend::mergePixel(const pixRGBAFloat& s, pixRGBAFloat& d, const FmbLevelData& R) { mergeRule(s, d, R); }

// ---- row-range drivers ------------------------------------------------------------------------

namespace {

void runTiles(const FmbTiling& tiling, const std::function<void(int)>& kernel)
{
    const LoopBody body = [&kernel](int tile, void*) { kernel(tile); };
    ComputeParallel::forInterleaved(0, tiling.tiles, 0, body, nullptr);
}

template <class P> void mergeCoarsestRows(FmbLevelData& Q, int lo, int hi)
{
    for (int y = lo; y <= hi; ++y) {
        const P* s = reinterpret_cast<const P*>(Q.row(y, true));
        P* d = reinterpret_cast<P*>(Q.outLevel->getLine(y, false));
        if (s && d && reinterpret_cast<const void*>(s) != reinterpret_cast<const void*>(d))
            for (int x = Q.region.left; x < Q.region.right; ++x)
                FmbBlend::mergePixel(s[x], d[x], Q);
        if (d)
            Q.outLevel->unlockLine(y);
        if (s)
            Q.releaseRow(y);
    }
}

} // namespace

void FmbBlend::shift(int first, int end, FmbParams& params, int c)
{
    if (c < 0 || c >= int(params.levelData.size()) || end <= first)
        return;
    FmbLevelData& R = params.levelData[size_t(c)];
    const int k = std::min(end - first, 4);
    const size_t bytes = size_t(R.rowBytes);
    for (int i = 0; i + k <= 3; ++i)
        std::memmove(R.carryRows[i], R.carryRows[i + k], bytes);
    uint8_t empty[16];
    const tPixelType type = R.stripe->pixelType;
    if (type == tPixelType::pixRGBAHalf || type == tPixelType::pixRGBAFloat) {
        // Colour 1, opacity -1.
        if (type == tPixelType::pixRGBAHalf) {
            const half one(half::FromBits, 0x3c00), minusOne(half::FromBits, 0xbc00);
            const half p[4] = {one, one, one, minusOne};
            std::memcpy(empty, p, 8);
        } else {
            const float p[4] = {1.0f, 1.0f, 1.0f, -1.0f};
            std::memcpy(empty, p, 16);
        }
    } else {
        std::memset(empty, 0xFF, sizeof empty);
    }
    for (int i = 0; i < k; ++i) {
        const int y = end - 1 - i;
        const int line = R.striped ? y - R.stripeOffset : y;
        uint8_t* carry = R.carryRows[3 - i];
        const uint8_t* src = R.stripe->getLine(line, true);
        if (src) {
            std::memcpy(carry, src, bytes);
            R.stripe->unlockLine(line);
        } else {
            fillRow(carry, R.stripe->width, R.stripe->bytesPerPixel, empty);
        }
    }
    R.stripeOffset = end;
    if (c > 0)
        params.levelData[size_t(c - 1)].nextStripeOffset = end;
}

void FmbBlend::reduceExpandStripe(int first, int end, FmbParams& params, int c)
{
    if (c < 0 || c >= int(params.levelData.size()))
        return;
    FmbLevelData& R = params.levelData[size_t(c)];
    const int L = params.levels;
    const int t = R.tiling.tileWidth;
    runTiles(R.tiling, [&](int tile) { reduceTile(tile, first, end, R, t); });
    _trect region = R.region;
    runTiles(R.tiling, [&](int tile) { expandTile(tile, first, end, R, region, t); });
    shift(first, end, params, c);
    if (first >= end)
        return;

    const int firstEven = first + (first & 1);
    if (c < L - 2) {
        int lo = 0, hi = -1;
        bool any = false;
        for (int r = firstEven; r < end; r += 2) {
            const int j = r / 2 - 1;
            const int top = r >= R.region.bottom + 2 ? j + 3 : j;
            lo = any ? std::min(lo, j) : j;
            hi = any ? std::max(hi, top) : top;
            any = true;
        }
        if (any)
            reduceExpandStripe(lo, hi + 1, params, c + 1);
        return;
    }
    if (L < 2 || c + 1 >= L)
        return;
    FmbLevelData& Q = params.levelData[size_t(c + 1)];
    int lo = 0, hi = -1;
    bool any = false;
    for (int r = firstEven; r < end; r += 2) {
        if (!(Q.region.top < r / 2 && r / 2 <= Q.region.bottom))
            continue;
        const int y = r / 2 - 1;
        lo = any ? std::min(lo, y) : y;
        hi = any ? std::max(hi, y) : y;
        any = true;
    }
    if (!any)
        return;
    switch (Q.stripe->pixelType) {
    case tPixelType::pixRGBA15: mergeCoarsestRows<pixRGBA15>(Q, lo, hi); break;
    case tPixelType::pixRGBAHalf: mergeCoarsestRows<pixRGBAHalf>(Q, lo, hi); break;
    case tPixelType::pixRGBAFloat: mergeCoarsestRows<pixRGBAFloat>(Q, lo, hi); break;
    default: break;
    }
    shift(lo, hi + 1, params, c + 1);
}

namespace {

// Whether level c, expanded up to (not including) row K, has finished every coarser row the
// expansion of the finer rows [lo, hi) reads.
bool coarserReady(const FmbLevelData& coarse, int K, int hi)
{
    if (K >= coarse.region.bottom + 4)
        return true;
    const int lastFine = (hi - 1) - ((hi - 1) & 1); // last even row below hi
    const int needed = lastFine / 2 - 1;
    const int lastCoarse = (K - 1) - ((K - 1) & 1);
    return needed <= lastCoarse - 3;
}

} // namespace

void FmbBlend::expandStripeRek(int first, int end, FmbParams& params, int c, bool& stop, BlenderOptions& options)
{
    if (stop || c < 0 || c >= int(params.levelData.size()))
        return;
    FmbLevelData& R = params.levelData[size_t(c)];
    _trect region = R.region;
    const int t = R.tiling.tileWidth;
    runTiles(R.tiling, [&](int tile) { expandTile(tile, first, end, R, region, t); });
    R.doneRow = end;
    if (c == 0)
        return;
    FmbLevelData& F = params.levelData[size_t(c - 1)];
    while (!stop) {
        const int E = F.doneRow;
        const int bottom = F.region.bottom + 4;
        if (E >= bottom)
            return;
        const int G = F.region.top - 2;
        const int H = options.striped ? std::max(options.stripeHeight, 1) : bottom - G;
        const int lo = std::max(E, G);
        const int hi = std::min(lo + H, bottom);
        if (lo >= hi || !coarserReady(R, R.doneRow, hi))
            return;
        expandStripeRek(lo, hi, params, c - 1, stop, options);
    }
}

} // namespace cbl::VXRenderer
