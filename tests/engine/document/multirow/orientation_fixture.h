#pragma once
// Image sets on the sphere for the panorama orientation tests: poses, tilted rows and the
// rotation matrices that the orientation operations must keep relative to each other.
#include "engine/document/input_image.h"
#include "engine/document/multirow/panorama_orientation.h"
#include "engine/geometry/virtual_camera.h"
#include "support/posed_images.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace vxtest {

struct ImageSet {
    std::vector<std::unique_ptr<cbl::InputImage>> owned;
    std::vector<cbl::InputImage*> list;

    void add(const Pose& pose, int width = 60, int height = 40)
    {
        owned.push_back(posedImage(width, height, pose));
        list.push_back(owned.back().get());
    }
};

// The rotation the orientation operations act on (no viewpoint correction).
inline cbl::tmatrix4x4 rotationOf(const cbl::InputImage* image)
{
    return image->projection.getImageMatrix(image->dimension(cbl::inputWorking), 0.0, false);
}

inline cbl::tmatrix4x4 transposed(const cbl::tmatrix4x4& m)
{
    cbl::tmatrix4x4 t;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            t.at(r, c) = m.at(c, r);
    return t;
}

// Every image M becomes T M; the fixture's own way of turning a set.
inline void turnSet(ImageSet& set, const cbl::tmatrix4x4& T)
{
    for (cbl::InputImage* image : set.list) {
        const cbl::tmatrix4x4 m = T * rotationOf(image);
        double y, p, r;
        cbl::VirtualCamera::getWorldAngles(&m, &y, &p, &r);
        image->projection.yaw = y * cbl::kRadToDeg;
        image->projection.pitch = p * cbl::kRadToDeg;
        image->projection.roll = r * cbl::kRadToDeg;
    }
}

// Rx(xDegrees) Rz(zDegrees): a panorama whose horizon is tilted both ways.
inline cbl::tmatrix4x4 tilt(double xDegrees, double zDegrees)
{
    return cbl::tmatrix4x4::rotationX(xDegrees * cbl::kDegToRad) *
           cbl::tmatrix4x4::rotationZ(zDegrees * cbl::kDegToRad);
}

// A level row of count images step degrees apart from yaw 0, at the given roll (landscape
// working copies). Twelve 30 degrees apart close the circle, and have no mean yaw.
inline ImageSet levelRow(double roll = 0.0, int count = 12, double step = 30.0)
{
    ImageSet set;
    for (int i = 0; i < count; ++i)
        set.add({step * i, 0.0, roll, 45.0}, 60, 40);
    return set;
}

// Largest |R_i^T R_j - before_i^T before_j| over all pairs.
inline double relativeRotationChange(const std::vector<cbl::tmatrix4x4>& before, const ImageSet& set)
{
    double worst = 0.0;
    for (size_t i = 0; i < set.list.size(); ++i)
        for (size_t j = 0; j < set.list.size(); ++j) {
            const cbl::tmatrix4x4 a = transposed(before[i]) * before[j];
            const cbl::tmatrix4x4 b = transposed(rotationOf(set.list[i])) * rotationOf(set.list[j]);
            for (int k = 0; k < 16; ++k)
                worst = std::max(worst, std::fabs(a.m[k] - b.m[k]));
        }
    return worst;
}

inline std::vector<cbl::tmatrix4x4> rotations(const ImageSet& set)
{
    std::vector<cbl::tmatrix4x4> out;
    for (const cbl::InputImage* image : set.list)
        out.push_back(rotationOf(image));
    return out;
}

// Largest |y| of the X vectors taken with the roll offset.
inline double largestXVectorY(const ImageSet& set, double rollOffset)
{
    std::vector<cbl::tP4D> x(set.list.size());
    cbl::PanoramaOrientation::getXVectors(set.list, x.data(), rollOffset);
    double worst = 0.0;
    for (const cbl::tP4D& v : x)
        worst = std::max(worst, std::fabs(v.y));
    return worst;
}

// Distance of an angle from target on the circle, degrees.
inline double angleDistance(double degrees, double target)
{
    return std::fabs(std::remainder(degrees - target, 360.0));
}

// Circular mean of the yaws, in 0..360.
inline double meanYaw(const ImageSet& set)
{
    double s = 0.0, c = 0.0;
    for (const cbl::InputImage* image : set.list) {
        s += std::sin(image->projection.yaw * cbl::kDegToRad);
        c += std::cos(image->projection.yaw * cbl::kDegToRad);
    }
    const double mean = std::atan2(s, c) * cbl::kRadToDeg;
    return mean < 0.0 ? mean + 360.0 : mean;
}

} // namespace vxtest
