#include "line_samples.h"

#include "app/views/line_drawer.h"

#include <QPainter>

#include <cmath>

namespace {

// One column of samples with its left edge at x0.
void drawColumn(cbl::LineDrawerQt& d, double x0)
{
    using cbl::_tpointd;
    // A fan of lines: every slope, opaque and translucent.
    for (int i = 0; i <= 12; ++i) {
        const double a = i * M_PI / 24;
        _tpointd c{x0 + 20, 30}, e{x0 + 20 + 120 * std::cos(a), 30 + 120 * std::sin(a)};
        d.drawLine(c, e, i % 2 ? 0x00ffffff : 0x60ffd000);
    }
    _tpointd a{x0 + 160, 40}, b{x0 + 330, 70};
    d.drawDashedLine(a, b, 0x0000ff);
    a = {x0 + 160, 60}, b = {x0 + 330, 90};
    d.drawLine2(a, b, 0x1854ff);
    a = {x0 + 160, 80}, b = {x0 + 330, 110};
    d.invertLine(&a, &b);
    a = {x0 + 160, 100}, b = {x0 + 330, 130};
    d.drawFocusLine(&a, &b);
    // Rectangles: opaque, half and almost transparent.
    d.drawRect({int(x0) + 20, 170, int(x0) + 100, 220}, 0xff0000);
    d.drawRect({int(x0) + 60, 190, int(x0) + 140, 240}, 0x8000ff00);
    d.drawRect({int(x0) + 100, 210, int(x0) + 180, 260}, 0xf00000ff);
    // Quadrilaterals, thin and thick, one with an invalid corner.
    _tpointd quad[4] = {{x0 + 200, 170}, {x0 + 300, 180}, {x0 + 290, 250}, {x0 + 210, 240}};
    d.drawPolygon(quad, 0xffff00, false, false);
    _tpointd thick[4] = {{x0 + 215, 185}, {x0 + 285, 192}, {x0 + 278, 235}, {x0 + 222, 228}};
    d.drawPolygon(thick, 0x00ffff, true, false);
    _tpointd open[4] = {{x0 + 20, 280}, {x0 + 150, 290}, {x0 + 150, 200000}, {x0 + 30, 370}};
    d.drawPolygon(open, 0xff00ff, true, true);
    // A rounded frame from four quarters and the separate quadrants.
    const double r = 18;
    d.drawCircleSegmentAA(x0 + 200 + r, 290 + r, r, 3);
    d.drawCircleSegmentAA(x0 + 320 - r, 290 + r, r, 2);
    d.drawCircleSegmentAA(x0 + 200 + r, 370 - r, r, 1);
    d.drawCircleSegmentAA(x0 + 320 - r, 370 - r, r, 0);
    for (int q = 0; q < 4; ++q)
        d.drawCircleSegmentAA(x0 + 60 + 60 * q, 420, 12 + 4 * q, q);
}

} // namespace

QImage lineDrawerSamples(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(0xffb0b0b0);
    cbl::LineDrawerQt d(&image);
    drawColumn(d, 10);
    d.antiAlias = true;
    drawColumn(d, width / 2 + 10.5);
    QPainter p(&image);
    p.drawText(10, height - 10, QStringLiteral("plain"));
    p.drawText(width / 2 + 10, height - 10, QStringLiteral("anti-aliased"));
    return image;
}
