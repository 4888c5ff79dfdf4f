#pragma once
// The view geometry every dialog canvas shares: a double scale in image pixels per window
// pixel, the scroll values as offsets in window pixels, the scroll-bar ranges and the
// nearest-neighbour picture of the image.
#include <QRect>

#include <cstdint>

class QImage;
class ScrollCanvasWidget;

namespace cbl {

class ColorManagement;
class tbaseImageData;

// Scroll values and viewport of a canvas; zeros without a canvas, a value 0 without a bar.
struct CanvasView {
    int hs = 0, vs = 0;     // scroll values
    int hmax = 0, vmax = 0; // scroll maxima
    int vw = 0, vh = 0;     // viewport size
};
CanvasView canvasView(const ScrollCanvasWidget* canvas);

// ix = (wx + scroll) * scale and back; marks become pixels at (int)(v + 0.5).
inline double canvasToImage(double window, int scroll, double scale) { return (window + scroll) * scale; }
inline double canvasToWindow(double image, int scroll, double scale) { return image / scale - scroll; }
inline int canvasPixel(double v) { return static_cast<int>(v + 0.5); }

// Ranges 0 .. (int)(side / scale) - viewport (0 .. 10 - viewport without an image), page
// steps the viewport; without an image both values go to 0 and the canvas is updated.
void updateCanvasScrollBars(ScrollCanvasWidget* canvas, const tbaseImageData* image, double scale);
// A scroll value after a zoom without an anchor: centred when the axis gains a range,
// else at the same ratio of the new maximum.
inline int zoomedScroll(int oldMax, int newMax, double ratio)
{
    return oldMax == 0 && newMax > 0 ? int(newMax * 0.5 + 0.5) : int(ratio * newMax + 0.5);
}
// Sets a scroll value and updates the canvas.
void setCanvasScroll(ScrollCanvasWidget* canvas, bool horizontal, int value);

// Whether an image has rows the canvases can read.
bool canvasCanRead(const tbaseImageData* image);

// What becomes of an image pixel's transparency byte (255 empty; 16-bit pixels by their
// high byte, half and float through the pixel conversion, 0 for types without one).
enum class CanvasTransparency {
    cleared,    // top byte 0
    kept,       // top byte the transparency
    background, // top byte 0, empty pixels the background colour
};

// Bitmap pixel (c, r) shows image column (int)((c - originX) * step + offsetX + 0.5), row likewise.
struct CanvasSampling {
    double step = 1.0;
    double offsetX = 0.0;
    double offsetY = 0.0;
    double originX = 0.0;
    double originY = 0.0;
    CanvasTransparency transparency = CanvasTransparency::cleared;
};
// Fills bitmap columns x0 .. x1 - 1 of rows y0 .. y1 - 1 (clipped to the bitmap), colours
// with the transparency as sampling says; background (top byte clear) outside the image or
// without pixels. 16-bit pixels show their high bytes, half and float pixels their values
// clamped to 0 .. 1.
void sampleCanvasImage(QImage& bitmap, int x0, int y0, int x1, int y1, const tbaseImageData* image,
                       const CanvasSampling& sampling, uint32_t background);

// The document's display transform over [x0, x1) x [y0, y1), when colour management is on.
void applyCanvasDisplayTransform(QImage& bitmap, ColorManagement* colours, int x0, int y0, int x1, int y1);

// The picture step of a canvas paint: rows 0 .. H - 1 and columns 0 .. W - 1 of the bitmap
// show the image at the view's scale and scroll, in the editor background outside it.
// False (nothing drawn) when rect lies outside the bitmap; W and H are returned.
bool renderCanvasPicture(QImage& bitmap, const QRect& rect, const tbaseImageData* image, double scale,
                         const CanvasView& view, ColorManagement* colours, int& W, int& H,
                         CanvasTransparency transparency = CanvasTransparency::cleared);

} // namespace cbl
