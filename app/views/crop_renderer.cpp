/*
 * Paints an image, centred on an axis where it is smaller than the bitmap, and two thin red rings
 * for its crop circle. The picture and the circle both take their position from offset, which
 * keeps them aligned. getCropCircleInCanvas needs the bitmap's size, so renderCanvas records the
 * bitmap before it asks for the circle. setScale changes the scale first, then the scroll ranges,
 * then the scroll values.
 */
#include "app/views/crop_renderer.h"

#include "app/shell/docwindow/paint_canvas.h"
#include "app/shell/docwindow/scroll_canvas_widget.h"
#include "app/views/canvas_geometry.h"
#include "app/views/canvas_marks.h"
#include "app/views/line_drawer.h"
#include "engine/document/input_image.h"
#include "engine/document/panorama_base.h"
#include "engine/imaging/editing/pano_image.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace cbl {

namespace {
constexpr double kTwoPi = 6.283185307179586;
constexpr int kRingColour = 0xff0000;
constexpr double kRingHalfGap = 0.3;
} // namespace

CropRenderer::CropRenderer(PanoramaBase* doc, ScrollCanvasWidget* canvas, QDialog* dialog)
    : doc(doc), canvas(canvas),
      drawer(std::make_unique<LineDrawerQt>(canvas && canvas->paintCanvas ? &canvas->paintCanvas->image : nullptr)),
      dialog(dialog)
{
    drawer->antiAlias = true;
}

CropRenderer::~CropRenderer() = default;

void CropRenderer::updateScrollBars() { updateCanvasScrollBars(canvas, image, scale); }

// An image 1000 wide at scale 2 shows 500 pixels, so in an 800-wide bitmap its edge lies at 150.
// At scale 1 it is wider than the bitmap and the edge follows the scroll value.
int CropRenderer::offset(int bitmapSide, int imageSide, int scroll) const
{
    const double shown = imageSide / scale;
    return bitmapSide > shown ? int((bitmapSide - shown) * 0.5) : -scroll;
}

bool CropRenderer::getCropCircleInCanvas(_tpointd* centre, double* radius)
{
    if (!canvasImage || !image || !doc)
        return false;
    const CanvasView v = canvasView(canvas);
    const int ox = offset(canvasImage->width(), image->width, v.hs);
    const int oy = offset(canvasImage->height(), image->height, v.vs);
    if (imageIndex < 0 || imageIndex >= int(doc->images.size()) || !doc->images[size_t(imageIndex)])
        return false;
    const _CircularCrop& crop = doc->images[size_t(imageIndex)]->projection;
    const double w = image->width, h = image->height;
    // The crop radius is a fraction of half the shorter side: 4000 x 3000 with radius 1 at scale 5
    // gives 300 window pixels.
    if (radius)
        *radius = std::min(w, h) * 0.5 * crop.radius / scale;
    if (centre)
        *centre = {w * crop.centreX / scale + ox, h * crop.centreY / scale + oy};
    return true;
}

void CropRenderer::renderCanvas(QImage& bitmap, const QRect& rect)
{
    if (bitmap.isNull())
        return;
    canvasImage = &bitmap;
    CanvasView v = canvasView(canvas);
    if (image) {
        // The picture step subtracts scroll values, so the offset goes in negated: a centring
        // offset of 150 becomes a scroll of -150.
        v.hs = -offset(bitmap.width(), image->width, v.hs);
        v.vs = -offset(bitmap.height(), image->height, v.vs);
    }
    int W = 0, H = 0;
    if (!renderCanvasPicture(bitmap, rect, image, scale, v, doc ? doc->colorManagement : nullptr, W, H,
                             CanvasTransparency::background))
        return;

    _tpointd c;
    double r = 0.0;
    if (!getCropCircleInCanvas(&c, &r))
        return;
    // No ring for a crop not in force, nor for one that cannot reach the bitmap.
    if (!(r > 0.0) || !std::isfinite(r) || !std::isfinite(c.x) || !std::isfinite(c.y))
        return;
    if (c.x - r > bitmap.width() || c.y - r > bitmap.height() || c.x + r < 0 || c.y + r < 0)
        return;
    // Distance to the farthest bitmap corner: when even that lies inside the ring by over 2
    // pixels, the bitmap shows none of it.
    const double farX = std::max(std::fabs(c.x), std::fabs(c.x - bitmap.width()));
    const double farY = std::max(std::fabs(c.y), std::fabs(c.y - bitmap.height()));
    if (std::hypot(farX, farY) < r - 2.0)
        return;
    drawer->image = &bitmap;
    const int n = ringSteps(r);
    for (int k = 0; k <= n; ++k) {
        const double a = kTwoPi * k / n;
        const double ca = std::cos(a), sa = std::sin(a);
        drawer->setPixel(c.x + (r - kRingHalfGap) * ca, c.y + (r - kRingHalfGap) * sa, kRingColour);
        drawer->setPixel(c.x + (r + kRingHalfGap) * ca, c.y + (r + kRingHalfGap) * sa, kRingColour);
    }
}

void CropRenderer::setScale(double s)
{
    if (!(s > 0.0) || !std::isfinite(s))
        return;
    const double old = scale;
    const CanvasView v = canvasView(canvas);
    // The corner in image pixels, taken with the old scale: scroll 100 at scale 2 is 200, which
    // becomes scroll 50 at scale 4.
    const double left = v.hs * old, top = v.vs * old;
    scale = s;
    if (s != old)
        updateScrollBars();
    setCanvasScroll(canvas, true, int(left / s + 0.5));
    setCanvasScroll(canvas, false, int(top / s + 0.5));
}

} // namespace cbl
