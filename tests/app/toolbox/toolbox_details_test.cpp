// The details panel: what it shows of the selected tiles, the moves and resets with their
// repaint areas, stepping in reading order, the overlap-wide buttons and the theme icons.
#include "tests/app/toolbox/overlap_panel_fixture.h"

#include "app/views/display_props.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>

namespace vxtest {
namespace {

using cbl::singlerow::_tileoffset;

// Gives a tile record 30 wide and 20 high with its corner at left/top and its shift in dx/dy. For
// example, tile(60, 0, 3, -2) covers 60,0 to 90,20 and carries the offset 3/-2.
_tileoffset tile(int left, int top, int dx = 0, int dy = 0) { return {{left, top, left + 30, top + 20}, {dx, dy}}; }

// The tests drive the panel in two ways. A click() on a button passes through the enabled state,
// since Qt ignores click() on a disabled button. A direct call of the handler skips that state and
// so reaches the handler's own checks.
class ToolboxDetailsPanel : public OverlapPanelTest {
protected:
    ToolboxDetails& details() { return *Toolbox->detailsTool; }
    Ui_detailsWidget& ui() { return Toolbox->detailsTool->ui; }

    // A window in details mode whose overlap 0 holds a 3 x 2 grid of tiles listed out of
    // reading order; list entry k is the tile with reading number readingNumber[k].
    static constexpr int readingNumber[6] = {5, 1, 6, 3, 4, 2};
    // Hands the window back through w and returns overlap 0 of its document, so a test can alter
    // tiles and selection directly. The top row holds list entries 1, 5, 3 and the second row 4,
    // 0, 2, which gives the reading numbers above.
    cbl::singlerow::Overlap* gridWindow(MDIChildWin*& w)
    {
        w = openWindow(0);
        auto* doc = singleRow(w, 2, 100, 10);
        cbl::singlerow::Overlap* ov = doc->overlaps[0];
        ov->tiles = {tile(30, 20), tile(0, 0), tile(60, 20), tile(60, 0, 3, -2), tile(0, 20), tile(30, 0)};
        // The computed list starts as an exact copy, so entry 3 has 3/-2 there too. A reset of
        // that tile must therefore return to 3/-2 and not to zero.
        ov->startTiles = ov->tiles;
        return ov;
    }
    // Writes the selection straight into the overlap and then refreshes the panel, since the
    // buttons and labels change only with a refresh. The numbers are list entries, not reading
    // numbers.
    void select(MDIChildWin* w, cbl::singlerow::Overlap* ov, std::vector<int32_t> tiles)
    {
        ov->selectedTiles = std::move(tiles);
        details().formUpdate(w->project);
    }
};

TEST_F(ToolboxDetailsPanel, FormShowsTheSelectedTiles)
{
    // The flag cross stands for the four arrows and the reset button together; next and prev are
    // separate because they also depend on the position in reading order.
    struct Case {
        std::vector<int32_t> selection;
        bool cross, next, prev, labelOn;
        const char* offset;
        const char* title;
    };
    // The title counts in reading order while the selection holds list entries. Entry 0 lies at
    // 30,20, behind the three tiles of the top row and one of its own, so it is called Kachel 5.
    // Entry 1 is first, which turns prev off.
    const Case cases[] = {
        {{}, false, false, false, false, "Offset X: 0  Y: 0 Pixel", "Bild 1 und 2, Kachel 1"},
        {{-1}, false, false, false, false, "Offset X: 0  Y: 0 Pixel", "Bild 1 und 2, Kachel 1"},
        {{3}, true, true, true, true, "Offset X: 3  Y: -2 Pixel", "Bild 1 und 2, Kachel 3"},
        {{1}, true, true, false, true, "Offset X: 0  Y: 0 Pixel", "Bild 1 und 2, Kachel 1"},
        // The last in reading order, though not the last of the list.
        {{2}, true, false, true, true, "Offset X: 0  Y: 0 Pixel", "Bild 1 und 2, Kachel 6"},
        {{0}, true, true, true, true, "Offset X: 0  Y: 0 Pixel", "Bild 1 und 2, Kachel 5"},
        {{3, 4}, true, true, true, true, "Offset X: -  Y: - Pixel", "Bild 1 und 2"},
    };
    MDIChildWin* w = nullptr;
    cbl::singlerow::Overlap* ov = gridWindow(w);
    for (const Case& c : cases) {
        // An empty selection is traced as -2, because -1 is itself one of the selections tried.
        SCOPED_TRACE(testing::Message() << "selection of " << c.selection.size() << " from "
                                        << (c.selection.empty() ? -2 : c.selection[0]));
        select(w, ov, c.selection);
        for (QPushButton* b :
             {ui().tileResetButton, ui().tileLeftButton, ui().tileRightButton, ui().tileUpButton, ui().tileDownButton})
            EXPECT_EQ(b->isEnabled(), c.cross) << b->objectName().toStdString();
        EXPECT_EQ(ui().tileNextButton->isEnabled(), c.next);
        EXPECT_EQ(ui().tilePrevButton->isEnabled(), c.prev);
        EXPECT_EQ(ui().tileLabel->isEnabled(), c.labelOn);
        EXPECT_EQ(ui().tileLabel->text(), QString::fromUtf8(c.offset));
        EXPECT_EQ(ui().tileLabel2->text(), QString::fromUtf8(c.title));
    }
    EXPECT_FALSE(ui().tileDiffBox->isChecked());
    // Changing the setting alone does not move the check box; the refresh after it has to read the
    // setting again.
    cbl::globalConfig.detailDifferenceView = true;
    details().formUpdate(w->project);
    EXPECT_TRUE(ui().tileDiffBox->isChecked());
    // Showing a selection, however often, must not compute any tile preview.
    EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(ToolboxDetailsPanel, StepsFollowReadingOrder)
{
    MDIChildWin* w = nullptr;
    cbl::singlerow::Overlap* ov = gridWindow(w);
    // Tile list entry of reading number n.
    auto entry = [](int n) { return int(std::find(readingNumber, readingNumber + 6, n) - readingNumber); };

    // entry() turns a reading number back into a list index: entry(3) is 3, entry(4) is 4,
    // entry(6) is 2. It works for 1 to 6; another number would give 6, one past the list.
    select(w, ov, {entry(3)});
    QRegion painted = paintedBy(w, [&] { ui().tileNextButton->click(); });
    EXPECT_EQ(ov->selectedTiles, std::vector<int32_t>{entry(4)});
    EXPECT_EQ(ui().tileLabel2->text(), "Bild 1 und 2, Kachel 4");
    // A step repaints the whole viewport, unlike a move of a tile, which repaints just a part of
    // it.
    EXPECT_EQ(painted.boundingRect(), w->canvas->viewport()->rect());

    ui().tilePrevButton->click();
    EXPECT_EQ(ov->selectedTiles, std::vector<int32_t>{entry(3)});
    // Two steps lead from 3 to 1, and the five in the next loop from 1 to 6, so the whole order is
    // walked across both rows.
    for (int n = 3; n > 1; --n)
        details().tilePrevButtonClicked();
    EXPECT_EQ(ov->selectedTiles, std::vector<int32_t>{entry(1)});
    for (int n = 1; n < 6; ++n)
        details().tileNextButtonClicked();
    EXPECT_EQ(ov->selectedTiles, std::vector<int32_t>{entry(6)});

    // Past either end nothing changes and nothing is repainted.
    painted = paintedBy(w, [&] { details().tileNextButtonClicked(); });
    // The handler was called directly, as the next button is disabled on the last tile and its
    // click() would do nothing. This shows that the handler itself stops at the end.
    EXPECT_EQ(ov->selectedTiles, std::vector<int32_t>{entry(6)});
    EXPECT_TRUE(painted.isEmpty());
    select(w, ov, {entry(1)});
    details().tilePrevButtonClicked();
    EXPECT_EQ(ov->selectedTiles, std::vector<int32_t>{entry(1)});

    // Of two selected, the first is the current one; a step leaves it alone.
    select(w, ov, {entry(2), entry(5)});
    details().tileNextButtonClicked();
    // Reading numbers 2 and 5 were selected. The step starts from 2 and leaves 3 as the single
    // selected tile, so 5 drops out of the selection.
    EXPECT_EQ(ov->selectedTiles, std::vector<int32_t>{entry(3)});
    EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(ToolboxDetailsPanel, MovesShiftTheOffsetByOnePixel)
{
    // The button is a pointer to member, so the table names it without needing the panel, and the
    // loop looks it up on the current one.
    struct Case {
        QPushButton* Ui_detailsWidget::*button;
        int dx, dy;
    };
    // The offset runs against the arrow. From 3/-2, up raises y to -1 and left raises x to 4,
    // while right lowers x to 2 and down lowers y to -3.
    const Case cases[] = {
        {&Ui_detailsWidget::tileUpButton, 3, -1},
        {&Ui_detailsWidget::tileLeftButton, 4, -2},
        {&Ui_detailsWidget::tileRightButton, 2, -2},
        {&Ui_detailsWidget::tileDownButton, 3, -3},
    };
    MDIChildWin* w = nullptr;
    cbl::singlerow::Overlap* ov = gridWindow(w);
    for (const Case& c : cases) {
        SCOPED_TRACE((ui().*c.button)->objectName().toStdString());
        // The rows share one window, so the offset must go back to 3/-2 before the refresh;
        // otherwise the moves would add up from row to row.
        ov->tiles[3].offset = {3, -2};
        select(w, ov, {3});
        recorder.calls.clear();
        int events = 0;
        // The two probes are nested so that a single click yields both the event count and the
        // painted region. Clicking once for each would move the tile by two pixels.
        const QRegion painted = paintedBy(w, [&] { events = sent1711([&] { (ui().*c.button)->click(); }); });
        EXPECT_EQ(ov->tiles[3].offset.x, c.dx);
        EXPECT_EQ(ov->tiles[3].offset.y, c.dy);
        EXPECT_EQ(ui().tileLabel->text(), QString("Offset X: %1  Y: %2 Pixel").arg(c.dx).arg(c.dy));
        // Must hold before the first call is read below; with an empty list that access would be
        // undefined.
        ASSERT_EQ(recorder.calls.size(), 1u);
        EXPECT_EQ(recorder.calls[0].what, "tilePreview");
        EXPECT_EQ(recorder.calls[0].arg, 3);
        EXPECT_EQ(events, 1);
        EXPECT_FALSE(painted.isEmpty());
        // Together with the line above this pins a partial repaint: something was painted, but not
        // the full viewport.
        EXPECT_NE(painted.boundingRect(), w->canvas->viewport()->rect());
        EXPECT_EQ(ov->startTiles[3].offset.x, 3); // the computed list is not touched
    }
}

TEST_F(ToolboxDetailsPanel, TwoSelectedTilesMoveTogetherAndTheirAreasAreRepainted)
{
    MDIChildWin* w = nullptr;
    cbl::singlerow::Overlap* ov = gridWindow(w);
    // Paint regions are clipped to the widget, so the viewport has to be large enough to hold the
    // tile areas that are compared below.
    w->canvas->viewport()->resize(900, 700);
    select(w, ov, {1, 2});
    // The move overwrites the offsets in place, and the expected area is computed from both the
    // old and the new state, so the old one is copied first.
    const _tileoffset before1 = ov->tiles[1], before2 = ov->tiles[2];
    const QRegion painted = paintedBy(w, [&] { details().tileMoveClick(3); });
    // Direction 3 lowers x by one, from 0 to -1, just as the right arrow does.
    EXPECT_EQ(ov->tiles[1].offset.x, -1);
    EXPECT_EQ(ov->tiles[2].offset.x, -1);
    // Both tiles now hold the same offset, yet dashes are shown: with two tiles selected the label
    // gives no numbers, even when they agree.
    EXPECT_EQ(ui().tileLabel->text(), "Offset X: -  Y: - Pixel");
    EXPECT_EQ(recorder.count("tilePreview"), 2);
    auto* doc = dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(w->project->document);
    for (auto [before, after] : {std::pair(before1, ov->tiles[1]), std::pair(before2, ov->tiles[2])}) {
        cbl::_trect r;
        cbl::DisplayProps::tileClipRect(w->displayProps, doc->images[0]->workImage, doc->images[1]->workImage, ov,
                                        &r, before, after);
        // The right and bottom edges of r are exclusive, whereas QRect built from two points
        // includes the second one. Edges 0 to 30 become the points 0 and 29, still 30 wide.
        const QRect covered(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
        ASSERT_FALSE(covered.isEmpty());
        EXPECT_TRUE(painted.boundingRect().contains(covered)) << r.left << "," << r.top << " " << r.right << ","
                                                              << r.bottom;
    }
}

TEST_F(ToolboxDetailsPanel, ResetPutsTheCurrentTileBackAndRedrawsEvenWhenUnmoved)
{
    MDIChildWin* w = nullptr;
    cbl::singlerow::Overlap* ov = gridWindow(w);
    select(w, ov, {3});
    // The tile still equals its computed record here, so the repaint and the one preview come from
    // the reset itself and not from a change of offset.
    QRegion painted = paintedBy(w, [&] { ui().tileResetButton->click(); });
    EXPECT_EQ(ov->tiles[3], ov->startTiles[3]);
    EXPECT_FALSE(painted.isEmpty());
    EXPECT_EQ(recorder.count("tilePreview"), 1);

    ov->tiles[3] = tile(61, 1, 9, 9); // moved, and its rectangle changed too
    painted = paintedBy(w, [&] { details().tileResetButtonClicked(); });
    EXPECT_EQ(ov->tiles[3], ov->startTiles[3]);
    EXPECT_EQ(ui().tileLabel->text(), "Offset X: 3  Y: -2 Pixel");
    EXPECT_FALSE(painted.isEmpty());
}

TEST_F(ToolboxDetailsPanel, TileActionsDoNothingOutsideTheOverlapList)
{
    MDIChildWin* w = nullptr;
    cbl::singlerow::Overlap* ov = gridWindow(w);
    select(w, ov, {3});
    const auto tiles = ov->tiles;
    // Called as handlers, not through the buttons, so that their own check of the overlap number
    // is what gets tested.
    const std::function<void()> actions[] = {
        [&] { details().tileMoveClick(0); }, [&] { details().tileResetButtonClicked(); },
        [&] { details().tileNextButtonClicked(); }, [&] { details().tilePrevButtonClicked(); },
        [&] { details().tilesNullButtonClicked(); }, [&] { details().tilesResetButtonClicked(); }};
    // The single overlap has number 0. The three values lie below the list, directly behind its
    // end and far beyond it.
    for (int outside : {-1, 1, 40}) {
        w->project->editor->current = outside;
        for (const auto& action : actions)
            EXPECT_EQ(sent1711(action), 0) << outside;
    }
    // A selection naming no tile of the list is no selection.
    w->project->editor->current = 0;
    select(w, ov, {17});
    EXPECT_FALSE(ui().tileUpButton->isEnabled());
    // The two overlap-wide actions are left out here, as they work on the whole tile list whatever
    // is selected.
    EXPECT_EQ(sent1711([&] {
                  details().tileMoveClick(0);
                  details().tileResetButtonClicked();
                  details().tileNextButtonClicked();
              }),
              0);
    // Compared once at the end, so this covers the calls with a wrong overlap as well as those
    // with a wrong selection.
    EXPECT_EQ(ov->tiles, tiles);
    EXPECT_EQ(ov->selectedTiles, std::vector<int32_t>{17});
    EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(ToolboxDetailsPanel, AllTilesToZeroThenBackToTheComputedOffsets)
{
    MDIChildWin* w = nullptr;
    cbl::singlerow::Overlap* ov = gridWindow(w);
    const auto computed = ov->startTiles;
    select(w, ov, {3});
    details().tileMoveClick(0);
    details().tileMoveClick(0);
    ui().tilesNullButton->click();
    for (const _tileoffset& t : ov->tiles)
        EXPECT_TRUE(t.offset.x == 0 && t.offset.y == 0);
    EXPECT_EQ(ui().tileLabel->text(), "Offset X: 0  Y: 0 Pixel");
    // Two previews come from the two moves and six from zeroing, one for each tile, including the
    // five that were at 0/0 already.
    EXPECT_EQ(recorder.count("tilePreview"), 2 + 6);

    int events = 0;
    const QRegion painted = paintedBy(w, [&] { events = sent1711([&] { ui().tilesResetButton->click(); }); });
    EXPECT_EQ(ov->tiles, computed);
    EXPECT_EQ(ui().tileLabel->text(), "Offset X: 3  Y: -2 Pixel");
    EXPECT_EQ(recorder.count("tilePreview"), 2 + 6 + 6);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(painted.boundingRect(), w->canvas->viewport()->rect());
}

TEST_F(ToolboxDetailsPanel, AnOverlapWithoutTilesIsLeftAloneButRepainted)
{
    MDIChildWin* w = openWindow(0);
    auto* doc = singleRow(w, 2, 100, 10);
    // With no tiles to change, each button still sends its one event and repaints the full
    // viewport; what must stay away is a preview.
    for (QPushButton* b : {ui().tilesNullButton, ui().tilesResetButton}) {
        int events = 0;
        const QRegion painted = paintedBy(w, [&] { events = sent1711([&] { b->click(); }); });
        EXPECT_EQ(events, 1);
        EXPECT_TRUE(doc->overlaps[0]->tiles.empty());
        EXPECT_EQ(painted.boundingRect(), w->canvas->viewport()->rect());
    }
    EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(ToolboxDetailsPanel, DifferenceViewIsStoredAndRedrawsEveryTile)
{
    ASSERT_EQ(active(), nullptr);
    // Without a window the setting still flips, but no event is sent and no override cursor may
    // remain.
    ui().tileDiffBox->click();
    EXPECT_TRUE(cbl::globalConfig.detailDifferenceView);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(sink.types.empty());

    MDIChildWin* w = nullptr;
    cbl::singlerow::Overlap* ov = gridWindow(w);
    details().formUpdate(w->project);
    EXPECT_TRUE(ui().tileDiffBox->isChecked());
    int events = 0;
    const QRegion painted = paintedBy(w, [&] { events = sent1711([&] { ui().tileDiffBox->click(); }); });
    EXPECT_FALSE(cbl::globalConfig.detailDifferenceView);
    // Six calls must be there before they are indexed. The loop then expects them in list order,
    // not in reading order.
    ASSERT_EQ(recorder.calls.size(), 6u);
    for (int t = 0; t < 6; ++t) {
        EXPECT_EQ(recorder.calls[size_t(t)].arg, t);
        EXPECT_EQ(recorder.calls[size_t(t)].on, ov);
    }
    EXPECT_EQ(painted.boundingRect(), w->canvas->viewport()->rect());
    EXPECT_EQ(events, 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ToolboxDetailsPanel, DarkThemeInvertsTheCrossIconsOnce)
{
    // Renders the icon at a fixed size and converts it to one pixel format, so that images taken
    // at different times can be compared as a whole.
    auto pixels = [](QPushButton* b) { return b->icon().pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32); };
    QPushButton* buttons[] = {ui().tileUpButton, ui().tileDownButton, ui().tileLeftButton, ui().tileRightButton,
                              ui().tileResetButton};
    std::vector<QImage> light;
    for (QPushButton* b : buttons) {
        ASSERT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
        light.push_back(pixels(b));
    }
    // A drawn pixel of the up arrow.
    QPoint ink(-1, -1);
    // Stops at the first fully opaque pixel. A transparent one would tell nothing about an
    // inversion, and x stays at -1 if none is found.
    for (int y = 0; y < 16 && ink.x() < 0; ++y)
        for (int x = 0; x < 16 && ink.x() < 0; ++x)
            if (qAlpha(light[0].pixel(x, y)) == 255)
                ink = QPoint(x, y);
    ASSERT_GE(ink.x(), 0);
    const QRgb before = light[0].pixel(ink);

    cbl::globalConfig.darkPalette = true;
    details().updateStyle();
    const QRgb dark = pixels(ui().tileUpButton).pixel(ink);
    EXPECT_EQ(qRed(dark), 255 - qRed(before));
    EXPECT_EQ(qGreen(dark), 255 - qGreen(before));
    EXPECT_EQ(qBlue(dark), 255 - qBlue(before));
    EXPECT_TRUE(ui().tileUpButton->property("dark").toBool());
    for (size_t k = 1; k < 5; ++k)
        EXPECT_NE(pixels(buttons[k]), light[k]) << k;

    // A second inversion would undo the first, since 255 - (255 - x) is x again. The repeated call
    // must therefore leave the pixel dark.
    details().updateStyle();
    EXPECT_EQ(pixels(ui().tileUpButton).pixel(ink), dark);

    cbl::globalConfig.darkPalette = false;
    details().updateStyle();
    // Back in the light theme the icons must match the first images pixel for pixel, not merely
    // look light.
    for (size_t k = 0; k < 5; ++k)
        EXPECT_EQ(pixels(buttons[k]), light[k]) << k;
    EXPECT_FALSE(ui().tileUpButton->property("dark").toBool());
}

TEST_F(ToolboxDetailsPanel, FormHasItsTextsAndFonts)
{
    EXPECT_EQ(details().getWidget()->objectName(), "detailsWidget");
    EXPECT_EQ(ui().detailsBox->title(), "Details bearbeiten");
    EXPECT_EQ(ui().tilesNullButton->font().pointSize(), 12);
    EXPECT_EQ(ui().tilesResetButton->font().pointSize(), 12);
    EXPECT_EQ(ui().tilesNullButton->text(), "Alle Kacheln auf 0/0");
    // The search goes through all nested children, so a button added to the form later is held to
    // the same rule.
    for (QPushButton* b : details().getWidget()->findChildren<QPushButton*>())
        EXPECT_EQ(b->statusTip(), b->toolTip()) << b->objectName().toStdString();
    EXPECT_EQ(ui().tileNextButton->toolTip(), "Nächste Kachel");
}

} // namespace
} // namespace vxtest
