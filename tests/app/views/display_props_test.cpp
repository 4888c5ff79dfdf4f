/*
 * Checks how the view state turns panorama coordinates into window pixels and which scrollable
 * size it announces. No real window is involved: a recording host fills the interface slots,
 * supplies the scroll position for a window pointer and logs the scroll calls. A test sets the
 * scroll, builds a DisplayProps and reads back either rectangles or the log. Zoom is a
 * whole-number step: z >= 0 divides by z + 1, and z < 0 multiplies by 1 - z. The log outlives a
 * single call, so it is cleared before each published size is measured.
 */
#include "app/views/display_props.h"

#include "app/views/preview_renderer.h"
#include "engine/document/global_config.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/singlerow/overlap.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "support/recording_host.h"
#include "support/view_documents.h"

#include <gtest/gtest.h>

#include <vector>

using cbl::_trect;
using cbl::DisplayProps;
using cbl::singlerow::_tileoffset;

namespace {

class ViewState : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The slots must be in place before a view is used, since its scroll queries go through
        // them. The configuration is global to the process, so each test starts from the defaults
        // and TearDown restores what was there.
        host.installViewSlots();
        saved_ = cbl::globalConfig;
        cbl::globalConfig.setDefaults();
    }
    void TearDown() override { cbl::globalConfig = saved_; }

    // Without a project the document is null as well, which is a state the view has to accept.
    DisplayProps view(int zoom, cbl::PanoramaProject* project = nullptr)
    {
        return DisplayProps(project, project ? project->document : nullptr, window, zoom, false);
    }
    std::vector<vxtest::ScrollCall> published() const
    {
        std::vector<vxtest::ScrollCall> out;
        // Operation 2 sets a bar's total size. Other calls in the log, such as reads of the
        // position, are left out so that the counts below stay exact.
        for (const auto& c : vxtest::RecordingHost::scrollCalls())
            if (c.operation == 2)
                out.push_back(c);
        return out;
    }
    void expectPublished(int width, int height, const char* what)
    {
        const auto calls = published();
        // One call per bar, horizontal first. The assertion also guards the two index accesses
        // below.
        ASSERT_EQ(calls.size(), 2u) << what;
        EXPECT_EQ(calls[0].horizontal, 1) << what;
        EXPECT_EQ(calls[0].value, width) << what;
        EXPECT_EQ(calls[1].horizontal, 0) << what;
        EXPECT_EQ(calls[1].value, height) << what;
        EXPECT_EQ(calls[0].window, static_cast<void*>(window)) << what;
    }

    vxtest::RecordingHost host;
    int token_ = 0;
    // Only the address matters: it serves as a key for the host and does not point to a window, so
    // nothing may dereference it.
    MDIChildWin* window = reinterpret_cast<MDIChildWin*>(&token_);
    cbl::_CONFIG saved_;
};

// Three images of 100 x 50, placed 80 apart, so neighbours share 20 columns.
const std::vector<vxtest::RowImage> kThreeImages = {{100, 50, 0, 0, 0}, {100, 50, 80, 0, 20}, {100, 50, 160, 0, 20}};

} // namespace

TEST_F(ViewState, StartsWithNothingPressedOrHovered)
{
    const DisplayProps v = view(0);
    // The largest int stands for no press, since 0 or a negative number could be a real position
    // once the view is scrolled.
    EXPECT_EQ(v.pressX, 2147483647);
    EXPECT_EQ(v.pressY, 2147483647);
    EXPECT_EQ(v.hoverImage, -1);
    EXPECT_EQ(v.hoverHotspot, nullptr);
    EXPECT_EQ(v.dropIndex, -1);
}

TEST_F(ViewState, PanoramaToWindowPixels)
{
    struct Case {
        int zoom, hs, vs;
        _trect in, out;
        const char* what;
    };
    // Each edge is divided on its own with integer division, so a narrow rectangle may collapse:
    // 10 / 3 and 11 / 3 both give 3. Negative edges truncate, so -3 / 2 is -1 and not -2. The
    // scroll position is subtracted from the result, as in 10 - 5 = 5 and 10 - 7 = 3.
    const std::vector<Case> cases = {
        {2, 0, 0, {10, 0, 11, 0}, {3, 0, 3, 0}, "1:3"},
        {-2, 0, 0, {10, 0, 11, 0}, {30, 0, 33, 0}, "3:1"},
        {1, 0, 0, {-3, -3, 5, 5}, {-1, -1, 2, 2}, "toward zero"},
        {0, 0, 0, {7, 8, 9, 10}, {7, 8, 9, 10}, "unchanged"},
        {0, 5, 7, {10, 10, 20, 20}, {5, 3, 15, 13}, "scrolled"},
    };
    for (const Case& c : cases) {
        vxtest::RecordingHost::setScroll(window, c.hs, c.vs);
        DisplayProps v = view(c.zoom);
        _trect r = c.in;
        v.img2win(r);
        EXPECT_EQ(r.left, c.out.left) << c.what;
        EXPECT_EQ(r.top, c.out.top) << c.what;
        EXPECT_EQ(r.right, c.out.right) << c.what;
        EXPECT_EQ(r.bottom, c.out.bottom) << c.what;
    }
    // The scroll position of the moment, not one remembered.
    DisplayProps v = view(0);
    vxtest::RecordingHost::setScroll(window, 1, 0);
    _trect a{10, 0, 10, 0};
    v.img2win(a);
    vxtest::RecordingHost::setScroll(window, 4, 0);
    _trect b{10, 0, 10, 0};
    v.img2win(b);
    EXPECT_EQ(a.left, 9);
    EXPECT_EQ(b.left, 6);
}

TEST_F(ViewState, TileExtent)
{
    // Filled with -1 so that an edge the function fails to write shows up.
    _trect out{-1, -1, -1, -1};
    _tileoffset still{{10, 0, 30, 20}, {0, 0}};
    // The vertical shift comes before the horizontal one in the argument list: 5 moves top and
    // bottom to 5 and 25, while 50 moves left and right to 60 and 80.
    DisplayProps::getTileOffsetExtent(&still, 100, 5, 50, &out);
    EXPECT_EQ(out.left, 60);
    EXPECT_EQ(out.top, 5);
    EXPECT_EQ(out.right, 80);
    EXPECT_EQ(out.bottom, 25);

    // Centre at the overlap's left end (f = 0): the whole offset on the first image's side.
    _tileoffset leftEnd{{-10, 0, 10, 20}, {30, -20}};
    DisplayProps::getTileOffsetExtent(&leftEnd, 100, 0, 0, &out);
    EXPECT_EQ(out.left, -10);
    EXPECT_EQ(out.top, -9);
    EXPECT_EQ(out.right, 30);
    EXPECT_EQ(out.bottom, 20);

    _trect untouched{1, 2, 3, 4};
    // With an overlap width of 0 there is no position within the overlap to compute, and the
    // output keeps its old content. A caller must not take it for a fresh result.
    DisplayProps::getTileOffsetExtent(&leftEnd, 0, 0, 0, &untouched);
    EXPECT_EQ(untouched.left, 1);
    EXPECT_EQ(untouched.bottom, 4);
}

TEST_F(ViewState, TileRepaintIsTheUnionOfBeforeAndAfter)
{
    auto project = vxtest::singleRowDocument(kThreeImages);
    cbl::PanoImage* left = project->document->images[0]->workImage;
    cbl::PanoImage* right = project->document->images[1]->workImage;
    // The two images get different heights so that the expected origin, y = 3, shows which value
    // is used.
    left->positionY = 3;
    right->positionY = 1;
    cbl::singlerow::Overlap overlap;
    overlap.width = 20;
    vxtest::RecordingHost::setScroll(window, 10, 2);
    DisplayProps v = view(1, project.get());
    _tileoffset before{{0, 0, 4, 4}, {0, 0}}, after{{12, 10, 16, 14}, {0, 0}};
    _trect out;
    DisplayProps::tileClipRect(&v, left, right, &overlap, &out, before, after);
    // Origin (80, 3); before 80..84 x 3..7, after 92..96 x 13..17; halved, minus the scroll.
    EXPECT_EQ(out.left, 40 - 10);
    EXPECT_EQ(out.top, 1 - 2);
    EXPECT_EQ(out.right, 48 - 10);
    EXPECT_EQ(out.bottom, 8 - 2);
}

TEST_F(ViewState, ImageSelectionLayout)
{
    auto project = vxtest::singleRowDocument(kThreeImages);
    struct Case {
        int zoom;
        std::vector<_trect> rects;
        int width, height;
    };
    // Margins and gaps are fixed window pixels; only the images scale. At zoom 1 an image is 50 x
    // 25, so the first ends at 4 + 50 = 54, the next starts 16 later at 70, and the total is 186 +
    // 4 = 190 by 29 + 4 = 33.
    const std::vector<Case> cases = {
        {0, {{4, 4, 104, 54}, {120, 4, 220, 54}, {236, 4, 336, 54}}, 340, 58},
        {1, {{4, 4, 54, 29}, {70, 4, 120, 29}, {136, 4, 186, 29}}, 190, 33},
    };
    for (const Case& c : cases) {
        DisplayProps v = view(c.zoom, project.get());
        std::vector<_trect> rects(3);
        const int64_t size = cbl::PreviewRenderer::getImgSelectPositions(rects.data(), project->document, &v);
        // Both dimensions come packed in one 64-bit value, the width in the low half and the
        // height in the high half.
        EXPECT_EQ(size & 0xffffffff, c.width) << "z " << c.zoom;
        EXPECT_EQ(size >> 32, c.height) << "z " << c.zoom;
        for (size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(rects[k].left, c.rects[k].left) << k;
            EXPECT_EQ(rects[k].top, c.rects[k].top) << k;
            EXPECT_EQ(rects[k].right, c.rects[k].right) << k;
            EXPECT_EQ(rects[k].bottom, c.rects[k].bottom) << k;
        }
    }
    vxtest::RecordingHost::setScroll(window, 30, 1);
    DisplayProps v = view(0, project.get());
    _trect first;
    cbl::PreviewRenderer::getImgSelectPositions(&first, project->document, &v);
    EXPECT_EQ(first.left, 4 - 30);
    EXPECT_EQ(first.top, 4 - 1);

    auto empty = vxtest::singleRowDocument({});
    DisplayProps e = view(0, empty.get());
    // With no images there is no rectangle to write, so a null array is accepted. The width is
    // then 0 while the height still holds one margin of 4.
    const int64_t none = cbl::PreviewRenderer::getImgSelectPositions(nullptr, empty->document, &e);
    EXPECT_EQ(none & 0xffffffff, 0);
    EXPECT_EQ(none >> 32, 4);
}

TEST_F(ViewState, ScrollableSize)
{
    {
        DisplayProps v = view(3);
        v.UpdateScrollBars();
        EXPECT_TRUE(published().empty()) << "no document";
    }
    auto multi = vxtest::multiRowDocument(std::vector<vxtest::Pose>(10), 40, 30, 2);
    {
        multi->status.mainView = 0;
        const auto size = multi->document->SizeUpdate();
        // Cleared after SizeUpdate() so that only the calls made by UpdateScrollBars() are
        // counted.
        vxtest::RecordingHost::clearScrollCalls();
        DisplayProps v = view(3, multi.get());
        v.UpdateScrollBars();
        expectPublished(size.first, size.second, "multi-row, first page: unscaled");
    }
    {
        multi->status.mainView = 2;
        const auto size = multi->document->SizeUpdate();
        vxtest::RecordingHost::clearScrollCalls();
        // Zoom -1 enlarges by 1 - (-1) = 2, hence the doubled size.
        DisplayProps v = view(-1, multi.get());
        v.UpdateScrollBars();
        expectPublished(size.first * 2, size.second * 2, "multi-row, 2-D page: scaled");
    }
    auto single = vxtest::singleRowDocument(kThreeImages);
    {
        single->editor->mode = cbl::editImageOrder;
        vxtest::RecordingHost::clearScrollCalls();
        DisplayProps v = view(1, single.get());
        v.UpdateScrollBars();
        // This mode publishes the laid-out size with its unscaled margins and gaps; halving the
        // panorama's size would give other numbers.
        expectPublished(190, 33, "image selection: the layout size");
    }
    {
        single->editor->mode = cbl::editNone;
        const auto size = single->document->SizeUpdate();
        vxtest::RecordingHost::clearScrollCalls();
        DisplayProps v = view(2, single.get());
        v.UpdateScrollBars();
        expectPublished(size.first / 3, size.second / 3, "other modes: scaled");
    }
    auto empty = vxtest::singleRowDocument({});
    {
        empty->editor->mode = cbl::editImageOrder;
        vxtest::RecordingHost::clearScrollCalls();
        DisplayProps v = view(0, empty.get());
        v.UpdateScrollBars();
        expectPublished(0, 4, "empty image selection");
    }
}

TEST_F(ViewState, RecordedScrollBarsKeepTheirRange)
{
    vxtest::RecordingHost::setViewport(window, 100, 50);
    panoInterface.scrollBars(window, 1, 2, 300);
    // This tests the recorder itself, since the other tests lean on it. Operation 0 sets the
    // position, 1 reads it, 2 sets the total and 3 reads it. The position 500 is clamped to 300 -
    // 100 = 200.
    panoInterface.scrollBars(window, 1, 0, 500);
    EXPECT_EQ(panoInterface.scrollBars(window, 1, 1, 0), 200) << "0 .. total - page";
    EXPECT_EQ(panoInterface.scrollBars(window, 1, 3, 0), 300);
    panoInterface.scrollBars(window, 1, 2, 120);
    // The new limit is 120 - 100 = 20, and it applies at once, without the position being set
    // again.
    EXPECT_EQ(panoInterface.scrollBars(window, 1, 1, 0), 20) << "a smaller total pulls the value in";
    EXPECT_EQ(panoInterface.scrollBars(window, 0, 1, 0), 0) << "the vertical bar is its own";
}
