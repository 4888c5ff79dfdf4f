#pragma once
// Pixel layouts, pixel-type codes and the empty-pixel convention shared by every image.
#include <Imath/half.h>
#include <cstdint>
#include <type_traits>

namespace cbl {

using half = Imath::half;

// One bit per layout. The values are wire values for the image-format plug-ins.
// Scoped, because the layouts below carry the same names as their codes.
enum class tPixelType : int32_t {
    pixRGB8 = 1,
    pixRGBA8 = 4,
    pixGray8 = 256,
    pixRGBA16 = 4096,
    pixRGBA15 = 8192,
    pixRGBAHalf = 1048576,
    pixRGBAFloat = 4194304,
    pixBinary = 67108864, // 1 bit per pixel, handed to plug-ins for masks
};

namespace detail {
// Component constants are integer template parameters; turn them into the component type.
template <typename C>
constexpr C makeComponent(long v)
{
    if constexpr (std::is_same_v<C, half>) {
        // Only the values the layouts use; constexpr so static tables may read them.
        return v == -1 ? half(half::FromBits, 0xbc00)
             : v == 1  ? half(half::FromBits, 0x3c00)
                       : half(half::FromBits, 0x0000);
    } else {
        return static_cast<C>(v);
    }
}

template <typename C, int N> struct tComponents;
template <typename C> struct tComponents<C, 4> { C B, G, R, A; };
template <typename C> struct tComponents<C, 3> { C B, G, R; };
template <typename C> struct tComponents<C, 1> { C V; };
} // namespace detail

// Components lie in memory as blue, green, red, alpha (three channels: blue, green, red).
template <typename C, int Bytes, int Channels, tPixelType Code, long Min, long Max, long Empty>
struct ttPixel : detail::tComponents<C, Channels> {
    using component_type = C;
    static constexpr int bytes = Bytes;
    static constexpr int channels = Channels;
    static constexpr tPixelType code = Code;
    static constexpr C minValue = detail::makeComponent<C>(Min);
    static constexpr C maxValue = detail::makeComponent<C>(Max);
    static constexpr C invalid = detail::makeComponent<C>(Empty);

    C* data() { return reinterpret_cast<C*>(this); }
    const C* data() const { return reinterpret_cast<const C*>(this); }
};

using pixRGB8 = ttPixel<uint8_t, 3, 3, tPixelType::pixRGB8, 0, 255, 255>;
using pixRGBA8 = ttPixel<uint8_t, 4, 4, tPixelType::pixRGBA8, 0, 255, 255>;
using pixGray8 = ttPixel<uint8_t, 1, 1, tPixelType::pixGray8, 0, 255, 255>;
using pixRGBA16 = ttPixel<uint16_t, 8, 4, tPixelType::pixRGBA16, 0, 65535, 65535>;
using pixRGBA15 = ttPixel<int16_t, 8, 4, tPixelType::pixRGBA15, -32768, 32767, 32767>;
using pixRGBAHalf = ttPixel<half, 8, 4, tPixelType::pixRGBAHalf, 0, 1, -1>;
using pixRGBAFloat = ttPixel<float, 16, 4, tPixelType::pixRGBAFloat, 0, 1, -1>;

static_assert(sizeof(pixRGB8) == 3 && std::is_trivially_copyable_v<pixRGB8>);
static_assert(sizeof(pixRGBA8) == 4 && std::is_trivially_copyable_v<pixRGBA8>);
static_assert(sizeof(pixGray8) == 1 && std::is_trivially_copyable_v<pixGray8>);
static_assert(sizeof(pixRGBA16) == 8 && std::is_trivially_copyable_v<pixRGBA16>);
static_assert(sizeof(pixRGBA15) == 8 && std::is_trivially_copyable_v<pixRGBA15>);
static_assert(sizeof(pixRGBAHalf) == 8 && std::is_trivially_copyable_v<pixRGBAHalf>);
static_assert(sizeof(pixRGBAFloat) == 16 && std::is_trivially_copyable_v<pixRGBAFloat>);

// Size queries by code; codes of one size class are treated alike.
void getPixelProperties(tPixelType type, int& bytesPerPixel, int& channels);
int getBitsPerSample(tPixelType type);
bool isFloat(tPixelType type);
int getColorDepth(tPixelType type);
int getBpp(tPixelType type);

// Constant pixels. Integer layouts store transparency (0 opaque), float layouts opacity.
template <typename P> void black(P& p);
template <typename P> void white(P& p);
template <typename P> void invalidBlack(P& p);
template <typename P> void invalidWhite(P& p);

namespace detail {
template <typename P>
inline void setRGBA(P& p, typename P::component_type c, typename P::component_type a)
{
    if constexpr (P::channels == 1) {
        p.V = c;
        (void)a;
    } else {
        p.B = p.G = p.R = c;
        p.A = a;
    }
}
template <typename P> constexpr bool isFloatLayout()
{
    return std::is_same_v<typename P::component_type, half> || std::is_same_v<typename P::component_type, float>;
}
} // namespace detail

template <typename P> inline void black(P& p)
{
    using C = typename P::component_type;
    if constexpr (detail::isFloatLayout<P>())
        detail::setRGBA(p, C(0.0f), C(1.0f));
    else
        detail::setRGBA(p, C(0), C(0));
}

template <typename P> inline void white(P& p)
{
    using C = typename P::component_type;
    if constexpr (detail::isFloatLayout<P>())
        detail::setRGBA(p, C(1.0f), C(1.0f));
    else
        detail::setRGBA(p, P::maxValue, C(0));
}

template <typename P> inline void invalidBlack(P& p)
{
    using C = typename P::component_type;
    if constexpr (detail::isFloatLayout<P>())
        detail::setRGBA(p, C(0.0f), C(0.0f));
    else if constexpr (std::is_same_v<C, int16_t>)
        detail::setRGBA(p, C(0), C(-1)); // all bits set
    else
        detail::setRGBA(p, C(0), P::maxValue);
}

template <typename P> inline void invalidWhite(P& p)
{
    using C = typename P::component_type;
    if constexpr (detail::isFloatLayout<P>())
        detail::setRGBA(p, C(1.0f), C(0.0f));
    else if constexpr (std::is_same_v<C, int16_t>)
        detail::setRGBA(p, P::maxValue, C(-1));
    else
        detail::setRGBA(p, P::maxValue, P::maxValue);
}

} // namespace cbl
