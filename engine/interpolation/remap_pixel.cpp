// Sampling one pixel of an in-memory image with its own interpolation mode.
#include "engine/imaging/buffers/image_data.h"
#include "engine/interpolation/kernel_tables.h"

namespace cbl {

// Dispatches on the image's own mode at each call. Wrap is off in every case, so taps beyond the
// left or right edge count as empty instead of coming from the opposite side.
template <class S>
template <class P>
void tImageTransform<S>::remapPixel(double x, double y, P& out)
{
    switch (mode) {
    case modeBilinear: return bilinearInterpolator<P, false>(x, y, out);
    case modeBicubicNormal: return bicubicNormalInterpolator<P, false>(x, y, out);
    // Despite its name this runs the 4 x 4 cubic window, with alpha summed like a colour; missing
    // weight of 0.25 or more gives the empty pixel.
    case modeBicubicAlpha: return pixelBilinearAlphaRGBAi<P, false>(x, y, out);
    case modeBicubicSharper: return bicubicSharperInterpolator<P, false>(x, y, out);
    case modeBicubicSofter: return bicubicSofterInterpolator<P, false>(x, y, out);
    case modeSinc16: return sinc16Interpolator<P, false>(x, y, out);
    case modeSinc36: return sinc36Interpolator<P, false>(x, y, out);
    case modeSinc64: return sinc64Interpolator<P, false>(x, y, out);
    case modeSinc256: return sinc256Interpolator<P, false>(x, y, out);
    case modeSpline16: return spline16Interpolator<P, false>(x, y, out);
    case modeSpline36: return spline36Interpolator<P, false>(x, y, out);
    case modeSpline64: return spline64Interpolator<P, false>(x, y, out);
    case modeNearest: {
        const S& image = static_cast<const S&>(*this);
        // Tested in double: converting NaN or a huge position to int is undefined.
        const double rx = x + 0.5;
        const double ry = y + 0.5;
        // Truncation toward zero sends rx between -1 and 0 to column 0. With width 100, x = -1.2
        // reads column 0, 99.4 reads column 99 and 99.5 gives the empty pixel. The negated test
        // also catches NaN.
        if (!(rx > -1.0 && rx < double(image.width) && ry > -1.0 && ry < double(image.height))) {
            out = kernelBuffer<P>::invalidLine[0];
            return;
        }
        // P must match the stored pixel format, as the row bytes are reinterpreted unchecked.
        out = reinterpret_cast<const P*>(rows[int(ry)])[int(rx)];
        return;
    }
    default:
        return; // unknown modes write nothing
    }
}

// The body is visible only in this unit, so another pixel type needs its own line here to link.
template void tImageTransform<tbaseImageData>::remapPixel<pixRGBA8>(double, double, pixRGBA8&);
template void tImageTransform<tbaseImageData>::remapPixel<pixRGBA16>(double, double, pixRGBA16&);
template void tImageTransform<tbaseImageData>::remapPixel<pixRGBAHalf>(double, double, pixRGBAHalf&);
template void tImageTransform<tbaseImageData>::remapPixel<pixRGBAFloat>(double, double, pixRGBAFloat&);

} // namespace cbl
