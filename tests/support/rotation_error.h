#pragma once
// How far the estimated relative rotation of two views is from the true one; shared by the
// stitching tests and the stitching benchmark (header only, no test framework).
#include "engine/geometry/image_projection.h"
#include "engine/geometry/matrix4x4.h"

#include <cmath>

namespace vxtest {

// The image rotation of these angles (degrees): Ry(yaw) Rx(pitch) Rz(roll).
inline cbl::tmatrix4x4 imageRotation(double yaw, double pitch, double roll)
{
    cbl::tImageProjection p;
    p.yaw = yaw;
    p.pitch = pitch;
    p.roll = roll;
    return p.getImageMatrix(cbl::tImageDimension(), 0.0, false);
}

// The angle in degrees of (Ea^T Eb)(Ta^T Tb)^T on the rotation parts.
inline double relativeRotationError(const cbl::tmatrix4x4& ea, const cbl::tmatrix4x4& eb,
                                    const cbl::tmatrix4x4& ta, const cbl::tmatrix4x4& tb)
{
    double e[3][3], t[3][3], d[3][3];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            e[r][c] = t[r][c] = 0.0;
            for (int k = 0; k < 3; ++k) {
                e[r][c] += ea.at(k, r) * eb.at(k, c);
                t[r][c] += ta.at(k, r) * tb.at(k, c);
            }
        }
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            d[r][c] = 0.0;
            for (int k = 0; k < 3; ++k)
                d[r][c] += e[r][k] * t[c][k];
        }
    // From the skew part and the trace together: exact near zero.
    const double s = std::sqrt((d[2][1] - d[1][2]) * (d[2][1] - d[1][2]) + (d[0][2] - d[2][0]) * (d[0][2] - d[2][0]) +
                               (d[1][0] - d[0][1]) * (d[1][0] - d[0][1])) / 2.0;
    return std::atan2(s, (d[0][0] + d[1][1] + d[2][2] - 1.0) / 2.0) * cbl::kRadToDeg;
}

} // namespace vxtest
