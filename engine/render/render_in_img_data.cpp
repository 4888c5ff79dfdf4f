/*
 * Answers destination queries straight from the image record; without an image the sizes are zero,
 * the type falls back to pixRGBA8 and there is no line.
 */
#include "engine/render/render_in_img_data.h"

#include "engine/imaging/image_data.h"

namespace cbl {

int RenderInImgData::bpp()
{
    return image ? image->bytesPerPixel : 0;
}

tPixelType RenderInImgData::pixelType()
{
    return image ? image->pixelType : tPixelType::pixRGBA8;
}

unsigned char* RenderInImgData::getLine(int row, bool)
{
    return image && image->rows ? image->rows[row] : nullptr;
}

int RenderInImgData::width()
{
    return image ? image->width : 0;
}

int RenderInImgData::height()
{
    return image ? image->height : 0;
}

} // namespace cbl
