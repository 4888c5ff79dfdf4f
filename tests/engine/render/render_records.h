#pragma once
// Mapping records of small test outputs and sources, built the way the record builders do.
#include "engine/geometry/image_projection.h"
#include "engine/geometry/mapping_transform.h"
#include "engine/geometry/virtual_camera.h"
#include "engine/geometry/image_distortion.h"
#include "engine/geometry/mapper.h"
#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

namespace rendertest {

using cbl::VXRenderer::Mapper;
using cbl::VXRenderer::mappingTransform;

// Panorama output of an angular kind over pans [0, 2pi) and the given tilts (radians).
inline mappingTransform panorama(int type, double w, double h, double tiltMin = -cbl::kPi / 2,
                                 double tiltMax = cbl::kPi / 2)
{
    mappingTransform r;
    r.setSize(w, h);
    r.type = type;
    r.panMin = 0.0;
    r.panMax = 2.0 * cbl::kPi;
    r.tiltMin = tiltMin;
    r.tiltMax = tiltMax;
    const double* limits = type == cbl::transCylindrical ? Mapper::maxCylindricalViewRad
                                                         : Mapper::maxSphericalViewRad;
    std::copy(limits, limits + 4, r.viewLimits);
    return r;
}

// Cylindrical output whose rows span +-70 degrees, w pixels for 360 degrees.
inline mappingTransform cylinder(double w)
{
    const double t = Mapper::maxCylindricalViewRad[3];
    const double ppa = w / (2.0 * cbl::kPi);
    return panorama(cbl::transCylindrical, w, std::round(2.0 * std::tan(t) * ppa), -t, t);
}

// A rectilinear view looking along the camera's yaw and pitch (degrees).
struct View {
    mappingTransform forward;
    mappingTransform inverse;
};

inline View view(int w, int h, double fovDeg, double yawDeg = 0.0, double pitchDeg = 0.0)
{
    cbl::VirtualCamera cam;
    cam.fov = fovDeg;
    cam.yaw = yawDeg;
    cam.pitch = pitchDeg;
    View v;
    v.forward = cam.getMapping(w, h, false);
    const double t = std::tan(fovDeg * cbl::kDegToRad / 2.0);
    v.inverse = v.forward;
    v.inverse.panMin = 1.0 / t;
    v.inverse.panMax = w / (h * t);
    v.inverse.matrix = cbl::VirtualCamera::getInverseCameraTransform(
        nullptr, yawDeg * cbl::kDegToRad, pitchDeg * cbl::kDegToRad, 0.0);
    return v;
}

// A source image: projection record, size and its two mapping records.
struct Source {
    cbl::tImageProjection projection;
    cbl::tImageDimension size;
    mappingTransform forward;
    mappingTransform inverse;

    Source(int type, int w, int h, double fovDeg, double yaw, double pitch, double roll,
           bool withLens = false)
    {
        size.setSize(w, h);
        projection.type = static_cast<cbl::tTransformType>(type);
        projection.hFov = fovDeg;
        projection.yaw = yaw;
        projection.pitch = pitch;
        projection.roll = roll;
        if (withLens) {
            auto* lens = new cbl::VXRegistration::ImageDistortion;
            lens->a = 0.01;
            lens->b = -0.02;
            lens->c = 0.03;
            lens->d = -0.04;
            lens->calculateInverseDistortion(w, h);
            projection.distortion = lens;
        }
        forward = projection.getMapping(size);
        inverse = projection.getInverseMapping(size, 0.0, true);
    }
    Source(const Source&) = delete;
};

inline double uniform(std::mt19937& rng, double lo, double hi)
{
    return std::uniform_real_distribution<double>(lo, hi)(rng);
}

} // namespace rendertest
