/*
 * Keeps a one-bit-per-pixel bitmap in one cleared block. The constructor fixes the stride through
 * which rows and samples are addressed. The line provider pair hands out pointers into that block,
 * so unlocking does nothing.
 */
#include "engine/imaging/buffers/binary_image.h"
#include <cstring>
#include <new>

namespace cbl {

BinaryImage::BinaryImage(int32_t w, int32_t h)
{
    if (w <= 0 || h <= 0)
        throw std::bad_alloc();
    width = w;
    height = h;
    // Widened to 64 bits so that w + 7 cannot overflow; a width of 9 gives 16 / 8 = 2 bytes.
    stride = int32_t((int64_t(w) + 7) / 8);
    const size_t bytes = size_t(stride) * size_t(h);
    data = new unsigned char[bytes];
    std::memset(data, 0, bytes);
}

BinaryImage::~BinaryImage() { delete[] data; }

unsigned char BinaryImage::getPixelD(double x, double y) const
{
    if (!(x >= 0.0) || !(y >= 0.0) || x >= width || y >= height)
        return 0;
    const int x0 = int(x), y0 = int(y);
    const double fx = x - x0, fy = y - y0;
    // The right neighbour is clamped to the last column: at width 4, x = 3.5 blends column 3 with
    // itself.
    const int x1 = x + 1 < width ? int(x + 1) : width - 1;
    const int y1 = y + 1 < height ? int(y + 1) : height - 1;
    auto b = [this](int px, int py) { return bit(px, py) ? 255.0 : 0.0; };
    const double top = (1 - fx) * b(x0, y0) + fx * b(x1, y0);
    const double bottom = (1 - fx) * b(x0, y1) + fx * b(x1, y1);
    return static_cast<unsigned char>(int(top * (1 - fy) + bottom * fy + 0.5));
}

unsigned char* getBinaryImageLine(void* bitmap, int row)
{
    auto* b = static_cast<BinaryImage*>(bitmap);
    if (!b || !b->data || row < 0 || row >= b->height)
        return nullptr;
    return b->line(row);
}

void unlockBinaryImageLine(void*, int) {}

} // namespace cbl
