// Contour tracing, moveable runs, splicing, the scan-line fill and the cost image.
#include "tests/engine/render/blending/seam_test_support.h"

#include "engine/render/blending/mask_optimize.h"

#include <cmath>

using namespace vxtest;
using cbl::_trect;
using cbl::tpoint;
using cbl::VXRenderer::MaskOptimize;
using cbl::VXRenderer::MoveablePath;
using cbl::VXRenderer::_Segment;

namespace {

// Draws small masks as text and runs MaskOptimize over them stage by stage, reading the mask back
// as the proof that the contours held the right shape. The stages run in a fixed order: tracing
// fills the contours, the search for moveable runs refers to those contours, splicing puts each
// run's points back into them, and the fill writes the mask image. The tests step in between to
// set flags or points by hand. The cost image is checked apart from this, on flat colours whose
// price can be worked out on paper. The fixture owns the mask, while the optimiser is given only a
// raw pointer to it.
class SeamContours : public SeamTest {
protected:
    void TearDown() override
    {
        maskImage.reset(); // before the manager clears its registry
        SeamTest::TearDown();
    }
    // An optimiser over a mask drawn from rows of '#' (255) and '.' (0); coverage 64 everywhere
    // unless given, so nothing is moveable.
    std::unique_ptr<MaskOptimize> optimizer(const std::vector<std::string>& rows, int coverageCode = 64)
    {
        Grid g;
        for (const std::string& r : rows) {
            std::vector<uint8_t> line;
            for (char c : r)
                line.push_back(c == '#' ? 255 : 0);
            g.push_back(line);
        }
        // This replaces the image an earlier optimiser was given by raw pointer, so finish all
        // work with that optimiser before calling again.
        maskImage = gray(g);
        const int w = maskImage->width, h = maskImage->height;
        return std::make_unique<MaskOptimize>(false, maskImage.get(), nullptr,
                                              gray(w, h, [&](int, int) { return coverageCode; }));
    }
    // Right and bottom are exclusive: a 10 x 6 mask gives {0, 0, 10, 6}.
    _trect whole() const { return _trect{0, 0, maskImage->width, maskImage->height}; }
    std::unique_ptr<StreamImage> maskImage;
};

Grid toGrid(const std::vector<std::string>& rows)
{
    Grid g;
    for (const std::string& r : rows) {
        std::vector<uint8_t> line;
        for (char c : r)
            line.push_back(c == '#' ? 255 : 0);
        g.push_back(line);
    }
    return g;
}

TEST_F(SeamContours, TraceAndFillReproduceShapes)
{
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        size_t contours;
    };
    // The count is one for each separate area plus one for each hole. A ring is a single area but
    // has an outer and an inner contour, hence 2; "two islands" holds three separate areas, hence
    // 3.
    const Case cases[] = {
        {"rectangle",
         {"..........", "..######..", "..######..", "..######..", "..........", ".........."}, 1},
        {"two rectangles",
         {"##........", "##....####", "......####", "..........", ".###......", ".###......"}, 3},
        {"row and column",
         {"..........", ".#######..", "..........", "....#.....", "....#.....", "....#....."}, 2},
        {"ring",
         {"..........", ".#######..", ".##...##..", ".##...##..", ".#######..", ".........."}, 2},
        {"thin ring",
         {"..........", ".#####....", ".#...#....", ".#...#....", ".#####....", ".........."}, 2},
        {"two islands",
         {"..........", ".##....##.", ".##...###.", "......###.", "..##......", "..##......"}, 3},
        {"touching the border",
         {"####......", "####......", "####......", "..........", "..........", "........##"}, 2},
        // The trace comes back to its first pixel before it has been round the area: an arm
        // it has not walked yet must not fall out of the mask.
        {"two arms from the first pixel",
         {"..........", ".#####....", ".#........", ".#........", "..........", ".........."}, 1},
    };
    for (const Case& c : cases) {
        auto opt = optimizer(c.rows);
        opt->traceContours(whole());
        EXPECT_EQ(opt->contours.size(), c.contours) << c.name;
        opt->findMoveablePaths();
        EXPECT_TRUE(opt->moveablePaths.empty()) << c.name;
        // With no runs there is nothing to replace, so splicing has to leave the contours as
        // traced; the fill below would show any change.
        opt->spliceContours();
        opt->fillMask(whole());
        EXPECT_EQ(read(maskImage.get()), toGrid(c.rows)) << c.name;
    }
}

TEST_F(SeamContours, LonePixelAndEmptyMask)
{
    auto lone = optimizer({".....", "..#..", "....."});
    lone->traceContours(whole());
    ASSERT_EQ(lone->contours.size(), 1u);
    // A single pixel has no neighbour to step to, so its contour is one segment that starts and
    // ends on the same column. The size is asserted first because the lines below index into it.
    ASSERT_EQ(lone->contours[0].size(), 1u);
    EXPECT_EQ(lone->contours[0][0].from.x, 2);
    EXPECT_EQ(lone->contours[0][0].to.x, 2);
    lone->fillMask(whole());
    // The lone pixel does not survive: a contour of one segment encloses nothing to fill, and the
    // expected grid is 0 throughout.
    EXPECT_EQ(read(maskImage.get()), Grid(3, std::vector<uint8_t>(5, 0)));

    auto none = optimizer({".....", ".....", "....."});
    none->traceContours(whole());
    EXPECT_TRUE(none->contours.empty());
    none->fillMask(whole());
    EXPECT_EQ(read(maskImage.get()), Grid(3, std::vector<uint8_t>(5, 0)));
}

std::vector<std::pair<int, int>> cyclicFrom(const std::vector<_Segment>& c)
{
    // Only the start points are compared, not the flags. Rotating the smallest pair (x first, then
    // y) to the front makes two lists of the same closed contour equal whichever segment they
    // begin with. This relies on the smallest point occurring once in the contour.
    std::vector<std::pair<int, int>> v;
    for (const _Segment& s : c)
        v.emplace_back(s.from.x, s.from.y);
    auto first = std::min_element(v.begin(), v.end());
    std::rotate(v.begin(), first, v.end());
    return v;
}

// The course the run has now: contour[start].to to contour[end].from.
std::vector<tpoint> oldCourse(const MoveablePath& p)
{
    std::vector<tpoint> pts;
    const int n = int(p.contour->size());
    // The exit test sits inside the loop because start may lie after end, and because start == end
    // means the whole contour, not an empty run. With n = 16, start 13 and end 2 it takes the ends
    // of segments 13, 14, 15, 0 and 1, five points.
    for (int k = p.start;; k = (k + 1) % n) {
        pts.push_back((*p.contour)[size_t(k)].to);
        if ((k + 1) % n == p.end)
            break;
    }
    return pts;
}

TEST_F(SeamContours, RunsAndSplicing)
{
    // A contour wholly inside the overlap is one closed run (0, 0).
    {
        auto opt = optimizer({"........", "........", "..###...", "..###...", "........", "........"}, 192);
        opt->traceContours(whole());
        opt->findMoveablePaths();
        ASSERT_EQ(opt->moveablePaths.size(), 1u);
        EXPECT_EQ(opt->moveablePaths[0].start, 0);
        EXPECT_EQ(opt->moveablePaths[0].end, 0);
        EXPECT_EQ(opt->moveablePaths[0].contour, &opt->contours[0]);
    }
    // Two runs on one contour, one of them past the last segment; the old courses spliced back
    // give the old contour, and a new course for the wrapping run moves its edge.
    const std::vector<std::string> rows = {"............", "............", "...######...", "...######...",
                                           "...######...", "...######...", "............", "............"};
    // Coverage 64 leaves every segment fixed, so the flags set by hand below are the only source
    // of runs.
    auto opt = optimizer(rows);
    opt->traceContours(whole());
    ASSERT_EQ(opt->contours.size(), 1u);
    std::vector<_Segment>& contour = opt->contours[0];
    const int n = int(contour.size());
    // The 6 x 4 block has 2 * (5 + 3) = 16 unit steps between its border pixels. The segment
    // numbers used below hold for this length only.
    ASSERT_EQ(n, 16);
    const auto original = cyclicFrom(contour);
    // Moveable: the ends of segments n-3 .. 2 (wrapping) and 6 .. 10.
    auto setRun = [&](int first, int last) {
        for (int k = first;; k = (k + 1) % n) {
            // The point between two segments carries two flags, one on each side, and both must
            // agree. At the last segment both are cleared, which ends the run there. For 13 to 2
            // the ends of 13, 14, 15, 0 and 1 become moveable and that of 2 stays fixed.
            contour[size_t(k)].toMoveable = k != last;
            contour[size_t((k + 1) % n)].fromMoveable = k != last;
            if (k == last)
                break;
        }
    };
    setRun(n - 3, 2);
    setRun(6, 10);
    opt->findMoveablePaths();
    ASSERT_EQ(opt->moveablePaths.size(), 2u);
    // The order of the two runs in the list is not assumed; the one past the last segment is known
    // by its end being smaller than its start.
    const MoveablePath* wrapping = nullptr;
    for (const MoveablePath& p : opt->moveablePaths)
        if (p.end < p.start)
            wrapping = &p;
    ASSERT_NE(wrapping, nullptr);
    EXPECT_EQ(wrapping->start, n - 3);
    EXPECT_EQ(wrapping->end, 2);
    for (MoveablePath& p : opt->moveablePaths)
        p.points = oldCourse(p);
    opt->spliceContours();
    // Splicing may leave the contour beginning at another segment, so the comparison ignores where
    // the list starts.
    EXPECT_EQ(cyclicFrom(opt->contours[0]), original);

    // The wrapping run around the top-left corner, rerouted one row higher: the fill follows.
    auto moved = optimizer(rows);
    moved->traceContours(whole());
    std::vector<_Segment>& c2 = moved->contours[0];
    // The same flags as setRun would set, written out again because setRun is bound to the contour
    // of the first optimiser.
    for (int k = n - 3;; k = (k + 1) % n) {
        c2[size_t(k)].toMoveable = k != 2;
        c2[size_t((k + 1) % n)].fromMoveable = k != 2;
        if (k == 2)
            break;
    }
    moved->findMoveablePaths();
    ASSERT_EQ(moved->moveablePaths.size(), 1u);
    MoveablePath& p = moved->moveablePaths[0];
    // The run goes from (5, 2) along the top row, round the corner, down to (3, 4).
    const tpoint a = c2[size_t(p.start)].to, b = c2[size_t(p.end)].from;
    ASSERT_EQ(a.x, 5);
    ASSERT_EQ(a.y, 2);
    ASSERT_EQ(b.x, 3);
    ASSERT_EQ(b.y, 4);
    // The new course must begin with a and end with b, or the contour would have a gap where it
    // meets the fixed segments.
    p.points = {a, {5, 1}, {4, 1}, {3, 1}, {3, 2}, {3, 3}, b};
    moved->spliceContours();
    moved->fillMask(whole());
    Grid expected = toGrid(rows);
    // Only the three pixels of row 1 under the new course are added; the old top row now lies
    // inside the area and stays 255.
    for (int x = 3; x <= 5; ++x)
        expected[1][size_t(x)] = 255;
    EXPECT_EQ(read(maskImage.get()), expected);
}

TEST_F(SeamContours, CostImage)
{
    // The coarse images are a quarter of the fine size in both directions, so one coarse pixel
    // stands for four fine columns.
    const int W = 16, H = 8, Wc = 4, Hc = 2;
    // Column 0 belongs to one image alone and the rest to both, which gives the test a place
    // outside the overlap.
    auto coverage = [&](int x, int) { return x == 0 ? 64 : 192; };
    // The callbacks give a value for x, y and channel. Each fine image is priced by how far it
    // departs from its own coarse image, so a constant offset between the two pictures drops out.
    auto priced = [&](const std::function<int(int, int, int)>& result, const std::function<int(int, int, int)>& image,
                      const std::function<int(int, int, int)>& resultCoarse,
                      const std::function<int(int, int, int)>& imageCoarse, bool wrap) {
        const int w = W, wc = Wc;
        auto all = [](int, int) { return true; };
        auto rs = rgba16(w, H, all, result), is = rgba16(w, H, all, image);
        auto rc = rgba16(wc, Hc, all, resultCoarse), ic = rgba16(wc, Hc, all, imageCoarse);
        auto mask = makeImage(w, H, tPixelType::pixGray8);
        MaskOptimize opt(wrap, mask.get(), nullptr, gray(w, H, coverage));
        auto cost = opt.costImage(rs.get(), is.get(), rc.get(), ic.get());
        return read(cost.get());
    };
    // Different colours, identical detail: no cost; outside the overlap 255.
    auto detail = [](int x, int y, int c) { return (x * 37 + y * 11 + c * 5) % 300; };
    const Grid same = priced([&](int x, int y, int c) { return 5000 + detail(x, y, c); },
                             [&](int x, int y, int c) { return 20000 + detail(x, y, c); },
                             [](int, int, int) { return 5000; }, [](int, int, int) { return 20000; }, false);
    for (int y = 0; y < H; ++y) {
        EXPECT_EQ(same[size_t(y)][0], 255);
        for (int x = 1; x < W; ++x)
            EXPECT_EQ(same[size_t(y)][size_t(x)], 0) << x << "," << y;
    }
    // Deviations 20000 and -20000 price above 254 and stay 254; 127 is lifted to 156.
    const Grid high = priced([](int, int, int) { return 20000; }, [](int, int, int) { return uint16_t(-20000); },
                             [](int, int, int) { return 0; }, [](int, int, int) { return 0; }, false);
    // 127 * 128 = 16256, and 100 * 16256 / 12800 = 127, the price before it is lifted.
    const Grid middle = priced([](int, int, int) { return 127 * 128; }, [](int, int, int) { return 0; },
                               [](int, int, int) { return 0; }, [](int, int, int) { return 0; }, false);
    // The price stops at 254 so that 255 keeps its meaning of outside the overlap.
    EXPECT_EQ(high[3][5], 254);
    EXPECT_EQ(middle[3][5], 156);
    // With wrap, the coarse sample right of the last column is column 0 of the coarse row.
    auto coarseLeftBright = [](int x, int, int) { return x == 0 ? 2560 : 0; };
    // Column 15 lies three quarters of the way from coarse column 3 to the next one. With wrap
    // that next one is column 0, giving 0.75 * 2560 = 1920, exactly the fine value, so the
    // deviation is 0. Without wrap the coarse value stays 0 and the full 1920 is priced.
    auto seam = [](int x, int, int) { return x == 15 ? 1920 : 0; };
    const Grid wrapped = priced(seam, [](int, int, int) { return 0; }, coarseLeftBright,
                                [](int, int, int) { return 0; }, true);
    const Grid unwrapped = priced(seam, [](int, int, int) { return 0; }, coarseLeftBright,
                                  [](int, int, int) { return 0; }, false);
    EXPECT_EQ(wrapped[0][15], 0);
    EXPECT_EQ(unwrapped[0][15], 35); // 100 * 1920 / 12800 = 15, lifted
}

} // namespace
