/*
 * Derives the horizontal field of view and the horizon of an imported panorama from its tilt
 * limits, and pairs loose sine and cosine candidates by how well they satisfy s * s + k * k = 1.
 */
#include "engine/geometry/tmath.h"
#include <algorithm>
#include <cmath>
#include <iterator>

namespace cbl {

void tMath::hFovAndHorizonFromTilts(_tFOVSection& section, double& horizon, double width,
                                    double height, tTransformType kind)
{
    if (kind == transCylindrical) {
        const double span = section.tiltMax - section.tiltMin; // before the clamp below
        if (section.tiltMax >= 90.0)
            section.tiltMax = 89.999;
        if (section.tiltMin <= -90.0)
            section.tiltMin = -89.999;
        const double tMax = std::tan(section.tiltMax * kDegToRad);
        const double tMin = std::tan(section.tiltMin * kDegToRad);
        horizon = 1.0 / (1.0 - tMax / tMin);
        const double l = std::tan(span * kDegToRad);
        // Positive root of f * f - f * height / l - horizon * (1 - horizon) * height * height = 0,
        // which follows from the tangent rule for the whole tilt span. Tilts of -45 and 45 with
        // height 1000 give horizon 0.5 and f = 500.
        const double f =
            (std::sqrt((1.0 - horizon) * 4.0 * height * height * horizon + height * height / (l * l)) +
             height / l) * 0.5;
        section.panMax = width / f * kRadToDeg;
    } else if (kind == transSpherical) {
        const double span = section.tiltMax - section.tiltMin;
        horizon = -section.tiltMin / span;
        const double pixelsPerRadian = height / span * kRadToDeg;
        section.panMax = width / pixelsPerRadian * kRadToDeg;
    } else {
        section.panMax = 180.0;
    }
}

void findAngles(double a, double b1, double b2, double c, double* first, double* second)
{
    struct Pair {
        double s, k, residual;
    };
    // Each sine (a, b1) meets each cosine (b2, c). If all residuals tie, the first two pairs still
    // use every value once.
    Pair pairs[4] = {{a, c, 0.0}, {b1, b2, 0.0}, {a, b2, 0.0}, {b1, c, 0.0}};
    for (Pair& p : pairs)
        p.residual = std::fabs(p.s * p.s + p.k * p.k - 1.0);
    std::stable_sort(std::begin(pairs), std::end(pairs),
                     [](const Pair& l, const Pair& r) { return l.residual < r.residual; });
    *first = std::atan2(pairs[0].s, pairs[0].k);
    *second = std::atan2(pairs[1].s, pairs[1].k);
}

} // namespace cbl
