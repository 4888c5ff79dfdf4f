#pragma once
// The spline16, spline36 and spline64 kernels (modes 9 to 11): their weights and the member
// definitions. Included only by the units that instantiate them for one source kind
// (VX_INSTANTIATE_SPLINE_KERNELS), so each instance is compiled once.
#include "engine/imaging/buffers/image_transform.h"
#include "engine/interpolation/kernel_frame.h"

namespace cbl::kernelFrame {

// The weights are Horner forms in double, written in the order of operations that fixes
// their last bits; the coefficients are multiplied, never divided, and each weight is
// rounded to float once.
struct Spline16Kind {
    static constexpr int N = 4;
    static constexpr bool alphaInterpolated = false;
    static constexpr bool alphaTieUpper = false;
    static void weights(double f, float* w)
    {
        const double third = f * 0.3333333333333333; // shared by the two outer taps
        w[0] = float(((0.8 - third) * f - 0.4666666666666667) * f);
        w[1] = float(((f - 1.8) * f - 0.2) * f + 1.0);
        w[2] = float(((1.2 - f) * f + 0.8) * f);
        w[3] = float(((third - 0.2) * f - 0.13333333333333333) * f);
    }
    static bool accepts(float missing) { return acceptsHalfMissing(missing); }
};

struct Spline36Kind {
    static constexpr int N = 6;
    static constexpr bool alphaInterpolated = false;
    static constexpr bool alphaTieUpper = false;
    static void weights(double f, float* w)
    {
        w[0] = float(((f * 0.09090909090909091 - 0.215311004784689) * f + 0.12440191387559808) * f);
        w[1] = float(((1.291866028708134 - f * 0.5454545454545454) * f - 0.7464114832535885) * f);
        w[2] = float(((f * 1.1818181818181819 - 2.1674641148325358) * f - 0.014354066985645933) * f + 1.0);
        w[3] = float(((1.3779904306220097 - f * 1.1818181818181819) * f + 0.8038277511961722) * f);
        w[4] = float(((f * 0.5454545454545454 - 0.3444976076555024) * f - 0.20095693779904306) * f);
        w[5] = float(((0.05741626794258373 - f * 0.09090909090909091) * f + 0.03349282296650718) * f);
    }
    static bool accepts(float missing) { return acceptsHalfMissing(missing); }
};

struct Spline64Kind {
    static constexpr int N = 8;
    static constexpr bool alphaInterpolated = false;
    static constexpr bool alphaTieUpper = false;
    static void weights(double f, float* w)
    {
        w[0] = float(((0.057712126417038816 - f * 0.024390243902439025) * f - 0.03332188251459979) * f);
        w[1] = float(((f * 0.14634146341463414 - 0.34627275850223294) * f + 0.19993129508759877) * f);
        w[2] = float(((1.3850910340089317 - f * 0.5853658536585366) * f - 0.7997251803503951) * f);
        w[3] = float(((f * 1.1951219512195121 - 2.1940913775334936) * f - 0.0010305736860185502) * f + 1.0);
        w[4] = float(((1.3912744761250428 - f * 1.1951219512195121) * f + 0.8038474750944693) * f);
        w[5] = float(((f * 0.5853658536585366 - 0.37100652696667813) * f - 0.21435932669185848) * f);
        w[6] = float(((0.09275163174166953 - f * 0.14634146341463414) * f + 0.05358983167296462) * f);
        w[7] = float(((f * 0.024390243902439025 - 0.015458605290278255) * f - 0.008931638612160769) * f);
    }
    static bool accepts(float missing) { return acceptsHalfMissing(missing); }
};

} // namespace cbl::kernelFrame

namespace cbl {

template <class S>
template <class P, bool wrap>
void tImageTransform<S>::spline16Interpolator(double x, double y, P& out)
{
    kernelFrame::sample<kernelFrame::Spline16Kind, wrap>(static_cast<S&>(*this), x, y, out);
}

template <class S>
template <class P, bool wrap>
void tImageTransform<S>::spline36Interpolator(double x, double y, P& out)
{
    kernelFrame::sample<kernelFrame::Spline36Kind, wrap>(static_cast<S&>(*this), x, y, out);
}

template <class S>
template <class P, bool wrap>
void tImageTransform<S>::spline64Interpolator(double x, double y, P& out)
{
    kernelFrame::sample<kernelFrame::Spline64Kind, wrap>(static_cast<S&>(*this), x, y, out);
}

} // namespace cbl

// 24 instances for one source kind: three kinds x four pixel types x wrap off and on.
#define VX_INSTANTIATE_SPLINE_KERNELS(S)                   \
    VX_INSTANTIATE_KERNEL_TYPES(S, spline16Interpolator)   \
    VX_INSTANTIATE_KERNEL_TYPES(S, spline36Interpolator)   \
    VX_INSTANTIATE_KERNEL_TYPES(S, spline64Interpolator)
