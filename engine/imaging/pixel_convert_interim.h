/*
 * Converts pixels between 8 bit, 16 bit, half and float layouts, with the branch chosen at compile
 * time from the two types. Integer pixels store transparency in A and floating ones opacity, so
 * crossing between them inverts the value. Each branch keeps the distinction isValid makes between
 * pixels inside and outside the image.
 */
#pragma once
// TEMPORARY: stands in for common/pixel_convert.h until the shared conversions land;
// delete this file and include that header instead. Covers the working-type pairs only.
#include "common/pixel_types.h"
#include <type_traits>

namespace cbl {

namespace interim {
template <typename P> constexpr bool isFloatPixel = detail::isFloatLayout<P>();

inline float toFloat(half h) { return float(h); }
inline float toFloat(float f) { return f; }

template <int N> inline int scaleFloat(float v)
{
    // Colours outside 0 to 1 are clamped; the added half rounds, so 0.5 with N = 255 gives 128.
    const double c = v < 0.0f ? 0.0 : v > 1.0f ? 1.0 : double(v);
    return int(c * N + 0.5);
}
} // namespace interim

template <typename S, typename T>
inline void convert(S& s, T& t)
{
    using TC = typename T::component_type;
    if constexpr (std::is_same_v<S, T>) {
        t = s;
    } else if constexpr (interim::isFloatPixel<S> && !interim::isFloatPixel<T>) {
        const float a = interim::toFloat(s.A);
        constexpr int N = std::is_same_v<T, pixRGBA8> ? 255 : 65535;
        t.B = TC(interim::scaleFloat<N>(interim::toFloat(s.B)));
        t.G = TC(interim::scaleFloat<N>(interim::toFloat(s.G)));
        t.R = TC(interim::scaleFloat<N>(interim::toFloat(s.R)));
        // The largest value is reserved for pixels outside the image. Partial opacity therefore
        // scales to at most 254 or 65279, and even a faint pixel stays valid.
        if (a <= 0.0f)
            t.A = TC(N);
        else if (a >= 1.0f)
            t.A = 0;
        else if constexpr (N == 255)
            t.A = TC(std::is_same_v<S, pixRGBAHalf> ? int((1.0f - a) * 254.0f) : int((1.0f - a) * 254.0f + 0.5f));
        else
            t.A = TC(int((1.0f - a) * 65279.0f + 0.5f));
    } else if constexpr (!interim::isFloatPixel<S> && interim::isFloatPixel<T>) {
        constexpr bool eight = std::is_same_v<S, pixRGBA8>;
        constexpr float N = eight ? 255.0f : 65535.0f;
        t.B = TC(s.B / N);
        t.G = TC(s.G / N);
        t.R = TC(s.R / N);
        // Pixels outside get -1. The faintest valid ones stay above zero: 254 becomes 1/255 and
        // 65279 becomes 1/65280.
        if constexpr (eight)
            t.A = s.A == 255 ? TC(-1.0f) : TC((255 - s.A) / 255.0f);
        else
            t.A = s.A > 65279 ? TC(-1.0f) : TC((65280 - s.A) / 65280.0f);
    } else if constexpr (interim::isFloatPixel<S> && interim::isFloatPixel<T>) {
        // Nothing is clamped between floating types, so colours above 1 and negative opacity keep
        // their meaning.
        t.B = TC(s.B);
        t.G = TC(s.G);
        t.R = TC(s.R);
        t.A = TC(s.A);
    } else if constexpr (std::is_same_v<S, pixRGBA8>) {
        // 257 maps 255 to 65535 exactly; transparency 254 becomes 65278, still below the limit of
        // 65280.
        t.B = TC(s.B * 257);
        t.G = TC(s.G * 257);
        t.R = TC(s.R * 257);
        t.A = TC(s.A * 257);
    } else {
        // The shift respects the same limit: 65279 becomes 254, while 65280 and above become 255.
        t.B = TC(s.B >> 8);
        t.G = TC(s.G >> 8);
        t.R = TC(s.R >> 8);
        t.A = TC(s.A >> 8);
    }
}

} // namespace cbl

namespace cbl {

// Inside the image: 8 bit transparency not 255, 16 bit below 65280, floating opacity above 0.
template <typename P>
inline bool isValid(const P& p)
{
    if constexpr (interim::isFloatPixel<P>)
        return interim::toFloat(p.A) > 0.0f;
    else if constexpr (sizeof(typename P::component_type) == 2)
        return uint16_t(p.A) < 65280;
    else
        return p.A != 255;
}

} // namespace cbl
