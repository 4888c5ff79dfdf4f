/*
 * Edits keypoint pairs through KeypointEditorMgr on a small project of four images and checks the
 * resulting pair lists. The editor works on its own list, mgr->pairs, while the document keeps
 * another in imageMatch; copyPairs carries deep copies in either direction and rebuilds the
 * document's image sets. Points are added to an existing pair or open a new one, and pairs that
 * connect nothing are dropped. The changed flag must be set by real edits and by nothing else.
 * Each test starts from a fresh project and manager.
 */
#include "engine/document/multirow/keypoint_editor_mgr.h"

#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/features/image_match.h"
#include "engine/geometry/image_distortion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace cbl;
using VXMatching::MatchingImgPair;

namespace {

class KeypointEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        project = std::make_unique<PanoramaProject>(L"k", 1, 2);
        // The cast is unchecked, so the project must be created with arguments that give a
        // PanoramaMultiRow document.
        doc = static_cast<PanoramaMultiRow*>(project->document);
        for (int i = 0; i < 4; ++i) {
            auto* image = new InputImage();
            // The widths are 40, 50, 60 and 70, so a size found in a pair tells which image it
            // came from.
            image->fullImage = new PanoImage(40 + 10 * i, 30, tPixelType::pixRGBA8);
            image->projection.hFov = 60.0;
            InputImage::take(image);
            doc->images.push_back(image);
        }
        mgr = std::make_unique<KeypointEditorMgr>(doc);
    }
    // Builds a pair with the given number of inliers. The sizes and focal lengths are fixed and do
    // not follow the images chosen. The result is a raw pointer that the tests put straight into a
    // pair list.
    MatchingImgPair* pair(int a, int b, int inliers)
    {
        auto* p = new MatchingImgPair(doc->images, a, b, {40, 30}, {50, 30}, 1.0, 1.0, 0, nullptr, nullptr, false);
        for (int i = 0; i < inliers; ++i)
            p->addInlier(i, i, i + 1, i + 1, true, true);
        return p;
    }
    // Members are destroyed in reverse order, so the manager goes before the project whose
    // document it points to. Keep project declared first.
    std::unique_ptr<PanoramaProject> project;
    PanoramaMultiRow* doc = nullptr;
    std::unique_ptr<KeypointEditorMgr> mgr;
};

TEST_F(KeypointEditor, AddKeypointCases)
{
    // A point names its two images in either order. When pair 1-3 exists and the point comes as
    // 3-1, its ends must be swapped to fit the pair: x values 5 and 7 are stored as 7 and 5.
    struct Case {
        const char* name;
        bool withPair13;
        _kp_key_info point;
        int img1, img2;
        double x1, x2;
        size_t pairCount;
    };
    const Case cases[] = {
        {"existing pair, reversed order", true, {5, 6, 7, 8, 3, 1}, 1, 3, 7, 5, 1},
        {"existing pair, same order", true, {5, 6, 7, 8, 1, 3}, 1, 3, 5, 7, 1},
        {"no pair", false, {5, 6, 7, 8, 0, 2}, 0, 2, 5, 7, 1},
        {"same image", false, {5, 6, 7, 8, 2, 2}, 2, 2, 5, 7, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new manager per case, so that pairs and the changed flag do not carry over.
        mgr = std::make_unique<KeypointEditorMgr>(doc);
        if (c.withPair13)
            mgr->pairs.push_back(pair(1, 3, 2));
        _kp_key_info point = c.point;
        const int index = mgr->addKeypoint(&point, true, false);
        ASSERT_EQ(mgr->pairs.size(), c.pairCount);
        const MatchingImgPair& p = *mgr->pairs.back();
        EXPECT_EQ(p.img1, c.img1);
        EXPECT_EQ(p.img2, c.img2);
        // The new point goes to the end: index 2 in the pair that had two inliers, index 0 in a
        // new pair.
        EXPECT_EQ(index, p.numInliers - 1);
        EXPECT_EQ(p.inliers[index].x1, c.x1);
        EXPECT_EQ(p.inliers[index].x2, c.x2);
        // No real error or RMS is negative, so -1 marks both as not computed. A point added by
        // hand leaves the pair's RMS out of date.
        EXPECT_EQ(p.inliers[index].error, -1.0);
        EXPECT_EQ(p.inliers[index].weight, 1.0);
        EXPECT_EQ(p.inliers[index].flags, 2);
        EXPECT_EQ(p.rms, -1.0);
        EXPECT_TRUE(mgr->changed);
    }
}

TEST_F(KeypointEditor, NewPairTakesFullSizesAndFocalByLensKind)
{
    // Image 2 gets a fisheye lens while image 1 has no distortion, so one new pair covers both
    // focal formulas.
    doc->images[2]->projection.distortion = new VXRegistration::ImageDistortion();
    doc->images[2]->projection.distortion->lensType = VXRegistration::lensCircularFisheye;
    _kp_key_info point{1, 1, 2, 2, 1, 2};
    EXPECT_EQ(mgr->addKeypoint(&point, true, true), 0);
    const MatchingImgPair& p = *mgr->pairs[0];
    EXPECT_EQ(p.size1.x, 50);
    EXPECT_EQ(p.size2.x, 60);
    EXPECT_EQ(p.size1.y, 30);
    const double fov = 60.0 * kDegToRad;
    // With a 60 degree view, the 50 pixel wide image gives 50 / (2 tan 30) = 43.3 pixels, and the
    // fisheye gives width over angle in radians, 60 / 1.047 = 57.3.
    EXPECT_NEAR(p.focal1, 50.0 / (2.0 * std::tan(fov / 2.0)), 1e-9);
    EXPECT_NEAR(p.focal2, 60.0 / fov, 1e-9);
    EXPECT_EQ(p.numInliers, 1);
    // one lens only: no copies
    EXPECT_EQ(p.distortion1, nullptr);
    EXPECT_EQ(p.distortion2, nullptr);
    EXPECT_EQ(p.numCandidates, 0);
}

TEST_F(KeypointEditor, OutOfRangeImageAddsNothing)
{
    // The project has images 0 to 3. Index 9 must be refused before a pair is created, which also
    // leaves the changed flag alone.
    _kp_key_info point{1, 1, 2, 2, 0, 9};
    EXPECT_EQ(mgr->addKeypoint(&point, true, true), -1);
    EXPECT_TRUE(mgr->pairs.empty());
    EXPECT_FALSE(mgr->changed);
}

TEST_F(KeypointEditor, RemoveInsufficientEdgesKeepsUsefulPairsInOrder)
{
    // Three entries have to go: the pair without inliers, the null pointer and the pair of image 2
    // with itself. A single inlier is enough to stay.
    mgr->pairs = {pair(0, 1, 3), pair(1, 2, 0), nullptr, pair(2, 2, 2), pair(2, 3, 1)};
    mgr->removeInsufficientEdges();
    ASSERT_EQ(mgr->pairs.size(), 2u);
    EXPECT_EQ(mgr->pairs[0]->img1, 0);
    EXPECT_EQ(mgr->pairs[1]->img1, 2);
    EXPECT_TRUE(mgr->changed);

    // A second pass finds nothing to remove and must not report a change.
    mgr->changed = false;
    mgr->removeInsufficientEdges();
    EXPECT_FALSE(mgr->changed);
}

TEST_F(KeypointEditor, CopyPairsIsDeepAndRebuildsSets)
{
    // The source gets values that a freshly built pair would lack, so the copy has to carry them
    // over explicitly.
    MatchingImgPair* source = pair(0, 1, 3);
    source->rms = 0.5;
    source->numOverlap = 7;
    source->distortion1 = new VXRegistration::ImageDistortion();
    source->distortion2 = new VXRegistration::ImageDistortion();
    doc->imageMatch->pairs.push_back(source);
    doc->imageMatch->pairs.push_back(pair(1, 2, 2));

    mgr->copyPairs(doc->imageMatch->pairs, mgr->pairs);
    ASSERT_EQ(mgr->pairs.size(), 2u);
    const MatchingImgPair& copy = *mgr->pairs[0];
    EXPECT_NE(&copy, source);
    EXPECT_EQ(copy.numInliers, 3);
    EXPECT_EQ(copy.inlierCapacity, 3);
    EXPECT_EQ(copy.rms, 0.5);
    EXPECT_EQ(copy.numOverlap, 7);
    EXPECT_NE(copy.inliers, source->inliers);
    EXPECT_NE(copy.distortion1, nullptr);
    EXPECT_NE(copy.distortion1, source->distortion1);
    EXPECT_EQ(mgr->pairs[1]->distortion1, nullptr);
    // Pairs 0-1 and 1-2 share image 1 and therefore form one set. createSets is not called in this
    // test, so copyPairs must have built it.
    ASSERT_EQ(doc->imageMatch->sets.size(), 1u);

    // editing the copy leaves the document's pairs alone
    _kp_key_info point{1, 1, 2, 2, 1, 0};
    mgr->addKeypoint(&point, true, true);
    mgr->pairs[1]->deleteInlier(0);
    EXPECT_EQ(source->numInliers, 3);
    EXPECT_EQ(doc->imageMatch->pairs[1]->numInliers, 2);

    // writing back replaces the document's pairs with copies
    mgr->copyPairs(mgr->pairs, doc->imageMatch->pairs);
    ASSERT_EQ(doc->imageMatch->pairs.size(), 2u);
    EXPECT_EQ(doc->imageMatch->pairs[0]->numInliers, 4);
    EXPECT_NE(doc->imageMatch->pairs[0], mgr->pairs[0]);
}

TEST_F(KeypointEditor, CopyOfEmptySourceEmptiesTargetAndSets)
{
    doc->imageMatch->pairs.push_back(pair(0, 1, 3));
    // The set is built first so that the last check proves it was removed and not merely absent.
    doc->imageMatch->createSets();
    ASSERT_EQ(doc->imageMatch->sets.size(), 1u);
    std::vector<MatchingImgPair*> empty;
    mgr->copyPairs(empty, doc->imageMatch->pairs);
    EXPECT_TRUE(doc->imageMatch->pairs.empty());
    EXPECT_TRUE(doc->imageMatch->sets.empty());
}

} // namespace
