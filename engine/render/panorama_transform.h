#pragma once
// Another view of a finished cylindrical or spherical panorama: rectilinear, rectilinear with
// vertical lines kept vertical, little planet, or a rotated cylindrical or spherical copy.
// Owns the tile mapper; never owns the source panorama.
#include "common/geometry_types.h"
#include "engine/geometry/mapping_transform.h"
#include "engine/geometry/matrix4x4.h"
#include "engine/geometry/virtual_camera.h"
#include "engine/imaging/buffers/interpolation_mode.h"
#include "engine/imaging/buffers/trect.h"
#include "engine/render/projection.h"

namespace cbl {

class PanoImage;
namespace VXRenderer {
class StreamImage;
}

class PanoramaTransform {
public:
    VXRenderer::ProjectionWrap360 projection{false, 129, 65, 8};
    tTransformType sourceKind = transSpherical; // any kind but spherical counts as cylindrical
    tTransformType viewKind = transRectilinear;
    void* source = nullptr; // PanoImage (mode 0) or StreamImage (mode 1); not owned
    int32_t sourceMode = 2; // 0 in memory, 1 disk-swapped, other: geometry only
    _tFOVSection section;   // radians; tilt grows downward, minimum at the first row
    int32_t sourceWidth = 1;
    int32_t sourceHeight = 1;
    bool fullCircle = false;
    int32_t width = 100; // output
    int32_t height = 100;
    tmatrix4x4 sourceToWorld = tmatrix4x4::identity(); // A
    tmatrix4x4 worldToSource = tmatrix4x4::identity(); // B
    VirtualCamera camera;
    double zoom = 10.0; // little planet
    double panRange = 0.0;
    double tiltRange = 0.0;
    bool constrain = true;
    double pixelsPerRadian = 0.0;
    double pixelsPerTurn = 0.0;
    double horizonRow = 0.0;
    double viewPixelScale = 1.0; // one output pixel in source pixels at distance f
    void (*progress)(int, int) = nullptr;
    _tprogress_info* progressInfo = nullptr;
    void* owner = nullptr; // kept for the owner, not read here

    // The section in radians.
    PanoramaTransform(void* source, int mode, _tFOVSection& section, tTransformType kind,
                      void* owner, void (*progress)(int, int), _tprogress_info* progressInfo);
    PanoramaTransform(const PanoramaTransform&) = delete;
    PanoramaTransform& operator=(const PanoramaTransform&) = delete;

    void updateProjection(int width, int height, bool approximate, bool panWrap);
    // A new image of the source's type (the caller's); null without an in-memory source.
    PanoImage* renderPanoImage(tInterpolationMode mode, bool panWrap);
    // A new RGBA8 stream image of the output size (the caller's).
    VXRenderer::StreamImage* renderDSImage(tInterpolationMode mode, bool panWrap);
    // Renders the rectangle area of a viewWidth x viewHeight view into out, output pixel
    // (x, y) landing at (x + xOffset, y + yOffset); opaque white where the panorama shows
    // nothing. False when the source could not be sampled or out could not be written.
    bool renderInto(VXRenderer::StreamImage* out, const _trect& area, int xOffset, int yOffset,
                    int viewWidth, int viewHeight, tInterpolationMode mode, bool panWrap);

    // Output pixel of a rectilinear view to a source pixel, in place. Radians; vertical
    // grows downward (minus the pitch).
    void transform(_t2DR& point, double yaw, double vertical, double fov, int width,
                   int height) const;
    // The output rows that show the panorama.
    void getRenderHeight(int& first, int& last, int& count);

    // Pan and tilt (radians, tilt upward) of the ray through an output pixel of the
    // rectilinear view at the view's camera.
    static void vectorAngles(_tpointd& point, double& pan, double& tilt, PanoramaTransform* view);
    // Clamps a requested rectilinear view (radians; vertical grows downward; yaw from the
    // panorama's left edge) so that it shows no more than the panorama holds.
    static void testConstraints(double* yaw, double* vertical, double* fov,
                                PanoramaTransform* view);

    // The keystone angle (radians) for a camera pitch in degrees.
    static double keystoneAngle(double pitchDegrees);
    // The forward and inverse view records for the view kind at this output size; false for
    // a kind that has none.
    bool viewRecords(int width, int height, VXRenderer::mappingTransform& forward,
                     VXRenderer::mappingTransform& inverse) const;

private:
    bool sphericalSource() const { return sourceKind == transSpherical; }
    VXRenderer::mappingTransform rectilinearInverse(int width, int height) const;
};

} // namespace cbl
