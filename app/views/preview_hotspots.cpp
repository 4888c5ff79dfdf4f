// Hotspot bitmaps over the preview: flat ones blended at their own pixel size, embedded ones
// projected onto the panorama surface.
#include "app/views/preview_projection.h"
#include "app/views/preview_renderer.h"
#include "app/views/renderer_2d.h"
#include "app/views/renderer_2d_window.h"

#include "app/views/display_props.h"
#include "common/hotspot_record.h"
#include "engine/document/layers/hotspots.h"
#include "engine/document/panorama_base.h"
#include "engine/imaging/destinations/render_in_qimage.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/render/render_image.h"
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>

namespace cbl {

namespace {

// Blends rows of 4-byte pixels (the fourth their transparency) whose top-left lies at window
// (x0, y0) into [fromX, toX) x [fromY, toY) of paint; transparency is the hotspot's percent.
// The paint pixel's fourth byte stays.
template <class RowOf>
void blendRows(QImage& paint, RowOf rowOf, int x0, int y0, int fromX, int toX, int fromY, int toY, int transparency)
{
    const int opacity = int(std::floor((100 - transparency) * 2.55 + 0.5));
    for (int y = fromY; y < toY; ++y) {
        const unsigned char* s = rowOf(y - y0) + size_t(fromX - x0) * 4;
        unsigned char* d = paint.scanLine(y) + size_t(fromX) * 4;
        for (int x = fromX; x < toX; ++x, s += 4, d += 4) {
            const int a = s[3];
            if (transparency < 1) {
                for (int c = 0; c < 3; ++c)
                    d[c] = static_cast<unsigned char>((d[c] * a + s[c] * (255 - a) + 127) / 255);
            } else {
                const int q = ((255 - a) * opacity + 127) >> 8;
                for (int c = 0; c < 3; ++c)
                    d[c] = static_cast<unsigned char>((d[c] * (255 - q) + s[c] * q + 127) / 255);
            }
        }
    }
}

// A bitmap centred on window (cx, cy), clipped to [left, paint width) x [top, paint height).
void blendFlat(QImage& paint, const PanoImage& bitmap, int cx, int cy, int left, int top, int transparency)
{
    const int x0 = cx - bitmap.width / 2, y0 = cy - bitmap.height / 2;
    const int fromX = std::max(x0, std::max(left, 0)), toX = std::min(x0 + bitmap.width, paint.width());
    const int fromY = std::max(y0, std::max(top, 0)), toY = std::min(y0 + bitmap.height, paint.height());
    blendRows(paint, [&](int row) { return bitmap.rows[row]; }, x0, y0, fromX, toX, fromY, toY, transparency);
}

bool flatBitmap(const PanoImage* p)
{
    return p && p->hasPixels() && p->rows && p->bytesPerPixel == 4 && p->width > 0 && p->height > 0;
}

constexpr uint32_t kEmpty = 0xFF000000u; // fourth byte 255: nothing there

// An embedded hotspot placed on the panorama, projected into a scratch image over the window
// box its outline spans, then blended into paint like a flat one.
void blendEmbedded(QImage& paint, PanoramaBase* doc, DisplayProps* view, hotSpotv3* spot,
                   const PreviewPlacement& place, int left, int top, int transparency)
{
    InputImage* image = spot->image;
    PanoImage* pixels = image->fullImage;
    if (!flatBitmap(pixels))
        return;
    tpoint panoSize;
    panoSize.x = doc->docWidth;
    panoSize.y = doc->docHeight;
    _tFOVSection full = place.full;
    Hotspots::getOrientation3D(image, inputFull, spot, &full, place.kind, panoSize);

    // Only the box the outline spans is projected (a few pixels more for the curved edges).
    std::vector<_t2DR> outline;
    full = place.full;
    Renderer2D::getOutlinePath(place.kind, &full, view, image, inputFull, paint.width(), paint.height(), outline);
    double x0 = paint.width(), y0 = paint.height(), x1 = -1.0, y1 = -1.0;
    for (const _t2DR& p : outline)
        if (std::isfinite(p.x) && std::isfinite(p.y))
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    constexpr int kMargin = 4;
    const int bx0 = std::max({int(std::floor(std::max(x0, -1e6))) - kMargin, left, 0});
    const int by0 = std::max({int(std::floor(std::max(y0, -1e6))) - kMargin, top, 0});
    const int bx1 = std::min(int(std::ceil(std::min(x1, 1e6))) + kMargin, paint.width());
    const int by1 = std::min(int(std::ceil(std::min(y1, 1e6))) + kMargin, paint.height());
    if (bx0 >= bx1 || by0 >= by1)
        return;
    const view2d::ScrollState window = view2d::scrollState(view);
    _tFOVSection box;
    full = place.full;
    Renderer2D::getCurrentViewSection(place.kind, window.totalW, window.totalH, window.scrollX + bx0,
                                      window.scrollY + by0, bx1 - bx0, by1 - by0, &box, &full);

    QImage scratch(bx1 - bx0, by1 - by0, QImage::Format_ARGB32);
    scratch.fill(kEmpty);
    std::vector<RenderImage> list;
    list.emplace_back(image, inputFull, pixels, false, modeBicubicAlpha, nullptr, false);
    RenderInQImage destination(&scratch);
    tImageDimension size;
    size.setSize(scratch.width(), scratch.height());
    size.setPixelType(tPixelType::pixRGBA8);
    Renderer::projectImages(list, &destination, size, nullptr, nullptr, &box, place.kind, nullptr, nullptr, nullptr,
                            blendAlphaOver, 0, 0);
    // Empty scratch pixels leave the paint as it is.
    blendRows(paint, [&](int row) { return scratch.constScanLine(row); }, bx0, by0, bx0, bx1, by0, by1, transparency);
}

} // namespace

void PreviewRenderer::DrawBitmapHotspots(_PREVUPDATEINFO* info, PanoramaBase* doc, DisplayProps* view, int left,
                                         int top)
{
    if (!info || !info->dest || !doc || !doc->hotspots || !view)
        return;
    const auto size = doc->SizeUpdate();
    const int hs = view->scrollValue(true), vs = view->scrollValue(false);
    QImage& paint = *info->dest;
    const PreviewPlacement place = hotspotPlacement(doc, view, paint.width(), paint.height());
    for (hotSpotv3* spot : doc->hotspots->list) {
        if (!spot || !spot->image)
            continue;
        const int transparency =
            std::clamp(view->hoverHotspot == spot ? spot->hoverTransparency : spot->transparency, 0, 100);
        if (spot->bitmapMode == 1) {
            blendEmbedded(paint, doc, view, spot, place, left, top, transparency);
            continue;
        }
        const PanoImage* bitmap = spot->image->workImage ? spot->image->workImage : spot->image->fullImage;
        if (!flatBitmap(bitmap))
            continue;
        const int cx = view->toView(int(spot->x * size.first)) - hs;
        const int cy = view->toView(int(spot->y * size.second)) - vs;
        blendFlat(paint, *bitmap, cx, cy, left, top, transparency);
    }
}

} // namespace cbl
