/*
 * Cuts a rotated rectangle out of an image and sets it upright, with an optional second image cut
 * to match. SingleCrop turns the corners into a Mapping in whole source pixels, and mapImage
 * samples the source along it into a new image that replaces the old one. The second image uses
 * the same mapping, scaled by the size ratio of the two.
 */
#include "engine/imaging/editing/single_row_image.h"

#include "common/pixel_types.h"
#include "engine/imaging/buffers/image_data.h"
#include "engine/imaging/host/pano_interface.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <string>

namespace cbl::singlerow {

namespace {

// Output size and the four integer corners (top-left, top-right, bottom-left, bottom-right).
struct Mapping {
    int width = 1, height = 1;
    int x[4] = {}, y[4] = {};
};

// The fractions a and b start at 0 and stay below 1. With top corners at x 10 and 110 and a width
// of 100, the first row runs from 10 to 109.
template <class P> void mapInto(tbaseImageData& src, tbaseImageData& dst, const Mapping& m)
{
    const double W = m.width, H = m.height;
    for (int v = 0; v < dst.height; ++v) {
        const double b = v / H;
        P* out = dst.row<P>(v);
        for (int u = 0; u < dst.width; ++u) {
            const double a = u / W;
            // Bilinear blend of the corners: the top row runs along the top edge.
            const double sx = m.x[0] + a * (m.x[1] - m.x[0]) + b * (m.x[2] - m.x[0]) +
                              a * b * (m.x[3] - m.x[1] - m.x[2] + m.x[0]);
            const double sy = m.y[0] + a * (m.y[1] - m.y[0]) + b * (m.y[2] - m.y[0]) +
                              a * b * (m.y[3] - m.y[1] - m.y[2] + m.y[0]);
            src.bilinearInterpolator<P, false>(sx, sy, out[u]);
        }
    }
}

// Resamples image along the mapping and replaces its pixels.
bool mapImage(tbaseImageData* image, const Mapping& m)
{
    if (!image->hasPixels())
        return false;
    // A separate target is needed because later samples may read source pixels anywhere in the
    // image.
    tbaseImageData out(m.width, m.height, image->pixelType);
    switch (image->pixelType) {
    case tPixelType::pixRGBA8: mapInto<pixRGBA8>(*image, out, m); break;
    case tPixelType::pixRGBA16: mapInto<pixRGBA16>(*image, out, m); break;
    case tPixelType::pixRGBAHalf: mapInto<pixRGBAHalf>(*image, out, m); break;
    case tPixelType::pixRGBAFloat: mapInto<pixRGBAFloat>(*image, out, m); break;
    default: return false;
    }
    *image = out;
    return true;
}

} // namespace

bool SingleRowCrop::SingleCrop(tbaseImageData* image, tbaseImageData* second, _tRotatedRect* rect)
{
    if (!image || !rect || (rect->x1 == 0 && rect->x2 == 0))
        return false;
    if (panoInterface.statusText)
        panoInterface.statusText(QCoreApplication::translate("SingleCrop", "Zuschneiden").toStdWString().c_str());
    // Taken before mapImage changes the first image's size.
    const double sx = second ? double(second->width) / image->width : 1.0;
    const double sy = second ? double(second->height) / image->height : 1.0;

    const _tRotatedRect& r = *rect;
    // The rectangle lists its corners going round, Mapping row by row, so the last two change
    // places.
    const double cx[4] = {r.x0, r.x1, r.x3, r.x2}; // top-left, top-right, bottom-left, bottom-right
    const double cy[4] = {r.y0, r.y1, r.y3, r.y2};
    // Converting NaN or infinity to int is undefined, so such corners end the crop with both
    // images unchanged.
    for (int i = 0; i < 4; ++i)
        if (!std::isfinite(cx[i]) || !std::isfinite(cy[i]))
            return false;
    // Edge lengths do not depend on the rotation: a top edge from (0,0) to (30,40) gives a width
    // of 50.
    const double top = std::hypot(r.x1 - r.x0, r.y1 - r.y0), left = std::hypot(r.x3 - r.x0, r.y3 - r.y0);
    Mapping m;
    m.width = int(std::max(1.0, top) + 0.5);
    m.height = int(std::max(1.0, left) + 0.5);
    for (int i = 0; i < 4; ++i) {
        m.x[i] = int(cx[i]);
        m.y[i] = int(cy[i]);
    }
    const bool result = mapImage(image, m);
    if (second) {
        // Starts from the rounded mapping, so both crops share corners. At a ratio of 0.5, a
        // corner at 101 becomes 50 and a width of 201 becomes 101.
        Mapping s = m;
        s.width = std::max(1, int(std::lround(m.width * sx)));
        s.height = std::max(1, int(std::lround(m.height * sy)));
        for (int i = 0; i < 4; ++i) {
            s.x[i] = int(m.x[i] * sx);
            s.y[i] = int(m.y[i] * sy);
        }
        mapImage(second, s);
    }
    return result;
}

} // namespace cbl::singlerow
