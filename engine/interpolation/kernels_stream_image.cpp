// The bilinear and cubic kernels on disk-streamed images, compiled once here.
#include "engine/imaging/stream/stream_image.h"
#include "engine/interpolation/small_kernels.h"

VX_INSTANTIATE_SMALL_KERNELS(cbl::VXRenderer::StreamImage)
