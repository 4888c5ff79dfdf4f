// Entering and leaving the edit modes, selection, reordering and the crop edges.
#include "tests/engine/singlerow/edit_mode_fixture.h"

#include "common/hotspot_record.h"
#include "engine/document/layers/hotspots.h"
#include "engine/document/layers/layer_images.h"
#include "engine/document/render_info.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

using namespace cbl;
using vxtest::DocKind;

namespace {

// The shared fixture builds a document of a given kind, image count and stitch state. The tests
// then drive it through enterEditMode and EditOV and check what the editor, the document and the
// status hold afterwards.
class EditModes : public vxtest::EditModeTest {};

TEST_F(EditModes, PreconditionTable)
{
    struct Row {
        const char* name;
        DocKind kind;
        // The stitch state and the mode decide whether entry is allowed; the index is what the
        // caller asks for and may be out of range.
        int n, state, mode, index;
        // A refused entry leaves mode and current at 0 and the stitch state as it was.
        int wantMode, wantCurrent;
        bool wantDropped; // a restore ran and dropped the rendered panorama (single row)
        int wantState;    // stitch state afterwards
        // The mode for which a snapshot was kept. Align, exposure, horizon, graphics, details and
        // blend keep one; order, presets and finish do not.
        int wantBackup;
    };
    // For a single row, a large index is clamped to the last image or, in the overlap modes, to
    // the last overlap: 7 becomes 2 with three images, and 5 becomes 1 in details, where three
    // images have two overlaps. A negative index becomes 0, except in the order mode, which keeps
    // -4. Horizon has no current image and gives -1. Presets lower the state to 2 but do not raise
    // a state of 1, and details and blend go back to 8.
    const Row rows[] = {
        {"order, index past the end", DocKind::singleRow, 3, 1, 1, 7, 1, 2, false, 1, 0},
        {"order, negative index kept", DocKind::singleRow, 3, 1, 1, -4, 1, -4, false, 1, 0},
        {"order past loaded", DocKind::singleRow, 3, 5, 1, 0, 0, 0, false, 5, 0},
        {"align, single row clamps", DocKind::singleRow, 4, 5, 3, 9, 3, 2, true, 5, 3},
        {"align, multi-row keeps", DocKind::multiRow, 4, 5, 3, 9, 3, 9, false, 5, 3},
        {"align before aligned", DocKind::singleRow, 4, 4, 3, 1, 0, 0, false, 4, 0},
        {"exposure at 8", DocKind::singleRow, 3, 8, 4, 1, 0, 0, false, 8, 0},
        {"exposure at 9, below the restore", DocKind::singleRow, 3, 9, 4, -3, 4, 0, false, 9, 4},
        {"exposure at 10", DocKind::singleRow, 3, 10, 4, 1, 4, 1, true, 10, 4},
        {"finish at 9", DocKind::singleRow, 3, 9, 5, 1, 0, 0, false, 9, 0},
        {"finish at 10", DocKind::singleRow, 3, 10, 5, 1, 5, 1, true, 10, 0},
        {"presets, multi-row rendered", DocKind::multiRow, 3, 12, 2, 1, 2, 1, false, 2, 0},
        {"presets, single row loaded", DocKind::singleRow, 3, 1, 2, 9, 2, 2, false, 1, 0},
        {"presets, single row stitched", DocKind::singleRow, 3, 10, 2, -1, 2, 0, true, 2, 0},
        {"hotspots at 9", DocKind::singleRow, 3, 9, 6, 1, 0, 0, false, 9, 0},
        {"horizon before the stitch", DocKind::singleRow, 3, 1, 7, 2, 7, -1, false, 1, 7},
        {"horizon without images", DocKind::singleRow, 0, 10, 7, 0, 0, 0, false, 10, 0},
        {"graphics at 10", DocKind::singleRow, 3, 10, 8, 1, 8, 1, true, 10, 8},
        {"details of a document", DocKind::document, 3, 10, 10, 1, 0, 0, false, 10, 0},
        {"details, one image", DocKind::singleRow, 1, 10, 10, 0, 0, 0, false, 10, 0},
        {"details", DocKind::singleRow, 3, 10, 10, 5, 10, 1, true, 8, 10},
        {"blend at 7", DocKind::singleRow, 3, 7, 11, 1, 0, 0, false, 7, 0},
        {"blend", DocKind::singleRow, 3, 8, 11, -2, 11, 0, true, 8, 11},
        {"image crop, multi-row", DocKind::multiRow, 3, 1, 9, 1, 0, 0, false, 1, 0},
        {"details, multi-row", DocKind::multiRow, 3, 10, 10, 1, 0, 0, false, 10, 0},
        {"blend, multi-row", DocKind::multiRow, 3, 10, 11, 1, 0, 0, false, 10, 0},
        {"unknown mode", DocKind::singleRow, 3, 10, 12, 1, 0, 0, false, 10, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        build(r.kind, r.n, r.state);
        // A rendered panorama must exist beforehand, or a restore that dropped it could not be
        // told from one that did not run.
        if (single())
            doc->panoImage = new PanoImage(2, 2, tPixelType::pixRGBA8);
        editor->enterEditMode(tPanoEditMode(r.mode), r.index);
        EXPECT_EQ(editor->mode, r.wantMode);
        EXPECT_EQ(editor->current, r.wantCurrent);
        EXPECT_EQ(editor->backup.mode, r.wantBackup);
        EXPECT_EQ(status.stitchState, r.wantState);
        // Multi-row documents get no rendered panorama here, so their wantDropped column is not
        // checked.
        if (single()) {
            EXPECT_EQ(doc->panoImage == nullptr, r.wantDropped);
        }
    }
}

TEST_F(EditModes, DiscardAndRealignMarks)
{
    for (int mode = 1; mode <= 11; ++mode) {
        SCOPED_TRACE(mode);
        // Order and image crop work on merely loaded images, while the other modes are entered
        // from the stitched state.
        const bool beforeStitch = mode == 1 || mode == 9;
        build(DocKind::singleRow, 3, beforeStitch ? 1 : 10);
        // A hotspot, a history record, a changed parameter and a valid render info are put in
        // place, so that whatever the entry clears can be seen.
        doc->hotspots->addHotspot(new hotSpotv3());
        doc->history.addFlip();
        status.parametersChanged = true;
        status.renderInfo[offsetof(RenderInfoLayout, valid)] = 1;
        editor->enterEditMode(tPanoEditMode(mode), 1);
        // Stops the test when the mode was refused, because the checks below mean something only
        // after a real entry.
        ASSERT_EQ(editor->mode, mode);
        // Order, hotspots and image crop leave the finished panorama's geometry alone, so its
        // hotspots and history survive. The other eight modes throw both away.
        const bool discards = mode != 1 && mode != 6 && mode != 9;
        EXPECT_EQ(doc->hotspots->list.empty(), discards);
        EXPECT_EQ(doc->history.records.empty(), discards);
        // These three modes can change the alignment itself. They replace the parameter mark with
        // the stronger alignment mark and invalidate the stored render info.
        const bool realigns = mode == 2 || mode == 3 || mode == 7;
        EXPECT_EQ(status.alignmentChanged, realigns);
        EXPECT_EQ(status.parametersChanged, !realigns);
        EXPECT_EQ(status.renderInfo[offsetof(RenderInfoLayout, valid)], realigns ? 0 : 1);
        // The same six modes that keep a snapshot in the table above.
        const bool refreshes = mode == 3 || mode == 4 || mode == 7 || mode == 8 || mode == 10 || mode == 11;
        EXPECT_EQ(host.callsOf(6).empty(), !refreshes);
        // Empties the call log, so that the next mode is judged by its own calls.
        host.clear();
    }
}

TEST_F(EditModes, MultiRowFinishAndGraphicsGiveTheLayoutBack)
{
    build(DocKind::multiRow, 2, 10);
    doc->layerImages->spherical2D = false;
    // With spherical2D off, entering graphics switches the layout to flat. Leaving must bring back
    // the layout from before the entry.
    editor->enterEditMode(editGraphics, 0);
    EXPECT_FALSE(multi()->sphericalLayout);
    editor->enterEditMode(editNone, 0);
    EXPECT_TRUE(multi()->sphericalLayout);
    EXPECT_EQ(editor->mode, editNone);

    editor->enterEditMode(editFinish, 0);
    // Finish does not switch the layout by itself here, so the test changes it during the mode.
    // Leaving still returns to the value from the entry.
    multi()->sphericalLayout = false;
    editor->enterEditMode(editNone, 0);
    EXPECT_TRUE(multi()->sphericalLayout);
}

TEST_F(EditModes, LeavingReleasesTheSnapshotOfAlignButNotOfHorizon)
{
    build(DocKind::singleRow, 3, 10);
    editor->enterEditMode(editAlign, 0);
    ASSERT_EQ(editor->backup.entries.size(), 3u);
    editor->enterEditMode(editNone, 0);
    EXPECT_EQ(editor->backup.mode, editNone);
    EXPECT_TRUE(editor->backup.entries.empty());

    editor->enterEditMode(editHorizon, 0);
    editor->enterEditMode(editNone, 0);
    EXPECT_EQ(editor->mode, editNone);
    // The horizon snapshot outlives its mode, so backup.mode says whose snapshot is held and not
    // which mode is active. Code that needs the active mode must read editor->mode.
    EXPECT_EQ(editor->backup.mode, editHorizon);
    EXPECT_EQ(editor->backup.entries.size(), 3u);
}

TEST_F(EditModes, ImageCropShowsOneImageAndLeavingRestoresTheList)
{
    build(DocKind::singleRow, 5, 1, 40, 30);
    const std::vector<InputImage*> before(doc->images.begin(), doc->images.end());
    single()->cropOffset = 7;
    // Index 5 is one past the last of five images. Image crop refuses it, whereas the order mode
    // would clamp it to 4.
    editor->enterEditMode(editImageCrop, 5);
    EXPECT_EQ(editor->mode, editNone);
    EXPECT_EQ(doc->images.size(), 5u);

    editor->enterEditMode(editImageCrop, 2);
    ASSERT_EQ(doc->images.size(), 1u);
    EXPECT_EQ(doc->images[0], before[2]);
    EXPECT_EQ(editor->mode, editImageCrop);
    EXPECT_EQ(editor->current, 2);
    // The full list waits in spareImages while the document shows a single image.
    EXPECT_EQ(single()->spareImages.size(), 5u);
    // The starting crop is inset by 10 on all sides. Image 2 is 60 x 30, so it runs from 10 to 50
    // across and from 10 to 20 down.
    const _tRotatedRect& r = single()->crop;
    EXPECT_EQ(r.x0, 10);
    EXPECT_EQ(r.y0, 10);
    EXPECT_EQ(r.x2, 60 - 10);
    EXPECT_EQ(r.y2, 30 - 10);
    EXPECT_EQ(r.x3, 10);
    EXPECT_EQ(r.y1, 10);
    EXPECT_EQ(single()->cropOffset, 0);
    // One reference belongs to the full list and one to the shown list. Leaving must release
    // exactly the second, or the image would leak or be freed too early.
    EXPECT_EQ(before[2]->refCount, 2);

    editor->enterEditMode(editNone, 0);
    ASSERT_EQ(doc->images.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(doc->images[i], before[i]);
        EXPECT_EQ(before[i]->refCount, 1);
    }
    EXPECT_TRUE(single()->spareImages.empty());
}

TEST_F(EditModes, ImageCropOfASmallImageTakesItWhole)
{
    build(DocKind::singleRow, 1, 1, 15, 12);
    editor->enterEditMode(editImageCrop, 0);
    // An inset of 10 on both sides would need more than the 15 x 12 pixels there are, so the crop
    // takes the whole image. It then ends at the last pixel, 14 and 11, and not at the width and
    // height.
    const _tRotatedRect& r = single()->crop;
    EXPECT_EQ(r.x0, 0);
    EXPECT_EQ(r.x3, 0);
    EXPECT_EQ(r.x1, 14);
    EXPECT_EQ(r.x2, 14);
    EXPECT_EQ(r.y0, 0);
    EXPECT_EQ(r.y2, 11);
}

// After a render freed the working pixels, fine-tuning first reloads the warped images,
// which gives the overlaps back their cut columns, and limits and blends them again.
TEST_F(EditModes, DetailsRewarpWhenTheWorkingImagesWereFreed)
{
    build(DocKind::singleRow, 3, 10);
    // The backups must be made before the pixels are freed below, since the reload reads them.
    backUpWarped();
    options.viewerView = new uint8_t[4]{4, 0, 0, 0};
    doc->images[1]->workImage->lutValid = true;
    // The overlap of images 1 (50 wide) and 2 (60 wide) reached past their middles: both gave
    // up 15 columns.
    doc->images[2]->workImage->overlapWidth = 40;
    doc->images[2]->workImage->fullOverlap = true;
    // Half of the narrower image is 25, so 40 is 15 too many. Both images lose 15 columns, which
    // leaves widths of 35 and 45 and an overlap of 40 - 30 = 10.
    single()->MaxOverlapCheck(1);
    ASSERT_EQ(doc->images[2]->workImage->overlapWidth, 10);
    doc->panoImage = new PanoImage(4, 4, tPixelType::pixRGBA8);
    // One image without pixels is enough to make the entry reload the row.
    doc->images[0]->workImage->freeMemory();

    editor->enterEditMode(editDetails, 1);
    EXPECT_EQ(editor->mode, editDetails);
    EXPECT_EQ(doc->panoImage, nullptr);
    EXPECT_EQ(options.viewerView, nullptr);
    ASSERT_TRUE(doc->images[0]->workImage->hasPixels());
    EXPECT_EQ(grey(0, 3), 40) << "reloaded from its warped backup";
    // Reaching 10 takes both steps. Limiting again without first restoring the cut columns would
    // start from 10, and restoring without limiting would leave 40.
    EXPECT_EQ(doc->images[2]->workImage->overlapWidth, 10) << "back to 40, then limited again";
    EXPECT_EQ(doc->images[1]->workImage->width, 35);
    EXPECT_EQ(doc->images[2]->workImage->width, 45);
    EXPECT_FALSE(doc->images[2]->workImage->fullOverlap);
    EXPECT_TRUE(doc->images[1]->workImage->blended) << "warped and blended";
    EXPECT_FALSE(doc->images[2]->workImage->blended) << "overlap 1 is being fine-tuned";
    EXPECT_EQ(single()->overlaps[1]->selectedTiles, std::vector<int32_t>{0});
    EXPECT_EQ(doc->images[1]->workImage->positionX, 40);
    // Positions follow the cut widths: image 1 starts at 40 and is 35 wide, and image 2 goes back
    // by the 10 shared columns to 65.
    EXPECT_EQ(doc->images[2]->workImage->positionX, 40 + 35 - 10);
    EXPECT_FALSE(doc->images[1]->workImage->lutValid);
    EXPECT_EQ(status.stitchState, 8);
    // Fine-tuning stores two entries here, where the align mode stores three for the same number
    // of images.
    EXPECT_EQ(editor->backup.entries.size(), 2u);
}

TEST_F(EditModes, CancelStopsTheOverlapChecksButTheModeIsEntered)
{
    build(DocKind::singleRow, 4, 10);
    backUpWarped();
    doc->images[0]->workImage->freeMemory();
    // Both overlaps reach past the middle of their narrower image, 30 against 20 and 30 against
    // 25, so both checks have work to do and the flag shows which one ran.
    for (int i : {1, 2}) {
        doc->images[size_t(i)]->workImage->overlapWidth = 30;
        doc->images[size_t(i)]->workImage->fullOverlap = true;
    }
    vxtest::RecordingHost::setCancelAfter(0);
    editor->enterEditMode(editDetails, 0);
    // The cancel does not undo the entry. The mode is active although a later overlap still has
    // its full width.
    EXPECT_EQ(editor->mode, editDetails);
    EXPECT_EQ(grey(0, 0), 40) << "the reload ran first";
    EXPECT_FALSE(doc->images[1]->workImage->fullOverlap) << "the first check ran";
    EXPECT_TRUE(doc->images[2]->workImage->fullOverlap) << "the second did not";
}

TEST_F(EditModes, LeavingDetailsAndBlendEndsTheirOverlapEditing)
{
    build(DocKind::singleRow, 3, 10);
    editor->enterEditMode(editDetails, 0);
    // The strip sits on overlap 1 while overlap 0 is being edited, so cleaning up just the current
    // overlap would not pass.
    single()->overlaps[1]->manualStrip = new PanoImage(1, 1, tPixelType::pixRGBA8);
    editor->enterEditMode(editNone, 0);
    EXPECT_EQ(single()->overlaps[1]->manualStrip, nullptr) << "fine-tuning left";
    // Leaving fine-tuning resets the current index to -1, which means no overlap.
    EXPECT_EQ(editor->current, -1);
    EXPECT_EQ(editor->backup.mode, editNone);

    editor->enterEditMode(editBlend, 0);
    // Blend editing keeps warped strips between changes. Leaving must release them, after which
    // keepsWarpedStrips() is false again.
    single()->overlaps[0]->rightWarpedStrip = new PanoImage(1, 1, tPixelType::pixRGBA8);
    editor->enterEditMode(editNone, 0);
    EXPECT_FALSE(single()->overlaps[0]->keepsWarpedStrips());
    EXPECT_EQ(editor->backup.mode, editNone);
}

TEST_F(EditModes, EditOVPerModeAndDocument)
{
    build(DocKind::singleRow, 3, 10);
    // Outside the edit modes the call returns 0 and leaves the current index alone.
    EXPECT_EQ(editor->EditOV(2), 0);
    EXPECT_EQ(editor->current, 0);
    editor->enterEditMode(editExposure, 0);
    EXPECT_EQ(editor->EditOV(2), 1);
    EXPECT_EQ(editor->current, 2);
    // Setting the mode directly skips the work of enterEditMode, so the changes checked below come
    // from EditOV alone.
    editor->mode = editAlign;
    // Overlap i lies between images i and i + 1, and its flags live on the right one, so image 2
    // belongs to overlap 1.
    PanoImage* right = doc->images[2]->workImage;
    right->fullOverlap = false;
    right->blended = true;
    EXPECT_EQ(editor->EditOV(1), 1);
    EXPECT_TRUE(right->fullOverlap) << "overlap 1 has its full width back";
    EXPECT_FALSE(right->blended);
    right->fullOverlap = false;
    editor->mode = editDetails;
    EXPECT_EQ(editor->EditOV(0), 1);
    editor->mode = editBlend;
    EXPECT_EQ(editor->EditOV(1), 1);
    EXPECT_FALSE(right->fullOverlap) << "only the align mode restores the overlap";
    editor->mode = editFinish;
    // In finish a single row accepts no selection, unlike the multi-row document below.
    EXPECT_EQ(editor->EditOV(1), 0);

    build(DocKind::multiRow, 3, 10);
    // The connected images are in reverse order on purpose. In finish the index counts in this
    // list, so EditOV(1) selects images[0] and not images[1].
    multi()->connectedImages = {doc->images[2], doc->images[0]};
    editor->enterEditMode(editFinish, 0);
    EXPECT_EQ(editor->EditOV(1), 1);
    EXPECT_FALSE(doc->images[2]->selected);
    EXPECT_TRUE(doc->images[0]->selected);
    EXPECT_FALSE(doc->images[1]->selected);
    editor->mode = editGraphics;
    EXPECT_EQ(editor->EditOV(0), 1);
    // In graphics the index counts in the document's own list: 0 is images[0], although
    // connectedImages begins with images[2].
    EXPECT_TRUE(doc->images[0]->selected);
}

// Names the five images A to E by their place at the start. The pointers in letters stay in that
// order while the document's list is rearranged, so order() can spell out the result.
class Reorder : public vxtest::EditModeTest {
protected:
    void SetUp() override
    {
        EditModeTest::SetUp();
        build(DocKind::singleRow, 5, 1);
        letters.assign(doc->images.begin(), doc->images.end());
        // A marker value: it survives unless the metadata is looked up again for a new first
        // image.
        metadata.exifMake = "old";
    }
    void select(const std::string& which)
    {
        // Sets or clears the flag of all five images, so no selection is left over from an earlier
        // case.
        for (size_t i = 0; i < letters.size(); ++i)
            letters[i]->selected = which.find(char('A' + i)) != std::string::npos;
    }
    std::string order()
    {
        std::string s;
        for (InputImage* image : doc->images)
            for (size_t i = 0; i < letters.size(); ++i)
                if (image == letters[i])
                    s += char('A' + i);
        // Images are recognised by pointer. A lost image shortens the string, and a repeated one
        // shows its letter twice.
        return s;
    }
    std::vector<InputImage*> letters;
};

TEST_F(Reorder, SelectedImagesMoveTogetherInTheirOrder)
{
    struct Case {
        const char* selected;
        int position;
        const char* want;
    };
    // The position counts in the list before the selected images are taken out. For BD at 4, the
    // unselected images before position 4 are A and C, so B and D go in behind them: ACBDE. For AE
    // at 2 it is B alone, which gives BAECD.
    const Case cases[] = {
        {"BD", 4, "ACBDE"}, {"BD", 0, "BDACE"}, {"BD", 5, "ACEBD"}, {"E", 0, "EABCD"},
        {"A", 5, "BCDEA"},  {"AE", 2, "BAECD"}, {"BC", 1, "ABCDE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.selected) + " at " + std::to_string(c.position));
        // Every case starts from ABCDE again. The same five pointers go back in, so the document's
        // list loses or gains no image.
        doc->images.assign(letters.begin(), letters.end());
        select(c.selected);
        editor->insertSelectedAt(c.position);
        EXPECT_EQ(order(), c.want);
    }
}

TEST_F(Reorder, NothingSelectedChangesAndRefreshesNothing)
{
    select("");
    editor->insertSelectedAt(2);
    EXPECT_EQ(order(), "ABCDE");
    EXPECT_TRUE(host.callsOf(6).empty());
    EXPECT_EQ(metadata.exifMake, "old");
}

TEST_F(Reorder, CurrentFollowsItsImageAndANewFirstImageIsLookedUp)
{
    select("BD");
    editor->current = 2; // C
    editor->insertSelectedAt(4);
    EXPECT_EQ(order(), "ACBDE");
    // The current index follows the image and not the place: C moves from index 2 to 1 when B
    // leaves the space before it.
    EXPECT_EQ(editor->current, 1);
    EXPECT_FALSE(host.callsOf(6).empty());
    EXPECT_EQ(metadata.exifMake, "old"); // A is still first

    editor->current = 1; // C
    // B and D are still selected from the first move, so they now go to the front together and B
    // replaces A as the first image.
    editor->insertSelectedAt(0);
    EXPECT_EQ(order(), "BDACE");
    EXPECT_EQ(editor->current, 3);
    EXPECT_EQ(metadata.exifMake, ""); // looked up again for B, which has no EXIF record
}

_tRotatedRect box(double x0, double y0, double x1, double y1)
{
    // Corners go clockwise from (x0, y0). The values are not sorted, so passing them in reverse
    // gives a mirrored or upside-down rectangle, which the last test uses.
    _tRotatedRect r;
    r.x0 = x0, r.y0 = y0, r.x1 = x1, r.y1 = y0, r.x2 = x1, r.y2 = y1, r.x3 = x0, r.y3 = y1;
    return r;
}

TEST(MoveCropLine, AxisAlignedEdgesMoveByTheDistance)
{
    struct Case {
        int edge;
        double distance;
        _tRotatedRect want;
    };
    // Edges 0 to 3 are left, right, top and bottom. The distance is signed along the growing axis
    // and not outwards: +5 moves the left edge inwards from 10 to 15, and -7 moves the right one
    // from 110 to 103.
    const Case cases[] = {
        {0, 5, box(15, 20, 110, 80)},
        {1, -7, box(10, 20, 103, 80)},
        {2, 4, box(10, 24, 110, 80)},
        {3, 6, box(10, 20, 110, 86)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        _tRotatedRect r = box(10, 20, 110, 80);
        EXPECT_EQ(PanoramaEditorHelper::moveCropLine(c.distance, c.edge, r), 0);
        const double got[8] = {r.x0, r.y0, r.x1, r.y1, r.x2, r.y2, r.x3, r.y3};
        const _tRotatedRect& w = c.want;
        const double want[8] = {w.x0, w.y0, w.x1, w.y1, w.x2, w.y2, w.x3, w.y3};
        for (int i = 0; i < 8; ++i)
            EXPECT_NEAR(got[i], want[i], 1e-12) << i;
    }
}

// Distance between the parallel lines through a and b with direction d (unit).
double gap(double ax, double ay, double bx, double by, double dx, double dy)
{
    // Projects the step from a to b onto the normal (-dy, dx). This is a true distance only when
    // the direction has length 1, and the sign is lost.
    return std::fabs((bx - ax) * -dy + (by - ay) * dx);
}

TEST(MoveCropLine, TiltedEdgesMoveAlongTheNormalAndStayParallel)
{
    const double a = 10.0 * 3.14159265358979323846 / 180.0;
    const double m = std::tan(a);
    const double c = std::cos(a), s = std::sin(a);
    // A 100 x 60 rectangle turned by 10 degrees about (50, 50).
    auto corner = [&](double u, double v, double& x, double& y) {
        // u runs along the top edge and v down the left one, both from the centre, and both are
        // then rotated by the angle a.
        x = 50 + u * c - v * s;
        y = 50 + u * s + v * c;
    };
    _tRotatedRect r0;
    corner(-50, -30, r0.x0, r0.y0);
    corner(50, -30, r0.x1, r0.y1);
    corner(50, 30, r0.x2, r0.y2);
    corner(-50, 30, r0.x3, r0.y3);
    const double d = 8.0;
    for (int edge = 0; edge < 4; ++edge) {
        SCOPED_TRACE(edge);
        _tRotatedRect r = r0;
        ASSERT_EQ(PanoramaEditorHelper::moveCropLine(d, edge, r), 0);
        // top and bottom keep the top edge's direction, left and right its normal
        EXPECT_NEAR((r.y1 - r.y0) / (r.x1 - r.x0), m, 1e-9);
        EXPECT_NEAR((r.y2 - r.y3) / (r.x2 - r.x3), m, 1e-9);
        EXPECT_NEAR((r.x3 - r.x0) / (r.y3 - r.y0), -m, 1e-9);
        EXPECT_NEAR((r.x2 - r.x1) / (r.y2 - r.y1), -m, 1e-9);
        // The left and right edges run along (-s, c), the top and bottom ones along (c, s). A
        // corner on the moved edge is compared with its old place, across that direction.
        const double moved = edge == 0   ? gap(r0.x0, r0.y0, r.x0, r.y0, -s, c)
                             : edge == 1 ? gap(r0.x1, r0.y1, r.x1, r.y1, -s, c)
                             : edge == 2 ? gap(r0.x0, r0.y0, r.x0, r.y0, c, s)
                                         : gap(r0.x3, r0.y3, r.x3, r.y3, c, s);
        // The line is shifted by d along the x or y axis, so its perpendicular distance is smaller
        // by cos(a): 8 * cos(10 degrees) is about 7.88. On an upright rectangle m is 0 and both
        // are equal.
        EXPECT_NEAR(moved, d / std::sqrt(1 + m * m), 1e-9);
    }
}

TEST(MoveCropLine, MirroredResultsAndDegenerateInput)
{
    _tRotatedRect r = box(10, 20, 110, 80);
    // The left edge goes from 10 to 140 and passes the right one at 110. The corners are swapped
    // so that x0 stays the smaller value, and the result 1 tells the caller that left and right
    // changed places.
    EXPECT_EQ(PanoramaEditorHelper::moveCropLine(130, 0, r), 1);
    EXPECT_DOUBLE_EQ(r.x0, 110);
    EXPECT_DOUBLE_EQ(r.x1, 140);
    EXPECT_LT(r.x3, r.x2);

    r = box(10, 20, 110, 80);
    // The bottom edge goes from 80 to 10, above the top edge at 20. The result 2 reports the swap
    // of top and bottom.
    EXPECT_EQ(PanoramaEditorHelper::moveCropLine(-70, 3, r), 2);
    EXPECT_DOUBLE_EQ(r.y0, 10);
    EXPECT_DOUBLE_EQ(r.y3, 20);

    r = box(10, 20, 110, 80);
    const _tRotatedRect same = r;
    // Edge 4 does not exist, so an upright rectangle comes back unchanged.
    EXPECT_EQ(PanoramaEditorHelper::moveCropLine(5, 4, r), 0);
    EXPECT_EQ(r.x0, same.x0);
    EXPECT_EQ(r.x1, same.x1);
    EXPECT_EQ(r.y3, same.y3);

    r = box(10, 20, 10, 80);
    PanoramaEditorHelper::moveCropLine(0, 4, r);
    // A top edge of no length has no slope. Its right end is therefore moved one unit, from 10 to
    // 11, even though the call moves no edge.
    EXPECT_EQ(r.x1, 11);

    // Another edge moves no corner, but a rectangle that is already upside down or mirrored
    // is still turned the right way round.
    r = box(10, 80, 110, 20);
    EXPECT_EQ(PanoramaEditorHelper::moveCropLine(5, 4, r), 2);
    EXPECT_DOUBLE_EQ(r.y0, 20);
    EXPECT_DOUBLE_EQ(r.y3, 80);
    r = box(110, 20, 10, 80);
    // The index -1 names no edge either, yet the mirrored input is put right and reported just
    // like a swap caused by a move.
    EXPECT_EQ(PanoramaEditorHelper::moveCropLine(5, -1, r), 1);
    EXPECT_DOUBLE_EQ(r.x0, 10);
    EXPECT_DOUBLE_EQ(r.x1, 110);
}

} // namespace
