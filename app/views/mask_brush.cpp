/*
 * Paints a mask into the fourth channel of an RGBA image with a square grid of on/off cells. The
 * setters rebuild that grid when size or type changes; stroke then places overlapping dabs along a
 * line, and applyBrush picks the channel depth and stamps each one.
 */
#include "app/views/mask_brush.h"

#include "common/pixel_types.h"
#include "engine/imaging/editing/pano_image.h"

#include <algorithm>
#include <cmath>

namespace cbl {

void MaskBrush::setBrushSize(int n)
{
    if (n == size)
        return;
    size = n;
    rebuild();
}

void MaskBrush::setBrushType(int t)
{
    if (t < 0 || t > 1 || t == type)
        return;
    type = t;
    rebuild();
}

void MaskBrush::rebuild()
{
    shape.clear();
    if (size < 1)
        return;
    shape.assign(size_t(size) * size_t(size), 0);
    // Round: the cells strictly closer than half the size to (r, r); an even stamp thus
    // leaves its first row and column empty.
    const int r = size / 2;
    // The test is strict: at size 10, r is 5, and a cell four columns and three rows from the
    // centre, exactly 5 away, stays empty. Type 1 fills the whole square.
    for (int i = 0; i < size; ++i)
        for (int j = 0; j < size; ++j)
            if (type == 1 || std::sqrt(double(j - r) * (j - r) + double(i - r) * (i - r)) < r)
                shape[size_t(i) * size_t(size) + size_t(j)] = 0xff;
}

} // namespace cbl

namespace cbl {

namespace {

template <typename T> void stamp(PanoImage& image, const MaskBrush& brush, int x, int y, T value)
{
    // Clips the stamp to the image: size 10 at x = 2 gives left = -3, so cells 3 to 9 land on
    // columns 0 to 6. A stamp wholly outside leaves the loops empty.
    const int left = x - brush.size / 2, top = y - brush.size / 2;
    const int i0 = std::max(0, -top), i1 = std::min(brush.size, image.height - top);
    const int j0 = std::max(0, -left), j1 = std::min(brush.size, image.width - left);
    for (int i = i0; i < i1; ++i) {
        const uint8_t* cells = brush.shape.data() + size_t(i) * size_t(brush.size);
        T* row = image.row<T>(top + i);
        for (int j = j0; j < j1; ++j)
            if (cells[j])
                row[size_t(left + j) * 4 + 3] = value;
    }
}

} // namespace

void MaskBrush::applyBrush(PanoImage* image, int x, int y, bool add) const
{
    // The shape must match the current size, or stamp would read past its cells. Pixel types other
    // than the two below are left untouched.
    if (!image || size < 1 || shape.size() != size_t(size) * size_t(size) || !image->hasPixels() || !image->rows)
        return;
    if (image->pixelType == tPixelType::pixRGBA16)
        stamp<uint16_t>(*image, *this, x, y, add ? uint16_t(65535) : uint16_t(0));
    else if (image->pixelType == tPixelType::pixRGBA8)
        stamp<uint8_t>(*image, *this, x, y, add ? uint8_t(255) : uint8_t(0));
}

int MaskBrush::stroke(PanoImage* image, double x0, double y0, double x1, double y1, bool add) const
{
    if (size < 1)
        return 0;
    const int ax = int(x0), ay = int(y0), bx = int(x1), by = int(y1);
    const double length = std::sqrt(double(ax - bx) * (ax - bx) + double(ay - by) * (ay - by));
    // Dabs lie about a tenth of the brush size apart: length 30 at size 20 gives 15.5, so n = 15
    // and 16 dabs. A click without movement still gets n = 1, and the repeated dab just writes the
    // same value again.
    const double dabs = length / (size / 10.0) + 0.5;
    // A pointer far outside the image must not turn into billions of dabs.
    const int n = dabs < 1.0 ? 1 : dabs > 1e6 ? 1000000 : int(dabs);
    const double sx = double(bx - ax) / n, sy = double(by - ay) / n;
    for (int k = 0; k <= n; ++k)
        applyBrush(image, int(sx * k + ax), int(sy * k + ay), add);
    return n + 1;
}

} // namespace cbl
