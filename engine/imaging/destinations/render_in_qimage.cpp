/*
 * Describes a Qt image to a renderer: size, row addresses and a pixel layout derived from the bit
 * depth alone.
 */
#include "engine/imaging/destinations/render_in_qimage.h"

#include <QImage>

namespace cbl {

int RenderInQImage::bpp()
{
    // Whole bytes: depth 32 gives 4, a 1-bit image gives 0.
    return image ? image->depth() / 8 : 0;
}

tPixelType RenderInQImage::pixelType()
{
    if (!image)
        return tPixelType::pixRGBA8;
    switch (image->depth()) {
    case 64:
        return tPixelType::pixRGBA16;
    case 32:
        return tPixelType::pixRGBA8;
    default:
        return tPixelType::pixRGB8;
    }
}

unsigned char* RenderInQImage::getLine(int row, bool)
{
    return image->scanLine(row);
}

int RenderInQImage::width()
{
    return image ? image->width() : 0;
}

int RenderInQImage::height()
{
    return image ? image->height() : 0;
}

} // namespace cbl
