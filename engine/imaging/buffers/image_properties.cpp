/*
 * Keeps an image's size together with the values derived from it and its pixel layout, and trades
 * whole records between two images. Changes go through setSize() and setPixelType(), or the
 * derived fields go stale.
 */
#include "engine/imaging/buffers/image_properties.h"
#include <algorithm>
#include <cmath>
#include <utility>

namespace cbl {

tbaseImageProperties& tbaseImageProperties::operator=(tbaseImageProperties& other)
{
    if (this == &other)
        return *this;
    std::swap(width, other.width);
    std::swap(height, other.height);
    std::swap(centreX, other.centreX);
    std::swap(centreY, other.centreY);
    std::swap(minSide, other.minSide);
    std::swap(halfDiagonal, other.halfDiagonal);
    std::swap(inverseHalfDiagonal, other.inverseHalfDiagonal);
    std::swap(bytesPerPixel, other.bytesPerPixel);
    std::swap(channels, other.channels);
    std::swap(pixelType, other.pixelType);
    std::swap(imageKind, other.imageKind);
    return *this;
}

void tbaseImageProperties::setSize(int32_t w, int32_t h)
{
    width = w;
    height = h;
    centreX = w * 0.5;
    centreY = h * 0.5;
    minSide = std::min(w, h);
    // Squares are taken in double, as 50000 * 50000 would overflow int32_t. A 4000 x 3000 image
    // gets halfDiagonal 2500 and inverseHalfDiagonal 0.0004.
    const double dw = w, dh = h;
    halfDiagonal = std::sqrt(dw * dw + dh * dh) * 0.5;
    inverseHalfDiagonal = 1.0 / halfDiagonal;
}

void tbaseImageProperties::setPixelType(tPixelType type)
{
    pixelType = type;
    getPixelProperties(type, bytesPerPixel, channels);
}

} // namespace cbl
