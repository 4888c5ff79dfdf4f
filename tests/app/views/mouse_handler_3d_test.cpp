// The multi-row views' handler: presses, releases, double clicks, the wheel and the turn.
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/views/renderer_2d.h"
#include "engine/document/editor_colors.h"
#include "engine/document/global_config.h"
#include "engine/document/layers/layer_images.h"
#include "engine/geometry/image_distortion.h"
#include "support/view_documents.h"
#include "tests/app/views/panorama_view_fixture.h"

#include <QSlider>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using cbl::EditorColors;
using vxtest::Pose;

using vxtest::ring;

// Adds helpers to the base fixture that turn thumbnails and image pixels into whole window pixels,
// the coordinates in which the handler takes its mouse events.
class PanoramaView : public vxtest::PanoramaViewTest {
protected:
    // The window point of the middle of thumbnail i of the overview.
    QPoint thumb(int i)
    {
        // Thumbnail rectangles are in the coordinates of the scrolled content, so both scroll
        // values are subtracted to get a point the handler would receive.
        const cbl::_trect r = overview().getThumbPosition(multi, i, 0);
        return {(r.left + r.right) / 2 - view().scrollValue(true), (r.top + r.bottom) / 2 - view().scrollValue(false)};
    }
    // Thumbnail points are asked for only after a layout; the tests run this first, directly or
    // through cloud().
    void layOut() { window->renderer->SizeUpdate(&view()); }
    // Five pixels inside the lower right corner. The tests that use it count on no thumbnail
    // reaching that far.
    QPoint emptySpace() const { return {viewport().width() - 5, viewport().height() - 5}; }
    QPoint at(cbl::InputImage* image, double px, double py)
    {
        // px and py are pixels of the image, projected through its pose into the current view. The
        // rounding moves the point by up to half a pixel, which is why tests on angles allow a
        // tolerance.
        const cbl::_t2DR p = onView(image, px, py);
        return {int(std::lround(p.x)), int(std::lround(p.y))};
    }
    cbl::_trect dblClick(QPoint p)
    {
        cbl::_trect r;
        handler->ButtonDblClick(p.x(), p.y(), r);
        // The double click answers with posted messages, so they are delivered here and a test can
        // look at posted.types right after the call.
        deliverPosted();
        return r;
    }
    // Every image loose but those at the start, then the overview laid out.
    void cloud(const std::vector<int>& loose)
    {
        vxtest::alignAsCloud(*multi, loose, 50.0);
        layOut();
        // ASSERT_EQ needs a function returning void, and on failure it ends this helper, not the
        // test that called it.
        ASSERT_EQ(overview().looseImages, loose);
    }
};

// A notch of 120 divides the field of view by 1.048 and one of -120 multiplies it: 100 becomes
// 104.8, 90 becomes 94.32. The result stays within 5 and 165. The same event brings yaw into one
// full circle (370 to 10, -20 to 340) and pitch to at most 90, but a delta of zero leaves even a
// yaw of 370 as it is.
TEST_F(PanoramaView, SphericalWheelZoomsWithinTheCameraLimits)
{
    sphere(ring(), 5, 1);
    struct Case {
        double fov, yaw, pitch;
        int delta;
        double fovAfter, yawAfter, pitchAfter;
    } cases[] = {
        {115, 180, 0, 120, 115 / 1.048, 180, 0},
        {100, 180, 0, -120, 104.8, 180, 0},
        {5, 180, 0, 120, 5, 180, 0},      // at the lower limit
        {165, 180, 0, -240, 165, 180, 0}, // at the upper one
        {90, 370, 0, 120, 90 / 1.048, 10, 0},
        {90, -20, 95, -120, 94.32, 340, 90},
        {90, 370, 0, 0, 90, 370, 0}, // no delta, no change
    };
    for (const Case& c : cases) {
        cbl::VirtualCamera& cam = camera();
        // Angles and field of view are all written anew for each case, so no case depends on what
        // the wheel did in the one before.
        cam.fov = c.fov;
        cam.yaw = c.yaw;
        cam.pitch = c.pitch;
        const cbl::_trect r = wheel(c.delta);
        EXPECT_NEAR(cam.fov, c.fovAfter, 1e-9) << c.fov << " " << c.delta;
        EXPECT_NEAR(cam.yaw, c.yawAfter, 1e-9) << c.yaw;
        EXPECT_NEAR(cam.pitch, c.pitchAfter, 1e-9);
        EXPECT_EQ(r.right, viewport().width()); // the whole view
    }
}

TEST_F(PanoramaView, OverviewWheelScrollsAndFlatWheelZoomsInSteps)
{
    sphere(ring(), 1, 0);
    // The vertical scroll position starts at 100. A tenth of the delta is scrolled, so -120 leads
    // to 112; 119 then takes 11 off and gives 101, where rounding would have given 100.
    content(4000, 4000, 0, 100);
    wheel(-120);
    EXPECT_EQ(view().scrollValue(false), 112);
    wheel(119); // -11.9 truncated toward zero
    EXPECT_EQ(view().scrollValue(false), 101);

    showTab(2);
    // Small deltas add up until they make a full 120: the first 60 reports nothing, the second
    // reports one step. That step uses the sum up, otherwise the following -120 would only cancel
    // it and event 33 would not be counted.
    wheel(60);
    EXPECT_EQ(count(32), 0);
    wheel(60);
    EXPECT_EQ(count(32), 1);
    wheel(-120);
    EXPECT_EQ(count(33), 1);
}

TEST_F(PanoramaView, ControlWheelInTheOverviewMovesTheThumbnailSliderByPages)
{
    sphere(ring(), 1, 0);
    // The main window sets the program's colours and settings up: they are put back after.
    const cbl::_CONFIG config = cbl::globalConfig;
    const int thumbSize = cbl::ThumbnailRenderer::thumbSize;
    // The order of these values must match the pointers in colourFields below, because they are
    // restored by index.
    const uint32_t colours[] = {EditorColors::editor_background, EditorColors::img_selected_inv,
                                EditorColors::drag_line,         EditorColors::img_hover,
                                EditorColors::grid,              EditorColors::grid_active,
                                EditorColors::thumb_text_color};
    const bool flags[] = {EditorColors::img_selected, EditorColors::img_selected_pale,
                          EditorColors::img_selected_inv_pale};
    const int profile = EditorColors::current_profile;
    auto main = std::make_unique<VexoraQT>();
    // The handler reaches the slider through this global pointer, so it has to be set before the
    // first wheel event.
    PanoMain = main.get();
    QSlider* slider = main->viewSlider;
    slider->setValue(200);
    const int page = slider->pageStep();
    // With a page of zero the expected value would be 200 in every case and the loop would prove
    // nothing.
    ASSERT_GT(page, 0);
    // Any delta moves at least one page: 60 gives one page just as a full notch would, and 240
    // gives two. The sign sets the direction, with zero counted as upwards.
    const struct {
        int delta, pages;
    } cases[] = {{60, 1}, {-60, -1}, {240, 2}, {-120, -1}, {0, 1}};
    for (const auto& c : cases) {
        // Back to 200 each time, so that the pages of the cases do not add up and the slider keeps
        // room on both sides.
        slider->setValue(200);
        // The 2 is the Control key, as in the selection cases further down, where 1 is Shift.
        wheel(c.delta, 2);
        EXPECT_EQ(slider->value(), 200 + c.pages * page) << c.delta;
    }
    EXPECT_EQ(view().scrollValue(false), 0); // not scrolled with Control
    // Cleared before the window is destroyed, so the global pointer never refers to a dead object.
    PanoMain = nullptr;
    main.reset();
    // Restored only after the window is gone, so nothing done during its destruction can overwrite
    // the values again. Without this, later tests in the same process would run with the window's
    // settings.
    cbl::globalConfig = config;
    cbl::ThumbnailRenderer::thumbSize = thumbSize;
    uint32_t* colourFields[] = {&EditorColors::editor_background, &EditorColors::img_selected_inv,
                                &EditorColors::drag_line,         &EditorColors::img_hover,
                                &EditorColors::grid,              &EditorColors::grid_active,
                                &EditorColors::thumb_text_color};
    // The bound has to equal the length of both arrays; a colour added to one must be added to the
    // other and counted here.
    for (size_t i = 0; i < 7; ++i)
        *colourFields[i] = colours[i];
    EditorColors::img_selected = flags[0];
    EditorColors::img_selected_pale = flags[1];
    EditorColors::img_selected_inv_pale = flags[2];
    EditorColors::current_profile = profile;
}

// The speed follows the distance between the press and the cursor, not the movement itself. With
// the cursor held 50 pixels to the right, the view turns 5 degrees per second, and 50 ticks make
// up one second: yaw goes from 180 to 185.
TEST_F(PanoramaView, HeldButtonTurnsTheViewByATenthDegreePerPixelAndSecond)
{
    sphere(ring(), 5, 1);
    for (int m : {0, 3, 4, 5, 7, 8}) {
        mode(m);
        cbl::VirtualCamera& cam = camera();
        cam.yaw = 180;
        cam.pitch = 0;
        // The last argument is the button; 2 is the right one, which turns the view in the editing
        // modes too.
        press(*handler, 300, 200, 0, 2);
        EXPECT_TRUE(handler->renderTimer->running()) << m;
        EXPECT_EQ(lastCursor(), 3);
        cbl::_trect r;
        handler->MouseMove(350, 200, r, 8);
        ticks(50);
        EXPECT_NEAR(cam.yaw, 185, 1e-9) << m;
        EXPECT_NEAR(cam.pitch, 0, 1e-9);
        // Clears what the press and the ticks reported, so that the count below belongs to the
        // release alone.
        host.clear();
        release(*handler, 350, 200, 0, 2);
        EXPECT_FALSE(handler->renderTimer->running());
        EXPECT_EQ(count(6), 1) << "one thumbnail refresh after the turn";
        EXPECT_FALSE(handler->viewTurned);
    }

    // Upwards, never beyond 90.
    mode(0);
    cbl::VirtualCamera& cam = camera();
    cam.pitch = 0;
    press(*handler, 300, 200, 0, 2);
    cbl::_trect r;
    // The cursor is 50 pixels above the press, and upwards raises the pitch: 5 degrees after one
    // second.
    handler->MouseMove(300, 150, r, 8);
    ticks(50);
    EXPECT_NEAR(cam.pitch, 5, 1e-9);
    // Another second would lead to 93, so the limit must cut in. The exact comparison below holds
    // because the pitch is set to the limit itself.
    cam.pitch = 88;
    ticks(50);
    EXPECT_EQ(cam.pitch, 90);
    // A left press outside the editing modes turns as well; losing the focus stops it.
    release(*handler, 300, 150, 0, 2);
    press(*handler, 300, 200);
    EXPECT_TRUE(handler->renderTimer->running());
    cbl::_trect d;
    handler->Deactivate(d);
    EXPECT_FALSE(handler->renderTimer->running());
    // Without a turn the release refreshes nothing.
    host.clear();
    release(*handler, 300, 200);
    EXPECT_EQ(count(6), 0);
}

// The turn is worked out from the time that passed, not from the number of ticks, so ten ticks on
// a standing clock change nothing.
TEST_F(PanoramaView, TurnTicksOnlyInTheSphericalTabAndSurviveAClockThatStands)
{
    sphere(ring(), 5, 1);
    cbl::VirtualCamera& cam = camera();
    press(*handler, 300, 200, 0, 2);
    cbl::_trect r;
    handler->MouseMove(250, 200, r, 8);
    ticks(10, 0); // no time passed
    EXPECT_EQ(cam.yaw, 180);
    // The button is still held here. The ticks go on, but the camera must not move while another
    // tab is shown.
    showTab(2);
    ticks(10);
    EXPECT_EQ(cam.yaw, 180);
    showTab(1);
    // A new press starts the turn afresh from a known state; 50 pixels to the left for one second
    // then gives 180 - 5 = 175.
    release(*handler, 250, 200, 0, 2);
    press(*handler, 300, 200, 0, 2);
    handler->MouseMove(250, 200, r, 8);
    ticks(50);
    EXPECT_NEAR(cam.yaw, 175, 1e-9);
}

// The image is 100 x 75 pixels. Near a corner the press gives action 0, in the middle action 1,
// and a press beside the image clears the current one. The reported text begins with the index of
// the image hit, or -1.
TEST_F(PanoramaView, SphericalPressChoosesAnImageAndWhatTheDragDoes)
{
    sphere({{180, 0, 0, 60}}, 5, 1);
    cbl::InputImage* image = doc->images[0];
    mode(3);
    // 5 % of the smaller side (75) from both edges of the top-left corner.
    press(*handler, at(image, 3.75, 3.75).x(), at(image, 3.75, 3.75).y());
    EXPECT_EQ(handler->dragAction, 0);
    EXPECT_EQ(lastCursor(), 8);
    EXPECT_EQ(editor().current, 0);
    EXPECT_TRUE(image->selected);
    EXPECT_EQ(lastText(16), L"0 0 0");
    // Ends the drag before the next press; where the button is released does not matter to these
    // checks.
    release(*handler, 0, 0);

    press(*handler, at(image, 50, 37.5).x(), at(image, 50, 37.5).y());
    EXPECT_EQ(handler->dragAction, 1);
    EXPECT_EQ(lastCursor(), 3);
    EXPECT_NEAR(handler->pressYaw, 180, 1e-12);
    EXPECT_NEAR(handler->pressFov, 60, 1e-12);
    // pressPan and pressTilt are in radians, so yaw 180 is pi. The tolerance covers the rounding
    // to a whole window pixel, while pressYaw and pressFov are taken from the image and are exact.
    EXPECT_NEAR(handler->pressPan, M_PI, 0.01);
    EXPECT_NEAR(handler->pressTilt, 0, 0.01);
    EXPECT_FALSE(handler->renderTimer->running()) << "editing presses do not turn";
    release(*handler, 0, 0);

    host.clear();
    press(*handler, 3, 3); // the view's corner shows no image
    EXPECT_EQ(lastCursor(), 2);
    EXPECT_EQ(lastText(16), L"-1 0 0");
    EXPECT_EQ(editor().current, -1);
    release(*handler, 0, 0);

    mode(4);
    press(*handler, at(image, 50, 37.5).x(), at(image, 50, 37.5).y());
    EXPECT_EQ(lastCursor(), 0);
}

// Layers know a third zone. The margin is 5 % of the smaller side, here 5 of 100 pixels: (3, 50)
// and (100, 3) lie near one edge only and give action 2, (4, 4) lies near two and gives the
// corner's action 0, and the middle gives 1.
TEST_F(PanoramaView, SphericalPressNearALayerEdgeResizesIt)
{
    sphere({{180, 0, 0, 60}}, 5, 1);
    if (!doc->layerImages)
        doc->layerImages = new cbl::LayerImages;
    cbl::_LayerImage layer;
    // release() hands the image over to the layer. The list gets a copy of the layer with the same
    // image pointer, so layer.image below still shows what the handler does to it.
    layer.image = vxtest::posedImage(200, 100, {180, 0, 0, 50}).release();
    layer.is3D = true;
    doc->layerImages->list.push_back(layer);
    mode(8);
    auto on = [&](double px, double py) {
        cbl::VirtualCamera& c = camera();
        // Maps from the layer image's pixels to the view's, using the camera as it is at the time
        // of the call.
        const cbl::VXRenderer::Mapper mapper(
            false, layer.image->projection.getMapping(layer.image->dimension(cbl::inputFull)),
            c.getMapping(c.width, c.height, false));
        cbl::_t2DR p{px, py, 0.0};
        // Transforms in place: p holds image pixels before and window pixels after.
        mapper.transform(p);
        return QPoint(int(std::lround(p.x)), int(std::lround(p.y)));
    };
    const struct {
        double px, py;
        int action;
    } cases[] = {{3, 50, 2}, {100, 3, 2}, {100, 50, 1}, {4, 4, 0}};
    for (const auto& c : cases) {
        const QPoint p = on(c.px, c.py);
        press(*handler, p.x(), p.y());
        EXPECT_EQ(editor().current, 0);
        EXPECT_EQ(handler->dragAction, c.action) << c.px << " " << c.py;
        EXPECT_TRUE(layer.image->selected);
        EXPECT_NEAR(handler->pressFov, 50, 1e-12);
        release(*handler, p.x(), p.y());
    }
}

TEST_F(PanoramaView, UnalignedOverviewSelectsLikeAFileBrowser)
{
    sphere(ring(), 1, 0);
    layOut();
    using Sel = std::vector<bool>;
    const Sel none(8, false);
    // Each row is a selection and a focused image, a press, and what both are afterwards. Shift
    // leaves the focus on the anchor and so can be repeated from it. Control moves the focus to an
    // image it adds, but sets it to -1 when it removes one. An unselected anchor gives no range:
    // only the target is selected.
    const struct Case {
        const char* what;
        Sel before;
        int current, keys, target;
        Sel after;
        int currentAfter;
    } cases[] = {
        {"plain on a selected image keeps the others", {0, 1, 1, 1, 0, 0, 0, 0}, 1, 0, 3, {0, 1, 1, 1, 0, 0, 0, 0}, 3},
        {"plain on an unselected one selects it alone", {0, 1, 1, 0, 0, 0, 0, 0}, 1, 0, 5, {0, 0, 0, 0, 0, 1, 0, 0}, 5},
        {"Shift extends from the focused image", {0, 1, 0, 0, 0, 0, 0, 0}, 1, 1, 4, {0, 1, 1, 1, 1, 0, 0, 0}, 1},
        {"Shift backwards", {0, 0, 0, 0, 0, 1, 0, 0}, 5, 1, 2, {0, 0, 1, 1, 1, 1, 0, 0}, 5},
        {"Shift from an unselected anchor", {0, 0, 0, 0, 0, 0, 0, 0}, 5, 1, 2, {0, 0, 1, 0, 0, 0, 0, 0}, 5},
        {"Shift on empty space deselects all", {0, 1, 1, 1, 0, 0, 0, 0}, 1, 1, -1, none, -1},
        {"plain on empty space deselects all", {1, 1, 0, 0, 0, 0, 0, 0}, 1, 0, -1, none, -1},
        {"Control on empty space keeps the selection", {1, 1, 0, 0, 0, 0, 0, 0}, 1, 2, -1, {1, 1, 0, 0, 0, 0, 0, 0}, -1},
        {"Control adds", {1, 0, 0, 0, 0, 0, 0, 0}, 0, 2, 3, {1, 0, 0, 1, 0, 0, 0, 0}, 3},
        {"Control removes", {1, 0, 0, 1, 0, 0, 0, 0}, 3, 2, 3, {1, 0, 0, 0, 0, 0, 0, 0}, -1},
        {"Control removes the last one", {0, 0, 0, 1, 0, 0, 0, 0}, 3, 2, 3, none, -1},
    };
    for (const Case& c : cases) {
        // The state is written directly instead of being built with clicks, so a row depends on
        // nothing but its own press.
        for (size_t i = 0; i < 8; ++i)
            doc->images[i]->selected = c.before[i];
        editor().current = c.current;
        const QPoint p = c.target >= 0 ? thumb(c.target) : emptySpace();
        host.clear();
        const cbl::_trect r = press(*handler, p.x(), p.y(), c.keys);
        EXPECT_EQ(selection(), c.after) << c.what;
        EXPECT_EQ(editor().current, c.currentAfter) << c.what;
        // The drag starts from the focused image, not from the one pressed: after Shift from 1 to
        // 4 it is 1, and after a removal with Control there is none.
        EXPECT_EQ(handler->dragSource, c.currentAfter) << c.what;
        // Rows that leave the selection as it was make no demand on the redraw or on the
        // notification.
        if (c.after != c.before) {
            EXPECT_GT(r.right, r.left) << c.what;
            EXPECT_EQ(count(5), 1) << c.what;
        }
        if (c.target >= 0 && c.after != c.before) {
            const cbl::_trect t = overview().getThumbPosition(multi, c.target, 4);
            EXPECT_LE(r.left, t.left - 2) << c.what; // the redraw covers the pressed thumbnail
            EXPECT_GE(r.right, t.right + 2) << c.what;
        }
        // Released where it was pressed, so the press does not turn into a reordering that would
        // upset the next row.
        release(*handler, p.x(), p.y());
    }
}

// Dropped to the right, the image lands behind the target; dropped to the left, in front of it.
// The index counts places before the image is taken out: 2 dropped on 5 is inserted at 6 and ends
// in the sixth place, right after 5.
TEST_F(PanoramaView, ReleaseOverAnotherThumbnailReordersTheSelectedImages)
{
    sphere(ring(), 1, 0);
    layOut();
    const std::vector<cbl::InputImage*> original(doc->images.begin(), doc->images.end());
    // Gives the present order as indices into the original one, so a row can be read without
    // knowing the pointers.
    auto order = [&] {
        std::vector<int> o;
        for (cbl::InputImage* i : doc->images)
            o.push_back(int(std::find(original.begin(), original.end(), i) - original.begin()));
        return o;
    };
    const struct {
        int from, to;
        std::vector<int> order;
    } cases[] = {
        {2, 5, {0, 1, 3, 4, 5, 2, 6, 7}}, // insertSelectedAt(6)
        {5, 2, {0, 1, 5, 2, 3, 4, 6, 7}}, // insertSelectedAt(2)
        {3, 3, {0, 1, 2, 3, 4, 5, 6, 7}}, // over the start image
        {3, -1, {0, 1, 2, 3, 4, 5, 6, 7}}, // over empty space
    };
    for (const auto& c : cases) {
        doc->images.assign(original.begin(), original.end());
        // With nothing selected, the press selects its own image alone, and only that one is
        // moved.
        for (cbl::InputImage* i : doc->images)
            i->selected = false;
        const QPoint a = thumb(c.from), b = c.to >= 0 ? thumb(c.to) : emptySpace();
        press(*handler, a.x(), a.y());
        EXPECT_EQ(handler->dragSource, c.from);
        const cbl::_trect r = release(*handler, b.x(), b.y());
        EXPECT_EQ(order(), c.order) << c.from << " -> " << c.to;
        const std::vector<int> same{0, 1, 2, 3, 4, 5, 6, 7};
        // A redraw is asked for only if the order really changed.
        EXPECT_EQ(r.right > 0, c.order != same);
        // The drag state is reset after every release, also after one that moved nothing.
        EXPECT_EQ(handler->dragSource, -1);
        EXPECT_EQ(view().pressX, cbl::DisplayProps::kNoPress);
        EXPECT_EQ(lastCursor(), 1);
    }
}

// Images 6 and 7 are loose, so six are connected. Dropping 6 on the aligned image 2 copies the
// whole pose to it, appends it to the connected images and posts message 1751 with its index.
// Drops on a loose image or on a link label change nothing.
TEST_F(PanoramaView, LooseImageDroppedOnAnAlignedOneTakesItsPlaceAndOpensAlignment)
{
    sphere(ring(), 5, 0);
    cloud({6, 7});
    cbl::InputImage* target = doc->images[2];
    cbl::tImageProjection& t = target->projection;
    t.roll = 3;
    t.hFov = 55;
    double* vp[8] = {&t.viewpointYaw, &t.viewpointPitch, &t.viewpoint2, &t.viewpointX,
                     &t.viewpointY,   &t.viewpointZ,     &t.viewpoint6, &t.viewpoint7};
    // Eight different values, 0.5 to 7.5, so that a field left out or mixed up with another in the
    // copy shows.
    for (int i = 0; i < 8; ++i)
        *vp[i] = 0.5 + i;
    t.distortion = new cbl::VXRegistration::ImageDistortion();
    t.distortion->lensType = cbl::VXRegistration::lensFullFrameFisheye;

    // On another loose image, on a link label: nothing.
    press(*handler, thumb(6).x(), thumb(6).y());
    EXPECT_EQ(editor().current, 6);
    release(*handler, thumb(7).x(), thumb(7).y());
    EXPECT_EQ(editor().current, -1);
    // The two yaws still differ, so the drop did not copy the pose of one loose image to the
    // other.
    EXPECT_NE(doc->images[6]->projection.yaw, doc->images[7]->projection.yaw);
    const QPoint over = thumb(2);
    // The label lies over the middle of thumbnail 2, so the same point hits both, and the label
    // has to win. The vector and labelCount are always changed together.
    overview().labels.assign(1, {0, 1, {over.x() - 5, over.y() - 5, over.x() + 5, over.y() + 5}});
    overview().labelCount = 1;
    press(*handler, thumb(6).x(), thumb(6).y());
    release(*handler, over.x(), over.y());
    EXPECT_EQ(editor().current, -1);
    EXPECT_EQ(multi->connectedImages.size(), 6u);
    // Delivered before the check, otherwise a message still waiting in the queue would go
    // unnoticed.
    deliverPosted();
    EXPECT_TRUE(posted.types.empty());

    // With the label gone, the very same drop point now reaches the thumbnail.
    overview().labels.clear();
    overview().labelCount = 0;
    press(*handler, thumb(6).x(), thumb(6).y());
    const cbl::_trect r = release(*handler, over.x(), over.y());
    cbl::tImageProjection& s = doc->images[6]->projection;
    EXPECT_EQ(s.yaw, t.yaw);
    EXPECT_EQ(s.pitch, t.pitch);
    EXPECT_EQ(s.roll, 3);
    EXPECT_EQ(s.hFov, 55);
    const double* sv[8] = {&s.viewpointYaw, &s.viewpointPitch, &s.viewpoint2, &s.viewpointX,
                           &s.viewpointY,   &s.viewpointZ,     &s.viewpoint6, &s.viewpoint7};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(*sv[i], 0.5 + i) << i;
    ASSERT_NE(s.distortion, nullptr);
    // The distortion must be a copy of its own: equal in content, but another object, so that the
    // two images do not share one pointer.
    EXPECT_NE(s.distortion, t.distortion);
    EXPECT_EQ(s.distortion->lensType, cbl::VXRegistration::lensFullFrameFisheye);
    ASSERT_EQ(multi->connectedImages.size(), 7u);
    EXPECT_EQ(multi->connectedImages.back(), doc->images[6]);
    EXPECT_EQ(editor().current, -1);
    EXPECT_EQ(r.right, viewport().width());
    deliverPosted();
    ASSERT_EQ(posted.types, std::vector<int>{1751});
    EXPECT_EQ(posted.first[0], 6);
}

TEST_F(PanoramaView, DoubleClickOpensTheControlPointEditorOnceAligned)
{
    sphere(ring(), 5, 0);
    // Images 2 to 7 are connected. The label of connected images 1 and 3 must therefore post 3 and
    // 5, the indices in the document.
    cloud({0, 1}); // connected image k is image k + 2
    const QPoint label(200, 300);
    overview().labels.assign(2, {1, 3, {label.x() - 10, label.y() - 5, label.x() + 10, label.y() + 5}});
    // A rectangle whose right side is left of its left side contains no point even with the edges
    // included, so the search must pass over this label and find the second one.
    overview().labels[0] = {0, 2, {0, 0, -1, -1}};
    overview().labelCount = 2;
    dblClick({label.x() + 10, label.y() + 5}); // edges included
    ASSERT_EQ(posted.types, std::vector<int>{1750});
    EXPECT_EQ(posted.first.back(), 3);
    EXPECT_EQ(posted.second.back(), 5);

    overview().labels.clear();
    overview().labelCount = 0;
    dblClick(thumb(4));
    ASSERT_EQ(posted.types.size(), 2u);
    EXPECT_EQ(posted.first.back(), 4);
    // A thumbnail names only one image; -1 stands for the missing partner.
    EXPECT_EQ(posted.second.back(), -1);

    dblClick(emptySpace());
    // The next click only tests the panel if it is really shown.
    ASSERT_TRUE(panel().active);
    dblClick({viewport().width() - 3, 3}); // the help panel
    // posted.types keeps growing through the test, so an unchanged size of 2 means that neither
    // click posted anything.
    EXPECT_EQ(posted.types.size(), 2u);

    // In this state the same double click that worked above posts nothing more.
    doc->status->stitchState = 1;
    layOut();
    dblClick(thumb(4));
    EXPECT_EQ(posted.types.size(), 2u);
}

TEST_F(PanoramaView, FlatPressesHorizonCropAndScrolling)
{
    sphere(ring(), 5, 2);
    // Horizon: the panorama covers 400 x 200 of the window.
    mode(7);
    content(400, 200);
    press(*handler, 200, 100);
    EXPECT_GE(handler->pressPan, 0);
    EXPECT_EQ(lastCursor(), 0);
    release(*handler, 200, 100);
    // Outside the 400 x 200 panorama there is no angle to take hold of, which pressPan marks with
    // -1.
    press(*handler, 600, 400);
    EXPECT_EQ(handler->pressPan, -1.0);
    EXPECT_EQ(lastCursor(), 2);
    release(*handler, 600, 400);

    // Crop edges: 3 pixels beside the upper edge grab it, 4 do not.
    mode(5);
    content(viewport().width(), viewport().width() / 2);
    multi->section = {60, 300, -30, 40};
    cbl::_tpointd B0, B1;
    // Asks the renderer for the corners of the drawn crop band, so the test presses where the edge
    // really appears instead of repeating the calculation.
    cbl::Renderer2D::getCropBand(multi, &view(), viewport().width(), viewport().height(), &B0, &B1, 2);
    const int x = int((B0.x + B1.x) / 2), top = int(B1.y);
    // Keeps the presses above the edge, up to 4 pixels away, inside the window.
    ASSERT_GT(top, 10);
    const struct {
        int dy, edge;
    } cases[] = {{3, 2}, {-3, 2}, {0, 2}, {4, -1}, {-4, -1}};
    for (const auto& c : cases) {
        host.clear();
        // x is halfway along the edge, so the side edges stay out of reach and only the distance
        // from the upper one decides.
        press(*handler, x, top + c.dy);
        EXPECT_EQ(handler->cropEdge, c.edge) << c.dy;
        if (c.edge == 2) {
            EXPECT_EQ(lastCursor(), 5);
        }
        release(*handler, x, top + c.dy);
        EXPECT_EQ(handler->cropEdge, -1);
    }

    // The right button starts scrolling.
    mode(3);
    // Set beforehand, so that the check below shows the press clearing it.
    view().hoverImage = 2;
    press(*handler, 100, 100, 0, 2);
    EXPECT_EQ(lastCursor(), 0);
    EXPECT_EQ(view().hoverImage, -1);
}

TEST_F(PanoramaView, EditModeKeepsItsModesAndClearsTheSelection)
{
    sphere(ring(), 5, 1);
    // Each pair is the mode asked for and the one that results: 3, 4, 5, 7 and 8 are kept, while
    // 6, 1 and 11 fall back to 0. The selection is cleared in both cases.
    for (const auto& c : std::vector<std::pair<int, int>>{{3, 3}, {4, 4}, {5, 5}, {7, 7}, {8, 8}, {6, 0}, {1, 0}, {11, 0}}) {
        doc->images[2]->selected = true;
        editor().current = 2;
        mode(c.first);
        EXPECT_EQ(handler->mode, c.second) << c.first;
        EXPECT_FALSE(doc->images[2]->selected);
        EXPECT_EQ(editor().current, -1);
    }
}

// MouseLeave fills the rectangle only if an image was hovered; otherwise it stays empty, as on the
// first call. In tab 0 it leaves both hoverImage and the rectangle alone.
TEST_F(PanoramaView, LeavingTheViewRedrawsOnlyWhenSomethingWasHovered)
{
    sphere(ring(), 5, 1);
    cbl::_trect r;
    handler->MouseLeave(r);
    EXPECT_EQ(r.right, 0);
    view().hoverImage = 3;
    handler->MouseLeave(r);
    EXPECT_EQ(view().hoverImage, -1);
    EXPECT_EQ(r.right, viewport().width());
    showTab(0);
    view().hoverImage = 3;
    // A fresh rectangle, because r still holds the full width from the call before.
    cbl::_trect o;
    handler->MouseLeave(o);
    EXPECT_EQ(view().hoverImage, 3);
    EXPECT_EQ(o.right, 0);
}

} // namespace
