// The pieces of the overview drawn pixel by pixel: thumbnail blits, image numbers, link
// ends and link labels.
#include "app/views/line_drawer.h"
#include "app/views/renderer_3d.h"
#include "app/views/thumbnail_renderer.h"
#include "common/pixel_types.h"
#include "engine/document/editor_colors.h"
#include "engine/document/panorama_base.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace cbl {

namespace {

// Where target pixel (x, y) takes its source pixel; q is the rotation quadrant.
struct BlitGeometry {
    // right and bottom are exclusive. For a quarter turn the rectangle must already have its sides
    // swapped, as each formula spreads a source side over the target side it runs along.
    int left, top, right, bottom;
    int sw, sh;
    int q;
    void source(int x, int y, double& col, double& row) const
    {
        const double rw = right - left, rh = bottom - top;
        switch (q) {
        case 1:
            // A quarter turn clockwise: the target's top left pixel takes the bottom row of the
            // source. For a 50 x 100 target and a 400 x 200 source, (0, 25) reads column 100 and
            // row 49 * 200 / 50 = 196.
            col = (y - top) * double(sw) / rh;
            row = (right - 1 - x) * double(sh) / rw;
            break;
        case 2:
            col = (right - 1 - x) * double(sw) / rw;
            row = (bottom - 1 - y) * double(sh) / rh;
            break;
        case 3:
            col = (bottom - 1 - y) * double(sw) / rh;
            row = (x - left) * double(sh) / rw;
            break;
        default:
            col = (x - left) * double(sw) / rw;
            row = (y - top) * double(sh) / rh;
            break;
        }
    }
};

// An A of 255 marks a pixel that shows the background; any other value shows the colour unblended.
// The top byte of the result is 0 in both cases, given a masked background.
inline uint32_t shownPixel(const pixRGBA8& p, uint32_t background)
{
    return p.A == 255 ? background : (uint32_t(p.R) << 16) | (uint32_t(p.G) << 8) | p.B;
}

inline uint32_t shownPixel(const pixRGBA16& p, uint32_t background)
{
    // The upper byte of each channel decides, so every A from 0xFF00 on counts as 255.
    return (p.A >> 8) == 255 ? background : (uint32_t(p.R >> 8) << 16) | (uint32_t(p.G >> 8) << 8) | (p.B >> 8);
}

// Copies the nearest source pixel without filtering. The ranges must lie inside the target image,
// since scanLine and out[x] are used unchecked; renderImage clips them.
template <typename P>
void blit(QImage* image, const tbaseImageData& source, const BlitGeometry& g, int x0, int x1, int y0, int y1)
{
    const uint32_t background = EditorColors::editor_background & 0xffffff;
    for (int y = y0; y < y1; ++y) {
        auto* out = reinterpret_cast<uint32_t*>(image->scanLine(y));
        for (int x = x0; x < x1; ++x) {
            double col, row;
            g.source(x, y, col, row);
            const int c = int(col), r = int(row);
            // Negative values are tested before truncation counts, because int() would turn -0.4
            // into a valid 0.
            if (col < 0 || row < 0 || c >= source.width || r >= source.height)
                continue;
            out[x] = shownPixel(source.row<P>(r)[c], background);
        }
    }
}

// Whether the rows hold width pixels of P: a size changed without new pixels must not be read.
template <typename P> bool rowsHold(const tbaseImageData& image)
{
    if (image.bytesPerPixel != sizeof(P))
        return false;
    // Blocked images are exempt from the stride test; for the others a row must be long enough for
    // width pixels.
    return image.blocked || uint64_t(image.stride) >= uint64_t(image.width) * sizeof(P);
}

inline uint32_t lighten(uint32_t p)
{
    // Maps 0 to 158 and 255 to exactly 255, so a channel can't spill into its neighbour and dark
    // pixels turn into a light grey.
    auto channel = [](uint32_t c) { return (97 * c + 40545) >> 8; };
    return (p & 0xff000000u) | (channel((p >> 16) & 0xff) << 16) | (channel((p >> 8) & 0xff) << 8) |
           channel(p & 0xff);
}

_tpointd unit(double x, double y)
{
    const double len = std::sqrt(x * x + y * y);
    // A vector of almost no length is returned as it is instead of being divided by zero.
    return len < 1e-9 ? _tpointd{x, y} : _tpointd{x / len, y / len};
}

} // namespace

void ThumbnailRenderer::renderImage(PanoramaBase* doc, QImage* image, int index, _trect* rect)
{
    if (!doc || !image || image->isNull() || !rect || index < 0 || index >= int(doc->images.size()))
        return;
    // blit writes whole 32-bit words, so other depths are refused.
    if (image->depth() != 32)
        return;
    const _trect& r = *rect;
    // An empty rectangle must stop here: its width and height are the divisors in
    // BlitGeometry::source.
    if (r.left >= r.right || r.top >= r.bottom)
        return;
    if (r.top >= image->height() || r.left >= image->width() || !(r.right >= 0 && r.bottom >= 0))
        return;
    const PanoImage* source = doc->images[index] ? doc->images[index]->workImage : nullptr;
    if (!source || !source->hasPixels() || !source->rows || source->width < 1 || source->height < 1)
        return;
    const BlitGeometry g{r.left, r.top, r.right, r.bottom, source->width, source->height, rotationQuadrant(doc)};
    const int x0 = std::max(r.left, 0), x1 = std::min(r.right, image->width());
    const int y0 = std::max(r.top, 0), y1 = std::min(r.bottom, image->height());
    // The type and the row layout must both fit. An image of another type, or one whose rows are
    // too short, leaves the background visible.
    if (source->pixelType == tPixelType::pixRGBA8 && rowsHold<pixRGBA8>(*source))
        blit<pixRGBA8>(image, *source, g, x0, x1, y0, y1);
    else if (source->pixelType == tPixelType::pixRGBA16 && rowsHold<pixRGBA16>(*source))
        blit<pixRGBA16>(image, *source, g, x0, x1, y0, y1);
}

void ThumbnailRenderer::drawImgNumLabel(QPainter& painter, LineDrawer* drawer, _trect& rect, int index)
{
    if (!drawer)
        return;
    const int W = drawer->width(), H = drawer->height();
    // A coarse test with 100 pixels of slack saves measuring text for thumbnails far outside the
    // view.
    if (W < rect.left - 100 || H < rect.top - 100 || rect.bottom < -100 || rect.right < -100)
        return;
    const QString text = QString::number(index + 1);
    const QFontMetrics metrics(Renderer3D::qfat_font);
    const int tw = metrics.horizontalAdvance(text), th = metrics.height();
    // Padding of 9 around the text, with a floor of 20 x 10 so that single digits don't get a
    // sliver of a box.
    const int bw = std::max(20, tw + 9), bh = std::max(10, th + 9);
    const int x0 = rect.left + (rect.right - bw - rect.left) / 2, x1 = x0 + bw;
    const int y0 = rect.top + (rect.bottom - bh - rect.top) / 2, y1 = y0 + bh;
    if (!(x0 - 4 <= W && x1 >= -4 && y1 >= -4 && y0 - 4 <= H))
        return;
    // Lightened box with rounded corners: inside a corner square only near its centre.
    for (int y = std::max(y0, 0); y < std::min(y1, H); ++y) {
        uint32_t* line = drawer->scanLine(y);
        for (int x = std::max(x0, 0); x < std::min(x1, W); ++x) {
            const bool leftSide = x < x0 + 6, rightSide = x >= x1 - 6;
            const bool topSide = y < y0 + 6, bottomSide = y >= y1 - 6;
            if ((leftSide || rightSide) && (topSide || bottomSide)) {
                // x1 and y1 are exclusive, hence 7 on the far side against 6 on the near one. In a
                // box from 0 to 20 the centres are 6 and 13, each 6 pixels from its edge. Measured
                // from (6, 6), pixel (2, 2) gives 32 and is lightened, while (0, 5) gives 37 and
                // is left out.
                const int cx = leftSide ? x0 + 6 : x1 - 7, cy = topSide ? y0 + 6 : y1 - 7;
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > 35)
                    continue;
            }
            line[x] = lighten(line[x]);
        }
    }
    painter.setFont(Renderer3D::qfat_font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(x0 + (bw - tw) / 2, y0 + (bh - th) / 2, tw, th), Qt::AlignLeft | Qt::AlignVCenter, text);
    if (!(x0 < W && x1 >= -1 && y1 >= -1 && y0 < H))
        return;
    const int border = 0x464646;
    auto line = [&](int ax, int ay, int bx, int by) {
        _tpointd a{double(ax), double(ay)}, b{double(bx), double(by)};
        drawer->drawLine(a, b, border);
    };
    // Each side is drawn twice, on the edge of the box and one pixel outside it, for a border two
    // pixels wide.
    line(x0 + 6, y0, x1 - 6, y0);
    line(x0 + 6, y0 - 1, x1 - 6, y0 - 1);
    line(x1 - 1, y0 + 6, x1 - 1, y1 - 6);
    line(x1, y0 + 6, x1, y1 - 6);
    line(x1 - 7, y1 - 1, x0 + 5, y1 - 1);
    line(x1 - 7, y1, x0 + 5, y1);
    line(x0, y1 - 7, x0, y0 + 5);
    line(x0 - 1, y1 - 7, x0 - 1, y0 + 5);
    // Three close radii thicken the arcs to match the doubled sides. The last argument picks the
    // quarter: 3 top left, 2 top right, 0 bottom right, 1 bottom left.
    for (double radius : {6.0, 6.5, 7.0}) {
        drawer->drawCircleSegmentAA(x0 + 7, y0 + 6, radius, 3);
        drawer->drawCircleSegmentAA(x1 - 8, y0 + 6, radius, 2);
        drawer->drawCircleSegmentAA(x1 - 8, y1 - 7, radius, 0);
        drawer->drawCircleSegmentAA(x0 + 7, y1 - 7, radius, 1);
    }
}

// Finds where the segment p1-p2 leaves a rectangle, so that links end at the thumbnail's edge.
// Edges are tried in the order left, top, right, bottom, and the first crossing wins. Without one,
// as when both points lie inside, the top left corner is returned.
_tpointd ThumbnailRenderer::intersection(_tpointd* p1, _tpointd* p2, _trect* rect)
{
    if (!p1 || !p2 || !rect)
        return {};
    const _trect& r = *rect;
    const _tpointd corners[4][2] = {
        {{double(r.left), double(r.top)}, {double(r.left), double(r.bottom)}},
        {{double(r.left), double(r.top)}, {double(r.right), double(r.top)}},
        {{double(r.right), double(r.top)}, {double(r.right), double(r.bottom)}},
        {{double(r.right), double(r.bottom)}, {double(r.left), double(r.bottom)}},
    };
    const double sx = p2->x - p1->x, sy = p2->y - p1->y;
    const _tpointd us = unit(sx, sy);
    for (const auto& edge : corners) {
        const double ex = edge[1].x - edge[0].x, ey = edge[1].y - edge[0].y;
        const _tpointd ue = unit(ex, ey);
        if (std::fabs(ue.x - us.x) < 1e-5 && std::fabs(ue.y - us.y) < 1e-5)
            continue;
        const double denom = sx * ey - sy * ex;
        if (denom == 0.0) // parallel the other way round: no single crossing
            continue;
        const double qx = edge[0].x - p1->x, qy = edge[0].y - p1->y;
        // For (50, 50) to (150, 50) and a rectangle from 0 to 100, the left edge gives t = -0.5
        // and is rejected. The right edge gives t = 0.5 and u = 0.5, so the result is (100, 50).
        const double t = (qx * ey - qy * ex) / denom; // along the segment
        const double u = (qx * sy - qy * sx) / denom; // along the edge
        if (t >= 0.0 && t <= 1.0 && u >= 0.0 && u <= 1.0)
            return {edge[0].x + u * ex, edge[0].y + u * ey};
    }
    return {double(r.left), double(r.top)};
}

void ThumbnailRenderer::drawRMSERLabel(QPainter* painter, LineDrawer* drawer, _tpointd* p1, _tpointd* p2, int colour,
                                       double rms, int link, int first, int second)
{
    if (!painter || !drawer || !p1 || !p2)
        return;
    const QString text = rmsLabelText(rms);
    const QFontMetrics metrics(Renderer3D::qfat_font);
    const int tw = metrics.horizontalAdvance(text), th = metrics.height();
    const int d = margin8();
    const int hw = std::max(30, tw + d) >> 1, hh = std::max(10, th + d) >> 1;
    const double cx = (p1->x + p2->x) / 2.0, cy = (p1->y + p2->y) / 2.0;
    // Converting an infinite or undefined centre to int has no defined result, so such a label is
    // not drawn.
    if (!std::isfinite(cx) || !std::isfinite(cy))
        return;
    const _trect box{int(cx - hw), int(cy - hh), int(cx + hw), int(cy + hh)};
    // The box is stored where it is drawn, which lets drawLinks frame the hovered label. With an
    // index outside labels the label is still drawn, but not recorded.
    if (link >= 0 && link < int(labels.size()))
        labels[link] = {first, second, box};
    // The white fill comes first and covers the link underneath; text and border follow on top.
    drawer->drawRect(box, 0xffffff);
    const int px = tw > 29 ? 4 : (30 - tw) / 2 + 4;
    const int py = th > 9 ? 4 : (10 - th) / 2 + 4;
    painter->setFont(Renderer3D::qfat_font);
    painter->setPen(Qt::black);
    // The text rectangle is wider than the text by the whole box, so slight differences in
    // measured width don't clip it.
    painter->drawText(QRect(box.left + px, box.top + py, tw + (box.right - box.left), th),
                      Qt::AlignLeft | Qt::AlignVCenter, text);
    _tpointd a{double(box.left), double(box.top)}, b{double(box.right), double(box.top)};
    _tpointd c{double(box.right), double(box.bottom)}, e{double(box.left), double(box.bottom)};
    drawer->drawLine(a, b, colour);
    drawer->drawLine(b, c, colour);
    drawer->drawLine(c, e, colour);
    drawer->drawLine(e, a, colour);
}

} // namespace cbl
