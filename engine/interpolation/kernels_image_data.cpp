// The bilinear and cubic kernels on in-memory images, compiled once here.
#include "engine/imaging/buffers/image_data.h"
#include "engine/interpolation/small_kernels.h"

VX_INSTANTIATE_SMALL_KERNELS(cbl::tbaseImageData)
