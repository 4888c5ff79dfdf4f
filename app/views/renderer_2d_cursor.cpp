/*
 * Picks the resize cursor for a pointer at an image or layer edge in the flat view. The nearest
 * edge is found in image pixels, then two points one pixel apart along it are carried into the
 * window. The angle of the line between the mapped points selects one of four cursors. Because the
 * angle is measured after mapping, the cursor follows the rotation and bending seen on screen.
 */
#include "app/views/renderer_2d.h"

#include "app/views/preview_renderer.h"
#include "app/views/renderer_2d_window.h"
#include "engine/document/layers/layer_images.h"
#include "engine/geometry/image_projection.h"
#include "engine/geometry/mapper.h"

#include <algorithm>
#include <cmath>

namespace cbl {

namespace {

constexpr int kHorizontalResize = 4, kVerticalResize = 5, kDiagonalDown = 6, kDiagonalUp = 7;

// Nearest whole pixel the way the edge step starts from; huge values are held in int range.
int nearestPixel(double v)
{
    if (!std::isfinite(v))
        return 0;
    // Clamping comes before the cast because converting a double outside int range is undefined;
    // 1e9 also leaves room for the one-pixel step added later.
    return static_cast<int>(std::clamp(v, -1e9, 1e9) + 0.5);
}

// The cursor across an edge whose clockwise direction the window shows at phi degrees.
int cursorForDirection(double phi, bool verticalEdge)
{
    if (phi >= 337.5 && phi <= 342.5)
        return verticalEdge ? kHorizontalResize : kVerticalResize;
    if (phi < 22.5 || phi > 342.5)
        return kVerticalResize;
    static const int kinds[] = {kDiagonalUp, kHorizontalResize, kDiagonalDown, kVerticalResize,
                                kDiagonalUp, kHorizontalResize, kDiagonalDown};
    // The cursor points across the edge, not along it. At 100 degrees the edge runs almost
    // straight down: (100 - 22.5) / 45 = 1.7, so entry 1, the horizontal resize, is taken.
    return kinds[std::min(6, static_cast<int>((phi - 22.5) / 45.0))];
}

} // namespace

int Renderer2D::getSizeCursorType2D(PanoramaBase* doc, DisplayProps* props, double imgX, double imgY,
                                    InputImage* image, _LayerImage* layer, bool spherical, int viewW, int viewH,
                                    double, double, double, tInputSize, double)
{
    if (!image || view2d::emptyWindow(viewW, viewH))
        return kHorizontalResize;
    const tImageDimension& dim = image->dimension(inputFull);
    const double w = dim.width, h = dim.height;
    if (w <= 0 || h <= 0)
        return kHorizontalResize;
    // Distance to the nearer vertical edge as a share of half the width: 0 on the edge, 1 at the
    // centre. For w = 4000, imgX = 3900 gives 0.05.
    const double m = std::fabs((std::fabs(imgX - w / 2) - w / 2) / (w / 2));
    const double t = std::fabs((std::fabs(imgY - h / 2) - h / 2) / (h / 2));
    const bool verticalEdge = m < t;
    int stepX = 0, stepY = 0; // one pixel clockwise along the nearest edge
    if (verticalEdge)
        stepY = imgX > w / 2 ? 1 : -1;
    else
        stepX = imgY > h / 2 ? -1 : 1;
    const int ax = nearestPixel(imgX), ay = nearestPixel(imgY);
    _t2DR A{static_cast<double>(ax), static_cast<double>(ay), 0.0};
    _t2DR B{static_cast<double>(ax + stepX), static_cast<double>(ay + stepY), 0.0};

    if (!layer || layer->is3D) {
        const VXRenderer::Mapper mapper(false, image->projection.getMapping(dim),
                                        getMapping(spherical ? transSpherical : transCylindrical, props, viewW, viewH));
        mapper.transform(A);
        mapper.transform(B);
    } else {
        // The conversion to window fractions writes into its argument, so it works on a copy and
        // the document's layer keeps its values.
        _LayerImage onScreen = *layer;
        PreviewRenderer::transform2DLayerToScreen(doc, props, &onScreen, viewW, viewH);
        const double cx = onScreen.x * viewW, cy = onScreen.y * viewH;
        const double wl = onScreen.size * viewW, hl = wl * h / w;
        const double ca = std::cos(onScreen.angle), sa = std::sin(onScreen.angle);
        for (_t2DR* p : {&A, &B}) {
            const double dx = p->x * wl / w - wl / 2, dy = p->y * hl / h - hl / 2;
            p->x = cx + ca * dx - sa * dy;
            p->y = cy + sa * dx + ca * dy;
        }
    }
    const double dx = B.x - A.x, dy = B.y - A.y;
    // Both points fell on one spot, so there is no direction to measure.
    if (dx == 0.0 && dy == 0.0)
        return kVerticalResize;
    if (!std::isfinite(dx) || !std::isfinite(dy))
        return kHorizontalResize;
    double phi = std::atan2(dy, dx) * kRadToDeg;
    if (phi < 0)
        phi += 360.0;
    return cursorForDirection(phi, verticalEdge);
}

} // namespace cbl
