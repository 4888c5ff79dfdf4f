/*
 * Draws the line work of the flat view: the 6-degree grid, the outlines of images and the frames
 * of layers. Grid lines are computed in radians and turned into window pixels by the formula of
 * the projection. Outlines are first gathered as points plus index pairs, so that pieces crossing
 * the 360-degree seam can be left out before anything is drawn. A layer on the sphere takes that
 * same outline path, while a flat one becomes a rotated rectangle.
 */
#include "app/views/renderer_2d.h"

#include "app/views/display_props.h"
#include "app/views/line_drawer.h"
#include "app/views/preview_renderer.h"
#include "app/views/renderer_2d_window.h"
#include "engine/document/layers/layer_images.h"
#include "engine/document/multirow/panorama_multi_row.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace cbl {

namespace {

void drawSegment(LineDrawer* drawer, _tpointd a, _tpointd b, int colour, bool thick)
{
    if (thick)
        drawer->drawLine2(a, b, colour);
    else
        drawer->drawLine(a, b, colour);
}

} // namespace

void Renderer2D::drawGrid(tTransformType kind, DisplayProps* props, int colour, LineDrawer* drawer, int viewW,
                          int viewH, _tFOVSection* full)
{
    if (!drawer || view2d::emptyWindow(viewW, viewH))
        return;
    const bool spherical = kind == transSpherical;
    view2d::RadianSection s = view2d::toRadians(view2d::visibleSection(kind, props, viewW, viewH, full));
    // Written as a negation so that a NaN limit also ends here, as does an empty tilt range.
    if (!(s.t0 < s.t1))
        return;
    if (spherical)
        view2d::makePixelsSquare(s, viewW, viewH);
    const double dp = s.p1 - s.p0;
    const double dx = dp / viewW, hx = dx / 2;
    const double dy = (s.t1 - s.t0) / viewH, hy = dy / 2;
    // Radius in pixels of the cylinder whose unrolled pan extent fills the window width; the
    // cylindrical rows are tangents scaled by it.
    const double R = viewW / dp;
    const double tiltLimit = full ? full->tiltMax * kDegToRad : (spherical ? 90.0 : 70.0) * kDegToRad;
    // Degrees turned into radians the same way on both sides, so the 360-degree meridian
    // meets a 360-degree limit exactly.
    const double panLimit = (full ? full->panMax - full->panMin : 360.0) * kDegToRad;
    const double tEnd = std::min(s.t1, tiltLimit), pEnd = std::min(s.p1, panLimit);
    auto row = [&](double tau) {
        // Spherical rows are even in angle, cylindrical ones grow with the tangent. Both give the
        // position of pixel centres, hence the half pixel taken off: a tilt of exactly t0 lands at
        // -0.5, the upper border of row 0.
        return spherical ? (tau - s.t0 - hy) / dy : R * std::tan(tau) - 0.5 - R * std::tan(s.t0);
    };

    const double lineEnd = (pEnd - s.p0 - hx) / dx;
    for (int i = 0; i <= 30; ++i) {
        const double tau = (i * 6.0 - 90.0) * kDegToRad;
        if (tau < s.t0 || tau > tEnd)
            continue;
        const double y = row(tau);
        if (y >= 0 && y < viewH)
            drawSegment(drawer, {-0.5, y}, {lineEnd, y}, colour, i == 15);
    }
    const double columnEnd = row(tEnd);
    for (int i = 0; i <= 60; ++i) {
        const double d = (i * 6.0) * kDegToRad - s.p0;
        if (d > panLimit)
            continue;
        // Window column of the meridian. With 10 pixels per degree and the window starting at pan
        // 0, the 6-degree line falls at 60 - 0.5 = 59.5.
        const double x = (d - hx) / dx;
        if (x >= 0 && x <= viewW)
            drawSegment(drawer, {x, -0.5}, {x, columnEnd}, colour, i == 30);
    }
}

void Renderer2D::getBandSegments(tTransformType kind, _tFOVSection* full, DisplayProps* props, InputImage* image,
                                 tInputSize size, int viewW, int viewH, std::vector<_t2DR>& scratch,
                                 std::vector<std::pair<size_t, size_t>>& segments)
{
    segments.clear();
    scratch.clear();
    if (!image || view2d::emptyWindow(viewW, viewH))
        return;
    const view2d::ScrollState window = view2d::scrollState(props);
    // Neighbouring outline points further apart than this count as a wrap. In a 1000-pixel window
    // the limit is 500, so a step from x = 990 to x = 10 is dropped.
    const int half = std::min(window.totalW, viewW) / 2;
    const bool cylindrical = kind == transCylindrical;
    // Window row at which the scrollable content ends.
    const double bottom = static_cast<double>(window.totalH) - window.scrollY;
    getOutlinePath(kind, full, props, image, size, viewW, viewH, scratch);
    const size_t n = scratch.size();
    if (n < 2)
        return;
    for (size_t i = 0; i < n; ++i) {
        const _t2DR& a = scratch[i];
        // The modulo joins the last point back to the first and closes the outline.
        const _t2DR& b = scratch[(i + 1) % n];
        // Ends far apart: the outline wraps around the 360-degree seam there.
        if (std::fabs(a.x - b.x) > half)
            continue;
        // Below the cylinder's bottom the points land far away.
        if (cylindrical && (a.y > bottom || b.y > bottom))
            continue;
        segments.emplace_back(i, (i + 1) % n);
    }
}

void Renderer2D::drawBand(tTransformType kind, _tFOVSection* full, DisplayProps* props, InputImage* image,
                          tInputSize size, int colour, bool thick, LineDrawer* drawer, int viewW, int viewH,
                          std::vector<_t2DR>& scratch, int)
{
    if (!drawer)
        return;
    std::vector<std::pair<size_t, size_t>> segments;
    // The segments hold positions in scratch, not points, so scratch must stay unchanged until the
    // loop has drawn them.
    getBandSegments(kind, full, props, image, size, viewW, viewH, scratch, segments);
    for (const auto& [i, j] : segments)
        drawSegment(drawer, {scratch[i].x, scratch[i].y}, {scratch[j].x, scratch[j].y}, colour, thick);
}

void Renderer2D::drawLayerImageBand(PanoramaMultiRow* doc, DisplayProps* props, _LayerImage* layer, int colour,
                                    bool thick, LineDrawer* drawer, int viewW, int viewH)
{
    if (!doc || !doc->layerImages || !layer || !layer->image || !drawer || view2d::emptyWindow(viewW, viewH))
        return;
    const tTransformType kind = view2d::multiRowKind(doc);
    if (layer->is3D) {
        _tFOVSection full = view2d::defaultFullSection(kind);
        std::vector<_t2DR> points;
        drawBand(kind, &full, props, layer->image, inputFull, colour, thick, drawer, viewW, viewH, points);
        return;
    }
    const tImageDimension& dim = layer->image->dimension(inputFull);
    if (dim.width <= 0 || dim.height <= 0)
        return;
    _LayerImage onScreen = *layer;
    PreviewRenderer::transform2DLayerToScreen(doc, props, &onScreen, viewW, viewH);
    const double cx = onScreen.x * viewW, cy = onScreen.y * viewH;
    // Size is a fraction of the window width and the height follows the image's aspect ratio: 0.5
    // in an 800-pixel window gives 400 wide, and a 6000 x 4000 image is then about 267 high.
    const double w = onScreen.size * viewW, h = w * dim.height / dim.width;
    const double ca = std::cos(onScreen.angle), sa = std::sin(onScreen.angle);
    // Corners relative to the centre, listed in order around the rectangle so that the polygon
    // does not cross itself.
    const double corners[4][2] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
    _tpointd points[4];
    for (int i = 0; i < 4; ++i) {
        const double dx = corners[i][0], dy = corners[i][1];
        points[i] = {ca * dx - sa * dy + cx, sa * dx + ca * dy + cy};
    }
    drawer->drawPolygon(points, colour, thick, !doc->sphericalLayout);
}

} // namespace cbl
