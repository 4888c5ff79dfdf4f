/*
 * Carries pixels between layouts and between linear light and sRGB codes, and makes small in-place
 * edits of colour and opacity. Integer layouts store transparency and the floating ones opacity,
 * so a crossing between the two groups inverts the alpha through the opacity helpers. These keep a
 * range reserved for the empty pixel: 255 in 8 bits, 65280 and above in 16 bits, zero or less in
 * floating point. The rule for a layout is picked at compile time, and an unsupported combination
 * stops the build.
 */
#pragma once
// Conversions between pixel layouts, sRGB transfer, and per-pixel alpha and colour operations.
// Called per pixel from inner loops: everything here is inline and allocation-free.
#include "common/pixel_types.h"
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace cbl {

// Through Imath's table rather than float(half), so the result does not depend on F16C.
inline float halfToFloat(half h) { return imath_half_to_float_table[h.bits()].f; }

namespace detail {
// Depends on the template arguments, so a static_assert on it fires only on instantiation; a plain
// false could stop every build.
template <typename...> constexpr bool kNoRule = false;

template <typename P> constexpr bool is8 = std::is_same_v<P, pixRGBA8>;
template <typename P> constexpr bool is16 = std::is_same_v<P, pixRGBA16>;
template <typename P> constexpr bool isHalfPixel = std::is_same_v<P, pixRGBAHalf>;
template <typename P> constexpr bool isFloatPixel = std::is_same_v<P, pixRGBAFloat>;
template <typename P> constexpr bool isFloatingPixel = isFloatLayout<P>();

inline float asFloat(float v) { return v; }
inline float asFloat(half v) { return halfToFloat(v); }
template <typename C> inline C fromFloat(float v)
{
    if constexpr (std::is_same_v<C, half>)
        return half(v);
    else
        return v;
}

// Written so that NaN lands on 0: a float cast to an integer must be in range.
inline double clampUnit(float v) { return v > 0.0f ? (v < 1.0f ? double(v) : 1.0) : 0.0; }
// Adding 0.5 before the truncating cast rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
inline uint8_t scaleTo8(float v) { return uint8_t(clampUnit(v) * 255.0 + 0.5); }
inline uint16_t scaleTo16(float v) { return uint16_t(clampUnit(v) * 65535.0 + 0.5); }
inline int16_t scaleTo15(float v) { return int16_t(clampUnit(v) * 32767.0 + 0.5); }

// Opacity to transparency. Any opacity above 0 stays inside the image (at most 254 / 65279);
// NaN counts as empty.
inline uint8_t opacityTo8Rounded(float a)
{
    // The negated comparison catches NaN together with zero and the -1 marker.
    if (!(a > 0.0f)) return 255;
    if (a >= 1.0f) return 0;
    // Partial opacity is spread over 254 steps, which leaves 255 free for the empty pixel: 0.001
    // gives 253.746 + 0.5, cut to 254.
    return uint8_t((1.0 - a) * 254.0 + 0.5);
}
inline uint8_t opacityTo8Truncated(float a)
{
    if (!(a > 0.0f)) return 255;
    if (a >= 1.0f) return 0;
    // Without the added half, 0.001 ends at 253 here.
    return uint8_t((1.0 - a) * 254.0);
}
inline uint16_t opacityTo16(float a)
{
    if (!(a > 0.0f)) return 65535;
    if (a >= 1.0f) return 0;
    // The scale stops at 65279, just below the empty range: 0.5 gives 32639.5 + 0.5 = 32640.
    return uint16_t((1.0 - a) * 65279.0 + 0.5);
}

// Transparency to opacity; the empty pixel becomes the marker -1.
inline float opacityFrom8(uint8_t t) { return t == 255 ? -1.0f : float(255 - t) / 255.0f; }
// Dividing by 65280 keeps the faintest valid code, 65279, at 1/65280, above 0 and so still valid.
inline float opacityFrom16(uint16_t t) { return t > 65279 ? -1.0f : float(65280 - t) / 65280.0f; }
inline half halfOpacityFrom8(uint8_t t) { return t == 255 ? pixRGBAHalf::invalid : half(float(255 - t) / 255.0f); }
inline half halfOpacityFrom16(uint16_t t)
{
    // The smallest result, 1/65280, is a subnormal half but not 0, so the pixel does not turn
    // empty.
    return t > 65279 ? pixRGBAHalf::invalid : half(float(65280 - t) / 65280.0f);
}
} // namespace detail

// ---- convert -------------------------------------------------------------------------------

template <typename Source, typename Target> inline void convert(const Source&, Target&)
{
    // A pair without a specialisation below ends up in this body and fails to compile.
    static_assert(detail::kNoRule<Source, Target>, "no conversion between these layouts");
}

template <> inline void convert<pixRGBA8, pixRGBA8>(const pixRGBA8& s, pixRGBA8& d) { d = s; }
template <> inline void convert<pixRGBA16, pixRGBA16>(const pixRGBA16& s, pixRGBA16& d) { d = s; }
template <> inline void convert<pixRGBAHalf, pixRGBAHalf>(const pixRGBAHalf& s, pixRGBAHalf& d) { d = s; }
template <> inline void convert<pixRGBAFloat, pixRGBAFloat>(const pixRGBAFloat& s, pixRGBAFloat& d) { d = s; }

// Packed word: blue in bits 0-7, green 8-15, red 16-23, transparency 24-31.
template <> inline void convert<pixRGBA8, unsigned int>(const pixRGBA8& s, unsigned int& w)
{
    // Each byte is widened to unsigned before its shift; as a signed int, an alpha of 128 or more
    // would overflow when shifted by 24.
    w = unsigned(s.B) | unsigned(s.G) << 8 | unsigned(s.R) << 16 | unsigned(s.A) << 24;
}
template <> inline void convert<unsigned int, pixRGBA8>(const unsigned int& w, pixRGBA8& d)
{
    d.B = uint8_t(w);
    d.G = uint8_t(w >> 8);
    d.R = uint8_t(w >> 16);
    d.A = uint8_t(w >> 24);
}
template <> inline void convert<unsigned int, pixRGBA16>(const unsigned int& w, pixRGBA16& d)
{
    // Bytes move to the high half and the low half stays 0, so 255 gives 65280 here, not 65535 as
    // from pixRGBA8. As an alpha that still lies in the empty range.
    d.B = uint16_t((w & 0xffu) << 8);
    d.G = uint16_t(w & 0xff00u);
    d.R = uint16_t((w >> 8) & 0xff00u);
    d.A = uint16_t((w >> 16) & 0xff00u);
}

template <> inline void convert<pixRGBA8, pixRGBA16>(const pixRGBA8& s, pixRGBA16& d)
{
    // Times 257 repeats the byte in both halves: 128 gives 32896 (0x8080), and 255 reaches 65535.
    d.B = uint16_t(s.B * 257);
    d.G = uint16_t(s.G * 257);
    d.R = uint16_t(s.R * 257);
    // Validity survives the scaling: 254 gives 65278, below the empty range, and 255 gives 65535.
    d.A = uint16_t(s.A * 257);
}
template <> inline void convert<pixRGBA16, pixRGBA8>(const pixRGBA16& s, pixRGBA8& d)
{
    d.B = uint8_t(s.B >> 8);
    d.G = uint8_t(s.G >> 8);
    d.R = uint8_t(s.R >> 8);
    // The high byte maps the empty range exactly: 65279 becomes 254 and 65280 becomes 255.
    d.A = uint8_t(s.A >> 8);
}

// 15-bit colours: 255 spreads to 32767; the transparency keeps its 16 bits.
template <> inline void convert<pixRGBA8, pixRGBA15>(const pixRGBA8& s, pixRGBA15& d)
{
    // The top seven bits are repeated at the bottom to fill 15 bits: 128 gives 16384 | 64 = 16448.
    d.B = int16_t(s.B << 7 | s.B >> 1);
    d.G = int16_t(s.G << 7 | s.G >> 1);
    d.R = int16_t(s.R << 7 | s.R >> 1);
    // The signed field holds the 16-bit pattern, so an empty pixel reads as -1; cast back to
    // uint16_t before comparing, as isValid does.
    d.A = int16_t(uint16_t(s.A * 257));
}
template <> inline void convert<pixRGBA16, pixRGBA15>(const pixRGBA16& s, pixRGBA15& d)
{
    d.B = int16_t(s.B >> 1);
    d.G = int16_t(s.G >> 1);
    d.R = int16_t(s.R >> 1);
    d.A = int16_t(s.A);
}

// Floating colours clamp to 0 .. 32767; the transparency by the float to 16-bit rule.
template <> inline void convert<pixRGBAFloat, pixRGBA15>(const pixRGBAFloat& s, pixRGBA15& d)
{
    d.B = detail::scaleTo15(s.B);
    d.G = detail::scaleTo15(s.G);
    d.R = detail::scaleTo15(s.R);
    d.A = int16_t(detail::opacityTo16(s.A));
}
template <> inline void convert<pixRGBAHalf, pixRGBA15>(const pixRGBAHalf& s, pixRGBA15& d)
{
    d.B = detail::scaleTo15(halfToFloat(s.B));
    d.G = detail::scaleTo15(halfToFloat(s.G));
    d.R = detail::scaleTo15(halfToFloat(s.R));
    d.A = int16_t(detail::opacityTo16(halfToFloat(s.A)));
}

template <> inline void convert<pixRGBA8, pixRGB8>(const pixRGBA8& s, pixRGB8& d)
{
    // Without an alpha channel an empty pixel can no longer be told apart; it shows whatever
    // colour it stored, white after setInvalid.
    d.B = s.B;
    d.G = s.G;
    d.R = s.R;
}
template <> inline void convert<pixRGBA16, pixRGB8>(const pixRGBA16& s, pixRGB8& d)
{
    d.B = uint8_t(s.B >> 8);
    d.G = uint8_t(s.G >> 8);
    d.R = uint8_t(s.R >> 8);
}
template <> inline void convert<pixRGBAHalf, pixRGB8>(const pixRGBAHalf& s, pixRGB8& d)
{
    d.B = detail::scaleTo8(halfToFloat(s.B));
    d.G = detail::scaleTo8(halfToFloat(s.G));
    d.R = detail::scaleTo8(halfToFloat(s.R));
}
template <> inline void convert<pixRGBAFloat, pixRGB8>(const pixRGBAFloat& s, pixRGB8& d)
{
    d.B = detail::scaleTo8(s.B);
    d.G = detail::scaleTo8(s.G);
    d.R = detail::scaleTo8(s.R);
}

// Half to 8 bit truncates the transparency, float to 8 bit rounds it.
template <> inline void convert<pixRGBAHalf, pixRGBA8>(const pixRGBAHalf& s, pixRGBA8& d)
{
    d.B = detail::scaleTo8(halfToFloat(s.B));
    d.G = detail::scaleTo8(halfToFloat(s.G));
    d.R = detail::scaleTo8(halfToFloat(s.R));
    // An opacity of 0.75 gives 63.5, cut to 63 here and rounded to 64 in the float version.
    d.A = detail::opacityTo8Truncated(halfToFloat(s.A));
}
template <> inline void convert<pixRGBAFloat, pixRGBA8>(const pixRGBAFloat& s, pixRGBA8& d)
{
    d.B = detail::scaleTo8(s.B);
    d.G = detail::scaleTo8(s.G);
    d.R = detail::scaleTo8(s.R);
    d.A = detail::opacityTo8Rounded(s.A);
}
template <> inline void convert<pixRGBAHalf, pixRGBA16>(const pixRGBAHalf& s, pixRGBA16& d)
{
    d.B = detail::scaleTo16(halfToFloat(s.B));
    d.G = detail::scaleTo16(halfToFloat(s.G));
    d.R = detail::scaleTo16(halfToFloat(s.R));
    d.A = detail::opacityTo16(halfToFloat(s.A));
}
template <> inline void convert<pixRGBAFloat, pixRGBA16>(const pixRGBAFloat& s, pixRGBA16& d)
{
    d.B = detail::scaleTo16(s.B);
    d.G = detail::scaleTo16(s.G);
    d.R = detail::scaleTo16(s.R);
    d.A = detail::opacityTo16(s.A);
}

template <> inline void convert<pixRGBA8, pixRGBAFloat>(const pixRGBA8& s, pixRGBAFloat& d)
{
    d.B = float(s.B) / 255.0f;
    d.G = float(s.G) / 255.0f;
    d.R = float(s.R) / 255.0f;
    // The colours are converted even when the alpha becomes -1, so an empty pixel keeps its
    // colour.
    d.A = detail::opacityFrom8(s.A);
}
template <> inline void convert<pixRGBA8, pixRGBAHalf>(const pixRGBA8& s, pixRGBAHalf& d)
{
    d.B = half(float(s.B) / 255.0f);
    d.G = half(float(s.G) / 255.0f);
    d.R = half(float(s.R) / 255.0f);
    d.A = detail::halfOpacityFrom8(s.A);
}
template <> inline void convert<pixRGBA16, pixRGBAFloat>(const pixRGBA16& s, pixRGBAFloat& d)
{
    d.B = float(s.B) / 65535.0f;
    d.G = float(s.G) / 65535.0f;
    d.R = float(s.R) / 65535.0f;
    // Colour is divided by 65535 but alpha by 65280, because the top 256 alpha codes mean empty.
    d.A = detail::opacityFrom16(s.A);
}
template <> inline void convert<pixRGBA16, pixRGBAHalf>(const pixRGBA16& s, pixRGBAHalf& d)
{
    d.B = half(float(s.B) / 65535.0f);
    d.G = half(float(s.G) / 65535.0f);
    d.R = half(float(s.R) / 65535.0f);
    d.A = detail::halfOpacityFrom16(s.A);
}

template <> inline void convert<pixRGBAHalf, pixRGBAFloat>(const pixRGBAHalf& s, pixRGBAFloat& d)
{
    // Nothing is clamped: colours above 1 and the -1 marker pass through as they are.
    d.B = halfToFloat(s.B);
    d.G = halfToFloat(s.G);
    d.R = halfToFloat(s.R);
    d.A = halfToFloat(s.A);
}
template <> inline void convert<pixRGBAFloat, pixRGBAHalf>(const pixRGBAFloat& s, pixRGBAHalf& d)
{
    // Unclamped as well, but a value too large for half becomes infinity.
    d.B = half(s.B);
    d.G = half(s.G);
    d.R = half(s.R);
    // A positive opacity below about 3e-8 rounds to 0, and the pixel then counts as empty.
    d.A = half(s.A);
}

// ---- sRGB transfer -------------------------------------------------------------------------

namespace detail {
// Code of a linear value at or above the linear-segment threshold; n = 255 or 65535.
inline double sRGBCurveCode(float x, double n)
{
    // For x = 0.5 and n = 255 the curve gives 0.7354 * 255 = 187.5, which the caller's added half
    // turns into 188.
    const double v = (double(1.055f * powf(x, 0.41666666f)) - 0.055) * n;
    // Values above 1, infinity included, stop at n, so the caller's cast stays in range.
    return v > n ? n : v;
}
// Negative (and NaN) products of the linear segment give code 0.
inline float sRGBLinearCode(float linear, float n)
{
    // The rounding half is already added here, so callers only truncate this result, while they
    // add 0.5 themselves to the curve's.
    const float v = linear * n + 0.5f;
    return v > 0.0f ? v : 0.0f;
}
// NaN takes the linear segment, so it ends at 0 instead of in an out-of-range cast.
inline bool onSRGBCurve(float x) { return double(x) >= 0.0031308; }
} // namespace detail

inline uint8_t linearTosRGB_8(float x)
{
    if (detail::onSRGBCurve(x)) return uint8_t(detail::sRGBCurveCode(x, 255.0) + 0.5);
    // For 0.001 the product is 0.01292 * 255 = 3.29; with the half added it is cut to 3.
    return uint8_t(detail::sRGBLinearCode(float(double(x) * 12.92), 255.0f));
}
inline uint8_t linearTosRGB_8(half h)
{
    const float x = halfToFloat(h);
    if (detail::onSRGBCurve(x)) return uint8_t(detail::sRGBCurveCode(x, 255.0) + 0.5);
    // The slope is applied in single precision here and in double in the float overload, so
    // forwarding one to the other could shift a code at a rounding boundary.
    return uint8_t(detail::sRGBLinearCode(x * 12.92f, 255.0f));
}
inline uint16_t linearTosRGB_16(float x)
{
    if (detail::onSRGBCurve(x)) return uint16_t(detail::sRGBCurveCode(x, 65535.0) + 0.5);
    return uint16_t(detail::sRGBLinearCode(float(double(x) * 12.92), 65535.0f));
}
inline uint16_t linearTosRGB_16(half h)
{
    const float x = halfToFloat(h);
    if (detail::onSRGBCurve(x)) return uint16_t(detail::sRGBCurveCode(x, 65535.0) + 0.5);
    return uint16_t(detail::sRGBLinearCode(x * 12.92f, 65535.0f));
}

namespace detail {
inline float sRGBToLinear(float v)
{
    // Code 10 of 255 (0.0392) takes the straight part and code 11 (0.0431) the curve. Negative
    // input stays on the straight part, so pow gets no negative base from it.
    return double(v) < 0.04045 ? float(double(v) / 12.92) : float(std::pow((double(v) + 0.055) / 1.055, 2.4));
}
} // namespace detail

// The argument type selects the overload; a plain int would be ambiguous between this one and the
// float one, and needs a cast.
inline float sRGB8ToLinear(unsigned char code) { return detail::sRGBToLinear(float(code) / 255.0f); }
// An 8-bit code held in a float (0..255).
inline float sRGB8ToLinear(float code) { return detail::sRGBToLinear(code / 255.0f); }
inline float sRGB16ToLinear(unsigned short code) { return detail::sRGBToLinear(float(code) / 65535.0f); }

// ---- per-pixel operations ------------------------------------------------------------------

template <typename Word, typename P> inline void setColor(Word, P&)
{
    // The word's type takes part in the match: a signed int finds no specialisation and stops the
    // build here.
    static_assert(detail::kNoRule<Word, P>, "no packed word for this layout");
}
template <> inline void setColor<unsigned int, pixRGBA8>(unsigned int word, pixRGBA8& p) { convert(word, p); }
template <> inline void setColor<unsigned long long, pixRGBA16>(unsigned long long word, pixRGBA16& p)
{
    // Each cast keeps the low 16 bits, which puts blue in bits 0-15 and transparency in 48-63, the
    // same order as in the 32-bit word.
    p.B = uint16_t(word);
    p.G = uint16_t(word >> 16);
    p.R = uint16_t(word >> 32);
    p.A = uint16_t(word >> 48);
}

template <typename P> inline void setInvalid(P& p)
{
    if constexpr (detail::is8<P> || detail::is16<P>) {
        p.B = p.G = p.R = p.A = P::maxValue;
    } else if constexpr (detail::isFloatingPixel<P>) {
        // The alpha needs its own marker here, because maxValue is 1 and would mean fully opaque.
        p.B = p.G = p.R = P::maxValue;
        p.A = P::invalid;
    } else {
        static_assert(detail::kNoRule<P>, "setInvalid: not a working layout");
    }
}

// Makes the pixel opaque and leaves its colour: transparency 0 in the integer layouts, opacity 1
// in the floating ones. On an empty pixel this brings the stored colour into view.
template <typename P> inline void clearAlpha(P& p)
{
    if constexpr (detail::is8<P> || detail::is16<P>)
        p.A = 0;
    else if constexpr (detail::isFloatingPixel<P>)
        p.A = P::maxValue;
    else
        static_assert(detail::kNoRule<P>, "clearAlpha: not a working layout");
}

template <typename P> inline bool isValid(const P& p)
{
    // The cast in the 16-bit branch matters for pixRGBA15, where an empty -1 must read as 65535.
    // In the floating branch NaN compares false and so counts as empty.
    if constexpr (detail::is8<P>)
        return p.A != 255;
    else if constexpr (detail::is16<P> || std::is_same_v<P, pixRGBA15>)
        return uint16_t(p.A) < 65280;
    else if constexpr (detail::isFloatingPixel<P>)
        return detail::asFloat(p.A) > 0.0f;
    else
        static_assert(detail::kNoRule<P>, "isValid: layout without alpha");
}

template <typename P> inline float normedAlpha(const P& p)
{
    // An empty pixel gives 0 in each layout, but 0 does not prove a pixel empty: the 16-bit code
    // 65279 also gives 0 although isValid accepts it. In 8 bits the faintest valid code, 254,
    // gives 1/255.
    if constexpr (detail::is8<P>)
        return float(255 - p.A) / 255.0f;
    else if constexpr (detail::is16<P>)
        return p.A > 65279 ? 0.0f : 1.0f - float(p.A) / 65279.0f;
    else if constexpr (detail::isFloatingPixel<P>)
        return float(detail::clampUnit(detail::asFloat(p.A)));
    else
        static_assert(detail::kNoRule<P>, "normedAlpha: not a working layout");
}

template <typename P> inline void setNormedAlpha(float a, P& p)
{
    // Not an exact inverse of normedAlpha: the 8-bit code 128 reads as 127/255 and comes back as
    // 127.498, cut to 127. Floating layouts store the value as given, without clamping.
    if constexpr (detail::is8<P>)
        p.A = detail::opacityTo8Truncated(a);
    else if constexpr (detail::is16<P>)
        p.A = detail::opacityTo16(a);
    else if constexpr (detail::isFloatingPixel<P>)
        p.A = detail::fromFloat<typename P::component_type>(a);
    else
        static_assert(detail::kNoRule<P>, "setNormedAlpha: not a working layout");
}

template <typename P> inline void shiftRightRGB(P& p)
{
    // Floating layouts pass through unchanged. For integers the lowest bit is lost: 255 becomes
    // 127, and shiftLeftRGB brings back only 254.
    if constexpr (detail::is8<P> || detail::is16<P>) {
        using C = typename P::component_type;
        p.B = C(p.B >> 1);
        p.G = C(p.G >> 1);
        p.R = C(p.R >> 1);
    } else if constexpr (!detail::isFloatingPixel<P>) {
        static_assert(detail::kNoRule<P>, "shiftRightRGB: not a working layout");
    }
}

template <typename P> inline void shiftLeftRGB(P& p)
{
    if constexpr (detail::is8<P> || detail::is16<P>) {
        using C = typename P::component_type;
        // The cast drops the top bit, so 200 becomes 400 - 256 = 144 in 8 bits; colours must lie
        // in the lower half of the range beforehand.
        p.B = C(p.B << 1);
        p.G = C(p.G << 1);
        p.R = C(p.R << 1);
    } else if constexpr (!detail::isFloatingPixel<P>) {
        static_assert(detail::kNoRule<P>, "shiftLeftRGB: not a working layout");
    }
}

// Removes the fraction x (0..1) of the opacity; x = 1 empties integer pixels.
template <typename P> inline void applyTransparency(float x, P& p)
{
    if constexpr (detail::is8<P>) {
        // Code 55 with x = 0.5 adds 200 * 0.5 = 100 and gives 155. A faint pixel can turn empty
        // before x reaches 1: 254 with x = 0.5 adds 1.
        p.A = uint8_t(p.A + int((255 - p.A) * x + 0.5));
    } else if constexpr (detail::is16<P>) {
        // The sum runs towards 65535, so the pixel turns empty once it passes 65279: code 0 with x
        // = 0.999 gives 65469.
        p.A = uint16_t(p.A + int((65535 - p.A) * x + 0.5)); // product in float, sum in double
    } else if constexpr (detail::isHalfPixel<P>) {
        const float a = halfToFloat(p.A);
        // The test leaves the -1 marker and NaN as they are; x = 1 takes a valid opacity to 0,
        // which isValid rejects too.
        if (a >= 0.0f) p.A = half((1.0f - x) * a);
    } else if constexpr (detail::isFloatPixel<P>) {
        if (p.A >= 0.0f) p.A = float(double(p.A) * (1.0 - double(x)));
    } else {
        static_assert(detail::kNoRule<P>, "applyTransparency: not a working layout");
    }
}

} // namespace cbl
