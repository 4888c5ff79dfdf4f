#pragma once
// The bilinear and cubic kernels (modes 0 to 4): their weights and the member definitions.
// Included only by the units that instantiate them for one source kind
// (VX_INSTANTIATE_SMALL_KERNELS), so each instance is compiled once.
#include "engine/imaging/buffers/image_transform.h"
#include "engine/interpolation/kernel_frame.h"

namespace cbl::kernelFrame {

struct BilinearKind {
    static constexpr int N = 2;
    static constexpr bool alphaInterpolated = false;
    static constexpr bool alphaTieUpper = true;
    static void weights(double f, float* w)
    {
        w[0] = float(1.0 - f);
        w[1] = float(f);
    }
    static bool accepts(float missing) { return acceptsHalfMissing(missing); }
};

// Cubic convolution: outer(t) for 1 <= t <= 2, inner(t) for 0 <= t <= 1. Each form is written
// in the order of operations that fixes its last bits.
template <class Weights> inline void cubicWeights(double f, float* w)
{
    w[0] = Weights::outer(1.0 + f);
    w[1] = Weights::inner(f);
    w[2] = Weights::inner(1.0 - f);
    w[3] = Weights::outer(2.0 - f);
}

struct NormalWeights { // a = -0.75
    static float inner(double t) { return float(((1.25 * t - 2.25) * t) * t + 1.0); }
    static float outer(double t) { return float(((3.75 - 0.75 * t) * t - 6.0) * t + 3.0); }
};
struct SharperWeights { // a = -1
    static float inner(double t) { return float(((t - 2.0) * t) * t + 1.0); }
    static float outer(double t) { return -float(((t - 5.0) * t + 8.0) * t - 4.0); }
};
struct SofterWeights { // a = -0.5
    static float inner(double t) { return float(((1.5 * t - 2.5) * t) * t + 1.0); }
    static float outer(double t) { return float((((t - 5.0) * t + 8.0) * t - 4.0) * -0.5); }
};

template <class Weights> struct CubicKind {
    static constexpr int N = 4;
    static constexpr bool alphaInterpolated = false;
    static constexpr bool alphaTieUpper = false;
    static void weights(double f, float* w) { cubicWeights<Weights>(f, w); }
    static bool accepts(float missing) { return acceptsHalfMissing(missing); }
};

// Interpolates transparency too, so it tolerates less missing weight.
struct CubicAlphaKind {
    static constexpr int N = 4;
    static constexpr bool alphaInterpolated = true;
    static constexpr bool alphaTieUpper = false;
    static void weights(double f, float* w) { cubicWeights<NormalWeights>(f, w); }
    static bool accepts(float missing) { return missing < 0.25f; }
};

} // namespace cbl::kernelFrame

namespace cbl {

template <class S>
template <class P, bool wrap>
void tImageTransform<S>::bilinearInterpolator(double x, double y, P& out)
{
    kernelFrame::sample<kernelFrame::BilinearKind, wrap>(static_cast<S&>(*this), x, y, out);
}

template <class S>
template <class P, bool wrap>
void tImageTransform<S>::pixelBilinearAlphaRGBAi(double x, double y, P& out)
{
    kernelFrame::sample<kernelFrame::CubicAlphaKind, wrap>(static_cast<S&>(*this), x, y, out);
}

template <class S>
template <class P, bool wrap>
void tImageTransform<S>::bicubicNormalInterpolator(double x, double y, P& out)
{
    kernelFrame::sample<kernelFrame::CubicKind<kernelFrame::NormalWeights>, wrap>(static_cast<S&>(*this), x, y, out);
}

template <class S>
template <class P, bool wrap>
void tImageTransform<S>::bicubicSharperInterpolator(double x, double y, P& out)
{
    kernelFrame::sample<kernelFrame::CubicKind<kernelFrame::SharperWeights>, wrap>(static_cast<S&>(*this), x, y, out);
}

template <class S>
template <class P, bool wrap>
void tImageTransform<S>::bicubicSofterInterpolator(double x, double y, P& out)
{
    kernelFrame::sample<kernelFrame::CubicKind<kernelFrame::SofterWeights>, wrap>(static_cast<S&>(*this), x, y, out);
}

} // namespace cbl

// 40 instances for one source kind: five kinds x four pixel types x wrap off and on.
#define VX_INSTANTIATE_SMALL_KERNELS(S)                          \
    VX_INSTANTIATE_KERNEL_TYPES(S, bilinearInterpolator)         \
    VX_INSTANTIATE_KERNEL_TYPES(S, pixelBilinearAlphaRGBAi)      \
    VX_INSTANTIATE_KERNEL_TYPES(S, bicubicNormalInterpolator)    \
    VX_INSTANTIATE_KERNEL_TYPES(S, bicubicSharperInterpolator)   \
    VX_INSTANTIATE_KERNEL_TYPES(S, bicubicSofterInterpolator)
