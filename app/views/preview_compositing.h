#pragma once
// Compositing of one image section into the 2-D preview's paint image: nearest-neighbour
// sampling in 1/4096 pixel steps, the display lookup tables and the fourth-byte marker
// (255 = still background, else the transparency written there). Positions and products are
// 64-bit so that gigapixel panoramas do not wrap.
#include <QImage>

#include <cstdint>

namespace cbl {

class PanoImage;
class RenderDestination;

struct _PREVUPDATEINFO {
    int32_t srcWidth = 0, srcHeight = 0;
    int64_t step = 4096; // source pixels per destination pixel in 1/4096 units
    int64_t srcX = 0, srcY = 0;
    QImage* dest = nullptr;
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0; // x1, y1 exclusive
    int32_t useLut = 0;
    PanoImage* lutImage = nullptr;
    PanoImage* nextLutImage = nullptr;
    int32_t blendLuts = 0;
    int32_t keepPainted = 0;
    PanoImage* source = nullptr;
};

// 4096 * (z + 1) for z > 0, 4096 / (1 - z) for z < 0, 4096 for 0.
int64_t previewStep(int zoomStep);
// A scroll value in window pixels as panorama pixels.
int64_t previewScrollToPanorama(int64_t scroll, int zoomStep);

// Fills info's source rectangle for an image at panorama (x, y) of width x height, scrolled
// by (hs, vs) window pixels, drawn into [left, right) x [top, bottom). False when the image
// lies wholly outside; step must already be set.
bool placePreviewImage(_PREVUPDATEINFO& info, int zoomStep, int64_t x, int64_t y, int64_t width, int64_t height,
                       int hs, int vs, int left, int top, int right, int bottom);

// The composite of an 8-bit (4-byte) and of a 16-bit (8-byte, high bytes used) source into
// info.dest (32 bits per pixel), or into target's rows when target is given. Without a source
// or its pixels the rectangle becomes background. background is 0xRRGGBB.
void compositePreview8(const _PREVUPDATEINFO& info, uint32_t background, RenderDestination* target = nullptr);
void compositePreview16(const _PREVUPDATEINFO& info, uint32_t background, RenderDestination* target = nullptr);

// Writes background (fourth byte 255) into [x0, x1) x [y0, y1) of a 32-bit image.
void fillPreviewBackground(QImage* image, int x0, int y0, int x1, int y1, uint32_t background);

} // namespace cbl
