#pragma once
// Per-image geometric and photometric record: orientation, field of view, viewpoint
// correction, projection kind, crop circle, lens model and exposure correction.
#include "engine/imaging/buffers/circular_crop.h"
#include "common/geometry_types.h"
#include "engine/geometry/mapping_transform.h"
#include "engine/geometry/matrix4x4.h"
#include "engine/imaging/buffers/image_properties.h"
#include <istream>
#include <ostream>
#include <vector>

namespace cbl {
namespace VXRegistration {
class ImageDistortion;
class ExposureCorrection;
struct _ImgExposureParams;
} // namespace VXRegistration

// The crop circle is the leading part, so the record can be passed as a _CircularCrop.
class tImageProjection : public _CircularCrop {
public:
    float transparency = 0.0f; // share of the remaining opacity added when rendering
    double yaw = 0.0;   // degrees; planar kind: x offset as a fraction of the width
    double pitch = 0.0; // planar kind: y offset as a fraction of the height
    double roll = 0.0;  // planar kind: rotation in degrees
    double hFov = 45.0; // degrees; planar kind: scale factor
    // Viewpoint correction; slots 2, 6 and 7 are carried for registration.
    double viewpointYaw = 0.0;
    double viewpointPitch = 0.0;
    double viewpoint2 = 0.0;
    double viewpointX = 0.0;
    double viewpointY = 0.0;
    double viewpointZ = 0.0; // logarithmic depth: exp(-Z) is applied
    double viewpoint6 = 0.0;
    double viewpoint7 = 0.0;
    tTransformType type = transRectilinear;
    VXRegistration::ImageDistortion* distortion = nullptr; // owned, may be null
    VXRegistration::ExposureCorrection* exposure = nullptr; // owned, never null

    tImageProjection();
    tImageProjection(const tImageProjection&) = delete;
    tImageProjection& operator=(const tImageProjection&) = delete;
    ~tImageProjection();

    // Deep copy; lens model and exposure correction are never shared.
    void copy(const tImageProjection& source);
    void normalizeOrientation();
    void setExposureParams(VXRegistration::_ImgExposureParams& params);

    void writeExposureParams(std::ostream* stream) const;
    // Values that cannot be read keep their defaults; the stream state is left for the caller.
    void readExposureParams(std::istream* stream, int version);

    tmatrix4x4 getImageMatrix(const tImageDimension& size, double focal, bool withViewpoint) const;
    tmatrix4x4 getInverseImageMatrix(const tImageDimension& size, double focal) const;

    VXRenderer::mappingTransform getMapping(const tImageDimension& size, bool flag = false);
    VXRenderer::mappingTransform getInverseMapping(const tImageDimension& size, double scale,
                                                   bool withLens);

    void getVertices(const tImageDimension& size, tP4D& topLeft, tP4D& topRight,
                     tP4D& bottomRight, tP4D& bottomLeft);
    void getEdgeMiddles(const tImageDimension& size, tP4D& top, tP4D& right, tP4D& bottom,
                        tP4D& left);
    void getImgCenter(const tImageDimension& size, tP4D& centre);
    tP4D direction(const tImageDimension& size, double dx, double dy);

    // Outline clockwise from the top-left corner, perEdge samples per edge; a fisheye lens
    // with a crop circle pulls the samples onto the circle.
    static void getOutlineSamples(int perEdge, std::vector<_t2DR>& samples, int width, int height,
                                  const VXRegistration::ImageDistortion* lens,
                                  const _CircularCrop* crop);

private:
    double focalScale(double width) const;
    // 3-D points of image pixels through the forward mapping into the raw record.
    void mapPixels(const tImageDimension& size, _t2DR* points, int count);
};

} // namespace cbl
