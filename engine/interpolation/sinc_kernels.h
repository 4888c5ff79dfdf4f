#pragma once
// The windowed-sinc kernels sinc16, sinc36, sinc64 and sinc256 (modes 5 to 8): weights read
// from the start-up tables, and the member definitions. Included only by the units that
// instantiate them for one source kind (VX_INSTANTIATE_SINC_KERNELS).
#include "engine/imaging/buffers/image_transform.h"
#include "engine/interpolation/kernel_frame.h"

namespace cbl::kernelFrame {

// Table row int(f * 1024), truncated and not clamped: f < 1 always, and a fraction a hair
// below zero truncates to row 0.
template <int Size, const float* Table> struct SincKind {
    static constexpr int N = Size;
    static constexpr bool alphaInterpolated = false;
    static constexpr bool alphaTieUpper = false;
    static void weights(double f, float* w)
    {
        const float* row = Table + int(f * 1024.0) * Size;
        for (int k = 0; k < Size; ++k)
            w[k] = row[k];
    }
    static bool accepts(float missing) { return acceptsHalfMissing(missing); }
};

using Sinc16Kind = SincKind<4, kernelLUTs::sinc16_lut>;
using Sinc36Kind = SincKind<6, kernelLUTs::sinc36_lut>;
using Sinc64Kind = SincKind<8, kernelLUTs::sinc64_lut>;
using Sinc256Kind = SincKind<16, kernelLUTs::sinc256_lut>;

} // namespace cbl::kernelFrame

namespace cbl {

template <class S>
template <class P, bool wrap>
void tImageTransform<S>::sinc16Interpolator(double x, double y, P& out)
{
    kernelFrame::sample<kernelFrame::Sinc16Kind, wrap>(static_cast<S&>(*this), x, y, out);
}

template <class S>
template <class P, bool wrap>
void tImageTransform<S>::sinc36Interpolator(double x, double y, P& out)
{
    kernelFrame::sample<kernelFrame::Sinc36Kind, wrap>(static_cast<S&>(*this), x, y, out);
}

template <class S>
template <class P, bool wrap>
void tImageTransform<S>::sinc64Interpolator(double x, double y, P& out)
{
    kernelFrame::sample<kernelFrame::Sinc64Kind, wrap>(static_cast<S&>(*this), x, y, out);
}

template <class S>
template <class P, bool wrap>
void tImageTransform<S>::sinc256Interpolator(double x, double y, P& out)
{
    kernelFrame::sample<kernelFrame::Sinc256Kind, wrap>(static_cast<S&>(*this), x, y, out);
}

} // namespace cbl

// 32 instances for one source kind: four kinds x four pixel types x wrap off and on.
#define VX_INSTANTIATE_SINC_KERNELS(S)                    \
    VX_INSTANTIATE_KERNEL_TYPES(S, sinc16Interpolator)    \
    VX_INSTANTIATE_KERNEL_TYPES(S, sinc36Interpolator)    \
    VX_INSTANTIATE_KERNEL_TYPES(S, sinc64Interpolator)    \
    VX_INSTANTIATE_KERNEL_TYPES(S, sinc256Interpolator)
