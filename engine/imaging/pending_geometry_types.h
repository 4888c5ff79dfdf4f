#pragma once
// TEMPORARY: the geometry records this folder needs until engine/geometry lands on main;
// same names and values as there. Replace every include of this file by
// "engine/geometry/geometry_types.h" then, and delete it.
#include <cstdint>

namespace cbl {

struct _tFOVSection {
    double panMin = 0.0;
    double panMax = 0.0;
    double tiltMin = 0.0;
    double tiltMax = 0.0;
};

enum tTransformType : uint32_t {
    transNone = 0,
    transRectilinear = 1,
    transCylindrical = 2,
    transSpherical = 4,
    transLittlePlanet = 8,
    transRectilinearKeystone = 256,
    transPlanar = 512,
};

} // namespace cbl
