// The snapshots of the edit modes and the toolbox's reset from them.
#include "tests/engine/singlerow/edit_mode_fixture.h"

#include "engine/document/layer_images.h"
#include "engine/geometry/exposure_correction.h"

#include <string>

using namespace cbl;
using vxtest::DocKind;
using vxtest::joined;

namespace {

class EditBackups : public vxtest::EditModeTest {
protected:
    EditBackup& backup() { return editor->backup; }
    static singlerow::_tileoffset tile(int v)
    {
        singlerow::_tileoffset t;
        t.rect = {v, v + 1, v + 2, v + 3};
        t.offset = {v + 4, v + 5};
        return t;
    }
    std::string overlapCalls()
    {
        std::string s;
        for (size_t l = 0; l < single()->overlaps.size(); ++l)
            for (const std::string& c : single()->overlaps[l]->calls)
                s += std::to_string(l) + ":" + c + " ";
        return s;
    }
};

TEST_F(EditBackups, AlignWithoutImagesHasNoEntriesAndResetsNothing)
{
    build(DocKind::singleRow, 0, 10);
    backup().InitEditBackup(editAlign);
    EXPECT_EQ(backup().mode, editAlign);
    EXPECT_TRUE(backup().entries.empty());
    backup().RestoreEditBackup();
    EXPECT_TRUE(doc->images.empty());
}

TEST_F(EditBackups, AlignAndHorizonGiveBackAnglesAndPlacement)
{
    for (tPanoEditMode mode : {editAlign, editHorizon}) {
        SCOPED_TRACE(int(mode));
        build(DocKind::singleRow, 2, 10);
        tImageProjection& p = doc->images[1]->projection;
        p.yaw = 12, p.pitch = -3, p.roll = 1.5, p.hFov = 50, p.viewpointZ = 0.25, p.viewpoint7 = 2;
        doc->images[1]->workImage->positionX = 17;
        doc->images[1]->workImage->positionY = 4;
        backup().InitEditBackup(mode);
        p.yaw = p.pitch = p.roll = p.viewpointZ = p.viewpoint7 = 0;
        p.hFov = 90;
        doc->images[1]->workImage->positionX = doc->images[1]->workImage->positionY = 0;
        backup().RestoreEditBackup();
        EXPECT_EQ(p.yaw, 12);
        EXPECT_EQ(p.pitch, -3);
        EXPECT_EQ(p.roll, 1.5);
        EXPECT_EQ(p.hFov, 50);
        EXPECT_EQ(p.viewpointZ, 0.25);
        EXPECT_EQ(p.viewpoint7, 2);
        EXPECT_EQ(doc->images[1]->workImage->positionX, mode == editAlign ? 17 : 0);
        EXPECT_EQ(doc->images[1]->workImage->positionY, mode == editAlign ? 4 : 0);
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
    doc->images[1]->projection.exposure = nullptr;

    backup().InitEditBackup(editExposure);
    ASSERT_EQ(backup().entries.size(), 2u);
    EXPECT_EQ(backup().entries[1]->red, 1.0);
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

TEST_F(EditBackups, ExposureRightAfterAlignDiscardsTheAlignSnapshot)
{
    build(DocKind::singleRow, 3, 10);
    editor->enterEditMode(editAlign, 0);
    doc->images[0]->projection.yaw = 30;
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
    ASSERT_EQ(backup().entries.size(), 3u);
    for (singlerow::Overlap* o : single()->overlaps)
        o->tiles = {tile(7)};
    single()->overlaps[2]->tiles = {tile(1), tile(2)}; // unchanged
    doc->images[1]->workImage->warped = true;
    editor->current = 1;

    backup().RestoreEditBackup();
    EXPECT_EQ(single()->overlaps[0]->tiles.size(), 2u);
    EXPECT_FALSE(doc->images[1]->workImage->warped);
    EXPECT_EQ(single()->overlaps[1]->tiles.size(), 1u); // the current one keeps its change
    EXPECT_EQ(overlapCalls(), "0:WarpNBlend ");
    EXPECT_EQ(joined(single()->calls), "reloadWarpedRightHalf 0, reloadWarpedLeftHalf 1");

    single()->overlaps[0]->calls.clear();
    single()->overlaps[1]->manualFineTune = true;
    backup().RestoreEditBackup();
    EXPECT_EQ(single()->overlaps[1]->tiles.size(), 2u);
    EXPECT_EQ(overlapCalls(), "1:tile_preview 0 1:tile_preview 1 ");
}

TEST_F(EditBackups, BlendResetWithTheSwitchUnchangedReblendsOnlyDifferingManualZones)
{
    build(DocKind::singleRow, 4, 10);
    for (singlerow::Overlap* o : single()->overlaps)
        o->blendZoneStart = 10, o->blendZoneEnd = 20;
    options.panoConfig.adaptive = true;
    backup().InitEditBackup(editBlend);
    for (singlerow::Overlap* o : single()->overlaps) {
        o->blendZoneEnd = 25;
        o->manualBlend[0].reset(new uint8_t[4]);
    }
    single()->overlaps[1]->blendZoneEnd = 20;    // manual, same zone
    single()->overlaps[2]->manualBlend[0].reset(); // changed, not manual
    backup().RestoreEditBackup();
    EXPECT_EQ(overlapCalls(), "0:manual_overlap_blend ");
    EXPECT_EQ(single()->overlaps[0]->blendZoneEnd, 20);
    EXPECT_EQ(single()->overlaps[2]->blendZoneEnd, 25);
    EXPECT_TRUE(single()->calls.empty());
    EXPECT_TRUE(doc->images[0]->workImage->hasPixels());
}

TEST_F(EditBackups, BlendResetWithTheSwitchChangedRestoresAllZonesAndReblends)
{
    build(DocKind::singleRow, 3, 10);
    options.panoConfig.adaptive = false;
    backup().InitEditBackup(editBlend);
    options.panoConfig.adaptive = true;
    for (singlerow::Overlap* o : single()->overlaps)
        o->blendZoneStart = 3;
    backup().RestoreEditBackup();
    EXPECT_FALSE(options.panoConfig.adaptive);
    for (singlerow::Overlap* o : single()->overlaps)
        EXPECT_EQ(o->blendZoneStart, 0);
    EXPECT_FALSE(doc->images[0]->workImage->hasPixels());
    EXPECT_EQ(joined(single()->calls), "restoreBlended(false)");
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
        for (singlerow::Overlap* o : single()->overlaps)
            o->tiles.clear(), o->manualBlend[0].reset(new uint8_t[1]), o->blendZoneStart = 1;
        InputImage::release(doc->images.back());
        doc->images.pop_back();
        delete single()->overlaps.back();
        single()->overlaps.pop_back();
        editor->current = -1;
        backup().RestoreEditBackup();
        for (InputImage* image : doc->images)
            EXPECT_EQ(image->projection.yaw, mode == editAlign || mode == editHorizon ? 5 : 0);
        for (singlerow::Overlap* o : single()->overlaps) {
            EXPECT_EQ(o->tiles.size(), mode == editDetails ? 1u : 0u);
            EXPECT_EQ(o->blendZoneStart, mode == editBlend ? 0 : 1);
        }
    }
}

} // namespace
