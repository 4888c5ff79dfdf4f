// Angles of orientations that look at a pole, where yaw and roll share one axis.
#include "engine/geometry/virtual_camera.h"

#include <gtest/gtest.h>

using cbl::kPi;
using cbl::tmatrix4x4;
using cbl::VirtualCamera;

// Builds a matrix from yaw, pitch and roll with the pitch at or within 1e-5 radians of a quarter
// turn up or down, reads angles back and builds a second matrix from them. Matrices are compared,
// not angles, because at a pole different yaw and roll pairs give the same orientation.
TEST(VirtualCameraPoles, WorldAnglesRebuildTheMatrixAtAndNearThePoles)
{
    const double pitches[] = {kPi / 2, -kPi / 2, kPi / 2 - 1e-9, -kPi / 2 + 3e-8, kPi / 2 - 1e-5};
    for (const double pitch : pitches)
        for (const double yaw : {0.0, 0.7, 3.1, 5.9})
            for (const double roll : {0.0, 1.3, 4.4}) {
                const tmatrix4x4 m = VirtualCamera::getWorldTransform(nullptr, yaw, pitch, roll);
                double y, p, r;
                VirtualCamera::getWorldAngles(&m, &y, &p, &r);
                const tmatrix4x4 back = VirtualCamera::getWorldTransform(nullptr, y, p, r);
                for (int k = 0; k < 16; ++k)
                    ASSERT_NEAR(back.m[k], m.m[k], 1e-12)
                        << "pitch " << pitch << " yaw " << yaw << " roll " << roll << " element " << k;
            }
}
