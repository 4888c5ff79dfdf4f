// The blend handler (edit mode 11): grabbing and moving the edges of the edited overlap's
// blend band, and the one re-blend on release.
#include "tests/app/views/row_edit_fixture.h"

namespace {

int g_reblends = 0;
int g_waitCursors = 0;

class BlendHandler : public vxtest::RowEditTest {
protected:
    void SetUp() override
    {
        RowEditTest::SetUp();
        g_reblends = g_waitCursors = 0;
        saved = cbl::BlendMouseHandler::reblend;
        cbl::BlendMouseHandler::reblend = [](cbl::singlerow::Overlap&) { ++g_reblends; };
        cbl::pointerServices.setOverrideCursor = [](Qt::CursorShape s) { g_waitCursors += s == Qt::WaitCursor; };
        cbl::pointerServices.restoreOverrideCursor = [] { --g_waitCursors; };
    }
    void TearDown() override
    {
        cbl::BlendMouseHandler::reblend = saved;
        RowEditTest::TearDown();
    }
    // Overlap 0's band from x 220 to 280 in the panorama.
    void band(int start, int end)
    {
        overlap(0).blendZoneStart = start;
        overlap(0).blendZoneEnd = end;
    }
    void (*saved)(cbl::singlerow::Overlap&) = nullptr;
};

TEST_F(BlendHandler, EdgesStayInsideTheOverlapAndApart)
{
    openRow();
    auto h = make<cbl::BlendMouseHandler>();
    struct Case {
        int pressX, moveX;
        int start, end;
    };
    const Case cases[] = {
        {221, 240, 40, 80},  // left edge, 1 pixel beside it
        {221, 400, 79, 80},  // past the right edge: one left of it
        {221, -50, 0, 80},   // before the overlap: its first column
        {283, 900, 20, 100}, // right edge, beyond the width: the width
        {280, 100, 20, 21},  // before the left edge: one right of it
    };
    for (const Case& c : cases) {
        band(20, 80);
        press(*h, c.pressX, 50);
        EXPECT_TRUE(h->dragStart || h->dragEnd) << c.pressX;
        host.clear();
        const cbl::_trect r = move(*h, c.moveX, 60);
        EXPECT_EQ(overlap(0).blendZoneStart, c.start) << c.pressX << " to " << c.moveX;
        EXPECT_EQ(overlap(0).blendZoneEnd, c.end) << c.pressX << " to " << c.moveX;
        EXPECT_TRUE(h->changed);
        EXPECT_EQ(count(12), 1);
        EXPECT_EQ(texts(23), std::vector<std::wstring>{L"4"});
        // The strip over the band's rows.
        EXPECT_EQ(r.top, 0);
        EXPECT_EQ(r.bottom, 200);
        const bool leftEdge = c.pressX < 250;
        const int from = leftEdge ? 220 : 280, to = 200 + (leftEdge ? c.start : c.end);
        EXPECT_LT(r.left, std::min(from, to)) << c.pressX;
        EXPECT_GT(r.right, std::max(from, to)) << c.pressX;
        release(*h, c.moveX, 60);
    }
}

TEST_F(BlendHandler, GrabToleranceAndTheEdgeChosenWhenBothAreNear)
{
    openRow();
    auto h = make<cbl::BlendMouseHandler>();
    struct Case {
        int start, end; // band
        double factor;
        int zoom, x;    // window x of the press
        bool left, right;
    };
    const Case cases[] = {
        {20, 80, 1.0, 0, 223, true, false},
        {20, 80, 1.0, 0, 224, false, false},
        {20, 80, 1.0, 0, 277, false, true},
        {20, 80, 2.0, 0, 226, true, false},  // trunc(6.5) = 6 pixels
        {20, 80, 2.0, 0, 227, false, false},
        {20, 80, 1.0, 1, 113, true, false},  // 3 window pixels are 6 panorama pixels
        {20, 80, 1.0, 1, 114, false, false},
        {50, 52, 1.0, 0, 251, false, true},  // both near: right of the left edge
        {50, 52, 1.0, 0, 250, true, false},  // on it
        {50, 52, 1.0, 0, 249, true, false},
    };
    for (const Case& c : cases) {
        band(c.start, c.end);
        h->factor = c.factor;
        view().zoomStep = c.zoom;
        press(*h, c.x, 20);
        EXPECT_EQ(h->dragStart, c.left) << c.x << " factor " << c.factor << " zoom " << c.zoom;
        EXPECT_EQ(h->dragEnd, c.right) << c.x << " factor " << c.factor << " zoom " << c.zoom;
        release(*h, c.x, 20);
    }
    // Below the band's rows nothing is grabbed.
    view().zoomStep = 0;
    band(20, 80);
    press(*h, 220, 201);
    EXPECT_FALSE(h->dragStart || h->dragEnd);
}

TEST_F(BlendHandler, ReleaseReblendsOnlyAfterAnEdgeMoved)
{
    openRow();
    auto h = make<cbl::BlendMouseHandler>();
    band(20, 80);
    press(*h, 220, 50);
    release(*h, 220, 50);
    press(*h, 220, 50);
    move(*h, 220, 90); // along the edge: it stays
    release(*h, 220, 90);
    EXPECT_EQ(g_reblends, 0);
    EXPECT_EQ(count(6), 0);

    press(*h, 220, 50);
    move(*h, 230, 50);
    host.clear();
    const cbl::_trect r = release(*h, 230, 50);
    EXPECT_EQ(g_reblends, 1);
    EXPECT_EQ(g_waitCursors, 0); // set and restored
    EXPECT_EQ(count(6), 1);
    EXPECT_FALSE(h->dragStart || h->dragEnd || h->changed);
    // The overlap widened by a column on each side.
    EXPECT_EQ(r.left, 198);
    EXPECT_EQ(r.right, 302);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.bottom, 200);
    // A move without the button ends a drag.
    press(*h, 230, 50);
    heldButtons() = Qt::NoButton;
    move(*h, 240, 50);
    heldButtons() = Qt::LeftButton;
    move(*h, 250, 50);
    EXPECT_EQ(overlap(0).blendZoneStart, 30);
}

TEST_F(BlendHandler, LosingTheEditedOverlapMidDragEndsTheDrag)
{
    openRow();
    auto h = make<cbl::BlendMouseHandler>();
    band(20, 80);
    overlap(1).blendZoneStart = 10;
    overlap(1).blendZoneEnd = 90;
    press(*h, 220, 50);
    move(*h, 230, 50);
    editor().current = -1; // the toolbox moved the selection away
    release(*h, 230, 50);
    EXPECT_EQ(g_reblends, 0);
    EXPECT_FALSE(h->dragStart || h->dragEnd || h->changed);
    // Overlap 1 is edited now; a drag over its left edge that was never grabbed moves nothing.
    editor().current = 1;
    heldButtons() = Qt::LeftButton;
    move(*h, 410, 60);
    move(*h, 450, 60);
    EXPECT_EQ(overlap(1).blendZoneStart, 10);
    EXPECT_EQ(overlap(1).blendZoneEnd, 90);
    release(*h, 450, 60);
    EXPECT_EQ(g_reblends, 0);
}

TEST_F(BlendHandler, PressOnAnotherBandChoosesItsOverlap)
{
    openRow();
    auto h = make<cbl::BlendMouseHandler>();
    band(20, 80);
    overlap(1).blendZoneStart = 10;
    overlap(1).blendZoneEnd = 90;
    press(*h, 450, 100);
    release(*h, 450, 100);
    press(*h, 405, 100); // overlap 1's frame, before its band
    release(*h, 405, 100);
    EXPECT_EQ(texts(16), std::vector<std::wstring>{L"1 1 0"});
    move(*h, 450, 100);
    move(*h, 405, 100);
    EXPECT_EQ(texts(23), (std::vector<std::wstring>{L"0", L"1"}));
    ASSERT_FALSE(texts(11).empty());
    EXPECT_EQ(texts(11)[0],
              L"Ziehen Sie mit der Maus an den R\u00e4ndern der \u00dcberlappungen, um den \u00dcberblendbereich zu \u00e4ndern.");
}

} // namespace
