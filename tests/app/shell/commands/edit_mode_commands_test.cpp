// The main window's edit-mode commands: presets, the control-point editor loop, the image
// alignment's toolbox index, the mask editor, the horizon mode, the location dialog and the
// effects plug-in's row getter. Dialogs are answered through their run hooks.
#include "app/dialogs/editing_dialogs.h"
#include "app/imagemanager/im_tree_item.h"
#include "app/imagemanager/im_tree_model.h"
#include "app/imagemanager/im_tree_widget.h"
#include "app/imagemanager/image_manage_widget.h"
#include "app/shell/commands/effect_lines.h"
#include "app/views/display_props.h"
#include "engine/document/multirow/keypoint_editor_mgr.h"
#include "engine/features/image_match.h"
#include "engine/imaging/buffers/binary_image.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/registration/registration_config.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "tests/app/shell/commands/commands_fixture.h"
#include "tests/app/shell/commands/engine_recorder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include <cstring>

namespace {

using vxtest::Engine;
using vxtest::Prompts;

// Record of the toolbox index updates made through the host table. The vector is static so that
// the lambda assigned in SetUp, which captures nothing, can write to it. It therefore outlives a
// test and is emptied in SetUp, and again by tests that expect exactly one call per step.
struct Overlap {
    static inline std::vector<std::array<int, 3>> calls; // index, flag, control
};

// Fixture for commands run on small synthetic documents, with the recording engine in place of the
// real one. A test sets a dialog's runHook to play the user, triggers the command, then checks the
// document, the recorded engine calls and the host calls.
class EditModeCommands : public vxtest::MainWindowCommands {
protected:
    // The base set-up runs first; the two host entries are replaced after it, and the base
    // tear-down undoes that.
    void SetUp() override
    {
        MainWindowCommands::SetUp();
        Engine::install();
        Overlap::calls.clear();
        panoInterface.toolboxSetOverlap = [](int index, int flag, int control) {
            Overlap::calls.push_back({index, flag, control});
        };
        // Answers scrollX for the horizontal bar with operation 1 and 0 for anything else, so a
        // test places the view by setting one number.
        panoInterface.scrollBars = [](void*, int horizontal, int operation, int) {
            return horizontal && operation == 1 ? scrollX : 0;
        };
    }
    // The hooks are static while the lambdas in them capture locals of the test body by reference.
    // Left set, they would be called with dangling references by a later test that opens the same
    // dialog.
    void TearDown() override
    {
        KeypointEditorDialog::runHook = nullptr;
        MaskDialog::runHook = nullptr;
        LocationDialog::runHook = nullptr;
        cbl::engineSteps::useRealEngine();
        MainWindowCommands::TearDown(); // the recording host puts the table back
    }
    // kind 0 single-row, 2 multi-row; images at the given layout x.
    MDIChildWin* document(int kind, const std::vector<int>& xs, int stage = 1)
    {
        // The mode switch works on the active document and leaves a document object of another
        // class behind, so it has to come before the images are added, and w->project->document is
        // read only after it. The stage is written directly, without any stitching. The message
        // boxes are cleared last, so a test counts just those its own command raises.
        MDIChildWin* w = newActiveDocument();
        if (kind != 2)
            window->modeIndexChanged(1);
        for (int x : xs)
            addImage(w->project->document, 40, 30, x);
        w->project->status.stitchState = stage;
        Prompts::boxes.clear();
        return w;
    }
    // For single-row documents only: the cast gives null for a multi-row one, and the loop would
    // then dereference it.
    static void addOverlaps(MDIChildWin* w, int count)
    {
        auto* single = dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(w->project->document);
        for (int i = 0; i < count; ++i)
            single->overlaps.push_back(new cbl::singlerow::Overlap());
    }
    // Not reset between tests; a test that depends on the scroll position must set it itself.
    static inline int scrollX = 0;
};

// A plug-in may ask for any row number, so the getter must always hand out a writable row: the
// image's own for 0 to 2 here, a zeroed spare one otherwise. Five pixels of four bytes make the 20
// bytes checked per row.
TEST_F(EditModeCommands, TheEffectRowsStayInsideTheImage)
{
    cbl::tbaseImageData image(5, 3, cbl::tPixelType::pixRGBA8);
    for (int y = 0; y < 3; ++y)
        std::memset(image.row<unsigned char>(y), 10 + y, 20);
    // The getter reads the image through this global pointer. It points at a local here, so it
    // must be null again before the test ends.
    effectimg_line_img = &image;
    EXPECT_EQ(effectimg_get_line(0), image.row<unsigned char>(0));
    EXPECT_EQ(effectimg_get_line(2), image.row<unsigned char>(2));
    // The values just below and just above the valid rows, and one so large that multiplying it by
    // the 20-byte row length no longer fits in 32 bits.
    for (int row : {-1, 3, 1 << 30}) {
        SCOPED_TRACE(row);
        unsigned char* scratch = effectimg_get_line(row);
        ASSERT_NE(scratch, nullptr);
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(scratch[i], 0) << i;
        std::memset(scratch, 0xAB, 20); // what a plug-in may write there is not handed out again
    }
    // With no image at all the getter still returns a zeroed buffer instead of null.
    effectimg_line_img = nullptr;
    unsigned char* none = effectimg_get_line(0);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none[0], 0);
}

TEST_F(EditModeCommands, ThePresetsTakeTheExifSettingUntilConfirmed)
{
    MDIChildWin* w = document(0, {0, 30});
    // EXIF data to take: without a 35 mm value the focal panel switches EXIF use off.
    w->project->metadata.exifMake = "Maker";
    w->project->metadata.exifModel = "M1";
    w->project->metadata.focalLength = 10;
    w->project->metadata.focalLength35 = 24;
    // The global setting and the button start out opposed, so the checks after the command show
    // that the setting reached both the document's option and the button.
    cbl::globalConfig.useExifFocalLength = true;
    Toolbox->focalTool->exifButton->setChecked(false);
    window->on_actionPresets_triggered();
    EXPECT_TRUE(w->project->options.useExif);
    EXPECT_TRUE(Toolbox->focalTool->exifButton->isChecked());
    EXPECT_EQ(w->project->editor->mode, cbl::tPanoEditMode(2));
    // Confirmed presets keep their own choice.
    w->project->options.presetsConfirmed = true;
    // The global setting is still on. If the command took it over again despite the confirmation,
    // the option would flip back to true and the checks below would fail.
    w->project->options.useExif = false;
    window->on_actionPresets_triggered();
    EXPECT_FALSE(w->project->options.useExif);
    EXPECT_FALSE(Toolbox->focalTool->exifButton->isChecked());
}

// Overlap i joins images i and i + 1, so n images have n - 1 overlaps. The index sent to the
// toolbox comes from the image given or, for image -1, from the scroll position converted to
// document coordinates.
TEST_F(EditModeCommands, TheImageAlignmentShowsTheImagesOverlap)
{
    // Five single-row images and four overlaps.
    MDIChildWin* w = document(0, {0, 1000, 2000, 3500, 4000});
    addOverlaps(w, 4);
    struct Case {
        int image, scroll, zoom, expected;
    };
    // Image 4 is the last of five and has no overlap of its own number, so it gets the last one,
    // 3. In the final case no image lies to the right of 9000, and the index falls back to 0.
    for (const Case& c : {Case{4, 0, 0, 3}, Case{0, 0, 0, 0}, Case{2, 0, 0, 2},
                          // In view: 1500 at 1:2 is 3000 in the document; image 3 (x 3500) is the
                          // first to its right, so overlap 2. 3000 at 2:1 is 1500: overlap 1.
                          Case{-1, 1500, 1, 2}, Case{-1, 0, 0, 0}, Case{-1, 3000, -1, 1}, Case{-1, 9000, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.image << " " << c.scroll << " " << c.zoom);
        Overlap::calls.clear();
        scrollX = c.scroll;
        // The step's sign gives the direction: 1 stands for a view at half size, so scroll
        // positions double, and -1 for one at double size, so they halve.
        w->displayProps->zoomStep = c.zoom;
        VexoraQT::openImageAlign(w, c.image, 2);
        ASSERT_EQ(Overlap::calls.size(), 1u);
        EXPECT_EQ(Overlap::calls[0][0], c.expected);
        EXPECT_EQ(Overlap::calls[0][1], 1);
        EXPECT_EQ(Overlap::calls[0][2], 2);
        // An image named by the caller also becomes the current one and the sole selected one. The
        // cases with -1 check nothing but the index.
        if (c.image >= 0) {
            EXPECT_EQ(w->project->editor->current, c.image);
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(w->project->document->images[size_t(i)]->selected, i == c.image);
        }
    }
    // A single image is no alignment.
    MDIChildWin* one = document(0, {0});
    Overlap::calls.clear();
    VexoraQT::openImageAlign(one, 0, 0);
    EXPECT_TRUE(Overlap::calls.empty());
}

// The toolbox index counts within connectedImages, not within all images of the document. An image
// left out of the panorama is reported as -1, and the call is still made.
TEST_F(EditModeCommands, AMultiRowImageOutsideThePanoramaHasNoToolboxIndex)
{
    MDIChildWin* w = document(2, {0, 40, 80});
    auto* doc = dynamic_cast<cbl::PanoramaMultiRow*>(w->project->document);
    // Image 2 stays unconnected, which gives the expected pairs 1 to 1, 2 to -1 and 0 to 0.
    doc->connectedImages = {doc->images[0], doc->images[1]};
    for (const auto& c : {std::make_pair(1, 1), std::make_pair(2, -1), std::make_pair(0, 0)}) {
        Overlap::calls.clear();
        VexoraQT::openImageAlign(w, c.first, 0);
        ASSERT_EQ(Overlap::calls.size(), 1u);
        EXPECT_EQ(Overlap::calls[0][0], c.second) << c.first;
    }
}

// Drives the loop that opens the editor, aligns again and opens it once more if the dialog asks
// for that. The hook plays scripted passes, and the recorder notes the stitch state at which the
// driver was entered.
TEST_F(EditModeCommands, TheControlPointEditorReAlignsAsItsResultSays)
{
    MDIChildWin* w = document(2, {0, 40, 80}, 10);
    w->project->options.presetsConfirmed = true;
    auto* doc = dynamic_cast<cbl::PanoramaMultiRow*>(w->project->document);
    doc->connectedImages.assign(doc->images.begin(), doc->images.end());
    // What the dialog leaves behind when it closes: its result, whether points changed, and
    // whether to open again for the images nextFirst and nextSecond.
    struct Pass {
        int result;
        bool changed, reopen;
        int nextFirst, nextSecond;
    };
    std::vector<Pass> passes;
    std::vector<std::pair<int, int>> asked;
    bool sawItself = false;
    // The n-th opening is answered by the n-th entry of passes, so a case must script as many
    // passes as it expects openings. kp_dlg has to point at the dialog while it runs and is
    // checked to be null afterwards.
    KeypointEditorDialog::runHook = [&](KeypointEditorDialog& d) {
        sawItself = kp_dlg == &d && d.document == w->project->document && d.manager != nullptr;
        asked.push_back({d.first, d.second});
        const Pass p = passes[asked.size() - 1];
        d.changed = p.changed;
        d.reopen = p.reopen;
        d.nextFirst = p.nextFirst;
        d.nextSecond = p.nextSecond;
        return p.result;
    };
    struct Case {
        const char* what;
        std::vector<Pass> passes;
        std::vector<int> stages;
    };
    // The change flag counts only together with Accepted: a cancelled change aligns at stage 10
    // like an unchanged pass. In the reopened case the first pass enters at 3 and the second,
    // unchanged, at 10, with the editor showing images 2 and 0.
    const Case cases[] = {
        {"accepted unchanged", {{QDialog::Accepted, false, false, -1, -1}}, {10}},
        {"accepted changed", {{QDialog::Accepted, true, false, -1, -1}}, {3}},
        {"cancelled changed", {{QDialog::Rejected, true, false, -1, -1}}, {10}},
        {"reopened", {{QDialog::Accepted, true, true, 2, 0}, {QDialog::Accepted, false, false, -1, -1}}, {3, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        passes = c.passes;
        asked.clear();
        // Installed anew for each case so that the stages and call counts compared below belong to
        // this case alone.
        Engine::install();
        VexoraQT::OpenKeyPointEditor(w, 1, 2);
        EXPECT_TRUE(sawItself);
        EXPECT_EQ(kp_dlg, nullptr);
        ASSERT_EQ(asked.size(), c.passes.size());
        EXPECT_EQ(asked[0], std::make_pair(1, 2));
        if (asked.size() > 1) {
            EXPECT_EQ(asked[1], std::make_pair(2, 0));
        }
        // Each pass runs the quiet alignment: from the edited points at stage 3, else only sizes.
        EXPECT_EQ(Engine::stagesAtDriver, c.stages);
        EXPECT_EQ(Engine::count("stitchMultirow(0,0,0,0)"), int(c.passes.size()));
        EXPECT_TRUE(Prompts::boxes.empty());
    }
    // A rendered panorama: the discard warning first; No opens nothing.
    w->project->status.stitchState = 12;
    // Emptied so that the check after the answer No proves the hook did not run for the rendered
    // document.
    asked.clear();
    Prompts::boxAnswer = QMessageBox::No;
    VexoraQT::OpenKeyPointEditor(w, 0, 1);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(Prompts::boxes.size(), 1u);
}

// The editor's own OK: an edit on the working copy re-aligns from the points, none only refreshes.
TEST_F(EditModeCommands, TheEditorsOkWritesItsWorkingCopyBack)
{
    MDIChildWin* w = document(2, {0, 40, 80}, 10);
    w->project->options.presetsConfirmed = true;
    auto* doc = dynamic_cast<cbl::PanoramaMultiRow*>(w->project->document);
    doc->connectedImages.assign(doc->images.begin(), doc->images.end());
    for (const bool edit : {true, false}) {
        SCOPED_TRACE(edit ? "edited" : "unchanged");
        // Measured in each round, because the edited round leaves one pair more for the unchanged
        // round to start from.
        const size_t pairsBefore = doc->imageMatch->pairs.size();
        std::vector<const cbl::VXMatching::MatchingImgPair*> working;
        KeypointEditorDialog::runHook = [&](KeypointEditorDialog& d) {
            if (edit) {
                // The last two values, 0 and 2, are the images the editor is opened for below. The
                // point makes a new pair, which is why the document must end with one more.
                cbl::_kp_key_info point{11, 12, 13, 14, 0, 2};
                d.manager->addKeypoint(&point, true, true);
            }
            // Taken after the edit so that the new pair is included. These pointers are later
            // compared as addresses and not followed, so it does not matter whether the editor's
            // pairs still exist by then.
            working.assign(d.manager->pairs.begin(), d.manager->pairs.end());
            // Clicking the real button runs the dialog's own OK handling, which the other hooks
            // bypass by returning a result directly.
            d.ui.okButton->click();
            return d.result();
        };
        Engine::install();
        VexoraQT::OpenKeyPointEditor(w, 0, 2);
        EXPECT_EQ(Engine::stagesAtDriver, std::vector<int>{edit ? 3 : 10});
        EXPECT_EQ(doc->imageMatch->pairs.size(), edit ? pairsBefore + 1 : pairsBefore);
        for (const auto* p : doc->imageMatch->pairs) // copies, not the editor's own pairs
            EXPECT_EQ(std::count(working.begin(), working.end(), p), 0);
    }
}

// The weir aligned by the real driver; an editor pass accepted without changes refreshes sizes
// and thumbnails only: the same keypoints, pairs, control points and orientations.
TEST_F(EditModeCommands, AnUnchangedEditorPassKeepsTheRealAlignment)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    cbl::engineSteps::useRealEngine();
    // The settings of a fresh installation, as the engine's own stitching tests use them.
    struct KeepRegistration {
        // Restored by the destructor, so the global configuration comes back even when a failed
        // ASSERT leaves the test early.
        _REGISTRATION_CONFIG saved = GlobalRegConfig;
        ~KeepRegistration() { GlobalRegConfig = saved; }
    } keep;
    InitRegistrationConfig(&GlobalRegConfig, 0);
    cbl::globalConfig.setDefaults();
    MDIChildWin* w = newActiveDocument();
    auto* doc = dynamic_cast<cbl::PanoramaMultiRow*>(w->project->document);
    ASSERT_NE(doc, nullptr);
    std::vector<std::wstring> files{weir(1), weir(2), weir(3)};
    ASSERT_TRUE(doc->loadImages(files, false, nullptr, -1, true));
    // The options the command line's align command sets (the photographs carry no EXIF).
    cbl::PanoramaOptions& o = w->project->options;
    o.presetsConfirmed = true;
    o.panoConfig.detection = 1;
    SetRegistrationQuality(&o.registration, 1);
    o.lensKind = 1;
    o.panoConfig.focalMode = 0;
    o.panoConfig.manualFocalLength = 0.0;
    o.panoConfig.focalTolerance = 15;
    // The options above must be set before this call, since it is the run that uses them. Stage
    // 10, three connected images and at least one pair are the ground the comparison stands on;
    // without them it could pass on an empty alignment.
    doc->StitchMultirow(true, true, false, false);
    ASSERT_EQ(w->project->status.stitchState, 10);
    ASSERT_EQ(doc->connectedImages.size(), 3u);
    ASSERT_FALSE(doc->imageMatch->pairs.empty());
    // Flattens the alignment into one list of numbers: five per image, the pair count, then four
    // per inlier. Three images give 15 + 1 values before the first inlier. The lists are compared
    // exactly, so even a tiny drift from a repeated optimisation would show.
    auto snapshot = [&] {
        std::vector<double> out;
        for (const cbl::InputImage* image : doc->images)
            out.insert(out.end(), {double(image->features.size()), image->projection.yaw, image->projection.pitch,
                                   image->projection.roll, image->projection.hFov});
        out.push_back(double(doc->imageMatch->pairs.size()));
        for (const cbl::VXMatching::MatchingImgPair* p : doc->imageMatch->pairs)
            for (int k = 0; k < p->numInliers; ++k)
                out.insert(out.end(), {p->inliers[k].x1, p->inliers[k].y1, p->inliers[k].x2, p->inliers[k].y2});
        return out;
    };
    const std::vector<double> before = snapshot();
    // Kept as addresses on purpose: the document must still hold the very same pair objects, not
    // equal copies put in their place.
    const std::vector<const cbl::VXMatching::MatchingImgPair*> pairsBefore(doc->imageMatch->pairs.begin(),
                                                                        doc->imageMatch->pairs.end());
    KeypointEditorDialog::runHook = [&](KeypointEditorDialog& d) {
        EXPECT_EQ(d.manager->pairs.size(), pairsBefore.size()); // the editor works on copies
        return int(QDialog::Accepted);
    };
    VexoraQT::OpenKeyPointEditor(w, 0, 1);
    EXPECT_EQ(w->project->status.stitchState, 10);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(std::vector<const cbl::VXMatching::MatchingImgPair*>(doc->imageMatch->pairs.begin(),
                                                                  doc->imageMatch->pairs.end()),
              pairsBefore);
    EXPECT_TRUE(Prompts::boxes.empty());
}

// Adds documents whose first image has real pixels and a mask, for the commands that open the mask
// editor.
class MaskEditor : public EditModeCommands {
protected:
    // Image 0 with real pixels, half transparent (8-bit images store transparency), and a mask.
    MDIChildWin* maskedDocument(int kind, int stage)
    {
        MDIChildWin* w = document(kind, {0, 40}, stage);
        cbl::InputImage* image = w->project->document->images[0];
        // The image holds its pixels by raw pointer, so the old ones are deleted before the
        // replacement is stored. Each row is 8 pixels of 4 bytes, 32 bytes, all 0x80, so alpha
        // starts between opaque and fully transparent and a change in either direction is visible.
        // The mask has the same 8 by 4 size.
        delete image->fullImage;
        image->fullImage = new cbl::PanoImage(8, 4, cbl::tPixelType::pixRGBA8);
        for (int y = 0; y < 4; ++y)
            std::memset(image->fullImage->row<unsigned char>(y), 0x80, 32);
        image->mask.bitmap = new cbl::BinaryImage(8, 4);
        return w;
    }
    // Copies the pixel bytes row by row, leaving out any padding after a row. It needs an image
    // that has pixels, with four bytes each.
    static std::vector<unsigned char> pixels(const cbl::PanoImage* image)
    {
        std::vector<unsigned char> out;
        for (int y = 0; y < image->height; ++y)
            out.insert(out.end(), image->row<unsigned char>(y), image->row<unsigned char>(y) + 4 * image->width);
        return out;
    }
};

TEST_F(MaskEditor, TheBrushSettingsAreCorrectedAndWrittenBack)
{
    maskedDocument(2, 1);
    struct Case {
        int size, color, shape;
        int wantSize, wantColor, wantShape;
    };
    // Size is held to 1..100, colour to 0..3 and shape to 0..1: size 250 becomes 100, colour -2
    // becomes 0, shape 5 becomes 1. The last case is in range throughout and must pass unchanged.
    for (const Case& c : {Case{0, -2, 5, 1, 0, 1}, Case{250, 9, -1, 100, 3, 0}, Case{40, 2, 1, 40, 2, 1}}) {
        cbl::globalConfig.maskBrushSize = c.size;
        cbl::globalConfig.maskColorIdx = c.color;
        cbl::globalConfig.maskBrushShape = c.shape;
        // Starts at -1, which no case expects, so a hook that never ran fails the checks.
        int shownSize = -1, shownShape = -1;
        MaskDialog::runHook = [&](MaskDialog& d) {
            shownSize = d.brushSizeBar->value();
            shownShape = d.brushShapeBox->currentIndex();
            return int(QDialog::Rejected);
        };
        window->on_actionInputImageMask_triggered();
        // The dialog was cancelled, yet the corrected values are in the configuration: the
        // correction does not depend on OK.
        EXPECT_EQ(cbl::globalConfig.maskBrushSize, c.wantSize);
        EXPECT_EQ(cbl::globalConfig.maskColorIdx, c.wantColor);
        EXPECT_EQ(cbl::globalConfig.maskBrushShape, c.wantShape);
        EXPECT_EQ(shownSize, c.wantSize);
        EXPECT_EQ(shownShape, c.wantShape);
    }
}

// The label font the command gives is the one of the image numbers on the thumbnails; the
// dialog's texts keep the dialog's own font.
TEST_F(MaskEditor, TheTextsKeepTheDialogsFont)
{
    maskedDocument(2, 1);
    std::vector<QFont> labels;
    QFont dialogFont, numbers;
    MaskDialog::runHook = [&](MaskDialog& d) {
        dialogFont = d.font();
        numbers = d.thumbFont;
        // The fonts are copied out while the dialog is open, as the labels belong to it.
        for (QLabel* label : {d.infoLabel, d.label_2, d.zoomLabel})
            labels.push_back(label->font());
        return int(QDialog::Rejected);
    };
    window->on_actionInputImageMask_triggered();
    ASSERT_EQ(labels.size(), 3u);
    for (const QFont& font : labels) {
        EXPECT_EQ(font.bold(), dialogFont.bold());
        EXPECT_EQ(font.pixelSize(), dialogFont.pixelSize());
    }
    EXPECT_EQ(numbers.pixelSize(), 13);
    EXPECT_TRUE(numbers.bold());
}

TEST_F(MaskEditor, ARemovedMaskAcceptedMakesTheImageOpaque)
{
    MDIChildWin* w = maskedDocument(2, 1);
    cbl::InputImage* image = w->project->document->images[0];
    bool controlPointsShown = false;
    MaskDialog::runHook = [&](MaskDialog& d) {
        // isHidden() tells whether the box itself was hidden. isVisible() would also be false as
        // long as the dialog is not on the screen.
        controlPointsShown = !d.controlPointsBox->isHidden();
        // Plays the user removing the mask. The pointer must be nulled along with the delete,
        // because the command looks at the image again after the dialog closes.
        delete image->mask.bitmap;
        image->mask.bitmap = nullptr;
        return int(QDialog::Accepted);
    };
    // Building the document may have produced events too; clearing them makes the count of 1711
    // below that of the command alone.
    events.types.clear();
    window->on_actionInputImageMask_triggered();
    EXPECT_TRUE(controlPointsShown); // a multi-row document
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(image->fullImage->row<unsigned char>(y)[4 * x + 3], 0); // 8-bit images keep transparency
    EXPECT_TRUE(Engine::calls.empty()); // below stage 12 nothing to stitch again
    EXPECT_EQ(events.count(1711), 1);
}

// Both document kinds free the full image's pixels once the working images are made: OK
// masks what the views draw, at once, and the thumbnail with it.
TEST_F(MaskEditor, OkMasksTheWorkingImageTheViewsDraw)
{
    for (int kind : {0, 2}) {
        SCOPED_TRACE(kind);
        MDIChildWin* w = maskedDocument(kind, 1);
        cbl::InputImage* image = w->project->document->images[0];
        // Leaves the full image without pixels, so OK has nothing to mask there and must work on
        // the images that still have some.
        image->fullImage->freeMemory();
        cbl::PanoramaBase::rebuildThumbnail(image);
        ASSERT_TRUE(image->thumbImage);
        MaskDialog::runHook = [&](MaskDialog&) {
            for (int x = 0; x < 4; ++x) // the left half of the image is masked out
                for (int y = 0; y < 4; ++y)
                    image->mask.bitmap->setBit(x, y);
            return int(QDialog::Accepted);
        };
        window->on_actionInputImageMask_triggered();
        EXPECT_FALSE(image->fullImage->hasPixels());
        for (const cbl::PanoImage* drawn : {image->workImage, image->thumbImage}) {
            ASSERT_TRUE(drawn && drawn->hasPixels());
            // The drawn images need not have the mask's size, so the check takes the two ends of
            // the middle row, which lie in the masked and the kept half at any scale. Transparency
            // is stored, hence 255 for masked out and 0 for kept.
            const unsigned char* row = drawn->row<unsigned char>(drawn->height / 2);
            EXPECT_EQ(row[3], 255) << "masked out";
            EXPECT_EQ(row[4 * (drawn->width - 1) + 3], 0) << "kept";
        }
        EXPECT_TRUE(w->project->status.modified);
    }
}

// Cancelling leaves the pixels byte for byte as they were, but at stage 3 a single-row document
// still goes back to 2 and is stitched once more.
TEST_F(MaskEditor, CancelledNoPixelChangesButASingleRowPanoramaIsStitchedAgain)
{
    MDIChildWin* w = maskedDocument(0, 3);
    w->project->options.presetsConfirmed = true;
    cbl::InputImage* image = w->project->document->images[0];
    const std::vector<unsigned char> before = pixels(image->fullImage);
    // Starts as true, the opposite of what is expected, so the check also proves that the hook
    // ran.
    bool controlPointsShown = true;
    MaskDialog::runHook = [&](MaskDialog& d) {
        controlPointsShown = !d.controlPointsBox->isHidden();
        return int(QDialog::Rejected);
    };
    window->on_actionInputImageMask_triggered();
    EXPECT_FALSE(controlPointsShown);
    EXPECT_EQ(pixels(image->fullImage), before);
    EXPECT_EQ(w->project->status.stitchState, 2) << "back to the started state";
    EXPECT_EQ(Engine::calls, std::vector<std::string>{"stitchSingleRow(0)"});
}

// Before the editor opens, the manager's entry of the current image is made again from the
// document; the other entries stay as they are.
TEST_F(MaskEditor, TheManagerShowsTheCurrentImageAfreshBeforeTheEditorOpens)
{
    MDIChildWin* w = maskedDocument(2, 1);
    w->showImageManager();
    ASSERT_NE(w->imageManager, nullptr);
    w->imageManager->show();
    w->imageManager->rearrangeItems();
    // Makes the second image current, so that the entry to be remade is not simply the first one.
    w->project->editor->current = 1;
    IMTreeItem* group = w->imageManager->imageTree->treeModel()->rootItem()->child(0);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->childCount(), 2);
    // A data role of the test's own. An entry built again from the document does not carry it,
    // which tells a remade entry from one that was kept.
    constexpr int kMark = Qt::UserRole + 77;
    for (int n = 0; n < 2; ++n)
        group->child(n)->setData(0, kMark, QStringLiteral("old"));
    MaskDialog::runHook = [](MaskDialog&) { return int(QDialog::Rejected); };
    window->on_actionInputImageMask_triggered();
    EXPECT_TRUE(group->child(0)->holds(0, kMark)) << "another image's entry is left alone";
    EXPECT_FALSE(group->child(1)->holds(0, kMark)) << "the current image's entry is made again";
    EXPECT_EQ(group->child(1)->image(), w->project->document->images[1]);
}

TEST_F(EditModeCommands, TheHorizonOfAnImportedPanoramaStartsLevel)
{
    MDIChildWin* w = document(0, {0});
    auto* single = dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(w->project->document);
    single->imported = true;
    // The level position is the middle of the crop range: from 0 to 300 the yaw becomes 150, while
    // the pitch of 4 and the roll of -2 go to 0.
    single->cropRect[0] = 0.0;
    single->cropRect[1] = 300.0;
    cbl::tImageProjection& p = single->images[0]->projection;
    p.pitch = 4.0;
    p.roll = -2.0;
    window->on_actionEditMRHorizon_triggered();
    EXPECT_DOUBLE_EQ(p.yaw, 150.0);
    EXPECT_DOUBLE_EQ(p.pitch, 0.0);
    EXPECT_DOUBLE_EQ(p.roll, 0.0);
    EXPECT_EQ(w->project->editor->mode, cbl::tPanoEditMode(7));
}

// Stage 9 is the first at which the dialog opens; at 8 the command returns without running it.
TEST_F(EditModeCommands, TheLocationDialogNeedsAnAlignedPanorama)
{
    MDIChildWin* w = document(0, {0, 40}, 8);
    int runs = 0;
    QString longitudeTip;
    double accepted = 0;
    // Captured by reference, so changing it between the calls changes how the next dialog is
    // answered.
    int answer = QDialog::Accepted;
    LocationDialog::runHook = [&](LocationDialog& d) {
        ++runs;
        longitudeTip = d.longitudeEdit->toolTip();
        // Written on every run, the cancelled one included: the dialog edits a copy of the
        // location, and the document may take it over on Accepted only.
        d.location.block.latitude = 47.5;
        // Read back from the field, so the last check compares with what the dialog really holds,
        // whatever precision the field has.
        accepted = d.location.block.latitude;
        return answer;
    };
    window->showLocationDlg(window.get());
    EXPECT_EQ(runs, 0);
    w->project->status.stitchState = 9;
    answer = QDialog::Rejected;
    const double before = w->project->metadata.location.block.latitude;
    window->showLocationDlg(window.get());
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(w->project->metadata.location.block.latitude, before);
    // The examples use the decimal comma, and the text is compared whole. fromUtf8 is needed for
    // the degree signs, which are not ASCII.
    EXPECT_EQ(longitudeTip, QString::fromUtf8("Zum Beispiel:\n-74,0445 oder\nW74° 2' 40,2\" oder\n74° 2,670' W oder\nW 74 2 40,2"));
    answer = QDialog::Accepted;
    window->showLocationDlg(window.get());
    EXPECT_EQ(w->project->metadata.location.block.latitude, accepted);
}

} // namespace
