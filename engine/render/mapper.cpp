/*
 * Prepares a source and an output record and maps source points to world coordinates. The
 * constructor copies both records into the forward or the inverse pair, then completes the source
 * with prepareImage and the output with update. transform reads the forward pair alone and
 * overwrites its point. Some fields mean different things in the two records, so the two
 * preparations cannot be swapped.
 */
#include "engine/render/mapper.h"
#include "engine/registration/image_distortion.h"
#include <cmath>

namespace cbl::VXRenderer {

// The order is pan minimum, pan maximum, tilt minimum, tilt maximum. The degree tables below hold
// the same limits and have to change with these.
const double Mapper::maxSphericalViewRad[4] = {0.0, 2.0 * kPi, -kPi / 2.0, kPi / 2.0};
const double Mapper::maxCylindricalViewRad[4] = {0.0, 2.0 * kPi, -1.2217304763960306,
                                                 1.2217304763960306};
const double Mapper::maxSphericalViewDeg[4] = {0.0, 360.0, -90.0, 90.0};
const double Mapper::maxCylindricalViewDeg[4] = {0.0, 360.0, -70.0, 70.0};

namespace {

void setGeometry(mappingTransform& r)
{
    r.setSize(r.width, r.height);
}

// Direction of (0, 0, focal) turned by Ry(yaw) * Rx(pitch).
tP4D angularDirection(double yaw, double pitch, double focal)
{
    const double cy = std::cos(yaw), sy = std::sin(yaw);
    const double cp = std::cos(pitch), sp = std::sin(pitch);
    return {sy * cp * focal, -sp * focal, cy * cp * focal, 1.0};
}

} // namespace

Mapper::Mapper(bool inverse, const mappingTransform& image, const mappingTransform& output)
{
    mappingTransform& img = inverse ? inverseImage : forwardImage;
    mappingTransform& out = inverse ? inverseOutput : forwardOutput;
    img = image;
    prepareImage(img);
    out = output;
    update(out, false, false);
}

void Mapper::prepareImage(mappingTransform& r)
{
    setGeometry(r);
    if (r.type == transCylindrical || r.type == transSpherical) {
        // In a source record panMin holds the angle per pixel, while tiltMin and tiltMax hold the
        // yaw and pitch at the centre point. transform reads them in that sense.
        r.angleOffsetX = r.tiltMin;
        r.angleOffsetY = r.tiltMax;
        r.anglePerPixelX = r.panMin;
        // With tiltMax at 45 degrees and focal 1000 this is 1000, so a row 1000 below the centre
        // gets pitch 0 in transform.
        r.verticalOffset = std::tan(r.tiltMax) * r.focal;
    } else if (r.type == transLittlePlanet) {
        r.angleOffsetX = r.tiltMin;
        r.angleOffsetY = r.tiltMax;
    }
}

void Mapper::update(mappingTransform& r, bool, bool)
{
    setGeometry(r);
    if (r.type == transCylindrical || r.type == transSpherical) {
        r.panStart = r.panMin;
        r.panEnd = r.panMax;
        r.tiltStart = r.tiltMin;
        r.tiltEnd = r.tiltMax;
        // Width, height and the pan range must not be zero. A full turn over 3600 pixels gives 0.1
        // degree per pixel.
        r.anglePerPixelX = (r.panMax - r.panMin) / r.width;
        r.halfAnglePerPixelX = r.anglePerPixelX / 2.0;
        r.anglePerPixelY = (r.tiltMax - r.tiltMin) / r.height;
        r.halfAnglePerPixelY = r.anglePerPixelY / 2.0;
        r.pixelsPerAngle = r.width / (r.panMax - r.panMin);
        r.verticalOffset = -std::tan(r.tiltMin) * r.pixelsPerAngle;
    } else if (r.type == transLittlePlanet) {
        r.angleOffsetX = r.tiltMin;
        r.angleOffsetY = r.tiltMax;
    }
}

bool Mapper::transform(_t2DR& p) const
{
    const mappingTransform& r = forwardImage;
    tP4D d;
    switch (r.type) {
    case transRectilinear:
    case transRectilinearKeystone: {
        double x = p.x - r.centre.x, y = p.y - r.centre.y;
        if (r.distortion)
            r.distortion->applyDistortionAndLensType(x, y, r, true);
        d = r.matrix * tP4D{x, y, p.r, 1.0};
        break;
    }
    case transCylindrical:
    case transSpherical: {
        const double u = p.x - r.centre.x, v = p.y - r.centre.y;
        const double cr = std::cos(r.roll), sr = std::sin(r.roll);
        const double u2 = u * cr - v * sr;
        const double v2 = v * cr + u * sr;
        const double yaw = u2 * r.anglePerPixelX + r.angleOffsetX;
        // Rows count downwards, so v2 is subtracted. The spherical case uses anglePerPixelX for
        // rows too, as a source has one step for both directions.
        const double pitch = r.type == transCylindrical
                                 ? std::atan((r.verticalOffset - v2) / r.focal)
                                 : r.angleOffsetY - v2 * r.anglePerPixelX;
        d = r.matrix * angularDirection(yaw, pitch, r.focal);
        break;
    }
    case transPlanar:
        d = r.matrix * tP4D{p.x - r.centre.x, p.y - r.centre.y, p.r, 1.0};
        // Planar results stay in pixel coordinates, so the centre subtracted above is added back.
        d.x += r.centre.x;
        d.y += r.centre.y;
        break;
    default:
        d = {p.x, p.y, p.r, 1.0};
        break;
    }

    if (forwardOutput.type == transNone) {
        // There is no division by depth here: the caller receives the unprojected coordinates.
        p = {d.x, d.y, d.z};
        return true;
    }
    // Other destinations arrive with the render pipeline's mapper.
    p = {-1.0, -1.0, -1.0};
    return false;
}

} // namespace cbl::VXRenderer
