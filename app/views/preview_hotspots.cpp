// Hotspot bitmaps over the preview: flat ones blended at their own pixel size.
#include "app/views/preview_renderer.h"

#include "app/views/display_props.h"
#include "common/hotspot_record.h"
#include "engine/document/layers/hotspots.h"
#include "engine/document/panorama_base.h"
#include "engine/imaging/editing/pano_image.h"

#include <algorithm>
#include <cmath>

namespace cbl {

namespace {

// Blends a bitmap (4 bytes a pixel, the fourth its transparency) centred on window (cx, cy)
// into [left, paint width) x [top, paint height); transparency is the hotspot's percent.
void blendFlat(QImage& paint, const PanoImage& bitmap, int cx, int cy, int left, int top, int transparency)
{
    const int x0 = cx - bitmap.width / 2, y0 = cy - bitmap.height / 2;
    const int fromX = std::max(x0, std::max(left, 0)), toX = std::min(x0 + bitmap.width, paint.width());
    const int fromY = std::max(y0, std::max(top, 0)), toY = std::min(y0 + bitmap.height, paint.height());
    const int opacity = int(std::floor((100 - transparency) * 2.55 + 0.5));
    for (int y = fromY; y < toY; ++y) {
        const unsigned char* s = bitmap.rows[y - y0] + size_t(fromX - x0) * 4;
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

bool flatBitmap(const PanoImage* p)
{
    return p && p->hasPixels() && p->rows && p->bytesPerPixel == 4 && p->width > 0 && p->height > 0;
}

} // namespace

void PreviewRenderer::DrawBitmapHotspots(_PREVUPDATEINFO* info, PanoramaBase* doc, DisplayProps* view, int left,
                                         int top)
{
    if (!info || !info->dest || !doc || !doc->hotspots || !view)
        return;
    const auto size = doc->SizeUpdate();
    const int hs = view->scrollValue(true), vs = view->scrollValue(false);
    for (hotSpotv3* spot : doc->hotspots->list) {
        // Embedded bitmaps need the projection onto the panorama surface, not drawn here.
        if (!spot || !spot->image || spot->bitmapMode != 0)
            continue;
        const PanoImage* bitmap = spot->image->workImage ? spot->image->workImage : spot->image->fullImage;
        if (!flatBitmap(bitmap))
            continue;
        const int transparency = view->hoverHotspot == spot ? spot->hoverTransparency : spot->transparency;
        const int cx = view->toView(int(spot->x * size.first)) - hs;
        const int cy = view->toView(int(spot->y * size.second)) - vs;
        blendFlat(*info->dest, *bitmap, cx, cy, left, top, std::clamp(transparency, 0, 100));
    }
}

} // namespace cbl
