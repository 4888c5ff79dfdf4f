/*
 * Allocates one zeroed block for all rows with their guard pixels, points the row table past the
 * left guards, and instantiates the small kernels for this source.
 */
#include "memory_source.h"
#include "engine/interpolation/small_kernels.h"

namespace vxtest {

MemorySource::MemorySource(int w, int h, int bpp)
    : width(w), height(h), bytesPerPixel(bpp),
      data(size_t(w + 2 * kGuardPixels) * h * bpp, 0), table(size_t(h))
{
    const size_t stride = size_t(w + 2 * kGuardPixels) * bpp;
    for (int r = 0; r < h; ++r)
        table[size_t(r)] = &data[r * stride + size_t(kGuardPixels) * bpp];
    rows = table.data();
}

} // namespace vxtest

VX_INSTANTIATE_SMALL_KERNELS(vxtest::MemorySource)
