#include "app/views/canvas_marks.h"

#include <QImage>

#include <cmath>

namespace cbl {

namespace {
constexpr double kTwoPi = 6.283185307179586;
constexpr double kMaxRingSteps = 1 << 24;
} // namespace

int ringSteps(double radius)
{
    const double steps = kTwoPi * radius;
    if (!(steps >= 1.0))
        return 1;
    return steps < kMaxRingSteps ? int(steps) : int(kMaxRingSteps);
}

void invertCanvasPixel(QImage& bitmap, int x, int y)
{
    if (bitmap.depth() != 32 || x < 0 || y < 0 || x >= bitmap.width() || y >= bitmap.height())
        return;
    reinterpret_cast<uint32_t*>(bitmap.scanLine(y))[x] ^= 0xffffff;
}

void invertSquareOutline(QImage& bitmap, double x, double y, int s)
{
    const int h = s / 2;
    const int x0 = int(x - h), y0 = int(y - h);
    const int x1 = x0 + s, y1 = y0 + s;
    for (int c = x0; c <= x1; ++c) {
        invertCanvasPixel(bitmap, c, y0);
        // A square below one pixel is that one pixel, not a pixel inverted back.
        if (y1 != y0)
            invertCanvasPixel(bitmap, c, y1);
    }
    for (int r = y0 + 1; r <= y1 - 1; ++r) {
        invertCanvasPixel(bitmap, x0, r);
        invertCanvasPixel(bitmap, x1, r);
    }
}

void invertRoundOutline(QImage& bitmap, double x, double y, double radius)
{
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(radius))
        return;
    // One step more than whole pixels around: no step is longer than a pixel, so the
    // rounded positions never jump over one and the outline has no holes.
    int n = ringSteps(radius);
    if (n < kTwoPi * radius && n < kMaxRingSteps)
        ++n;
    int firstX = 0, firstY = 0, lastX = 0, lastY = 0;
    for (int k = 0; k <= n; ++k) {
        const double a = kTwoPi * k / n;
        const int px = int(std::cos(a) * radius + x + 0.5);
        const int py = int(std::sin(a) * radius + y + 0.5);
        if (k > 0 && px == lastX && py == lastY)
            continue;
        // The closing position falls on the first again; inverting it twice would leave a gap.
        if (k == n && px == firstX && py == firstY)
            continue;
        if (k == 0)
            firstX = px, firstY = py;
        lastX = px, lastY = py;
        invertCanvasPixel(bitmap, px, py);
    }
}

} // namespace cbl
