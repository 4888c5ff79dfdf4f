#pragma once
// Sampling base of in-memory and disk-streamed images; the kernels are its members.
// The kernel bodies live in small_kernels.h and are compiled once per source kind in
// explicit instantiations, so including this header instantiates nothing.
#include "engine/imaging/buffers/interpolation_mode.h"

namespace cbl {

template <class S>
class tImageTransform {
public:
    tInterpolationMode mode = modeBilinear;
    unsigned char** rows = nullptr; // row table of in-memory images; entry y is row y

    // Each kernel samples at (x, y), pixel centres on whole numbers, and always writes out.
    // P is one of pixRGBA8, pixRGBA16, pixRGBAHalf, pixRGBAFloat.
    template <class P, bool wrap> void bilinearInterpolator(double x, double y, P& out);
    template <class P, bool wrap> void pixelBilinearAlphaRGBAi(double x, double y, P& out);
    template <class P, bool wrap> void bicubicNormalInterpolator(double x, double y, P& out);
    template <class P, bool wrap> void bicubicSharperInterpolator(double x, double y, P& out);
    template <class P, bool wrap> void bicubicSofterInterpolator(double x, double y, P& out);

    // Spline and windowed-sinc kernels (modes 5 to 11); bodies in spline_kernels.h and
    // sinc_kernels.h.
    template <class P, bool wrap> void spline16Interpolator(double x, double y, P& out);
    template <class P, bool wrap> void spline36Interpolator(double x, double y, P& out);
    template <class P, bool wrap> void spline64Interpolator(double x, double y, P& out);
    template <class P, bool wrap> void sinc16Interpolator(double x, double y, P& out);
    template <class P, bool wrap> void sinc36Interpolator(double x, double y, P& out);
    template <class P, bool wrap> void sinc64Interpolator(double x, double y, P& out);
    template <class P, bool wrap> void sinc256Interpolator(double x, double y, P& out);

    // Whole-image sampling of in-memory images; compiled for tbaseImageData only.
    // remapPixel samples with this image's own mode, no wrap (P = the image's RGBA type);
    // a mode outside 0..12 leaves out unchanged.
    template <class P> void remapPixel(double x, double y, P& out);
    // Box average of the size x size block at (x, y) into one 8-bit pixel (B, G, R, alpha 0),
    // offset added to every colour first; all bytes 255 when no pixel counts.
    template <class Src, class Dst, class Offset> void averageArea(int x, int y, int size, Dst& out, Offset offset);
};

} // namespace cbl
