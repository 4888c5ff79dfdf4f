/*
 * Rasterises lines, rectangles, four-cornered outlines and quarter circles into 32-bit pixel rows
 * that a subclass supplies through width, height and scanLine. The line calls differ only in the
 * kind they hand to stroke, which clips the segment, walks it in unit steps along its longer axis
 * and lets plot decide what a position does to the canvas. Coloured points go through setPixel,
 * which drops what falls outside and leaves the mixing to blend. Inverted points go through
 * invertAt, and drawRect fills its rows itself.
 */
#include "app/views/line_drawer.h"

#include "engine/geometry/virtual_camera.h"

#include <QImage>

#include <cmath>

namespace cbl {

namespace {

constexpr uint32_t kCircleColour = 0x464646;

bool finite(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

// The pixel (int)(v + 0.5) of a coordinate, truncated toward zero, or -1 outside 0 .. size - 1.
int nearestPixel(double v, int size)
{
    // The range is tested before the cast because converting a huge double to int is undefined.
    // Truncation turns -1.2 into u = -0.7 and so into pixel 0, not a miss.
    const double u = v + 0.5;
    return u > -1.0 && u < size ? static_cast<int>(u) : -1;
}

} // namespace

// Mixes with a weight out of 256, red and blue in one product and green apart so that channels
// cannot spill into each other. Weight 256 yields the colour exactly, and the pixel's top byte is
// kept. Callers must pass x and y inside the canvas, as nothing is checked here.
void LineDrawer::blend(int x, int y, uint32_t colour, int weight)
{
    if (weight <= 0)
        return;
    uint32_t& d = scanLine(y)[x];
    const uint32_t keep = 256 - weight;
    const uint32_t rb = (((d & 0xff00ff) * keep + (colour & 0xff00ff) * weight) >> 8) & 0xff00ff;
    const uint32_t g = (((d & 0x00ff00) * keep + (colour & 0x00ff00) * weight) >> 8) & 0x00ff00;
    d = (d & 0xff000000) | rb | g;
}

void LineDrawer::setPixel(double x, double y, int colour)
{
    if (!finite(x, y))
        return;
    const uint32_t c = static_cast<uint32_t>(colour);
    const int a = 256 - static_cast<int>(c >> 24);
    const int w = width(), h = height();
    if (!antiAlias) {
        const int ix = nearestPixel(x, w), iy = nearestPixel(y, h);
        if (ix >= 0 && iy >= 0)
            blend(ix, iy, c, a);
        return;
    }
    if (x < 0 || y < 0 || x >= w || y >= h)
        return;
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    // The point's weight is shared among four pixels by nearness: an opaque point at x = 10.25, y
    // = 5 gives 192 to column 10 and 64 to column 11. Shares beyond the last column or row are
    // dropped.
    const double fx = x - ix, fy = y - iy;
    const bool right = ix < w - 1, below = iy < h - 1;
    blend(ix, iy, c, static_cast<int>((1 - fx) * (1 - fy) * a + 0.5));
    if (right)
        blend(ix + 1, iy, c, static_cast<int>(fx * (1 - fy) * a + 0.5));
    if (below)
        blend(ix, iy + 1, c, static_cast<int>((1 - fx) * fy * a + 0.5));
    if (right && below)
        blend(ix + 1, iy + 1, c, static_cast<int>(fx * fy * a + 0.5));
}

void LineDrawer::invertAt(double x, double y)
{
    const int ix = nearestPixel(x, width()), iy = nearestPixel(y, height());
    if (ix >= 0 && iy >= 0)
        scanLine(iy)[ix] ^= 0xffffff;
}

void LineDrawer::plot(double x, double y, Stroke kind, int colour, int index)
{
    switch (kind) {
    case Stroke::plain: setPixel(x, y, colour); break;
    case Stroke::dashed:
        // Along y = 0 this draws columns 0 to 3 and skips 4 and 5. The phase comes from the
        // position, not the index, so dashes stay put when clipping moves the start.
        if (static_cast<int>(x + y) % 6 <= 3)
            setPixel(x, y, colour);
        break;
    case Stroke::invert: invertAt(x, y); break;
    case Stroke::focus:
        if (index % 2 == 1)
            invertAt(x, y);
        break;
    case Stroke::wide:
        setPixel(x, y, colour);
        setPixel(x, y + 1, colour);
        setPixel(x + 1, y, colour);
        setPixel(x + 1, y + 1, colour);
        break;
    }
}

// Both ends are taken by value, so clipping and shifting leave the caller's points unchanged.
void LineDrawer::stroke(_tpointd p0, _tpointd p1, Stroke kind, int colour)
{
    if (!finite(p0.x, p0.y) || !finite(p1.x, p1.y))
        return;
    if (!VirtualCamera::clipLine(p0, p1, width(), height()))
        return;
    // plot paints a 2 by 2 block reaching right and down from its position; moving the line by one
    // pixel turns that into up and left.
    if (kind == Stroke::wide) {
        p0.x -= 1, p0.y -= 1, p1.x -= 1, p1.y -= 1;
    }
    const double dx = p0.x - p1.x, dy = p0.y - p1.y;
    const bool alongX = std::fabs(dx) > std::fabs(dy);
    const double major0 = alongX ? p0.x : p0.y, major1 = alongX ? p1.x : p1.y;
    const double minor0 = alongX ? p0.y : p0.x;
    // Coinciding ends make this 0 / 0, but count is then 0 and the slope goes unused.
    const double slope = alongX ? dy / dx : dx / dy;
    const double step = major1 > major0 ? 1.0 : -1.0;
    // The clipped segment is at most a canvas diagonal long, so the count stays small.
    const int count = static_cast<int>(std::ceil(std::fabs(major1 - major0)));
    // From (2, 1) to (6, 3) the slope is 0.5 and count 4: x runs 2, 3, 4, 5 with y 1, 1.5, 2, 2.5.
    // The end is left out, so an adjoining line can start there without plotting it twice.
    for (int i = 0; i < count; ++i) {
        const double major = major0 + step * i;
        const double minor = minor0 + slope * (step * i);
        if (alongX)
            plot(major, minor, kind, colour, i);
        else
            plot(minor, major, kind, colour, i);
    }
}

void LineDrawer::drawLine(_tpointd& p0, _tpointd& p1, int colour) { stroke(p0, p1, Stroke::plain, colour); }
void LineDrawer::drawDashedLine(_tpointd& p0, _tpointd& p1, int colour) { stroke(p0, p1, Stroke::dashed, colour); }
void LineDrawer::drawLine2(_tpointd& p0, _tpointd& p1, int colour) { stroke(p0, p1, Stroke::wide, colour); }
void LineDrawer::invertLine(_tpointd* p0, _tpointd* p1) { stroke(*p0, *p1, Stroke::invert, 0); }
void LineDrawer::drawFocusLine(_tpointd* p0, _tpointd* p1) { stroke(*p0, *p1, Stroke::focus, 0); }

void LineDrawer::drawRect(_trect r, int colour)
{
    const int w = width(), h = height();
    if (r.left > w || r.right < 0 || r.bottom < 0 || r.top > h)
        return;
    const uint32_t c = static_cast<uint32_t>(colour);
    const uint32_t tt = c >> 24;
    if (tt == 255)
        return;
    const int x0 = std::max(r.left, 0), x1 = std::min(r.right, w);
    const int y0 = std::max(r.top, 0), y1 = std::min(r.bottom, h);
    for (int y = y0; y < y1; ++y) {
        uint32_t* row = scanLine(y);
        // Opaque fills overwrite, because the mix below would still keep 1/256 of the old pixel.
        // This path also zeroes the top byte, which the mix preserves.
        if (tt == 0) {
            for (int x = x0; x < x1; ++x)
                row[x] = c & 0xffffff;
            continue;
        }
        // The two weights add up to 256: transparency 128 keeps 129 parts of the canvas and gives
        // 127 of the colour.
        const uint32_t keep = tt + 1, give = 255 - tt;
        for (int x = x0; x < x1; ++x) {
            const uint32_t d = row[x];
            const uint32_t rb = (((d & 0xff00ff) * keep + (c & 0xff00ff) * give) >> 8) & 0xff00ff;
            const uint32_t g = (((d & 0x00ff00) * keep + (c & 0x00ff00) * give) >> 8) & 0x00ff00;
            row[x] = (d & 0xff000000) | rb | g;
        }
    }
}

void LineDrawer::drawPolygon(_tpointd* points, int colour, bool thick, bool skipInvalid, int, int, bool, bool, bool)
{
    for (int i = 0; i < 4; ++i) {
        _tpointd& a = points[i];
        _tpointd& b = points[(i + 1) % 4];
        if (skipInvalid && (a.y > 100000 || b.y > 100000))
            continue;
        if (thick)
            drawLine2(a, b, colour);
        else
            drawLine(a, b, colour);
    }
}

void LineDrawer::drawCircleSegmentAA(double cx, double cy, double r, int quadrant, int)
{
    if (!finite(cx, cy) || !std::isfinite(r))
        return;
    if (cx - r > width() || cy - r > height() || cx + r < 0 || cy + r < 0)
        return;
    if (quadrant < 0 || quadrant > 3)
        return;
    // Signs of x and y away from the centre: lower right, lower left, upper right, upper left.
    const double sx = (quadrant == 1 || quadrant == 3) ? -1.0 : 1.0;
    const double sy = quadrant >= 2 ? -1.0 : 1.0;
    const int colour = static_cast<int>(kCircleColour);
    // Each quadrant plots just one of its two axis points (bottom, left, right, top for 0 to 3),
    // so four quadrants around one centre cover each axis point once.
    if (quadrant == 0 || quadrant == 3)
        setPixel(cx, cy + sy * r, colour);
    else
        setPixel(cx + sx * r, cy, colour);
    if (!(r > 0))
        return;
    double d = r;
    for (int i = 0;;) {
        // Steps d from sqrt(r² - i²) to the value for i + 1 by subtracting 2i + 1 from its square.
        // With r = 5, d goes 4.9, 4.58, 4, 3 and the loop ends as 3 is not above i = 4. Plotting
        // (i, d) and (d, i) fills the quarter from both ends.
        const double squared = d * d - 2 * i - 1;
        if (squared < 0)
            break; // below radius 1 the next step has no real root
        d = std::sqrt(squared);
        ++i;
        setPixel(cx + sx * i, cy + sy * d, colour);
        setPixel(cx + sx * d, cy + sy * i, colour);
        if (!(d > i))
            break;
    }
}

// Without an image the size reads as 0. scanLine needs an image with four bytes per pixel and a
// row inside it.
int LineDrawerQt::width() { return image ? image->width() : 0; }
int LineDrawerQt::height() { return image ? image->height() : 0; }
uint32_t* LineDrawerQt::scanLine(int y) { return reinterpret_cast<uint32_t*>(image->scanLine(y)); }

} // namespace cbl
