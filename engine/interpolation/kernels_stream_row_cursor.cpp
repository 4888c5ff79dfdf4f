// Every kernel on the rows a stream-image cursor holds, compiled once here.
#include "engine/imaging/stream/stream_row_cursor.h"
#include "engine/interpolation/sinc_kernels.h"
#include "engine/interpolation/small_kernels.h"
#include "engine/interpolation/spline_kernels.h"

VX_INSTANTIATE_SMALL_KERNELS(cbl::VXRenderer::StreamRowCursor)
VX_INSTANTIATE_SPLINE_KERNELS(cbl::VXRenderer::StreamRowCursor)
VX_INSTANTIATE_SINC_KERNELS(cbl::VXRenderer::StreamRowCursor)
