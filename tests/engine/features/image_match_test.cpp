// Matched image pairs from keypoint links, their inlier lists, and the connected sets.
#include "engine/features/image_match.h"

#include "engine/document/input_image.h"
#include "engine/geometry/image_distortion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using cbl::InputImage;
using cbl::InputImages;
using cbl::tpoint;
using cbl::VXDetection::Feature;
using cbl::VXMatching::_ControlPointPair;
using cbl::VXMatching::ImageMatch;
using cbl::VXMatching::MatchingImgPair;
using cbl::VXMatching::PairSet;

namespace {

// A list of images that own their keypoints; links are written into the slots by hand.
class Images {
public:
    // Each image is allocated on its own, so the raw pointers in list stay valid while owned
    // grows. list is what the tests pass to ImageMatch and MatchingImgPair, and owned must outlive
    // both.
    explicit Images(int n)
    {
        for (int i = 0; i < n; ++i) {
            owned.push_back(std::make_unique<InputImage>());
            list.push_back(owned.back().get());
        }
    }
    // The position of the image in list is also stored as imgIndex, which link() later copies into
    // the neighbour slot. The returned pointer lets a test link the keypoint.
    Feature* add(int image, float x, float y, float angle = 0.0f)
    {
        auto* f = new Feature;
        f->x = x;
        f->y = y;
        f->angle = angle;
        f->imgIndex = image;
        list[size_t(image)]->features.push_back(f);
        return f;
    }
    // Writes one direction only. A mutual match takes two calls, one from each side, and the two
    // slots need not have the same number.
    static void link(Feature* from, int slot, Feature* to, double distance)
    {
        from->nn[slot] = {to, to->imgIndex, distance, 0.0};
    }

    std::vector<std::unique_ptr<InputImage>> owned;
    InputImages list;
};

// Guards the reserved bytes of a record: they must be zeroed when it is made, not left with old
// memory contents.
bool spareBytesZero(const _ControlPointPair& p)
{
    for (uint8_t b : p.reserved)
        if (b != 0)
            return false;
    return true;
}

// A pair that carries nothing but its two image numbers: no candidates, no inliers, no lenses. It
// comes from a plain new, so a test must put it into ImageMatch::pairs or pass it to deletePair.
MatchingImgPair* bare(InputImages& images, int a, int b)
{
    return new MatchingImgPair(images, a, b, {}, {}, 0.0, 0.0, 0, nullptr, nullptr, false);
}

} // namespace

TEST(MatchingPair, MutualLinkGivesOneCandidate)
{
    Images im(2);
    Feature* a = im.add(0, 10, 20, 0.25f);
    Feature* b = im.add(1, 30, 40, -0.5f);
    Images::link(a, 0, b, 0.125);
    // The link back sits in slot 2 while the forward link uses slot 0. It repeats a match that is
    // already known from image 0, so the count below stays 1 instead of becoming 2.
    Images::link(b, 2, a, 0.125);
    ImageMatch match(&im.list);
    ASSERT_EQ(match.countCommonFeatures(im.list, 0, 1), 1);
    MatchingImgPair pair(im.list, 0, 1, {100, 80}, {90, 70}, 500.0, 600.0, 1, nullptr, nullptr, false);
    ASSERT_EQ(pair.numCandidates, 1);
    const _ControlPointPair& c = pair.candidates[0];
    EXPECT_EQ(c.x1, 10);
    EXPECT_EQ(c.y1, 20);
    EXPECT_EQ(c.x2, 30);
    EXPECT_EQ(c.y2, 40);
    EXPECT_EQ(c.angle1, 0.25);
    EXPECT_EQ(c.angle2, -0.5);
    EXPECT_EQ(c.error, 0.125);
    EXPECT_EQ(c.weight, 1.0);
    EXPECT_EQ(c.flags, 0);
    EXPECT_EQ(c.onHull, 0);
    EXPECT_TRUE(spareBytesZero(c));
    EXPECT_EQ(pair.size1.x, 100);
    EXPECT_EQ(pair.focal2, 600.0);
    // With a candidate count above zero the inlier array exists from the start, although both
    // inlier counters are still 0. InlierListOperations shows the other case, where a count of 0
    // leaves both arrays null.
    EXPECT_NE(pair.inliers, nullptr);
    EXPECT_EQ(pair.numInliers, 0);
    EXPECT_EQ(pair.maxInliers, 0);
    EXPECT_EQ(pair.rms, 0.0);
}

TEST(MatchingPair, CountsDependOnTheOrderAndBoundTheCandidates)
{
    // a0 -> b0, while b0 links both a0 and a1: from a, b0 is reached and adds nothing more.
    Images im(2);
    Feature* a0 = im.add(0, 1, 1);
    Feature* a1 = im.add(0, 2, 2);
    Feature* b0 = im.add(1, 5, 5);
    Images::link(a0, 0, b0, 0.1);
    Images::link(b0, 0, a0, 0.1);
    Images::link(b0, 1, a1, 0.3);
    ImageMatch match(&im.list);
    EXPECT_EQ(match.countCommonFeatures(im.list, 0, 1), 1);
    // From image 1 both filled slots of b0 count, although a1 has no link back: a one-sided link
    // is enough. From image 0 that link is not found, hence 1 against 2.
    EXPECT_EQ(match.countCommonFeatures(im.list, 1, 0), 2);

    // The image order must be the one the count was taken with: 2 belongs to (1, 0). Swapping the
    // images also swaps which keypoint fills x1 and which fills x2.
    MatchingImgPair forward(im.list, 1, 0, {}, {}, 0, 0, 2, nullptr, nullptr, false);
    ASSERT_EQ(forward.numCandidates, 2);
    EXPECT_EQ(forward.candidates[0].x1, 5); // first-image values from image 1
    EXPECT_EQ(forward.candidates[1].x2, 2);
    EXPECT_EQ(forward.candidates[1].error, 0.3);

    // A caller's count below the links: no write past the arrays.
    MatchingImgPair bounded(im.list, 1, 0, {}, {}, 0, 0, 1, nullptr, nullptr, false);
    EXPECT_EQ(bounded.numCandidates, 1);
    // The link that survives is the one in the first slot, b0 to a0, whose x is 1.
    EXPECT_EQ(bounded.candidates[0].x2, 1);
    // A count above them keeps no empty records as candidates.
    MatchingImgPair generous(im.list, 0, 1, {}, {}, 0, 0, 5, nullptr, nullptr, false);
    // numCandidates is lowered from the given 5 to the one link found, so loops over the
    // candidates must use it and not the number passed in.
    EXPECT_EQ(generous.numCandidates, 1);
    // Images the list does not have give none.
    MatchingImgPair missing(im.list, 0, 7, {}, {}, 0, 0, 3, nullptr, nullptr, false);
    EXPECT_EQ(missing.numCandidates, 0);
}

TEST(MatchingPair, InlierListOperations)
{
    // An empty image list is enough here, because a count of 0 asks for no candidates and the
    // inlier calls take plain coordinates.
    InputImages none;
    MatchingImgPair pair(none, 0, 1, {}, {}, 0, 0, 0, nullptr, nullptr, false);
    EXPECT_EQ(pair.candidates, nullptr);
    EXPECT_EQ(pair.inliers, nullptr);
    // addInlier returns the index of the new entry. The first call also has to create the array,
    // which the constructor left null.
    EXPECT_EQ(pair.addInlier(1, 2, 3, 4, true, false), 0);
    ASSERT_NE(pair.inliers, nullptr);
    EXPECT_EQ(pair.numInliers, 1);
    EXPECT_EQ(pair.maxInliers, 1);
    EXPECT_EQ(pair.addInlier(5, 6, 7, 8, true, true), 1);
    EXPECT_EQ(pair.addInlier(9, 10, 11, 12, false, false), 2);
    // The first bool of addInlier sets bit value 2 and the second sets 1: (true, false) gives 2,
    // (true, true) gives 3, (false, false) gives 0.
    const int flags[3] = {2, 3, 0};
    for (int i = 0; i < 3; ++i) {
        const _ControlPointPair& p = pair.inliers[i];
        EXPECT_EQ(p.flags, flags[i]);
        // A new inlier has error -1, not 0, so a record without a computed error differs from a
        // perfect fit.
        EXPECT_EQ(p.error, -1.0);
        EXPECT_EQ(p.weight, 1.0);
        EXPECT_EQ(p.angle1, 0.0);
        EXPECT_EQ(p.onHull, 0);
        EXPECT_EQ(p.x1, 1 + 4 * i);
        EXPECT_EQ(p.y2, 4 + 4 * i);
        EXPECT_TRUE(spareBytesZero(p));
    }
    // Both ends of the range are tried: -1, and 3, which equals numInliers and is one past the
    // last entry. Neither may change the list.
    pair.deleteInlier(-1);
    pair.deleteInlier(3);
    EXPECT_EQ(pair.numInliers, 3);
    // Removing the middle entry moves the later one down and keeps the order, so x1 reads 1, 9.
    // Indices above the deleted one are stale afterwards.
    pair.deleteInlier(1);
    ASSERT_EQ(pair.numInliers, 2);
    EXPECT_EQ(pair.inliers[0].x1, 1);
    EXPECT_EQ(pair.inliers[1].x1, 9);
    pair.deleteInlier(0);
    pair.deleteInlier(0);
    EXPECT_EQ(pair.numInliers, 0);
    // Deleting the last entry drops the array, but maxInliers keeps its value of 3. Whether an
    // array exists must therefore be read from inliers, not from maxInliers.
    EXPECT_EQ(pair.inliers, nullptr);
    EXPECT_EQ(pair.maxInliers, 3);
}

TEST(MatchingPair, LensCopiesOnlyWhenBothAreGiven)
{
    InputImages none;
    cbl::VXRegistration::ImageDistortion lens1, lens2;
    // The two lenses differ in different coefficients, so a swap of the copies would show.
    lens1.a = 0.01;
    lens2.b = -0.02;
    // One lens without the other is treated as none, so the pair never holds half a lens model.
    // The last argument is independent of that and ends up in kind.
    MatchingImgPair one(none, 0, 1, {}, {}, 0, 0, 0, &lens1, nullptr, true);
    EXPECT_EQ(one.distortion1, nullptr);
    EXPECT_EQ(one.distortion2, nullptr);
    EXPECT_EQ(one.kind, 1);
    MatchingImgPair both(none, 0, 1, {}, {}, 0, 0, 0, &lens1, &lens2, false);
    ASSERT_NE(both.distortion1, nullptr);
    ASSERT_NE(both.distortion2, nullptr);
    // The pair holds its own copy, so the lens given by the caller may change or go away later.
    EXPECT_NE(both.distortion1, &lens1);
    EXPECT_EQ(both.distortion1->a, 0.01);
    EXPECT_EQ(both.distortion2->b, -0.02);
    EXPECT_EQ(both.kind, 0);
}

TEST(ConnectedSets, NoPairsNoSet)
{
    InputImages none;
    ImageMatch match(&none);
    match.createSets();
    EXPECT_TRUE(match.sets.empty());
    EXPECT_EQ(match.getLargestImgSet(), nullptr);
    EXPECT_EQ(match.countImagesInSet(nullptr), 0);
}

TEST(ConnectedSets, KeepsTheLargestInDiscoveryOrderWithItsRms)
{
    // The sets are built from the image numbers in the pairs, so the image list can stay empty.
    InputImages none;
    ImageMatch match(&none);
    MatchingImgPair* p01 = bare(none, 0, 1);
    MatchingImgPair* p23 = bare(none, 2, 3);
    MatchingImgPair* p14 = bare(none, 1, 4);
    // Images 0, 1 and 4 hang together through image 1, while 2-3 stands alone. The larger group
    // has two pairs that are not neighbours in the list.
    match.pairs = {p01, p23, p14};
    p01->addInlier(0, 0, 0, 0, false, false);
    p01->addInlier(0, 0, 0, 0, false, false);
    // The errors must be set by hand because addInlier leaves -1. Here rms = sqrt((9 + 16) / 2) =
    // sqrt(12.5).
    p01->inliers[0].error = 3;
    p01->inliers[1].error = 4;
    // A marker value: createSets may recompute the rms only for pairs of the set it keeps.
    p23->rms = 7.0;
    match.createSets();
    ASSERT_EQ(match.sets.size(), 1u);
    PairSet* set = match.getLargestImgSet();
    ASSERT_EQ(set, match.sets[0]);
    ASSERT_EQ(set->count, 2);
    EXPECT_EQ(set->pairs[0], p01);
    EXPECT_EQ(set->pairs[1], p14);
    EXPECT_DOUBLE_EQ(p01->rms, std::sqrt(12.5));
    EXPECT_EQ(p14->rms, 0.0);
    // p14 has no inliers and does not pull the value down: averaging the two pair values would
    // give about 1.77 instead of 3.54.
    EXPECT_DOUBLE_EQ(set->rms, std::sqrt(12.5));
    EXPECT_EQ(p23->rms, 7.0); // outside the set
    EXPECT_EQ(match.countImagesInSet(set), 3);
}

TEST(ConnectedSets, DepthFirstOrderAndTiesGoToTheEarlierPair)
{
    InputImages none;
    ImageMatch match(&none);
    MatchingImgPair* p01 = bare(none, 0, 1);
    MatchingImgPair* p23 = bare(none, 2, 3);
    MatchingImgPair* p12 = bare(none, 1, 2);
    MatchingImgPair* p04 = bare(none, 0, 4);
    match.pairs = {p01, p23, p12, p04};
    match.createSets();
    ASSERT_EQ(match.sets.size(), 1u);
    const PairSet* set = match.sets[0];
    ASSERT_EQ(set->count, 4);
    // p04 comes before p12 although it stands after it in pairs, so this is not list order. p23,
    // second in the list, comes last because only p12 connects it, through image 2.
    const MatchingImgPair* order[4] = {p01, p04, p12, p23};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(set->pairs[i], order[i]) << i;
    // Without a single inlier the rms is 0, not the result of a division by zero.
    EXPECT_EQ(set->rms, 0.0);

    ImageMatch tie(&none);
    MatchingImgPair* q56 = bare(none, 5, 6);
    MatchingImgPair* q78 = bare(none, 7, 8);
    tie.pairs = {q56, q78};
    tie.createSets();
    ASSERT_EQ(tie.sets.size(), 1u);
    EXPECT_EQ(tie.sets[0]->pairs[0], q56);
    // Built again from scratch: the same answer.
    tie.createSets();
    // createSets replaces the former result; appending would leave two sets here.
    ASSERT_EQ(tie.sets.size(), 1u);
    EXPECT_EQ(tie.sets[0]->count, 1);
}

TEST(ConnectedSets, ImageIndicesAscendingWithinCapacity)
{
    InputImages none;
    ImageMatch match(&none);
    // The first pair names its higher image first, so ascending output cannot come from copying
    // the numbers in pair order.
    match.pairs = {bare(none, 5, 3), bare(none, 0, 3)};
    match.createSets();
    PairSet* set = match.getLargestImgSet();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(match.countImagesInSet(set), 3);
    // The 9s show which entries were written: with capacity 2 the third must stay untouched.
    int out[4] = {9, 9, 9, 9};
    match.getImgIndicesInSet(set, out, 2);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 3);
    EXPECT_EQ(out[2], 9);
    match.getImgIndicesInSet(set, out, 4);
    // Unused entries are filled with 0, which is also a valid image number. Take the length from
    // countImagesInSet, not from the array.
    EXPECT_EQ(std::vector<int>(out, out + 4), (std::vector<int>{0, 3, 5, 0}));
    PairSet empty(1);
    match.getImgIndicesInSet(&empty, out, 4);
    EXPECT_EQ(std::vector<int>(out, out + 4), (std::vector<int>{0, 0, 0, 0}));

    // An index as a broken project file may hold sizes nothing.
    ImageMatch far(&none);
    // Memory must follow the number of pairs, not the largest index: one flag per image up to this
    // number would take two billion entries.
    far.pairs = {bare(none, 2000000000, 1)};
    far.createSets();
    EXPECT_EQ(far.countImagesInSet(far.sets[0]), 2);
    far.getImgIndicesInSet(far.sets[0], out, 4);
    EXPECT_EQ(std::vector<int>(out, out + 4), (std::vector<int>{1, 2000000000, 0, 0}));
}

TEST(ConnectedSets, DeletePairRemovesAndFrees)
{
    InputImages none;
    ImageMatch match(&none);
    MatchingImgPair* a = bare(none, 0, 1);
    MatchingImgPair* b = bare(none, 1, 2);
    MatchingImgPair* c = bare(none, 2, 3);
    match.pairs = {a, b, c};
    match.deletePair(b);
    // The remaining pairs keep their order, on which discovery order and ties in createSets
    // depend.
    EXPECT_EQ(match.pairs, (std::vector<MatchingImgPair*>{a, c}));
    // Not in the list: still freed (the sanitizer run would report a leak otherwise).
    match.deletePair(bare(none, 4, 5));
    match.deletePair(nullptr);
    EXPECT_EQ(match.pairs.size(), 2u);
}
