// What OK and Ready do to the document: the crop of a single-row panorama with its history
// record, and Ready's re-blend, straightening of an imported panorama and the stitch steps.
#include "tests/app/toolbox/overlap_panel_fixture.h"

#include "app/imagemanager/im_tree_item.h"
#include "app/imagemanager/im_tree_model.h"
#include "app/imagemanager/im_tree_widget.h"
#include "app/imagemanager/image_manage_widget.h"
#include "app/toolbox/toolbox_finish.h"
#include "engine/document/editing/img_history.h"
#include "engine/geometry/matrix4x4.h"
#include "engine/geometry/virtual_camera.h"
#include "engine/imaging/editing/pano_image.h"

#include <QSlider>
#include <QTimer>

#include <cstring>

namespace vxtest {
namespace {

// Records the straightenings and the stitch steps Ready asks for, in order.
struct StepRecorder {
    // The replacement hooks capture nothing and reach the recorder through this pointer, so one
    // recorder can be in place at a time: a second would redirect the calls to itself and leave
    // null behind when destroyed.
    static inline StepRecorder* current = nullptr;
    std::vector<std::string> steps;
    std::vector<int> kinds;
    // Default member initializers run before the constructor body, so these three copies hold the
    // hooks as they were before the body replaces them.
    decltype(toolbox_finish::straightenHorizon) savedStraighten = toolbox_finish::straightenHorizon;
    decltype(toolbox_finish::stitchPartial) savedStitch = toolbox_finish::stitchPartial;
    decltype(toolbox_finish::renderPanorama) savedRender = toolbox_finish::renderPanorama;
    StepRecorder()
    {
        current = this;
        toolbox_finish::straightenHorizon = [](cbl::InputImage*, cbl::_tFOVSection&, cbl::tTransformType kind) {
            current->steps.push_back("straighten");
            current->kinds.push_back(int(kind));
        };
        toolbox_finish::stitchPartial = [] { current->steps.push_back("stitchPartial"); };
        toolbox_finish::renderPanorama = [] { current->steps.push_back("render"); };
    }
    // The hooks are globals that outlive the fixture, so they have to be put back or a later test
    // in the same program would call into a destroyed recorder.
    ~StepRecorder()
    {
        toolbox_finish::straightenHorizon = savedStraighten;
        toolbox_finish::stitchPartial = savedStitch;
        toolbox_finish::renderPanorama = savedRender;
        current = nullptr;
    }
};

class ToolboxFinish : public OverlapPanelTest {
protected:
    // As a fixture member it is built before SetUp and destroyed after TearDown, so the hooks stay
    // replaced for as long as the main window exists.
    StepRecorder steps;

    // Reads a record as nine 32-bit values: the record kind, then x and y of the four corners. The
    // record must hold at least 36 bytes, since the copy does not check its length.
    static std::vector<int32_t> valuesOf(const unsigned char* record)
    {
        std::vector<int32_t> v(9);
        std::memcpy(v.data(), record, 36);
        return v;
    }
    // An imported panorama spanning 360 degrees whose first image sits at yaw, pitch, roll.
    cbl::singlerow::PanoramaSingleRow* imported(MDIChildWin* w, double yaw, double pitch, double roll)
    {
        // The window must come from openWindow(0) and still be without images: another kind of
        // document makes the cast null, and images[0] below has to be the image added here.
        auto* doc = dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(w->project->document);
        addImage(doc, 200, 100);
        doc->imported = true;
        doc->cropRect[0] = 0;
        doc->cropRect[1] = 360;
        doc->cropRect[2] = -90;
        doc->cropRect[3] = 90;
        cbl::tImageProjection& p = doc->images[0]->projection;
        p.yaw = yaw;
        p.pitch = pitch;
        p.roll = roll;
        return doc;
    }
};

TEST_F(ToolboxFinish, CropOkRecordsEachCropAndReturnsToImageSelection)
{
    MDIChildWin* w = openWindow(0);
    auto* doc = dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(w->project->document);
    addImage(doc, 60, 40);
    addImage(doc, 60, 40, 50);
    w->project->status.stitchState = 1;
    w->project->editor->mode = cbl::editFinish;
    // Deliberately past the end: with two images the last valid index is 1, so 5 has to be
    // clamped.
    w->project->editor->current = 5;
    Toolbox->SetMode(cbl::editFinish, taCrop);
    Toolbox->show();
    w->showImageManager();
    ASSERT_NE(w->imageManager, nullptr);
    w->imageManager->rearrangeItems();
    ASSERT_EQ(w->imageManager->imageTree->treeModel()->rootItem()->childCount(), 1);
    // The manager's item of the image: replaced when the window refreshes it.
    const auto itemOfLast = [&] { return w->imageManager->imageTree->treeModel()->rootItem()->child(0)->child(1); };
    ASSERT_NE(itemOfLast(), nullptr);
    // A mark under a role of the test's own. An item that was merely updated would still hold it;
    // a newly built one does not.
    itemOfLast()->setData(5, Qt::UserRole + 77, QStringLiteral("old"));

    // Four corners as x, y pairs, going round from the top left. The half pixel in 4.5 shows
    // whether fractions survive in the record.
    doc->crop = {4.5, 4, 50, 4, 50, 30, 4.5, 30};
    w->project->status.modified = false;
    Toolbox->on_OkButton_clicked();
    cbl::ImgHistory& history = *doc->images[0]->history;
    ASSERT_EQ(history.records.size(), 1u);
    EXPECT_EQ(cbl::ImgHistory::sizeOf(history.records[0]), 36u);
    // Coordinates are stored in 1/256 pixel: 4.5 becomes 1152, 4 becomes 1024, 50 becomes 12800
    // and 30 becomes 7680.
    EXPECT_EQ(valuesOf(history.records[0]),
              (std::vector<int32_t>{cbl::histCrop, 1152, 1024, 12800, 1024, 12800, 7680, 1152, 7680}));
    EXPECT_LT(doc->images[0]->workImage->width, 60) << "the working image is cropped";
    EXPECT_EQ(w->project->editor->mode, cbl::editImageOrder);
    EXPECT_EQ(w->project->editor->current, 1) << "clamped to the last image";
    EXPECT_FALSE(itemOfLast()->holds(5, Qt::UserRole + 77)) << "the manager's entry is rebuilt";
    EXPECT_TRUE(w->project->status.modified);
    EXPECT_FALSE(Toolbox->isVisible());

    // This rectangle is given in the already cropped image, about 45 by 26 pixels, and lies inside
    // it. The mode is set again because the first press left the finish mode.
    doc->crop = {2, 2, 20, 2, 20, 10, 2, 10};
    Toolbox->SetMode(cbl::editFinish, taCrop);
    Toolbox->on_OkButton_clicked();
    EXPECT_EQ(history.records.size(), 2u) << "one record per press";
}

TEST_F(ToolboxFinish, ACropThatCannotBeMadeLeavesNoRecord)
{
    MDIChildWin* w = openWindow(0);
    auto* doc = dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(w->project->document);
    addImage(doc, 60, 40);
    // With zero for each coordinate the corners coincide, so there is no area to cut out.
    doc->crop = {};
    Toolbox->SetMode(cbl::editFinish, taCrop);
    Toolbox->on_OkButton_clicked();
    EXPECT_TRUE(doc->images[0]->history->records.empty()) << "a reload would crop what never was";
    EXPECT_EQ(doc->images[0]->workImage->width, 60);
}

TEST_F(ToolboxFinish, ReadyReblendsAPendingChangeBeforeTheStitchGoesOn)
{
    MDIChildWin* w = openWindow(0);
    singleRow(w, 2, 200);
    Toolbox->blendTool->formUpdate(w->project);
    // Blends go into the same list as the stitch steps, which lets one comparison check their
    // order.
    recorder.onBlend = [&] { steps.steps.push_back("blend"); };
    Toolbox->blendTool->blendWidthBar->setValue(30);
    // The change must still be waiting here; had the timer already fired, the blend in the list
    // would not prove that Ready triggered it.
    ASSERT_TRUE(Toolbox->blendTool->blendTimer->isActive());
    Toolbox->on_ReadyButton_clicked();
    EXPECT_EQ(steps.steps, (std::vector<std::string>{"blend", "stitchPartial"}));
    // The callback refers to this fixture, so it is dropped before teardown.
    recorder.onBlend = nullptr;
}

TEST_F(ToolboxFinish, ReadyStraightensAnImportedPanoramaOnlyWhenItIsOff)
{
    struct Case {
        double yaw, pitch, roll;
        bool horizonFlag;
        std::vector<int> kinds;
    };
    // Yaw 180 with pitch 0 counts as level and asks for nothing. A deviation in either angle asks
    // for one straightening, of kind 4 with the horizon flag set and kind 2 without it.
    const Case cases[] = {
        {180, 0, 0, false, {}},
        {190, 0, 0, true, {4}},
        {190, 0, 0, false, {2}},
        {180, 3, 0, false, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.yaw) + " " + std::to_string(c.pitch));
        steps.steps.clear();
        steps.kinds.clear();
        MDIChildWin* w = openWindow(0);
        auto* doc = imported(w, c.yaw, c.pitch, c.roll);
        w->project->options.panoConfig.horizonFlag = c.horizonFlag;
        double before[16];
        // One is added on the diagonal (i = 0, 5, 10, 15), so element 5 is 1.5 while element 1 is
        // 0.1. The matrix is not symmetric, so multiplying in the wrong order gives a different
        // result.
        for (int i = 0; i < 16; ++i)
            doc->importedRotation[i] = before[i] = 0.1 * i + (i % 5 == 0);
        Toolbox->SetMode(cbl::editHorizon, taNone);
        Toolbox->on_ReadyButton_clicked();
        EXPECT_EQ(steps.kinds, c.kinds);
        EXPECT_EQ(w->project->keepStoredOutput, !c.kinds.empty());
        const cbl::tImageProjection& p = doc->images[0]->projection;
        EXPECT_EQ(p.yaw, 180);
        EXPECT_EQ(p.pitch, c.kinds.empty() ? c.pitch : 0.0);
        if (c.kinds.empty()) {
            // Without a correction the matrix must be untouched to the last bit, hence the byte
            // comparison instead of a tolerance.
            EXPECT_EQ(std::memcmp(doc->importedRotation, before, sizeof before), 0);
            continue;
        }
        // The view matrix turned from the left by the correction.
        constexpr double toRad = cbl::kPi / 180.0;
        cbl::tmatrix4x4 old;
        std::memcpy(old.m, before, sizeof before);
        // The angles come from the case because the projection has been reset by now. Yaw 190
        // gives a turn of 10 degrees, about 0.1745 radians; pitch 3 gives about 0.0524.
        const cbl::tmatrix4x4 expected =
            cbl::VirtualCamera::getWorldTransform(nullptr, (c.yaw - 180) * toRad, c.pitch * toRad, 0) * old;
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(doc->importedRotation[i], expected.m[i], 1e-12) << i;
    }
}

TEST_F(ToolboxFinish, ReadyGoesOnByTheAction)
{
    struct Case {
        const char* what;
        cbl::tPanoEditMode mode;
        toolboxAction action;
        bool importedDocument;
        std::vector<std::string> steps;
    };
    // Mode and action decide together: taStitchRender stitches and renders from the horizon panel
    // but does nothing from the exposure panel, and taRender on the horizon panel straightens
    // without a render step.
    const Case cases[] = {
        {"import horizon", cbl::editHorizon, taStitchRender, true, {"straighten", "stitchPartial", "render"}},
        {"horizon, normal", cbl::editHorizon, taStitch, true, {"straighten", "stitchPartial"}},
        {"horizon, render", cbl::editHorizon, taRender, true, {"straighten"}},
        {"other panel", cbl::editExposure, taStitch, false, {"stitchPartial"}},
        {"other panel, import", cbl::editExposure, taStitchRender, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        steps.steps.clear();
        MDIChildWin* w = openWindow(0);
        // Yaw 200 is 20 degrees off centre, so the horizon cases do have something to straighten.
        if (c.importedDocument)
            imported(w, 200, 0, 0);
        else
            addImage(w->project->document, 40, 30);
        Toolbox->SetMode(c.mode, c.action);
        Toolbox->on_ReadyButton_clicked();
        // Comparing whole lists also catches a surplus step or a wrong order.
        EXPECT_EQ(steps.steps, c.steps);
    }
}

} // namespace
} // namespace vxtest
