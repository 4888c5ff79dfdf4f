#pragma once
// The four-corner mapping of a crop: output size, then the source points that land on the
// output's top-left, top-right, bottom-left and bottom-right corners.
#include <cstdint>

namespace cbl {

struct _tmapping {
    int32_t width = 0;
    int32_t height = 0;
    int32_t x0 = 0, y0 = 0; // top-left
    int32_t x1 = 0, y1 = 0; // top-right
    int32_t x2 = 0, y2 = 0; // bottom-left
    int32_t x3 = 0, y3 = 0; // bottom-right
};
static_assert(sizeof(_tmapping) == 40);

} // namespace cbl
