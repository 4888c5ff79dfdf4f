// The spline and sinc kernels on the guarded in-memory test source, compiled once here.
#include "memory_source.h"
#include "engine/interpolation/sinc_kernels.h"
#include "engine/interpolation/spline_kernels.h"

VX_INSTANTIATE_SPLINE_KERNELS(vxtest::MemorySource)
VX_INSTANTIATE_SINC_KERNELS(vxtest::MemorySource)
