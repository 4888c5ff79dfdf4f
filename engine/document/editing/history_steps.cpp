/*
 * Turns, mirrors, rotates and resizes an image in place. Half turns and mirroring swap pixels
 * within the image, while the other steps build a second image and assign it over the first once
 * it is complete. Quarter turns and mirroring treat pixels as plain bytes, whereas rotation needs
 * the real pixel type to interpolate.
 */
#include "engine/document/editing/history_steps.h"

#include "common/pixel_types.h"
#include "engine/imaging/buffers/image_data.h"
#include "engine/document/editing/image_resample.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace cbl {

namespace {

// A pixel as a block of N bytes: moving it needs no knowledge of its components, so one template
// serves each format of that size.
template <size_t N> struct Raw {
    unsigned char b[N];
};

template <size_t N> void turn180(tbaseImageData& img)
{
    const int32_t w = img.width, h = img.height;
    for (int32_t y = 0; y < (h + 1) / 2; ++y) {
        Raw<N>* a = img.row<Raw<N>>(y);
        Raw<N>* b = img.row<Raw<N>>(h - 1 - y);
        // With an odd height the middle row is swapped with itself and must stop halfway, or the
        // second half would undo the first. At width 5 it swaps 0 with 4 and 1 with 3.
        const int32_t end = (y == h - 1 - y) ? w / 2 : w;
        for (int32_t x = 0; x < end; ++x)
            std::swap(a[x], b[w - 1 - x]);
    }
}

template <size_t N> void turnQuarter(tbaseImageData& src, tbaseImageData& dst, bool clockwise,
                                     void (*progress)(int, int))
{
    const int32_t w = src.width, h = src.height; // dst is h x w
    for (int32_t y = 0; y < dst.height; ++y) {
        Raw<N>* out = dst.row<Raw<N>>(y);
        for (int32_t x = 0; x < dst.width; ++x) {
            // Clockwise: target (x, y) comes from source (y, h - 1 - x).
            const int32_t sx = clockwise ? y : w - 1 - y;
            // For a source 3 wide and 2 high, clockwise takes target (0, 0) from source (0, 1),
            // the bottom left; the other direction takes it from (2, 0), the top right.
            const int32_t sy = clockwise ? h - 1 - x : x;
            out[x] = src.row<Raw<N>>(sy)[sx];
        }
        if (progress && y % 10 == 0)
            progress(y, dst.height);
    }
}

template <size_t N> void mirror(tbaseImageData& img)
{
    for (int32_t y = 0; y < img.height; ++y)
        std::reverse(img.row<Raw<N>>(y), img.row<Raw<N>>(y) + img.width);
}

template <class P> void rotateInto(tbaseImageData& src, tbaseImageData& dst, double angle, void (*progress)(int, int))
{
    const double c = std::cos(angle), s = std::sin(angle);
    // Pixel centres lie on whole numbers, so the middle of 5 pixels is 2 and that of 4 is 1.5.
    const double cx = (src.width - 1) * 0.5, cy = (src.height - 1) * 0.5;
    const double ox = (dst.width - 1) * 0.5, oy = (dst.height - 1) * 0.5;
    for (int32_t y = 0; y < dst.height; ++y) {
        P* out = dst.row<P>(y);
        const double dy = y - oy;
        for (int32_t x = 0; x < dst.width; ++x) {
            const double dx = x - ox;
            // Works backwards from each target pixel to its source position, so the target gets no
            // holes. At a quarter turn (c = 0, s = 1) the pixel right of the centre reads the one
            // above it, which makes positive angles clockwise.
            src.bilinearInterpolator<P, false>(c * dx + s * dy + cx, -s * dx + c * dy + cy, out[x]);
        }
        if (progress && y % 5 == 0)
            progress(y, dst.height);
    }
}

} // namespace

bool quarterTurn(tbaseImageData* image, int angle, void (*progress)(int, int))
{
    if (!image || (angle != 90 && angle != 180 && angle != 270))
        return false;
    // An image without pixels counts as turned, but only after the angle has been accepted.
    if (!image->hasPixels())
        return true;
    const int32_t bpp = image->bytesPerPixel;
    if (bpp != 4 && bpp != 8 && bpp != 16)
        return false;
    if (angle == 180) {
        if (bpp == 4) turn180<4>(*image);
        else if (bpp == 8) turn180<8>(*image);
        else turn180<16>(*image);
        return true;
    }
    // Width and height change places, so this turn cannot be done within the same pixels.
    tbaseImageData turned(image->height, image->width, image->pixelType);
    const bool cw = angle == 90;
    if (bpp == 4) turnQuarter<4>(*image, turned, cw, progress);
    else if (bpp == 8) turnQuarter<8>(*image, turned, cw, progress);
    else turnQuarter<16>(*image, turned, cw, progress);
    *image = turned; // exchanges pixels and geometry
    return true;
}

void flipRows(tbaseImageData* image)
{
    if (!image || !image->hasPixels() || image->width < 2)
        return;
    if (image->bytesPerPixel == 4) mirror<4>(*image);
    else if (image->bytesPerPixel == 8) mirror<8>(*image);
}

bool rotateImage(tbaseImageData* image, bool inner, double angle, void (*progress)(int, int))
{
    if (!image || !image->hasPixels() || angle == 0.0 || !std::isfinite(angle))
        return true;
    image->mode = modeBilinear;
    const double c = std::fabs(std::cos(angle)), s = std::fabs(std::sin(angle));
    const double w = image->width, h = image->height;
    double nw = w * c + h * s, nh = w * s + h * c;
    if (inner) {
        // The scale at which the upright rectangle still fits: 400 x 300 turned a quarter gives
        // min(400 / 300, 300 / 400) = 0.75, hence 300 x 225. The full bounding box would be 300 x
        // 400.
        const double k = std::min(w / (w * c + h * s), h / (w * s + h * c));
        nw = w * k;
        nh = h * k;
    }
    // Rounds to the nearest pixel and keeps at least one, so a thin image does not vanish.
    const int32_t ow = std::max(1, int32_t(nw + 0.5)), oh = std::max(1, int32_t(nh + 0.5));
    tbaseImageData out(ow, oh, image->pixelType);
    switch (image->pixelType) {
    case tPixelType::pixRGBA8: rotateInto<pixRGBA8>(*image, out, angle, progress); break;
    case tPixelType::pixRGBA16: rotateInto<pixRGBA16>(*image, out, angle, progress); break;
    case tPixelType::pixRGBAHalf: rotateInto<pixRGBAHalf>(*image, out, angle, progress); break;
    case tPixelType::pixRGBAFloat: rotateInto<pixRGBAFloat>(*image, out, angle, progress); break;
    default: return true;
    }
    *image = out;
    return true;
}

bool resizeImage(tbaseImageData* image, int width, int height, void (*)(int, int))
{
    if (!image || width < 1 || height < 1)
        return false;
    if (image->width == width && image->height == height)
        return true;
    if (!image->hasPixels())
        return false;
    tbaseImageData out(width, height, image->pixelType);
    // The image is replaced only after success; on failure it keeps its old pixels and size.
    if (!resampleImage(*image, out))
        return false;
    *image = out;
    return true;
}

} // namespace cbl
