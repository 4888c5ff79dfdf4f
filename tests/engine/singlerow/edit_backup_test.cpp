// The snapshots of the edit modes and the toolbox's reset from them.
#include "tests/engine/singlerow/edit_mode_fixture.h"
#include "tests/support/stream_test_env.h"

#include "engine/document/layers/layer_images.h"
#include "engine/geometry/exposure_correction.h"

#include <string>

using namespace cbl;
using vxtest::DocKind;

namespace {

class EditBackups : public vxtest::EditModeTest {
protected:
    EditBackup& backup() { return editor->backup; }
    // The six numbers run up from v, so tiles made from different values differ in every field and
    // a saved list is easy to tell from a changed one.
    static singlerow::_tileoffset tile(int v)
    {
        singlerow::_tileoffset t;
        t.rect = {v, v + 1, v + 2, v + 3};
        t.offset = {v + 4, v + 5};
        return t;
    }
};

TEST_F(EditBackups, AlignWithoutImagesHasNoEntriesAndResetsNothing)
{
    // With no images there is nothing to save, but the mode is still recorded. The reset that
    // follows has to cope with an empty entry list.
    build(DocKind::singleRow, 0, 10);
    backup().InitEditBackup(editAlign);
    EXPECT_EQ(backup().mode, editAlign);
    EXPECT_TRUE(backup().entries.empty());
    backup().RestoreEditBackup();
    EXPECT_TRUE(doc->images.empty());
}

TEST_F(EditBackups, AlignAndHorizonGiveBackAnglesAndPlacement)
{
    // Both modes save the angles and viewpoint, but only editAlign also saves overlapWidth and
    // verticalOffset. After an editHorizon reset these two therefore keep the 0 written in
    // between.
    for (tPanoEditMode mode : {editAlign, editHorizon}) {
        SCOPED_TRACE(int(mode));
        build(DocKind::singleRow, 2, 10);
        tImageProjection& p = doc->images[1]->projection;
        p.yaw = 12, p.pitch = -3, p.roll = 1.5, p.hFov = 50, p.viewpointZ = 0.25, p.viewpoint7 = 2;
        doc->images[1]->workImage->overlapWidth = 17;
        doc->images[1]->workImage->verticalOffset = 4;
        backup().InitEditBackup(mode);
        p.yaw = p.pitch = p.roll = p.viewpointZ = p.viewpoint7 = 0;
        p.hFov = 90;
        doc->images[1]->workImage->overlapWidth = doc->images[1]->workImage->verticalOffset = 0;
        backup().RestoreEditBackup();
        EXPECT_EQ(p.yaw, 12);
        EXPECT_EQ(p.pitch, -3);
        EXPECT_EQ(p.roll, 1.5);
        EXPECT_EQ(p.hFov, 50);
        EXPECT_EQ(p.viewpointZ, 0.25);
        EXPECT_EQ(p.viewpoint7, 2);
        EXPECT_EQ(doc->images[1]->workImage->overlapWidth, mode == editAlign ? 17 : 0);
        EXPECT_EQ(doc->images[1]->workImage->verticalOffset, mode == editAlign ? 4 : 0);
        // the snapshot stays: a second reset works as well
        p.yaw = 99;
        backup().RestoreEditBackup();
        EXPECT_EQ(p.yaw, 12);
    }
}

TEST_F(EditBackups, ExposureRestoresOptionsAndOnlyImagesWithACorrection)
{
    build(DocKind::singleRow, 2, 10);
    _panoconfig& c = options.panoConfig;
    c.exposureOffset = 40, c.exposureCorrectionAmount = 0.5, c.exposureAutoMatch = true, c.exposureAutoCorrect = true;
    options.exposureMatchAmount = 0.3;
    options.exposureValues[0] = 1.1, options.exposureValues[2] = 0.9;
    VXRegistration::ExposureCorrection* x = doc->images[0]->projection.exposure;
    x->imageExposure = 0.5;
    x->imageWB[0] = 1.2;
    x->imageWB[2] = 0.8;
    // the second image has no exposure correction
    delete doc->images[1]->projection.exposure;
    // Without a correction the image still gets an entry, filled with the neutral 1.0, so that
    // entries and images keep the same positions. The reset must then leave the pointer null and
    // not create a correction.
    doc->images[1]->projection.exposure = nullptr;

    backup().InitEditBackup(editExposure);
    ASSERT_EQ(backup().entries.size(), 2u);
    EXPECT_EQ(backup().entries[1]->red, 1.0);
    // Every saved value is changed to something else first, so an assignment left out of the reset
    // would be seen.
    c.exposureOffset = 0, c.exposureCorrectionAmount = 1, c.exposureAutoMatch = false, c.exposureAutoCorrect = false;
    c.blackLevel = 9; // not part of what the reset gives back
    options.exposureMatchAmount = 1;
    options.exposureValues[0] = options.exposureValues[2] = 1;
    x->imageExposure = 2;
    x->imageWB[0] = x->imageWB[2] = 1;
    backup().RestoreEditBackup();
    EXPECT_EQ(c.exposureOffset, 40);
    EXPECT_EQ(c.exposureCorrectionAmount, 0.5);
    EXPECT_TRUE(c.exposureAutoMatch);
    EXPECT_TRUE(c.exposureAutoCorrect);
    EXPECT_EQ(c.blackLevel, 9);
    EXPECT_EQ(options.exposureMatchAmount, 0.3);
    EXPECT_EQ(options.exposureValues[0], 1.1);
    EXPECT_EQ(options.exposureValues[2], 0.9);
    EXPECT_EQ(x->imageExposure, 0.5);
    EXPECT_EQ(x->imageWB[0], 1.2);
    EXPECT_EQ(x->imageWB[2], 0.8);
    EXPECT_EQ(doc->images[1]->projection.exposure, nullptr);
    doc->images[1]->projection.exposure = new VXRegistration::ExposureCorrection();
}

// Entering exposure replaces the snapshot taken for align. The reset then gives back exposure
// values only, and the yaw of 30 set during align survives; with the old snapshot still in place
// it would be undone.
TEST_F(EditBackups, ExposureRightAfterAlignDiscardsTheAlignSnapshot)
{
    build(DocKind::singleRow, 3, 10);
    editor->enterEditMode(editAlign, 0);
    doc->images[0]->projection.yaw = 30;
    status.stitchState = 10; // stitched again from the aligned state
    editor->enterEditMode(editExposure, 0);
    EXPECT_EQ(backup().mode, editExposure);
    backup().RestoreEditBackup();
    EXPECT_EQ(doc->images[0]->projection.yaw, 30);
}

TEST_F(EditBackups, GraphicsKeepsItsOwnLayerCopy)
{
    build(DocKind::multiRow, 1, 10);
    doc->layerImages->spherical2D = false;
    backup().InitEditBackup(editGraphics);
    ASSERT_NE(backup().layers, nullptr);
    // The snapshot must not share the document's object, or the change to spherical2D below would
    // alter the saved state too. After the reset the pointers still differ, so the document got a
    // copy and the snapshot can serve again.
    ASSERT_NE(backup().layers, doc->layerImages);
    doc->layerImages->spherical2D = true;
    EXPECT_FALSE(backup().layers->spherical2D);
    backup().RestoreEditBackup();
    EXPECT_FALSE(doc->layerImages->spherical2D);
    EXPECT_NE(doc->layerImages, backup().layers);
    // a multi-row document has no overlaps
    EXPECT_EQ(backup().overlaps, nullptr);
}

TEST_F(EditBackups, DetailsResetKeepsTheCurrentOverlapUnlessInFineTuning)
{
    build(DocKind::singleRow, 4, 10);
    for (singlerow::Overlap* o : single()->overlaps)
        o->tiles = {tile(1), tile(2)};
    backup().InitEditBackup(editDetails);
    // In this mode there is one entry per overlap and not per image: four images in a row have
    // three overlaps.
    ASSERT_EQ(backup().entries.size(), 3u);
    for (singlerow::Overlap* o : single()->overlaps)
        o->tiles = {tile(7)};
    // Overlap 2 matches its saved tiles again, so the reset has nothing to do there and image 3 is
    // not blended.
    single()->overlaps[2]->tiles = {tile(1), tile(2)}; // unchanged
    doc->images[1]->workImage->warped = true;
    // The backup has to be made before the images are painted with 7. A 7 found after the reset
    // then marks an untouched pixel, and 40 or 80 one taken from the backup.
    backUpWarped();
    for (InputImage* image : doc->images)
        paint(*image->workImage, 7);
    // Overlap 1, between images 1 and 2, is now the current one. Of the three overlaps only number
    // 0 is both changed and not current.
    editor->current = 1;

    backup().RestoreEditBackup();
    EXPECT_EQ(single()->overlaps[0]->tiles.size(), 2u);
    EXPECT_FALSE(doc->images[1]->workImage->warped);
    EXPECT_EQ(single()->overlaps[1]->tiles.size(), 1u); // the current one keeps its change
    EXPECT_TRUE(doc->images[1]->workImage->blended) << "overlap 0 warped and blended again";
    EXPECT_FALSE(doc->images[2]->workImage->blended);
    EXPECT_FALSE(doc->images[3]->workImage->blended);
    // Overlap 0 was warped again from the halves next to it: image 0 (40 wide) right of its
    // middle, image 1 (50 wide) left of its middle.
    EXPECT_EQ(grey(0, 19), 7);
    EXPECT_EQ(grey(0, 20), 40);
    EXPECT_EQ(grey(1, 24), 80);
    EXPECT_EQ(grey(1, 25), 7);
    EXPECT_EQ(grey(2, 0), 7) << "overlap 1 is the current one";

    // In fine-tuning the current overlap takes the saved tiles back and previews them.
    single()->overlaps[1]->manualStrip = new PanoImage(1, 1, tPixelType::pixRGBA8);
    backup().RestoreEditBackup();
    EXPECT_EQ(single()->overlaps[1]->tiles.size(), 2u);
    EXPECT_NE(single()->overlaps[1]->manualStrip, nullptr) << "still fine-tuning";
}

// The blends keep their pyramids in stream images: a private swap folder for one test.
struct StreamFolder : vxtest::StreamImageTest {
    // The test framework does not run this object, so the constructor and destructor call SetUp
    // and TearDown themselves. TestBody is empty because the base class leaves it pure virtual and
    // the object could not be created without it.
    StreamFolder() { SetUp(); }
    ~StreamFolder() override { TearDown(); }
    void TestBody() override {}
};

TEST_F(EditBackups, BlendResetWithTheSwitchUnchangedReblendsOnlyDifferingManualZones)
{
    StreamFolder streams;
    build(DocKind::singleRow, 4, 10);
    // Overlaps of 30 columns, so that a blend leaves its mask.
    for (int i = 1; i < 4; ++i)
        doc->images[size_t(i)]->workImage->overlapWidth = 30;
    for (singlerow::Overlap* o : single()->overlaps) {
        o->Reinit();
        o->blendZoneStart = 10, o->blendZoneEnd = 20;
    }
    options.panoConfig.adaptive = true;
    backup().InitEditBackup(editBlend);
    // All three overlaps first become manual, by having a leftWarpedStrip, and get a zone that
    // ends at 25. The next lines make two exceptions, so only overlap 0 is both manual and
    // different from its snapshot.
    for (singlerow::Overlap* o : single()->overlaps) {
        o->blendZoneEnd = 25;
        o->leftWarpedStrip = new PanoImage(30, 30, tPixelType::pixRGBA8);
    }
    single()->overlaps[1]->blendZoneEnd = 20; // manual, same zone
    single()->overlaps[2]->deleteWarpedStrips(); // changed, not manual
    backup().RestoreEditBackup();
    // The blend mask serves as the sign that an overlap was blended again. Overlap 2 lost its
    // strips and no longer counts as manual, so it keeps its 25 as well as its missing mask.
    EXPECT_NE(single()->overlaps[0]->blendMask, nullptr) << "blended again";
    EXPECT_EQ(single()->overlaps[1]->blendMask, nullptr);
    EXPECT_EQ(single()->overlaps[2]->blendMask, nullptr);
    EXPECT_EQ(single()->overlaps[0]->blendZoneEnd, 20);
    EXPECT_EQ(single()->overlaps[2]->blendZoneEnd, 25);
    EXPECT_EQ(status.stitchState, 10) << "the blends were not rebuilt";
    EXPECT_TRUE(doc->images[0]->workImage->hasPixels());
}

TEST_F(EditBackups, BlendResetWithTheSwitchChangedRestoresAllZonesAndReblends)
{
    StreamFolder streams;
    build(DocKind::singleRow, 3, 10);
    // The rebuild after the reset takes its pixels from this backup, so it must exist before
    // RestoreEditBackup runs.
    backUpWarped();
    options.panoConfig.adaptive = false;
    backup().InitEditBackup(editBlend);
    // With the switch different from the snapshot, manual or not no longer matters: these overlaps
    // have no warped strips, yet all of them get their zone start of 0 back.
    options.panoConfig.adaptive = true;
    for (singlerow::Overlap* o : single()->overlaps)
        o->blendZoneStart = 3;
    backup().RestoreEditBackup();
    EXPECT_FALSE(options.panoConfig.adaptive);
    for (singlerow::Overlap* o : single()->overlaps)
        EXPECT_EQ(o->blendZoneStart, 0);
    // The blends are rebuilt from the warped backups: pixels back, state 8.
    ASSERT_TRUE(doc->images[0]->workImage->hasPixels());
    EXPECT_EQ(grey(0, 5), 40);
    EXPECT_EQ(status.stitchState, 8);
    EXPECT_TRUE(doc->images[2]->workImage->blended);
}

TEST_F(EditBackups, ShortenedListsRestoreOnlyThePositionsTheyStillHave)
{
    for (tPanoEditMode mode : {editAlign, editExposure, editHorizon, editDetails, editBlend}) {
        SCOPED_TRACE(int(mode));
        build(DocKind::singleRow, 4, 10);
        for (singlerow::Overlap* o : single()->overlaps)
            o->tiles = {tile(1)};
        for (InputImage* image : doc->images)
            image->projection.yaw = 5;
        backup().InitEditBackup(mode);
        for (InputImage* image : doc->images)
            image->projection.yaw = 0;
        // The strip makes each overlap manual, otherwise the editBlend reset would pass over the
        // changed zone start.
        for (singlerow::Overlap* o : single()->overlaps)
            o->tiles.clear(), o->leftWarpedStrip = new PanoImage(1, 1, tPixelType::pixRGBA8), o->blendZoneStart = 1;
        // The snapshot now has one entry more than the document has images or overlaps. The reset
        // must go by the shorter list, or it would reach past the end.
        InputImage::release(doc->images.back());
        doc->images.pop_back();
        delete single()->overlaps.back();
        single()->overlaps.pop_back();
        // With no current overlap, the editDetails reset has none to leave out, so every remaining
        // overlap gets its tile back.
        editor->current = -1;
        backup().RestoreEditBackup();
        // Each mode gives back only its own part: yaw in align and horizon, tiles in details, zone
        // starts in blend. An exposure reset changes none of the three.
        for (InputImage* image : doc->images)
            EXPECT_EQ(image->projection.yaw, mode == editAlign || mode == editHorizon ? 5 : 0);
        for (singlerow::Overlap* o : single()->overlaps) {
            EXPECT_EQ(o->tiles.size(), mode == editDetails ? 1u : 0u);
            EXPECT_EQ(o->blendZoneStart, mode == editBlend ? 0 : 1);
        }
    }
}

} // namespace
