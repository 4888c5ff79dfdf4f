#pragma once
// 4x4 double matrix, row-major, acting on column vectors: A * B applies B first.
#include "common/geometry_types.h"

namespace cbl {

struct tmatrix4x4 {
    double m[16] = {}; // row r, column c at 4r + c

    double& at(int row, int col) { return m[4 * row + col]; }
    double at(int row, int col) const { return m[4 * row + col]; }

    tmatrix4x4 operator*(const tmatrix4x4& right) const;
    tP4D operator*(const tP4D& v) const;

    static tmatrix4x4 identity();
    static tmatrix4x4 rotationX(double t);
    static tmatrix4x4 rotationY(double t);
    static tmatrix4x4 rotationZ(double t);
    static tmatrix4x4 translation(double x, double y, double z);
    static tmatrix4x4 scaling(double x, double y, double z);
};

} // namespace cbl
