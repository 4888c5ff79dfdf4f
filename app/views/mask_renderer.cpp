/*
 * Paints an image with its transparency shown as a tint and keeps the view steady when the zoom
 * changes. A paint has a fixed order: the picture is rendered with transparency still in the top
 * byte, tintMask turns that byte into colour, and the brush outline and cross are inverted on top.
 * Conversions, scroll bars and zoom share one scale, and a larger scale shows a smaller picture.
 * Scroll positions are in window pixels, so they must be recomputed when the scale changes.
 */
#include "app/views/mask_renderer.h"

#include "app/shell/docwindow/paint_canvas.h"
#include "app/shell/docwindow/scroll_canvas_widget.h"
#include "app/views/canvas_geometry.h"
#include "app/views/canvas_marks.h"
#include "app/views/line_drawer.h"
#include "app/views/mask_brush.h"
#include "engine/document/panorama_base.h"
#include "engine/imaging/editing/pano_image.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace cbl {

namespace {

constexpr double kNoPosition = -10000.0;
constexpr int kMarkerArm = 20;

// Each channel is capped at 255 so that no carry reaches its neighbour: 0xf01020 becomes 0xff5060.
// The top byte is dropped.
inline uint32_t raised(uint32_t p)
{
    const uint32_t r = std::min<uint32_t>(((p >> 16) & 0xff) + 64, 255);
    const uint32_t g = std::min<uint32_t>(((p >> 8) & 0xff) + 64, 255);
    const uint32_t b = std::min<uint32_t>((p & 0xff) + 64, 255);
    return (r << 16) | (g << 8) | b;
}

void invert(LineDrawer& d, double x0, double y0, double x1, double y1)
{
    _tpointd a{x0, y0}, b{x1, y1};
    d.invertLine(&a, &b);
}

} // namespace

MaskRenderer::MaskRenderer(PanoramaBase* doc, ScrollCanvasWidget* canvas, QDialog* dialog)
    : doc(doc), dialog(dialog), font(QStringLiteral("Tahoma"), 7),
      drawer(std::make_unique<LineDrawerQt>(canvas && canvas->paintCanvas ? &canvas->paintCanvas->image : nullptr)),
      brush(std::make_unique<MaskBrush>()), canvas(canvas)
{
    drawer->antiAlias = false;
    brush->setBrushType(0);
    brush->setBrushSize(32);
}

// Defaulted here because the unique_ptr members need the complete drawer and brush types, which
// the header only declares.
MaskRenderer::~MaskRenderer() = default;

void MaskRenderer::updateScrollBars() { updateCanvasScrollBars(canvas, image, scale); }

// The scroll offset is in window pixels, so it is scaled too: x = 10 with hs = 30 at scale 2 gives
// 80.
void MaskRenderer::getImgPos(int x, int y, _tpointd& pos) const
{
    const CanvasView v = canvasView(canvas);
    pos = {x * scale + v.hs * scale, y * scale + v.vs * scale};
}

void MaskRenderer::getWinPos(double ix, double iy, tpoint& pos) const
{
    const CanvasView v = canvasView(canvas);
    pos = {canvasPixel((ix - v.hs * scale) / scale), canvasPixel((iy - v.vs * scale) / scale)};
}

void MaskRenderer::tintMask(QImage& bitmap, int W, int H, int maskColour)
{
    if (bitmap.depth() != 32)
        return;
    W = std::min(W, bitmap.width());
    H = std::min(H, bitmap.height());
    const uint32_t colour = uint32_t(maskColour) & 0xffffff;
    for (int r = 0; r < H; ++r) {
        auto* row = reinterpret_cast<uint32_t*>(bitmap.scanLine(r));
        for (int c = 0; c < W; ++c) {
            const uint32_t p = row[c];
            // Partial transparency counts as unmasked here; a top byte of 254 gets no tint.
            if ((p >> 24) != 255)
                row[c] = p & 0xffffff;
            else if ((((r >> 3) + (c >> 3)) & 1) != 0)
                row[c] = (p >> 1) & colour & 0x7f7f7f;
            else
                row[c] = raised(p) & colour;
        }
    }
}

void MaskRenderer::drawBrushOutline(QImage& bitmap, int vw, int vh)
{
    const bool inView = brushPos.x > kNoPosition && brushPos.x >= 0 && brushPos.x < vw && brushPos.y >= 0 &&
                        brushPos.y < vh;
    if (!inView)
        return;
    if (brush->type == 1) {
        const double side = brush->size / scale;
        // Keeps the conversion to int in range when the scale is tiny.
        if (std::fabs(side) < 1e9)
            invertSquareOutline(bitmap, brushPos.x, brushPos.y, int(side));
    } else {
        invertRoundOutline(bitmap, brushPos.x, brushPos.y, brush->size * 0.5 / scale);
    }
}

void MaskRenderer::renderCanvas(QImage& bitmap, const QRect& rect)
{
    const CanvasView v = canvasView(canvas);
    int W = 0, H = 0;
    if (!renderCanvasPicture(bitmap, rect, image, scale, v, doc ? doc->colorManagement : nullptr, W, H,
                             CanvasTransparency::kept))
        return;
    if (!image)
        return;
    tintMask(bitmap, W, H, maskColour);
    drawBrushOutline(bitmap, v.vw, v.vh);
    if (markerPos.x > kNoPosition) {
        // The lines stop before their far ends: 40 pixels each, the centre shared.
        drawer->image = &bitmap;
        const double x = markerPos.x, y = markerPos.y;
        invert(*drawer, x - kMarkerArm, y, x + kMarkerArm, y);
        invert(*drawer, x, y - kMarkerArm, x, y + kMarkerArm);
    }
}

void MaskRenderer::setScale(double s)
{
    // Written as a negation so that NaN is refused as well.
    if (!(s > 0.0) || !std::isfinite(s))
        return;
    const double old = scale;
    const CanvasView before = canvasView(canvas);
    const double rx = before.hmax > 0 ? double(before.hs) / before.hmax : 0.0;
    const double ry = before.vmax > 0 ? double(before.vs) / before.vmax : 0.0;
    // Each axis on its own: the brush where there is one, else the marker.
    const double ax = brushPos.x > kNoPosition ? brushPos.x : markerPos.x > kNoPosition ? markerPos.x : -1.0;
    const double ay = brushPos.y > kNoPosition ? brushPos.y : markerPos.y > kNoPosition ? markerPos.y : -1.0;
    scale = s;
    if (s == old)
        return;
    // The old view was read before this call and the new one is read after it, so each range
    // belongs to its own scale.
    updateScrollBars();
    const CanvasView after = canvasView(canvas);
    if (ax >= 0.0 && image) {
        const int px = int(ax), py = int(ay);
        // Solves for the scroll that leaves the same image point under px: px = 100, hs = 50 and
        // old scale 2 is image x 300, so scale 1 needs 300 - 100 = 200.
        setCanvasScroll(canvas, true, int((px * old + before.hs * old) / s - px));
        setCanvasScroll(canvas, false, int((py * old + before.vs * old) / s - py));
        return;
    }
    setCanvasScroll(canvas, true, zoomedScroll(before.hmax, after.hmax, rx));
    setCanvasScroll(canvas, false, zoomedScroll(before.vmax, after.vmax, ry));
}

} // namespace cbl
