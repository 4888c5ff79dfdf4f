// The pair matching run: partner choice, pair building, acceptance and the whole run.
#include "engine/features/image_match.h"

#include "engine/document/multirow/grid_align.h"
#include "engine/document/input_image.h"
#include "engine/geometry/image_distortion.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/registration/registration_config.h"
#include "engine/render/projection.h"
#include "feature_test_helpers.h"
#include "common/geometry_types.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <set>
#include <utility>
#include <vector>

using cbl::InputImage;
using cbl::InputImages;
using cbl::VXDetection::Feature;
using cbl::VXMatching::ImageMatch;
using cbl::VXMatching::MatchingImgPair;
using cbl::VXMatching::PartnerSlots;
using Link = std::pair<int, int>;

namespace {

using cbl::kPi;

// Images of 640 x 480 whose keypoints are linked by hand.
class Scene {
public:
    // Every image gets the same size and a 60 degree field of view. Tests that need another lens
    // change the projection after construction and before partners are chosen.
    explicit Scene(int n, int w = 640, int h = 480)
    {
        for (int i = 0; i < n; ++i) {
            owned.push_back(std::make_unique<InputImage>());
            owned.back()->fullImage = new cbl::PanoImage(w, h, cbl::tPixelType::pixRGBA8);
            owned.back()->projection.hFov = 60.0;
            list.push_back(owned.back().get());
        }
    }
    Feature* add(int image, float x, float y)
    {
        // No descriptor is set, because the tests write the links into nn themselves and never run
        // the feature matcher.
        auto* f = new Feature;
        f->x = x;
        f->y = y;
        f->angle = 0.5f;
        f->weight = 0.5f;
        f->imgIndex = image;
        list[size_t(image)]->features.push_back(f);
        return f;
    }
    // count links from fresh keypoints of a to fresh keypoints of b, at random positions.
    void link(int a, int b, int count)
    {
        // The range 0 to 400 stays inside both sides of a 640 x 480 image. Start and end positions
        // are drawn independently, so these links count towards partner choice but describe no
        // common movement.
        std::uniform_real_distribution<float> u(0, 400);
        for (int k = 0; k < count; ++k) {
            Feature* f = add(a, u(rng), u(rng));
            Feature* g = add(b, u(rng), u(rng));
            // Fresh keypoints for each link mean that slot 0 is never overwritten, so count links
            // really remain count links. They are stored on the keypoint of a only.
            f->nn[0] = {g, b, 0.1, 0.5};
        }
    }

    // The fixed seed makes the positions repeat from run to run.
    std::mt19937 rng{3};
    std::vector<std::unique_ptr<InputImage>> owned;
    InputImages list;
};

// The order of the list is kept, so comparisons with it also check the order in which pairs were
// built.
std::vector<Link> imagePairs(const std::vector<MatchingImgPair*>& pairs)
{
    std::vector<Link> out;
    for (const MatchingImgPair* p : pairs)
        out.push_back({p->img1, p->img2});
    return out;
}

// Takes over the pairs that buildPairs returns and deletes them when the test ends, also when an
// ASSERT leaves it early. Each list must have a single Built as its owner.
struct Built {
    std::vector<MatchingImgPair*> pairs;
    ~Built()
    {
        for (MatchingImgPair* p : pairs)
            delete p;
    }
};

using vxtest::defaults;

} // namespace

TEST(MatchingRun, PartnersByLinkCount)
{
    Scene s(3);
    s.link(0, 1, 50);
    s.link(0, 2, 40);
    ImageMatch match(&s.list);
    std::vector<PartnerSlots> table = match.choosePartners(nullptr);
    Built b{match.buildPairs(table)};
    EXPECT_EQ(imagePairs(b.pairs), (std::vector<Link>{{0, 1}, {0, 2}}));
    // The candidates of a pair are the links between its two images, here the 50 and 40 made
    // above.
    EXPECT_EQ(b.pairs[0]->numCandidates, 50);
    EXPECT_EQ(b.pairs[1]->numCandidates, 40);
    EXPECT_EQ(b.pairs[0]->kind, 0);
}

TEST(MatchingRun, SevenTiedPartnersKeepTheFirstSix)
{
    Scene s(8);
    // Seven partners with five links each compete for the six slots of image 0, so only the tie
    // rule decides: the lower image index wins and image 7 is left out.
    for (int j = 1; j < 8; ++j)
        s.link(0, j, 5);
    ImageMatch match(&s.list);
    const std::vector<PartnerSlots> table = match.choosePartners(nullptr);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(table[0][size_t(k)].image, k + 1);
        EXPECT_EQ(table[0][size_t(k)].links, 5);
    }
    EXPECT_EQ(table[7][0].image, 0); // the seventh still holds image 0 itself
}

TEST(MatchingRun, GridImagesPairOnlyWithNeighbours)
{
    Scene s(9); // a grid of 2 x 4 and one image outside it
    for (int j = 1; j < 9; ++j)
        s.link(0, j, 5);
    // Grid images are numbered row by row: image 6 is row 1, column 2, as 1 * 4 + 2 = 6. Image 0
    // sits at row 0, column 0, and image 8 is past the 2 x 4 cells, so the grid does not restrict
    // it.
    cbl::GridAlign grid;
    grid.enabled = true;
    grid.rows = 2;
    grid.columns = 4;
    ImageMatch match(&s.list);
    std::vector<PartnerSlots> table = match.choosePartners(&grid);
    Built b{match.buildPairs(table)};
    std::set<int> partners;
    for (const Link& l : imagePairs(b.pairs))
        if (l.first == 0)
            partners.insert(l.second);
    // (0, 1), (0, 3) by wrap-around, (1, 0), (1, 1), (1, 3); never (0, 2) or (1, 2).
    EXPECT_EQ(partners, (std::set<int>{1, 3, 4, 5, 7, 8}));
}

TEST(MatchingRun, FisheyeModelsOnlyWithTwoCircles)
{
    Scene s(3, 800, 600);
    for (int i : {0, 1}) {
        // Images 0 and 1 are given a circle, while image 2 keeps its default projection, so pair
        // (0, 1) has two circles and pair (0, 2) only one.
        s.list[size_t(i)]->projection.centreX = 0.5;
        s.list[size_t(i)]->projection.radius = 0.9;
    }
    s.link(0, 1, 10);
    s.link(0, 2, 8);
    ImageMatch match(&s.list);
    std::vector<PartnerSlots> table = match.choosePartners(nullptr);
    Built b{match.buildPairs(table)};
    // This has to be an ASSERT, since both entries are dereferenced below.
    ASSERT_EQ(imagePairs(b.pairs), (std::vector<Link>{{0, 1}, {0, 2}}));
    const MatchingImgPair& circles = *b.pairs[0];
    ASSERT_TRUE(circles.distortion1 && circles.distortion2);
    EXPECT_EQ(circles.distortion1->lensType, cbl::VXRegistration::lensCircularFisheye);
    EXPECT_EQ(circles.distortion2->lensType, cbl::VXRegistration::lensCircularFisheye);
    EXPECT_EQ(circles.distortion1->a, 0.0);
    // 200 degrees are about 3.491 radians, so 800 / 3.491 is about 229.2, and the factor 800 / 600
    // brings the focal length to about 305.6.
    EXPECT_NEAR(circles.focal1, 800 / (200 * kPi / 180) * 800 / 600, 1e-9); // 180 / 0.9 = 200 degrees
    const MatchingImgPair& mixed = *b.pairs[1];
    EXPECT_FALSE(mixed.distortion1 || mixed.distortion2);
    // focal1 belongs to image 0, which has a circle, yet the flat formula applies because its
    // partner has none: 800 / (2 * tan 30°) is about 692.8.
    EXPECT_NEAR(mixed.focal1, 800 / (2 * std::tan(kPi / 6)), 1e-9);
}

TEST(MatchingRun, AcceptanceNeedsSupportAndSpread)
{
    InputImages none;
    struct Case {
        int inliers;
        double width, height; // extent of the first-image positions
        bool accepted;
    };
    // With an overlap of 100, 27 inliers are enough and 26 are not. The last two cases share a
    // width of 40 and differ in height, so a large extent in one direction is sufficient, while 40
    // x 30 is too compact.
    const Case cases[] = {{27, 400, 300, true}, {26, 400, 300, false}, {27, 40, 30, false}, {27, 40, 300, true}};
    for (const Case& c : cases) {
        // The pair gets its image sizes and focal lengths directly, so an empty image list will
        // do.
        MatchingImgPair p(none, 0, 1, {640, 480}, {640, 480}, 500, 500, 0, nullptr, nullptr, false);
        for (int k = 0; k < c.inliers; ++k) {
            // t runs from 0 to 1 inclusive, so the first and last points span the full width and
            // height of the case. The division needs at least two inliers.
            const double t = double(k) / (c.inliers - 1);
            // second-image positions spread widely in every case
            p.addInlier(10 + t * c.width, 10 + t * c.height, 600 * t, 450 * (1 - t), false, false);
        }
        p.numOverlap = 100;
        EXPECT_EQ(cbl::VXMatching::pairAccepted(p), c.accepted) << c.inliers << " in " << c.width << " x " << c.height;
    }
}

namespace {
// The progress callback is a plain function pointer without a context argument, so what it saw has
// to be kept in globals. A test that counts calls resets progressCalls itself.
int progressCalls = 0;
int lastDone = -1, lastTotal = -1;
void recordProgress(int done, int total)
{
    ++progressCalls;
    lastDone = done;
    lastTotal = total;
}

// Two 640 x 480 images sharing 60 keypoints, the second shifted by (-200, -10), plus a third
// image with a few links that do not agree.
void shiftedScene(Scene& s)
{
    // The lower bounds keep the shifted copies inside the second image: x - 200 lies in 0 to 430
    // and y - 10 in 10 to 460.
    std::uniform_real_distribution<float> ux(200, 630), uy(20, 470);
    for (int k = 0; k < 60; ++k) {
        const float x = ux(s.rng), y = uy(s.rng);
        Feature* f = s.add(0, x, y);
        Feature* g = s.add(1, x - 200, y - 10);
        f->nn[0] = {g, 1, 0.1, 0.5};
    }
    s.link(0, 2, 12);
}
} // namespace

TEST(MatchingRun, WholeRunKeepsTheSupportedPair)
{
    for (bool withProgress : {false, true}) {
        Scene s(3);
        shiftedScene(s);
        ImageMatch match(&s.list);
        // A pair from an earlier run is planted here; the check for the single pair (0, 1) below
        // fails if matchImages leaves it in the list.
        match.pairs.push_back(new MatchingImgPair(s.list, 1, 2, {}, {}, 0, 0, 0, nullptr, nullptr, false));
        _REGISTRATION_CONFIG config = defaults();
        cbl::_tprogress_info info;
        info.start = 0.25;
        info.end = 0.5;
        // The reported total is 100 * 2.0 = 200, while start and end bound the reported position
        // to 100 * 0.25 = 25 and 100 * 0.5 = 50.
        info.total = 2.0;
        progressCalls = 0;
        match.matchImages(nullptr, 30, false, config, withProgress ? &info : nullptr,
                          withProgress ? recordProgress : nullptr);
        ASSERT_EQ(imagePairs(match.pairs), (std::vector<Link>{{0, 1}}));
        const MatchingImgPair& p = *match.pairs[0];
        // All 60 shared keypoints agree with the shift, but the limit of 30 passed to matchImages
        // cuts the points that are kept. maxInliers still tells the support before the cut.
        EXPECT_EQ(p.maxInliers, 60);
        EXPECT_EQ(p.numInliers, 30);
        for (int k = 0; k < p.numInliers; ++k) {
            EXPECT_FLOAT_EQ(float(p.inliers[k].x2), float(p.inliers[k].x1 - 200));
            EXPECT_FLOAT_EQ(float(p.inliers[k].y2), float(p.inliers[k].y1 - 10));
        }
        ASSERT_EQ(match.sets.size(), 1u);
        EXPECT_EQ(match.sets[0]->count, 1);
        if (withProgress) {
            EXPECT_GE(progressCalls, 1);
            EXPECT_GE(lastDone, 25); // within the caller's quarter of the bar
            EXPECT_LE(lastDone, 50);
            EXPECT_EQ(lastTotal, 200);
        } else {
            EXPECT_EQ(progressCalls, 0);
        }
    }
}

TEST(MatchingRun, FewerThanTwoImagesLeaveNothing)
{
    Scene s(1);
    ImageMatch match(&s.list);
    match.pairs.push_back(new MatchingImgPair(s.list, 0, 0, {}, {}, 0, 0, 0, nullptr, nullptr, false));
    // Pairs and sets are both put in place before the run, so the test shows that the early way
    // out with one image still empties them.
    match.createSets();
    _REGISTRATION_CONFIG config = defaults();
    match.matchImages(nullptr, 30, false, config, nullptr, nullptr);
    EXPECT_TRUE(match.pairs.empty());
    EXPECT_TRUE(match.sets.empty());
}

TEST(MatchingRun, LoopProgressScalesIntoTheCallersRange)
{
    cbl::_tprogress_info info;
    info.start = 0.1;
    info.end = 0.3;
    info.total = 1.0;
    // These pointers are globals of the matcher, so the test has to put both back to null: info is
    // a local variable and must not be reachable after the test.
    cbl::VXMatching::rprog = &info;
    cbl::VXMatching::rprogfunc = recordProgress;
    cbl::VXMatching::ransac_loop_progress(1, 4); // 100 * (0.1 + 0.2 / 4) = 15
    EXPECT_EQ(lastDone, 15);
    EXPECT_EQ(lastTotal, 100);
    cbl::VXMatching::rprogfunc = nullptr;
    // With rprogfunc null the call must do nothing, even though rprog still points to a range.
    progressCalls = 0;
    cbl::VXMatching::ransac_loop_progress(2, 4);
    EXPECT_EQ(progressCalls, 0);
    cbl::VXMatching::rprog = nullptr;
}

TEST(MatchingRun, LoopIndexBeyondTheListThrows)
{
    std::vector<MatchingImgPair*> none;
    _REGISTRATION_CONFIG config = defaults();
    // Index 0 is already past the end of an empty list, so the loop body has to check its index
    // and throw before it touches a pair.
    cbl::VXMatching::RansacLoopData data{&none, false, &config};
    EXPECT_THROW(cbl::VXMatching::ransac_loop(0, &data), std::out_of_range);
}
