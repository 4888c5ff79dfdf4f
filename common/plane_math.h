#pragma once
// Points in the plane and the re-entrant random numbers of the effects' widgets.
#include "common/geometry_types.h"

namespace cbl {

// a d - b c
double tDeterminant2D(double a, double b, double c, double d);
// Direction of p seen from c in radians, 0 <= angle < 2 pi; p = c gives pi / 2.
double getAngle(_tpointd p, _tpointd c);
// p rotated about c by angle radians.
_tpointd rotatePoint(_tpointd p, _tpointd c, double angle);

// Next number of 31 bits from three steps of the C library's congruential generator; the state
// stays with the caller. Always called qualified: glibc declares ::rand_r too.
unsigned rand_r(unsigned* state);

} // namespace cbl
