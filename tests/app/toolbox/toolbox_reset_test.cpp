// The toolbox's reset in every mode that keeps a snapshot: what was changed since entering the
// mode comes back from the real snapshot, and the common end runs once per press.
#include "tests/app/toolbox/toolbox_fixture.h"

#include "app/toolbox/toolbox_exposure.h"
#include "engine/document/input_image.h"
#include "engine/geometry/exposure_correction.h"
#include "engine/singlerow/overlap.h"

#include <QSlider>

#include <functional>

namespace vxtest {
namespace {

class ResetEveryMode : public ToolboxTest {
protected:
    // A stitched single-row window of two images joined by one overlap, in the given mode.
    RecordingSingleRow* stitchedInMode(cbl::tPanoEditMode mode)
    {
        MDIChildWin* w = openWindow(0);
        RecordingSingleRow* doc = useRecordingSingleRow(w);
        addImage(doc, 40, 30);
        addImage(doc, 40, 30, 20);
        doc->overlaps.push_back(new cbl::singlerow::Overlap());
        w->project->status.stitchState = 20; // stitched, so that every mode can be entered
        w->project->editor->enterEditMode(mode, 0);
        EXPECT_EQ(w->project->editor->mode, mode);
        return doc;
    }
};

TEST_F(ResetEveryMode, EachModeGetsItsSnapshotBackAndEndsOnce)
{
    using Doc = RecordingSingleRow;
    struct Case {
        cbl::tPanoEditMode mode;
        std::function<void(Doc*)> change;
        std::function<void(Doc*)> expectBack;
    };
    const Case cases[] = {
        {cbl::editAlign,
         [](Doc* d) {
             d->images[1]->projection.yaw = 25;
             d->images[1]->workImage->overlapWidth = 3;
         },
         [](Doc* d) {
             EXPECT_EQ(d->images[1]->projection.yaw, 0);
             EXPECT_EQ(d->images[1]->workImage->overlapWidth, 20);
         }},
        {cbl::editHorizon, [](Doc* d) { d->images[0]->projection.roll = 300; },
         [](Doc* d) { EXPECT_EQ(d->images[0]->projection.roll, 0); }},
        {cbl::editExposure,
         [](Doc* d) {
             d->images[1]->projection.exposure->imageExposure = 2.5;
             d->images[1]->projection.exposure->imageWB[0] = 1.4;
         },
         [](Doc* d) {
             EXPECT_EQ(d->images[1]->projection.exposure->imageExposure, 1.0);
             EXPECT_EQ(d->images[1]->projection.exposure->imageWB[0], 1.0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        Doc* doc = stitchedInMode(c.mode);
        ASSERT_EQ(doc->images.size(), 2u);
        ASSERT_NE(doc->images[1]->projection.exposure, nullptr);
        c.change(doc);
        doc->calls.clear();
        sink.types.clear();
        Toolbox->on_ResetButton_clicked();
        c.expectBack(doc);
        EXPECT_EQ(std::count(doc->calls.begin(), doc->calls.end(), "SizeUpdate"), 1);
        EXPECT_EQ(sink.count(1711), 1);
        // The snapshot stays: a second press gives the same state back again.
        c.change(doc);
        Toolbox->on_ResetButton_clicked();
        c.expectBack(doc);
    }
}

TEST_F(ResetEveryMode, ExposureSlidersMovedInTheModeAreUndone)
{
    RecordingSingleRow* doc = stitchedInMode(cbl::editExposure);
    MDIChildWin* w = active();
    ASSERT_NE(w, nullptr);
    double& offset = w->project->options.panoConfig.exposureOffset;
    const double entered = offset;
    Toolbox->exposureTool->ui.manualOverallEVBar->setValue(int(entered) + 40);
    waitPastApplyDelay();
    ASSERT_NE(offset, entered);
    Toolbox->on_ResetButton_clicked();
    EXPECT_EQ(offset, entered);
    (void)doc;
}

} // namespace
} // namespace vxtest
