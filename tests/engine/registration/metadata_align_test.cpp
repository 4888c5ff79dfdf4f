// The rotation between aligned directions and those from orientation metadata.
#include "engine/registration/metadata_align.h"

#include "engine/geometry/virtual_camera.h"
#include "engine/registration/trust_region_lm.h"

#include <gtest/gtest.h>

#include <cmath>

using cbl::tP4D;
using cbl::VXRegistration::MinimizeMetadataAlign;

namespace {

// Clears w after the multiplication so that the result remains a direction.
tP4D turn(const cbl::tmatrix4x4& m, const tP4D& d)
{
    tP4D out = m * d;
    out.w = 0.0;
    return out;
}

} // namespace

TEST(MetadataAlignTask, ResidualIsTheAngleBetweenDirections)
{
    MinimizeMetadataAlign task(3);
    EXPECT_EQ(task.numParameters, 3);
    EXPECT_EQ(task.numResiduals, 3);
    EXPECT_FALSE(task.isConstrained());
    // The three pairs are parallel, opposite and perpendicular, so with no rotation the angles are
    // 0, pi and pi / 2. Parallel and opposite sit at the ends of the arccosine's range. The
    // lengths 3 and 2 check that the vectors are normalised.
    task.alignedDirections = {{0, 0, 1, 0}, {1, 0, 0, 0}, {0, 2, 0, 0}};
    task.metaDirections = {{0, 0, 3, 0}, {-1, 0, 0, 0}, {0, 0, 1, 0}};
    const double zero[3] = {0, 0, 0};
    double r[3];
    task.evaluate(zero, r, -1, -1, nullptr);
    EXPECT_NEAR(r[0], 0.0, 1e-12) << "lengths do not matter";
    EXPECT_NEAR(r[1], cbl::kPi, 1e-12);
    EXPECT_NEAR(r[2], cbl::kPi / 2.0, 1e-12);

    double lower[3] = {-1, -1, -1}, upper[3] = {1, 1, 1}, scale[3] = {5, 5, 5};
    task.getBounds(lower, upper, scale);
    EXPECT_EQ(lower[0], -1.0) << "getBounds leaves the prefill alone";
    EXPECT_EQ(scale[2], 5.0);
}

TEST(MetadataAlignTask, SolveRecoversTheTurnBetweenFrames)
{
    // The angles are passed here in radians, while the task's parameters are in degrees, as the
    // expectations at the end show.
    const cbl::tmatrix4x4 rot = cbl::VirtualCamera::getWorldTransform(
        nullptr, 30.0 * cbl::kDegToRad, -10.0 * cbl::kDegToRad, 5.0 * cbl::kDegToRad);
    MinimizeMetadataAlign task(6);
    // Six directions for three unknown angles, spread over different axes so that each angle is
    // determined. They are deliberately not unit length.
    const tP4D dirs[6] = {{0, 0, 1, 0}, {1, 0, 0.2, 0}, {0.3, -1, 0.5, 0}, {-1, 0.1, 0.4, 0},
                          {0.2, 0.7, -1, 0}, {0.6, 0.5, 0.6, 0}};
    for (int i = 0; i < 6; ++i) {
        task.alignedDirections[i] = dirs[i];
        // The metadata side is the aligned side turned by `rot`, so the solved rotation takes
        // aligned directions to metadata directions. Swapping the two would give the inverse.
        task.metaDirections[i] = turn(rot, dirs[i]);
    }
    // The solve starts at 0.1 degrees per angle, well away from the answer of 30, -10 and 5.
    for (int k = 0; k < 3; ++k)
        task.parameters[k] = 0.1;
    cbl::VXRegistration::SolverOptions options; // the defaults are the metadata solve's
    options.maxIterations = 50;
    // Residuals vanish at the solution, so the gradient and cost tolerances are set very tight to
    // keep the solver from stopping before the angles are accurate to 1e-4.
    options.gradientTolerance = 1e-16;
    options.functionTolerance = 1e-16;
    options.parameterTolerance = 1e-8;
    cbl::VXRegistration::TrustRegionLM solver;
    cbl::VXRegistration::solverTerminationType termination = cbl::VXRegistration::termNone;
    solver.solve(task, options, termination, nullptr, 0, nullptr, nullptr);
    EXPECT_NEAR(task.parameters[0], 30.0, 1e-4);
    EXPECT_NEAR(task.parameters[1], -10.0, 1e-4);
    EXPECT_NEAR(task.parameters[2], 5.0, 1e-4);
}
