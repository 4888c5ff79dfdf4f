#pragma once
// The row-streaming pyramid kernels both multi-band engines share: the reduce (5 x 5 binomial
// by running pair sums over valid samples), the polyphase expand, the carry rows and the
// upward pipeline of one row range. Rules supplies what differs between the engines: the
// expanded-pixel and merge rules, the colour of an empty window and the pole rows.
#include "engine/imaging/parallel/compute_parallel.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/imaging/stream/stream_image.h"
#include "engine/render/blending/fmb_blend.h"
#include "engine/render/blending/fmb_pixels.h"

#include <algorithm>
#include <cstring>
#include <functional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace cbl::VXRenderer::fmb {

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

// Opacity as the merge of two pyramids weighs it: the 15-bit layout reads its stored
// transparency directly.
template <class P> inline float mergeOpacity(const P& p)
{
    if constexpr (std::is_same_v<P, pixRGBA15>)
        return 1.0f - float(uint16_t(p.A)) / 65279.0f;
    else
        return Px<P>::opacity(p);
}

// emptyColour: the colour of a window without a valid sample.
template <class P> void storeReduced(const _GPixelF& e, P& out, float emptyColour)
{
    const float o = std::clamp(e.a / 256.0f, 0.0f, 1.0f);
    float c[3] = {e.b, e.g, e.r};
    for (float& v : c)
        v = e.w > 0 ? v / float(e.w) : emptyColour;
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

#if defined(__SSE2__)
// The 15-bit reduce's sample sums, four channels a vector: the same single-precision products
// and sums, lane by lane, as addSample and addCell.
struct Cell15 {
    __m128 sum; // b, g, r, a
    uint32_t w;
};

// b, g, r as they are and the reduce opacity of one pixel (Px::reduceOpacity); an opaque
// pixel, the common one, takes the quotient computed once.
inline __m128 samples15(const pixRGBA15& p)
{
    static constexpr float kOpaque = float(65280 - 0) / 65279.0f;
    const __m128i raw = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&p));
    const __m128 colours = _mm_cvtepi32_ps(_mm_srai_epi32(_mm_unpacklo_epi16(raw, raw), 16));
    const float a = p.A == 0 ? kOpaque : Px<pixRGBA15>::reduceOpacity(p);
    // [b, g, r, a]: the low half as it is, then r and a.
    const __m128 high = _mm_unpacklo_ps(_mm_movehl_ps(colours, colours), _mm_set_ss(a));
    return _mm_movelh_ps(colours, high);
}

inline __m128 loadSum(const _GPixelF& c) { return _mm_loadu_ps(&c.b); }
inline void storeCell(_GPixelF& c, __m128 sum, uint32_t w)
{
    _mm_storeu_ps(&c.b, sum);
    c.w = w;
}

// One row of the 15-bit reduce over cells [0, cells) of a tile: the window sums of src (null:
// no source row) and the running pair sums in A..D; dst gets the finished cells when given.
template <class Rules, class Rec>
void reduceRow15(const pixRGBA15* src, pixRGBA15* dst, int firstCentre, int cells, _GPixelF* A, _GPixelF* B,
                 _GPixelF* C, _GPixelF* D, const Rec& R)
{
    static constexpr uint32_t kTaps[5] = {1, 4, 6, 4, 1};
    const int width = R.width;
    for (int n = 0; n < cells; ++n) {
        const int c = firstCentre + 2 * n;
        __m128 h = _mm_setzero_ps();
        uint32_t hw = 0;
        if (src) {
            const bool inside = c >= 2 && c + 2 < width;
            for (int k = 0; k < 5; ++k) {
                int i = c - 2 + k;
                if (!inside) {
                    if (R.wrap) {
                        if (i < 0)
                            i += width;
                        else if (i >= width)
                            i -= width;
                    }
                    if (i < 0 || i >= width)
                        continue;
                }
                if (!Px<pixRGBA15>::valid(src[i]))
                    continue;
                h = _mm_add_ps(h, _mm_mul_ps(samples15(src[i]), _mm_set1_ps(float(kTaps[k]))));
                hw += kTaps[k];
            }
        }
        const __m128 s1 = _mm_add_ps(h, loadSum(A[n]));
        const __m128 s2 = _mm_add_ps(s1, loadSum(B[n]));
        const __m128 s3 = _mm_add_ps(s2, loadSum(C[n]));
        const __m128 s4 = _mm_add_ps(s3, loadSum(D[n]));
        const uint32_t w1 = hw + A[n].w, w2 = w1 + B[n].w, w3 = w2 + C[n].w, w4 = w3 + D[n].w;
        storeCell(A[n], h, hw);
        storeCell(B[n], s1, w1);
        storeCell(C[n], s2, w2);
        storeCell(D[n], s3, w3);
        if (dst && c < width && c / 2 < R.nextWidth) {
            _GPixelF e;
            storeCell(e, s4, w4);
            storeReduced(e, dst[c / 2], Rules::kEmptyWindowColour);
        }
    }
}
#endif

// The reduce kernel on one tile: input rows [first, end) of R's level into the next level.
template <class P, class Rules, class Rec> void reduceTile(int tile, int first, int end, Rec& R)
{
    const int t = R.tiling.tileWidth;
    const int start = R.region.left + tile * t;
    const int stop = std::min(R.region.right, start + t);
    if (start >= stop || !R.nextStripe)
        return;
    const int firstCentre = start + (start & 1);
    // The last tile also centres a coarser pixel on the first column past the region: it
    // still takes the region's last two columns. Inner tiles leave that centre to the next.
    const int lastCentre = stop == R.region.right ? stop : stop - 1;
    const int cells = lastCentre >= firstCentre ? (lastCentre - firstCentre) / 2 + 1 : 0;
    if (cells <= 0 || cells > R.reduceCells)
        return;
    const int stride = R.reduceCells;
    _GPixelF* A = R.reduceRows + size_t(tile) * 4 * size_t(stride);
    _GPixelF* B = A + stride;
    _GPixelF* C = A + 2 * stride;
    _GPixelF* D = A + 3 * stride;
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

#if defined(__SSE2__)
        if constexpr (std::is_same_v<P, pixRGBA15>) {
            reduceRow15<Rules>(src, dst, firstCentre, cells, A, B, C, D, R);
            if (dst)
                R.releaseNextRow(j);
            if (src)
                R.releaseRow(y);
            continue;
        }
#endif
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
                storeReduced(s4, dst[c / 2], Rules::kEmptyWindowColour);
        }
        if (dst)
            R.releaseNextRow(j);
        if (src)
            R.releaseRow(y);
    }
}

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

#if defined(__SSE2__)
// addExpand for the 15-bit layout, four channels a vector.
inline void addExpand15(__m128& h, uint32_t& hw, const pixRGBA15* row, int m, int nextWidth, bool wrap,
                        uint32_t weight)
{
    if (wrap) {
        if (m < 0)
            m += nextWidth;
        else if (m >= nextWidth)
            m -= nextWidth;
    }
    if (m < 0 || m >= nextWidth || !Px<pixRGBA15>::valid(row[m]))
        return;
    h = _mm_add_ps(h, _mm_mul_ps(samples15(row[m]), _mm_set1_ps(float(weight))));
    hw += weight;
}

// The window sums of one coarser row (null: none) for fine columns [start, start + cols).
inline void expandRow15(_GPixelF* H0, const pixRGBA15* crow, int start, int cols, int nextWidth, bool wrap)
{
    for (int n = 0; n < cols; ++n) {
        const int x = start + n;
        __m128 h = _mm_setzero_ps();
        uint32_t hw = 0;
        if (crow) {
            if ((x & 1) == 0) {
                const int m = x / 2;
                addExpand15(h, hw, crow, m - 1, nextWidth, wrap, 1);
                addExpand15(h, hw, crow, m, nextWidth, wrap, 6);
                addExpand15(h, hw, crow, m + 1, nextWidth, wrap, 1);
            } else {
                const int K = (x + 1) / 2;
                addExpand15(h, hw, crow, K - 1, nextWidth, wrap, 4);
                addExpand15(h, hw, crow, K, nextWidth, wrap, 4);
            }
        }
        storeCell(H0[n], h, hw);
    }
}
#endif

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

// The expand kernel on one tile: for every even row y of [first, end), fine rows y - 4 and
// y - 3 from coarser rows y / 2 - 3 to y / 2 - 1, through Rules::writeExpandedPixel.
template <class P, class Rules, class Rec>
void expandTile(int tile, int first, int end, const Rec& R, const _trect& region)
{
    const int t = R.tiling.tileWidth;
    const int start = region.left + tile * t;
    const int stop = std::min(region.right, start + t);
    if (start >= stop || t > R.expandCells)
        return;
    const int cols = stop - start;
    _GPixelF* ring = R.expandRows + size_t(tile) * 3 * size_t(R.expandCells);
    const bool fillAdd = R.laplace == laplaceFillAdd;
    const auto slot = [&](int w) { return ring + size_t(((w % 3) + 3) % 3) * size_t(R.expandCells); };

    for (int y = first + (first & 1); y < end; y += 2) {
        if (y <= region.top - 2 || y >= region.bottom + 4)
            continue;
        const int w = y / 2 - 1;
        _GPixelF* H0 = slot(w);
        const _GPixelF* H1 = slot(w - 1);
        const _GPixelF* H2 = slot(w - 2);
        const P* crow = w >= 0 && w < R.nextHeight ? reinterpret_cast<const P*>(R.nextRow(w, true)) : nullptr;
#if defined(__SSE2__)
        if constexpr (std::is_same_v<P, pixRGBA15>) {
            expandRow15(H0, crow, start, cols, R.nextWidth, R.wrap);
        } else
#endif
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
            const bool pole = Rules::poleRow(R, fy);
            for (int n = 0; n < cols; ++n) {
                const int x = start + n;
                const bool valid = Px<P>::valid(p[x]);
                if (!fillAdd && !valid)
                    continue;
                _GPixelF e = odd ? combine(H1[n], 4, H0[n], 4, nullptr, 0) : combine(H2[n], 1, H1[n], 6, &H0[n], 1);
                if (pole && valid)
                    e.b = e.g = e.r = 0.0f;
                if (d)
                    Rules::writeExpandedPixel(p[x], e, R, d[x]);
                else
                    Rules::writeExpandedPixel(p[x], e, R, p[x]);
            }
            if (d)
                R.outLevel->unlockLine(fy);
            R.releaseRow(fy);
        }
    }
}

// Workers for a pass over rows [first, end) of a region: the coarse levels of a stripe are a
// few thousand pixels, less work than waking the pool costs, so they run on the caller. The
// tiles do the same work whichever thread runs them.
inline int workersFor(int first, int end, const _trect& region)
{
    constexpr int64_t kPixelsPerWorker = 16384;
    const int64_t pixels = int64_t(std::max(end - first, 0)) * std::max(region.right - region.left, 0);
    return pixels < 2 * kPixelsPerWorker ? 1 : int(std::min<int64_t>(pixels / kPixelsPerWorker, 1 << 20));
}

inline void runTiles(const FmbTiling& tiling, int workers, const std::function<void(int)>& kernel)
{
    const LoopBody body = [&kernel](int tile, void*) { kernel(tile); };
    // 0: as many as the machine has. The tiles of a region differ in work: each worker takes
    // the next one as it frees up.
    ComputeParallel::forShared(0, tiling.tiles, workers >= ThreadPool::pool.threadCount() ? 0 : workers, body,
                               nullptr);
}

template <class Rules, class Rec> void reducePass(int first, int end, Rec& R)
{
    const int n = workersFor(first, end, R.region);
    switch (R.stripe->pixelType) {
    case tPixelType::pixRGBA15: runTiles(R.tiling, n, [&](int k) { reduceTile<pixRGBA15, Rules>(k, first, end, R); }); break;
    case tPixelType::pixRGBAHalf: runTiles(R.tiling, n, [&](int k) { reduceTile<pixRGBAHalf, Rules>(k, first, end, R); }); break;
    case tPixelType::pixRGBAFloat: runTiles(R.tiling, n, [&](int k) { reduceTile<pixRGBAFloat, Rules>(k, first, end, R); }); break;
    default: break;
    }
}

template <class Rules, class Rec> void expandPass(int first, int end, const Rec& R)
{
    const _trect region = R.region;
    const int n = workersFor(first, end, region);
    switch (R.stripe->pixelType) {
    case tPixelType::pixRGBA15: runTiles(R.tiling, n, [&](int k) { expandTile<pixRGBA15, Rules>(k, first, end, R, region); }); break;
    case tPixelType::pixRGBAHalf: runTiles(R.tiling, n, [&](int k) { expandTile<pixRGBAHalf, Rules>(k, first, end, R, region); }); break;
    case tPixelType::pixRGBAFloat: runTiles(R.tiling, n, [&](int k) { expandTile<pixRGBAFloat, Rules>(k, first, end, R, region); }); break;
    default: break;
    }
}

void fillRow(uint8_t* row, int width, int bytes, const uint8_t* pixel);
// The pixel shift writes past the image: every bit set, or colour 1 with opacity -1.
void pastImagePixel(tPixelType type, uint8_t* pixel);

// Carry rows after the row range [first, end) of level c.
template <class Params> void shift(int first, int end, Params& params, int c)
{
    if (c < 0 || c >= int(params.levelData.size()) || end <= first)
        return;
    if constexpr (std::is_same_v<Params, FmbParams>)
        if (params.fullLevels)
            return;
    auto& R = params.levelData[size_t(c)];
    const int k = std::min(end - first, 4);
    const size_t bytes = size_t(R.rowBytes);
    for (int i = 0; i + k <= 3; ++i)
        std::memmove(R.carryRows[i], R.carryRows[i + k], bytes);
    uint8_t empty[16];
    pastImagePixel(R.stripe->pixelType, empty);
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

template <class P, class Rules, class Rec> void mergeRows(Rec& Q, int lo, int hi)
{
    for (int y = lo; y <= hi; ++y) {
        const P* s = reinterpret_cast<const P*>(Q.row(y, true));
        P* d = reinterpret_cast<P*>(Q.outLevel->getLine(y, false));
        // The same line as working and result level merges into itself: nothing to do.
        if (s && d && static_cast<const void*>(s) != static_cast<const void*>(d))
            for (int x = Q.region.left; x < Q.region.right; ++x)
                Rules::mergePixel(s[x], d[x], Q);
        if (d)
            Q.outLevel->unlockLine(y);
        if (s)
            Q.releaseRow(y);
    }
}

// Rows [lo, hi] of a level into its result level, by the level's pixel type.
template <class Rules, class Rec> void mergeLevelRows(Rec& Q, int lo, int hi)
{
    switch (Q.stripe->pixelType) {
    case tPixelType::pixRGBA15: mergeRows<pixRGBA15, Rules>(Q, lo, hi); break;
    case tPixelType::pixRGBAHalf: mergeRows<pixRGBAHalf, Rules>(Q, lo, hi); break;
    case tPixelType::pixRGBAFloat: mergeRows<pixRGBAFloat, Rules>(Q, lo, hi); break;
    default: break;
    }
}

// Rows [lo, hi] of the next coarser level that the reduce of rows [first, end) of R reaches;
// false for none.
inline bool coarserRows(const FmbLevelData& R, int first, int end, int& lo, int& hi)
{
    bool any = false;
    for (int r = first + (first & 1); r < end; r += 2) {
        const int j = r / 2 - 1;
        const int top = r >= R.region.bottom + 2 ? j + 3 : j;
        lo = any ? std::min(lo, j) : j;
        hi = any ? std::max(hi, top) : top;
        any = true;
    }
    return any;
}

// Rows [lo, hi] of the coarsest level Q that rows [first, end) of the level below complete;
// false for none.
inline bool coarsestRows(const FmbLevelData& Q, int first, int end, int& lo, int& hi)
{
    bool any = false;
    for (int r = first + (first & 1); r < end; r += 2) {
        if (!(Q.region.top < r / 2 && r / 2 <= Q.region.bottom))
            continue;
        const int y = r / 2 - 1;
        lo = any ? std::min(lo, y) : y;
        hi = any ? std::max(hi, y) : y;
        any = true;
    }
    return any;
}

// Rows [first, end) of level c up through the pyramid: reduce into level c + 1, expand back
// with the level's laplace, carry rows, then the coarser rows now complete; the coarsest
// level is merged into the result as it is.
template <class Rules, class Params> void reduceExpandStripe(int first, int end, Params& params, int c)
{
    if (c < 0 || c >= int(params.levelData.size()))
        return;
    auto& R = params.levelData[size_t(c)];
    const int L = params.levels;
    reducePass<Rules>(first, end, R);
    expandPass<Rules>(first, end, R);
    if (L == 1) {
        // A single level is the coarsest too: it merges into the result as it is.
        const int lo = std::max(first, R.region.top), hi = std::min({end, R.region.bottom, R.height});
        if (lo < hi)
            mergeLevelRows<Rules>(R, lo, hi - 1);
    }
    shift(first, end, params, c);
    if (first >= end)
        return;

    int lo = 0, hi = -1;
    if (c < L - 2) {
        if (coarserRows(R, first, end, lo, hi))
            reduceExpandStripe<Rules>(lo, hi + 1, params, c + 1);
        return;
    }
    if (L < 2 || c + 1 >= L)
        return;
    auto& Q = params.levelData[size_t(c + 1)];
    if (!coarsestRows(Q, first, end, lo, hi))
        return;
    mergeLevelRows<Rules>(Q, lo, hi);
    shift(lo, hi + 1, params, c + 1);
}

// The same passes as reduceExpandStripe, in another order: every level's reduce first, then the
// expands of all levels in one parallel loop, then the merge of the coarsest level and the carry
// rows. Only where the working levels are not the result levels: an expand then writes nothing
// that another level's expand or any reduce reads, so the order changes no pixel.
template <class Rules, class Params> void reduceExpandStripeByLevels(int first, int end, Params& params, int c)
{
    if (c < 0 || c >= int(params.levelData.size()))
        return;
    const int L = params.levels;
    struct Pass {
        int level, first, end;
    };
    Pass passes[32];
    int count = 0;
    int mergeLo = 0, mergeHi = -1;
    // The row ranges the recursion would reach, level by level.
    for (int k = c, f = first, e = end; count < 32;) {
        passes[count++] = {k, f, e};
        if (f >= e)
            break;
        if (k < L - 2) {
            int lo = 0, hi = -1;
            if (!coarserRows(params.levelData[size_t(k)], f, e, lo, hi) || k + 1 >= int(params.levelData.size()))
                break;
            ++k;
            f = lo;
            e = hi + 1;
            continue;
        }
        if (L >= 2 && k + 1 < L)
            coarsestRows(params.levelData[size_t(k + 1)], f, e, mergeLo, mergeHi); // none: stays empty
        break;
    }

    for (int i = 0; i < count; ++i)
        reducePass<Rules>(passes[i].first, passes[i].end, params.levelData[size_t(passes[i].level)]);

    // The expands: one item per tile of every pass, the widest levels first.
    int items = 0, workers = 0;
    int firstItem[32];
    for (int i = 0; i < count; ++i) {
        const auto& R = params.levelData[size_t(passes[i].level)];
        firstItem[i] = items;
        items += R.tiling.tiles;
        workers = std::max(workers, workersFor(passes[i].first, passes[i].end, R.region));
    }
    const auto expandItem = [&](int item, void*) {
        int i = count - 1;
        while (i > 0 && item < firstItem[i])
            --i;
        const auto& R = params.levelData[size_t(passes[i].level)];
        const int tile = item - firstItem[i];
        switch (R.stripe->pixelType) {
        case tPixelType::pixRGBA15: expandTile<pixRGBA15, Rules>(tile, passes[i].first, passes[i].end, R, R.region); break;
        case tPixelType::pixRGBAHalf: expandTile<pixRGBAHalf, Rules>(tile, passes[i].first, passes[i].end, R, R.region); break;
        case tPixelType::pixRGBAFloat: expandTile<pixRGBAFloat, Rules>(tile, passes[i].first, passes[i].end, R, R.region); break;
        default: break;
        }
    };
    ComputeParallel::forShared(0, items, workers >= ThreadPool::pool.threadCount() ? 0 : workers, expandItem, nullptr);

    if (L == 1) {
        auto& R = params.levelData[size_t(c)];
        const int lo = std::max(first, R.region.top), hi = std::min({end, R.region.bottom, R.height});
        if (lo < hi)
            mergeLevelRows<Rules>(R, lo, hi - 1);
    }
    for (int i = 0; i < count; ++i)
        shift(passes[i].first, passes[i].end, params, passes[i].level);
    if (mergeLo <= mergeHi) {
        const int q = passes[count - 1].level + 1;
        mergeLevelRows<Rules>(params.levelData[size_t(q)], mergeLo, mergeHi);
        shift(mergeLo, mergeHi + 1, params, q);
    }
}

// Whether the coarser level, expanded up to (not including) row K, has finished every row the
// expansion of the finer rows [.., hi) reads. Its rows from K - 4 on are not expanded yet, so a
// finer range may only end near 2K - 8; one ending at 2K - 4 would read unfinished rows and
// leave a band at every stripe border.
inline bool coarserReady(const FmbLevelData& coarse, int K, int hi)
{
    if (K >= coarse.region.bottom + 4)
        return true;
    const int lastFine = (hi - 1) - ((hi - 1) & 1);
    const int needed = lastFine / 2 - 1;
    const int lastCoarse = (K - 1) - ((K - 1) & 1);
    return needed <= lastCoarse - 3;
}

} // namespace cbl::VXRenderer::fmb
