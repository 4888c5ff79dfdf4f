// The spline and sinc kernels on in-memory images, compiled once here.
#include "engine/imaging/buffers/image_data.h"
#include "engine/interpolation/sinc_kernels.h"
#include "engine/interpolation/spline_kernels.h"

VX_INSTANTIATE_SPLINE_KERNELS(cbl::tbaseImageData)
VX_INSTANTIATE_SINC_KERNELS(cbl::tbaseImageData)
