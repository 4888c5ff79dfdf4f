/*
 * Exercises VirtualCamera's geometry: building matrices from position and angles, recovering and
 * normalising angles, clipping lines, and turning a view into pixel directions or a mapping
 * record. Known numbers fix the conventions, while products with inverses and rebuilt matrices
 * check consistency. The matrix functions take radians, whereas the camera's own fields and
 * normalizeYPR_deg work in degrees.
 */
#include "engine/geometry/virtual_camera.h"
#include <gtest/gtest.h>
#include <cmath>
#include <random>

using namespace cbl;

namespace {

void expectRows(const tmatrix4x4& m, const double (&rows)[3][4], double tol)
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(m.at(r, c), rows[r][c], tol) << r << "," << c;
}

void expectIdentity(const tmatrix4x4& m, double tol)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(m.at(r, c), r == c ? 1.0 : 0.0, tol) << r << "," << c;
}

} // namespace

TEST(VirtualCamera, NewCameraDefaults)
{
    const VirtualCamera cam;
    EXPECT_EQ(cam.pitch, 0.0);
    EXPECT_EQ(cam.yaw, 180.0);
    EXPECT_EQ(cam.roll, 0.0);
    EXPECT_EQ(cam.fov, 115.0);
    EXPECT_EQ(cam.fovMin, 5.0);
    EXPECT_EQ(cam.fovMax, 165.0);
    EXPECT_EQ(cam.nearLimit, 1.0);
    EXPECT_EQ(cam.farLimit, 1e7);
}

TEST(VirtualCamera, WorldAndCameraTransformsMatchKnownMatrices)
{
    const tP4D origin{0, 0, 0, 1};
    const tP4D pos{1, 2, 3, 1};
    const double world[3][4] = {{0.95643, -0.03696, 0.28963, 0},
                                {0.09784, 0.97517, -0.19867, 0},
                                {-0.27510, 0.21835, 0.93629, 0}};
    const tmatrix4x4 w0 = VirtualCamera::getWorldTransform(&origin, 0.3, 0.2, 0.1);
    expectRows(w0, world, 5e-6);
    EXPECT_EQ(w0.at(3, 3), 1.0);

    const tmatrix4x4 w1 = VirtualCamera::getWorldTransform(&pos, 0.3, 0.2, 0.1);
    // The position is rotated as well: the first row times (1, 2, 3) is 0.95643 - 0.07392 +
    // 0.86889 = 1.7514. Translation thus acts before rotation.
    EXPECT_NEAR(w1.at(0, 3), 1.75140, 5e-6);
    EXPECT_NEAR(w1.at(1, 3), 1.45218, 5e-6);
    EXPECT_NEAR(w1.at(2, 3), 2.97049, 5e-6);
    expectIdentity(w1 * VirtualCamera::getInverseWorldTransform(&pos, 0.3, 0.2, 0.1), 1e-12);

    const tmatrix4x4 cam = VirtualCamera::getCameraTransform(&pos, 0.3, 0.2, 0.1);
    EXPECT_NEAR(cam.at(0, 3), -0.25475, 5e-6);
    EXPECT_NEAR(cam.at(1, 3), -2.49203, 5e-6);
    EXPECT_NEAR(cam.at(2, 3), -2.77937, 5e-6);
    expectIdentity(cam * VirtualCamera::getInverseCameraTransform(&pos, 0.3, 0.2, 0.1), 1e-12);
}

TEST(VirtualCamera, WorldAnglesRebuildRandomRotations)
{
    std::mt19937 rng(42);
    std::uniform_real_distribution<double> angle(-10.0, 10.0);
    for (int i = 0; i < 200; ++i) {
        const double y = angle(rng), p = angle(rng), r = angle(rng);
        const tmatrix4x4 m = VirtualCamera::getWorldTransform(nullptr, y, p, r);
        double yaw, pitch, roll;
        VirtualCamera::getWorldAngles(&m, &yaw, &pitch, &roll);
        EXPECT_GE(yaw, 0.0);
        EXPECT_LT(yaw, 2 * kPi);
        EXPECT_GE(roll, 0.0);
        EXPECT_LT(roll, 2 * kPi);
        EXPECT_GE(pitch, -kPi / 2);
        EXPECT_LE(pitch, kPi / 2);
        // Different angle triples can describe one rotation, so the rebuilt matrix is compared
        // instead of the angles.
        const tmatrix4x4 back = VirtualCamera::getWorldTransform(nullptr, yaw, pitch, roll);
        for (int k = 0; k < 16; ++k)
            ASSERT_NEAR(back.m[k], m.m[k], 1e-9) << "case " << i << " element " << k;
    }
}

TEST(VirtualCamera, NormalizeYawPitchRoll)
{
    struct Case {
        double in[3], out[3];
    };
    // A pitch beyond 90 degrees is folded back over the pole while yaw and roll turn by 180: pitch
    // 100 becomes 80, yaw 10 becomes 190 and roll 20 becomes 200. Pitch -350 is the same as 10 and
    // needs no fold.
    const Case cases[] = {
        {{10, 100, 20}, {190, 80, 200}},
        {{10, -100, 20}, {190, -80, 200}},
        {{0, 180, 0}, {180, 0, 180}},
        {{720.5, -350, 1000}, {0.5, 10, 280}},
        {{-30, 45, -10}, {330, 45, 350}},
    };
    for (const Case& c : cases) {
        double y = c.in[0], p = c.in[1], r = c.in[2];
        const double ret = VirtualCamera::normalizeYPR_deg(&y, &p, &r);
        EXPECT_NEAR(y, c.out[0], 1e-9) << c.in[0] << " " << c.in[1] << " " << c.in[2];
        EXPECT_NEAR(p, c.out[1], 1e-9);
        EXPECT_NEAR(r, c.out[2], 1e-9);
        EXPECT_EQ(ret, r);
    }
}

TEST(VirtualCamera, NormalizeTerminatesOnHugeAndNonFiniteAngles)
{
    // A loop that subtracts 360 would never end here, since 1e300 - 360 rounds to 1e300.
    double y = 1e300, p = INFINITY, r = NAN;
    VirtualCamera::normalizeYPR_deg(&y, &p, &r);
    EXPECT_GE(y, 0.0);
    EXPECT_LT(y, 360.0);
    // -1e-20 + 360 rounds to exactly 360, which is outside the half-open range, so adding one turn
    // is not enough.
    double y2 = -1e-20, p2 = 0, r2 = 0;
    VirtualCamera::normalizeYPR_deg(&y2, &p2, &r2);
    EXPECT_GE(y2, 0.0);
    EXPECT_LT(y2, 360.0);
}

TEST(VirtualCamera, ClipLine)
{
    {   // both left of the rectangle
        _tpointd a{-5, 2}, b{-1, 8};
        EXPECT_FALSE(VirtualCamera::clipLine(a, b, 10, 10));
    }
    {   // horizontal line clipped at both sides
        _tpointd a{-10, 5}, b{20, 5};
        EXPECT_TRUE(VirtualCamera::clipLine(a, b, 10, 10));
        EXPECT_DOUBLE_EQ(a.x, 0);
        EXPECT_DOUBLE_EQ(a.y, 5);
        EXPECT_DOUBLE_EQ(b.x, 9);
        EXPECT_DOUBLE_EQ(b.y, 5);
    }
    {   // nearly vertical: the steep stand-in slope 1000 * height is used, not dy/dx
        _tpointd a{-0.000004, 2}, b{0.000004, 5};
        EXPECT_TRUE(VirtualCamera::clipLine(a, b, 10, 10));
        EXPECT_DOUBLE_EQ(a.x, 0);
        EXPECT_NEAR(a.y, 2.04, 1e-12);
    }
    {   // what is left is shorter than 0.01 px
        _tpointd a{5, 5}, b{5.005, 5};
        EXPECT_FALSE(VirtualCamera::clipLine(a, b, 10, 10));
    }
    {   // vertical segment clipped at top and bottom
        _tpointd a{5, -5}, b{5, 15};
        EXPECT_TRUE(VirtualCamera::clipLine(a, b, 10, 10));
        EXPECT_DOUBLE_EQ(a.y, 0);
        EXPECT_DOUBLE_EQ(b.y, 9);
    }
}

TEST(VirtualCamera, ClipLine3DToNearAndFar)
{
    VirtualCamera cam;
    cam.farLimit = 10;
    {
        // z runs from -1 to 3 and meets the default near limit of 1 halfway, so the new end has
        // half of b's x and y.
        tP4D a{0, 0, -1, 1}, b{4, 8, 3, 1};
        EXPECT_TRUE(cam.clipLine3D(a, b));
        EXPECT_DOUBLE_EQ(a.x, 2);
        EXPECT_DOUBLE_EQ(a.y, 4);
        EXPECT_DOUBLE_EQ(a.z, 1);
        EXPECT_DOUBLE_EQ(a.w, 1);
        EXPECT_DOUBLE_EQ(b.z, 3);
    }
    {
        // The far limit cuts this line halfway, and the clipped end takes its new z, 10, as w.
        tP4D a{0, 0, 5, 1}, b{10, 0, 15, 1};
        EXPECT_TRUE(cam.clipLine3D(a, b));
        EXPECT_DOUBLE_EQ(b.x, 5);
        EXPECT_DOUBLE_EQ(b.z, 10);
        EXPECT_DOUBLE_EQ(b.w, 10);
        EXPECT_DOUBLE_EQ(a.z, 5);
    }
    {
        // An end that only touches a limit does not save the line: z from 0.5 to 1 and from 10 to
        // 12 are both rejected.
        tP4D a{0, 0, 0.5, 1}, b{1, 1, 1, 1};
        EXPECT_FALSE(cam.clipLine3D(a, b));
        tP4D c{0, 0, 10, 1}, d{1, 1, 12, 1};
        EXPECT_FALSE(cam.clipLine3D(c, d));
    }
}

TEST(VirtualCamera, PixelToDirection)
{
    VirtualCamera cam;
    cam.yaw = 0;
    cam.fov = 90;
    cam.width = 800;
    cam.height = 600;
    // Half the width over tan(45 degrees) is 400, so the corner direction is (-400, -300, 400)
    // divided by its length 640.3. w is 0 because a direction has no position.
    const tP4D corner = cam.pixelToDirection({0, 0});
    EXPECT_NEAR(corner.x, -0.624695, 1e-6);
    EXPECT_NEAR(corner.y, -0.468521, 1e-6);
    EXPECT_NEAR(corner.z, 0.624695, 1e-6);
    EXPECT_EQ(corner.w, 0.0);
    // Straight ahead belongs to half the size, 400 and 300, whereas the mapping record in the next
    // test has its centre at 399.5.
    const tP4D centre = cam.pixelToDirection({400, 300});
    EXPECT_NEAR(centre.x, 0, 1e-15);
    EXPECT_NEAR(centre.y, 0, 1e-15);
    EXPECT_NEAR(centre.z, 1, 1e-15);

    cam.yaw = 90; // looking to +x
    const tP4D right = cam.pixelToDirection({400, 300});
    EXPECT_NEAR(right.x, 1, 1e-12);
    EXPECT_NEAR(right.z, 0, 1e-12);
}

TEST(VirtualCamera, ViewMappingRecord)
{
    VirtualCamera cam;
    cam.yaw = 30;
    cam.pitch = 10;
    cam.roll = 5;
    cam.fov = 60;
    cam.nearLimit = 0.1;
    cam.farLimit = 100000;
    const auto r = cam.getMapping(800, 600, false);
    EXPECT_NEAR(r.focal, 692.8203, 5e-5);
    // The record carries the near and far limits in its tilt fields.
    EXPECT_EQ(r.tiltMin, 0.1);
    EXPECT_EQ(r.tiltMax, 100000);
    EXPECT_EQ(r.type, 1);
    EXPECT_EQ(r.distortion, nullptr);
    EXPECT_EQ(r.projection, nullptr);
    EXPECT_FALSE(r.skipMatrix);
    EXPECT_DOUBLE_EQ(r.centre.x, 399.5);
    EXPECT_DOUBLE_EQ(r.viewLimits[3], kPi / 2);

    const tmatrix4x4 C =
        VirtualCamera::getCameraTransform(nullptr, 30 * kDegToRad, 10 * kDegToRad, 5 * kDegToRad);
    // The bottom row equals the camera's depth row, so w comes out as the depth along the view
    // axis, ready for the perspective divide.
    for (int c = 0; c < 3; ++c)
        EXPECT_DOUBLE_EQ(r.matrix.at(3, c), C.at(2, c));
    EXPECT_EQ(r.matrix.at(3, 3), 0.0);

    const auto p = cam.getMapping(800, 600, true);
    const double t = std::tan(30 * kDegToRad);
    const double n = 0.1, f = 100000;
    // With the last argument true the camera's angles leave no trace in the matrix; it is the bare
    // projection. 0.75 is 600 / 800, and the depth row sends z = n to -1 and z = f to 1 after
    // division by w.
    const double P[16] = {1 / t, 0, 0, 0, 0, 1 / (0.75 * t), 0, 0,
                          0, 0, (f + n) / (f - n), -2 * f * n / (f - n), 0, 0, 1, 0};
    for (int k = 0; k < 16; ++k)
        EXPECT_DOUBLE_EQ(p.matrix.m[k], P[k]) << k;
}
