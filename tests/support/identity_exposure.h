#pragma once
// An exposure correction that leaves every 8-bit and 16-bit value exactly as it is, for tests
// of the render steps around the correction. A real response is the identity only within a
// code; the next updateLUTs brings the real tables back.
#include "engine/geometry/exposure_correction.h"
#include <algorithm>
#include <cmath>

namespace vxtest {

inline void makeIdentity(cbl::VXRegistration::ExposureCorrection& e)
{
    e.updateLUTs(); // allocates the byte tables
    for (int k = 0; k < 1024; ++k) {
        e.invLUT[k] = e.fwdLUT[k] = k / 1023.0;
        e.out16LUT[k] = k * 65535.0 / 1023.0 + 0.5; // truncated by the 16-bit path
        e.out8LUT[k] = uint8_t(std::lround(std::min(255.0, k * 255.0 / 1020.0)));
        e.vigLUT[k] = 1.0;
    }
    e.invGain = e.redFactor = e.blueFactor = 1.0;
    for (uint8_t* t : {e.lutG, e.lutR, e.lutB})
        if (t)
            for (int v = 0; v < 256; ++v)
                t[v] = uint8_t(v);
    for (uint8_t* t : {e.lutG2D, e.lutR2D, e.lutB2D})
        if (t)
            for (int i = 0; i < 257 * 256; ++i)
                t[i] = uint8_t(i % 256);
}

} // namespace vxtest
