/*
 * Checks the inverse that calculateInverseDistortionOld fits for a lens model and stores in oldInv
 * and oldNorm of the same ImageDistortion. Each fitting test sets the four coefficients, runs the
 * fit for an image size, and then looks at the stored result. It is judged by the residuals of a
 * MinimizeDistortionOldTask built from the same inputs and by sending points forward through the
 * model and back. Zero coefficients and unusable widths must end in the identity, which is four
 * zeros and a norm of 1.
 */
#include "engine/geometry/image_distortion.h"
#include "engine/geometry/mapping_transform.h"
#include "engine/registration/distortion_old_fit.h"
#include <gtest/gtest.h>
#include <cmath>
#include <memory>

using namespace cbl;
using namespace cbl::VXRegistration;

namespace {

// The caller owns the lens and must keep the pointer alive, since the tests work through a plain
// reference to it.
std::unique_ptr<ImageDistortion> oldLens(double a, double b, double c, double d)
{
    auto lens = std::make_unique<ImageDistortion>(true);
    lens->a = a;
    lens->b = b;
    lens->c = c;
    lens->d = d;
    return lens;
}

} // namespace

TEST(DistortionOldFit, ZeroCoefficientsGiveTheIdentity)
{
    const auto owned = oldLens(0, 0, 0, 0);
        ImageDistortion& lens = *owned;
    // Stale values go in first, so the zeros and the 1 checked below can only come from the call
    // resetting both fields.
    lens.oldInv[0] = 0.5; // left from an earlier size
    lens.oldNorm = 3;
    lens.calculateInverseDistortionOld(lensRectilinear, 3000, 2000);
    for (double q : lens.oldInv)
        EXPECT_EQ(q, 0.0);
    EXPECT_EQ(lens.oldNorm, 1.0);
}

TEST(DistortionOldFit, ImageWithoutSizeKeepsTheIdentity)
{
    // NaN compares false with every number, so a check such as w <= 0 would not catch it; it needs
    // a case of its own.
    for (double w : {0.0, -5.0, std::nan("")}) {
        // With 0.1 a real fit would give an oldInv[3] near -0.1, so the zero below shows that no
        // fit was stored.
        const auto owned = oldLens(0, 0, 0, 0.1);
        ImageDistortion& lens = *owned;
        lens.calculateInverseDistortionOld(lensRectilinear, w, 2000);
        EXPECT_EQ(lens.oldInv[3], 0.0);
        EXPECT_EQ(lens.oldNorm, 1.0);
    }
}

TEST(DistortionOldFit, ResidualsStayBelowAHundredthOfAPixel)
{
    struct Case {
        double a, b, c, d;
    };
    const Case cases[] = {{-0.01, 0.02, -0.03, 0.05}, {0, 0, 0, 0.1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        const auto owned = oldLens(c.a, c.b, c.c, c.d);
        ImageDistortion& lens = *owned;
        lens.calculateInverseDistortionOld(lensRectilinear, 3000, 2000);
        // Built from the same coefficients and size as the fit, so evaluating it at oldInv yields
        // the errors that the fit left behind.
        MinimizeDistortionOldTask task(lensRectilinear, c.a, c.b, c.c, c.d, 3000, 2000);
        double r[MinimizeDistortionOldTask::kSamples];
        task.evaluate(lens.oldInv, r, -1, -1, nullptr);
        double worst = 0;
        for (double v : r)
            worst = std::max(worst, std::fabs(v));
        EXPECT_LT(worst, 0.01);
        // The tolerance is a tenth of the coefficient: for 0.1 the result must lie between -0.11
        // and -0.09. It relies on c.d being positive in both cases.
        EXPECT_NEAR(lens.oldInv[3], -c.d, 0.1 * c.d);
        EXPECT_DOUBLE_EQ(lens.oldNorm, task.inverseNorm(lens.oldInv));
    }
}

TEST(DistortionOldFit, TaskShapeAndBounds)
{
    struct Case {
        tLens type;
        double limits[4];
    };
    const Case cases[] = {{lensRectilinear, {0.15, 0.24, 0.3, 0.3}},
                          {lensFullFrameFisheye, {0.15, 0.24, 0.3, 0.3}},
                          {lensCircularFisheye, {0.15, 0.24, 0.3, 0.3}},
                          {lensRectilinearStrong, {15, 15, 15, 15}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        MinimizeDistortionOldTask task(c.type, 0, 0, 0, 0.1, 3000, 2000);
        EXPECT_EQ(task.numParameters, 4);
        EXPECT_EQ(task.numResiduals, 150);
        EXPECT_TRUE(task.isConstrained());
        EXPECT_EQ(task.limitsKind, c.type == lensRectilinearStrong ? 2 : 1);
        double lower[4], upper[4], scale[4];
        prefillBounds(lower, upper, scale, 4);
        task.getBounds(lower, upper, scale);
        for (int k = 0; k < 4; ++k) {
            EXPECT_DOUBLE_EQ(lower[k], -c.limits[k]);
            EXPECT_DOUBLE_EQ(upper[k], c.limits[k]);
            EXPECT_EQ(scale[k], -1.0);
        }
        // Sample i sits at (i + 1) / 133 of the half diagonal, so the 150 samples run past the
        // corner, to about 1.13 times its distance. For 3000 x 2000 the half diagonal is about
        // 1802.8 pixels and the last radius about 2033.
        EXPECT_DOUBLE_EQ(task.sampleRadii[0], task.halfDiagonal / 133);
        EXPECT_DOUBLE_EQ(task.sampleRadii[149], 150 * task.halfDiagonal / 133);
        EXPECT_DOUBLE_EQ(task.halfDiagonal, std::hypot(1500, 1000));
    }
}

// Forward through the old model (absolute pixels), then back through the fitted inverse.
TEST(DistortionOldFit, RoundTripWithinTwoHundredthsOfAPixel)
{
    for (const auto& size : {tpoint{3000, 2000}, tpoint{2000, 3000}}) {
        SCOPED_TRACE(size.x);
        const auto owned = oldLens(-0.01, 0.02, -0.03, 0.05);
        ImageDistortion& lens = *owned;
        lens.calculateInverseDistortionOld(lensRectilinear, size.x, size.y);
        VXRenderer::mappingTransform m;
        m.setSize(size.x, size.y);
        m.focal = 2000;
        m.type = transRectilinear;
        double worst = 0;
        for (int i = 0; i < 9; ++i) {
            for (int j = 0; j < 9; ++j) {
                // The 9 x 9 grid spans 5 to 95 percent of each side: for a width of 3000, X runs
                // from 150 to 2850.
                const double X = size.x * (0.05 + 0.9 * i / 8.0), Y = size.y * (0.05 + 0.9 * j / 8.0);
                double x = X, y = Y;
                lens.applyDistortionAndLensType(x, y, 0, size);
                // The way back works relative to the image centre, so half the size is taken off
                // here and from the expected point below.
                _t2DR p{x - size.x / 2.0, y - size.y / 2.0, 0.0};
                lens.applyInverseLensTypeAndDistortion(p, m);
                // Stops at once, because the marker for an invalid point would otherwise enter the
                // worst error as if it were a coordinate.
                ASSERT_NE(p.x, invalidCoord);
                worst = std::max({worst, std::fabs(p.x - (X - size.x / 2.0)),
                                  std::fabs(p.y - (Y - size.y / 2.0))});
            }
        }
        EXPECT_LT(worst, 0.02);
    }
}
