// Image X vectors and the up axis they give.
#include "engine/document/panorama_orientation.h"

#include "engine/document/input_image.h"
#include "engine/registration/jacobi_eigen.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

using cbl::InputImage;
using cbl::PanoramaOrientation;
using cbl::tP4D;

namespace {

// Each entry is yaw, pitch and roll in degrees. The returned vector owns the images.
std::vector<std::unique_ptr<InputImage>> makeImages(const std::vector<std::array<double, 3>>& angles)
{
    std::vector<std::unique_ptr<InputImage>> out;
    for (const auto& a : angles) {
        out.push_back(std::make_unique<InputImage>());
        out.back()->projection.yaw = a[0];
        out.back()->projection.pitch = a[1];
        out.back()->projection.roll = a[2];
    }
    return out;
}

// The result borrows its pointers, so the vector of owners has to outlive it.
std::vector<InputImage*> pointers(const std::vector<std::unique_ptr<InputImage>>& images)
{
    std::vector<InputImage*> out;
    for (const auto& i : images)
        out.push_back(i.get());
    return out;
}

} // namespace

TEST(PanoramaOrientationXVectors, EmptyListWritesNothingAndGivesZero)
{
    // The sevens are a marker: the call gets a valid output address, and x must still be 7
    // afterwards.
    tP4D out{7, 7, 7, 7};
    EXPECT_EQ(PanoramaOrientation::getXVectors({}, &out, 12.0), 0.0);
    EXPECT_EQ(out.x, 7.0);
}

TEST(PanoramaOrientationXVectors, RollOffsetIsTakenOffAndAnglesStayExact)
{
    // Roll 20 - offset 20 levels the first image; the second keeps a 30 degree tilt.
    auto images = makeImages({{10.0, 0.0, 20.0}, {100.0, 0.0, 50.0}});
    auto list = pointers(images);
    tP4D x[2];
    const double mean = PanoramaOrientation::getXVectors(list, x, 20.0);
    // The second image is left with 50 - 20 = 30 degrees, so its Y part is sin 30 = 0.5. The
    // returned value is the mean of the squared Y parts: (0 + 0.25) / 2 = 0.125.
    const double s = std::sin(30.0 * cbl::kDegToRad);
    EXPECT_NEAR(x[0].y, 0.0, 1e-15);
    // The sign of the tilt is left open; just its size is checked.
    EXPECT_NEAR(std::fabs(x[1].y), s, 1e-12);
    EXPECT_NEAR(mean, s * s / 2.0, 1e-12);
    EXPECT_EQ(x[0].w, 0.0);
    EXPECT_NEAR(x[0].x * x[0].x + x[0].y * x[0].y + x[0].z * x[0].z, 1.0, 1e-12);
    // The offset belongs to the calculation alone and must not be written into the images.
    EXPECT_EQ(images[0]->projection.roll, 20.0);
    EXPECT_EQ(images[1]->projection.roll, 50.0);
}

TEST(PanoramaOrientationXVectors, HorizontalAxesGiveTheVerticalAsSmallestEigenvector)
{
    // Level images at several yaws and pitches: every X vector lies in the horizontal plane.
    auto images = makeImages({{0, 0, 0}, {40, 20, 0}, {95, -30, 0}, {170, 5, 0}, {260, 60, 0}});
    auto list = pointers(images);
    std::vector<tP4D> x(list.size());
    EXPECT_NEAR(PanoramaOrientation::getXVectors(list, x.data(), 0.0), 0.0, 1e-24);
    // Builds the mean of the outer products of the X vectors. Its eigenvector with the smallest
    // eigenvalue is the direction the vectors reach into least, here Y, since their Y parts are
    // all zero.
    double m[9] = {};
    for (const tP4D& v : x) {
        const double c[3] = {v.x, v.y, v.z};
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k)
                m[3 * r + k] += c[r] * c[k] / x.size();
    }
    double lambda[3], vec[9];
    cbl::JacobiCyclicMethod(lambda, vec, m, 3);
    // The eigenvalues are searched, so the case does not rely on the order in which they come
    // back.
    int smallest = 0;
    for (int k = 1; k < 3; ++k)
        if (lambda[k] < lambda[smallest])
            smallest = k;
    EXPECT_NEAR(lambda[smallest], 0.0, 1e-14);
    // Eigenvectors are the columns of a row-major 3 x 3 array, so 3 + smallest is the Y part:
    // column 2 gives vec[5].
    EXPECT_NEAR(std::fabs(vec[3 + smallest]), 1.0, 1e-12) << "the eigenvector is +-Y";
}
