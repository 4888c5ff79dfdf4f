// The thumbnail painter shared by the mask editor, the image manager and the toolbox panels.
#include "app/dialogs/editing_dialogs.h"
#include "common/pixel_types.h"
#include "engine/imaging/color/color_management.h"
#include "engine/imaging/editing/pano_image.h"

#include <QImage>

#include <algorithm>

namespace {

using namespace cbl;

// Packs three bytes into 0xAARRGGBB with full alpha: (255, 128, 0) gives 0xffff8000.
uint32_t opaque(uint32_t r, uint32_t g, uint32_t b) { return 0xff000000u | (r << 16) | (g << 8) | b; }

// Values outside 0 to 1 are limited first, then rounded: 0.5 gives 128 and 1.7 gives 255.
uint32_t toByte(double v) { return uint32_t(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); }

// The thumbnail colour of one source pixel, or the background for an empty one.
template <typename P> uint32_t colourOf(const P& p, uint32_t background);

// In the integer formats full alpha marks a masked pixel, as setAllMask writes it, so those pixels
// show the background.
template <> uint32_t colourOf(const pixRGBA8& p, uint32_t background)
{
    return p.A == 255 ? background : opaque(p.R, p.G, p.B);
}

// Only the high byte is compared, so alpha from 0xff00 upwards counts as masked.
template <> uint32_t colourOf(const pixRGBA16& p, uint32_t background)
{
    return (p.A >> 8) == 255 ? background : opaque(p.R >> 8, p.G >> 8, p.B >> 8);
}

// The floating-point formats run the other way round: zero or negative alpha is the empty pixel.
template <> uint32_t colourOf(const pixRGBAHalf& p, uint32_t background)
{
    return float(p.A) <= 0.0f ? background : opaque(toByte(float(p.R)), toByte(float(p.G)), toByte(float(p.B)));
}

template <> uint32_t colourOf(const pixRGBAFloat& p, uint32_t background)
{
    return p.A <= 0.0f ? background : opaque(toByte(p.R), toByte(p.G), toByte(p.B));
}

// Walks the thumbnail's pixels and divides by the scale to find the source pixel, so no target
// pixel is skipped. At s = 0.25, column 3 reads source column 12; above 1, source pixels repeat.
template <typename P>
void sample(const PanoImage& image, QImage& thumb, double s, int x0, int y0, int dw, int dh, uint32_t background)
{
    for (int r = 0; r < dh; ++r) {
        const int sy = int(r / s);
        const int ty = y0 + r;
        // Rounding in the division may reach past the last source row, so rows outside either
        // image are skipped; columns get the same test below.
        if (sy >= image.height || ty < 0 || ty >= thumb.height())
            continue;
        const P* source = image.row<P>(sy);
        auto* target = reinterpret_cast<uint32_t*>(thumb.scanLine(ty));
        for (int c = 0; c < dw; ++c) {
            const int sx = int(c / s);
            const int tx = x0 + c;
            if (sx < image.width && tx >= 0 && tx < thumb.width())
                target[tx] = colourOf(source[sx], background);
        }
    }
}

} // namespace

void MaskDialog::createThumbImage(cbl::ColorManagement* colours, cbl::PanoImage* image, QImage& thumb,
                                  unsigned int background)
{
    // Scan lines are written as 32-bit values, so other depths are refused.
    if (thumb.isNull() || thumb.depth() != 32)
        return;
    thumb.fill(background);
    // Large images are stored in blocks; their rows are valid all the same.
    if (!image || !image->hasPixels() || !image->rows || image->width < 1 || image->height < 1)
        return;
    // The smaller ratio fits both sides and keeps the proportions. An image of 4096 x 3072 in a
    // 128 x 128 thumbnail gives s = 1/32, a size of 128 x 96 and a top margin of 16.
    const double s = std::min(double(thumb.width()) / image->width, double(thumb.height()) / image->height);
    const int dh = int(image->height * s);
    const int dw = int(image->width * s);
    // A very narrow image can shrink to less than one pixel and then shows background only.
    if (dh < 1 || dw < 1)
        return;
    const int x0 = (thumb.width() - dw) / 2;
    const int y0 = (thumb.height() - dh) / 2;
    switch (image->pixelType) {
    case tPixelType::pixRGBA8: sample<pixRGBA8>(*image, thumb, s, x0, y0, dw, dh, background); break;
    case tPixelType::pixRGBA16: sample<pixRGBA16>(*image, thumb, s, x0, y0, dw, dh, background); break;
    case tPixelType::pixRGBAHalf: sample<pixRGBAHalf>(*image, thumb, s, x0, y0, dw, dh, background); break;
    case tPixelType::pixRGBAFloat: sample<pixRGBAFloat>(*image, thumb, s, x0, y0, dw, dh, background); break;
    default: return;
    }
    // The transform covers just the image rectangle, so the margins keep the exact background
    // colour.
    if (colours && colours->displayTransform) {
        const int left = std::max(0, x0), top = std::max(0, y0);
        const int right = std::min(thumb.width(), x0 + dw), bottom = std::min(thumb.height(), y0 + dh);
        if (left < right && top < bottom)
            ColorManagement::applyDisplayTransform(colours->displayTransform, &thumb, left, top, right, bottom, false);
    }
}
