// The crop dialog's thumbnails: the preview sampled nearest-neighbour into the icon, centred
// right of a transparent stripe, with the image's number as an outlined label.
#include "app/dialogs/crop_dialog.h"

#include "app/views/canvas_geometry.h"
#include "engine/document/editor_colors.h"
#include "engine/document/panorama_base.h"
#include "engine/imaging/editing/pano_image.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTableWidgetItem>

#include <algorithm>

namespace {

// The alpha byte of a Format_ARGB32 pixel.
constexpr uint32_t kOpaque = 0xff000000u;

// Target rows of the picture from the source's rows; 8-byte pixels give their high bytes.
void drawPicture(QImage& picture, const cbl::PanoImage& image, int left, int top, int u, int v, double k,
                 uint32_t background)
{
    // The caller lets only 4 and 8 bytes per pixel through. With 8, each channel is two bytes, low
    // byte first, so red is read from p[2 * 2 + 1] = p[5]; with 4 it is p[2].
    const int step = image.bytesPerPixel;
    const int high = step == 8 ? 1 : 0;
    for (int i = 0; i < v; ++i) {
        // Dividing by the scale leads back to the source: at k = 0.25 target row 10 shows source
        // row 40. The range test below guards against rounding past the last row and against rows
        // outside the icon.
        const int sy = int(i / k);
        if (sy < 0 || sy >= image.height || top + i < 0 || top + i >= picture.height())
            continue;
        const unsigned char* row = image.rows[sy];
        auto* out = reinterpret_cast<uint32_t*>(picture.scanLine(top + i));
        for (int j = 0; j < u; ++j) {
            const int sx = int(j / k);
            const int x = left + j;
            if (sx < 0 || sx >= image.width || x < 0 || x >= picture.width())
                continue;
            const unsigned char* p = row + size_t(sx) * size_t(step);
            const int c = step == 8 ? 2 : 1;
            const uint8_t b = p[high], g = p[c + high], r = p[2 * c + high], a = p[3 * c + high];
            // An alpha of 255 shows the background colour; with other values the pixel is drawn
            // fully opaque, without blending.
            out[x] = a == 255 ? (kOpaque | background) : (kOpaque | uint32_t(r) << 16 | uint32_t(g) << 8 | b);
        }
    }
}

// The number in white, outlined by grey, dark grey and black copies shifted by a pixel.
void drawNumber(QImage& picture, const QFont& font, int t, int number)
{
    const int w = picture.width(), h = picture.height();
    const QString text = QString::number(number);
    QPainter painter(&picture);
    painter.setFont(font);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const struct {
        QRect area;
        QColor colour;
    } layers[] = {
        {QRect(QPoint(t, 1), QPoint(w - 2, h - 1)), QColor(0x90, 0x90, 0x90)},
        {QRect(QPoint(t + 1, 0), QPoint(w - 1, h - 2)), QColor(0x90, 0x90, 0x90)},
        {QRect(QPoint(t + 1, 2), QPoint(w - 1, h)), QColor(0x60, 0x60, 0x60)},
        {QRect(QPoint(t + 2, 1), QPoint(w, h - 1)), QColor(Qt::black)},
        {QRect(QPoint(t + 1, 1), QPoint(w - 1, h - 1)), QColor(Qt::white)},
    };
    // The order of the layers matters: white comes last, so that the shifted copies show only
    // around its edges.
    for (const auto& layer : layers) {
        painter.setPen(layer.colour);
        painter.drawText(layer.area, flags, text);
    }
}

} // namespace

// The table is only asked for its icon size, 80 x 76 without one. The new item is not inserted
// here, so the caller has to put it into a table or delete it.
QTableWidgetItem* CropDialog::createThumbItem(cbl::PanoImage* image, const QString& title, QTableWidget* table,
                                              int number)
{
    const QSize size = table ? table->iconSize() : QSize(80, 76);
    const int w = std::max(1, size.width()), h = std::max(1, size.height());
    // The stripe takes the width beyond a square: 80 x 76 gives 4, and an icon no wider than high
    // gives 0.
    const int t = std::max(0, w - h);
    // The alpha bits are cut off so that the same value serves as transparent for the stripe and,
    // with kOpaque, as solid beside it.
    const uint32_t background = cbl::EditorColors::editor_background & 0xffffff;
    QImage picture(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        auto* out = reinterpret_cast<uint32_t*>(picture.scanLine(y));
        std::fill(out, out + std::min(t, w), background);
        std::fill(out + std::min(t, w), out + w, kOpaque | background);
    }
    // An image that fails this test still gets an item, with the plain background and its number.
    const bool readable = image && image->hasPixels() && image->rows && image->width > 0 && image->height > 0
                          && (image->bytesPerPixel == 4 || image->bytesPerPixel == 8);
    if (readable) {
        // The smaller ratio keeps the proportions and fits both sides. For 304 x 152 pixels in 80
        // x 76 with t = 4, k = min(76 / 304, 76 / 152) = 0.25, so u = 76 and v = 38; below, top =
        // 19 and left = 2 + 2 = 4, just right of the stripe.
        const double k = std::min(double(w - t) / image->width, double(h) / image->height);
        const int u = int(image->width * k), v = int(image->height * k);
        // A very long, narrow image can shrink to less than one pixel on its short side; nothing
        // is drawn then.
        if (v >= 1 && u >= 1) {
            const int top = (h - v) / 2, left = (w - u) / 2 + t / 2;
            drawPicture(picture, *image, left, top, u, v, k, background);
            if (document && document->colorManagement)
                cbl::applyCanvasDisplayTransform(picture, document->colorManagement, left, top,
                                                 std::min(w, left + u), std::min(h, top + v));
        }
    }
    // Drawn after the picture and its colour transform, so the number lies on top and keeps its
    // own colours.
    drawNumber(picture, thumbFont, t, number);
    auto* item = new QTableWidgetItem(QIcon(QPixmap::fromImage(picture)), QString());
    item->setToolTip(title);
    return item;
}
