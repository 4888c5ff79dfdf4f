// Binding of a render image's four samplers and the sampler wrappers themselves. Every
// choice (mode, pixel type, wrap, source kind) is made here once, so a sample costs one
// indirect call and a direct call into the kernel.
#include "engine/render/render_image.h"
#include "engine/imaging/buffers/image_data.h"
#include "engine/interpolation/kernel_tables.h"
#include "engine/imaging/stream/stream_image.h"
#include "engine/imaging/stream/stream_row_cursor.h"
#include <cstdint>

namespace cbl {

namespace {

template <class P> inline void writeEmpty(P& out) { out = kernelBuffer<P>::invalidLine[0]; }

// Column and row of the pixel whose centre is nearest, (x + 0.5) and (y + 0.5) truncated;
// the range is tested in double first, so NaN and huge values never reach a conversion.
template <bool W> inline bool nearestPixel(double x, double y, int32_t w, int32_t h, int32_t& column, int32_t& row)
{
    const double cx = x + 0.5;
    const double cy = y + 0.5;
    // Conversion truncates toward zero, so cx between -1 and 0 still gives column 0, which is why
    // the lower limit is -1. With w 100 and no wrap, x -1.2 gives column 0 and x 99.6 is refused.
    // With wrap, one more image width is accepted on the right: x 130.2 gives 130, then column 30.
    // The left side has no such extension.
    const double xLimit = W ? 2.0 * double(w) : double(w);
    if (!(cx > -1.0 && cx < xLimit && cy > -1.0 && cy < double(h)))
        return false;
    // A column before wrapping can approach 2 * w, which may exceed the int32 range, so 64 bits
    // are used until it is reduced.
    int64_t c = int64_t(cx);
    const int64_t r = int64_t(cy);
    if (W && c >= w)
        c -= w;
    if (c >= w || r >= h) // an image of width or height 0
        return false;
    column = int32_t(c);
    row = int32_t(r);
    return true;
}

} // namespace

// Loads the source on first use; afterwards the cost is one atomic load. The pointer is read again
// after swapInImgData and may still be null, so callers have to test it. Being inline and defined
// in this source, it cannot be called from other sources.
inline VXRenderer::StreamImage* RenderImage::residentStream()
{
    if (VXRenderer::StreamImage* stream = streamImage.load(std::memory_order_acquire))
        return stream;
    swapInImgData();
    return streamImage.load(std::memory_order_acquire);
}

inline bool RenderImage::residentPixels()
{
    if (pixelsResident.load(std::memory_order_acquire))
        return true;
    // A failed load is remembered, so that a source that cannot be read is not loaded again for
    // every sample.
    if (loadFailed.load(std::memory_order_acquire))
        return false;
    swapInImgData();
    return pixelsResident.load(std::memory_order_acquire);
}

// A cursor that already has an image is not attached again. If it has an image but holds no rows,
// this gives false and the Rows samplers fall back to their DS form.
inline bool RenderImage::attachCursor(VXRenderer::StreamRowCursor& rows)
{
    return !rows.image() && rows.attach(residentStream());
}

// A record without its resident source gives the empty pixel, which the render path skips.
// The Rows form reads through the cursor once it holds rows, else it is the DS form.
#define VX_KERNEL_WRAPPERS(KERNEL)                                                  \
    template <class P, bool W> void RenderImage::KERNEL##DS(double x, double y, P& out) \
    {                                                                               \
        if (VXRenderer::StreamImage* stream = residentStream())                     \
            stream->template KERNEL<P, W>(x, y, out);                               \
        else                                                                        \
            writeEmpty(out);                                                        \
    }                                                                               \
    template <class P, bool W> void RenderImage::KERNEL##PI(double x, double y, P& out) \
    {                                                                               \
        if (residentPixels())                                                       \
            imageData->template KERNEL<P, W>(x, y, out);                            \
        else                                                                        \
            writeEmpty(out);                                                        \
    }                                                                               \
    template <class P, bool W>                                                      \
    void RenderImage::KERNEL##Rows(double x, double y, P& out, VXRenderer::StreamRowCursor& rows) \
    {                                                                               \
        if (rows.holds() || attachCursor(rows))                                     \
            rows.template KERNEL<P, W>(x, y, out);                                  \
        else                                                                        \
            KERNEL##DS<P, W>(x, y, out);                                            \
    }

// Each line generates the DS, PI and Rows members for one kernel, so the name has to exist as a
// member template of the stream, the image data and the row cursor. The nearest-pixel sampler is
// not listed because it picks its single pixel itself and is written out below.
VX_KERNEL_WRAPPERS(bilinearInterpolator)
VX_KERNEL_WRAPPERS(bicubicNormalInterpolator)
VX_KERNEL_WRAPPERS(pixelBilinearAlphaRGBAi)
VX_KERNEL_WRAPPERS(bicubicSharperInterpolator)
VX_KERNEL_WRAPPERS(bicubicSofterInterpolator)
VX_KERNEL_WRAPPERS(sinc16Interpolator)
VX_KERNEL_WRAPPERS(sinc36Interpolator)
VX_KERNEL_WRAPPERS(sinc64Interpolator)
VX_KERNEL_WRAPPERS(sinc256Interpolator)
VX_KERNEL_WRAPPERS(spline16Interpolator)
VX_KERNEL_WRAPPERS(spline36Interpolator)
VX_KERNEL_WRAPPERS(spline64Interpolator)

template <class P, bool W> void RenderImage::nnInterpolatorDS(double x, double y, P& out)
{
    VXRenderer::StreamImage* stream = residentStream();
    int32_t column, row;
    // Tested before getLine, so that this early return has no row to unlock.
    if (!stream || !nearestPixel<W>(x, y, stream->width, stream->height, column, row))
        return writeEmpty(out);
    // getLine is paired with unlockLine for the same row, also when it returned null. The pixel is
    // copied out between the two calls.
    const P* line = reinterpret_cast<const P*>(stream->getLine(row, true));
    if (line)
        out = line[column];
    else
        writeEmpty(out);
    stream->unlockLine(row);
}

template <class P, bool W>
void RenderImage::nnInterpolatorRows(double x, double y, P& out, VXRenderer::StreamRowCursor& rows)
{
    if (!rows.holds() && !attachCursor(rows))
        return nnInterpolatorDS<P, W>(x, y, out);
    int32_t column, row;
    if (!nearestPixel<W>(x, y, rows.width, rows.height, column, row))
        return writeEmpty(out);
    if (const P* line = reinterpret_cast<const P*>(rows.getLine(row, true)))
        out = line[column];
    else
        writeEmpty(out);
}

template <class P, bool W> void RenderImage::nnInterpolatorPI(double x, double y, P& out)
{
    int32_t column, row;
    // The order of the tests matters: residentPixels has to succeed before imageData is read for
    // its size.
    if (!residentPixels() || !nearestPixel<W>(x, y, imageData->width, imageData->height, column, row))
        return writeEmpty(out);
    out = imageData->row<P>(row)[column];
}

// W comes from the enclosing template, so this works only inside bind. The four pointers are set
// together, which keeps the pixel types on the same mode and wrap setting.
#define VX_BIND_SAMPLERS(KIND)                                          \
    do {                                                                \
        interpolatorRGBA8 = &RenderImage::KIND<pixRGBA8, W>;            \
        interpolatorRGBA16 = &RenderImage::KIND<pixRGBA16, W>;          \
        interpolatorHalf = &RenderImage::KIND<pixRGBAHalf, W>;          \
        interpolatorFloat = &RenderImage::KIND<pixRGBAFloat, W>;        \
    } while (0)
// Row samplers take the cursor as an extra argument, so they have a pointer type of their own and
// need a separate macro.
#define VX_BIND_ROW_SAMPLERS(KIND)                                      \
    do {                                                                \
        rowSamplerRGBA8 = &RenderImage::KIND<pixRGBA8, W>;              \
        rowSamplerRGBA16 = &RenderImage::KIND<pixRGBA16, W>;            \
        rowSamplerHalf = &RenderImage::KIND<pixRGBAHalf, W>;            \
        rowSamplerFloat = &RenderImage::KIND<pixRGBAFloat, W>;          \
    } while (0)
// Forms the body of a switch case. The break stands outside the do while blocks, where it leaves
// the switch; inside one it would only end that loop. For pixels held in memory the row samplers
// are set to null, so that none from an earlier streamed binding remains.
#define VX_BIND_KIND(KIND)                   \
    if (diskStreamed) {                      \
        VX_BIND_SAMPLERS(KIND##DS);          \
        VX_BIND_ROW_SAMPLERS(KIND##Rows);    \
    } else {                                 \
        VX_BIND_SAMPLERS(KIND##PI);          \
        rowSamplerRGBA8 = nullptr;           \
        rowSamplerRGBA16 = nullptr;          \
        rowSamplerHalf = nullptr;            \
        rowSamplerFloat = nullptr;           \
    }                                        \
    break

// With modeSinc36, W true and diskStreamed set, interpolatorRGBA8 becomes
// sinc36InterpolatorDS<pixRGBA8, true> and rowSamplerRGBA8 becomes
// sinc36InterpolatorRows<pixRGBA8, true>. A new kernel needs a wrapper line above, a case here and
// an instantiation line at the end.
template <bool W> void RenderImage::bind(tInterpolationMode mode)
{
    switch (mode) {
    case modeBilinear: VX_BIND_KIND(bilinearInterpolator);
    case modeBicubicNormal: VX_BIND_KIND(bicubicNormalInterpolator);
    case modeBicubicAlpha: VX_BIND_KIND(pixelBilinearAlphaRGBAi);
    case modeBicubicSharper: VX_BIND_KIND(bicubicSharperInterpolator);
    case modeBicubicSofter: VX_BIND_KIND(bicubicSofterInterpolator);
    case modeSinc16: VX_BIND_KIND(sinc16Interpolator);
    case modeSinc36: VX_BIND_KIND(sinc36Interpolator);
    case modeSinc64: VX_BIND_KIND(sinc64Interpolator);
    case modeSinc256: VX_BIND_KIND(sinc256Interpolator);
    case modeSpline16: VX_BIND_KIND(spline16Interpolator);
    case modeSpline36: VX_BIND_KIND(spline36Interpolator);
    case modeSpline64: VX_BIND_KIND(spline64Interpolator);
    // The hand-written members follow the same DS, PI and Rows naming, which lets the macro bind
    // them too.
    case modeNearest: VX_BIND_KIND(nnInterpolator);
    default: break; // other modes keep the samplers bound before
    }
}

// The source kind is fixed in the pointers at this moment, so a later change of diskStreamed
// reaches the samplers only through another call.
void RenderImage::setInterpolator(tInterpolationMode mode, bool wrapAround)
{
    // Stored before the early return, so the choice is kept even when nothing can be bound yet.
    interpolationMode = mode;
    wrap = wrapAround;
    // A streamed source is not loaded here, since its samplers ask for the stream themselves. An
    // in-memory record without imageData returns with its samplers untouched.
    if (!diskStreamed) {
        if (!imageData)
            return;
        swapInImgData(); // pixels are resident before the first sample
    }
    if (wrap)
        bind<true>(mode);
    else
        bind<false>(mode);
}

} // namespace cbl

// Every wrapper for the four pixel types and both wrap settings, compiled once here.
#define VX_INSTANTIATE_WRAPPER(NAME, P)                                                       \
    template void cbl::RenderImage::NAME<cbl::P, false>(double, double, cbl::P&);             \
    template void cbl::RenderImage::NAME<cbl::P, true>(double, double, cbl::P&);
#define VX_INSTANTIATE_WRAPPER_TYPES(NAME)       \
    VX_INSTANTIATE_WRAPPER(NAME, pixRGBA8)       \
    VX_INSTANTIATE_WRAPPER(NAME, pixRGBA16)      \
    VX_INSTANTIATE_WRAPPER(NAME, pixRGBAHalf)    \
    VX_INSTANTIATE_WRAPPER(NAME, pixRGBAFloat)
#define VX_INSTANTIATE_ROW_WRAPPER(NAME, P)                                                                  \
    template void cbl::RenderImage::NAME<cbl::P, false>(double, double, cbl::P&, cbl::VXRenderer::StreamRowCursor&); \
    template void cbl::RenderImage::NAME<cbl::P, true>(double, double, cbl::P&, cbl::VXRenderer::StreamRowCursor&);
#define VX_INSTANTIATE_ROW_WRAPPER_TYPES(NAME)       \
    VX_INSTANTIATE_ROW_WRAPPER(NAME, pixRGBA8)       \
    VX_INSTANTIATE_ROW_WRAPPER(NAME, pixRGBA16)      \
    VX_INSTANTIATE_ROW_WRAPPER(NAME, pixRGBAHalf)    \
    VX_INSTANTIATE_ROW_WRAPPER(NAME, pixRGBAFloat)
// One use covers three forms, four pixel types and two wrap settings, 24 functions in all. The
// inner macros supply the semicolons, so the uses below have none.
#define VX_INSTANTIATE_WRAPPER_PAIR(KIND)      \
    VX_INSTANTIATE_WRAPPER_TYPES(KIND##DS)     \
    VX_INSTANTIATE_WRAPPER_TYPES(KIND##PI)     \
    VX_INSTANTIATE_ROW_WRAPPER_TYPES(KIND##Rows)

// The bodies of these member templates are visible in this source only, so another source that
// names one can link only if it is instantiated here.
VX_INSTANTIATE_WRAPPER_PAIR(bilinearInterpolator)
VX_INSTANTIATE_WRAPPER_PAIR(bicubicNormalInterpolator)
VX_INSTANTIATE_WRAPPER_PAIR(pixelBilinearAlphaRGBAi)
VX_INSTANTIATE_WRAPPER_PAIR(bicubicSharperInterpolator)
VX_INSTANTIATE_WRAPPER_PAIR(bicubicSofterInterpolator)
VX_INSTANTIATE_WRAPPER_PAIR(sinc16Interpolator)
VX_INSTANTIATE_WRAPPER_PAIR(sinc36Interpolator)
VX_INSTANTIATE_WRAPPER_PAIR(sinc64Interpolator)
VX_INSTANTIATE_WRAPPER_PAIR(sinc256Interpolator)
VX_INSTANTIATE_WRAPPER_PAIR(spline16Interpolator)
VX_INSTANTIATE_WRAPPER_PAIR(spline36Interpolator)
VX_INSTANTIATE_WRAPPER_PAIR(spline64Interpolator)
VX_INSTANTIATE_WRAPPER_PAIR(nnInterpolator)
