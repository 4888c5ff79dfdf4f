/*
 * Converts single pixel rows between a file's samples (8 or 16-bit integer, half or float) and the
 * host's four-component rows, which are stored blue, green, red, alpha. In both directions a
 * runtime switch fixes the source type, a second one the destination type, and the template loops
 * then convert sample by sample. No state is kept between rows, and the caller supplies both
 * buffers, large enough for width pixels.
 */
#include "platform/formats/pixel_rows.h"

#include <algorithm>

namespace vxfmt {

using cbl::half;
using cbl::tPixelType;

namespace {

// Samples normalised through a few exact integer paths; float goes through [0, 1].
template <typename T> struct Sample;
template <> struct Sample<uint8_t> {
    static constexpr bool isInt = true;
    static constexpr uint32_t max = 255;
};
template <> struct Sample<uint16_t> {
    static constexpr bool isInt = true;
    static constexpr uint32_t max = 65535;
};
// Floating types have no max: convert and opaque take 1.0 as full scale.
template <> struct Sample<half> {
    static constexpr bool isInt = false;
};
template <> struct Sample<float> {
    static constexpr bool isInt = false;
};

inline float clamp01(float v)
{
    return v > 0.f ? (v < 1.f ? v : 1.f) : 0.f; // NaN becomes 0
}

template <typename To, typename From> inline To convert(From v)
{
    if constexpr (std::is_same_v<To, From>) {
        // Equal types are copied unclamped, so float values outside 0..1 survive.
        return v;
    } else if constexpr (Sample<From>::isInt && Sample<To>::isInt) {
        // Widening by 257 is exact at both ends, since 255 * 257 = 65535. Narrowing rounds to
        // nearest and undoes it: 128 becomes 32896, and that becomes 128 again. The largest
        // product, 65535 * 255, still fits 32 bits.
        if constexpr (Sample<To>::max > Sample<From>::max)
            return static_cast<To>(v * 257u);
        else
            return static_cast<To>((uint32_t(v) * 255u + 32767u) / 65535u);
    } else if constexpr (Sample<From>::isInt) {
        return To(float(v) / float(Sample<From>::max));
    } else if constexpr (Sample<To>::isInt) {
        // The clamp must come first, as casting an out-of-range float to an integer is undefined.
        // With 8 bits 0.5 gives 128, and 3.0 gives 255.
        return static_cast<To>(clamp01(float(v)) * float(Sample<To>::max) + 0.5f);
    } else {
        return To(float(v));
    }
}

template <typename C> inline C opaque()
{
    if constexpr (Sample<C>::isInt)
        return C(Sample<C>::max);
    else
        return C(1.0f);
}

// Opacity sample -> the host's alpha component.
template <typename C> inline C hostAlpha(C opacity)
{
    // Integer host types store transparency, so opacity 200 becomes 55 and an opaque pixel holds
    // 0; half and float keep opacity itself.
    if constexpr (Sample<C>::isInt)
        return C(Sample<C>::max - opacity);
    else
        return opacity;
}

template <typename S, typename C>
void toHost(const S* s, int channels, C* d, int width)
{
    for (int x = 0; x < width; ++x, d += 4, s += channels) {
        C r, g, b, a;
        switch (channels) {
        case 1: r = g = b = convert<C>(s[0]); a = opaque<C>(); break;
        case 2: r = g = b = convert<C>(s[0]); a = convert<C>(s[1]); break;
        case 3: r = convert<C>(s[0]); g = convert<C>(s[1]); b = convert<C>(s[2]); a = opaque<C>(); break;
        // Four channels, since fileRowToHost clamps the count to 1..4.
        default: r = convert<C>(s[0]); g = convert<C>(s[1]); b = convert<C>(s[2]); a = convert<C>(s[3]); break;
        }
        d[0] = b;
        d[1] = g;
        d[2] = r;
        d[3] = hostAlpha(a);
    }
}

template <typename S> void toHostTyped(const S* s, int channels, int32_t hostType, void* dst, int width)
{
    switch (static_cast<tPixelType>(hostType)) {
    case tPixelType::pixRGBA8: toHost(s, channels, static_cast<uint8_t*>(dst), width); break;
    case tPixelType::pixRGBA16: toHost(s, channels, static_cast<uint16_t*>(dst), width); break;
    case tPixelType::pixRGBAHalf: toHost(s, channels, static_cast<half*>(dst), width); break;
    case tPixelType::pixRGBAFloat: toHost(s, channels, static_cast<float*>(dst), width); break;
    // An unknown host type leaves dst unwritten.
    default: break;
    }
}

// Writes three colour samples whatever the count, so channels must be 3 or 4; grey is not produced
// here.
template <typename C, typename F>
void fromHost(const C* s, F* d, int channels, int width)
{
    for (int x = 0; x < width; ++x, s += 4, d += channels) {
        d[0] = convert<F>(s[2]);
        d[1] = convert<F>(s[1]);
        d[2] = convert<F>(s[0]);
        // Integer alpha is turned back into opacity before scaling: 55 in an 8-bit row becomes
        // 200, then 51400 in a 16-bit file. Float to integer needs no extra step for negatives
        // because convert clamps them.
        if (channels == 4) {
            if constexpr (Sample<C>::isInt)
                d[3] = convert<F>(C(Sample<C>::max - s[3]));
            else if constexpr (Sample<F>::isInt)
                d[3] = convert<F>(s[3]);
            else
                d[3] = F(std::max(0.f, float(s[3]))); // the empty marker -1 is stored as 0
        }
    }
}

template <typename C> void fromHostTyped(const C* s, void* dst, SampleKind kind, int channels, int width)
{
    switch (kind) {
    case SampleKind::u8: fromHost(s, static_cast<uint8_t*>(dst), channels, width); break;
    case SampleKind::u16: fromHost(s, static_cast<uint16_t*>(dst), channels, width); break;
    case SampleKind::f16: fromHost(s, static_cast<half*>(dst), channels, width); break;
    case SampleKind::f32: fromHost(s, static_cast<float*>(dst), channels, width); break;
    }
}

} // namespace

int sampleBytes(SampleKind kind)
{
    switch (kind) {
    case SampleKind::u8: return 1;
    case SampleKind::u16:
    case SampleKind::f16: return 2;
    case SampleKind::f32: return 4;
    }
    return 1;
}

// The row converters silently do nothing for other types, so callers check this first.
bool isHostLayout(int32_t pixelType)
{
    switch (static_cast<tPixelType>(pixelType)) {
    case tPixelType::pixRGBA8:
    case tPixelType::pixRGBA16:
    case tPixelType::pixRGBAHalf:
    case tPixelType::pixRGBAFloat: return true;
    default: return false;
    }
}

void fileRowToHost(const void* src, const FileSamples& layout, int32_t hostType, void* dst, int width)
{
    // The clamped count is also the step between source pixels, so rows with more than four
    // interleaved channels must be repacked beforehand.
    const int ch = std::clamp(layout.channels, 1, 4);
    switch (layout.kind) {
    case SampleKind::u8: toHostTyped(static_cast<const uint8_t*>(src), ch, hostType, dst, width); break;
    case SampleKind::u16: toHostTyped(static_cast<const uint16_t*>(src), ch, hostType, dst, width); break;
    case SampleKind::f16: toHostTyped(static_cast<const half*>(src), ch, hostType, dst, width); break;
    case SampleKind::f32: toHostTyped(static_cast<const float*>(src), ch, hostType, dst, width); break;
    }
}

void hostRowToFile(const void* src, int32_t hostType, void* dst, SampleKind kind, int channels, int width)
{
    switch (static_cast<tPixelType>(hostType)) {
    case tPixelType::pixRGBA8: fromHostTyped(static_cast<const uint8_t*>(src), dst, kind, channels, width); break;
    case tPixelType::pixRGBA16: fromHostTyped(static_cast<const uint16_t*>(src), dst, kind, channels, width); break;
    case tPixelType::pixRGBAHalf: fromHostTyped(static_cast<const half*>(src), dst, kind, channels, width); break;
    case tPixelType::pixRGBAFloat: fromHostTyped(static_cast<const float*>(src), dst, kind, channels, width); break;
    default: break;
    }
}

// Alpha is tested before grey, so two-channel 8-bit samples report 4, not 256. Half samples report
// one type whatever their channel count.
int32_t filePixelType(const FileSamples& layout)
{
    const bool alpha = layout.channels == 2 || layout.channels == 4;
    const bool grey = layout.channels <= 2;
    switch (layout.kind) {
    case SampleKind::u8: return alpha ? 4 : grey ? 256 : 1;
    case SampleKind::u16: return alpha ? 4096 : grey ? 262144 : 1024;
    case SampleKind::f16: return 1048576;
    case SampleKind::f32: return alpha ? 4194304 : grey ? 33554432 : 2097152;
    }
    return 4;
}

} // namespace vxfmt
