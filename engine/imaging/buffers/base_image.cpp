/*
 * Copies colour profiles and pixels between image buffers. A pixel transfer first makes sure the
 * target has memory, then picks a path by the two pixel types: plain row copy, a byte shift
 * between 8 and 16 bits, or the shared per-pixel conversion. The target keeps its own size and
 * type throughout.
 */
#include "engine/imaging/buffers/base_image.h"
#include "common/pixel_convert.h"
#include <algorithm>
#include <cstring>

namespace cbl {

namespace {

// 8-bit values move to the high byte so that the high-byte rule brings them back unchanged.
void widen8To16(const pixRGBA8* src, pixRGBA16* dst, int32_t n)
{
    for (int32_t x = 0; x < n; ++x) {
        dst[x].B = uint16_t(src[x].B << 8);
        dst[x].G = uint16_t(src[x].G << 8);
        dst[x].R = uint16_t(src[x].R << 8);
        // Full transparency has to stay full: 255 shifts to 65280 and is raised to 65535, while
        // 128 simply becomes 32768.
        const uint16_t t = uint16_t(src[x].A << 8);
        dst[x].A = t >= 65280 ? 65535 : t;
    }
}

// Keeps the high byte without rounding, so 40000 becomes 156.
void narrow16To8(const pixRGBA16* src, pixRGBA8* dst, int32_t n)
{
    for (int32_t x = 0; x < n; ++x) {
        dst[x].B = uint8_t(src[x].B >> 8);
        dst[x].G = uint8_t(src[x].G >> 8);
        dst[x].R = uint8_t(src[x].R >> 8);
        dst[x].A = uint8_t(src[x].A >> 8); // 65280 and above give 255
    }
}

// S and T must match the pixel types of source and target, and both images must have equal size,
// since only the target's size is used.
template <typename S, typename T>
void convertRows(BaseImage& target, BaseImage& source)
{
    for (int32_t y = 0; y < target.height; ++y) {
        S* src = source.row<S>(y);
        T* dst = target.row<T>(y);
        for (int32_t x = 0; x < target.width; ++x)
            convert<S, T>(src[x], dst[x]);
    }
}

template <typename S>
bool convertFrom(BaseImage& target, BaseImage& source)
{
    // Second half of the dispatch: the source type is already fixed as S. An unlisted target type
    // leaves the target unwritten.
    switch (target.pixelType) {
    case tPixelType::pixRGBA8: convertRows<S, pixRGBA8>(target, source); return true;
    case tPixelType::pixRGBA16: convertRows<S, pixRGBA16>(target, source); return true;
    case tPixelType::pixRGBAHalf: convertRows<S, pixRGBAHalf>(target, source); return true;
    case tPixelType::pixRGBAFloat: convertRows<S, pixRGBAFloat>(target, source); return true;
    default: return false;
    }
}

// Any other pair of working types goes through the shared conversion rules.
void convertWorkingTypes(BaseImage& target, BaseImage& source)
{
    switch (source.pixelType) {
    case tPixelType::pixRGBA8: convertFrom<pixRGBA8>(target, source); break;
    case tPixelType::pixRGBA16: convertFrom<pixRGBA16>(target, source); break;
    case tPixelType::pixRGBAHalf: convertFrom<pixRGBAHalf>(target, source); break;
    case tPixelType::pixRGBAFloat: convertFrom<pixRGBAFloat>(target, source); break;
    default: break;
    }
}

} // namespace

// Copies only the profile, not pixels, into an array of its own. The old profile is cleared first,
// so an absent or empty one in other leaves none here.
void BaseImage::copyFromOther(BaseImage* other)
{
    profile.clear();
    if (!other || other->profile.length <= 0 || !other->profile.data)
        return;
    profile.data = new unsigned char[other->profile.length];
    std::memcpy(profile.data, other->profile.data, size_t(other->profile.length));
    profile.length = other->profile.length;
}

void BaseImage::transferPixelData(BaseImage* other)
{
    // Runs before other is checked, so even a null other leaves the target with allocated pixels
    // if allocation succeeds.
    if (!hasPixels()) {
        freeMemory();
        setSize(width, height);
        init();
        if (!hasPixels())
            return;
    }
    // Nothing is scaled: a different size means no copy.
    if (!other || other == this || !other->hasPixels() || other->width != width || other->height != height)
        return;

    if (other->pixelType == pixelType) {
        const size_t rowBytes = size_t(width) * size_t(bytesPerPixel);
        for (int32_t y = 0; y < height; ++y)
            std::memcpy(rows[y], other->rows[y], rowBytes);
    } else if (pixelType == tPixelType::pixRGBA16 && other->pixelType == tPixelType::pixRGBA8) {
        for (int32_t y = 0; y < height; ++y)
            widen8To16(other->row<pixRGBA8>(y), row<pixRGBA16>(y), width);
    } else if (pixelType == tPixelType::pixRGBA8 && other->pixelType == tPixelType::pixRGBA16) {
        for (int32_t y = 0; y < height; ++y)
            narrow16To8(other->row<pixRGBA16>(y), row<pixRGBA8>(y), width);
    } else {
        convertWorkingTypes(*this, *other);
    }
}

} // namespace cbl
