#pragma once
// Textured working images for the overlap tests: smooth value noise without repeats, so a
// search cannot match a wrong place.
#include "engine/imaging/editing/pano_image.h"

#include <cstdint>
#include <memory>

namespace vxtest {

// Smooth value noise with features of about 6 pixels: no repeats to match falsely.
inline int noise(int x, int y)
{
    const auto hash = [](int i, int j) {
        uint32_t h = uint32_t(i) * 374761393u + uint32_t(j) * 668265263u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return int((h ^ (h >> 16)) & 255);
    };
    const int cx = (x + 6000) / 6, cy = (y + 6000) / 6;
    const double fx = ((x + 6000) % 6) / 6.0, fy = ((y + 6000) % 6) / 6.0;
    const double top = hash(cx, cy) * (1 - fx) + hash(cx + 1, cy) * fx;
    const double bottom = hash(cx, cy + 1) * (1 - fx) + hash(cx + 1, cy + 1) * fx;
    return int(top * (1 - fy) + bottom * fy);
}

// An 8-bit image whose pixel (x, y) shows noise(x + dx(x, y), y + dy(x, y)).
template <class Shift> inline std::unique_ptr<cbl::PanoImage> noiseImage(int w, int h, int originX, Shift shift)
{
    auto image = std::make_unique<cbl::PanoImage>(w, h, cbl::tPixelType::pixRGBA8);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int sx = x + originX, sy = y;
            shift(x, y, sx, sy);
            const int v = noise(sx, sy);
            uint8_t* p = image->rows[y] + 4 * x;
            p[0] = uint8_t(v);
            p[1] = uint8_t(255 - v);
            p[2] = uint8_t((v * 3) / 4 + 20);
            p[3] = 0;
        }
    return image;
}

inline void noShift(int, int, int&, int&) {}

} // namespace vxtest
