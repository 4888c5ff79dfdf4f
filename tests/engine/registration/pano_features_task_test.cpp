/*
 * Builds small synthetic panoramas with known cameras and checks the least-squares task that
 * aligns them. The tests follow a task through its life: the constructor lays out the parameters
 * and their start values, getBounds limits them, evaluate turns a parameter vector into residuals,
 * and writeBack stores the result in the images. The cache tests at the end compare results bit by
 * bit, between serial and pooled runs and between single columns and full evaluations. Tasks work
 * on the images and groups of their rig, so flags, sizes and weights are set before a task is
 * built. The thread pool and GlobalRegConfig are global state that the tests put into a known
 * condition first.
 */
#include "engine/registration/pano_features_task.h"

#include "bundle_fixtures.h"
#include "task_fixtures.h"
#include "engine/document/multirow/grid_align.h"
#include "engine/geometry/image_distortion.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/registration/jacobi.h"
#include "engine/registration/registration_config.h"

#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <tuple>

using cbl::ThreadPool;
using cbl::VXRegistration::Evaluator;
using cbl::VXRegistration::Jacobi;
using cbl::VXRegistration::MinimizePanoFeaturesTask;
using cbl::VXRegistration::residualRangeEntryCount;
using vxtest::Pose;
using vxtest::Rig;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Puts the one global pool into a known state for a scope. It stops whatever was running before it
// starts the requested number of threads; 0 leaves the pool stopped, so solver loops run on the
// calling thread. The destructor stops it again, which keeps workers from leaking into the next
// test.
struct PoolGuard {
    explicit PoolGuard(int threads)
    {
        ThreadPool::pool.stop();
        if (threads > 0)
            ThreadPool::pool.start(threads);
    }
    ~PoolGuard() { ThreadPool::pool.stop(); }
};

// Three 1200 x 800 images in a row, pairs 0-1 and 1-2 with `points` points each.
struct Row3 : Rig {
    explicit Row3(int points = 20)
    {
        // The reset comes first because the lens bounds are read from GlobalRegConfig, which
        // another test may have changed.
        InitRegistrationConfig(nullptr, 0);
        addImages({{0, 0, 0, 70}, {40, 1, 0.5, 70}, {80, -1, -0.5, 70}}, 1200, 800);
        addPair(0, 1, points, 0.0, 0.0, 1);
        addPair(1, 2, points, 0.0, 0.0, 1);
    }
    // The task gets pointers into this rig, so the rig must outlive it. The order array ends with
    // this call and can serve the constructor only.
    std::unique_ptr<MinimizePanoFeaturesTask> task(bool optimizeLens, bool allowViewpoint,
                                                   cbl::GridAlign* grid = nullptr)
    {
        const int order[3] = {0, 1, 2};
        return std::make_unique<MinimizePanoFeaturesTask>(&images, 3, order, &groups, match->pairs, grid,
                                                          optimizeLens, allowViewpoint);
    }
};

} // namespace

TEST(PanoFeaturesTask, ParameterLayoutTable)
{
    struct Case {
        const char* name;
        int32_t flags1;      // optimizeFlags of image 1 (the others 0x7)
        bool twoGroups;      // image 2 in a second group
        bool optimize0;      // group 0 free
        bool optimizeLens;
        bool allowViewpoint;
        int points;          // per pair
        // A free lens group has one focal length, plus four coefficients and four shifts when the
        // lens model is free: 1 or 9. An image has three angles, or eight parameters with flags
        // 0x1df in viewpoint mode, so three images give 9 or 3 + 8 + 3 = 14.
        int lensParams, imageParams;
        // Sum over the parameters of the residuals each one reaches. With 5 points per pair there
        // are 10 residuals: the focal reaches 10, the three angles of images 0 and 2 reach 5 each,
        // those of image 1 reach 10 each, so 10 + 15 + 30 + 15 = 70.
        int64_t rangeTotal;
        // What the task grants, not what was asked: the mode stays off when no image has viewpoint
        // flags or when there are too few residuals.
        bool viewpointMode;
    };
    // Range totals: focal reaches every residual of its group's images, each angle the
    // residuals of its image (image 1 is in both pairs).
    const Case cases[] = {
        {"angles", 0x7, false, true, false, false, 5, 1, 9, 10 + 15 + 30 + 15, false},
        {"lens model", 0x7, false, true, true, false, 10, 9, 9, 9 * 20 + 120, false},
        {"viewpoint", 0x1df, false, true, false, true, 10, 1, 14, 20 + 30 + 8 * 20 + 30, true},
        {"viewpoint not asked", 0x1df, false, true, false, false, 5, 1, 9, 70, false},
        {"viewpoint asked, none", 0x7, false, true, false, true, 5, 1, 9, 70, false},
        {"two groups", 0x7, true, true, true, false, 15, 18, 9, 9 * 30 + 9 * 15 + 180, false},
        {"group 0 fixed", 0x7, true, false, true, false, 15, 9, 9, 9 * 15 + 180, false},
        {"fixed lens only", 0x7, false, false, true, true, 5, 0, 9, 60, false},
        // 8 residuals: 9 + 14 parameters do not fit, nor 1 + 14; 1 + 9 still does not, and
        // is built anyway.
        {"too few: all dropped", 0x1df, false, true, true, true, 4, 1, 9, 8 + 12 + 24 + 12, false},
        // 40 residuals: 9 + 14 = 23 fit.
        {"enough for all", 0x1df, false, true, true, true, 20, 9, 14, 9 * 40 + 60 + 8 * 40 + 60, true},
        // 16 residuals: 9 + 14 do not fit, 1 + 14 do.
        {"lens dropped first", 0x1df, false, true, true, true, 8, 1, 14, 16 + 24 + 8 * 16 + 24, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Row3 rig(c.points);
        rig.images[1]->optimizeFlags = c.flags1;
        rig.groups[0].optimize = c.optimize0;
        if (c.twoGroups) {
            // The copy takes over the optimize flag set just above, so the new group has to be
            // freed explicitly for the case where group 0 is fixed. In that case group 0 adds no
            // parameters and the numbering starts with image 0.
            rig.groups.push_back(rig.groups[0]);
            rig.groups[1].optimize = true;
            rig.images[2]->lensGroup = 1;
        }
        auto t = rig.task(c.optimizeLens, c.allowViewpoint);
        EXPECT_EQ(t->numResiduals, 2 * c.points);
        EXPECT_EQ(t->numLensParameters, c.lensParams);
        EXPECT_EQ(t->numImageParameters, c.imageParams);
        EXPECT_EQ(t->numParameters, c.lensParams + c.imageParams);
        EXPECT_EQ(t->viewpointMode, c.viewpointMode);
        EXPECT_EQ(t->rangeEntryCount(), c.rangeTotal);
        // The count the task reports must agree with its lists, since Jacobi::init is handed both.
        EXPECT_EQ(residualRangeEntryCount(t->rangeLists(), t->numParameters), c.rangeTotal);
        // Each group's own parameters first, then its images' in position order.
        int p = 0;
        // Here p is the next index expected, and a negative index marks something that is not a
        // parameter. With two free groups and a free lens model, group 0 has its focal at 0,
        // coefficients at 1 to 4 and shifts at 5 to 8, images 0 and 1 follow at 9 to 14, group 1
        // starts at 15 and image 2 takes 24 to 26, which makes 27.
        for (int g = 0; g < t->numLenses; ++g) {
            const auto& lens = t->lensRecords[g];
            if (lens.focalIndex >= 0) {
                EXPECT_EQ(lens.focalIndex, p++);
            }
            if (lens.coeffIndex >= 0) {
                EXPECT_EQ(lens.coeffIndex, p);
                EXPECT_EQ(lens.shiftIndex, p + 4);
                p += 8;
            }
            for (int i = 0; i < t->numImages; ++i) {
                if (t->imageRecords[i].lens != g)
                    continue;
                for (int s = 0; s < MinimizePanoFeaturesTask::kImageSlots; ++s)
                    if (t->imageRecords[i].index[s] >= 0) {
                        EXPECT_EQ(t->imageRecords[i].index[s], p++);
                        // The reverse map must lead from a parameter back to its image.
                        EXPECT_EQ(t->paramImage[t->imageRecords[i].index[s]], i);
                    }
            }
        }
        EXPECT_EQ(p, t->numParameters);
    }
}

TEST(PanoFeaturesTask, StartValuesOfLensAndFocal)
{
    Row3 rig;
    // A square image initialises its group from the portrait shift pair.
    for (auto& img : rig.owned) {
        // The size has to change before the task is built, because the constructor derives the
        // focal scale from it.
        img->fullImage->setSize(1000, 1000);
    }
    rig.images[0]->setLens(0.0, 0.02, -0.004, 0.0, {-0.0005, 0.003}, {0.7, 0.9}, cbl::VXRegistration::lensRectilinear,
                           false);
    auto t = rig.task(true, false);
    const auto& lens = t->lensRecords[0];
    ASSERT_GE(lens.coeffIndex, 0);
    const double* p = t->parameters;
    EXPECT_DOUBLE_EQ(p[lens.focalIndex], 64.0);
    // The focal parameter is normalised to 64 and focalScale turns it into pixels. A width of 1000
    // at 70 degrees gives 500 / tan(35) = 714.07 pixels, so the scale is about 11.157.
    EXPECT_DOUBLE_EQ(lens.focalScale * 64.0, 1000 / (2 * std::tan(35 * kPi / 180)));
    EXPECT_DOUBLE_EQ(p[lens.coeffIndex + 0], 0.001); // a = 0 starts off zero
    // Coefficients and shifts are stored times 1000, so 0.02 becomes 20. Coefficients that are
    // zero in the image start at a small non-zero value instead, here 0.001 for the first and
    // 0.003 for the fourth.
    EXPECT_DOUBLE_EQ(p[lens.coeffIndex + 1], 20.0);
    EXPECT_DOUBLE_EQ(p[lens.coeffIndex + 2], -4.0);
    EXPECT_DOUBLE_EQ(p[lens.coeffIndex + 3], 0.003);
    EXPECT_DOUBLE_EQ(p[lens.shiftIndex + 0], -0.5); // above 0.0008 in magnitude: kept
    EXPECT_DOUBLE_EQ(p[lens.shiftIndex + 1], 3.0);
    EXPECT_DOUBLE_EQ(p[lens.shiftIndex + 2], 0.0008); // landscape pair unused
    EXPECT_DOUBLE_EQ(p[lens.shiftIndex + 3], 0.0008);

    // Fisheye groups normalise the focal length to 200.
    Row3 fish;
    fish.groups[0].lensType = cbl::VXRegistration::lensFullFrameFisheye;
    auto f = fish.task(false, false);
    EXPECT_DOUBLE_EQ(f->parameters[0], 200.0);
    // A fisheye focal is width over field of view in radians: 1200 / 1.2217 is about 982.2 pixels,
    // or 4.911 per unit of the parameter.
    EXPECT_DOUBLE_EQ(f->lensRecords[0].focalScale * 200.0, 1200 / (70 * kPi / 180));
}

TEST(PanoFeaturesTask, BoundsAndTheirReset)
{
    Row3 rig;
    rig.groups[0].focalMin = 500;
    rig.groups[0].focalMax = 1500;
    auto t = rig.task(true, false);
    const int n = t->numParameters;
    std::vector<double> lo(n), up(n), sc(n);
    // The prefill has to run before getBounds, which then writes the real limits over it; in the
    // other order the limits could be lost.
    cbl::VXRegistration::prefillBounds(lo.data(), up.data(), sc.data(), n);
    t->getBounds(lo.data(), up.data(), sc.data());
    const auto& lens = t->lensRecords[0];
    // Group limits are in pixels and the parameter is not, hence the division. The scale is 856.89
    // / 64 = 13.389, so 500 to 1500 pixels become about 37.34 to 112.03 around the start value 64.
    EXPECT_DOUBLE_EQ(lo[0], 500 / lens.focalScale);
    EXPECT_DOUBLE_EQ(up[0], 1500 / lens.focalScale);
    EXPECT_DOUBLE_EQ(sc[0], 0.85);
    for (int c = 0; c < 4; ++c) {
        // The limits carry the same factor of 1000 as the parameters. Entries 0 to 3 belong to one
        // coefficient each, while entry 4 serves all four shifts: 0.02 becomes 20.
        EXPECT_DOUBLE_EQ(up[lens.coeffIndex + c], GlobalRegConfig.distortionBoundsRegular[c] * 1000);
        EXPECT_DOUBLE_EQ(lo[lens.shiftIndex + c], -GlobalRegConfig.distortionBoundsRegular[4] * 1000);
    }
    // Focal and lens model fill the indices 0 to 8, so from 9 on there are image angles, which
    // have no bounds without a grid.
    for (int j = 9; j < n; ++j) {
        EXPECT_EQ(lo[j], cbl::VXRegistration::kNoLowerBound);
        EXPECT_EQ(sc[j], -1.0);
    }

    // Focal at its lower bound: a third into the range; the lens model at a bound: x 0.66.
    std::vector<double> start(t->parameters, t->parameters + n);
    t->parameters[0] = 500 / lens.focalScale;
    // One coefficient at its limit is enough to pull in the whole lens model, as the loop below
    // checks.
    t->parameters[lens.coeffIndex + 2] = up[lens.coeffIndex + 2];
    EXPECT_TRUE(t->checkAndResetBoundConstraints());
    // The reset works on a range narrowed by a factor of 0.999 at both ends, so the new value lies
    // clear of the bounds. Here the range is about 37.38 to 111.92, and a third of the way in
    // gives about 61.98.
    const double l = 500 / lens.focalScale / 0.999, u = 1500 / lens.focalScale * 0.999;
    EXPECT_NEAR(t->parameters[0], l + 0.33 * (u - l), 1e-12);
    for (int c = 0; c < 8; ++c) {
        // Only coefficient 2 was moved, to its upper bound of 100, which becomes 66. The other
        // seven shrink from their start values.
        const double before = c == 2 ? up[lens.coeffIndex + 2] : start[lens.coeffIndex + c];
        EXPECT_DOUBLE_EQ(t->parameters[lens.coeffIndex + c], before * 0.66);
    }
    for (int j = 9; j < n; ++j)
        EXPECT_EQ(t->parameters[j], start[j]) << "image parameters are never reset";

    // No upper bound: a focal at the lower bound goes back to its start value.
    Row3 open;
    open.groups[0].focalMin = 500;
    auto o = open.task(false, false);
    // With no upper bound there is no range to take a third of. The value 1.0 lies well below the
    // bound of about 37.34.
    o->parameters[0] = 1.0;
    EXPECT_TRUE(o->checkAndResetBoundConstraints());
    EXPECT_DOUBLE_EQ(o->parameters[0], 64.0);
}

TEST(PanoFeaturesTask, GridBoundsOnlyWhereTheGridHasThem)
{
    Row3 rig;
    cbl::GridAlign grid;
    grid.enabled = true;
    grid.columns = 3;
    // Returns lower bounds, upper bounds and scales as a task reports them, prefilled in the same
    // order as a solver needs.
    const auto bounds = [&](MinimizePanoFeaturesTask& t) {
        std::vector<double> lo(t.numParameters), up(t.numParameters), sc(t.numParameters);
        cbl::VXRegistration::prefillBounds(lo.data(), up.data(), sc.data(), t.numParameters);
        t.getBounds(lo.data(), up.data(), sc.data());
        return std::make_tuple(lo, up, sc);
    };
    {
        // Enabled, never placed: no arrays, so no bounds (and no crash).
        auto t = rig.task(false, false, &grid);
        auto [lo, up, sc] = bounds(*t);
        // Starts at 1 because parameter 0 is the focal length, which the grid does not concern.
        for (int j = 1; j < t->numParameters; ++j)
            EXPECT_EQ(lo[j], cbl::VXRegistration::kNoLowerBound);
    }
    // Arrays for two images only: the third stays unbounded.
    grid.lowerBounds = {-1, -2, -3, -4, -5, -6};
    // The arrays hold three entries per image, one for each angle, so image i and angle s use
    // entry 3 * i + s. For image 1 and angle 2 that is entry 5, with bounds -6 and 6 and scale
    // 0.6. Image 2 would begin at entry 6, past the end, and must be left unbounded.
    grid.upperBounds = {1, 2, 3, 4, 5, 6};
    grid.scales = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6};
    auto t = rig.task(false, false, &grid);
    auto [lo, up, sc] = bounds(*t);
    for (int i = 0; i < 3; ++i)
        for (int s = 0; s < 3; ++s) {
            const int j = t->imageRecords[i].index[s];
            if (i < 2) {
                EXPECT_EQ(lo[j], -(3 * i + s + 1));
                EXPECT_EQ(up[j], 3 * i + s + 1);
                EXPECT_DOUBLE_EQ(sc[j], 0.1 * (3 * i + s + 1));
            } else {
                EXPECT_EQ(lo[j], cbl::VXRegistration::kNoLowerBound);
                EXPECT_EQ(up[j], cbl::VXRegistration::kNoUpperBound);
            }
        }
    // The arrays stay filled, so this shows that the flag alone switches the bounds off.
    grid.enabled = false;
    auto off = rig.task(false, false, &grid);
    auto [lo2, up2, sc2] = bounds(*off);
    EXPECT_EQ(lo2[1], cbl::VXRegistration::kNoLowerBound);
}

TEST(PanoFeaturesTask, ResidualInPixels)
{
    {
        Row3 rig;
        auto t = rig.task(false, false);
        t->mode = 1;
        std::vector<double> r(t->numResiduals);
        // The arguments -1, -1 and nullptr ask for a full evaluation of every residual, not a
        // single column.
        t->evaluate(t->parameters, r.data(), -1, -1, nullptr);
        for (double v : r)
            EXPECT_LE(std::fabs(v), 1e-9) << "consistent cameras";
    }

    // Two level views 40 degrees apart with points on the horizon: turning the second by one
    // degree moves every ray by one degree, which is that many pixels of the first image.
    Rig rig;
    rig.addImages({{0, 0, 0, 70}, {40, 0, 0, 70}}, 1200, 800);
    // Fixing the group removes the focal parameter, so the angles of image 0 are parameters 0 to 2
    // and those of image 1 start at 3.
    rig.groups[0].optimize = false;
    const double f = vxtest::focalOf(1200, 70);
    auto* pair = new cbl::VXMatching::MatchingImgPair(rig.images, 0, 1, {1200, 800}, {1200, 800}, f, f, 0,
                                                      nullptr, nullptr, false);
    for (double x1 : {700.0, 850.0, 1000.0, 1150.0}) {
        // The angle of the ray from the optical axis of image 0, whose centre is at 599.5. Image 1
        // looks 40 degrees further, so the same ray is at theta - 40 there. For x1 = 700 theta is
        // about 6.69 degrees and the point lands near x = 36.4 in image 1, still inside its width.
        const double theta = std::atan((x1 - 599.5) / f);
        pair->addInlier(x1, 399.5, f * std::tan(theta - 40 * kPi / 180) + 599.5, 399.5, false, false);
    }
    rig.match->pairs.push_back(pair);
    const int order[2] = {0, 1};
    MinimizePanoFeaturesTask t(&rig.images, 2, order, &rig.groups, rig.match->pairs, nullptr, false, false);
    t.mode = 1;
    std::vector<double> r(4);
    t.parameters[3] += 1.0; // yaw of image 1
    t.evaluate(t.parameters, r.data(), -1, -1, nullptr);
    // The half width of 600 pixels spans 35 degrees, so one degree counts as 600 / 35 = 17.1428
    // pixels. The factor is an average over the image, which is why the four points agree although
    // a flat image has more pixels per degree towards its edge.
    const double expected = 600 * (kPi / 180) / std::atan(600 / f);
    EXPECT_NEAR(expected, 17.1428, 1e-3);
    for (double v : r)
        EXPECT_NEAR(v, expected, 1e-9);

    // Weights count while solving, not in the final errors.
    pair->inliers[0].weight = 0.5;
    MinimizePanoFeaturesTask w(&rig.images, 2, order, &rig.groups, rig.match->pairs, nullptr, false, false);
    w.parameters[3] += 1.0;
    w.mode = 1;
    w.evaluate(w.parameters, r.data(), -1, -1, nullptr);
    EXPECT_NEAR(r[0], expected / 2, 1e-9);
    w.mode = 2;
    w.evaluate(w.parameters, r.data(), -1, -1, nullptr);
    EXPECT_NEAR(r[0], expected, 1e-9);
}

TEST(PanoFeaturesTask, NonPositiveFocalGivesTheInvalidResidual)
{
    Row3 rig;
    auto t = rig.task(false, false);
    t->mode = 1;
    std::vector<double> r(t->numResiduals);
    std::vector<double> p(t->parameters, t->parameters + t->numParameters);
    // Parameter 0 is the focal length because the group is free. A solver step can make it zero or
    // negative, where no projection exists, and each residual must then be the large finite value
    // 1e11.
    p[0] = -1.0;
    t->evaluate(p.data(), r.data(), -1, -1, nullptr);
    for (double v : r)
        EXPECT_EQ(v, 1e11);
    p[0] = 0.0;
    t->evaluate(p.data(), r.data(), -1, -1, nullptr);
    EXPECT_EQ(r[0], 1e11);
}

TEST(PanoFeaturesTask, ZeroViewpointEqualsNoViewpoint)
{
    Row3 rig;
    auto plain = rig.task(false, false);
    // The plain task already exists and keeps its three angles per image. The second one fits its
    // 15 parameters into 40 residuals, so viewpoint mode is granted.
    rig.images[1]->optimizeFlags = 0x1df;
    auto vp = rig.task(false, true);
    ASSERT_TRUE(vp->viewpointMode);
    ASSERT_TRUE(vp->imageRecords[1].viewpointActive);
    std::vector<double> a(plain->numResiduals), b(vp->numResiduals);
    plain->mode = vp->mode = 1;
    // Away from the consistent point, so the residuals are not all zero.
    plain->parameters[1] += 0.3;
    // Index 1 is the yaw of image 0 in both layouts, since the extra parameters of image 1 come
    // after those of image 0.
    vp->parameters[1] += 0.3;
    plain->evaluate(plain->parameters, a.data(), -1, -1, nullptr);
    vp->evaluate(vp->parameters, b.data(), -1, -1, nullptr);
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_NEAR(a[i], b[i], 1e-9);
    EXPECT_GT(a[0], 1.0);

    // A viewpoint shift changes the residuals of that image only.
    vp->parameters[vp->imageRecords[1].index[MinimizePanoFeaturesTask::slotVpX]] = 30.0;
    vp->evaluate(vp->parameters, b.data(), -1, -1, nullptr);
    // Residual 0 belongs to pair 0-1, in which image 1 takes part.
    EXPECT_GT(std::fabs(b[0] - a[0]), 1e-3);
}

namespace {

// The sparse Jacobian values of two successive points.
std::vector<double> twoJacobians(MinimizePanoFeaturesTask& t, bool parallel)
{
    const int n = t.numParameters, m = t.numResiduals;
    std::vector<double> out, scaling(n), r(m), g(n);
    std::vector<double> x(t.parameters, t.parameters + n);
    // One evaluator and one task serve both points, so anything wrongly carried over from the
    // first would show up in the second half of the output.
    Evaluator e(&t, scaling.data(), 1.0);
    for (int step = 0; step < 2; ++step) {
        Jacobi J;
        J.init(m, n, t.rangeLists(), t.rangeEntryCount());
        double cost = 0;
        e.evaluate(x.data(), r.data(), g.data(), &J, cost, step == 0, false, parallel);
        out.insert(out.end(), J.compressed->values.begin(), J.compressed->values.end());
        // Neighbouring parameters move by different amounts, 0.01, 0.02 and 0.03 in turn, so the
        // second point differs from the first in every parameter.
        for (int j = 0; j < n; ++j)
            x[j] += 0.01 * (j % 3 + 1);
    }
    return out;
}

} // namespace

TEST(PanoFeaturesTaskCaches, JacobiansAreBitwiseEqualSeriallyAndOnWorkers)
{
    const vxtest::ShareEverySolverLoop share;
    struct Case {
        const char* name;
        bool fixedFocal, twoGroups;
    };
    for (const Case c : {Case{"focal fixed", true, false}, Case{"two lens groups", false, true}}) {
        SCOPED_TRACE(c.name);
        Row3 rig(12);
        // Without this pair, 24 residuals would be too few for the 18 + 9 = 27 parameters of two
        // lens groups, and the task would drop the lens model. With 36 it stays.
        rig.addPair(0, 2, 12);
        rig.groups[0].optimize = !c.fixedFocal;
        if (c.twoGroups) {
            rig.groups.push_back(rig.groups[0]);
            rig.images[2]->lensGroup = 1;
        }
        // Moves the start away from the consistent cameras, so that the residuals are not all
        // zero. It must happen before the tasks read their start values.
        rig.images[0]->projection.yaw += 0.5;
        std::vector<double> serial, workers, fallback;
        {
            PoolGuard pool(0);
            auto t = rig.task(true, false);
            t->mode = 1;
            serial = twoJacobians(*t, false);
            // A fresh task for each run, so that no run can profit from what another one cached.
            auto u = rig.task(true, false);
            u->mode = 1;
            fallback = twoJacobians(*u, true); // no workers: the loop runs on the caller
        }
        {
            // Declared before the task, so the task is destroyed first and the pool stops after
            // it.
            PoolGuard pool(8);
            auto t = rig.task(true, false);
            t->mode = 1;
            workers = twoJacobians(*t, true);
        }
        ASSERT_EQ(serial.size(), workers.size());
        // Compares bits, which is stricter than ==: it also tells 0.0 from -0.0. The size check
        // above must come first, as memcmp reads the same length from both buffers.
        EXPECT_EQ(0, std::memcmp(serial.data(), workers.data(), serial.size() * sizeof(double)));
        EXPECT_EQ(0, std::memcmp(serial.data(), fallback.data(), serial.size() * sizeof(double)));
    }
}

TEST(PanoFeaturesTask, WriteBackGivesEveryImageItsOwnLens)
{
    Row3 rig;
    rig.images[0]->setLens(0.01, 0, 0, 0, {}, {}, cbl::VXRegistration::lensRectilinear, false);
    {
        auto t = rig.task(true, false);
        const auto& lens = t->lensRecords[0];
        t->parameters[lens.focalIndex] = 70.0;
        t->parameters[lens.coeffIndex] = 5.0;
        t->parameters[lens.shiftIndex + 2] = 2.0;
        t->parameters[t->imageRecords[2].index[MinimizePanoFeaturesTask::slotRoll]] = 3.5;
        // The checks follow after the task is destroyed, so the images must hold the results
        // themselves.
        t->writeBack();
    }
    // The pixel focal for parameter 70 is 70 * 13.389, about 937.2, which gives a field of view
    // near 65.3 degrees.
    const double f = 70.0 * (600 / std::tan(35 * kPi / 180)) / 64.0;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& p = rig.images[i]->projection;
        EXPECT_NEAR(p.hFov, 2 * std::atan(600 / f) * 180 / kPi, 1e-9);
        ASSERT_NE(p.distortion, nullptr);
        EXPECT_DOUBLE_EQ(p.distortion->a, 0.005);
        EXPECT_DOUBLE_EQ(p.distortion->shiftLandscape.x, 0.002);
        EXPECT_NE(p.distortion->invTable, nullptr);
        // Distinct pointers mean that a later change to one image's lens cannot reach another
        // image.
        for (int j = 0; j < i; ++j)
            EXPECT_NE(p.distortion, rig.images[j]->projection.distortion);
    }
    EXPECT_DOUBLE_EQ(rig.images[2]->projection.roll, 3.5);

    // A free focal without a free lens model: fisheye images get a zero lens model,
    // rectilinear ones keep theirs.
    Row3 fish;
    fish.groups[0].lensType = cbl::VXRegistration::lensCircularFisheye;
    fish.images[1]->setLens(0.02, 0, 0, 0, {}, {}, cbl::VXRegistration::lensCircularFisheye, false);
    fish.task(false, false)->writeBack();
    for (auto* img : fish.images) {
        ASSERT_NE(img->projection.distortion, nullptr);
        EXPECT_EQ(img->projection.distortion->a, 0.0);
        EXPECT_EQ(img->projection.distortion->lensType, cbl::VXRegistration::lensCircularFisheye);
    }
    Row3 rect;
    auto* kept = rect.images[1];
    kept->setLens(0.02, 0, 0, 0, {}, {}, cbl::VXRegistration::lensRectilinear, false);
    // Comparing the pointer shows that the lens object was left in place, not replaced by an equal
    // one. An image without a lens keeps its null pointer.
    auto* before = kept->projection.distortion;
    rect.task(false, false)->writeBack();
    EXPECT_EQ(kept->projection.distortion, before);
    EXPECT_EQ(rect.images[0]->projection.distortion, nullptr);
}

// A column of the Jacobian reuses what the full evaluation at the same point saw; every
// column must still give the bits of a full evaluation at its perturbed point.
TEST(PanoFeaturesTaskCaches, EveryColumnEqualsAFullEvaluationAtItsPoint)
{
    PoolGuard pool(0);
    struct Case {
        const char* name;
        int lensType;
        bool optimizeLens, viewpoint, focalFree;
    };
    const Case cases[] = {
        {"lens model fixed, focal free", 1, false, false, true},
        {"lens model and focal free", 1, true, false, true},
        {"focal fixed", 1, false, false, false},
        {"fisheye, focal free", 3, false, false, true},
        {"viewpoints", 1, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Row3 rig(12);
        rig.addPair(0, 2, 12);
        rig.groups[0].lensType = c.lensType;
        rig.groups[0].optimize = c.focalFree;
        if (c.viewpoint)
            rig.images[1]->optimizeFlags = 0x1df;
        auto task = rig.task(c.optimizeLens, c.viewpoint);
        // This task is given full evaluations only, so its results cannot depend on the column
        // path under test.
        auto reference = rig.task(c.optimizeLens, c.viewpoint);
        task->mode = reference->mode = 1;
        const int n = task->numParameters, m = task->numResiduals;
        ASSERT_GT(n, 5);
        // Away from the consistent point, so no residual is zero.
        std::vector<double> x(task->parameters, task->parameters + n);
        for (int j = 0; j < n; ++j)
            x[j] += 0.01 * (j % 3 + 1);
        std::vector<double> base(m), column(m), full(m);
        // Must come before the columns, because they reuse what this call saw at x.
        task->evaluate(x.data(), base.data(), -1, -1, nullptr);
        // The column perturbed last is passed along with the current one, so the task can tell
        // which parameter has returned to its base value.
        int32_t previous = 0;
        for (int j = 0; j < n; ++j) {
            SCOPED_TRACE(j);
            std::vector<double> p = x;
            // The step grows with the parameter: about 0.0065 for a focal of 64.01, and close to
            // 0.0001 for a value near zero.
            p[j] += 1e-4 * (1.0 + std::fabs(p[j]));
            task->evaluate(p.data(), column.data(), previous, j, task->rangeLists()[j]);
            previous = j;
            reference->evaluate(p.data(), full.data(), -1, -1, nullptr);
            // A list holds the number of ranges, followed by a start and a length for each. For
            // example 2, 0, 12, 24, 12 covers rows 0 to 11 and 24 to 35. Rows outside the ranges
            // do not depend on the parameter and are not compared.
            const int32_t* list = task->rangeLists()[j];
            for (int32_t q = 0; q < list[0]; ++q)
                for (int32_t k = list[1 + 2 * q]; k < list[1 + 2 * q] + list[2 + 2 * q]; ++k)
                    ASSERT_EQ(0, std::memcmp(&column[k], &full[k], sizeof(double))) << "row " << k;
        }
    }
}
