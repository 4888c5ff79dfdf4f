#pragma once
// Merging one source pixel into a destination pixel in place: averaging, the soft-seam
// weighted blend and source-over compositing. A mixed pair converts the source to the
// destination's layout first.
#include "common/pixel_convert.h"

namespace cbl {

namespace detail {

// x / 255 rounded, for the integer rules.
inline int div255(int x) { return (x + 127) / 255; }

// Shared by the half and float layouts: rules in single precision, results stored back.
template <typename P> inline void setFloatingComponents(P& d, float b, float g, float r, float a)
{
    using C = typename P::component_type;
    d.B = fromFloat<C>(b);
    d.G = fromFloat<C>(g);
    d.R = fromFloat<C>(r);
    d.A = fromFloat<C>(a);
}

// ---- averagePixel -------------------------------------------------------------------------

inline void averageSame(const pixRGBA8& s, pixRGBA8& d)
{
    if (d.A == 255) {
        d = s;
        return;
    }
    // Each operand halved first: the low bits of both are lost.
    d.B = uint8_t((d.B >> 1) + (s.B >> 1));
    d.G = uint8_t((d.G >> 1) + (s.G >> 1));
    d.R = uint8_t((d.R >> 1) + (s.R >> 1));
}

inline void averageSame(const pixRGBA16& s, pixRGBA16& d)
{
    if (d.A > 65279) {
        d = s;
        return;
    }
    d.B = uint16_t((d.B + s.B) >> 1);
    d.G = uint16_t((d.G + s.G) >> 1);
    d.R = uint16_t((d.R + s.R) >> 1);
}

template <typename P> inline void averageFloating(const P& s, P& d)
{
    if (!(asFloat(d.A) > 0.0f)) {
        d = s;
        return;
    }
    using C = typename P::component_type;
    d.B = fromFloat<C>((asFloat(s.B) + asFloat(d.B)) * 0.5f);
    d.G = fromFloat<C>((asFloat(s.G) + asFloat(d.G)) * 0.5f);
    d.R = fromFloat<C>((asFloat(s.R) + asFloat(d.R)) * 0.5f);
}
inline void averageSame(const pixRGBAHalf& s, pixRGBAHalf& d) { averageFloating(s, d); }
inline void averageSame(const pixRGBAFloat& s, pixRGBAFloat& d) { averageFloating(s, d); }

// ---- weightedAlphaBlend -------------------------------------------------------------------

inline void weightedSame(const pixRGBA8& s, pixRGBA8& d)
{
    if (s.A == 255) return;
    const int c = int(d.A) - int(s.A);
    if (d.A == 255 || c >= 16) {
        d = s;
        return;
    }
    if (c < -16) return;
    const int wd = 123 - 8 * c, ws = 132 + 8 * c;
    d.B = uint8_t(div255(d.B * wd + s.B * ws));
    d.G = uint8_t(div255(d.G * wd + s.G * ws));
    d.R = uint8_t(div255(d.R * wd + s.R * ws));
    d.A = uint8_t(div255(d.A * wd + s.A * ws));
}

// The 16-bit rule measures c the other way round, so at c = 0 the source weighs 123/255.
inline void weightedSame(const pixRGBA16& s, pixRGBA16& d)
{
    if (s.A > 65279) return;
    const int c = int(s.A >> 8) - int(d.A >> 8);
    if (d.A > 65279 || c <= -17) {
        d = s;
        return;
    }
    if (c > 15) return;
    const int ws = 123 - 8 * c, wd = 132 + 8 * c;
    d.B = uint16_t(div255(s.B * ws + d.B * wd));
    d.G = uint16_t(div255(s.G * ws + d.G * wd));
    d.R = uint16_t(div255(s.R * ws + d.R * wd));
    d.A = uint16_t(div255(s.A * ws + d.A * wd));
}

template <typename P> inline void weightedFloating(const P& s, P& d)
{
    const float a = asFloat(s.A), b = asFloat(d.A);
    if (!(a > 0.0f)) return;
    const float diff = a - b;
    if (!(b > 0.0f) || diff >= 0.0625f) {
        d = s;
        return;
    }
    if (diff <= -0.0625f) return;
    const float w = (diff + 0.0625f) * 8.0f, v = 1.0f - w;
    setFloatingComponents(d, asFloat(s.B) * w + asFloat(d.B) * v, asFloat(s.G) * w + asFloat(d.G) * v,
                          asFloat(s.R) * w + asFloat(d.R) * v, a * w + b * v);
}
inline void weightedSame(const pixRGBAHalf& s, pixRGBAHalf& d) { weightedFloating(s, d); }
inline void weightedSame(const pixRGBAFloat& s, pixRGBAFloat& d) { weightedFloating(s, d); }

// ---- alphaBlend ---------------------------------------------------------------------------

inline void alphaSame(const pixRGBA8& s, pixRGBA8& d)
{
    const int t = s.A;
    if (t == 255) return;
    if (t == 0) {
        d = s;
        return;
    }
    const int o = 255 - t;
    d.B = uint8_t(div255(s.B * o + d.B * t));
    d.G = uint8_t(div255(s.G * o + d.G * t));
    d.R = uint8_t(div255(s.R * o + d.R * t));
    if (t < d.A) d.A = uint8_t(t);
}

// Only the high byte of the source transparency is used.
inline void alphaSame(const pixRGBA16& s, pixRGBA16& d)
{
    const int t = s.A;
    if (t > 65279) return;
    if (t < 256) {
        d.B = s.B;
        d.G = s.G;
        d.R = s.R;
        d.A = 0;
        return;
    }
    const int h = t >> 8, o = 255 - h;
    d.B = uint16_t(div255(d.B * h + s.B * o));
    d.G = uint16_t(div255(d.G * h + s.G * o));
    d.R = uint16_t(div255(d.R * h + s.R * o));
    if (h * 256 < d.A) d.A = uint16_t(h * 256);
}

template <typename P> inline void alphaFloating(const P& s, P& d)
{
    const float a = asFloat(s.A);
    if (!(a > 0.0f)) return;
    if (a >= 1.0f) {
        d = s;
        return;
    }
    const float o = 1.0f - a, da = asFloat(d.A);
    setFloatingComponents(d, asFloat(d.B) * o + asFloat(s.B) * a, asFloat(d.G) * o + asFloat(s.G) * a,
                          asFloat(d.R) * o + asFloat(s.R) * a, a > da ? a : da);
}
inline void alphaSame(const pixRGBAHalf& s, pixRGBAHalf& d) { alphaFloating(s, d); }
inline void alphaSame(const pixRGBAFloat& s, pixRGBAFloat& d) { alphaFloating(s, d); }

} // namespace detail

// Plain average of the colours; an empty destination takes the source whole. The source is
// not tested for emptiness.
template <typename S, typename D> inline void averagePixel(const S& s, D& d)
{
    if constexpr (std::is_same_v<S, D>) {
        detail::averageSame(s, d);
    } else {
        D c;
        convert(s, c);
        detail::averageSame(c, d);
    }
}

// Soft seam: the clearly more opaque pixel wins, pixels of nearly equal opacity are mixed.
template <typename S, typename D> inline void weightedAlphaBlend(const S& s, D& d)
{
    if constexpr (std::is_same_v<S, D>) {
        detail::weightedSame(s, d);
    } else {
        D c;
        convert(s, c);
        detail::weightedSame(c, d);
    }
}

// Source over destination; the destination's opacity only grows.
template <typename S, typename D> inline void alphaBlend(const S& s, D& d)
{
    if constexpr (std::is_same_v<S, D>) {
        detail::alphaSame(s, d);
    } else {
        D c;
        convert(s, c);
        detail::alphaSame(c, d);
    }
}

} // namespace cbl
