// The details handler (edit mode 10): choosing, adding and dragging detail tiles of the
// edited overlap, and choosing another overlap.
#include "tests/app/views/row_edit_fixture.h"

#include <algorithm>

namespace {

using Tiles = std::vector<int32_t>;

class DetailsHandler : public vxtest::RowEditTest {
protected:
    cbl::tpoint offset(int t) { return overlap(0).tiles[size_t(t)].offset; }
    // The window rectangle of a tile as it shows now (view at zoom 0, not scrolled).
    cbl::_trect extent(const cbl::singlerow::_tileoffset& tile)
    {
        cbl::_trect r;
        cbl::singlerow::_tileoffset copy = tile;
        cbl::DisplayProps::getTileOffsetExtent(&copy, overlap(0).width, 0, 200, &r);
        return r;
    }
    static bool covers(const cbl::_trect& outer, const cbl::_trect& inner)
    {
        return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
               outer.bottom >= inner.bottom;
    }
};

TEST_F(DetailsHandler, DragMovesEverySelectedTileAndKeepsTheSelection)
{
    openRow();
    auto h = make<cbl::DetailsMouseHandler>();
    overlap(0).selectedTiles = {0, 3};
    const auto before0 = overlap(0).tiles[0], before3 = overlap(0).tiles[3];
    press(*h, 275, 150); // tile 3
    EXPECT_EQ(overlap(0).selectedTiles, (Tiles{0, 3}));
    EXPECT_TRUE(h->dragging);
    EXPECT_EQ(h->currentTile, 3);
    EXPECT_EQ(count(12), 1);

    host.clear();
    const cbl::_trect r = move(*h, 280, 153);
    EXPECT_TRUE(h->moved);
    // The press point minus the pointer, the same for each selected tile.
    EXPECT_EQ(offset(0).x, -5);
    EXPECT_EQ(offset(0).y, -3);
    EXPECT_EQ(offset(3).x, -7);
    EXPECT_EQ(offset(3).y, -3);
    EXPECT_EQ(offset(1).x, 1); // not selected
    EXPECT_EQ(offset(2).x, 0);
    EXPECT_EQ(texts(23), std::vector<std::wstring>{L"3"});
    EXPECT_EQ(count(12), 1);
    const cbl::singlerow::_tileoffset* moved[] = {&before0, &before3, &overlap(0).tiles[0], &overlap(0).tiles[3]};
    for (const auto* tile : moved)
        EXPECT_TRUE(covers(r, extent(*tile))) << tile->rect.left << "," << tile->rect.top;

    // Outside the overlap the drag goes on with the move cursor.
    host.clear();
    move(*h, 600, 300);
    EXPECT_EQ(texts(23), std::vector<std::wstring>{L"3"});
    EXPECT_EQ(offset(0).x, -325);
    EXPECT_EQ(offset(0).y, -150);

    host.clear();
    release(*h, 600, 300);
    EXPECT_EQ(overlap(0).selectedTiles, (Tiles{0, 3}));
    EXPECT_FALSE(h->dragging);
    EXPECT_FALSE(h->moved);
    EXPECT_EQ(count(6), 1);
    EXPECT_EQ(view().pressX, cbl::DisplayProps::kNoPress);
}

TEST_F(DetailsHandler, ClickWithoutMovingLeavesOnlyTheClickedTile)
{
    openRow();
    auto h = make<cbl::DetailsMouseHandler>();
    overlap(0).selectedTiles = {0, 3};
    press(*h, 275, 150);
    move(*h, 275, 150); // a move of no distance is no drag
    host.clear();
    const cbl::_trect r = release(*h, 275, 150);
    EXPECT_EQ(overlap(0).selectedTiles, (Tiles{3}));
    EXPECT_EQ(r.left, -1);
    EXPECT_EQ(r.right, 10001);
    EXPECT_EQ(h->currentTile, -1);
    EXPECT_EQ(count(6), 1) << "a press in the edited overlap started a drag: the thumbnails follow";
    EXPECT_EQ(offset(3).x, -2);

    // A press outside every overlap starts no drag, so its release refreshes nothing.
    press(*h, 5, 5);
    EXPECT_FALSE(h->dragging);
    host.clear();
    release(*h, 5, 5);
    EXPECT_EQ(count(6), 0);
}

TEST_F(DetailsHandler, ControlAddsATileInOrder)
{
    openRow();
    auto h = make<cbl::DetailsMouseHandler>();
    struct Case {
        Tiles before;
        int x, y;
        Tiles after;
    };
    const Case cases[] = {
        {{3}, 210, 20, {0, 3}},     // tile 0 goes in front
        {{0, 3}, 260, 20, {0, 1, 3}},
        {{0, 3}, 275, 150, {0, 3}}, // already there
        {{1}, 200, 199, {1, 2}},    // the tile's corner belongs to it
    };
    for (const Case& c : cases) {
        overlap(0).selectedTiles = c.before;
        press(*h, c.x, c.y, 2);
        EXPECT_EQ(overlap(0).selectedTiles, c.after) << c.x << "," << c.y;
        release(*h, c.x, c.y, 2);
        EXPECT_EQ(overlap(0).selectedTiles, c.after) << c.x << "," << c.y;
    }
    // Without Control a tile outside the selection replaces it.
    overlap(0).selectedTiles = {0, 3};
    press(*h, 260, 20);
    EXPECT_EQ(overlap(0).selectedTiles, (Tiles{1}));
}

TEST_F(DetailsHandler, PressInAnotherOverlapChoosesIt)
{
    openRow();
    auto h = make<cbl::DetailsMouseHandler>();
    press(*h, 450, 100);
    EXPECT_EQ(texts(16), std::vector<std::wstring>{L"1 1 0"});
    EXPECT_FALSE(h->dragging);
    release(*h, 450, 100);
    // Outside every overlap nothing is chosen; the hover cursor tells the two apart.
    host.clear();
    press(*h, 100, 100);
    EXPECT_EQ(count(16), 0);
    release(*h, 100, 100);
    move(*h, 450, 100);
    move(*h, 100, 100);
    move(*h, 260, 20);
    EXPECT_EQ(texts(23), (std::vector<std::wstring>{L"0", L"1", L"0"}));
    ASSERT_EQ(count(11), 3);
    EXPECT_EQ(texts(11)[0], L"Mit der Maus k\u00f6nnen Sie einzelne Kachelpaare anw\u00e4hlen und gegeneinander "
                            L"verschieben. Strg-Taste f\u00fcr Mehrfachselektion.");
}

TEST_F(DetailsHandler, WithoutAnEditedOverlapOnlyTheArrowShows)
{
    openRow();
    auto h = make<cbl::DetailsMouseHandler>();
    overlap(0).selectedTiles = {1};
    for (const int current : {-1, 2, 7}) {
        editor().current = current;
        host.clear();
        const cbl::_trect down = press(*h, 260, 20);
        const cbl::_trect moving = move(*h, 270, 30);
        const cbl::_trect up = release(*h, 270, 30);
        EXPECT_TRUE(empty(down) && empty(moving) && empty(up)) << current;
        EXPECT_EQ(texts(23), std::vector<std::wstring>{L"1"}) << current;
        EXPECT_EQ(count(12) + count(16) + count(6), 0) << current;
        EXPECT_EQ(overlap(0).selectedTiles, (Tiles{1}));
        EXPECT_EQ(offset(1).x, 1);
    }
}

TEST_F(DetailsHandler, StaleTileIndicesMoveNothing)
{
    openRow();
    auto h = make<cbl::DetailsMouseHandler>();
    overlap(0).selectedTiles = {7, 1};
    press(*h, 260, 20); // tile 1, part of the selection
    move(*h, 262, 20);
    EXPECT_EQ(offset(1).x, -1);
    release(*h, 262, 20);
    EXPECT_EQ(overlap(0).selectedTiles, (Tiles{7, 1}));
}

} // namespace
