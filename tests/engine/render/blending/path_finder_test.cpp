// Courses of moveable runs: the bidirectional search, the closed search around an island,
// the hole test, the splitting of runs and the single-row penalty.
#include "tests/engine/render/blending/seam_test_support.h"

#include "engine/imaging/parallel/thread_pool.h"
#include "engine/render/blending/path_finder.h"

#include <cmath>

using namespace vxtest;
using cbl::_trect;
using cbl::ThreadPool;
using cbl::tpoint;
using cbl::VXRenderer::MoveablePath;
using cbl::VXRenderer::PathFinder;
using cbl::VXRenderer::PNBAstar;
using cbl::VXRenderer::_Segment;

namespace {

// A contour along row y from x0 to x1 and back along row y + 1.
std::vector<_Segment> lineContour(int x0, int x1, int y)
{
    std::vector<_Segment> c;
    // Segment k of the first leg goes from x0 + k to x0 + k + 1, so run indices translate directly
    // into columns. The whole contour has 2 * (x1 - x0) + 2 segments, each with both ends
    // moveable.
    for (int x = x0; x < x1; ++x)
        c.push_back(_Segment{true, {x, y}, true, {x + 1, y}});
    c.push_back(_Segment{true, {x1, y}, true, {x1, y + 1}});
    for (int x = x1; x > x0; --x)
        c.push_back(_Segment{true, {x, y + 1}, true, {x - 1, y + 1}});
    c.push_back(_Segment{true, {x0, y + 1}, true, {x0, y}});
    return c;
}

// Distance from p to the segment a-b.
double segmentDistance(tpoint p, tpoint a, tpoint b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    // The share of the way from a to b at which p projects onto the line. The two points must
    // differ, or this divides by zero.
    double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
    // Clamping measures to the nearer end when p projects beyond the segment. For p (0, 20), a
    // (10, 20) and b (30, 8), t is -200 / 544, becomes 0, and the distance is 10.
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Owns the images and the list of runs that PathFinder works on through raw pointers. They must
// outlive the finder, which fixes the order of release in TearDown.
class SeamPaths : public SeamTest {
protected:
    void SetUp() override
    {
        SeamTest::SetUp();
        // Each test starts without workers and picks their number itself where that matters.
        ThreadPool::pool.stop();
    }
    void TearDown() override
    {
        ThreadPool::pool.stop();
        finder.reset(); // images go before the manager clears its registry
        energy.reset();
        visited.reset();
        forward.reset();
        backward.reset();
        SeamTest::TearDown();
    }
    void makeFinder(int w, int h, const std::function<int(int, int)>& energyAt)
    {
        energy = gray(w, h, energyAt);
        visited = makeImage(w, h, tPixelType::pixGray8);
        forward = makeImage(w, h, tPixelType::pixRGBA8);
        backward = makeImage(w, h, tPixelType::pixRGBA8);
        // The finder keeps working on the fixture's own list of runs, so a test that fills paths
        // beforehand sees the entries changed in place. A second call to makeFinder replaces the
        // images first, and the old finder must not be used after that.
        finder = std::make_unique<PathFinder>(&paths, energy.get(), visited.get(), forward.get(), backward.get(),
                                              nullptr, false);
    }
    int energyAt(tpoint p)
    {
        HeldRow row(energy.get(), p.y, true);
        return row.data()[p.x];
    }
    static bool connected(const std::vector<tpoint>& pts)
    {
        // Each step must go to one of the eight neighbours and may not stay on the spot. An empty
        // course also passes, so callers check for points separately.
        for (size_t i = 1; i < pts.size(); ++i)
            if (std::abs(pts[i].x - pts[i - 1].x) > 1 || std::abs(pts[i].y - pts[i - 1].y) > 1 ||
                (pts[i].x == pts[i - 1].x && pts[i].y == pts[i - 1].y))
                return false;
        return true;
    }
    std::unique_ptr<StreamImage> energy, visited, forward, backward;
    std::vector<MoveablePath> paths;
    std::unique_ptr<PathFinder> finder;
};

TEST_F(SeamPaths, CourseFollowsTheCheapCorridor)
{
    const int W = 64, H = 40;
    const tpoint a{10, 20}, bend{30, 8}, b{49, 20};
    // The direct way along row 20 costs 200 a pixel, while the free corridor climbs to (30, 8) and
    // comes back. A course that merely joined the two ends would fail the check for energy 0.
    auto corridor = [&](int x, int y) {
        if (x < 4 || x >= 60 || y < 3 || y >= 37)
            return 255;
        const tpoint p{x, y};
        return std::min(segmentDistance(p, a, bend), segmentDistance(p, bend, b)) <= 1.5 ? 0 : 200;
    };
    makeFinder(W, H, corridor);
    // Starting at column 9 puts the end of segment 0 at (10, 20) and the start of segment 40 at
    // (49, 20), which are a and b.
    std::vector<_Segment> contour = lineContour(9, 52, 20);
    _trect work{0, 0, W, H};
    std::vector<tpoint> courses[2];
    const int workers[2] = {1, 4};
    for (int k = 0; k < 2; ++k) {
        // The pool is stopped before each start so that the new number of workers takes effect.
        ThreadPool::pool.stop();
        ThreadPool::pool.start(workers[k]);
        MoveablePath path{&contour, 0, 40, {}};
        finder->optimizeMoveablePath(&path, work);
        courses[k] = path.points;
        ASSERT_FALSE(path.points.empty()) << workers[k] << " workers";
        EXPECT_EQ(path.points.front().x, a.x);
        EXPECT_EQ(path.points.front().y, a.y);
        EXPECT_EQ(path.points.back().x, b.x);
        EXPECT_EQ(path.points.back().y, b.y);
        EXPECT_TRUE(connected(path.points)) << workers[k] << " workers";
        for (const tpoint& p : path.points)
            EXPECT_EQ(energyAt(p), 0) << workers[k] << " workers at " << p.x << "," << p.y;
    }
    EXPECT_GT(finder->expandedNodes, 0);

    // Too short a run gets no course; neighbouring ends give the two-point course.
    MoveablePath shortRun{&contour, 5, 7, {{1, 1}}};
    finder->optimizeMoveablePath(&shortRun, work);
    // The point set beforehand must be gone: a run that is too short has its old course cleared,
    // not kept. Its ends (15, 20) and (16, 20) are neighbours as well, so it is the number of
    // segments, here 7 - 5 = 2, that decides.
    EXPECT_TRUE(shortRun.points.empty());
    std::vector<_Segment> hook = {_Segment{true, {19, 20}, true, {20, 20}}, _Segment{true, {20, 20}, true, {20, 21}},
                                  _Segment{true, {20, 21}, true, {21, 21}}, _Segment{true, {21, 20}, true, {22, 20}},
                                  _Segment{true, {22, 20}, true, {23, 20}}};
    // Three segments are long enough. The run's ends are the far end of segment 0, (20, 20), and
    // the near end of segment 3, (21, 20), so the course is just these two pixels.
    MoveablePath neighbours{&hook, 0, 3, {}};
    finder->optimizeMoveablePath(&neighbours, work);
    ASSERT_EQ(neighbours.points.size(), 2u);
    EXPECT_EQ(neighbours.points[0].x, 20);
    EXPECT_EQ(neighbours.points[1].x, 21);
    EXPECT_EQ(neighbours.points[1].y, 20);
}

// Courses of equal cost abound on an even field: the one found must not hang on which
// direction of the search gets ahead, else a seam (and the picture) changes from run to run.
TEST_F(SeamPaths, CourseIsTheSameOnAnyNumberOfWorkers)
{
    const int W = 240, H = 120;
    makeFinder(W, H, [](int x, int y) { return x < 2 || x >= W - 2 || y < 2 || y >= H - 2 ? 255 : 20 + (x + y) % 2; });
    // Segment 0 ends at (11, 60) and segment 220, the corner segment, starts at (230, 60), so the
    // run spans the whole first leg.
    std::vector<_Segment> contour = lineContour(10, 230, 60);
    _trect work{0, 0, W, H};
    const auto course = [&](int workers) {
        ThreadPool::pool.stop();
        ThreadPool::pool.start(workers);
        MoveablePath path{&contour, 0, 220, {}};
        finder->optimizeMoveablePath(&path, work);
        return path.points;
    };
    // One worker gives the reference course that the runs on four workers must match point for
    // point.
    const std::vector<tpoint> alone = course(1);
    ASSERT_FALSE(alone.empty());
    EXPECT_TRUE(connected(alone));
    // Repeated because the timing between threads differs from run to run, and a dependence on it
    // may not show the first time.
    for (int run = 0; run < 6; ++run) {
        const std::vector<tpoint> again = course(4);
        ASSERT_EQ(again.size(), alone.size()) << "run " << run;
        for (size_t i = 0; i < alone.size(); ++i)
            ASSERT_TRUE(again[i].x == alone[i].x && again[i].y == alone[i].y)
                << "run " << run << ", point " << i << ": " << again[i].x << "," << again[i].y << " against "
                << alone[i].x << "," << alone[i].y;
    }
}

TEST_F(SeamPaths, ClosedContourAroundAnIslandBecomesOneLoop)
{
    const int W = 48, H = 40;
    auto island = [](int x, int y) { return x >= 20 && x <= 24 && y >= 18 && y <= 22; };
    // The island has the same 255 as the border, and the uneven cost of 0 to 39 elsewhere gives
    // the search something to choose between.
    makeFinder(W, H, [&](int x, int y) {
        if (x < 2 || x >= 46 || y < 2 || y >= 38 || island(x, y))
            return 255;
        return (x * 7 + y * 3) % 40;
    });
    // A square contour of unit steps around the island, clockwise on screen.
    std::vector<_Segment> contour;
    tpoint p{12, 10};
    // Adds n unit segments and leaves p at the last point, so the next call carries on from there.
    // The four legs of 20 return to (12, 10) and close the contour around (22, 20).
    auto step = [&](int dx, int dy, int n) {
        for (int i = 0; i < n; ++i) {
            const tpoint q{p.x + dx, p.y + dy};
            contour.push_back(_Segment{true, p, true, q});
            p = q;
        }
    };
    step(1, 0, 20);
    step(0, 1, 20);
    step(-1, 0, 20);
    step(0, -1, 20);
    // Start equal to end marks a closed run; it has no fixed ends, so the search chooses where the
    // loop passes.
    MoveablePath loop{&contour, 0, 0, {}};
    _trect work{0, 0, W, H};
    finder->optimizeMoveablePath(&loop, work);
    const std::vector<tpoint>& pts = loop.points;
    ASSERT_GE(pts.size(), 8u);
    EXPECT_EQ(pts.front().x, pts.back().x);
    EXPECT_EQ(pts.front().y, pts.back().y);
    EXPECT_TRUE(connected(pts));
    for (const tpoint& q : pts)
        EXPECT_NE(energyAt(q), 255);
    // The loop winds once around the island's centre.
    double turn = 0.0;
    // Adds up the signed angle between successive points as seen from (22, 20). That pixel is on
    // the island, which the check above keeps the course off, so the angle is defined at each
    // point.
    for (size_t i = 1; i < pts.size(); ++i) {
        const double a0 = std::atan2(pts[i - 1].y - 20.0, pts[i - 1].x - 22.0);
        const double a1 = std::atan2(pts[i].y - 20.0, pts[i].x - 22.0);
        double d = a1 - a0;
        // atan2 jumps by a full turn on the left of the centre. A step from 3.1 to -3.1 gives
        // -6.2, which becomes about 0.08, the small angle really covered.
        if (d > M_PI)
            d -= 2 * M_PI;
        if (d < -M_PI)
            d += 2 * M_PI;
        turn += d;
    }
    // A loop beside the island would add up to 0 and a double one to 4 pi. The absolute value
    // allows either direction.
    EXPECT_NEAR(std::fabs(turn), 2 * M_PI, 1e-6);
}

TEST_F(SeamPaths, HolesAndSplits)
{
    const int W = 64, H = 40;
    // Old course along row 10; the new one runs below it along row 16.
    auto course = [](int x0, int x1) {
        std::vector<tpoint> pts;
        pts.push_back({x0, 10});
        for (int y = 11; y <= 16; ++y)
            pts.push_back({x0, y});
        // The columns x0 and x1 are left out here because the two vertical legs already hold their
        // pixels in row 16.
        for (int x = x0 + 1; x < x1; ++x)
            pts.push_back({x, 16});
        for (int y = 16; y >= 10; --y)
            pts.push_back({x1, y});
        return pts;
    };
    struct Case {
        const char* name;
        int x0, x1, y0, y1; // non-overlap block
        bool hole;
    };
    // The area swept lies between rows 10 and 16. One excluded pixel inside it is tolerated, a 3 x
    // 3 block is a hole, and the same block at rows 22 to 24 lies beyond the new course and does
    // not count.
    const Case cases[] = {
        {"single pixel", 25, 25, 13, 13, false},
        {"3 x 3 block", 24, 26, 12, 14, true},
        {"block outside the area", 24, 26, 22, 24, false},
    };
    std::vector<_Segment> contour = lineContour(9, 52, 10);
    for (const Case& c : cases) {
        makeFinder(W, H, [&](int x, int y) { return x >= c.x0 && x <= c.x1 && y >= c.y0 && y <= c.y1 ? 255 : 50; });
        // Segment 0 ends at (10, 10) and segment 30 starts at (39, 10), the same columns the
        // course is built with.
        MoveablePath path{&contour, 0, 30, course(10, 39)};
        EXPECT_EQ(finder->checkOptimizedPathForHoles(&path), c.hole) << c.name;
    }

    // A run of 40 segments whose course sweeps over the block is cut into four.
    makeFinder(W, H, [](int x, int y) {
        if (x < 4 || x >= 60 || y < 4 || y >= 36)
            return 255;
        if (x >= 24 && x <= 26 && y >= 12 && y <= 14)
            return 255;
        // The free rows 16 and 17 draw the course down from row 10 past the block in rows 12 to
        // 14, which ends up enclosed.
        return y >= 16 && y <= 17 ? 0 : 200;
    });
    std::vector<_Segment> run = lineContour(9, 52, 10);
    paths.assign(1, MoveablePath{&run, 0, 40, {}});
    _trect work{0, 0, W, H};
    // A copy is handed over because inserting entries may move the elements of paths, and a
    // reference to paths[0] would then dangle.
    MoveablePath copy = paths[0];
    finder->optimizeMoveablePath(&copy, work);
    ASSERT_FALSE(copy.points.empty());
    ASSERT_TRUE(finder->checkOptimizedPathForHoles(&copy));
    // The result counts the entries added: one run becomes four, so 3. The last argument is the
    // depth, and the index 0 names the entry being replaced.
    EXPECT_EQ(finder->checkAndInsertPath(&copy, work, 0, 2), 3);
    ASSERT_EQ(paths.size(), 4u);
    // lineContour makes every end moveable, so each fixed end found here was set by the split:
    // three between four pieces.
    int cuts = 0;
    for (int k = 0; k < 40; ++k)
        cuts += !run[size_t(k)].toMoveable;
    EXPECT_EQ(cuts, 3);
    EXPECT_EQ(paths[0].start, 0);
    EXPECT_EQ(paths[3].end, 40);
    // Neighbouring pieces meet at a fixed point, the far end of one piece's last segment and the
    // near end of the next piece's first, so the indices follow on without a gap or overlap.
    for (size_t i = 1; i < 4; ++i)
        EXPECT_EQ(paths[i].start, paths[i - 1].end + 1);
    // Depth 0 stores the run as it is.
    paths.assign(1, MoveablePath{});
    EXPECT_EQ(finder->checkAndInsertPath(&copy, work, 0, 0), 0);
    EXPECT_EQ(paths[0].points.size(), copy.points.size());
}

TEST_F(SeamPaths, SingleRowPenalty)
{
    // The fields are set by hand, with width_4 a quarter of width, so that the cost can be checked
    // without a search.
    PNBAstar s;
    s.width = 400;
    s.width_4 = 100.0;
    s.singlerowoverlap = true;
    EXPECT_FLOAT_EQ(s.nodeCost(0, 200), 0.4f);
    // The base cost is the first argument plus 0.4. Position 300 is still free of the penalty,
    // which begins at 301; there and at 399 the addition agrees with 2 * (400 - x), 198 and 2.
    EXPECT_FLOAT_EQ(s.nodeCost(0, 300), 0.4f);
    EXPECT_FLOAT_EQ(s.nodeCost(0, 301) - s.nodeCost(0, 300), 198.0f); // about w/2
    EXPECT_FLOAT_EQ(s.nodeCost(0, 399), 2.4f);
    // Just below the left quarter mark the addition is 2 as well: 10 + 0.4 + 2.
    EXPECT_FLOAT_EQ(s.nodeCost(10, 99), 12.4f);
    // Without the flag, position 399 costs the base alone.
    s.singlerowoverlap = false;
    EXPECT_FLOAT_EQ(s.nodeCost(10, 399), 10.4f);
}

} // namespace
