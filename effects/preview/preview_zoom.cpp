/*
 * Converts between view offsets, held in view pixels at the current scale, and source pixels:
 * callers pick a scale with step or fitScale, then clamp, centre or recentre the offsets at it.
 */
#include "effects/preview/preview_zoom.h"

#include <algorithm>
#include <climits>

#include <QLocale>

namespace fx::zoom {

int toInt(int64_t v)
{
    return int(std::clamp<int64_t>(v, INT_MIN, INT_MAX));
}

int fitScale(int imageW, int imageH, int viewW, int viewH)
{
    if (imageW <= 0 || imageH <= 0)
        return kOneToOne;
    const double f = std::min(1.0, std::min(double(viewW) / imageW, double(viewH) / imageH));
    if (f <= 0)
        return kOneToOne; // a view of no size: nothing to fit
    // 1600 x 800 in 400 x 400 gives f = 0.25 and so 16384, which is 1:4.
    return toInt(int64_t(4096.0 / f));
}

int sliderForFit(int fit)
{
    for (int v = 0; v <= 28; ++v)
        if (step(v) >= fit)
            return v;
    return 29;
}

int clampOffset(int offset, int n, int m, int delta)
{
    if (delta <= 0)
        return offset;
    // The image size in view pixels. An image smaller than the view gets a negative offset that
    // centres it: 200 in 400 gives -100.
    const int64_t size = int64_t(n) * kOneToOne / delta;
    if (size < m)
        return toInt((size - m) / 2);
    if (offset < 0)
        return 0;
    if (size - offset < m)
        return toInt(size - m);
    return offset;
}

int reCenter(int offset, int half, int fromDelta, int toDelta)
{
    // Offset 100 with half 200, from 4096 to 2048: source 300 becomes 600, less 200 gives 400.
    const int64_t s = scaled(int64_t(offset) + half, fromDelta);
    return toInt(s * kOneToOne / toDelta - half);
}

int centred(int n, int m, int delta)
{
    return toInt((int64_t(n) * kOneToOne / delta - m) / 2);
}

QString label(bool fit, int delta, int slider)
{
    if (fit) {
        // Shown to the user: the decimal separator is the user's.
        const double c = delta / 4096.0;
        QLocale locale;
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        if (c > 1)
            return QStringLiteral("1:") + locale.toString(c, 'f', 1);
        if (c == 1)
            return QStringLiteral("1:1");
        return locale.toString(1 / c, 'f', 1) + QStringLiteral(":1");
    }
    if (slider > 14)
        return QString::asprintf("1:%d", slider - 14);
    return QString::asprintf("%d:1", 16 - slider);
}

} // namespace fx::zoom
