/*
 * Fits a single rotation of three angles in degrees so that the aligned viewing directions match
 * those from the metadata. Both direction lists, one entry per residual, have to be filled before
 * evaluate() turns the aligned ones and measures the angles that remain.
 */
#include "engine/registration/metadata_align.h"

#include "engine/geometry/virtual_camera.h"

#include <algorithm>
#include <cmath>

namespace cbl::VXRegistration {

MinimizeMetadataAlign::MinimizeMetadataAlign(int n)
    : metaDirections(std::max(n, 0)), alignedDirections(std::max(n, 0)), buffer(std::max(n, 0))
{
    numParameters = 3;
    parameters = new double[3]{0.0, 0.0, 0.0};
    numResiduals = std::max(n, 0);
}

MinimizeMetadataAlign::~MinimizeMetadataAlign()
{
    delete[] parameters;
}

void MinimizeMetadataAlign::evaluate(const double* params, double* residuals, int32_t, int32_t, const int32_t*)
{
    const tmatrix4x4 r =
        VirtualCamera::getWorldTransform(nullptr, params[0] * kDegToRad, params[1] * kDegToRad, params[2] * kDegToRad);
    for (int i = 0; i < numResiduals; ++i) {
        const tP4D& d = alignedDirections[i];
        const tP4D& b = metaDirections[i];
        const double ax = r.at(0, 0) * d.x + r.at(0, 1) * d.y + r.at(0, 2) * d.z;
        const double ay = r.at(1, 0) * d.x + r.at(1, 1) * d.y + r.at(1, 2) * d.z;
        const double az = r.at(2, 0) * d.x + r.at(2, 1) * d.y + r.at(2, 2) * d.z;
        // Dividing by both lengths lets directions of differing length be compared.
        const double lengths = std::sqrt((ax * ax + ay * ay + az * az) * (b.x * b.x + b.y * b.y + b.z * b.z));
        // A zero direction has no angle to anything: count it as matching.
        const double cosine = lengths > 0.0 ? (ax * b.x + ay * b.y + az * b.z) / lengths : 1.0;
        // Rounding can push the cosine of parallel directions just past 1, where acos would return
        // NaN.
        residuals[i] = std::acos(std::clamp(cosine, -1.0, 1.0));
    }
}

} // namespace cbl::VXRegistration
