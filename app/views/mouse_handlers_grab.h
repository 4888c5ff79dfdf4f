#pragma once
// What the hotspot and graphics handlers share: which part of a picture the pointer grabs,
// the resize cursor for an edge direction, and how the flat view lays out its rows.
#include "common/geometry_types.h"

namespace cbl {

class PanoramaBase;

namespace grab {

constexpr int kTurn = 0, kMove = 1, kResize = 2;

// The part of a w x h picture at picture point (gx, gy): kTurn near a corner (a tenth of the
// smaller side), kResize near an edge (a twentieth), kMove inside.
int zone(double gx, double gy, double w, double h);
// The resize cursor (4, 5, 6 or 7) for an edge running at a degrees on screen.
int cursorForAngle(double a);
// The document's section: pan and tilt in degrees, tilt growing downward; for a document of
// kind 1 its pixel extent.
_tFOVSection section(const PanoramaBase* doc);
// acos of the vector's cosine with the downward axis; 0 for the zero vector.
double angleFromDown(double a, double b);

} // namespace grab
} // namespace cbl
