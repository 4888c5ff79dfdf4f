// Reading multi-row projects: what the writer stores comes back, and a second save gives
// the same bytes but the thumbnail.
#include "tests/engine/document/projectfile/project_load_fixture.h"

#include "engine/geometry/exposure_correction.h"

using namespace cbl;
using vxtest::kMultiRowThumbAt;
using vxtest::withoutThumbnail;

namespace {

// The base fixture supplies multiRow, save and load, so a test here builds a source, writes it and
// reads the file back into a project of its own.
class MultiRowRead : public vxtest::ProjectLoadTest {};

// The cast is unchecked: it holds for projects built with the arguments 1 and 2, whose document is
// a multi-row one. Another kind of document would be misread without any error.
PanoramaMultiRow* multiRowOf(PanoramaProject& p) { return static_cast<PanoramaMultiRow*>(p.document); }

} // namespace

TEST_F(MultiRowRead, EveryLevelRoundTripsToTheSameBytes)
{
    // The levels are cumulative, so the checks below are too: what level 1 brings is tested at 1,
    // 2 and 3 alike, and a pass leaves through a continue where its level's data ends.
    for (int level = 0; level <= 3; ++level) {
        SCOPED_TRACE(level);
        auto source = multiRow(level);
        const std::wstring path = save(*source, L"first.vxp");
        const std::string first = vxtest::fileBytes(path);
        // Byte 5 of the file holds the level. Checking it first proves that the source really was
        // saved at the level this pass is about.
        ASSERT_EQ(first[5], level);

        PanoramaProject loaded(L"p", 1, 2);
        // No level is -1, so a load that succeeds without setting the value still fails the
        // comparison below.
        int readLevel = -1;
        ASSERT_EQ(load(path, loaded, readLevel), 0);
        EXPECT_EQ(readLevel, level);
        const std::string second = vxtest::fileBytes(save(loaded, L"second.vxp"));
        // The thumbnail is cut from both files before comparing. Equal sizes are then required
        // first, since the loop indexes both strings by the length of one.
        const std::string a = withoutThumbnail(first, kMultiRowThumbAt), b = withoutThumbnail(second, kMultiRowThumbAt);
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i)
            ASSERT_EQ(a[i], b[i]) << "byte " << i << " of " << a.size();

        PanoramaMultiRow* doc = multiRowOf(loaded);
        EXPECT_TRUE(loaded.status.hasProjectFile);
        EXPECT_FALSE(loaded.status.modified);
        EXPECT_EQ(loaded.options.sourceVersion, 46);
        EXPECT_EQ(loaded.options.panoConfig.interpolation, 3);
        EXPECT_EQ(loaded.options.panoConfig.detection, -1);
        EXPECT_EQ(loaded.options.panoConfig.renderScale, 0.5);
        EXPECT_EQ(loaded.options.panoConfig.lensKind, 128);
        EXPECT_EQ(loaded.options.panoConfig.distortionValue, -37);
        EXPECT_EQ(loaded.metadata.location.block.latitude, 47.25);
        ASSERT_EQ(doc->images.size(), 2u);
        ASSERT_TRUE(doc->images[0]->mask.bitmap);
        EXPECT_TRUE(doc->images[0]->mask.bitmap->bit(5, 5));
        EXPECT_FALSE(doc->images[0]->mask.bitmap->bit(4, 5));
        EXPECT_FALSE(doc->images[1]->mask.bitmap);
        EXPECT_EQ(loaded.options.viewerConfig != nullptr, level >= 1);
        if (loaded.options.viewerConfig) {
            // The block's size is kept beside it: the bridge hands it over only when they agree.
            int32_t declared = 0;
            std::memcpy(&declared, loaded.options.viewerConfig, sizeof declared);
            EXPECT_EQ(static_cast<size_t>(declared), loaded.options.viewerConfigBytes);
        }
        EXPECT_EQ(loaded.options.panoConfig.parametersValid, level >= 1);
        if (level >= 1) {
            EXPECT_EQ(doc->images[0]->projection.radius, 7.5);
        }
        if (level < 2) {
            EXPECT_EQ(loaded.status.stitchState, 1);
            continue;
        }
        // The stitch state follows from the level read: 1 below level 2, 10 at level 2 and 12 at
        // level 3.
        EXPECT_EQ(loaded.status.stitchState, level == 3 ? 12 : 10);
        EXPECT_EQ(doc->images[1]->projection.yaw, 40.0);
        EXPECT_EQ(doc->images[1]->projection.roll, 359.5);
        ASSERT_TRUE(doc->images[0]->projection.distortion);
        EXPECT_EQ(doc->images[0]->projection.distortion->shiftLandscape.y, 0.4);
        EXPECT_FALSE(doc->images[1]->projection.distortion);
        EXPECT_EQ(doc->images[1]->optimizeFlags, 0x1df);
        ASSERT_EQ(doc->imageMatch->pairs.size(), 1u);
        const VXMatching::MatchingImgPair* pair = doc->imageMatch->pairs[0];
        ASSERT_EQ(pair->numInliers, 3);
        EXPECT_EQ(pair->inliers[2].y2, 6.5);
        EXPECT_EQ(pair->inliers[1].weight, 0.75);
        EXPECT_EQ(pair->maxInliers, 4);
        EXPECT_EQ(pair->focal2, 3.0);
        ASSERT_TRUE(pair->distortion2);
        EXPECT_EQ(pair->distortion2->lensType, VXRegistration::lensCircularFisheye);
        EXPECT_TRUE(pair->distortion1->invTable);
        EXPECT_EQ(pair->numCandidates, 0);
        ASSERT_EQ(doc->connectedImages.size(), 2u);
        // This compares pointers, not contents: the stored index 1 must resolve to the loaded
        // document's own second image. It also shows that the order of connection survives, as the
        // second image comes first.
        EXPECT_EQ(doc->connectedImages[0], doc->images[1]);
        EXPECT_EQ(loaded.options.exposureValues[0], 1.125);
        EXPECT_TRUE(loaded.options.horizonSwitch);
        ASSERT_EQ(doc->layerImages->list.size(), 1u);
        EXPECT_EQ(doc->layerImages->list[0].x, 0.25);
        if (level < 3)
            continue;
        ASSERT_TRUE(doc->panoImage);
        EXPECT_EQ(doc->section.tiltMax, 25.0);
        EXPECT_EQ(doc->history.records.size(), 2u);
        ASSERT_EQ(doc->hotspots->list.size(), 1u);
        EXPECT_EQ(doc->hotspots->list[0]->tooltip, "tip");
    }
}

// A project saved with its render's settings keeps its output when it is read; one without
// does not.
TEST_F(MultiRowRead, TheStoredRenderFlagKeepsTheOutput)
{
    // Both values are needed: with true alone, a reader that set the two flags regardless of the
    // file would pass. Level 2 is enough, so the flag doesn't depend on a panorama image being
    // stored.
    for (bool rendered : {true, false}) {
        SCOPED_TRACE(rendered);
        auto source = multiRow(2);
        source->status.rendered = rendered;
        const std::wstring path = save(*source, L"kept.vxp");
        PanoramaProject loaded(L"p", 1, 2);
        int level = -1;
        ASSERT_EQ(load(path, loaded, level), 0);
        EXPECT_EQ(loaded.status.rendered, rendered);
        EXPECT_EQ(loaded.keepStoredOutput, rendered);
    }
}
