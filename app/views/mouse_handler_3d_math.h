#pragma once
// Small helpers the panorama-view handler's files share: directions and their angles.
#include "common/geometry_types.h"
#include "engine/document/input_image.h"

#include <cmath>

namespace cbl::view3d {

// Width to height of a cylindrical panorama of +-70 degrees: pi / tan 70.
constexpr double kCylinderAspect = 1.1434462140960577;

inline bool hasPixels(const InputImage* image, tInputSize size)
{
    if (!image)
        return false;
    const tImageDimension& d = image->dimension(size);
    return d.width > 0 && d.height > 0;
}

// Pan in [0, 2 pi) and upward tilt (radians) of a direction; atan2(0, 0) counts as 0.
inline void directionAngles(const tP4D& d, double& pan, double& tilt)
{
    const double a = d.x == 0.0 && d.z == 0.0 ? 0.0 : std::atan2(d.z, d.x);
    pan = std::fmod(kPi / 2 - a, 2 * kPi);
    if (pan < 0)
        pan += 2 * kPi;
    const double r = std::sqrt(d.x * d.x + d.z * d.z);
    tilt = d.y == 0.0 && r == 0.0 ? 0.0 : -std::atan2(d.y, r);
}

// Unit direction of a pan and upward tilt (radians).
inline tP4D panTiltDirection(double pan, double tilt)
{
    return {std::sin(pan) * std::cos(tilt), -std::sin(tilt), std::cos(pan) * std::cos(tilt), 0.0};
}

} // namespace cbl::view3d
