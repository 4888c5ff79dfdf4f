// Bundle adjustment against the known views of the synthetic sets: control points made with
// the adjustment's own camera model from the true angles, with noise and outliers.
#include "engine/registration/image_adjustment.h"

#include "bundle_fixtures.h"
#include "engine/registration/registration_config.h"
#include "support/test_data.h"
#include "support/truth.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

using cbl::VXRegistration::ImageAdjustment;
using vxtest::Rig;

namespace {

// Errors in degrees: median and max are over the relative rotations of the pairs, hFov is the
// largest deviation of one image's field of view.
struct Outcome {
    double median = 0, max = 0, hFov = 0;
    int pairs = 0;
};

// Makes a rig from the true views, adjusts it once and measures the result. sigma is the point
// noise in pixels, outliers the share of displaced points, and startFov a factor on the first
// view's true field of view.
Outcome adjustSynthetic(const vxtest::Truth& truth, double sigma, double outliers, double startFov)
{
    InitRegistrationConfig(nullptr, 0);
    Rig rig;
    std::vector<vxtest::Pose> poses;
    for (const auto& v : truth.views)
        poses.push_back(vxtest::poseOf(v));
    rig.addImages(poses, truth.views[0].width, truth.views[0].height);
    rig.addOverlappingPairs(30, sigma, outliers);
    // Has to follow addImages, which sets the group's focal length to the true one. The control
    // points are made from the true poses and don't change with this start value.
    rig.groups[0].focal = vxtest::focalOf(rig.width, poses[0].fov * startFov);
    auto* set = rig.makeSet();
    ImageAdjustment adjustment(&rig.images, &rig.groups, nullptr);
    adjustment.bundleAdjust(set, nullptr, nullptr, rig.match.get(), true, false, outliers > 0, false, false);

    Outcome o;
    std::vector<double> errors;
    // Only rotations between the two images of a pair are compared, so a turn common to the whole
    // set doesn't count as an error.
    for (int i = 0; i < set->count; ++i) {
        const auto* p = set->pairs[i];
        errors.push_back(vxtest::relativeRotationError(rig.poseOfImage(p->img1), rig.poseOfImage(p->img2),
                                                       rig.truth[p->img1], rig.truth[p->img2]));
    }
    std::sort(errors.begin(), errors.end());
    o.pairs = int(errors.size());
    // Without pairs the errors stay 0 and would pass every upper limit, which is why the caller
    // also checks the number of pairs.
    if (!errors.empty()) {
        // For an even count this is the upper of the two middle values: with 4 errors, the third.
        o.median = errors[errors.size() / 2];
        o.max = errors.back();
    }
    for (size_t i = 0; i < rig.images.size(); ++i)
        o.hFov = std::max(o.hFov, std::fabs(rig.images[i]->projection.hFov - poses[i].fov));
    return o;
}

} // namespace

TEST(BundleAccuracy, SyntheticSphereAndRow)
{
    VX_REQUIRE_DATA("synthetic/sphere/truth.json");
    VX_REQUIRE_DATA("synthetic/row/truth.json");
    struct Row {
        const char* set;
        double sigma, outliers, startFov;
        double medianLimit, maxLimit, hFovLimit; // degrees
    };
    const Row rows[] = {
        {"sphere", 0.0, 0.0, 1.0, 0.001, 0.001, 0.001},
        {"sphere", 0.0, 0.0, 1.15, 0.001, 0.001, 0.001},
        {"sphere", 0.5, 0.0, 1.0, 0.02, 0.05, 0.05},
        {"sphere", 0.5, 0.0, 1.15, 0.02, 0.05, 0.05},
        {"row", 0.0, 0.0, 1.15, 0.001, 0.001, 0.001},
        {"row", 0.5, 0.0, 1.0, 0.02, 0.05, 0.05},
        {"row", 0.5, 0.0, 1.15, 0.02, 0.05, 0.05},
        {"sphere", 0.5, 0.1, 1.0, 0.1, 0.1, 0.1},
        {"row", 0.5, 0.1, 1.15, 0.1, 0.1, 0.1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.set) + " sigma " + std::to_string(r.sigma) + " outliers " +
                     std::to_string(r.outliers) + " start fov x" + std::to_string(r.startFov));
        vxtest::Truth truth;
        // Has to stop the test on failure, since adjustSynthetic reads views[0].
        ASSERT_TRUE(vxtest::readTruth(std::string("synthetic/") + r.set, truth));
        const Outcome o = adjustSynthetic(truth, r.sigma, r.outliers, r.startFov);
        EXPECT_GE(o.pairs, int(truth.views.size()));
        EXPECT_LT(o.median, r.medianLimit);
        EXPECT_LT(o.max, r.maxLimit);
        EXPECT_LT(o.hFov, r.hFovLimit);
    }
}
