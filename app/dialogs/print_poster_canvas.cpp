// The poster preview: sheets side by side at the zoom, with printable areas, marks and each
// page's share of the image.
#include "app/dialogs/print_poster_dialog.h"

#include "engine/imaging/color/color_management.h"
#include "engine/imaging/editing/pano_image.h"

#include <QCheckBox>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cstdint>

namespace {

// These colours are packed 0xffRRGGBB, matching the QRgb pixels that the canvas holds.
constexpr QRgb kField = 0xff808080;
constexpr QRgb kDashes = 0xffb0b0b0;
// Ordered from the line nearest the sheet outwards, darkest first; the index is also that line's
// pixel offset.
constexpr QRgb kShadow[3] = {0xff464646, 0xff585858, 0xff6c6c6c};

// The axes differ slightly because the canvas sheet is truncated and loses 8 pixels each way: a
// 4000 x 6000 page on a 192 x 292 sheet gives 20.83 and 20.55. Both stay 1.0 when the sheet has no
// usable size.
struct CanvasScale {
    double x = 1.0; // printer pixels per canvas pixel
    double y = 1.0;
};

// One page's share drawn by nearest sampling in 12-bit fixed point, one step for both axes.
void drawShare(QImage& canvas, const cbl::PanoImage& image, const cbl::_trect& src, int cx0, int cy0, int cx1,
               int cy1, QRect& drawn)
{
    // src has inclusive edges, hence the + 1, while cx1 and cy1 are exclusive. An empty share or
    // target leaves both canvas and drawn untouched.
    const int srcW = src.right - src.left + 1;
    const int srcH = src.bottom - src.top + 1;
    const int ew = cx1 - cx0;
    const int eh = cy1 - cy0;
    if (srcW <= 0 || srcH <= 0 || ew <= 0 || eh <= 0)
        return;
    // Source pixels per canvas pixel times 4096, taken from the longer source side: 1000 source
    // pixels over 250 canvas pixels give 16384, a step of 4. The other axis reuses it, so its
    // samples may end a little before or after the share's edge.
    const int64_t step = srcW >= srcH ? int64_t(4096.0 / (double(ew) / srcW)) : int64_t(4096.0 / (double(eh) / srcH));
    // Only the target is clipped here. Sampling still counts from cx0 and cy0, so a partly
    // scrolled-off page keeps showing the same pixels in the same places.
    const int x0 = std::max(cx0, 0), x1 = std::min(cx1, canvas.width());
    const int y0 = std::max(cy0, 0), y1 = std::min(cy1, canvas.height());
    if (x0 >= x1 || y0 >= y1)
        return;
    const bool deep = image.pixelType == cbl::tPixelType::pixRGBA16;
    for (int y = y0; y < y1; ++y) {
        // Writing whole QRgb values requires a canvas with 32 bits per pixel.
        auto* out = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        // The half step samples the middle of each canvas pixel: with step 16384 successive rows
        // read source rows 2, 6, 10 after src.top.
        const int64_t sy = src.top + ((step / 2 + int64_t(y - cy0) * step) >> 12);
        // The shared step can run past the image, so such rows turn white instead of being read.
        if (sy < 0 || sy >= image.height) {
            std::fill(out + x0, out + x1, 0xffffffffu);
            continue;
        }
        int64_t fx = step / 2 + int64_t(x0 - cx0) * step;
        if (deep) {
            const uint16_t* in = image.row<uint16_t>(int(sy));
            for (int x = x0; x < x1; ++x, fx += step) {
                const int64_t sx = src.left + (fx >> 12);
                if (sx >= image.width) {
                    out[x] = 0xffffffffu;
                    continue;
                }
                const uint16_t* p = in + 4 * sx;
                // Channels are stored blue first. The high byte of each is kept, the stored alpha
                // is ignored and the pixel is made opaque.
                out[x] = 0xff000000u | uint32_t(p[2] >> 8) << 16 | uint32_t(p[1] >> 8) << 8 | uint32_t(p[0] >> 8);
            }
        } else {
            const uint32_t* in = image.row<uint32_t>(int(sy));
            for (int x = x0; x < x1; ++x, fx += step) {
                const int64_t sx = src.left + (fx >> 12);
                out[x] = sx >= image.width ? 0xffffffffu : (in[sx] | 0xff000000u);
            }
        }
    }
    // Grows the caller's bounding box by the clipped area. The corner-point QRect constructor is
    // inclusive, hence the - 1.
    drawn = drawn.united(QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1)));
}

} // namespace

// Recomputes the sheet size from page, viewport and zoom. Setting the offsets back to 4 also makes
// updateScrollBars() return the view to the top left.
void PrintPosterDialog::relayout(bool repaintNow)
{
    layout.readPageSize();
    borderChangedFields(layout.CheckBorder());
    const QSize view = previewArea->viewport()->size();
    const int vw = std::max(1, view.width());
    const int vh = std::max(1, view.height());
    // The larger ratio wins so that a whole page fits at zoom 100. A 4000 x 6000 page in an 800 x
    // 600 view gives max(5, 10) = 10, and zoom 50 then yields a sheet of 192 x 292.
    double s = std::max(double(layout.pageWidth) / vw, double(layout.pageHeight) / vh);
    // Written as a negation so that NaN is caught as well as zero, before s is used as a divisor.
    if (!(s > 0.0))
        s = 1.0;
    canvasLeft = canvasTop = 0;
    canvasRight = int(layout.pageWidth / s) * zoom / 100 - 8;
    canvasBottom = int(layout.pageHeight / s) * zoom / 100 - 8;
    canvasOffsetX = canvasOffsetY = 4;
    updateScrollBars();
    if (repaintNow)
        previewArea->viewport()->repaint();
    else
        previewArea->viewport()->update();
}

void PrintPosterDialog::on_pageSizeAction_triggered()
{
    const QSize view = previewArea->viewport()->size();
    const double vw = std::max(1, view.width());
    const double vh = std::max(1, view.height());
    // Picks the page count of the axis on which the poster fills more of the view, since that axis
    // limits the zoom.
    const int n = layout.pagesAcross * layout.pageWidth / vw > layout.pagesDown * layout.pageHeight / vh
                      ? layout.pagesAcross
                      : layout.pagesDown;
    // Three pages on the limiting axis give 33 percent. From nine pages on the floor of 12
    // applies, and the poster may then need scrolling.
    zoom = std::max(12, 100 / std::max(1, n));
    relayout(false);
}

void PrintPosterDialog::updateScrollBars()
{
    const QSize view = previewArea->viewport()->size();
    const int vw = view.width();
    const int vh = view.height();
    const int W = canvasRight - canvasLeft;
    const int H = canvasBottom - canvasTop;
    int extentX = std::max(0, (W + 8) * layout.pagesAcross + canvasLeft + canvasOffsetX - vw - 4);
    int extentY = std::max(0, (H + 8) * layout.pagesDown + canvasTop + canvasOffsetY - vh - 4);
    int valueX = 0, valueY = 0;
    // A negative offset is folded into the scroll position: -30 becomes value 30 and offset 0. The
    // extent grows by the same amount, so the value always lies within the range.
    if (canvasOffsetX < 0) {
        valueX = -canvasOffsetX;
        extentX += valueX;
        canvasOffsetX = 0;
    }
    if (canvasOffsetY < 0) {
        valueY = -canvasOffsetY;
        extentY += valueY;
        canvasOffsetY = 0;
    }
    QScrollBar* h = previewArea->horizontalScrollBar();
    QScrollBar* v = previewArea->verticalScrollBar();
    // The range has to be set before the value, because QScrollBar clamps a value to its current
    // range.
    h->setRange(0, extentX);
    h->setPageStep(std::max(1, vw));
    h->setValue(valueX);
    v->setRange(0, extentY);
    v->setPageStep(std::max(1, vh));
    v->setValue(valueY);
    previewArea->update();
}

// Paints sheets and marks with QPainter, then writes image pixels directly on top, colour-converts
// them and finally places the page boxes. Without a printer it leaves canvas and boxes as they
// were.
void PrintPosterDialog::renderCanvas(QImage& canvas, const QRect&)
{
    if (!printer)
        return;
    const int W = canvasRight - canvasLeft;
    const int H = canvasBottom - canvasTop;
    const int ox = canvasOffsetX + canvasLeft - previewArea->horizontalScrollBar()->value();
    const int oy = canvasOffsetY + canvasTop - previewArea->verticalScrollBar()->value();
    const int across = std::max(0, layout.pagesAcross);
    const int down = std::max(0, layout.pagesDown);
    const QRect viewArea(0, 0, canvas.width(), canvas.height());
    CanvasScale scale;
    // Guards every later division by the scale; without it only the sheet pass and the box
    // placement run.
    const bool sized = W > 0 && H > 0 && layout.pageWidth > 0 && layout.pageHeight > 0;
    if (sized) {
        scale.x = double(layout.pageWidth) / W;
        scale.y = double(layout.pageHeight) / H;
    }
    // A sheet with outline and shadow spans W + 5 pixels, from -1 to W + 3, so a pitch of W + 9
    // leaves a gap of 4.
    auto origin = [&](int c, int r) { return QPoint(ox + c * (W + 9), oy + r * (H + 9)); };

    QPainter painter(&canvas);
    painter.fillRect(viewArea, QColor::fromRgb(kField));
    for (int r = 0; r < down; ++r)
        for (int c = 0; c < across; ++c) {
            const QPoint o = origin(c, r);
            const QRect sheet(o.x() - 1, o.y() - 1, W + 5, H + 5);
            if (!sheet.intersects(viewArea))
                continue;
            painter.fillRect(QRect(o.x(), o.y(), W, H), Qt::white);
            painter.setPen(Qt::black);
            painter.setBrush(Qt::NoBrush);
            // A one-pixel pen draws one pixel beyond the given width, so this outline covers -1 to
            // W and just encloses the white area.
            painter.drawRect(QRect(o.x() - 1, o.y() - 1, W + 1, H + 1));
            for (int k = 0; k < 3; ++k) {
                painter.setPen(QColor::fromRgb(kShadow[k]));
                const int x = o.x() + W + 1 + k, y = o.y() + H + 1 + k;
                painter.drawLine(x, o.y() + k, x, y);
                painter.drawLine(o.x() + k, y, x, y);
            }
        }

    if (sized) {
        const cbl::_trect b = layout.GetBorderRect();
        const double s = scale.x;
        for (int r = 0; r < down; ++r)
            for (int c = 0; c < across; ++c) {
                const QPoint o = origin(c, r);
                if (!QRect(o.x() - 1, o.y() - 1, W + 5, H + 5).intersects(viewArea))
                    continue;
                QPen dashes(QColor::fromRgb(kDashes));
                dashes.setStyle(Qt::DashLine);
                painter.setPen(dashes);
                painter.setBrush(Qt::NoBrush);
                const int left = o.x() + int(b.left / s), top = o.y() + int(b.top / s);
                // Right and bottom are measured inwards from the sheet's far edge, so rounding
                // shrinks the margin rather than moving that edge. With W 192, a 100-pixel margin
                // at scale 20.83 becomes 4, giving 188.
                const int right = o.x() + W - int((layout.pageWidth - b.right) / s);
                const int bottom = o.y() + H - int((layout.pageHeight - b.bottom) / s);
                painter.drawRect(QRect(QPoint(left, top), QPoint(right, bottom)));

                if (!imageInfo)
                    continue;
                cbl::_trect src{0, 0, -1, -1}, dst{0, 0, -1, -1};
                // Marks use the share without overlap; the image pass below asks for the same page
                // with the overlap added.
                layout.GetImgRect(c, r, &src, &dst, 0.0);
                const bool lastColumn = c == across - 1, lastRow = r == down - 1;
                cbl::_trect canvasDst{int(dst.left / s), int(dst.top / scale.y), int(dst.right / s),
                                      int(dst.bottom / scale.y)};
                if (glueStrips) {
                    painter.setPen(Qt::NoPen);
                    painter.setBrush(QColor::fromRgb(kDashes));
                    const double g = layout.toPixelsX(0.6, kUnitMillimetre) / s;
                    // Strips, like the cut marks below, come in sheet coordinates and are shifted
                    // by the sheet's origin.
                    for (const cbl::_trect& strip : posterGlueStrips(canvasDst, W, H, g, lastColumn, lastRow))
                        painter.drawRect(QRect(QPoint(strip.left, strip.top), QPoint(strip.right, strip.bottom))
                                             .translated(o));
                }
                if (cutMarks) {
                    painter.setPen(QPen(Qt::black, 0));
                    // Right and bottom step back one printer pixel before scaling, so an edge
                    // exactly on a canvas pixel boundary falls to the pixel before: at scale 20,
                    // 2000 would give 100 but 1999 gives 99.
                    cbl::_trect pulled{canvasDst.left, canvasDst.top, int((dst.right - 1) / s),
                                       int((dst.bottom - 1) / scale.y)};
                    const double L = layout.toPixelsX(10.0, kUnitMillimetre) / s;
                    const double d = layout.toPixelsX(2.0, kUnitMillimetre) / s;
                    for (const PosterLine& line : posterCutMarks(pulled, W, H, L, d, lastColumn, lastRow))
                        painter.drawLine(QPoint(line.x0, line.y0) + o, QPoint(line.x1, line.y1) + o);
                }
            }
    }
    // The painter must be finished before drawShare() writes to the scan lines. Image pixels
    // therefore cover any dashes or marks beneath them.
    painter.end();

    QRect drawn;
    if (sized && imageInfo && image && image->hasPixels() &&
        (image->pixelType == cbl::tPixelType::pixRGBA8 || image->pixelType == cbl::tPixelType::pixRGBA16)) {
        const double bleed = layout.overlapPixels();
        for (int r = 0; r < down; ++r)
            for (int c = 0; c < across; ++c) {
                cbl::_trect src{0, 0, -1, -1}, dst{0, 0, -1, -1};
                layout.GetImgRect(c, r, &src, &dst, bleed);
                // The rectangles start out empty, with right below left, so a page without a share
                // of the image is skipped.
                if (src.right < src.left)
                    continue;
                const QPoint o = origin(c, r);
                const int cx0 = o.x() + int(dst.left / scale.x);
                int cx1 = o.x() + int(dst.right / scale.x);
                const int cy0 = o.y() + int(dst.top / scale.y);
                int cy1 = o.y() + int(dst.bottom / scale.y);
                // A share narrower than one canvas pixel still gets one, as drawShare() would
                // otherwise drop it.
                if (cx1 <= cx0)
                    cx1 = cx0 + 1;
                if (cy1 <= cy0)
                    cy1 = cy0 + 1;
                drawShare(canvas, *image, src, cx0, cy0, cx1, cy1, drawn);
            }
    }
    // Runs once after all shares are drawn, so overlapping areas are not converted twice. The + 1
    // turns QRect's inclusive edges into exclusive ones.
    if (!drawn.isEmpty() && imageInfo && imageInfo->displayTransform)
        cbl::ColorManagement::applyDisplayTransform(imageInfo->displayTransform, &canvas, drawn.left(), drawn.top(),
                                                    drawn.right() + 1, drawn.bottom() + 1, true);

    for (int r = 0; r < down; ++r)
        for (int c = 0; c < across; ++c) {
            // Boxes are indexed row by row. The bounds check covers a list shorter than the
            // current page count.
            const size_t i = size_t(r) * across + c;
            if (i < pageBoxes.size())
                pageBoxes[i]->move(origin(c, r) + QPoint(2, 2));
        }
}
