// Linking the keypoints of an image list: both paths, limits, the symmetric step, progress
// and threads.
#include "engine/features/feature_match.h"

#include "engine/features/kdtree_search.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/render/projection.h"
#include "matching_fixture.h"
#include "feature_test_helpers.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>

using cbl::_tprogress_info;
using cbl::ThreadPool;
using cbl::VXDetection::_NNInfo;
using cbl::VXDetection::FeatureMatch;
using namespace matching_test;

namespace {

using vxtest::defaults;

using LinkSet = std::set<std::pair<const Feature*, double>>;

// Slot order, ratios and empty slots are left out, so two results compare equal when they link the
// same keypoints at the same distances.
LinkSet linksOf(const Feature* f)
{
    LinkSet s;
    for (const _NNInfo& e : f->nn)
        if (e.feature)
            s.insert({e.feature, e.distance});
    return s;
}

// 200 unit vectors, each seen in every image with its own noise of about 0.1.
Lists noisyViews(int images, int count, unsigned seed)
{
    std::mt19937 rng(seed);
    // The noise in a single component is 0.0125, and over 64 components its length comes to about
    // 0.0125 * sqrt(64) = 0.1.
    std::normal_distribution<float> noise(0.0f, 0.1f / 8.0f); // 0.1 over 64 components
    Lists l(images);
    // The base vectors are drawn once and shared by the images, so keypoint i of one image has its
    // true partner at index i of every other.
    std::vector<std::vector<float>> base;
    for (int i = 0; i < count; ++i)
        base.push_back(unitVector(rng));
    for (int m = 0; m < images; ++m) {
        for (int i = 0; i < count; ++i) {
            std::vector<float> v = base[size_t(i)];
            double len = 0.0;
            for (float& c : v) {
                c += noise(rng);
                len += double(c) * c;
            }
            // The noise changes the length, so each vector is scaled back to length 1.
            for (float& c : v)
                c = float(c / std::sqrt(len));
            l.add(m, floatFeature(v));
        }
    }
    return l;
}

// The binary counterpart: shared random bit strings with a few bits flipped in every view.
Lists noisyBinaryViews(int images, int count, unsigned seed)
{
    std::mt19937 rng(seed);
    std::vector<std::array<uint8_t, Feature::kBinaryBytes>> base(static_cast<size_t>(count));
    for (auto& bits : base)
        for (uint8_t& b : bits)
            b = uint8_t(rng());
    Lists l(images);
    for (int m = 0; m < images; ++m) {
        for (int i = 0; i < count; ++i) {
            std::array<uint8_t, Feature::kBinaryBytes> bits = base[size_t(i)];
            // A bit drawn twice flips back, so a view differs from its base in at most 12 bits,
            // and two views of one base in at most 24.
            for (int flip = 0; flip < 12; ++flip) {
                const unsigned bit = rng() % (8 * Feature::kBinaryBytes);
                // The bit number splits into a byte and a position inside it: bit 19 is in byte 2
                // with the mask 1 << 3.
                bits[bit / 8] ^= uint8_t(1u << (bit % 8));
            }
            l.add(m, binaryFeature(bits.data()));
        }
    }
    return l;
}

} // namespace

TEST(Matching, TreeBudgetCountsAllKeypoints)
{
    const _REGISTRATION_CONFIG c = defaults();
    // The budget grows more slowly than the number of keypoints: twenty times as many, 20000
    // against 1000, get only 3.9 times the checks.
    EXPECT_EQ(FeatureMatch::treeCheckBudget(c, 1000), 200);
    EXPECT_EQ(FeatureMatch::treeCheckBudget(c, 5000), 400);
    EXPECT_EQ(FeatureMatch::treeCheckBudget(c, 20000), 780);
}

// With the budget raised to all keypoints a tree match equals brute force; masked keypoints
// (every seventh) get no links and are never linked.
TEST(Matching, TreePathEqualsBruteForceWithAFullBudget)
{
    _REGISTRATION_CONFIG c = defaults();
    Lists l = noisyViews(5, 200, 11);
    // Five images of 200 keypoints make 1000, so with both bounds at this value a search may look
    // at every keypoint and the approximate tree search becomes exact.
    c.minTreeChecks = c.maxTreeChecks = 1000;
    for (FeaturesList* list : l.lists)
        for (size_t i = 0; i < list->size(); i += 7)
            (*list)[i]->masked = 1;
    FeatureMatch match(&c);
    match.matchFeatureLists(l.lists, nullptr, nullptr, nullptr, 1);

    int linked = 0;
    for (int m = 0; m < 5; ++m) {
        for (const Feature* f : *l.lists[size_t(m)]) {
            EXPECT_EQ(f->imgIndex, m);
            if (f->masked) {
                EXPECT_TRUE(linksOf(f).empty());
                continue;
            }
            // Four slots suffice because there are four other images and each contributes at most
            // its nearest keypoint.
            _NNInfo brute[4];
            for (int o = 0; o < 5; ++o)
                if (o != m)
                    for (Feature* g : *l.lists[size_t(o)])
                        if (!g->masked)
                            FeatureMatch::insertFeature(
                                g, cbl::VXMatching::KDTree::descriptorDistance(f->descriptor, g->descriptor),
                                brute, 4);
            LinkSet expected;
            // The expected set uses the matcher's own limits: the distance must be below its
            // limit, whereas a ratio equal to its limit passes.
            for (const _NNInfo& e : brute)
                if (e.feature && e.distance < c.maxDescriptorDistance && e.ratio <= c.ratioLimit)
                    expected.insert({e.feature, e.distance});
            const LinkSet got = linksOf(f);
            EXPECT_EQ(got, expected);
            for (const auto& link : got)
                EXPECT_FALSE(link.first->masked);
            linked += int(got.size());
        }
    }
    // Masking indices 0, 7, ..., 196 removes 29 of the 200 keypoints in each image. The other 171
    // * 5 = 855 can have four links each, 3420 in all, so more than 3200 must be found.
    EXPECT_GT(linked, 4 * 800); // nearly every unmasked keypoint finds its four copies

    // The default budget: never a link nearer than brute force's best of that image.
    const _REGISTRATION_CONFIG d = defaults();
    // The same lists are matched again, which works because a run resets the slots before it fills
    // them. The cast is needed as FeatureMatch takes a pointer to a non-const config.
    FeatureMatch(const_cast<_REGISTRATION_CONFIG*>(&d)).matchFeatureLists(l.lists, nullptr, nullptr, nullptr, 1);
    for (int m = 0; m < 5; ++m)
        for (const Feature* f : *l.lists[size_t(m)])
            for (const _NNInfo& e : f->nn) {
                if (!e.feature)
                    continue;
                // A limited budget may miss the nearest keypoint but cannot invent a nearer one,
                // so the exact minimum over the linked image is a lower bound for the link's
                // distance.
                double best = 1e9;
                for (const Feature* g : *l.lists[size_t(e.imgIndex)])
                    if (!g->masked)
                        best = std::min(best, cbl::VXMatching::KDTree::descriptorDistance(f->descriptor, g->descriptor));
                EXPECT_GE(e.distance, best);
            }
}

TEST(Matching, DistanceAndRatioLimits)
{
    _REGISTRATION_CONFIG c = defaults();
    // The double 0.4 differs slightly from the float 0.4f. Converting the float makes the limit
    // equal to the distance that the first case produces, so that case tests the exact boundary.
    c.maxDescriptorDistance = double(0.4f); // the float distance of a 0.4f offset
    struct Case {
        float near, far; // offsets on axes 0 and 1 of image 1's two keypoints; 0: absent
        bool linked;
        const char* why;
    };
    // The ratio cases divide the nearest distance by the second one in the same image: 0.0814 /
    // 0.11 = 0.74 stays, 0.081411 / 0.11 = 0.7401 goes.
    const Case cases[] = {
        {0.4f, 0.0f, false, "distance exactly at the limit"},
        {std::nextafter(0.4f, 0.0f), 0.0f, true, "just below the limit"},
        {0.3999f, 0.0f, true, "0.3999"},
        {0.0814f, 0.11f, true, "ratio exactly 0.74 survives"},
        {0.081411f, 0.11f, false, "ratio 0.7401 is dropped"},
    };
    for (const Case& cs : cases) {
        Lists l(2);
        // All components of this descriptor are zero, so the distance to a keypoint of image 1 is
        // simply that keypoint's offset.
        Feature* f = l.add(0, axisFeature(5, 0.0f));
        Feature* g = l.add(1, axisFeature(0, cs.near));
        if (cs.far > 0)
            l.add(1, axisFeature(1, cs.far));
        FeatureMatch match(&c);
        match.matchFeatureLists(l.lists, nullptr, nullptr, nullptr, 1);
        EXPECT_EQ(f->nn[0].feature == g, cs.linked) << cs.why << " ratio " << f->nn[0].ratio;
        for (int j = 1; j < 4; ++j)
            EXPECT_EQ(f->nn[j].feature, nullptr) << "two images use one slot";
    }
}

TEST(Matching, RectanglesAndTheirLength)
{
    const _REGISTRATION_CONFIG c0 = defaults();
    _REGISTRATION_CONFIG c = c0;
    Lists l(2);
    Feature* inside = l.add(0, axisFeature(0, 0.1f));
    inside->x = 10;
    inside->y = 10;
    Feature* outside = l.add(0, axisFeature(1, 0.1f));
    outside->x = 20; // right edge is exclusive
    outside->y = 10;
    Feature* a = l.add(1, axisFeature(0, 0.12f));
    Feature* b = l.add(1, axisFeature(1, 0.12f));
    cbl::_trect rect{0, 0, 20, 20};
    // There is one rectangle for each image, and a null entry leaves that image unrestricted.
    std::vector<cbl::_trect*> rects{&rect, nullptr};
    FeatureMatch match(&c);
    match.matchFeatureLists(l.lists, &rects, nullptr, nullptr, 1);
    EXPECT_EQ(inside->nn[0].feature, a);
    EXPECT_EQ(outside->nn[0].feature, nullptr);
    // b is the closest match for outside, at 0.12 against 0.1 on the same axis. A keypoint beyond
    // the rectangle must not be found as a target either, so b may not link back to it.
    EXPECT_NE(b->nn[0].feature, outside);

    // One rectangle for two images is rejected with an exception instead of reading past the end
    // of the list.
    std::vector<cbl::_trect*> shortList{&rect};
    a->nn[0] = {inside, 0, 0.5, 0.0};
    EXPECT_THROW(match.matchFeatureLists(l.lists, &shortList, nullptr, nullptr, 1), std::out_of_range);
}

TEST(Matching, BidirectionalMatchKeepsNearerAndFullSlots)
{
    Lists l(3);
    Feature* f = l.add(0, axisFeature(0, 0.0f));
    Feature* g = l.add(1, axisFeature(0, 0.0f));
    Feature* h = l.add(0, axisFeature(0, 0.0f));
    // f -> g at 0.3: g learns f.
    f->nn[0] = {g, 1, 0.3, 0.0};
    // The second argument is the number of slots in use for each keypoint, here two.
    FeatureMatch::bidirectionalMatch(l.lists, 2);
    EXPECT_EQ(g->nn[0].feature, f);
    EXPECT_EQ(g->nn[0].distance, 0.3);
    // g holds a nearer keypoint of f's image: it stays.
    for (Feature* x : {f, g, h})
        for (_NNInfo& e : x->nn)
            e = {};
    f->nn[0] = {g, 1, 0.3, 0.0};
    // f and h are both in image 0, and a keypoint keeps one slot per image. The nearer h therefore
    // stays, and the rejected f only serves as second distance, which gives the ratio 0.1 / 0.3.
    g->nn[0] = {h, 0, 0.1, 0.0};
    FeatureMatch::bidirectionalMatch(l.lists, 2);
    EXPECT_EQ(g->nn[0].feature, h);
    EXPECT_EQ(g->nn[1].feature, nullptr);
    EXPECT_NEAR(g->nn[0].ratio, 0.1 / 0.3, 1e-12);
    // g is full with nearer images: nothing changes.
    Lists more(4);
    Feature* p = more.add(0, axisFeature(0, 0.0f));
    Feature* q = more.add(1, axisFeature(0, 0.0f));
    Feature* r = more.add(2, axisFeature(0, 0.0f));
    Feature* s = more.add(3, axisFeature(0, 0.0f));
    p->nn[0] = {q, 1, 0.3, 0.0};
    q->nn[0] = {r, 2, 0.1, 0.0};
    // Both slots of q are now taken by images 2 and 3 at 0.1 and 0.2. The link from p at 0.3 comes
    // from a further image and is farther than either, so it finds no place.
    q->nn[1] = {s, 3, 0.2, 0.0};
    FeatureMatch::bidirectionalMatch(more.lists, 2);
    EXPECT_EQ(q->nn[0].feature, r);
    EXPECT_EQ(q->nn[1].feature, s);
}

namespace {
// The callback carries no context argument, so the reports are collected in a global that the test
// clears before each run.
std::vector<std::pair<int, int>> reports;
void record(int done, int total)
{
    reports.push_back({done, total});
}
} // namespace

TEST(Matching, ProgressCoversTheCallersRange)
{
    _REGISTRATION_CONFIG c = defaults();
    Lists l = noisyViews(4, 5, 3);
    _tprogress_info info{0.2, 0.6, 1.0};
    reports.clear();
    FeatureMatch(&c).matchFeatureLists(l.lists, nullptr, &info, record, 1);
    ASSERT_GE(reports.size(), 2u);
    // The range 0.2 to 0.6 starts at 100 * 0.2 = 20. One of four images done adds a quarter of the
    // 40 points, which gives 30.
    EXPECT_EQ(reports[0], std::make_pair(20, 100));
    EXPECT_EQ(reports[1], std::make_pair(30, 100)); // after the first image
    // Without info, no progress.
    reports.clear();
    FeatureMatch(&c).matchFeatureLists(l.lists, nullptr, nullptr, record, 1);
    EXPECT_TRUE(reports.empty());
}

// Both the tree path and the hashing path, whose queries run on any worker in any order.
TEST(Matching, OneWorkerAndEightGiveTheSameSlots)
{
    _REGISTRATION_CONFIG c = defaults();
    for (bool binary : {false, true}) {
        SCOPED_TRACE(binary ? "hashing path" : "tree path");
        Lists l = binary ? noisyBinaryViews(6, 600, 5) : noisyViews(6, 150, 5);
        // The slots are copied by value, because the second run writes into the same keypoints and
        // would otherwise overwrite the serial result.
        auto snapshot = [&]() {
            std::vector<std::array<_NNInfo, 4>> s;
            for (FeaturesList* list : l.lists)
                for (Feature* f : *list)
                    s.push_back({f->nn[0], f->nn[1], f->nn[2], f->nn[3]});
            return s;
        };
        FeatureMatch(&c).matchFeatureLists(l.lists, nullptr, nullptr, nullptr, 1);
        const auto serial = snapshot();
        int linked = 0;
        for (const auto& entries : serial)
            for (const _NNInfo& e : entries)
                linked += e.feature != nullptr;
        // More than one link per keypoint on average makes sure that the comparison below is not
        // one of mostly empty slots.
        EXPECT_GT(linked, int(serial.size()));
        // The pool has to be running before the call with eight workers, and it is stopped again
        // so that later tests do not inherit it.
        ThreadPool::pool.start(0);
        FeatureMatch(&c).matchFeatureLists(l.lists, nullptr, nullptr, nullptr, 8);
        ThreadPool::pool.stop();
        const auto parallel = snapshot();
        ASSERT_EQ(serial.size(), parallel.size());
        for (size_t i = 0; i < serial.size(); ++i)
            for (int j = 0; j < 4; ++j) {
                // The values are compared exactly, ratios included, so the order in which workers
                // finish must not influence any slot.
                EXPECT_EQ(serial[i][size_t(j)].feature, parallel[i][size_t(j)].feature);
                EXPECT_EQ(serial[i][size_t(j)].distance, parallel[i][size_t(j)].distance);
                EXPECT_EQ(serial[i][size_t(j)].ratio, parallel[i][size_t(j)].ratio);
            }
    }
}

TEST(Matching, FewerThanTwoKeypointsOrImagesOnlyReset)
{
    _REGISTRATION_CONFIG c = defaults();
    Lists one(1);
    Feature* f = one.add(0, axisFeature(0, 0.0f));
    // A link left from earlier is placed in a middle slot. With nothing to match, the run must
    // still return it to the empty state: no feature, image index -1 and ratio 0.
    f->nn[2] = {f, 0, 0.5, 0.3};
    FeatureMatch(&c).matchFeatureLists(one.lists, nullptr, nullptr, nullptr, 1);
    EXPECT_EQ(f->nn[2].feature, nullptr);
    EXPECT_EQ(f->nn[2].imgIndex, -1);
    EXPECT_EQ(f->nn[2].ratio, 0.0);
    std::vector<FeaturesList*> none;
    // An empty image list has nothing to reset, and the call simply has to return.
    FeatureMatch(&c).matchFeatureLists(none, nullptr, nullptr, nullptr, 1);
}
