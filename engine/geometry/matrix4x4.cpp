/*
 * Multiplies and builds 4x4 matrices. The rotation, translation and scaling builders start from
 * identity() and overwrite only the entries they need, so the remaining coordinates pass through
 * unchanged.
 */
#include "engine/geometry/matrix4x4.h"
#include <cmath>

namespace cbl {

tmatrix4x4 tmatrix4x4::operator*(const tmatrix4x4& right) const
{
    // A separate result keeps both operands intact during the sums, so a = a * a works.
    tmatrix4x4 out;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            // Summed k = 0..3 in order: golden values depend on it.
            double s = m[4 * r] * right.m[c];
            s += m[4 * r + 1] * right.m[4 + c];
            s += m[4 * r + 2] * right.m[8 + c];
            s += m[4 * r + 3] * right.m[12 + c];
            out.m[4 * r + c] = s;
        }
    }
    return out;
}

tmatrix4x4 tmatrix4x4::identity()
{
    tmatrix4x4 out;
    // The other entries are already zero from the member initialiser.
    out.m[0] = out.m[5] = out.m[10] = out.m[15] = 1.0;
    return out;
}

tmatrix4x4 tmatrix4x4::rotationX(double t)
{
    tmatrix4x4 out = identity();
    const double c = std::cos(t), s = std::sin(t);
    out.m[5] = c;
    // Positive t turns +y towards +z: at pi/2, (0, 1, 0) becomes (0, 0, 1).
    out.m[6] = -s;
    out.m[9] = s;
    out.m[10] = c;
    return out;
}

tmatrix4x4 tmatrix4x4::rotationY(double t)
{
    tmatrix4x4 out = identity();
    const double c = std::cos(t), s = std::sin(t);
    out.m[0] = c;
    // Positive t turns +z towards +x.
    out.m[2] = s;
    out.m[8] = -s;
    out.m[10] = c;
    return out;
}

tmatrix4x4 tmatrix4x4::rotationZ(double t)
{
    tmatrix4x4 out = identity();
    const double c = std::cos(t), s = std::sin(t);
    out.m[0] = c;
    // Positive t turns +x towards +y.
    out.m[1] = -s;
    out.m[4] = s;
    out.m[5] = c;
    return out;
}

tmatrix4x4 tmatrix4x4::translation(double x, double y, double z)
{
    tmatrix4x4 out = identity();
    // The last column is multiplied by w, so a vector with w = 0 is not moved.
    out.m[3] = x;
    out.m[7] = y;
    out.m[11] = z;
    return out;
}

tmatrix4x4 tmatrix4x4::scaling(double x, double y, double z)
{
    tmatrix4x4 out = identity();
    out.m[0] = x;
    out.m[5] = y;
    out.m[10] = z;
    return out;
}

} // namespace cbl
