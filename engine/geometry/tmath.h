#pragma once
// Angle helpers for imported panoramas and for recovering angles from sine/cosine candidates.
#include "common/geometry_types.h"

namespace cbl {

struct tMath {
    // From the tilt limits of an imported panorama: horizontal field of view into
    // section.panMax and the share of the height below the horizon into horizon.
    static void hFovAndHorizonFromTilts(_tFOVSection& section, double& horizon, double width,
                                        double height, tTransformType kind);
};

// a, b1, b2, c are the sines and cosines of two angles in unknown pairing; writes the
// angles of the two pairs closest to the unit circle (ties keep the pair order).
void findAngles(double a, double b1, double b2, double c, double* first, double* second);

} // namespace cbl
