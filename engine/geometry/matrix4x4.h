#pragma once
// 4x4 double matrix, row-major, acting on column vectors: A * B applies B first.
#include "common/geometry_types.h"

namespace cbl {

struct tmatrix4x4 {
    double m[16] = {}; // row r, column c at 4r + c

    double& at(int row, int col) { return m[4 * row + col]; }
    double at(int row, int col) const { return m[4 * row + col]; }

    tmatrix4x4 operator*(const tmatrix4x4& right) const;
    // Inline: the mappers apply it to every pixel.
    tP4D operator*(const tP4D& v) const
    {
        return {m[0] * v.x + m[1] * v.y + m[2] * v.z + m[3] * v.w,
                m[4] * v.x + m[5] * v.y + m[6] * v.z + m[7] * v.w,
                m[8] * v.x + m[9] * v.y + m[10] * v.z + m[11] * v.w,
                m[12] * v.x + m[13] * v.y + m[14] * v.z + m[15] * v.w};
    }

    static tmatrix4x4 identity();
    static tmatrix4x4 rotationX(double t);
    static tmatrix4x4 rotationY(double t);
    static tmatrix4x4 rotationZ(double t);
    static tmatrix4x4 translation(double x, double y, double z);
    static tmatrix4x4 scaling(double x, double y, double z);
};

} // namespace cbl
