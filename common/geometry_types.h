#pragma once
// Small value types shared by every geometric computation: x right, y down, z forward.
#include <cstdint>

namespace cbl {

// Homogeneous point (w = 1) or direction (w = 0).
struct tP4D {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double w = 0.0;
};

// 2-D point in pixels.
struct _tpointd {
    double x = 0.0;
    double y = 0.0;
};

// Integer pixel size or position.
struct tpoint {
    int32_t x = 0;
    int32_t y = 0;
};

// Mapped point: r is the depth of a forward point, or a weight / normalised radius on output.
struct _t2DR {
    double x = 0.0;
    double y = 0.0;
    double r = 0.0;
};

// Angular section of the sphere in degrees.
struct _tFOVSection {
    double panMin = 0.0;
    double panMax = 0.0;
    double tiltMin = 0.0;
    double tiltMax = 0.0;
};

// Projection kinds; the numbers are stored in projects and settings.
enum tTransformType : uint32_t {
    transNone = 0,
    transRectilinear = 1,
    transCylindrical = 2,
    transSpherical = 4,
    transLittlePlanet = 8,
    transRectilinearKeystone = 256,
    transPlanar = 512,
};

constexpr double kPi = 3.141592653589793;
constexpr double kDegToRad = kPi / 180.0;
constexpr double kRadToDeg = 180.0 / kPi;

} // namespace cbl
