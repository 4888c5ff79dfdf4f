/*
 * Paints a thumbnail into one ARGB32 image in steps that build on each other: background, sampled
 * picture, display transform, number. The transform runs before the number is drawn, so the number
 * keeps its fixed colours. One sampling template serves four pixel types through the colourOf
 * overloads. Picture coordinates may reach past the icon, so both the sampling and the transformed
 * area are clipped to it.
 */
#include "app/dialogs/keypoint_thumb.h"

#include "common/pixel_types.h"
#include "engine/imaging/color/color_management.h"
#include "engine/imaging/editing/pano_image.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace cbl::kplists {

namespace {

// Each channel must already lie in 0 to 255, as a larger value would spill into its neighbour.
uint32_t opaque(uint32_t r, uint32_t g, uint32_t b) { return 0xff000000u | (r << 16) | (g << 8) | b; }

// Clamping comes first, so values outside 0 to 1 cannot overflow the byte; 0.5 becomes 128.
uint32_t toByte(double v) { return uint32_t(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); }

uint32_t colourOf(const pixRGBA8& p) { return opaque(p.R, p.G, p.B); }
// Keeps the high byte, so 65535 becomes 255.
uint32_t colourOf(const pixRGBA16& p) { return opaque(p.R >> 8, p.G >> 8, p.B >> 8); }
// Half and float pictures as the mask editor's thumbnails show them: 0 ... 1 to bytes.
uint32_t colourOf(const pixRGBAHalf& p) { return opaque(toByte(float(p.R)), toByte(float(p.G)), toByte(float(p.B))); }
uint32_t colourOf(const pixRGBAFloat& p) { return opaque(toByte(p.R), toByte(p.G), toByte(p.B)); }

// Picks the nearest source pixel without averaging. s is icon pixels per picture pixel: at 0.02,
// icon column 1 reads picture column 50. k and n are the scaled width and height, left and top the
// icon position, which may be negative.
template <typename P>
void sample(const PanoImage& picture, QImage& thumb, double s, int left, int top, int k, int n)
{
    for (int y = 0; y < n; ++y) {
        const int sy = int(std::floor(y / s));
        // Skips rows outside the icon, and source rows that rounding in the division could push
        // past the picture's end.
        if (sy >= picture.height || top + y < 0 || top + y >= thumb.height())
            continue;
        const P* in = picture.row<P>(sy);
        auto* out = reinterpret_cast<uint32_t*>(thumb.scanLine(top + y));
        for (int x = 0; x < k && left + x < thumb.width(); ++x) {
            const int sx = int(std::floor(x / s));
            if (sx < picture.width && left + x >= 0)
                out[left + x] = colourOf(in[sx]);
        }
    }
}

} // namespace

QFont thumbNumberFont()
{
    QFont font(QStringLiteral("DejaVu Sans"), 7, 75, false);
    // The pixel size replaces the point size given above, so the digits do not grow with the
    // screen resolution.
    font.setPixelSize(13);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QImage keypointThumb(const cbl::PanoImage* picture, int index, const QFont& font, void* displayTransform, QSize size)
{
    // At least one pixel each way, so that the image is never null and can be painted on.
    const int W = std::max(1, size.width()), H = std::max(1, size.height());
    const int stripe = std::max(0, W - H);
    QImage thumb(W, H, QImage::Format_ARGB32);
    for (int y = 0; y < H; ++y) {
        auto* out = reinterpret_cast<uint32_t*>(thumb.scanLine(y));
        std::fill(out, out + std::min(stripe, W), 0x00303030u);
        std::fill(out + std::min(stripe, W), out + W, 0xff303030u);
    }
    if (picture && picture->hasPixels() && !picture->blocked && picture->width > 0 && picture->height > 0) {
        // The smaller ratio fits the whole picture. For 4000 x 3000 in 80 x 76, s is 0.02, k 80, n
        // 60, top 8 and left 2, so the last two columns fall outside and are clipped.
        const double s = std::min(double(H) / picture->height, double(W) / picture->width);
        const int n = int(std::floor(picture->height * s));
        const int k = int(std::floor(picture->width * s));
        const int top = (H - n) / 2;
        const int left = (W - k) / 2 + stripe / 2;
        bool drawn = true;
        switch (picture->pixelType) {
        case tPixelType::pixRGBA8: sample<pixRGBA8>(*picture, thumb, s, left, top, k, n); break;
        case tPixelType::pixRGBA16: sample<pixRGBA16>(*picture, thumb, s, left, top, k, n); break;
        case tPixelType::pixRGBAHalf: sample<pixRGBAHalf>(*picture, thumb, s, left, top, k, n); break;
        case tPixelType::pixRGBAFloat: sample<pixRGBAFloat>(*picture, thumb, s, left, top, k, n); break;
        default: drawn = false; break;
        }
        // The part of the picture inside the icon, with x1 and y1 one past its end; in the example
        // above 2, 8, 80, 68.
        const int x0 = std::max(0, left), y0 = std::max(0, top);
        const int x1 = std::min(W, left + k), y1 = std::min(H, top + n);
        if (drawn && displayTransform && x0 < x1 && y0 < y1)
            ColorManagement::applyDisplayTransform(displayTransform, &thumb, x0, y0, x1, y1, false);
    }
    // The number five times over: two light and one dark shade around a black outline, white on top.
    QPainter painter(&thumb);
    painter.setFont(font);
    const QString number = QString::number(index + 1);
    struct Layer {
        QRgb colour;
        int l, t, r, b;
    };
    // Later layers cover earlier ones, so the order makes the relief. The rectangles differ by a
    // pixel or two in their origin, and all begin at or right of the transparent stripe.
    const Layer layers[] = {{0xff909090, stripe, 1, W - 2, H - 1},
                            {0xff909090, stripe + 1, 0, W - 1, H - 2},
                            {0xff606060, stripe + 1, 2, W - 1, H},
                            {0xff000000, stripe + 2, 1, W, H - 1},
                            {0xffffffff, stripe + 1, 1, W - 1, H - 1}};
    for (const Layer& layer : layers) {
        painter.setPen(QColor::fromRgba(layer.colour));
        painter.drawText(QRect(QPoint(layer.l, layer.t), QPoint(layer.r, layer.b)), Qt::AlignLeft | Qt::TextWordWrap,
                         number);
    }
    return thumb;
}

} // namespace cbl::kplists
