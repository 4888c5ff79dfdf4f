/*
 * Keeps a 32-bit picture sized to the widget and paints it, forcing every pixel opaque first.
 */
#include "app/shell/docwindow/paint_canvas.h"

#include <QPainter>
#include <cstdint>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

QSize bitmapSize(const QSize& size)
{
    // A QImage with a zero side is null and could not be drawn on.
    return QSize(size.width() > 0 ? size.width() : 10, size.height() > 0 ? size.height() : 10);
}

} // namespace

PaintCanvas::PaintCanvas(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_OpaquePaintEvent);
    image = QImage(bitmapSize(size()), QImage::Format_RGB32);
}

void PaintCanvas::updateBitmapSize()
{
    const QSize wanted = bitmapSize(size());
    if (image.size() != wanted)
        image = QImage(wanted, QImage::Format_RGB32);
}

void PaintCanvas::makeOpaque(QImage& img)
{
    // The pass below handles each pixel as one 32-bit word, so other depths are left alone.
    if (img.depth() != 32)
        return;
    const int w = img.width();
    const int h = img.height();
    const qsizetype stride = img.bytesPerLine();
    uchar* bits = img.bits(); // one detach for the whole pass
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(bits + y * stride);
        int x = 0;
#ifdef __SSE2__
        const __m128i alpha = _mm_set1_epi32(int(0xff000000u));
        // Four pixels at a time; the plain loop takes the rest. A width of 10 gives 8 here and 2
        // there.
        for (; x + 4 <= w; x += 4) {
            auto* p = reinterpret_cast<__m128i*>(row + x);
            _mm_storeu_si128(p, _mm_or_si128(_mm_loadu_si128(p), alpha));
        }
#endif
        for (; x < w; ++x)
            row[x] |= 0xff000000u;
    }
}

void PaintCanvas::paintCanvas()
{
    makeOpaque(image);
    QPainter painter(this);
    // Stretches the picture if the widget was resized since updateBitmapSize.
    painter.drawImage(rect(), image, image.rect());
}

void PaintCanvas::paintEvent(QPaintEvent*) { paintCanvas(); }
