/*
 * Draws the scrolled and zoomed view of an image into a 32-bit bitmap and fits the canvas's scroll
 * bars to the image. The scale is the number of image pixels per view pixel, so larger values show
 * more of the image. renderCanvasPicture turns scroll positions into image offsets, and
 * sampleCanvasImage clips the area and picks the code for the pixel type. The templates above them
 * copy the nearest pixel for each position, and the display colour transform comes last.
 */
#include "app/views/canvas_geometry.h"

#include "app/shell/docwindow/scroll_canvas_widget.h"
#include "common/pixel_convert.h"
#include "engine/document/editor_colors.h"
#include "engine/imaging/buffers/image_data.h"
#include "engine/imaging/color/color_management.h"

#include <QImage>
#include <QScrollBar>

#include <algorithm>

namespace cbl {

namespace {

// Image index of bitmap position i, or -1 outside 0 .. size - 1; truncation as (int)v.
inline int sampleIndex(double v, int size)
{
    // Truncation goes towards zero, so values between -1 and 0 still give index 0. With size 100,
    // 99.9 gives 99 and 100.0 gives -1. Testing before the cast also keeps huge values and NaN
    // from being converted.
    return v > -1.0 && v < size ? static_cast<int>(v) : -1;
}

// Nothing is masked, so each argument must be within 0 to 255 or it spills into its neighbour.
inline uint32_t word(unsigned t, unsigned r, unsigned g, unsigned b) { return (t << 24) | (r << 16) | (g << 8) | b; }

// The pixel as 0xTTRRGGBB, TT its transparency.
template <typename P> inline uint32_t packed(const P& p)
{
    if constexpr (std::is_same_v<P, pixRGBA8>) {
        return word(p.A, p.R, p.G, p.B);
    } else if constexpr (std::is_same_v<P, pixRGBA16>) {
        // Keeps the high byte of each channel: 0x1234 becomes 0x12.
        return word(p.A >> 8, p.R >> 8, p.G >> 8, p.B >> 8);
    } else if constexpr (std::is_same_v<P, pixRGBA15>) {
        // The colours are signed with 32767 as full value, which the shift by 7 maps to 255;
        // negative values become 0. The A channel is read as unsigned 16 bits instead and
        // therefore shifted by 8.
        auto high = [](int16_t v) { return unsigned(std::max<int>(v, 0) >> 7); };
        return word(uint16_t(p.A) >> 8, high(p.R), high(p.G), high(p.B));
    } else if constexpr (std::is_same_v<P, pixRGB8>) {
        // Without an A channel the pixel counts as opaque, which is 0 in the top byte.
        return word(0, p.R, p.G, p.B);
    } else if constexpr (std::is_same_v<P, pixGray8>) {
        return word(0, p.V, p.V, p.V);
    } else {
        // The remaining types, half and float among them, take the way through convert to 8 bits.
        pixRGBA8 d;
        convert(p, d);
        return word(d.A, d.R, d.G, d.B);
    }
}

// Nothing is blended here. In background mode only a top byte of 255 is replaced: 0xFF102030 gives
// the background, while 0xFE102030 gives 0x102030 in full strength.
template <CanvasTransparency T> inline uint32_t shown(uint32_t w, uint32_t background)
{
    if constexpr (T == CanvasTransparency::kept)
        return w;
    else if constexpr (T == CanvasTransparency::background)
        return (w >> 24) == 255 ? background : w & 0xffffff;
    else
        return w & 0xffffff;
}

// Expects bounds already clipped to the bitmap, with x1 and y1 exclusive. The transparency mode is
// a template parameter, so it is not tested again for each pixel.
template <typename P, CanvasTransparency T>
void sampleRowsAs(QImage& bitmap, int x0, int y0, int x1, int y1, const tbaseImageData& image,
                const CanvasSampling& s, uint32_t background)
{
    // Fetched once before the loop, as bits() first detaches a bitmap that shares its data.
    uchar* bits = bitmap.bits();
    const qsizetype stride = bitmap.bytesPerLine();
    for (int r = y0; r < y1; ++r) {
        auto* out = reinterpret_cast<uint32_t*>(bits + r * stride);
        // The 0.5 rounds to the nearest row: with origin 0, step 2 and offset 10, r = 3 gives 16.5
        // and so row 16. A row outside the image is filled with background in one go.
        const int iy = sampleIndex((r - s.originY) * s.step + s.offsetY + 0.5, image.height);
        if (iy < 0) {
            std::fill(out + x0, out + x1, background);
            continue;
        }
        const P* row = image.row<P>(iy);
        for (int c = x0; c < x1; ++c) {
            const int ix = sampleIndex((c - s.originX) * s.step + s.offsetX + 0.5, image.width);
            out[c] = ix < 0 ? background : shown<T>(packed(row[ix]), background);
        }
    }
}

template <typename P>
void sampleRows(QImage& bitmap, int x0, int y0, int x1, int y1, const tbaseImageData& image,
                const CanvasSampling& s, uint32_t background)
{
    // Turns the run-time mode into a template argument once per call; any value not listed is
    // treated as cleared.
    switch (s.transparency) {
    case CanvasTransparency::kept:
        sampleRowsAs<P, CanvasTransparency::kept>(bitmap, x0, y0, x1, y1, image, s, background);
        break;
    case CanvasTransparency::background:
        sampleRowsAs<P, CanvasTransparency::background>(bitmap, x0, y0, x1, y1, image, s, background);
        break;
    default: sampleRowsAs<P, CanvasTransparency::cleared>(bitmap, x0, y0, x1, y1, image, s, background); break;
    }
}

} // namespace

// A null canvas yields a CanvasView as constructed, so callers need no test of their own.
CanvasView canvasView(const ScrollCanvasWidget* canvas)
{
    CanvasView v;
    if (!canvas)
        return v;
    const QScrollBar* h = canvas->horizontalScrollBar();
    const QScrollBar* b = canvas->verticalScrollBar();
    v.hs = h ? h->value() : 0;
    v.hmax = h ? h->maximum() : 0;
    v.vs = b ? b->value() : 0;
    v.vmax = b ? b->maximum() : 0;
    v.vw = canvas->viewport()->width();
    v.vh = canvas->viewport()->height();
    return v;
}

// The scroll bar limits the value to its current range, so after a change of image or scale
// updateCanvasScrollBars has to run first.
void setCanvasScroll(ScrollCanvasWidget* canvas, bool horizontal, int value)
{
    if (!canvas)
        return;
    (horizontal ? canvas->horizontalScrollBar() : canvas->verticalScrollBar())->setValue(value);
    canvas->viewport()->update();
}

void updateCanvasScrollBars(ScrollCanvasWidget* canvas, const tbaseImageData* image, double scale)
{
    if (!canvas)
        return;
    const CanvasView v = canvasView(canvas);
    QScrollBar* h = canvas->horizontalScrollBar();
    QScrollBar* b = canvas->verticalScrollBar();
    // Also keeps a scale of zero out of the divisions below. With nothing to show, the content
    // counts as 10 pixels, which leaves no scroll range in a viewport of at least that size.
    const bool shown = image && scale > 0.0;
    const int contentW = shown ? static_cast<int>(image->width / scale) : 10;
    const int contentH = shown ? static_cast<int>(image->height / scale) : 10;
    // The range is the part that does not fit: an image 4000 wide at scale 2.5 takes 1600 pixels,
    // so a viewport of 1000 scrolls from 0 to 600.
    h->setRange(0, std::max(0, contentW - v.vw));
    h->setPageStep(v.vw);
    b->setRange(0, std::max(0, contentH - v.vh));
    b->setPageStep(v.vh);
    if (!shown) {
        h->setValue(0);
        b->setValue(0);
        canvas->viewport()->update();
    }
}

bool canvasCanRead(const tbaseImageData* image)
{
    return image && image->hasPixels() && image->rows && image->width > 0 && image->height > 0;
}

void sampleCanvasImage(QImage& bitmap, int x0, int y0, int x1, int y1, const tbaseImageData* image,
                       const CanvasSampling& s, uint32_t background)
{
    // The rows are written as 32-bit words, so a bitmap of another depth is left untouched.
    if (bitmap.depth() != 32)
        return;
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, bitmap.width());
    y1 = std::min(y1, bitmap.height());
    if (x0 >= x1 || y0 >= y1)
        return;
    // A top byte of 0 means opaque here, so the background always is.
    background &= 0xffffff;
    if (!canvasCanRead(image)) {
        uchar* bits = bitmap.bits();
        for (int r = y0; r < y1; ++r) {
            auto* out = reinterpret_cast<uint32_t*>(bits + r * bitmap.bytesPerLine());
            std::fill(out + x0, out + x1, background);
        }
        return;
    }
    switch (image->pixelType) {
    case tPixelType::pixRGBA8: sampleRows<pixRGBA8>(bitmap, x0, y0, x1, y1, *image, s, background); break;
    case tPixelType::pixRGBA16: sampleRows<pixRGBA16>(bitmap, x0, y0, x1, y1, *image, s, background); break;
    case tPixelType::pixRGBA15: sampleRows<pixRGBA15>(bitmap, x0, y0, x1, y1, *image, s, background); break;
    case tPixelType::pixRGBAHalf: sampleRows<pixRGBAHalf>(bitmap, x0, y0, x1, y1, *image, s, background); break;
    case tPixelType::pixRGBAFloat: sampleRows<pixRGBAFloat>(bitmap, x0, y0, x1, y1, *image, s, background); break;
    case tPixelType::pixRGB8: sampleRows<pixRGB8>(bitmap, x0, y0, x1, y1, *image, s, background); break;
    case tPixelType::pixGray8: sampleRows<pixGray8>(bitmap, x0, y0, x1, y1, *image, s, background); break;
    // A pixel type not listed is drawn as background: the call with a null image ends in the fill
    // above and goes no deeper.
    default: sampleCanvasImage(bitmap, x0, y0, x1, y1, nullptr, s, background); break;
    }
}

void applyCanvasDisplayTransform(QImage& bitmap, ColorManagement* colours, int x0, int y0, int x1, int y1)
{
    if (colours && x0 < x1 && y0 < y1)
        ColorManagement::applyDisplayTransform(colours->displayTransform, &bitmap, x0, y0, x1, y1, true);
}

bool renderCanvasPicture(QImage& bitmap, const QRect& rect, const tbaseImageData* image, double scale,
                         const CanvasView& view, ColorManagement* colours, int& W, int& H,
                         CanvasTransparency transparency)
{
    // Cleared first, so that a caller reads 0 by 0 when the result is false.
    W = H = 0;
    if (bitmap.isNull() || rect.left() < 0 || rect.top() < 0 || rect.right() > bitmap.width() ||
        rect.bottom() > bitmap.height())
        return false;
    // QRect's right() is the last column inside, hence the 1: columns 0 to 799 give 800. The
    // rectangle only supplies the size, as drawing starts at the bitmap's origin.
    W = std::min(rect.right() - rect.left() + 1, bitmap.width());
    H = std::min(rect.bottom() - rect.top() + 1, bitmap.height());
    // Scroll positions count view pixels and are converted to image pixels: position 100 at scale
    // 2.5 starts at image column 250.
    const CanvasSampling s{scale, view.hs * scale, view.vs * scale, 0.0, 0.0, transparency};
    sampleCanvasImage(bitmap, 0, 0, W, H, image, s, EditorColors::editor_background);
    applyCanvasDisplayTransform(bitmap, colours, 0, 0, W, H);
    // An unreadable image is no failure; the area then holds plain background.
    return true;
}

} // namespace cbl
