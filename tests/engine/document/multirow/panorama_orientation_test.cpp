// Image X vectors, the up axis they give, and the whole-panorama rotations built on them.
#include "engine/document/multirow/panorama_orientation.h"

#include "engine/document/multirow/grid_align.h"
#include "engine/document/input_image.h"
#include "engine/registration/jacobi_eigen.h"
#include "orientation_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <string>
#include <cmath>
#include <memory>
#include <vector>

using cbl::InputImage;
using cbl::PanoramaOrientation;
using cbl::tP4D;

namespace {

// Each triple holds yaw, pitch and roll in degrees; the other projection fields keep the values
// InputImage is constructed with. The returned vector owns the images, so it has to outlive the
// raw pointers that pointers() takes from it.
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

// Hands out non-owning pointers in the same order, so list[i] and images[i] are the same object
// and a test can read an image back by its index.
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
    // The sevens are a marker: a write to the first element would replace them.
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
    // The second image keeps 50 - 20 = 30 degrees, so its y is sin 30 = 0.5 in size. The mean is
    // taken over the squares of both images: (0 + 0.25) / 2 = 0.125.
    const double s = std::sin(30.0 * cbl::kDegToRad);
    EXPECT_NEAR(x[0].y, 0.0, 1e-15);
    EXPECT_NEAR(std::fabs(x[1].y), s, 1e-12);
    EXPECT_NEAR(mean, s * s / 2.0, 1e-12);
    EXPECT_EQ(x[0].w, 0.0);
    EXPECT_NEAR(x[0].x * x[0].x + x[0].y * x[0].y + x[0].z * x[0].z, 1.0, 1e-12);
    // Exact comparison: the offset takes part in the calculation but must not be written back into
    // the image's roll.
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
    // Sums up the mean outer product of the X vectors. With every y near 0, the Y row and column
    // of the matrix stay near 0 too, which makes Y an eigenvector with eigenvalue 0.
    double m[9] = {};
    for (const tP4D& v : x) {
        const double c[3] = {v.x, v.y, v.z};
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k)
                m[3 * r + k] += c[r] * c[k] / x.size();
    }
    double lambda[3], vec[9];
    cbl::JacobiCyclicMethod(lambda, vec, m, 3);
    // The position of the smallest eigenvalue is searched for, so the test does not depend on the
    // order in which the solver returns them.
    int smallest = 0;
    for (int k = 1; k < 3; ++k)
        if (lambda[k] < lambda[smallest])
            smallest = k;
    EXPECT_NEAR(lambda[smallest], 0.0, 1e-14);
    // Eigenvectors stand in the columns of vec, so 3 + smallest is the Y component of the chosen
    // one. Its sign is arbitrary, hence the absolute value.
    EXPECT_NEAR(std::fabs(vec[3 + smallest]), 1.0, 1e-12) << "the eigenvector is +-Y";
}

namespace {

using vxtest::ImageSet;

// Twelve images anywhere on the sphere, landscape and portrait, with viewpoint values and a
// lens that no orientation operation may touch.
ImageSet randomSet()
{
    // A fixed seed makes each call return the same set, so every case that calls this starts from
    // equal images.
    std::mt19937 random(38);
    // Pitch keeps 30 degrees away from the poles, where yaw and roll turn about the same axis and
    // the angles of a rotation are no longer unique.
    std::uniform_real_distribution<double> yaw(0.0, 360.0), pitch(-60.0, 60.0), roll(-20.0, 20.0),
        fov(40.0, 70.0);
    ImageSet set;
    for (int i = 0; i < 12; ++i) {
        // Images 0, 3, 6 and 9 are portrait, the other eight landscape, so one orientation has a
        // clear majority.
        const bool portrait = i % 3 == 0;
        set.add({yaw(random), pitch(random), roll(random), fov(random)}, portrait ? 40 : 60, portrait ? 60 : 40);
        cbl::tImageProjection& p = set.list.back()->projection;
        // The yaw and X values grow with the index, so values moved from one image to another
        // would show up as well as values that were changed.
        p.viewpointYaw = 0.5 * i;
        p.viewpointX = 0.01 * i;
        p.viewpointZ = 0.02;
    }
    set.list[1]->setLens(0.01, -0.02, 0.0, 0.0, {0, 0}, {0, 0}, cbl::VXRegistration::lensRectilinear, false);
    return set;
}

// Snapshot of the projection fields a rotation has no reason to write. The lens is held as an
// address, so the comparison is about which lens object the image refers to.
struct Untouched {
    double hFov, viewpointYaw, viewpointX, viewpointZ;
    const void* lens;
};

std::vector<Untouched> untouched(const ImageSet& set)
{
    std::vector<Untouched> out;
    for (const InputImage* image : set.list) {
        const cbl::tImageProjection& p = image->projection;
        out.push_back({p.hFov, p.viewpointYaw, p.viewpointX, p.viewpointZ, p.distortion});
    }
    return out;
}

} // namespace

TEST(PanoramaOrientationInvariants, EveryOperationTurnsTheWholePanoramaOnly)
{
    struct Case {
        std::string name;
        std::function<void(ImageSet&, PanoramaOrientation&)> run;
    };
    const std::vector<Case> cases = {
        {"applyUpVector", [](ImageSet& s, PanoramaOrientation&) {
             // The up vector needs a named variable because applyUpVector takes it by reference
             // and may negate it.
             tP4D u = PanoramaOrientation::computeUpVector(s.list, -1, 0.0, nullptr, nullptr, nullptr);
             PanoramaOrientation::applyUpVector(s.list, u);
         }},
        {"transform", [](ImageSet& s, PanoramaOrientation&) {
             // rotationY takes radians, so this adds a turn of about 57.3 degrees to the tilt.
             PanoramaOrientation::transform(s.list, vxtest::tilt(33.0, -71.0) * cbl::tmatrix4x4::rotationY(1.0));
         }},
        {"centerHorizontal", [](ImageSet&, PanoramaOrientation& o) { o.centerHorizontal(123.0); }},
        {"transformArbitrary3D", [](ImageSet&, PanoramaOrientation& o) { o.transformArbitrary3D(37.0); }},
        {"centerFirstImg3D", [](ImageSet&, PanoramaOrientation& o) { o.centerFirstImg3D(); }},
        {"horizonHeuristic3D", [](ImageSet&, PanoramaOrientation& o) {
             cbl::GridAlign grid;
             o.horizonHeuristic3D(false, grid, 0, false);
         }},
        {"horizonHeuristic3D cylindrical crop", [](ImageSet&, PanoramaOrientation& o) {
             cbl::GridAlign grid;
             o.horizonHeuristic3D(false, grid, 1, false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImageSet set = randomSet();
        // The orientation object works on the list through this pointer, so the set has to be
        // declared first and live longer.
        PanoramaOrientation orientation(&set.list);
        const auto before = vxtest::rotations(set);
        const auto kept = untouched(set);
        c.run(set, orientation);
        // The absolute angles may all change. What has to survive is the rotation between the
        // images, which is why the matrices are compared relative to each other, with room for
        // rounding.
        EXPECT_LT(vxtest::relativeRotationChange(before, set), 1e-9);
        const auto after = untouched(set);
        for (size_t i = 0; i < kept.size(); ++i) {
            // These fields are compared exactly, since turning the panorama involves no arithmetic
            // on them.
            EXPECT_EQ(after[i].hFov, kept[i].hFov);
            EXPECT_EQ(after[i].viewpointYaw, kept[i].viewpointYaw);
            EXPECT_EQ(after[i].viewpointX, kept[i].viewpointX);
            EXPECT_EQ(after[i].viewpointZ, kept[i].viewpointZ);
            EXPECT_EQ(after[i].lens, kept[i].lens);
        }
    }
}

TEST(PanoramaOrientationInvariants, TrialsAndCoverageLeaveEveryAngleExactlyAsFound)
{
    ImageSet set = randomSet();
    std::vector<std::array<double, 4>> before;
    for (const InputImage* image : set.list)
        before.push_back({image->projection.yaw, image->projection.pitch, image->projection.roll,
                          image->projection.hFov});
    for (const bool sideways : {false, true}) {
        // The starting values of -1 lie outside the ranges checked below, so an output that was
        // not written fails the test.
        int index = -1, accepted = -1;
        double score = -1.0;
        PanoramaOrientation::upVectorWithSmallestY(set.list, sideways, &index, &score, &accepted, 0.0);
        EXPECT_GE(index, 0);
        EXPECT_LE(index, 2);
        // Zero is a legal count: an index is still returned when none of the three candidates is
        // accepted.
        EXPECT_GE(accepted, 0);
        EXPECT_LE(accepted, 3);
    }
    // The three answers are not looked at here; the call is made for its possible side effects on
    // the images.
    bool center, top, bottom;
    PanoramaOrientation::checkCenterTopBottom(set.list, &center, &top, &bottom);
    for (size_t i = 0; i < set.list.size(); ++i) {
        const cbl::tImageProjection& p = set.list[i]->projection;
        // Equality without tolerance: turning the images and then turning them back would leave
        // rounding errors, so a trial has to restore saved angles or leave the records alone.
        EXPECT_EQ(p.yaw, before[i][0]);
        EXPECT_EQ(p.pitch, before[i][1]);
        EXPECT_EQ(p.roll, before[i][2]);
        EXPECT_EQ(p.hFov, before[i][3]);
    }
}

TEST(PanoramaOrientationUpVector, TiltedLevelRowEndsWithHorizontalAxes)
{
    ImageSet set = vxtest::levelRow();
    vxtest::turnSet(set, vxtest::tilt(10.0, 5.0));
    // Makes sure the row really is tilted; otherwise the final check would pass even if levelling
    // did nothing.
    ASSERT_GT(vxtest::largestXVectorY(set, 0.0), 0.1);
    double meanY = -1.0;
    tP4D u = PanoramaOrientation::computeUpVector(set.list, -1, 0.0, &meanY, nullptr, nullptr);
    EXPECT_GT(meanY, 0.001) << "the mean squared y before levelling";
    EXPECT_NEAR(u.x * u.x + u.y * u.y + u.z * u.z, 1.0, 1e-12);
    EXPECT_EQ(u.w, 0.0);
    PanoramaOrientation::applyUpVector(set.list, u);
    // Checked after applyUpVector, because an eigenvector may come with either sign and the call
    // flips it in place.
    EXPECT_GT(u.y, 0.0) << "the up vector nearer Y is taken";
    EXPECT_LT(vxtest::largestXVectorY(set, 0.0), 1e-9);
}

TEST(PanoramaOrientationUpVector, MinusYIsNegatedInPlaceAndTurnsNothing)
{
    ImageSet set = vxtest::levelRow();
    vxtest::turnSet(set, vxtest::tilt(10.0, 5.0));
    const auto before = vxtest::rotations(set);
    // -Y names the same axis as Y. Flipped first, it needs no rotation; taken literally, it would
    // turn the panorama upside down.
    tP4D u{0.0, -1.0, 0.0, 0.0};
    PanoramaOrientation::applyUpVector(set.list, u);
    EXPECT_EQ(u.x, 0.0);
    EXPECT_EQ(u.y, 1.0);
    EXPECT_EQ(u.z, 0.0);
    for (size_t i = 0; i < set.list.size(); ++i) {
        // Matrices are compared instead of angles, since different angles can describe the same
        // rotation.
        const cbl::tmatrix4x4 m = vxtest::rotationOf(set.list[i]);
        for (int k = 0; k < 16; ++k)
            EXPECT_NEAR(m.m[k], before[i].m[k], 1e-12);
    }
}

TEST(PanoramaOrientationUpVector, EqualScoresAndEigenvaluesChooseTheLaterIndex)
{
    // No images: three eigenvalues 0 and three candidate scores 0.
    std::vector<InputImage*> none;
    int index = -1, accepted = -1;
    double score = -1.0;
    tP4D u = PanoramaOrientation::upVectorWithSmallestY(none, false, &index, &score, &accepted, 0.0);
    // A tie has to go to the later candidate: a scan from 0 upwards with a strict "less than"
    // would stop at index 0 here.
    EXPECT_EQ(index, 2);
    EXPECT_EQ(score, 0.0);
    EXPECT_EQ(accepted, 3);
    EXPECT_EQ(u.z, 1.0) << "eigenvector 2 of the zero matrix";
    u = PanoramaOrientation::computeUpVector(none, -1, 0.0, nullptr, nullptr, nullptr);
    EXPECT_EQ(u.z, 1.0);

    // One level image: X = (1, 0, 0). Candidate 0 stands the axis upright (score 1, not
    // accepted), candidates 1 and 2 keep it level (score 0): the later one wins.
    ImageSet one;
    one.add({0.0, 0.0, 0.0, 45.0});
    u = PanoramaOrientation::upVectorWithSmallestY(one.list, false, &index, &score, &accepted, 0.0);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(score, 0.0);
    EXPECT_EQ(accepted, 2);
    EXPECT_EQ(std::fabs(u.z), 1.0);
    double lambda[3];
    // The mean outer product of the single vector (1, 0, 0) is diag(1, 0, 0), which gives exactly
    // the eigenvalues 1, 0, 0.
    u = PanoramaOrientation::computeUpVector(one.list, -1, 0.0, nullptr, lambda, nullptr);
    EXPECT_EQ(lambda[0], 1.0);
    EXPECT_EQ(lambda[1], 0.0);
    EXPECT_EQ(lambda[2], 0.0);
    EXPECT_EQ(std::fabs(u.z), 1.0) << "eigenvalues 1 and 2 tie";
}

TEST(PanoramaOrientationUpVector, MajorityOrientationAloneGivesTheUpVector)
{
    // Three level landscape images outvote two portrait images held at a wild angle.
    ImageSet set;
    for (double yaw : {0.0, 120.0, 240.0})
        set.add({yaw, 0.0, 0.0, 45.0}, 60, 40);
    // Were these two rolled portraits counted, their X vectors would leave the horizontal plane
    // and meanY could not be 0.
    for (double yaw : {60.0, 180.0})
        set.add({yaw, 20.0, 50.0, 45.0}, 40, 60);
    double meanY = -1.0, meanRoll = -1.0;
    const tP4D u = PanoramaOrientation::computeUpVector(set.list, -1, 0.0, &meanY, nullptr, nullptr, &meanRoll);
    EXPECT_NEAR(std::fabs(u.y), 1.0, 1e-12);
    EXPECT_NEAR(meanY, 0.0, 1e-24);
    EXPECT_NEAR(meanRoll, 0.0, 1e-12);
}

TEST(PanoramaOrientationOperations, CenterHorizontalUsesTheCircularMean)
{
    ImageSet set;
    // The plain mean of 350 and 10 is 180, already the target, and would move nothing. The
    // circular mean is 0, so both turn by 180: 350 becomes 170 and 10 becomes 190.
    set.add({350.0, 0.0, 0.0, 45.0});
    set.add({10.0, 0.0, 0.0, 45.0});
    PanoramaOrientation orientation(&set.list);
    orientation.centerHorizontal(180.0);
    EXPECT_NEAR(set.list[0]->projection.yaw, 170.0, 1e-9);
    EXPECT_NEAR(set.list[1]->projection.yaw, 190.0, 1e-9);

    // With no images there is no mean yaw and no first image; the three calls simply have to
    // return.
    std::vector<InputImage*> none;
    PanoramaOrientation empty(&none);
    empty.centerHorizontal(180.0);
    empty.transformArbitrary3D(90.0);
    empty.centerFirstImg3D();
}

TEST(PanoramaOrientationOperations, FirstImageGoesToTheOrigin)
{
    ImageSet set;
    set.add({200.0, 25.0, 12.0, 45.0});
    set.add({250.0, -10.0, 3.0, 45.0});
    set.add({20.0, 70.0, 300.0, 45.0});
    PanoramaOrientation orientation(&set.list);
    const auto before = vxtest::rotations(set);
    orientation.centerFirstImg3D();
    // The first image must end at exactly zero, with no rounding left over, while the others
    // follow by the same rotation.
    EXPECT_EQ(set.list[0]->projection.yaw, 0.0);
    EXPECT_EQ(set.list[0]->projection.pitch, 0.0);
    EXPECT_EQ(set.list[0]->projection.roll, 0.0);
    EXPECT_LT(vxtest::relativeRotationChange(before, set), 1e-12);
}

TEST(PanoramaOrientationOperations, HalfTurnTwiceGivesTheOriginalAngles)
{
    ImageSet set;
    set.add({200.0, 25.0, 12.0, 45.0});
    set.add({30.0, -80.0, 345.0, 45.0});
    PanoramaOrientation orientation(&set.list);
    orientation.transformArbitrary3D(180.0);
    // Shows that one half turn does change the angles, so the return to the start below means
    // something.
    EXPECT_GT(vxtest::angleDistance(set.list[0]->projection.roll, 12.0), 1.0);
    orientation.transformArbitrary3D(180.0);
    EXPECT_NEAR(set.list[0]->projection.yaw, 200.0, 1e-9);
    EXPECT_NEAR(set.list[0]->projection.pitch, 25.0, 1e-9);
    EXPECT_NEAR(set.list[0]->projection.roll, 12.0, 1e-9);
    EXPECT_NEAR(set.list[1]->projection.yaw, 30.0, 1e-9);
    EXPECT_NEAR(set.list[1]->projection.pitch, -80.0, 1e-9);
    // Roll comes back as 345 and not as -15, while pitch keeps its sign: the angles must return in
    // the ranges they were given in.
    EXPECT_NEAR(set.list[1]->projection.roll, 345.0, 1e-9);
}

TEST(PanoramaOrientationOperations, CoverageOfCentreAndPoles)
{
    // The centre of the panorama is yaw 180, so a level image at yaw 0 covers none of the three
    // places.
    struct Case {
        double yaw, pitch;
        bool center, top, bottom;
    };
    // Top is +Y, which an image at pitch -90 looks at; bottom is -Y.
    const Case cases[] = {
        {180.0, 0.0, true, false, false},
        {0.0, 0.0, false, false, false},
        {90.0, -90.0, false, true, false},
        {90.0, 90.0, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "yaw " << c.yaw << " pitch " << c.pitch);
        ImageSet set;
        set.add({c.yaw, c.pitch, 0.0, 50.0});
        // Each flag starts as the opposite of the expected answer, so one that is not written
        // fails.
        bool center = !c.center, top = !c.top, bottom = !c.bottom;
        PanoramaOrientation::checkCenterTopBottom(set.list, &center, &top, &bottom);
        EXPECT_EQ(center, c.center);
        EXPECT_EQ(top, c.top);
        EXPECT_EQ(bottom, c.bottom);
    }
    // The flags are collected over the list: one image covers the centre, the other the bottom,
    // and neither may clear what the other has set.
    ImageSet both;
    both.add({180.0, 0.0, 0.0, 50.0});
    both.add({0.0, 90.0, 0.0, 50.0});
    bool center, top, bottom;
    PanoramaOrientation::checkCenterTopBottom(both.list, &center, &top, &bottom);
    EXPECT_TRUE(center);
    EXPECT_FALSE(top);
    EXPECT_TRUE(bottom);
}
