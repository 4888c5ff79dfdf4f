#pragma once
// The zoom arithmetic of the before-and-after preview. Scales are in 1/4096 source pixels per
// view pixel (4096 is 1:1); products are taken in 64 bits, so panoramas of any width map right.
#include <QString>

#include <cstdint>

namespace fx::zoom {

constexpr int kOneToOne = 4096;
constexpr int kSliderMax = 30;
constexpr int kSliderOneToOne = 15;

// The scale of slider value v (0 ... 30): 16:1 up to 1:16.
inline int step(int v)
{
    if (v > 14)
        return (v - 14) * kOneToOne;
    return kOneToOne / (16 - v);
}

// floor(a x delta / 4096), also for negative a.
inline int64_t scaled(int64_t a, int delta)
{
    return (a * delta) >> 12;
}

// Source coordinate of view coordinate x at offset o: the two terms floored separately.
inline int64_t sourceOf(int offset, int x, int delta)
{
    return scaled(offset, delta) + scaled(x, delta);
}

// Saturates to int, for offsets of huge images at great magnification.
int toInt(int64_t v);

// The scale that fits a W x H image into a view of aw x ah; never magnifies.
int fitScale(int imageW, int imageH, int viewW, int viewH);

// The smallest slider value 0 ... 28 whose step is at least fit, else 29.
int sliderForFit(int fit);

// The offset of one axis clamped: image size n, view size m.
int clampOffset(int offset, int n, int m, int delta);

// The offset that keeps the source pixel under the view centre when the scale changes.
int reCenter(int offset, int half, int fromDelta, int toDelta);

// The offset that centres an image of size n (at scale delta) in a view of size m.
int centred(int n, int m, int delta);

// The label of the zoom panel.
QString label(bool fit, int delta, int slider);

// The checkerboard shown where a view maps outside the image: 16 x 16 cells of 204 and 255.
inline unsigned char checker(int x, int y)
{
    return ((x >> 4) + (y >> 4)) % 2 == 0 ? 204 : 255;
}

} // namespace fx::zoom
