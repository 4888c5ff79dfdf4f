#pragma once
// Camera of the interactive view and the re-projection, with the camera mathematics that
// images and registration share. Angles are degrees in the object, radians in transforms.
#include "common/geometry_types.h"
#include "engine/document/input_image.h"
#include "engine/geometry/mapping_transform.h"
#include "engine/geometry/matrix4x4.h"
#include <cstddef>
#include <cstdint>
#include <vector>

namespace cbl {

namespace VXRenderer {
class Mapper;
}

// Two overlapping images, the smaller index first.
struct _OverlapInfo3D {
    int32_t first = 0;
    int32_t second = 0;
};

namespace VXRegistration {
// Corresponding colours of two images for the photometric fit. img2imgSampleCompare(a, b)
// walks b's pixels: image A of a sample is b, image B is a. Radii are distances from the
// half-size point over the half diagonal; colours are the 8-bit blue, green, red,
// transparency bytes as they lie in memory (read them by byte). imageA and imageB are
// filled by the caller.
struct _ExposureSample {
    double radiusA = 0.0;
    double radiusB = 0.0;
    uint32_t colourA = 0;
    uint32_t colourB = 0;
    int32_t imageA = 0;
    int32_t imageB = 0;
};
static_assert(sizeof(_ExposureSample) == 32, "exposure samples are 32 bytes");
static_assert(offsetof(_ExposureSample, radiusB) == 8 && offsetof(_ExposureSample, colourA) == 16 &&
                  offsetof(_ExposureSample, colourB) == 20 && offsetof(_ExposureSample, imageA) == 24 &&
                  offsetof(_ExposureSample, imageB) == 28,
              "exposure sample layout");
} // namespace VXRegistration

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

    // Index of the image under view pixel (x, y) of a viewWidth x viewHeight view, or -1.
    // The first selected image containing it wins, otherwise the one whose point lies nearest
    // its centre; image* get the lens-corrected position, ideal* the one without lens.
    int getImageAt(std::vector<InputImage*>& images, tInputSize size, int x, int y,
                   double* imageX, double* imageY, double* idealX, double* idealY, int viewWidth,
                   int viewHeight, bool, bool) const;

    // Whether the direction falls inside the image version; x, y get its image position
    // in any case ((-1, -1) when it cannot be mapped).
    static bool hitsImage(InputImage* image, tInputSize size, tP4D& direction, double& x,
                          double& y);
    // The direction or one of eight turned by the margin hits the image that mapper's
    // inverse pair maps into; margin 0 tests the direction alone.
    static bool hitsImageNearly(tImageDimension& size, VXRenderer::Mapper& mapper,
                                tP4D& direction, double marginDegrees);
    // Yaw and pitch (degrees) that carry point of the image onto the target direction;
    // the image itself is left as it is.
    static void imageAngles(InputImage* image, tInputSize size, tP4D point, tP4D target,
                            double* yaw, double* pitch);
    // Appends the overlapping pairs (always judged on the working versions).
    static void findOverlaps(std::vector<InputImage*>& images, tInputSize size,
                             std::vector<_OverlapInfo3D>& pairs);
    static bool hasOverlaps(InputImage* image, std::vector<InputImage*>& others, tInputSize size,
                            double marginDegrees);
    // Colour samples of b's thumbnail pixels seen in a's thumbnail; *count of them are
    // drawn (0 when fewer than 4 are usable). The same seed draws the same samples.
    static void img2imgSampleCompare(InputImage* a, InputImage* b, tInputSize size,
                                     VXRegistration::_ExposureSample* samples, int* count,
                                     int maxSamples, double fraction, uint32_t seed);
};

} // namespace cbl
