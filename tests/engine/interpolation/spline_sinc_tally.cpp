// The tallied samples of the spline and sinc kinds on the test sources, compiled once here.
#include "spline_sinc_test_support.h"
#include "engine/interpolation/sinc_kernels.h"
#include "engine/interpolation/spline_kernels.h"

namespace vxtest {

// Turns the runtime kind into the compile-time kind type that sample needs, and hands it the
// address of t, so the caller gets the tally back by value and the pixel through out. A Wide value
// without its own case is sampled as Sinc256.
template <class Src, class P, bool wrap>
cbl::kernelFrame::Tally tallyOf(Src& s, Wide k, double x, double y, P& out)
{
    using namespace cbl::kernelFrame;
    Tally t;
    switch (k) {
    case Wide::Spline16: sample<Spline16Kind, wrap>(s, x, y, out, &t); break;
    case Wide::Spline36: sample<Spline36Kind, wrap>(s, x, y, out, &t); break;
    case Wide::Spline64: sample<Spline64Kind, wrap>(s, x, y, out, &t); break;
    case Wide::Sinc16: sample<Sinc16Kind, wrap>(s, x, y, out, &t); break;
    case Wide::Sinc36: sample<Sinc36Kind, wrap>(s, x, y, out, &t); break;
    case Wide::Sinc64: sample<Sinc64Kind, wrap>(s, x, y, out, &t); break;
    default: sample<Sinc256Kind, wrap>(s, x, y, out, &t); break;
    }
    return t;
}

// The template body is visible only in this source file, so each source and pixel type a test uses
// must be instantiated here, for both wrap values, or linking fails. P is passed without cbl::,
// which the macro adds.
#define VX_TALLY(S, P)                                                                              \
    template cbl::kernelFrame::Tally tallyOf<S, cbl::P, false>(S&, Wide, double, double, cbl::P&); \
    template cbl::kernelFrame::Tally tallyOf<S, cbl::P, true>(S&, Wide, double, double, cbl::P&);
#define VX_TALLY_TYPES(S) VX_TALLY(S, pixRGBA8) VX_TALLY(S, pixRGBA16) VX_TALLY(S, pixRGBAHalf) VX_TALLY(S, pixRGBAFloat)

VX_TALLY_TYPES(MemorySource)
VX_TALLY_TYPES(FakeStreamSource)

} // namespace vxtest
