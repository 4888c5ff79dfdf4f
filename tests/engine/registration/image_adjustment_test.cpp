/*
 * Runs ImageAdjustment on synthetic rigs whose true camera angles are known and checks how images
 * are added, placed, solved and rolled back. A Rig supplies images, lens groups and matched pairs,
 * makeSet gathers the pairs, and bundleAdjust then changes the images, the set and the match list
 * in place. The results are judged by relative rotations, by RMS and by the counters in
 * statistics. The tests also cover grid layouts, the search over focal ranges, and equal results
 * with and without worker threads. The thread pool and the registration configuration are shared
 * by the whole process, so tests set them up before they solve.
 */
#include "engine/registration/image_adjustment.h"

#include "bundle_fixtures.h"
#include "task_fixtures.h"
#include "engine/document/multirow/grid_align.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/registration/registration_config.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstring>

using cbl::ThreadPool;
using cbl::VXMatching::MatchingImgPair;
using cbl::VXMatching::PairSet;
using cbl::VXRegistration::ImageAdjustment;
using vxtest::Pose;
using vxtest::Rig;

namespace {

// Stops the pool before anything else, so 0 threads really means a run without workers, whatever
// ran before. The destructor stops it again and leaves no workers to the next test.
struct PoolGuard {
    explicit PoolGuard(int threads)
    {
        ThreadPool::pool.stop();
        if (threads > 0)
            ThreadPool::pool.start(threads);
    }
    ~PoolGuard() { ThreadPool::pool.stop(); }
};

// Six views in a row, 40 degrees apart, each matched with its neighbour.
struct Chain : Rig {
    explicit Chain(double sigma = 0.0, int points = 30)
    {
        InitRegistrationConfig(nullptr, 0);
        // Each pose is yaw, pitch, roll and horizontal field of view in degrees. At 70 degrees
        // wide and 40 apart, neighbours share about 30 degrees of yaw, while views two steps apart
        // do not meet. Apart from the pairs between neighbours nothing holds the chain together.
        addImages({{0, 1, 0.5, 70},
                   {40, -1, -0.5, 70},
                   {80, 2, 1, 70},
                   {120, 0, -1, 70},
                   {160, -2, 0.5, 70},
                   {200, 1, 0, 70}},
                  1200, 800);
        for (int i = 0; i + 1 < 6; ++i)
            addPair(i, i + 1, points, sigma);
    }
    // Largest error of a neighbour's relative rotation, degrees.
    double worstNeighbourError() const
    {
        double worst = 0;
        // Compares rotations between neighbours, so a turn of the whole chain, which the control
        // points cannot determine, does not count as an error.
        for (int i = 0; i + 1 < int(images.size()); ++i)
            worst = std::max(worst, vxtest::relativeRotationError(poseOfImage(i), poseOfImage(i + 1), truth[i],
                                                                  truth[i + 1]));
        return worst;
    }
    // True when the pair is in both the set and the match list. It compares addresses and never
    // reads through p, so it can also be asked about a pair that has been deleted.
    bool holds(const PairSet* set, const MatchingImgPair* p) const
    {
        return std::find(set->pairs, set->pairs + set->count, p) != set->pairs + set->count &&
               std::find(match->pairs.begin(), match->pairs.end(), p) != match->pairs.end();
    }
};

} // namespace

TEST(ImageAdjustment, BatchSizes)
{
    struct Case {
        int k;
        bool thorough;
        int size;
    };
    // In these cases a thorough run takes batches no larger than a normal one. The values 14 and
    // 15 lie on either side of a step: 1 to 2 when thorough, 2 to 5 otherwise.
    const Case cases[] = {{2, true, 1},  {14, true, 1},  {15, true, 2},  {20, true, 2},
                          {2, false, 1}, {14, false, 2}, {15, false, 5}, {20, false, 6}};
    for (const Case& c : cases)
        EXPECT_EQ(ImageAdjustment::batchSize(c.k, c.thorough), c.size) << c.k << " " << c.thorough;
}

TEST(ImageAdjustment, OnePairSetIsTheStartPairAndTheFinalStep)
{
    Rig rig;
    InitRegistrationConfig(nullptr, 0);
    rig.addImages({{10, 3, 1, 70}, {50, -2, -1, 70}}, 1200, 800);
    rig.addPair(0, 1, 30);
    PairSet* set = rig.makeSet();
    ImageAdjustment adjustment(&rig.images, &rig.groups, nullptr);
    // The flag after the match list turns the rollback on; tests that pass false there must keep
    // each pair.
    adjustment.bundleAdjust(set, nullptr, nullptr, rig.match.get(), true, false, false, false, false);
    EXPECT_EQ(adjustment.statistics.adjusts, 2); // start pair, final joint step
    EXPECT_LT(vxtest::relativeRotationError(rig.poseOfImage(0), rig.poseOfImage(1), rig.truth[0], rig.truth[1]),
              1e-4);
    EXPECT_NEAR(rig.images[0]->projection.hFov, 70.0, 1e-4);
    EXPECT_NEAR(rig.images[1]->projection.hFov, 70.0, 1e-4);
    const MatchingImgPair* p = set->pairs[0];
    for (int q = 0; q < p->numInliers; ++q) {
        EXPECT_GE(p->inliers[q].error, 0.0);
        EXPECT_LT(p->inliers[q].error, 1e-3);
    }
    EXPECT_LT(set->rms, 1e-3);
    // With a single pair the RMS of the set is that pair's own, so the two must be equal and not
    // merely close.
    EXPECT_EQ(set->rms, p->rms);
}

TEST(ImageAdjustment, MeanErrorWithoutControlPointsIsZero)
{
    Chain rig;
    ImageAdjustment adjustment(&rig.images, &rig.groups, nullptr);
    std::vector<MatchingImgPair*> none;
    const int order[2] = {0, 1};
    // Starts at -1 so that the 0 must have been written by the call. Without any points a plain
    // mean would be 0 divided by 0.
    double mean = -1;
    adjustment.adjust(2, order, &none, false, false, &mean, false);
    EXPECT_EQ(mean, 0.0);
}

TEST(ImageAdjustment, SetOntoBestMatchingPartner)
{
    Chain rig;
    ImageAdjustment adjustment(&rig.images, &rig.groups, nullptr);
    std::vector<MatchingImgPair*> used = rig.match->pairs;
    // The last entry, image 2, is the one to be placed; images 1 and 3 before it count as already
    // present.
    const int order[3] = {1, 3, 2};
    adjustment.setOntoBestMatchingPartner(3, order, &used, 0.5);
    // Pairs 1-2 and 2-3 both have 30 inliers: the first wins.
    const auto& p = rig.images[2]->projection;
    // Takes the angles of image 1, which are 40, -1 and -0.5, and adds 0.5 * 70 = 35 degrees to
    // yaw and pitch but not to roll.
    EXPECT_DOUBLE_EQ(p.yaw, 40 + 35);
    EXPECT_DOUBLE_EQ(p.pitch, -1 + 35);
    EXPECT_DOUBLE_EQ(p.roll, -0.5);

    // No partner with inliers: the image stays where it is.
    for (MatchingImgPair* q : used)
        while (q->numInliers > 0)
            q->deleteInlier(0);
    // A yaw of 7 fits neither partner's placement, so any move would show.
    rig.images[2]->projection.yaw = 7;
    adjustment.setOntoBestMatchingPartner(3, order, &used, 0.5);
    EXPECT_EQ(rig.images[2]->projection.yaw, 7);
    EXPECT_EQ(rig.images[2]->projection.hFov, 70);

    // A grid image takes only the field of view.
    Chain grid;
    cbl::GridAlign layout;
    layout.enabled = true;
    layout.columns = 6;
    // Differs from image 2's own 70, so the 50 checked below must have been copied from the
    // partner, again image 1 because of the tie.
    grid.images[1]->projection.hFov = 50;
    grid.images[2]->projection.yaw = 7;
    ImageAdjustment onGrid(&grid.images, &grid.groups, &layout);
    std::vector<MatchingImgPair*> all = grid.match->pairs;
    onGrid.setOntoBestMatchingPartner(3, order, &all, 0.5);
    EXPECT_EQ(grid.images[2]->projection.yaw, 7);
    EXPECT_EQ(grid.images[2]->projection.hFov, 50);
}

TEST(ImageAdjustmentRollback, ShuffledPairIsDeletedAndItsCandidateKeepsItsLastPair)
{
    Chain rig;
    // A pair between two views that do not overlap, its points taken from two real pairs.
    const MatchingImgPair* a = rig.match->pairs[1]; // 1-2
    const MatchingImgPair* b = rig.match->pairs[4]; // 4-5
    auto* bad = new MatchingImgPair(rig.images, 1, 5, {1200, 800}, {1200, 800}, 857, 857, 0, nullptr, nullptr,
                                    false);
    // As 7 and 25 have no common factor, (q * 7) % 25 visits each of the 25 indices once: 0, 7,
    // 14, 21, 3 and so on. The left and right points therefore do not belong together, and no
    // camera rotation can fit them.
    for (int q = 0; q < 25; ++q)
        bad->addInlier(a->inliers[q].x1, a->inliers[q].y1, b->inliers[(q * 7) % 25].x2,
                       b->inliers[(q * 7) % 25].y2, false, false);
    rig.match->pairs.push_back(bad);
    PairSet* set = rig.makeSet();
    // The pair 4-5, the last one that ties image 5 to the chain once the bad pair has gone.
    // Deleting it as well would leave the image without a match.
    const MatchingImgPair* last = rig.match->pairs[4];
    ImageAdjustment adjustment(&rig.images, &rig.groups, nullptr);
    adjustment.bundleAdjust(set, nullptr, nullptr, rig.match.get(), true, false, false, false, false);

    EXPECT_EQ(adjustment.statistics.deletedPairs, 1);
    // The pair must leave both the set and the match list, taking each from six to five.
    EXPECT_EQ(set->count, 5);
    EXPECT_EQ(rig.match->pairs.size(), 5u);
    EXPECT_TRUE(rig.holds(set, last)) << "image 5 keeps its pair with image 4";
    EXPECT_LT(rig.worstNeighbourError(), 1e-3);

    // Without rollback the pair stays and pulls the chain apart.
    Chain kept;
    // Takes its points from pairs of the first rig, which is still alive here and whose run must
    // have kept those two pairs.
    auto* again = new MatchingImgPair(kept.images, 1, 5, {1200, 800}, {1200, 800}, 857, 857, 0, nullptr,
                                      nullptr, false);
    for (int q = 0; q < 25; ++q)
        again->addInlier(a->inliers[q].x1, a->inliers[q].y1, b->inliers[(q * 7) % 25].x2,
                         b->inliers[(q * 7) % 25].y2, false, false);
    kept.match->pairs.push_back(again);
    PairSet* all = kept.makeSet();
    ImageAdjustment plain(&kept.images, &kept.groups, nullptr);
    plain.bundleAdjust(all, nullptr, nullptr, kept.match.get(), false, false, false, false, false);
    EXPECT_EQ(all->count, 6);
    EXPECT_EQ(plain.statistics.deletedPairs, 0);
    // At least ten times the error allowed with rollback, which shows that the bad pair really
    // does harm if it stays.
    EXPECT_GT(kept.worstNeighbourError(), 1e-2);
}

TEST(ImageAdjustmentRollback, OnlyAboveTenPixels)
{
    // A second pair 4-5 whose points are off by `offset` pixels: its error grows the mean far
    // beyond 2.2 times the previous one either way, but only past 10 pixels is it rejected.
    struct Case {
        double offset;
        bool deleted;
    };
    // The good and the shifted pair contradict each other, and a solve can roughly share the shift
    // between them: 12 pixels leave about 6 on each, below the limit, and 150 leave about 75, far
    // above it.
    for (const Case c : {Case{12.0, false}, Case{150.0, true}}) {
        SCOPED_TRACE(c.offset);
        Chain rig;
        const MatchingImgPair* good = rig.match->pairs[4];
        auto* off = new MatchingImgPair(rig.images, 4, 5, {1200, 800}, {1200, 800}, 857, 857, 0, nullptr, nullptr,
                                        false);
        for (int q = 0; q < good->numInliers; ++q)
            off->addInlier(good->inliers[q].x1, good->inliers[q].y1, good->inliers[q].x2 + c.offset,
                           good->inliers[q].y2, false, false);
        rig.match->pairs.push_back(off);
        PairSet* set = rig.makeSet();
        ImageAdjustment adjustment(&rig.images, &rig.groups, nullptr);
        adjustment.bundleAdjust(set, nullptr, nullptr, rig.match.get(), true, false, false, false, false);
        EXPECT_EQ(adjustment.statistics.deletedPairs, c.deleted ? 1 : 0);
        EXPECT_EQ(set->count, c.deleted ? 5 : 6);
        // The pair with the correct points must survive in both cases; deleting it in place of the
        // shifted one would give the same counts.
        EXPECT_TRUE(rig.holds(set, good));
    }
}

namespace {

// Roll bit of grid image 3 at every solver iteration.
std::vector<bool>* gRollFree = nullptr;
cbl::InputImages* gGridImages = nullptr;
// The callback receives two integers and no pointer to the caller's data, so the images and the
// record reach it through the two globals. It does nothing unless both are set.
void recordRollBit(int, int)
{
    if (gRollFree && gGridImages)
        gRollFree->push_back(((*gGridImages)[3]->optimizeFlags & 0x4) != 0);
}

} // namespace

TEST(ImageAdjustmentGrid, GridImagesComeInOneBatchAndTheirRollLast)
{
    InitRegistrationConfig(nullptr, 0);
    cbl::GridAlign grid;
    grid.enabled = true;
    grid.rows = 1;
    grid.columns = 6;
    grid.hStepType = 1;
    grid.hDistance = 40;
    // Where the grid puts the images; the truth lies a little off, with a roll of its own.
    Rig placement;
    // Six images with zero angles, used just to learn where the grid puts them; the rig that gets
    // solved is built afterwards from the truth.
    placement.addImages(std::vector<Pose>(6, Pose{0, 0, 0, 70}), 1200, 800);
    grid.updateGridImages(placement.images, nullptr, 70, 70 * 800 / 1200.0);
    std::vector<Pose> truth;
    for (int i = 0; i < 6; ++i) {
        const auto& p = placement.images[i]->projection;
        // Yaw is off by 0.7 in alternating directions, so neighbours are 41.4 and 38.6 degrees
        // apart in turn. Pitch is off by -0.4, 0 or 0.4, and roll runs from 1.5 down to -1. Image
        // 3, for example, gets +0.7, -0.4 and 0.
        truth.push_back({p.yaw + 0.7 * (i % 2 ? 1 : -1), p.pitch + 0.4 * (i % 3 - 1), 1.5 - 0.5 * i, 70});
    }
    // Confirms that the layout steps by 40 degrees; with another spacing the pairs made below
    // might not overlap.
    ASSERT_NEAR(placement.images[1]->projection.yaw - placement.images[0]->projection.yaw, 40, 1e-9);

    Rig rig;
    rig.addImages(truth, 1200, 800);
    for (int i = 0; i + 1 < 6; ++i)
        rig.addPair(i, i + 1, 30);
    // Wipes the true angles after the pairs were made from them, so that the start must come from
    // the grid and not from the answer.
    for (auto* image : rig.images)
        image->projection.yaw = image->projection.pitch = image->projection.roll = 0;
    rig.images[4]->optimizeFlags = 0x27; // 0x20 names no parameter, but is given back too
    // No lens model: in one row of views it would trade off against focal length and angles.
    rig.groups[0].lensType = 0;
    PairSet* set = rig.makeSet();
    std::vector<bool> rollFree;
    gRollFree = &rollFree;
    gGridImages = &rig.images;
    ImageAdjustment adjustment(&rig.images, &rig.groups, &grid);
    adjustment.bundleAdjust(set, nullptr, recordRollBit, rig.match.get(), false, false, false, false, false);
    // Cleared because rollFree and the rig are locals; after the test the pointers would dangle.
    gRollFree = nullptr;
    gGridImages = nullptr;

    EXPECT_EQ(adjustment.statistics.adjusts, 3) << "start pair, one batch of all grid images, final step";
    ASSERT_FALSE(rollFree.empty());
    // Roll is held at the first recorded iteration and free at the last, so it was released during
    // the run.
    EXPECT_FALSE(rollFree.front());
    EXPECT_TRUE(rollFree.back());
    // The run changes these flags to hold the roll, so afterwards each image must have its own
    // value back, including the bit without a parameter.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(rig.images[i]->optimizeFlags, i == 4 ? 0x27 : 0x7) << i;
    // The joint step frees the rolls: every pair comes out right (the solve from the grid's
    // roll-less start ends on its step tolerance a few thousandths of a degree short).
    for (int i = 0; i + 1 < 6; ++i) {
        EXPECT_LT(vxtest::relativeRotationError(rig.poseOfImage(i), rig.poseOfImage(i + 1), truth[i], truth[i + 1]),
                  0.01)
            << i;
    }
}

TEST(ImageAdjustmentFocalSearch, RunsOnlyForShortStrongLensesWithLargeErrors)
{
    struct Case {
        const char* name;
        int32_t lensType;
        double millimetres;
        double sigma;
        double focalMax; // times the true focal length; 0 no upper bound
        bool runs;
    };
    // The first row meets each condition and the others break one each, so a missing search can be
    // traced to a single cause.
    const Case cases[] = {
        {"short strong lens, noisy", 2, 15, 5.0, 1.4, true},
        {"type 1", 1, 15, 5.0, 1.4, false},
        {"above 17 mm", 2, 20, 5.0, 1.4, false},
        {"RMS below 0.2", 2, 15, 0.0, 1.4, false},
        {"no upper bound", 2, 15, 5.0, 0.0, false},
        {"upper bound below the lower", 2, 15, 5.0, 0.5, false},
    };
    // Adjustments of one incremental run, taken from the first row as a seventh of its count. That
    // row must therefore be the one that searches; the later rows are measured against it.
    int baseline = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Chain rig(c.sigma, 20);
        auto& g = rig.groups[0];
        g.lensType = c.lensType;
        const double focal = g.focal;
        // Sets the scale so that the unchanged focal length in pixels equals the wanted
        // millimetres. For instance, 857 pixels at 15 mm would need about 57.1 pixels per mm.
        g.pixelsPerMm = focal / c.millimetres;
        g.focalMin = 0.7 * focal;
        g.focalMax = c.focalMax * focal;
        PairSet* set = rig.makeSet();
        ImageAdjustment adjustment(&rig.images, &rig.groups, nullptr);
        // The last flag but one asks for the focal search; whether it takes place then depends on
        // the lens type, the focal length, the error and the bounds.
        adjustment.bundleAdjust(set, nullptr, nullptr, rig.match.get(), false, false, false, true, false);
        if (baseline < 0) {
            // Six more incremental runs: five sub-ranges and the final one.
            EXPECT_EQ(adjustment.statistics.adjusts % 7, 0);
            baseline = adjustment.statistics.adjusts / 7;
        } else if (c.runs) {
            EXPECT_EQ(adjustment.statistics.adjusts, 7 * baseline);
        } else {
            EXPECT_EQ(adjustment.statistics.adjusts, baseline);
        }
        // Proves that the noisy rows lie above the 0.2 limit, so those without a search were not
        // skipped because of a small error.
        if (c.sigma > 0) {
            EXPECT_GE(set->rms, 0.2);
        }
        // Solving in sub-ranges must leave no trace in the group: the focal length and both limits
        // are compared exactly with the values set above.
        EXPECT_EQ(g.focal, focal);
        EXPECT_EQ(g.focalMin, 0.7 * focal);
        EXPECT_EQ(g.focalMax, c.focalMax * focal);
    }
}

TEST(ImageAdjustmentCaches, WholeAdjustmentIsBitwiseEqualWithAndWithoutWorkers)
{
    // Declared outside the lambda so that it covers both runs and the worker run really splits its
    // loops, even the small ones.
    const vxtest::ShareEverySolverLoop share;
    const auto run = [](int threads) {
        PoolGuard pool(threads);
        Chain rig(0.5);
        // Starts ten percent away from the true focal length, which together with the noise gives
        // the solver real work to do.
        rig.groups[0].focal *= 1.1;
        // Two lens groups: the first parameter, group 0's focal length, leaves half the images.
        rig.groups.push_back(rig.groups[0]);
        for (int i = 3; i < 6; ++i)
            rig.images[i]->lensGroup = 1;
        PairSet* set = rig.makeSet();
        ImageAdjustment adjustment(&rig.images, &rig.groups, nullptr);
        adjustment.bundleAdjust(set, nullptr, nullptr, rig.match.get(), true, false, false, false, false);
        std::vector<double> out;
        for (auto* image : rig.images) {
            const auto& p = image->projection;
            out.insert(out.end(), {p.yaw, p.pitch, p.roll, p.hFov});
            // An image may have no distortion object. If that differed between the runs the
            // lengths would differ too, and the size check below stops before any bytes are
            // compared.
            if (p.distortion)
                out.insert(out.end(), {p.distortion->a, p.distortion->b, p.distortion->c, p.distortion->d});
        }
        return out;
    };
    const std::vector<double> serial = run(0), workers = run(8);
    ASSERT_EQ(serial.size(), workers.size());
    // Compares bytes and not values, so even 0.0 against -0.0 would fail, which an ordinary
    // comparison would accept.
    EXPECT_EQ(0, std::memcmp(serial.data(), workers.data(), serial.size() * sizeof(double)));
}

// A pair whose inliers the cleaner took away still counts its matched ones. Started from, it
// would fit nothing, so the next batch's error would look like a divergence from 0 and its
// rollback would delete a sound pair.
TEST(ImageAdjustmentRollback, StartPairHasControlPoints)
{
    Rig rig;
    InitRegistrationConfig(nullptr, 0);
    rig.addImages({{0, 0, 0, 70}, {40, 0, 0, 70}, {80, 0, 0, 70}}, 1200, 800);
    rig.addPair(0, 1, 30, 20.0); // errors of some 15 pixels, above the rollback's 10
    rig.addPair(1, 2, 30, 20.0);
    auto* emptied = new MatchingImgPair(rig.images, 0, 2, {1200, 800}, {1200, 800}, 857, 857, 0, nullptr, nullptr,
                                        false);
    // With 1000 matched points against 30 it would win any choice made by that number, although it
    // has no inliers to solve with.
    emptied->maxInliers = 1000;
    rig.match->pairs.push_back(emptied);
    PairSet* set = rig.makeSet();
    ImageAdjustment adjustment(&rig.images, &rig.groups, nullptr);
    adjustment.bundleAdjust(set, nullptr, nullptr, rig.match.get(), true, false, false, false, false);
    EXPECT_EQ(adjustment.statistics.deletedPairs, 0);
    // The empty pair stays in the set as well: it must not be chosen as the start, but it is not
    // deleted either.
    EXPECT_EQ(set->count, 3);
    EXPECT_GT(set->rms, 0.5) << "the errors are large enough for a rollback";
}
