/*
 * Moves a user mask between bitmaps and the alpha of images. apply() stretches the bitmap over the
 * image and rewrites alpha; extract() goes the other way and sets a bit for each pixel isValid()
 * rejects. Both pick a template by pixel type and skip other layouts, while copy() gives this mask
 * a bitmap of its own.
 */
#include "engine/imaging/buffers/mask.h"
#include "common/pixel_convert.h"
#include <algorithm>
#include <cstring>
#include <memory>

namespace cbl {

namespace {

template <typename P>
void writeMaskAlpha(const BinaryImage& mask, tbaseImageData& image, typename P::component_type excluded,
                    typename P::component_type included)
{
    // Mask pixels per image pixel, so the two sizes may differ: a mask 100 wide on an image 400
    // wide gives 0.25, and x = 399 reads mask column int(99.75) = 99.
    const double rx = double(mask.width) / image.width;
    const double ry = double(mask.height) / image.height;
    for (int32_t y = 0; y < image.height; ++y) {
        const int32_t my = int32_t(y * ry);
        // A row or column past the mask counts as clear, so rounding cannot lead to a read outside
        // the bitmap.
        const unsigned char* bits = my < mask.height ? mask.line(my) : nullptr;
        P* p = image.row<P>(y);
        for (int32_t x = 0; x < image.width; ++x) {
            const int32_t mx = int32_t(x * rx);
            const bool set = bits && mx < mask.width && ((bits[mx >> 3] >> (7 - (mx & 7))) & 1);
            p[x].A = set ? excluded : included;
        }
    }
}

template <typename P>
bool markEmpty(tbaseImageData& image, BinaryImage& bitmap)
{
    bool any = false;
    for (int32_t y = 0; y < image.height; ++y) {
        const P* p = image.row<P>(y);
        for (int32_t x = 0; x < image.width; ++x) {
            if (!isValid(p[x])) {
                // setBit() only turns bits on and relies on the constructor having cleared the
                // bitmap.
                bitmap.setBit(x, y);
                any = true;
            }
        }
    }
    return any;
}

} // namespace

Mask::~Mask() { delete bitmap; }

void Mask::copy(const Mask& other)
{
    if (&other == this)
        return;
    // The pointer is nulled along with the delete, so if the allocation below throws, the mask is
    // empty and does not dangle.
    delete bitmap;
    bitmap = nullptr;
    const BinaryImage* src = other.bitmap;
    if (!src || !src->data || src->width <= 0 || src->height <= 0)
        return;
    auto fresh = std::make_unique<BinaryImage>(src->width, src->height);
    const size_t rowBytes = size_t(std::max(0, std::min(fresh->stride, src->stride)));
    for (int32_t y = 0; y < src->height; ++y)
        std::memcpy(fresh->line(y), src->line(y), rowBytes);
    bitmap = fresh.release();
}

void Mask::apply(tbaseImageData* image) const
{
    if (!bitmap || !bitmap->data || bitmap->width <= 0 || bitmap->height <= 0 || !image || !image->rows)
        return;
    // Half and float images too: working images of high-bit-depth photos are of those types,
    // and skipping them would render what the user masked out.
    switch (image->pixelType) {
    // Integer alpha is 0 for opaque and the maximum for empty; float alpha is 1 for opaque and
    // negative for empty.
    case tPixelType::pixRGBA8: writeMaskAlpha<pixRGBA8>(*bitmap, *image, 255, 0); break;
    case tPixelType::pixRGBA16: writeMaskAlpha<pixRGBA16>(*bitmap, *image, 65535, 0); break;
    case tPixelType::pixRGBAHalf:
        writeMaskAlpha<pixRGBAHalf>(*bitmap, *image, pixRGBAHalf::invalid, pixRGBAHalf::maxValue);
        break;
    case tPixelType::pixRGBAFloat: writeMaskAlpha<pixRGBAFloat>(*bitmap, *image, -1.0f, 1.0f); break;
    default: break;
    }
}

BinaryImage* Mask::extract(tbaseImageData* image)
{
    if (!image || !image->rows || image->width <= 0 || image->height <= 0)
        return nullptr;
    auto result = std::make_unique<BinaryImage>(image->width, image->height);
    bool any = false;
    switch (image->pixelType) {
    case tPixelType::pixRGBA8: any = markEmpty<pixRGBA8>(*image, *result); break;
    case tPixelType::pixRGBA16: any = markEmpty<pixRGBA16>(*image, *result); break;
    case tPixelType::pixRGBAHalf: any = markEmpty<pixRGBAHalf>(*image, *result); break;
    case tPixelType::pixRGBAFloat: any = markEmpty<pixRGBAFloat>(*image, *result); break;
    default: break;
    }
    return any ? result.release() : nullptr;
}

} // namespace cbl
