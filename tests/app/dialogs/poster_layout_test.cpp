// Poster page geometry on a stand-in page: borders, units, page counts, positions, page shares,
// the block plan, cut marks and glue strips.
#include "app/dialogs/poster_layout.h"

#include <QPaintDevice>
#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace {

// A page that only reports its size.
class FakePage : public QPaintDevice {
public:
    FakePage(int w, int h, int wmm, int hmm) : w_(w), h_(h), wmm_(wmm), hmm_(hmm) {}
    // The base class demands this function. Nothing is ever painted on the page: the layout takes
    // its numbers from the metrics alone.
    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    // The page's width, height and millimetre sizes all come through here. Resolution queries fall
    // to the default of 72, so a layout that used them would miss the expected numbers, which
    // follow from pixels over millimetres: 4961 / 210 is about 23.62 pixels per millimetre.
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return w_;
        case PdmHeight: return h_;
        case PdmWidthMM: return wmm_;
        case PdmHeightMM: return hmm_;
        case PdmDepth: return 32;
        default: return 72;
        }
    }

private:
    int w_, h_, wmm_, hmm_;
};

// A4 at 600 dpi.
struct A4Layout : ::testing::Test {
    // The layout keeps plain pointers to the page and the image record. Both are declared before
    // it and so are destroyed after it.
    FakePage page{4961, 7016, 210, 297};
    PosterImageInfo info;
    PosterLayout layout;
    int countChanges = 0;

    void SetUp() override
    {
        // The printer has to be set before the page size is read from it.
        layout.printer = &page;
        layout.info = &info;
        layout.readPageSize();
        // Counts the notifications that the number of pages has changed; the page count test
        // relies on it.
        layout.countsChanged = [this] { ++countChanges; };
        info.width = 2000;
        info.height = 1000;
    }
    int pw() const { return layout.printableWidth(); }
    int ph() const { return layout.printableHeight(); }
};

// 8 mm are 8 * 4961 / 210 = 188.99 pixels across and 188.98 down, both cut to 188. Taking two
// borders off leaves 4961 - 376 = 4585 and 7016 - 376 = 6640, the printable size that later tests
// use as plain numbers.
TEST_F(A4Layout, DefaultBordersUseTheWidthPairOnEverySide)
{
    const cbl::_trect b = layout.GetBorderRect();
    EXPECT_EQ(b.left, 188);
    EXPECT_EQ(b.top, 188);
    EXPECT_EQ(4961 - b.right, 188);
    EXPECT_EQ(7016 - b.bottom, 188);
    EXPECT_EQ(pw(), 4585);
    EXPECT_EQ(ph(), 6640);
}

TEST_F(A4Layout, BordersAreLimitedToAThirdOfThePage)
{
    // 100 mm are 2362 pixels, above the limit of 4961 / 3 = 1653, and 300 mm is longer than the
    // page itself. The other two sides stay at their 8 mm.
    layout.borderLeft = 100.0;
    layout.borderBottom = 300.0;
    const int reduced = layout.CheckBorder();
    // The result is a set of bits naming the sides that were cut back, 0 if none was.
    EXPECT_EQ(reduced, PosterLayout::kLeft | PosterLayout::kBottom);
    // The third is a whole number of pixels by integer division, and the border is stored back in
    // its own unit: 1653 pixels give 69.97 mm.
    EXPECT_NEAR(layout.toPixelsX(layout.borderLeft, kUnitMillimetre), 4961 / 3, 1e-6);
    EXPECT_NEAR(layout.borderLeft, 69.97, 0.005);
    EXPECT_NEAR(layout.toPixelsY(layout.borderBottom, kUnitMillimetre), 7016 / 3, 1e-6);
    EXPECT_EQ(layout.borderTop, 8.0);
    // The reduced border is converted to pixels again here and must not land above the limit, or
    // each call would report a reduction.
    EXPECT_EQ(layout.CheckBorder(), 0) << "a third itself is allowed";
}

TEST_F(A4Layout, UnitConversionsTakeTheirAxisAndInches)
{
    // The two axes have slightly different scales, 4961 / 210 across and 7016 / 297 down, and the
    // tolerance is tight enough to tell them apart. An inch is first turned into 25.4 mm.
    EXPECT_NEAR(layout.toPixelsX(1.0, kUnitInch), 25.4 * 4961 / 210, 1e-9);
    EXPECT_NEAR(layout.toPixelsY(1.0, kUnitMillimetre), 7016.0 / 297, 1e-9);
    EXPECT_NEAR(layout.fromPixelsX(4961, kUnitInch), 210 / 25.4, 1e-9);
    EXPECT_NEAR(layout.fromPixelsY(7016, kUnitMillimetre), 297, 1e-9);

    // With no printer there is no scale: both directions give 0 and no border is cut.
    PosterLayout none;
    EXPECT_EQ(none.toPixelsX(8.0, kUnitMillimetre), 0.0);
    EXPECT_EQ(none.fromPixelsY(8.0, kUnitInch), 0.0);
    EXPECT_EQ(none.CheckBorder(), 0);

    // A page that reports pixels but no millimetres would mean a division by zero, so the length
    // is taken as pixels. The way back multiplies by the 0 millimetres and gives 0.
    FakePage noMM(1000, 1000, 0, 0);
    layout.printer = &noMM;
    EXPECT_EQ(layout.toPixelsX(8.0, kUnitMillimetre), 8.0) << "used unchanged";
    EXPECT_NEAR(layout.fromPixelsX(254.0, kUnitInch), 0.0, 1e-9) << "millimetres 0 give 0";
}

TEST_F(A4Layout, PagesAcrossAndDownRoundUp)
{
    struct Case {
        int width, height, across, down;
    };
    // On a printable area of 4585 by 6640, a width of 9170 fills two pages exactly, 9165 still
    // needs two and 9171 needs three. A height of 6641 starts a second row.
    const Case cases[] = {
        {2 * 4585, 6640, 2, 1}, {2 * 4585 - 5, 6000, 2, 1}, {2 * 4585 + 1, 6640, 3, 1}, {4585, 6641, 1, 2}, {1, 1, 1, 1}, {3 * 4585, 2 * 6640, 3, 2},
    };
    for (const Case& c : cases) {
        info.placement = {0, 0, c.width, c.height};
        layout.UpdatePageCount();
        EXPECT_EQ(layout.pagesAcross, c.across) << c.width;
        EXPECT_EQ(layout.pagesDown, c.down) << c.height;
    }
    // Six cases but five changes, because the first two both come to 2 by 1.
    EXPECT_EQ(countChanges, 5) << "the same counts twice in a row rebuild nothing";
}

TEST_F(A4Layout, PositionsAlignInsideTheGrid)
{
    // The position number is column times three plus row, counted from the top left: 6 is the
    // right column in the top row, 1 the left column in the middle, 5 the centre column at the
    // bottom. An unknown number such as 99 centres the image.
    struct Case {
        int width, position, x0, y0;
    };
    // One page; the image leaves 101 pixels across and 11 down.
    const Case cases[] = {
        {4585 - 101, 4, 50, 5},  {4585 - 101, 6, 100, 0}, {4585 - 101, 0, 0, 0},    {4585 - 101, 8, 100, 10},
        {4585 - 101, 1, 0, 5},   {4585 - 101, 5, 50, 10}, {4585 - 101, 99, 50, 5}, {4585 + 10, 4, 0, 5},
        {4585 + 10, 6, 0, 0},
    };
    for (const Case& c : cases) {
        // The start at 7, 9 shows that the new place does not depend on the old one, while the
        // size must survive the move. Centring halves the spare room, 101 / 2 = 50 and 11 / 2 = 5;
        // right and bottom alignment stop one pixel short, at 100 and 10. An image wider than the
        // grid starts at 0 for the centre and right columns alike.
        info.placement = {7, 9, 7 + c.width, 9 + 6640 - 11};
        // The grid is set by hand, as a recount would give the wider image a second page and with
        // it spare room.
        layout.pagesAcross = layout.pagesDown = 1;
        layout.PositionPosterImg(c.position);
        EXPECT_EQ(info.placement.left, c.x0) << c.position << " width " << c.width;
        EXPECT_EQ(info.placement.top, c.y0) << c.position;
        EXPECT_EQ(info.placement.right - info.placement.left, c.width);
        EXPECT_EQ(info.placement.bottom - info.placement.top, 6640 - 11);
    }
}

TEST_F(A4Layout, TypedSizesKeepTheAspectAndEightPixels)
{
    info.width = 300;
    info.height = 200;
    // The 4.7 pixels are raised to 8, and the height follows from the 3:2 image as 8 / 1.5 = 5,
    // which is raised to 8 too.
    double other = layout.setWidth(0.2, kUnitMillimetre); // 4.7 pixels
    EXPECT_EQ(info.placement.right - info.placement.left, 8);
    EXPECT_EQ(info.placement.bottom - info.placement.top, 8) << "5 pixels by the aspect, kept at 8";
    // The returned size of the other side counts one pixel more than the placement's difference: 9
    // for a height of 8.
    EXPECT_NEAR(other, layout.fromPixelsY(9, kUnitMillimetre), 1e-9);

    info.placement = {0, 0, 10, 10};
    other = layout.setHeight(100.0, kUnitMillimetre);
    // 100 mm are 2362 pixels down, so the width becomes 3543 and the returned size stands for
    // 3544.
    const int h = int(layout.toPixelsY(100.0, kUnitMillimetre));
    EXPECT_EQ(info.placement.bottom, h);
    EXPECT_EQ(info.placement.right, int(h * 1.5));
    EXPECT_NEAR(other, layout.fromPixelsX(int(h * 1.5) + 1, kUnitMillimetre), 1e-9);
}

TEST_F(A4Layout, TenPercentStepsKeepTheAspect)
{
    // Each step takes ten percent of the current size, so growing and then shrinking does not lead
    // back: 1000, 1100, 990.
    info.placement = {0, 0, 1000, 500};
    layout.grow10();
    EXPECT_EQ(info.placement.right, 1100);
    EXPECT_EQ(info.placement.bottom, 550);
    layout.shrink10();
    EXPECT_EQ(info.placement.right, 990);
    EXPECT_EQ(info.placement.bottom, 495);

    info.width = 1000; // 100:1, the height is held at 8
    info.height = 10;
    info.placement = {0, 0, 20, 8};
    // The width falls from 20 to 18, for which the aspect would give a height of less than one
    // pixel.
    layout.shrink10();
    EXPECT_EQ(info.placement.right - info.placement.left, 18);
    EXPECT_EQ(info.placement.bottom - info.placement.top, 8);
    info.placement = {0, 0, 7, 8};
    layout.shrink10();
    EXPECT_EQ(info.placement.right, 7) << "below 8 wide nothing shrinks";
}

TEST_F(A4Layout, InitialFitSpansThePagesOrOnePageHeight)
{
    // Two pages are 9170 wide, which makes the 2:1 image 4585 high, less than the 6640 of one
    // page.
    layout.initialFit(2); // 2:1 image
    EXPECT_EQ(layout.pagesAcross, 2);
    EXPECT_EQ(layout.pagesDown, 1);
    EXPECT_EQ(info.placement.right - info.placement.left, 2 * pw());

    // Here 9170 wide would mean 18340 high. The fit falls back to one page height, 6640, and the
    // width of 3320 then needs a single page across.
    info.width = 1000; // 1:2, two pages across would need three rows
    info.height = 2000;
    layout.initialFit(2);
    EXPECT_EQ(layout.pagesDown, 1);
    EXPECT_EQ(info.placement.bottom - info.placement.top, ph());
    EXPECT_EQ(layout.pagesAcross, 1);
}

TEST_F(A4Layout, PageSharesBleedLeftAndUpOnlyAfterTheFirstColumnAndRow)
{
    // Borders come first because the printable size used below depends on them: 5 mm are 118
    // pixels, which leaves 4725 across. Image and placement then get the same size, so one source
    // pixel is one printer pixel and the two rectangles can be compared directly.
    layout.borderLeft = layout.borderTop = layout.borderRight = layout.borderBottom = 5.0;
    layout.overlap = 2.0;
    info.width = 2 * pw();
    info.height = 2 * ph();
    info.placement = {0, 0, 2 * pw(), 2 * ph()};
    layout.pagesAcross = layout.pagesDown = 2;
    const cbl::_trect B = layout.GetBorderRect();
    const double bleed = layout.overlapPixels();
    // Guards the comparisons below, which would also hold with no bleed at all. 2 mm are about
    // 47.2 pixels.
    ASSERT_GT(bleed, 40.0);

    cbl::_trect s00, d00, s10, d10, s01, d01;
    // The first two arguments are column and row, counted from 0. Both rectangles include their
    // last pixel, hence the printable width minus one.
    layout.GetImgRect(0, 0, &s00, &d00, bleed);
    layout.GetImgRect(1, 0, &s10, &d10, bleed);
    layout.GetImgRect(0, 1, &s01, &d01, bleed);

    EXPECT_EQ(d00.left, B.left);
    EXPECT_EQ(d00.top, B.top);
    EXPECT_EQ(s00.left, 0);
    EXPECT_EQ(s00.right, pw() - 1);
    // With a border of 118 and a bleed of 47.2 the second column starts at 70 on the page and at
    // 4677 in the image.
    EXPECT_EQ(d10.left, int(B.left - bleed));
    EXPECT_EQ(s10.left, int(pw() - bleed)) << "the bleed repeats the end of the page before";
    EXPECT_EQ(d10.top, B.top) << "the first row never bleeds";
    EXPECT_EQ(s10.right, info.width - 1);
    EXPECT_EQ(d01.left, B.left) << "the first column never bleeds";
    EXPECT_EQ(d01.top, int(B.top - bleed));
    EXPECT_EQ(s01.top, int(ph() - bleed));

    // 20 mm would be 472 pixels. The page edge is reached after 118, and the source must go back
    // by just as much or the picture would be stretched.
    layout.overlap = 20.0; // more than the 5 mm border: the border is the limit
    cbl::_trect s, d;
    layout.GetImgRect(1, 0, &s, &d, layout.overlapPixels());
    EXPECT_EQ(d.left, 0);
    EXPECT_EQ(s.left, pw() - B.left);
}

TEST(PosterLayoutEmpty, NoPrintableAreaGivesNoPagesAndNoCrash)
{
    struct Case {
        int w, h, wmm, hmm;
        double border;
    };
    // Three ways to have no room: a page of size 0, two borders of 106 mm on a 210 mm page, and a
    // page without millimetres whose borders of 60 count as pixels, 120 out of 100.
    const Case cases[] = {{0, 0, 0, 0, 8.0}, {4961, 7016, 210, 297, 106.0}, {100, 100, 0, 0, 60.0}};
    for (const Case& c : cases) {
        FakePage page(c.w, c.h, c.wmm, c.hmm);
        PosterImageInfo info;
        info.width = 200;
        info.height = 100;
        PosterLayout layout;
        layout.printer = &page;
        layout.info = &info;
        layout.readPageSize();
        layout.borderLeft = layout.borderRight = c.border;
        layout.UpdatePageCount();
        EXPECT_EQ(layout.pagesAcross, 0) << c.w;
        EXPECT_EQ(layout.pagesDown, 0);
        // With a printable size of 0 or less, each of these calls has to get by without dividing
        // by it and must leave the page count at 0.
        layout.initialFit(2);
        layout.fitToPageHeight();
        layout.grow10();
        layout.PositionPosterImg(4);
        cbl::_trect s, d;
        layout.GetImgRect(1, 1, &s, &d, 10.0);
        EXPECT_EQ(layout.pagesAcross * layout.pagesDown, 0);
    }
}

TEST(PosterLayoutEmpty, WithoutAnImageRecordOnePageAndNothingMoves)
{
    FakePage page(4961, 7016, 210, 297);
    PosterLayout layout;
    layout.printer = &page;
    layout.readPageSize();
    // Starting from 3 shows that the count of 1 is really written and not just a default.
    layout.pagesAcross = layout.pagesDown = 3;
    layout.UpdatePageCount();
    EXPECT_EQ(layout.pagesAcross, 1);
    EXPECT_EQ(layout.pagesDown, 1);
    // The numbers are markers: without an image record the call leaves both rectangles as they
    // were.
    cbl::_trect s{1, 2, 3, 4}, d{5, 6, 7, 8};
    layout.GetImgRect(0, 0, &s, &d, 0.0);
    EXPECT_EQ(s.right, 3);
    EXPECT_EQ(d.bottom, 8);
    EXPECT_EQ(layout.setWidth(100.0, kUnitMillimetre), 0.0);
}

TEST(PosterLayoutUnits, BorderUnitChangeConvertsAllFour)
{
    PosterLayout layout;
    layout.borderLeft = 25.4;
    layout.borderRight = 8.0;
    EXPECT_TRUE(layout.changeBorderUnit(kUnitMillimetre, kUnitInch));
    EXPECT_DOUBLE_EQ(layout.borderLeft, 1.0);
    EXPECT_NEAR(layout.borderRight, 0.315, 0.001);
    EXPECT_EQ(layout.borderUnit, kUnitInch);
    // A change to the same unit or to an unknown one is refused and leaves unit and borders alone,
    // so the conversion back still starts from inches and ends at 25.4.
    EXPECT_FALSE(layout.changeBorderUnit(kUnitInch, kUnitInch));
    EXPECT_FALSE(layout.changeBorderUnit(kUnitInch, 7));
    EXPECT_TRUE(layout.changeBorderUnit(kUnitInch, kUnitMillimetre));
    EXPECT_DOUBLE_EQ(layout.borderLeft, 25.4);
}

// Everything one walk over a page share reports, in the order of the calls.
struct BlockRun {
    std::vector<PosterBlock> blocks;
    std::vector<int> rowsDone;
};

// Runs the walk with two callbacks, one for each block and one for each finished row of blocks,
// and keeps what they receive.
BlockRun blocksOf(const cbl::_trect& s, const cbl::_trect& d)
{
    BlockRun run;
    forEachPosterBlock(
        s, d, [&](const PosterBlock& b) { run.blocks.push_back(b); }, [&](int i) { run.rowsDone.push_back(i); });
    return run;
}

TEST(PosterBlocks, ColumnsOfAtMost1024AbutOverTheWholeDestination)
{
    struct Case {
        cbl::_trect source, destination;
    };
    // The rectangles include their last pixel, so 0 to 2499 is 2500 pixels. The second case maps
    // 2500 by 1500 to 3425 by 2055, the last one stretches 3 by 3 pixels over 7000 by 7000.
    const Case cases[] = {
        {{0, 0, 2499, 99}, {100, 200, 2599, 299}},     // one to one
        {{10, 5, 2509, 1504}, {0, 0, 3424, 2054}},      // 1.37 printer pixels per source pixel
        {{0, 0, 2499, 2999}, {50, 50, 9999 + 50, 11999 + 50}}, // 4, many rows of blocks
        {{0, 0, 2, 2}, {0, 0, 6999, 6999}},              // a tiny share on a large page
    };
    for (const Case& c : cases) {
        const BlockRun run = blocksOf(c.source, c.destination);
        ASSERT_FALSE(run.blocks.empty());
        const int sw = c.source.right - c.source.left + 1;
        int columnsInRow = 0, expectedLeft = c.destination.left, rowTop = run.blocks[0].top;
        int expectedTop = c.destination.top;
        for (size_t k = 0; k < run.blocks.size(); ++k) {
            const PosterBlock& b = run.blocks[k];
            EXPECT_LE(b.columns, 1024);
            // 4 MiB at 4 bytes a pixel and 1024 columns leave room for 1024 rows.
            EXPECT_LE(b.rows, 4194304 / (4 * 1024));
            // A block that starts at the left edge of the source opens a new row. It must begin
            // where the row above ended; a gap would print as a white line, an overlap would print
            // twice.
            if (b.sourceX == c.source.left) { // a new row of blocks
                EXPECT_EQ(b.top, expectedTop) << "rows of blocks abut";
                expectedTop = b.top + b.height;
                expectedLeft = c.destination.left;
                columnsInRow = 0;
                rowTop = b.top;
            }
            EXPECT_EQ(b.top, rowTop);
            EXPECT_EQ(b.left, expectedLeft) << "each block starts where the previous ended";
            expectedLeft = b.left + b.width;
            columnsInRow += b.columns;
            if (columnsInRow == sw) {
                // The end may be off by one pixel because scaled edges are rounded to whole ones.
                // The same slack applies to the bottom edge after the loop.
                EXPECT_NEAR(expectedLeft, c.destination.right + 1, 1) << "the row covers the page share";
            }
        }
        EXPECT_NEAR(expectedTop, c.destination.bottom + 1, 1);
    }
    const BlockRun run = blocksOf({0, 0, 2499, 99}, {0, 0, 2499, 99});
    ASSERT_EQ(run.blocks.size(), 3u);
    // 2500 columns split into 1024, 1024 and a rest of 452.
    EXPECT_EQ(run.blocks[0].columns, 1024);
    EXPECT_EQ(run.blocks[1].columns, 1024);
    EXPECT_EQ(run.blocks[2].columns, 452);
    EXPECT_EQ(run.blocks[2].left + run.blocks[2].width, 2500);
    // The 100 rows fit into one row of blocks, reported once with index 0.
    EXPECT_EQ(run.rowsDone, std::vector<int>{0});
}

TEST(PosterBlocks, RowsPerBlockStayWithin4MiB)
{
    for (double scale : {1.0, 0.5, 1.37, 3.0, 7.123, 0.001}) {
        const PosterBlockPlan plan = posterBlockPlan(2500, scale);
        EXPECT_EQ(plan.blockWidth, 1024);
        // At least one row has to remain even at extreme scales, or the walk could not advance.
        EXPECT_GE(plan.rowsPerBlock, 1);
        EXPECT_LE(plan.rowsPerBlock, 4194304 / (4 * 1024)) << scale;
    }
    // An image narrower than 1024 gets blocks of its own width. More rows may then fit, at most
    // 10485 for 100 columns, so the memory is checked rather than the row count.
    EXPECT_EQ(posterBlockPlan(100, 1.0).blockWidth, 100);
    EXPECT_LE(posterBlockPlan(100, 1.0).rowsPerBlock * 100 * 4, 4194304);
}

// Marks are compared as a set, since the order in which they are produced does not matter.
std::set<std::tuple<int, int, int, int>> lineSet(const std::vector<PosterLine>& lines)
{
    std::set<std::tuple<int, int, int, int>> s;
    for (const PosterLine& l : lines)
        s.insert({l.x0, l.y0, l.x1, l.y1});
    return s;
}

TEST(PosterMarks, CutMarksFollowTheEightRowTable)
{
    const cbl::_trect d{188, 188, 4772, 6827}; // 8 mm borders at 600 dpi, pulled in
    // A mark starts 47 pixels outside the corner, 188 - 47 = 141, and would run 236 further. That
    // passes the page edge, so it is cut off at 0, or at 4961 and 7016 on the far sides.
    const double L = 236.0, dist = 47.0;
    const auto all = lineSet(posterCutMarks(d, 4961, 7016, L, dist, true, true));
    const std::set<std::tuple<int, int, int, int>> expected = {
        {141, 188, 0, 188},       {188, 141, 188, 0},       {4819, 188, 4961, 188},   {4772, 141, 4772, 0},
        {141, 6827, 0, 6827},     {188, 6874, 188, 7016},   {4819, 6827, 4961, 6827}, {4772, 6874, 4772, 7016},
    };
    EXPECT_EQ(all, expected);

    // With both flags off four of the eight marks remain: both at the top left, the horizontal one
    // at the top right and the vertical one at the bottom left.
    const auto inner = lineSet(posterCutMarks(d, 4961, 7016, L, dist, false, false));
    const std::set<std::tuple<int, int, int, int>> innerExpected = {
        {141, 188, 0, 188}, {188, 141, 188, 0}, {4819, 188, 4961, 188}, {188, 6874, 188, 7016}};
    EXPECT_EQ(inner, innerExpected);

    // The start would lie off the page on each side: 10 - 47 is negative and 4950 + 47 is beyond
    // 4961.
    const cbl::_trect tight{10, 10, 4950, 7005}; // borders below 2 mm: no room for any mark
    EXPECT_TRUE(posterCutMarks(tight, 4961, 7016, L, dist, true, true).empty());
}

TEST(PosterMarks, GlueStripsLeaveOutTheLastColumnAndRow)
{
    const cbl::_trect d{188, 188, 4773, 6828};
    const double g = 14.17;
    struct Case {
        bool lastColumn, lastRow;
        size_t strips;
    };
    // A page has one strip to its right and one below, for the neighbours that follow there, so
    // the last column and the last row each drop one.
    for (const Case& c : {Case{false, false, 2}, Case{true, false, 1}, Case{false, true, 1}, Case{true, true, 0}}) {
        const auto strips = posterGlueStrips(d, 4961, 7016, g, c.lastColumn, c.lastRow);
        ASSERT_EQ(strips.size(), c.strips) << c.lastColumn << c.lastRow;
        for (const cbl::_trect& s : strips) {
            // The order of the strips is left open: one that begins beyond the picture's right
            // edge is the right strip, any other the lower one.
            const bool right = s.left > d.right;
            if (right) {
                EXPECT_FALSE(c.lastColumn);
                // With a gap of 14.17 the right strip spans 4787 to 4944 and ends at 6812 at the
                // bottom.
                EXPECT_EQ(s.left, int(4773 + g));
                EXPECT_EQ(s.right, int(4961 - g + 1) - 3);
                EXPECT_EQ(s.bottom, int(6828 - g + 1) - 2);
            } else {
                EXPECT_FALSE(c.lastRow);
                EXPECT_EQ(s.top, int(6828 + g));
                EXPECT_EQ(s.bottom, int(7016 - g + 1) - 3);
            }
        }
    }
}

} // namespace
