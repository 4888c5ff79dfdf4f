#include "engine/geometry/matrix4x4.h"
#include "engine/geometry/tmath.h"
#include <gtest/gtest.h>
#include <cmath>

using namespace cbl;

TEST(Matrix4x4, ProductAppliesRightOperandFirstAndIdentityIsExact)
{
    tmatrix4x4 a;
    for (int i = 0; i < 16; ++i)
        a.m[i] = 0.1 * i - 0.37 * (i % 3);
    const tmatrix4x4 id = tmatrix4x4::identity();
    for (const tmatrix4x4& p : {a * id, id * a})
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(p.m[i], a.m[i]) << i;

    // Translate then rotate: rotation applied to the translated point.
    const tmatrix4x4 rt = tmatrix4x4::rotationZ(kPi / 2) * tmatrix4x4::translation(1, 0, 0);
    const tP4D p = rt * tP4D{0, 0, 0, 1};
    EXPECT_NEAR(p.x, 0.0, 1e-15);
    EXPECT_NEAR(p.y, 1.0, 1e-15);
}

TEST(HFovAndHorizon, CylindricalSphericalAndOtherKinds)
{
    // Cylinder +-30 degrees: edges 500 px either side of the horizon at f = 500 * sqrt(3).
    _tFOVSection cyl{0, 0, -30, 30};
    double horizon = -1;
    tMath::hFovAndHorizonFromTilts(cyl, horizon, 3000, 1000, transCylindrical);
    EXPECT_NEAR(horizon, 0.5, 1e-12);
    EXPECT_NEAR(cyl.panMax, 3000.0 / (500.0 * std::sqrt(3.0)) * kRadToDeg, 1e-9);
    EXPECT_EQ(cyl.panMin, 0.0);

    // Limits at the pole are written back clamped; the span stays the unclamped one.
    _tFOVSection pole{0, 0, -90, 90};
    tMath::hFovAndHorizonFromTilts(pole, horizon, 3000, 1000, transCylindrical);
    EXPECT_EQ(pole.tiltMax, 89.999);
    EXPECT_EQ(pole.tiltMin, -89.999);
    EXPECT_NEAR(horizon, 0.5, 1e-12);
    const double l = std::tan(180.0 * kDegToRad); // unclamped span
    const double f = (std::sqrt(1000.0 * 1000.0 + 1e6 / (l * l)) + 1000.0 / l) * 0.5;
    EXPECT_DOUBLE_EQ(pole.panMax, 3000.0 / f * kRadToDeg);

    // Spherical 3600 x 900 over 90 degrees of tilt: 10 px per degree, so 360 degrees across.
    _tFOVSection sph{0, 0, -45, 45};
    tMath::hFovAndHorizonFromTilts(sph, horizon, 3600, 900, transSpherical);
    EXPECT_NEAR(horizon, 0.5, 1e-12);
    EXPECT_NEAR(sph.panMax, 360.0, 1e-9);
    EXPECT_EQ(sph.tiltMax, 45.0);

    _tFOVSection other{0, 0, -20, 40};
    horizon = 7.0;
    tMath::hFovAndHorizonFromTilts(other, horizon, 3600, 900, transRectilinear);
    EXPECT_EQ(other.panMax, 180.0);
    EXPECT_EQ(horizon, 7.0);
}

TEST(FindAngles, PicksTheTwoPairsClosestToTheUnitCircleInStableOrder)
{
    double first = 0, second = 0;
    // Residuals [1, 1, 0, 0]: pairs (a, b2) and (b1, c) are exact.
    findAngles(0.0, 1.0, -1.0, 0.0, &first, &second);
    EXPECT_DOUBLE_EQ(first, std::atan2(0.0, -1.0));
    EXPECT_DOUBLE_EQ(second, std::atan2(1.0, 0.0));

    // All residuals equal: pair 0 (a, c) first, pair 1 (b1, b2) second.
    findAngles(0.6, -0.6, -0.8, 0.8, &first, &second);
    EXPECT_DOUBLE_EQ(first, std::atan2(0.6, 0.8));
    EXPECT_DOUBLE_EQ(second, std::atan2(-0.6, -0.8));
}
