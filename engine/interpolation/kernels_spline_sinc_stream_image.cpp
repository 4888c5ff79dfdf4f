// The spline and sinc kernels on disk-streamed images, compiled once here.
#include "engine/imaging/stream/stream_image.h"
#include "engine/interpolation/sinc_kernels.h"
#include "engine/interpolation/spline_kernels.h"

VX_INSTANTIATE_SPLINE_KERNELS(cbl::VXRenderer::StreamImage)
VX_INSTANTIATE_SINC_KERNELS(cbl::VXRenderer::StreamImage)
