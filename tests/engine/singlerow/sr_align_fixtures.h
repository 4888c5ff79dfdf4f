#pragma once
// Fixtures of the single-row alignment tests: a textured cylinder seen by rectilinear frames
// and flat textured strips.
#include "engine/imaging/editing/pano_image.h"

#include <memory>

namespace vxtest {

// Smooth texture with detail at several scales; values 20 ... 235.
double cylinderTexture(double angle, double height);

// A width x height frame, horizontal field of view fovDegrees, looking at yaw yawDegrees
// on the cylinder; its content shifted down by shiftY pixels.
std::unique_ptr<cbl::PanoImage> cylinderFrame(int width, int height, double fovDegrees, double yawDegrees,
                                              int shiftY);

// A width x height rectilinear view of an 8-bit equirectangular picture (centre column at yaw
// 0, top row at the zenith), horizontal field of view fovDegrees, turned as truth.json turns
// its views: R = Ry(yaw) Rx(pitch) Rz(roll), positive pitch up, positive roll x towards +y.
std::unique_ptr<cbl::PanoImage> sphereView(const cbl::PanoImage& equirect, int width, int height, double fovDegrees,
                                           double yawDegrees, double pitchDegrees, double rollDegrees);

// Rows top ... top + height - 1 and columns left ... left + width - 1 of a flat texture.
std::unique_ptr<cbl::PanoImage> flatStrip(int left, int top, int width, int height, bool sixteen = false);

} // namespace vxtest
