#pragma once
// The spline and sinc kernels by kind for the tests, and a look at what a sample came to
// before its store (missing weight, factor, sums).
#include "kernel_test_support.h"
#include "engine/interpolation/kernel_frame.h"

namespace vxtest {

enum class Wide { Spline16, Spline36, Spline64, Sinc16, Sinc36, Sinc64, Sinc256 };
constexpr Wide kWideKinds[] = {Wide::Spline16, Wide::Spline36, Wide::Spline64, Wide::Sinc16,
                               Wide::Sinc36,   Wide::Sinc64,   Wide::Sinc256};

inline const char* kindName(Wide k)
{
    switch (k) {
    case Wide::Spline16: return "spline16";
    case Wide::Spline36: return "spline36";
    case Wide::Spline64: return "spline64";
    case Wide::Sinc16: return "sinc16";
    case Wide::Sinc36: return "sinc36";
    case Wide::Sinc64: return "sinc64";
    default: return "sinc256";
    }
}

inline int windowOf(Wide k)
{
    switch (k) {
    case Wide::Spline16:
    case Wide::Sinc16: return 4;
    case Wide::Spline36:
    case Wide::Sinc36: return 6;
    case Wide::Spline64:
    case Wide::Sinc64: return 8;
    default: return 16;
    }
}

inline bool isSpline(Wide k) { return k == Wide::Spline16 || k == Wide::Spline36 || k == Wide::Spline64; }

template <class Src, class P, bool wrap> Kernel<Src, P> kernelOf(Wide k)
{
    using T = cbl::tImageTransform<Src>;
    switch (k) {
    case Wide::Spline16: return &T::template spline16Interpolator<P, wrap>;
    case Wide::Spline36: return &T::template spline36Interpolator<P, wrap>;
    case Wide::Spline64: return &T::template spline64Interpolator<P, wrap>;
    case Wide::Sinc16: return &T::template sinc16Interpolator<P, wrap>;
    case Wide::Sinc36: return &T::template sinc36Interpolator<P, wrap>;
    case Wide::Sinc64: return &T::template sinc64Interpolator<P, wrap>;
    default: return &T::template sinc256Interpolator<P, wrap>;
    }
}

// One sample through the kernel member; streamed sources must have every row released.
template <class P, bool wrap = false, class Src> P sample(Src& s, Wide k, double x, double y)
{
    P out;
    std::memset(static_cast<void*>(&out), 0x5a, sizeof out); // unwritten components show
    (s.*kernelOf<Src, P, wrap>(k))(x, y, out);
    SourceOps<Src>::expectReleased(s);
    return out;
}
template <class P, class Src> P sampleWrapped(Src& s, Wide k, bool wrap, double x, double y)
{
    return wrap ? sample<P, true>(s, k, x, y) : sample<P, false>(s, k, x, y);
}

// The same sample through the frame with its tally kept (MemorySource and FakeStreamSource).
template <class Src, class P, bool wrap>
cbl::kernelFrame::Tally tallyOf(Src& s, Wide k, double x, double y, P& out);

} // namespace vxtest
