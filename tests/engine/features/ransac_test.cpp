// The draw generator, the homography estimate and the RANSAC passes of one pair.
#include "engine/features/ransac.h"

#include "engine/document/input_image.h"
#include "engine/features/image_match.h"
#include "engine/features/random_draw.h"
#include "engine/registration/registration_config.h"
#include "common/geometry_types.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <set>
#include <utility>
#include <vector>

using cbl::tpoint;
using cbl::VXMatching::_ControlPointPair;
using cbl::VXMatching::_ControlPointPairExtended;
using cbl::VXMatching::Model3x3;
using cbl::VXMatching::Ransac;
using cbl::VXMatching::RansacPass;

namespace {

using cbl::kPi;

double deg(double d)
{
    return d * kPi / 180.0;
}

// The Orig coordinates get the same values as the working ones. The orientation goes into angle1
// alone, so it serves as the difference between the two images.
_ControlPointPairExtended sample(double x1, double y1, double x2, double y2, double angleDifference = 0.0)
{
    _ControlPointPairExtended s;
    s.x1 = s.x1Orig = x1;
    s.y1 = s.y1Orig = y1;
    s.x2 = s.x2Orig = x2;
    s.y2 = s.y2Orig = y2;
    s.angle1 = angleDifference;
    return s;
}

// Equal angles in both images make the orientation difference 0, so an angle limit doesn't turn
// away a point built with this helper.
_ControlPointPair point(double x1, double y1, double x2, double y2, double angle = 0.25)
{
    _ControlPointPair p;
    p.x1 = x1, p.y1 = y1, p.x2 = x2, p.y2 = y2;
    p.angle1 = p.angle2 = angle;
    p.weight = 1.0;
    return p;
}

// A Ransac object for the estimator alone.
struct Estimator {
    // Declared ahead of r because members are initialised in order of declaration: placed after
    // it, their zeros would be written over anything the constructor stored through the two
    // pointers. The estimator takes its samples as arguments, so empty point sets are enough.
    int count = 0, overlap = 0;
    Ransac r{nullptr, 0, nullptr, 0, nullptr, &count, &overlap, 640, 480, true};
};

// Four corners shifted by (10, 5) in the second image.
std::vector<_ControlPointPairExtended> shifted(const std::vector<double>& angleDegrees = {0, 0, 0, 0})
{
    // No three corners lie on a line, so the four pairs determine the homography up to its scale.
    const double corners[4][2] = {{0, 0}, {100, 0}, {100, 80}, {0, 80}};
    std::vector<_ControlPointPairExtended> s;
    for (int i = 0; i < 4; ++i)
        s.push_back(sample(corners[i][0], corners[i][1], corners[i][0] + 10, corners[i][1] + 5, deg(angleDegrees[size_t(i)])));
    return s;
}

struct Outcome {
    std::vector<_ControlPointPair> out;
    // -1 tells a result that was never written from a true count of 0.
    int count = -1, overlap = -1;
};

Outcome runRansac(std::vector<_ControlPointPair>& eval, std::vector<_ControlPointPair>& pool, bool projective,
              int iterations, double maxDistance, double maxAngle, double maxScale, double bound)
{
    Outcome run;
    // The output may hold as many pairs as the evaluation set; the extra slot is there to notice a
    // write beyond that.
    run.out.resize(eval.size() + 1);
    run.out.back().error = 12345; // a sentinel past the capacity
    Ransac r(eval.data(), int(eval.size()), pool.data(), int(pool.size()), run.out.data(), &run.count,
             &run.overlap, 640, 480, projective);
    tpoint size{640, 480};
    r.execute(iterations, maxDistance, maxAngle, maxScale, bound, nullptr, nullptr, 0, 0, size, size);
    EXPECT_EQ(run.out.back().error, 12345);
    // A count left at -1 would turn into a huge size_t, so it is raised to 0 before the resize.
    run.out.resize(size_t(std::max(run.count, 0)));
    return run;
}

} // namespace

TEST(RandomDraw, KnownSequences)
{
    struct Case {
        uint32_t seed;
        uint32_t draws[3];
    };
    const Case cases[] = {{0, {1012484, 1716955679, 1792309082}}, {100, {393052193, 249735217, 2015305992}}};
    for (const Case& c : cases) {
        // randomDraw moves the seed on through its reference, so each draw continues from the last
        // one. The copy is needed because the cases are const.
        uint32_t seed = c.seed;
        for (uint32_t expected : c.draws)
            EXPECT_EQ(cbl::VXMatching::randomDraw(seed), expected) << "seed " << c.seed;
    }
}

TEST(Homography, ShiftGivesScaledTranslation)
{
    Estimator e;
    // Set by hand, since these tests call the estimator directly and not through execute.
    e.r.maxAngle = 1.0;
    std::vector<_ControlPointPairExtended> s = shifted();
    // A value the estimator wouldn't produce here, so an untouched rotation can be recognised.
    double rotation = 99;
    const Model3x3 H = e.r.instantiateProjectiveModel(s.data(), 1.5, &rotation);
    // The solution vector is determined only up to its sign, and either one is a correct
    // decomposition. The expectations follow the sign found.
    const double sign = e.r.svdV[8][8] > 0 ? 1.0 : -1.0;
    // After normalisation a pure shift is the identity, as a unit vector 1 / sqrt(3) at indices 0,
    // 4 and 8, which i % 4 == 0 selects. The model is twice that vector, hence 2 / sqrt(3) =
    // 1.1547.
    const double g = 2 / std::sqrt(3.0);
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(e.r.svdV[i][8], i % 4 == 0 ? sign / std::sqrt(3.0) : 0.0, 1e-9) << i;
    EXPECT_NEAR(H[8], sign * g, 1e-9); // w of every sample, since the third row is (0, 0, w)
    // The model isn't divided by H[8], so the shift of 10 appears multiplied by g, as does the 5
    // below.
    EXPECT_NEAR(H[2], sign * g * 10, 1e-9);
    EXPECT_NEAR(H[5], sign * g * 5, 1e-9);
    if (sign > 0) {
        EXPECT_NEAR(H[0], g, 1e-9); // w = 1.1547 lies within 1 / 1.5 .. 1.5
        EXPECT_EQ(rotation, 0.0);
    } else {
        // -100 in the first element marks a rejected model; a caller has to test it before using
        // the rest.
        EXPECT_EQ(H[0], -100.0); // negative w
        EXPECT_EQ(rotation, 99.0);
    }
}

TEST(Homography, CoincidentFirstPointsUseUnitScale)
{
    Estimator e;
    e.r.maxAngle = 1.0;
    // All first points coincide, so their mean distance from the centre is 0 and can't be used as
    // a divisor for the normalisation.
    std::vector<_ControlPointPairExtended> s = {sample(50, 40, 0, 0), sample(50, 40, 100, 0), sample(50, 40, 100, 80),
                                                sample(50, 40, 0, 80)};
    double rotation = 0;
    const Model3x3 H = e.r.instantiateProjectiveModel(s.data(), 1.5, &rotation);
    for (double v : H)
        EXPECT_TRUE(std::isfinite(v));
    // These two elements carry the scale of the first image. With scale 1 only the factor 2
    // remains, so equality shows that the fallback was used.
    EXPECT_DOUBLE_EQ(H[6], 2 * e.r.svdV[6][8]);
    EXPECT_DOUBLE_EQ(H[7], 2 * e.r.svdV[7][8]);
}

TEST(Homography, OrientationSpreadWrapsAround)
{
    // 170, -170, 175, 175 degrees: the largest and smallest are 175 and -170, 345 degrees
    // apart, which wraps to 15.
    struct Case {
        double maxAngleDegrees;
        bool accepted;
    };
    // The spread is compared with 1.5 times maxAngle. The limits are thus 90, 16 and 14 degrees
    // against a spread of 15, and the last two cases enclose the boundary.
    for (const Case c : {Case{60, true}, Case{16 / 1.5, true}, Case{14 / 1.5, false}}) {
        Estimator e;
        e.r.maxAngle = deg(c.maxAngleDegrees);
        std::vector<_ControlPointPairExtended> s = shifted({170, -170, 175, 175});
        double rotation = 99;
        const Model3x3 H = e.r.instantiateProjectiveModel(s.data(), 1.5, &rotation);
        // A negative w is rejected before the angles are looked at, so this test would have
        // nothing to check.
        if (e.r.svdV[8][8] < 0) {
            GTEST_SKIP() << "this decomposition gives the negative vector";
        }
        EXPECT_EQ(H[0] > -99, c.accepted) << c.maxAngleDegrees;
        // The rotation is the plain mean without wrapping: (170 - 170 + 175 + 175) / 4 = 87.5.
        EXPECT_NEAR(rotation, deg(87.5), 1e-12); // written also when rejected
    }
}

TEST(Homography, PerspectiveRejectionLeavesRotation)
{
    Estimator e;
    e.r.maxAngle = 1.0;
    std::vector<_ControlPointPairExtended> s = shifted({10, 10, 10, 10});
    double rotation = 99;
    // Since 1.1547 exceeds 1.1, the model is rejected with either sign of the vector and no branch
    // is needed. The perspective check comes before the rotation is written, unlike the angle
    // check above.
    const Model3x3 H = e.r.instantiateProjectiveModel(s.data(), 1.1, &rotation); // |w| = 1.1547
    EXPECT_EQ(H[0], -100.0);
    EXPECT_EQ(rotation, 99.0);
}

TEST(Similarity, NearPointsGiveTheIdentityWhichIsEvaluated)
{
    double rotation = 7;
    // The first points are 0.05 apart and the second ones 60, which would mean a scale of 1200.
    // Points this close give the identity instead, and the rotation keeps its old value.
    const Model3x3 m = Ransac::instantiateSimilarityModel(sample(10, 10, 20, 20), sample(10.05, 10, 80, 20), &rotation);
    EXPECT_EQ(m, (Model3x3{1, 0, 0, 0, 1, 0, 0, 0, 1}));
    EXPECT_EQ(rotation, 7);

    // No two of these points are more than 0.071 apart, and each maps to itself. The identity must
    // be scored like any other model and collect all four, not be dropped as a failure.
    std::vector<_ControlPointPair> c = {point(100, 100, 100, 100), point(100.05, 100, 100.05, 100),
                                        point(100, 100.05, 100, 100.05), point(100.05, 100.05, 100.05, 100.05)};
    const Outcome run = runRansac(c, c, false, 5, 5, deg(30), 2, 0);
    EXPECT_EQ(run.count, 4);
}

TEST(Ransac, OverlapEndsBeforeTheRightEdge)
{
    // Identity model from the four exact points; two far outliers project to x = 640 and 639.5.
    std::vector<_ControlPointPair> c = {point(10, 10, 10, 10), point(300, 20, 300, 20), point(50, 400, 50, 400),
                                        point(500, 300, 500, 300), point(0, 0, 640, 100), point(0, 0, 639.5, 100)};
    // Models are drawn from the pool alone, so the two outliers never shape one; they are only
    // evaluated.
    std::vector<_ControlPointPair> pool(c.begin(), c.begin() + 4);
    const Outcome run = runRansac(c, pool, false, 20, 5, deg(30), 2, 0);
    EXPECT_EQ(run.count, 4);
    // The overlap takes x below 640 and not 640 itself: the four exact points count, 639.5 does
    // too, and 640 is left out. Being in the overlap doesn't require being an inlier.
    EXPECT_EQ(run.overlap, 5);
}

TEST(Ransac, EqualCountAndMeanKeepTheEarlierModel)
{
    // Every sample pair gives exactly the identity: all models tie with mean 0.
    std::vector<_ControlPointPair> c = {point(10, 10, 10, 10), point(300, 20, 300, 20), point(50, 400, 50, 400),
                                        point(500, 300, 500, 300)};
    const Outcome run = runRansac(c, c, false, 50, 5, deg(30), 2, 0);
    ASSERT_EQ(run.count, 4);
    // Replays the first sample of the run. The generator starts from 4, the size of both sets
    // here, and a second index equal to the first is drawn again.
    uint32_t seed = 4;
    const uint32_t first = cbl::VXMatching::randomDraw(seed) % 4;
    uint32_t second = cbl::VXMatching::randomDraw(seed) % 4;
    while (second == first)
        second = cbl::VXMatching::randomDraw(seed) % 4;
    // The sample of the winning model stands at the front of the output, so these two entries tell
    // which iteration won. If a tie replaced the model, a later sample could stand here.
    EXPECT_EQ(run.out[0].x1, c[first].x1);
    EXPECT_EQ(run.out[1].x1, c[second].x1);
}

TEST(Ransac, RepeatedSamplesNeverOutgrowTheEvaluationSet)
{
    for (bool projective : {false, true}) {
        for (int nEval = 4; nEval <= 200; ++nEval) {
            std::vector<_ControlPointPair> eval;
            // Every point maps to itself and is an inlier of the identity. 37 and 200 share no
            // factor, so the y values differ for all k below 200.
            for (int k = 0; k < nEval; ++k)
                eval.push_back(point(5 + k, 7 + (k * 37) % 200, 5 + k, 7 + (k * 37) % 200));
            // Similarity: one position four times; homography: two positions twice each.
            std::vector<_ControlPointPair> pool = projective
                ? std::vector<_ControlPointPair>{eval[0], eval[1], eval[0], eval[1]}
                : std::vector<_ControlPointPair>(4, eval[0]);
            // Sample points are placed in the output themselves, so copies of one position could
            // be counted on top of the evaluation set. The sentinel in runRansac notices when that
            // writes past the end.
            const Outcome run = runRansac(eval, pool, projective, 30, 5, deg(30), 2, 1.5);
            ASSERT_LE(run.count, nEval) << nEval;
            // Two distinct positions don't determine a homography, so in that case only the upper
            // limit can be asked for.
            if (!projective) {
                EXPECT_EQ(run.count, nEval) << nEval;
            }
        }
    }
}

namespace {

// 60 points on a known homography (equal feature angles) and 60 random outliers.
struct HomographyScene {
    std::vector<_ControlPointPair> candidates;
    std::set<std::pair<double, double>> truth;

    HomographyScene()
    {
        const double H[9] = {1.02, 0.01, 30, -0.01, 0.99, -12, 2e-5, 1e-5, 1};
        // The fixed seed gives every scene in one program run the same points, on which the
        // comparisons of repeated runs depend.
        std::mt19937 rng(7);
        std::uniform_real_distribution<double> ux(20, 620), uy(20, 460);
        for (int k = 0; k < 60; ++k) {
            const double x = ux(rng), y = uy(rng);
            // The perspective is mild: w grows from 1 to about 1.017 at (620, 460), well inside
            // the bound of 1.5.
            const double w = H[6] * x + H[7] * y + H[8];
            candidates.push_back(point(x, y, (H[0] * x + H[1] * y + H[2]) / w, (H[3] * x + H[4] * y + H[5]) / w));
            // Exact doubles work as a key because inliers come back as unchanged copies of the
            // candidates.
            truth.insert({candidates.back().x1, candidates.back().y1});
        }
        for (int k = 0; k < 60; ++k)
            candidates.push_back(point(ux(rng), uy(rng), ux(rng), uy(rng)));
        // Mixes good and bad points, so that the result can't depend on the good ones coming
        // first.
        std::shuffle(candidates.begin(), candidates.end(), rng);
    }
    int found(const std::vector<_ControlPointPair>& inliers) const
    {
        int n = 0;
        for (const _ControlPointPair& p : inliers)
            n += truth.count({p.x1, p.y1}) > 0;
        return n;
    }
};

} // namespace

TEST(Ransac, FindsTheHomographyAmongOutliers)
{
    HomographyScene scene;
    std::vector<_ControlPointPair>& c = scene.candidates;
    const Outcome run = runRansac(c, c, true, 1000, 12, deg(60), 0, 1.5);
    EXPECT_EQ(scene.found(run.out), 60);
    // One random outlier may happen to lie within 12 pixels of the model, so 61 is allowed.
    EXPECT_LE(run.count, 61);
    const Outcome again = runRansac(c, c, true, 1000, 12, deg(60), 0, 1.5);
    ASSERT_EQ(again.count, run.count);
    EXPECT_EQ(std::memcmp(again.out.data(), run.out.data(), sizeof(_ControlPointPair) * run.out.size()), 0);
}

TEST(Ransac, PairFilterFindsTheHomographyTwiceAlike)
{
    HomographyScene scene;
    cbl::InputImages images;
    InitRegistrationConfig(nullptr, 0);
    _REGISTRATION_CONFIG config = GlobalRegConfig;
    std::vector<std::vector<_ControlPointPair>> results;
    for (int run = 0; run < 2; ++run) {
        // Built anew in each round, so nothing from the first filtering can affect the second.
        cbl::VXMatching::MatchingImgPair pair(images, 0, 1, {640, 480}, {640, 480}, 500, 500, 120, nullptr, nullptr, false);
        // Candidates and their count are filled in directly, in place of a matching step; 120 is
        // the 60 good points plus the 60 outliers.
        std::copy(scene.candidates.begin(), scene.candidates.end(), pair.candidates);
        pair.numCandidates = 120;
        pair.ransacFiltration(true, false, config);
        // Copied out because the pair, and its inlier array with it, ends with this round of the
        // loop.
        results.emplace_back(pair.inliers, pair.inliers + pair.numInliers);
        EXPECT_EQ(scene.found(results.back()), 60);
        EXPECT_LE(pair.numInliers, 61);
        EXPECT_GE(pair.numOverlap, pair.numInliers);
    }
    ASSERT_EQ(results[0].size(), results[1].size());
    EXPECT_EQ(std::memcmp(results[0].data(), results[1].data(), sizeof(_ControlPointPair) * results[0].size()), 0);
}

TEST(Ransac, PassesTakeTheirThresholdsFromTheConfiguration)
{
    InitRegistrationConfig(nullptr, 0);
    const double d = 1000.0;
    struct Case {
        const char* name;
        bool useSettings, singlePass, fisheye;
        std::vector<RansacPass> expected;
    };
    // A similarity pass has a scale limit and no perspective bound, a homography pass the reverse.
    // Normally the first leads to the second. Without the settings only a similarity pass with
    // tighter limits remains; a single pass keeps just the homography, with the same limits as by
    // default.
    const Case cases[] = {
        {"default", true, false, false, {{false, 2000, 30, deg(36), 2.0, 0}, {true, 1000, 15, deg(60), 0, 1.5}}},
        {"fisheye", true, false, true, {{false, 2000, 40, deg(76), 4.0, 0}, {true, 2500, 30, deg(60), 0, 2.0}}},
        {"built-in", false, false, false, {{false, 2000, 15, deg(18), 1.5, 0}}},
        {"single", true, true, false, {{true, 1000, 15, deg(60), 0, 1.5}}},
    };
    for (const Case& c : cases) {
        _REGISTRATION_CONFIG config = GlobalRegConfig;
        config.useRansacSettings = c.useSettings;
        config.ransacSinglePass = c.singlePass;
        const std::vector<RansacPass> got = cbl::VXMatching::ransacPasses(config, c.fisheye, d);
        // The loop indexes both lists by the size of one, so differing sizes must stop the test.
        ASSERT_EQ(got.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < got.size(); ++i) {
            const RansacPass& e = c.expected[i];
            EXPECT_EQ(got[i].projective, e.projective) << c.name << i;
            EXPECT_EQ(got[i].iterations, e.iterations) << c.name << i;
            EXPECT_NEAR(got[i].maxDistance, e.maxDistance, 1e-9) << c.name << i;
            EXPECT_NEAR(got[i].maxAngle, e.maxAngle, 1e-12) << c.name << i;
            EXPECT_EQ(got[i].maxScale, e.maxScale) << c.name << i;
            EXPECT_EQ(got[i].perspectiveBound, e.perspectiveBound) << c.name << i;
        }
    }
}

TEST(Ransac, WeakFirstPassEndsTheFilter)
{
    struct Case {
        int inliers, overlap;
        bool check, ends;
    };
    // Fewer than four inliers end the filter even without the check. With it, an overlap of 100
    // needs more than 16: 15 and 16 end, 17 goes on. Without it, 15 is enough.
    const Case cases[] = {{3, 0, false, true}, {4, 0, false, false}, {15, 100, true, true},
                          {17, 100, true, false}, {15, 100, false, false}, {16, 100, true, true}};
    for (const Case& c : cases)
        EXPECT_EQ(cbl::VXMatching::firstPassTooWeak(c.inliers, c.overlap, c.check), c.ends)
            << c.inliers << " of " << c.overlap;
}

TEST(Ransac, SmallPoolGivesNothing)
{
    std::vector<_ControlPointPair> c = {point(10, 10, 10, 10), point(300, 20, 300, 20), point(50, 400, 50, 400)};
    // A similarity needs only two points, yet a pool of three is refused. Both counters must be
    // set to 0, not left at the -1 they start with.
    const Outcome run = runRansac(c, c, false, 10, 5, deg(30), 2, 0);
    EXPECT_EQ(run.count, 0);
    EXPECT_EQ(run.overlap, 0);
}
