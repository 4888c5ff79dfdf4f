/*
 * Keeps a 32-bit image as the widget's content and stretches it over the whole widget at each
 * paint, with every pixel's alpha forced to full first.
 */
#include "app/shell/paint_canvas.h"

#include <QPainter>
#include <cstdint>

namespace {

QSize bitmapSize(const QSize& size)
{
    // A side of 0 becomes 10, so the image is never null: a 0 x 300 widget gets a 10 x 300 image.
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
    // A new image starts with undefined pixels; the old content is not carried over.
    if (image.size() != wanted)
        image = QImage(wanted, QImage::Format_RGB32);
}

void PaintCanvas::makeOpaque(QImage& img)
{
    if (img.depth() != 32)
        return;
    const int w = img.width();
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(img.scanLine(y));
        for (int x = 0; x < w; ++x)
            row[x] |= 0xff000000u;
    }
}

void PaintCanvas::paintCanvas()
{
    makeOpaque(image);
    QPainter painter(this);
    painter.drawImage(rect(), image, image.rect());
}

void PaintCanvas::paintEvent(QPaintEvent*) { paintCanvas(); }
