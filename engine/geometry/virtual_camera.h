#pragma once
// Camera of the interactive view and the re-projection, with the camera mathematics that
// images and registration share. Angles are degrees in the object, radians in transforms.
#include "common/geometry_types.h"
#include "engine/geometry/mapping_transform.h"
#include "engine/geometry/matrix4x4.h"

namespace cbl {

class InputImage;
using tInputSize = int32_t; // as in engine/document/input_image.h

class VirtualCamera {
public:
    double pitch = 0.0; // positive looks up
    double yaw = 180.0; // positive turns right
    double roll = 0.0;
    double fov = 115.0; // horizontal field of view
    double fovMin = 5.0;
    double fovMax = 165.0;
    double nearLimit = 1.0;
    double farLimit = 1e7;
    int32_t width = 0; // view size, set by the owner
    int32_t height = 0;

    // Ry(yaw) Rx(pitch) Rz(roll) T(position): object frame to world.
    static tmatrix4x4 getWorldTransform(const tP4D* position, double yaw, double pitch, double roll);
    static tmatrix4x4 getInverseWorldTransform(const tP4D* position, double yaw, double pitch,
                                               double roll);
    // Rx(-pitch) Ry(-yaw) Rz(-roll) T(-position): world to camera. Roll comes first, so
    // this is not the inverse of the world transform when roll is not 0.
    static tmatrix4x4 getCameraTransform(const tP4D* position, double yaw, double pitch, double roll);
    static tmatrix4x4 getInverseCameraTransform(const tP4D* position, double yaw, double pitch,
                                                double roll);
    // Angles whose world transform has the rotation part of m: yaw, roll in [0, 2pi).
    static void getWorldAngles(const tmatrix4x4* m, double* yaw, double* pitch, double* roll);
    // Same orientation with pitch in [-90, 90], yaw and roll in [0, 360). Returns the roll.
    static double normalizeYPR_deg(double* yaw, double* pitch, double* roll);
    // Clips a segment to the pixel rectangle; false when nothing of at least 0.01 px is left.
    static bool clipLine(_tpointd& a, _tpointd& b, int width, int height);

    // Clips a camera-space segment to the near and far limits.
    bool clipLine3D(tP4D& a, tP4D& b) const;
    // The view's mapping record; identityRotation ignores the camera's orientation.
    VXRenderer::mappingTransform getMapping(int width, int height, bool identityRotation) const;
    // Unit world direction of a view pixel.
    tP4D pixelToDirection(_tpointd pixel) const;

    // True when the direction maps, through the chosen version's inverse mapping with the
    // lens model, in front of the image and inside it; x and y get the mapped point in any
    // case ((-1, -1) when rejected). Defined with the input image record, a layer above.
    static bool hitsImage(InputImage* image, tInputSize size, tP4D& direction, double& x, double& y);
};

} // namespace cbl
