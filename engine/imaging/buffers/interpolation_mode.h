#pragma once
#include <cstdint>

namespace cbl {

// Stored in images and settings; the numbers are fixed.
enum tInterpolationMode : int32_t {
    modeBilinear = 0,
    modeBicubicNormal = 1,
    modeBicubicAlpha = 2,
    modeBicubicSharper = 3,
    modeBicubicSofter = 4,
    modeSinc16 = 5,
    modeSinc36 = 6,
    modeSinc64 = 7,
    modeSinc256 = 8,
    modeSpline16 = 9,
    modeSpline36 = 10,
    modeSpline64 = 11,
    modeNearest = 12,
};

} // namespace cbl
