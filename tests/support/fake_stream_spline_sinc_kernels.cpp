// The spline and sinc kernels on the fake stream source, compiled once here.
#include "fake_stream_source.h"
#include "engine/interpolation/sinc_kernels.h"
#include "engine/interpolation/spline_kernels.h"

VX_INSTANTIATE_SPLINE_KERNELS(vxtest::FakeStreamSource)
VX_INSTANTIATE_SINC_KERNELS(vxtest::FakeStreamSource)
