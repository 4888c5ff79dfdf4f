#pragma once
// Input images placed on the sphere for geometry, render and stitching tests: three owned
// 8-bit versions and a rectilinear camera at the given angles (degrees).
#include "engine/document/input_image.h"
#include "engine/imaging/editing/pano_image.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vxtest {

struct Pose {
    double yaw = 0.0, pitch = 0.0, roll = 0.0, fov = 60.0;
};

// Blue, green, red, transparency of pixel (x, y) of a version.
using PixelFill = std::function<void(int x, int y, uint8_t* bgra)>;

// An 8-bit image filled by fill (opaque mid grey without one).
std::unique_ptr<cbl::PanoImage> filledImage(int width, int height, const PixelFill& fill = {});

// All three versions width x height unless thumbWidth/thumbHeight give the thumbnail's size.
std::unique_ptr<cbl::InputImage> posedImage(int width, int height, const Pose& pose,
                                            const PixelFill& fill = {}, int thumbWidth = 0,
                                            int thumbHeight = 0);

// Non-owning pointers in list order.
std::vector<cbl::InputImage*> pointers(const std::vector<std::unique_ptr<cbl::InputImage>>& v);

} // namespace vxtest
