#pragma once
// The one sampling frame every interpolation kernel runs in: domain test, window placement,
// the direct, rows-only and gathered ways to the taps, column wrap, empty taps and missing
// weight, the store per pixel type, the alpha rule and, for streamed sources, acquiring and
// releasing rows. A kind supplies only its window size, weights, limit and alpha rule.
// Included by the explicit-instantiation units and the tests that read a tally only.
#include "common/pixel_convert.h"
#include "engine/interpolation/kernel_tables.h"
#include <cstdint>
#include <type_traits>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <utility>

namespace cbl::kernelFrame {

// Sources that hand out rows through getLine/unlockLine are streamed; the others are read
// through their row table.
template <class S, class = void> struct isStreamed : std::false_type {};
template <class S>
struct isStreamed<S, std::void_t<decltype(std::declval<S&>().getLine(0, true)),
                                 decltype(std::declval<S&>().unlockLine(0))>> : std::true_type {};

template <class P> inline bool isEmptyTap(const P& p)
{
    if constexpr (std::is_same_v<P, pixRGBA8>)
        return p.A == 255;
    else if constexpr (std::is_same_v<P, pixRGBA16>)
        return p.A == 65535;
    else if constexpr (std::is_same_v<P, pixRGBAHalf>)
        return p.A.bits() == pixRGBAHalf::invalid.bits(); // the only half widening to -1
    else
        return p.A == -1.0f;
}

template <class P> inline float componentAsFloat(typename P::component_type c)
{
    if constexpr (std::is_same_v<P, pixRGBAHalf>)
        return halfToFloat(c);
    else
        return float(c);
}

// Integers truncate toward zero, then clamp; the comparisons keep NaN and huge sums in range.
template <class P> inline typename P::component_type storeComponent(float v)
{
    using C = typename P::component_type;
    if constexpr (std::is_same_v<P, pixRGBAHalf>) {
        return half(v);
    } else if constexpr (std::is_same_v<P, pixRGBAFloat>) {
        return v;
    } else {
        constexpr float top = float(P::maxValue);
        if (v >= top)
            return P::maxValue;
        if (!(v > 0.0f))
            return C(0);
        return C(v);
    }
}

// Brings a column into 0..w-1 with one step; narrow images can leave it outside.
inline int wrapOnce(int c, int w)
{
    if (c < 0)
        return c + w;
    if (c >= w)
        return c - w;
    return c;
}

// Releases the rows first..last-1 of a streamed source in order, also when getLine throws
// part way, so no block stays locked.
template <class S, bool streamed> struct RowRelease {
    explicit RowRelease(S&) {}
    void acquired(int) {}
};
template <class S> struct RowRelease<S, true> {
    S& source;
    int first = 0;
    int end = 0;
    explicit RowRelease(S& s) : source(s) {}
    void acquired(int row)
    {
        if (first == end)
            first = row;
        end = row + 1;
    }
    ~RowRelease()
    {
        for (int r = first; r < end; ++r)
            source.unlockLine(r);
    }
    RowRelease(const RowRelease&) = delete;
    RowRelease& operator=(const RowRelease&) = delete;
};

template <class S, class P, bool streamed>
inline const P* sourceRow(S& source, int row, RowRelease<S, streamed>& release)
{
    if constexpr (streamed) {
        const P* line = reinterpret_cast<const P*>(source.getLine(row, true));
        release.acquired(row);
        return line;
    } else {
        (void)release;
        return reinterpret_cast<const P*>(source.rows[row]);
    }
}

// What one sample came to before its store; only tests ask for it.
struct Tally {
    bool formed = false; // passed the domain test
    float missing = 0.0f;
    float factor = 0.0f;  // 0 when the missing weight was too large
    float sums[3] = {};   // colour sums after renormalisation
};

// The weighted sums of an N x N window, blue, green, red and alpha (alpha only when channels is
// 4, else 0), into sums; returns the weight of the empty taps. Each channel adds its taps in
// window order, row sums first, so every bit of the result is fixed by that order.
template <int N, int channels, class P>
inline float tapSums(const P* const* tapRow, const float* wx, const float* wy, float* sums)
{
    // Channel sums as scalars so they stay in registers.
    float missing = 0.0f;
    float t0 = 0.0f, t1 = 0.0f, t2 = 0.0f, t3 = 0.0f;
#pragma GCC unroll 4
    for (int i = 0; i < N; ++i) {
        const P* taps = tapRow[i];
        float s0 = 0.0f, s1 = 0.0f, s2 = 0.0f, s3 = 0.0f;
#pragma GCC unroll 4
        for (int k = 0; k < N; ++k) {
            const P& t = taps[k];
            if (isEmptyTap(t)) {
                missing += wy[i] * wx[k];
                continue;
            }
            s0 += componentAsFloat<P>(t.B) * wx[k];
            s1 += componentAsFloat<P>(t.G) * wx[k];
            s2 += componentAsFloat<P>(t.R) * wx[k];
            if constexpr (channels == 4)
                s3 += componentAsFloat<P>(t.A) * wx[k];
        }
        t0 += s0 * wy[i];
        t1 += s1 * wy[i];
        t2 += s2 * wy[i];
        if constexpr (channels == 4)
            t3 += s3 * wy[i];
    }
    sums[0] = t0, sums[1] = t1, sums[2] = t2, sums[3] = t3;
    return missing;
}

#ifdef __SSE2__
constexpr bool hasTapSums4x4Sse2 = true;

// tapSums<4, 4> of 8-bit taps with the four channels side by side in one register: the same
// products and additions in the same order per channel, so the same bits. An empty tap adds
// +0, which leaves a sum unchanged (a sum that starts at +0 never becomes -0 by additions).
inline float tapSums4x4Sse2(const pixRGBA8* const* tapRow, const float* wx, const float* wy, float* sums)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i emptyAlpha = _mm_set1_epi32(255);
    const __m128 w0 = _mm_set1_ps(wx[0]), w1 = _mm_set1_ps(wx[1]);
    const __m128 w2 = _mm_set1_ps(wx[2]), w3 = _mm_set1_ps(wx[3]);
    float missing = 0.0f;
    __m128 t = _mm_setzero_ps();
    for (int i = 0; i < 4; ++i) {
        const __m128i taps = _mm_loadu_si128(reinterpret_cast<const __m128i*>(tapRow[i]));
        // One lane a tap: all ones where the tap is empty.
        const __m128i emptyTaps = _mm_cmpeq_epi32(_mm_srli_epi32(taps, 24), emptyAlpha);
        const int empty = _mm_movemask_ps(_mm_castsi128_ps(emptyTaps));
        if (empty) {
            for (int k = 0; k < 4; ++k)
                if (empty & (1 << k))
                    missing += wy[i] * wx[k];
        }
        const __m128i lo = _mm_unpacklo_epi8(taps, zero), hi = _mm_unpackhi_epi8(taps, zero);
        const __m128 p0 = _mm_cvtepi32_ps(_mm_unpacklo_epi16(lo, zero));
        const __m128 p1 = _mm_cvtepi32_ps(_mm_unpackhi_epi16(lo, zero));
        const __m128 p2 = _mm_cvtepi32_ps(_mm_unpacklo_epi16(hi, zero));
        const __m128 p3 = _mm_cvtepi32_ps(_mm_unpackhi_epi16(hi, zero));
        // Tap k's emptiness over all four of its channels.
        const __m128 e0 = _mm_castsi128_ps(_mm_shuffle_epi32(emptyTaps, 0x00));
        const __m128 e1 = _mm_castsi128_ps(_mm_shuffle_epi32(emptyTaps, 0x55));
        const __m128 e2 = _mm_castsi128_ps(_mm_shuffle_epi32(emptyTaps, 0xaa));
        const __m128 e3 = _mm_castsi128_ps(_mm_shuffle_epi32(emptyTaps, 0xff));
        // From +0 like the plain sums: a first product of -0 then still gives +0.
        __m128 s = _mm_add_ps(_mm_setzero_ps(), _mm_andnot_ps(e0, _mm_mul_ps(p0, w0)));
        s = _mm_add_ps(s, _mm_andnot_ps(e1, _mm_mul_ps(p1, w1)));
        s = _mm_add_ps(s, _mm_andnot_ps(e2, _mm_mul_ps(p2, w2)));
        s = _mm_add_ps(s, _mm_andnot_ps(e3, _mm_mul_ps(p3, w3)));
        t = _mm_add_ps(t, _mm_mul_ps(s, _mm_set1_ps(wy[i])));
    }
    _mm_storeu_ps(sums, t);
    return missing;
}
#else
constexpr bool hasTapSums4x4Sse2 = false;
inline float tapSums4x4Sse2(const pixRGBA8* const* tapRow, const float* wx, const float* wy, float* sums)
{
    return tapSums<4, 4>(tapRow, wx, wy, sums);
}
#endif

// Kind interface:
//   static constexpr int N;                 window size (even)
//   static constexpr bool alphaInterpolated; alpha summed like a colour
//   static constexpr bool alphaTieUpper;     alpha tap at a fraction of exactly 0.5 is X+1/Y+1
//   static void weights(double f, float* w); N weights for fraction f
//   static bool accepts(float missing);      whether the missing weight may be renormalised
template <class Kind, bool wrap, class S, class P, class T = void, bool Simd = true>
inline void sample(S& source, double x, double y, P& out, T* tally = nullptr)
{
    constexpr bool tallied = std::is_same_v<T, Tally>;
    constexpr int N = Kind::N;
    constexpr int mid = N / 2;
    constexpr int channels = Kind::alphaInterpolated ? 4 : 3;
    constexpr bool streamed = isStreamed<S>::value;
    const P* const empty = kernelBuffer<P>::invalidLine.data();

    const int w = source.width;
    const int h = source.height;
    if (wrap) {
        if (!(y < double(h)) || !(x >= -1.0) || !(y >= -1.0))
            return void(out = *empty);
        const double xr = x < double(w) ? x : x - double(w);
        if (!(xr < double(w)))
            return void(out = *empty);
    } else if (!(x >= -1.0) || !(y >= -1.0) || !(x < double(w)) || !(y < double(h))) {
        return void(out = *empty);
    }

    const int X = int(x + N) - N;
    const int Y = int(y + N) - N;
    const double fx = x - X;
    const double fy = y - Y;
    const int c0 = X - mid + 1;
    const int r0 = Y - mid + 1;

    RowRelease<S, streamed> release(source);
    const P* tapRow[N];
    const bool columnsInside = c0 >= 0 && c0 + N <= w;
    if (columnsInside) {
        // Direct and rows-only ways: rows read in place, rows outside from the empty line.
        for (int i = 0; i < N; ++i) {
            const int r = r0 + i;
            tapRow[i] = (r >= 0 && r < h) ? sourceRow<S, P, streamed>(source, r, release) + c0 : empty;
        }
    } else {
        P* gather = kernelBuffer<P>::buffer;
        for (int i = 0; i < N; ++i, gather += kernelBuffer<P>::kLinePixels) {
            const int r = r0 + i;
            if (r < 0 || r >= h) {
                tapRow[i] = empty;
                continue;
            }
            const P* line = sourceRow<S, P, streamed>(source, r, release);
            if (wrap) {
                int c = wrapOnce(c0, w);
                for (int k = 0; k < N; ++k) {
                    if (k > 0)
                        c = wrapOnce(c + 1, w);
                    gather[k] = (c >= 0 && c < w) ? line[c] : *empty;
                }
            } else {
                for (int k = 0; k < N; ++k) {
                    const int c = c0 + k;
                    gather[k] = (c >= 0 && c < w) ? line[c] : *empty;
                }
            }
            tapRow[i] = gather;
        }
    }

    float wx[N];
    float wy[N];
    Kind::weights(fx, wx);
    Kind::weights(fy, wy);

    float missing = 0.0f;
    float sums[4];
    if constexpr (Simd && hasTapSums4x4Sse2 && std::is_same_v<P, pixRGBA8> && N == 4)
        missing = tapSums4x4Sse2(tapRow, wx, wy, sums);
    else
        missing = tapSums<N, channels>(tapRow, wx, wy, sums);
    const float t0 = sums[0], t1 = sums[1], t2 = sums[2], t3 = sums[3];

    if constexpr (tallied) {
        if (tally) {
            tally->formed = true;
            tally->missing = missing;
        }
    }
    if (!Kind::accepts(missing))
        return void(out = *empty);
    // With nothing missing the factor is exactly 1; skipping the divide changes no bit.
    const float factor = missing == 0.0f ? 1.0f : float(1.0 / (1.0 - double(missing)));
    const float sum0 = t0 * factor;
    const float sum1 = t1 * factor;
    const float sum2 = t2 * factor;
    if constexpr (tallied) {
        if (tally) {
            tally->factor = factor;
            tally->sums[0] = sum0;
            tally->sums[1] = sum1;
            tally->sums[2] = sum2;
        }
    }
    out.B = storeComponent<P>(sum0);
    out.G = storeComponent<P>(sum1);
    out.R = storeComponent<P>(sum2);
    if constexpr (channels == 4) {
        out.A = storeComponent<P>(t3 * factor);
    } else {
        const bool lower = Kind::alphaTieUpper ? fy >= 0.5 : fy > 0.5;
        const bool right = Kind::alphaTieUpper ? fx >= 0.5 : fx > 0.5;
        out.A = tapRow[mid - 1 + lower][mid - 1 + right].A;
    }
    // Streamed rows are released here, after out is complete.
}

// The missing-weight limit of the colour kernels.
inline bool acceptsHalfMissing(float missing) { return double(missing) <= 0.5001; }

} // namespace cbl::kernelFrame

// Explicit instances of one kernel member for one source kind: four pixel types x wrap off and on.
#define VX_INSTANTIATE_KERNEL_KIND(S, KIND, P)                                         \
    template void cbl::tImageTransform<S>::KIND<cbl::P, false>(double, double, cbl::P&); \
    template void cbl::tImageTransform<S>::KIND<cbl::P, true>(double, double, cbl::P&);
#define VX_INSTANTIATE_KERNEL_TYPES(S, KIND)          \
    VX_INSTANTIATE_KERNEL_KIND(S, KIND, pixRGBA8)     \
    VX_INSTANTIATE_KERNEL_KIND(S, KIND, pixRGBA16)    \
    VX_INSTANTIATE_KERNEL_KIND(S, KIND, pixRGBAHalf)  \
    VX_INSTANTIATE_KERNEL_KIND(S, KIND, pixRGBAFloat)
