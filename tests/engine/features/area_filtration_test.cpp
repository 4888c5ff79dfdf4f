// Convex hull, hull thinning and the random fill of the area filter.
#include "engine/features/area_filtration.h"

#include "engine/document/input_image.h"
#include "engine/features/image_match.h"
#include "engine/features/random_draw.h"
#include "common/geometry_types.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <set>
#include <utility>
#include <vector>

using cbl::InputImages;
using cbl::VXMatching::_ControlPointPair;
using cbl::VXMatching::AreaFiltration;
using cbl::VXMatching::HullEntry;
using cbl::VXMatching::MatchingImgPair;
using Point = std::pair<double, double>;

namespace {

using cbl::kPi;

// Positions as detected keypoints have them: single precision.
Point at(double x, double y)
{
    // Rounding before the points go in lets the tests compare positions exactly with ==.
    return {double(float(x)), double(float(y))};
}

// Corner 0 lies at (cx + radius, cy) and the others follow at equal angles. With 6 corners and
// radius 100, corner 0 is (300, 200) and corner 3 is (100, 200), the smallest x.
std::vector<Point> polygon(int corners, double radius, double cx = 200, double cy = 200)
{
    std::vector<Point> out;
    for (int k = 0; k < corners; ++k)
        out.push_back(at(cx + radius * std::cos(2 * kPi * k / corners), cy + radius * std::sin(2 * kPi * k / corners)));
    return out;
}

// count points inside a small central square, none on a line with another two.
std::vector<Point> interiorPoints(int count, double cx = 200, double cy = 200)
{
    std::vector<Point> out;
    // Seven points to a row. The terms in k * 0.01 and k % 3 shift them off a regular grid, which
    // would be full of collinear points. With the counts used here they stay within about 43 of
    // the centre, well inside a hexagon of radius 100.
    for (int k = 0; k < count; ++k)
        out.push_back(at(cx - 30 + (k % 7) * 9.25 + k * 0.01, cy - 30 + (k / 7) * 8.5 + (k % 3) * 0.37));
    return out;
}

// The tests declare images before the pair, so it outlives the pair built on it. Inliers keep the
// order of points, which the tests rely on when they index them.
std::unique_ptr<MatchingImgPair> pairOf(InputImages& images, const std::vector<Point>& points, double weight = 1.0)
{
    auto p = std::make_unique<MatchingImgPair>(images, 0, 1, cbl::tpoint{}, cbl::tpoint{}, 0.0, 0.0, 0,
                                               nullptr, nullptr, false);
    for (const Point& q : points)
        p->addInlier(q.first, q.second, q.first + 1, q.second + 2, false, false);
    // Set after adding, so that the weight does not depend on what addInlier gives a new record.
    for (int k = 0; k < p->numInliers; ++k)
        p->inliers[k].weight = weight;
    return p;
}

std::vector<Point> join(std::vector<Point> a, const std::vector<Point>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Point pos(const HullEntry& e)
{
    return {e.x, e.y};
}

} // namespace

TEST(AreaFiltration, ComparatorOrdersByXThenY)
{
    struct Case {
        Point a, b;
        int expected;
    };
    // The y value counts only when x is equal: (1, 5) comes before (2, 0). Equal points must give
    // 0.
    const Case cases[] = {{{1, 5}, {2, 0}, -1}, {{2, 0}, {1, 5}, 1}, {{1, 1}, {1, 2}, -1}, {{1, 2}, {1, 1}, 1}, {{3, 3}, {3, 3}, 0}};
    for (const Case& c : cases) {
        HullEntry a, b;
        a.x = c.a.first, a.y = c.a.second, b.x = c.b.first, b.y = c.b.second;
        EXPECT_EQ(cbl::VXMatching::polpt_comp(&a, &b), c.expected);
    }
}

TEST(AreaFiltration, HullIsClosedAndMarksItsVertices)
{
    InputImages images;
    const std::vector<Point> corners = polygon(6, 100);
    // The interior points go in first, so inliers 0-3 lie inside and 4-9 are the corners; the last
    // loop depends on this order.
    auto p = pairOf(images, join(interiorPoints(4), corners));
    AreaFiltration filter(p->inliers, &p->numInliers);
    filter.createConvexHull(true);
    // Six corners and the repeated first one that closes the hull.
    ASSERT_EQ(filter.hull.size(), 7u);
    EXPECT_EQ(pos(filter.hull.front()), pos(filter.hull.back()));
    std::set<Point> vertices;
    for (const HullEntry& e : filter.hull) {
        vertices.insert(pos(e));
        // The marks go to the pair's own inliers; the records held in the hull entries stay at 0.
        EXPECT_EQ(e.point.onHull, 0);
    }
    EXPECT_EQ(vertices, std::set<Point>(corners.begin(), corners.end()));
    EXPECT_EQ(filter.interior.size(), 4u);
    for (int k = 0; k < p->numInliers; ++k)
        EXPECT_EQ(p->inliers[k].onHull, k < 4 ? 0 : 1);
}

TEST(AreaFiltration, CollinearPointsGiveTheirEndsAndTheClosingEntry)
{
    InputImages images;
    std::vector<Point> line;
    // Points are added from the largest x down, so the hull cannot start at (0, 1) just by keeping
    // the input order.
    for (int k = 9; k >= 0; --k)
        line.push_back(at(3 * k, 2 * k + 1));
    auto p = pairOf(images, line);
    AreaFiltration filter(p->inliers, &p->numInliers);
    filter.createConvexHull(false);
    ASSERT_EQ(filter.hull.size(), 3u);
    EXPECT_EQ(pos(filter.hull[0]), at(0, 1));
    EXPECT_EQ(pos(filter.hull[1]), at(27, 19));
    EXPECT_EQ(pos(filter.hull[2]), at(0, 1));
    filter.thinHull(4); // every area is 0
    EXPECT_EQ(filter.hull.size(), 3u);
}

TEST(AreaFiltration, SmallHullIsKeptAndFilledFromTheInterior)
{
    InputImages images;
    // 6 corners and 34 interior points make 40 inliers, so a limit of 30 really has to drop some.
    auto p = pairOf(images, join(polygon(6, 100), interiorPoints(34)));
    p->areaFiltration(30);
    ASSERT_EQ(p->numInliers, 30);
    // Seven hull entries (the first vertex also closes the hull), then 23 distinct interior points.
    const Point first{p->inliers[0].x1, p->inliers[0].y1};
    EXPECT_EQ(first, (Point{p->inliers[6].x1, p->inliers[6].y1}));
    std::set<Point> seen;
    for (int k = 0; k < 30; ++k) {
        EXPECT_EQ(p->inliers[k].onHull, 0);
        // Entry 6 repeats entry 0 and would fail the check for distinct positions.
        if (k != 6) {
            EXPECT_TRUE(seen.insert({p->inliers[k].x1, p->inliers[k].y1}).second) << k;
        }
    }
    // Corners are 100 from the centre and interior points less than 43, so a bound of 60 tells
    // them apart.
    for (int k = 7; k < 30; ++k)
        EXPECT_LT(std::hypot(p->inliers[k].x1 - 200, p->inliers[k].y1 - 200), 60) << k;
    // The reduction to 30 leaves the earlier maximum of 40 in place.
    EXPECT_EQ(p->maxInliers, 40);
}

TEST(AreaFiltration, ThinningDropsTheCheapestCornersLeadingCopyFirst)
{
    InputImages images;
    // Seven wide corners and, between pairs of them, five that stand out by a pixel only.
    std::vector<Point> ring = polygon(12, 100);
    std::set<Point> wide;
    // Each odd corner moves to the midpoint of its even neighbours plus one pixel outwards. The
    // neighbours are 100 apart, so its triangle has an area of about 50, against several hundred
    // at the other corners. The pixel keeps it a true hull vertex.
    for (int k : {1, 3, 5, 7, 9}) {
        const Point& a = ring[size_t(k - 1)];
        const Point& b = ring[size_t(k + 1)];
        const double mx = (a.first + b.first) / 2, my = (a.second + b.second) / 2;
        const double len = std::hypot(mx - 200, my - 200);
        ring[size_t(k)] = at(mx + (mx - 200) / len, my + (my - 200) / len);
    }
    for (int k : {0, 2, 4, 6, 8, 10, 11})
        wide.insert(ring[size_t(k)]);
    auto p = pairOf(images, join(ring, interiorPoints(28)));
    AreaFiltration filter(p->inliers, &p->numInliers);
    filter.createConvexHull(false);
    // Twelve corners and the closing entry.
    ASSERT_EQ(filter.hull.size(), 13u);
    const std::vector<HullEntry> full = filter.hull;

    filter.thinHull(48); // down to 12: the leading copy goes
    ASSERT_EQ(filter.hull.size(), 12u);
    // The first vertex is still there as the closing entry at the back, so no corner has been lost
    // yet.
    EXPECT_EQ(pos(filter.hull.front()), pos(full[1]));
    EXPECT_EQ(pos(filter.hull.back()), pos(full[0]));

    // A limit of 48 allowed 12 entries and 30 allows 7: a quarter, rounded down. The five shallow
    // corners go.
    filter.thinHull(30); // down to 7
    ASSERT_EQ(filter.hull.size(), 7u);
    std::set<Point> kept;
    for (const HullEntry& e : filter.hull)
        kept.insert(pos(e));
    EXPECT_EQ(kept, wide);
}

TEST(AreaFiltration, LightPointsWaitForFiveDrawsPerInteriorPoint)
{
    for (double weight : {1.0, 0.5}) {
        InputImages images;
        const std::vector<Point> corners = polygon(6, 100);
        const Point centre = at(201, 199);
        auto p = pairOf(images, join(corners, {centre}), weight);
        AreaFiltration filter(p->inliers, &p->numInliers);
        filter.createConvexHull(false);
        ASSERT_EQ(filter.hull.size(), 7u);
        // Rebuilds the start value of the filter's generator: the sum of distances from the hull
        // entries to the only interior point, cut to an integer. The closing entry counts too, so
        // the first vertex enters twice.
        double sum = 0;
        for (const HullEntry& e : filter.hull)
            sum += std::hypot(e.x - centre.first, e.y - centre.second);
        uint32_t seed = uint32_t(sum);
        filter.fillFromInterior(8);
        ASSERT_EQ(filter.hull.size(), 8u);
        EXPECT_EQ(pos(filter.hull.back()), centre);
        // A point of weight 0.5 is passed over while the counter runs from 0 to 4 and taken at 5,
        // which makes six draws.
        const int draws = weight >= 1.0 ? 1 : 6; // moved at draw counter 0, or at 5 x 1
        for (int i = 0; i < draws; ++i)
            cbl::VXMatching::randomDraw(seed);
        // Equal seeds show that the filter made exactly this number of draws.
        EXPECT_EQ(filter.seed, seed) << "weight " << weight;
    }
}

TEST(AreaFiltration, DuplicatesOfAVertexAreDropped)
{
    InputImages images;
    const std::vector<Point> corners = polygon(6, 100);
    // 6 corners, 2 extra copies of corner 1 and 25 interior points make 33 inliers, one more than
    // the limit. The expected 32 are reached only if both copies are left out.
    auto p = pairOf(images, join(join(corners, {corners[1], corners[1]}), interiorPoints(25)));
    p->areaFiltration(32); // 7 hull entries, not thinned, and the 25 interior points
    ASSERT_EQ(p->numInliers, 32);
    int copies = 0;
    for (int k = 0; k < p->numInliers; ++k)
        copies += Point{p->inliers[k].x1, p->inliers[k].y1} == corners[1];
    EXPECT_EQ(copies, 1);
}

TEST(AreaFiltration, LimitOutsideTheRangeChangesNothing)
{
    // The pair holds 40 inliers, so a limit equal to the count is already outside the range.
    for (int limit : {0, -3, 40, 41}) {
        InputImages images;
        auto p = pairOf(images, join(polygon(6, 100), interiorPoints(34)));
        for (int k = 0; k < p->numInliers; ++k)
            p->inliers[k].onHull = 5;
        std::vector<_ControlPointPair> before(p->inliers, p->inliers + p->numInliers);
        p->areaFiltration(limit);
        ASSERT_EQ(p->numInliers, 40) << limit;
        EXPECT_EQ(std::memcmp(before.data(), p->inliers, sizeof(_ControlPointPair) * 40), 0) << limit;
    }
}

TEST(AreaFiltration, TinyLimitStaysWithinTheInlierArray)
{
    InputImages images;
    auto p = pairOf(images, {at(10, 10), at(50, 20)});
    ASSERT_EQ(p->inlierCapacity, 2);
    // The result is cut to the array's capacity of 2, so the closing entry is lost and both points
    // stay, although the limit is 1.
    p->areaFiltration(1); // the hull and its closing entry are 3 records
    EXPECT_EQ(p->numInliers, 2);
    EXPECT_EQ(p->inliers[0].x1, 10);
    EXPECT_EQ(p->inliers[1].x1, 50);
}
