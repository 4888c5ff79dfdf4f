// Pixels of the 32-bit images the view renderers draw into.
#pragma once
#include <QImage>
#include <cstdint>

namespace vxtest {

// The pixel as stored: 0xAARRGGBB.
inline uint32_t at(const QImage& image, int x, int y)
{
    return reinterpret_cast<const uint32_t*>(image.constScanLine(y))[x];
}

// The colour without its alpha byte.
inline uint32_t pixelAt(const QImage& image, int x, int y) { return at(image, x, y) & 0xFFFFFFu; }

} // namespace vxtest
