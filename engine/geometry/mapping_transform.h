#pragma once
// One side of a point mapping: the pixels of an image, a view or a panorama related to
// 3-D directions. A plain value; nothing in it is owned.
#include "common/geometry_types.h"
#include "engine/geometry/matrix4x4.h"
#include <cstddef>

namespace cbl {
class tImageProjection;
namespace VXRegistration {
class ImageDistortion;
}

namespace VXRenderer {

// Natural alignment: the record never crosses a file, plug-in or library border, and the
// doubles and pointers after the flag must stay aligned.
struct mappingTransform {
    double width = 0.0;
    double height = 0.0;
    double focal = 0.0;   // pixels, or pixels per radian for angular images
    double tiltMin = 0.0; // meaning depends on kind and role
    double tiltMax = 0.0;
    double panMin = 0.0;
    double panMax = 0.0;
    double roll = 0.0;
    bool skipMatrix = false;
    tmatrix4x4 matrix = tmatrix4x4::identity();
    VXRegistration::ImageDistortion* distortion = nullptr;
    tImageProjection* projection = nullptr; // the lens model reads the crop circle through it
    // Derived by the mapper when it takes the record.
    double panStart = 0.0;
    double panEnd = 0.0;
    double tiltStart = 0.0;
    double tiltEnd = 0.0;
    double anglePerPixelX = 0.0;
    double halfAnglePerPixelX = 0.0;
    double anglePerPixelY = 0.0;
    double halfAnglePerPixelY = 0.0;
    double pixelsPerAngle = 0.0;
    // Written by the builders from width and height.
    _tpointd centre;
    double halfDiagonal = 0.0;
    double invHalfDiagonal = 0.0;
    // Derived by the mapper.
    double verticalOffset = 0.0;
    double angleOffsetX = 0.0;
    double angleOffsetY = 0.0;
    double halfShortSide = 0.0; // written by the builders
    int32_t type = 0;           // tTransformType, 0 for the raw 3-D record
    double viewLimits[4] = {0.0, 2.0 * kPi, -kPi / 2.0, kPi / 2.0};

    // Centre, half diagonal, its inverse and half the smaller side from width and height.
    void setSize(double w, double h);
};

} // namespace VXRenderer
} // namespace cbl
