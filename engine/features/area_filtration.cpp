/*
 * Cuts an array of inliers down in place: areaFiltration copies the records out, splits the copies
 * into hull and interior, shrinks the hull, tops it up from the interior and writes the result
 * over the start of the same array. The steps pass their work on through the members hull and
 * interior, so they must run in that order. Positions are compared exactly, which works because
 * hull entries are unaltered copies of the sorted ones. BadCPCleaner runs createConvexHull(true)
 * alone, for the marks it leaves in the inliers.
 */
#include "engine/features/area_filtration.h"

#include "engine/features/image_match.h"
#include "engine/features/random_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace cbl::VXMatching {

namespace {

// Twice the signed area of the triangle a, b, c: above 0 when c lies left of the line from a to b,
// 0 when the three are in line. For (0,0), (1,0), (0,1) it is 1.
double isLeft(const HullEntry& a, const HullEntry& b, const HullEntry& c)
{
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

bool onHull(const std::vector<HullEntry>& hull, double x, double y)
{
    for (const HullEntry& h : hull)
        if (h.x == x && h.y == y)
            return true;
    return false;
}

// Andrew's monotone chain on entries sorted by x, then y; the result is closed.
std::vector<HullEntry> monotoneChain(const std::vector<HullEntry>& P)
{
    const int n = int(P.size());
    std::vector<HullEntry> H;
    if (n == 0)
        return H;
    H.reserve(size_t(n) + 1);
    // Detected positions are single-precision values; the run tests compare against that.
    const double xmin = double(float(P[0].x));
    // Indexes 0 to minmax share the smallest x, maxmin to maxmax the largest; the sort puts the
    // lowest y of each run first.
    int i = 1;
    while (i < n && P[size_t(i)].x == xmin)
        ++i;
    const int minmax = i - 1;
    // All points have the same x: the hull is the lowest and highest point and back, or one entry
    // twice when all positions are equal.
    if (minmax == n - 1) {
        H.push_back(P[0]);
        if (P[size_t(n - 1)].y != P[0].y)
            H.push_back(P[size_t(n - 1)]);
        H.push_back(P[0]);
        return H;
    }
    const double xmax = double(float(P[size_t(n - 1)].x));
    i = n - 2;
    while (i >= 0 && P[size_t(i)].x == xmax)
        --i;
    const int maxmin = i + 1;
    const int maxmax = n - 1;

    H.push_back(P[0]);
    // Lower chain, left to right. Points on or above the line to P[maxmin] are skipped, and
    // popping on 0 as well drops vertices in line with their neighbours. For (0,0), (0,2), (1,1),
    // (2,0), (2,2) it skips (1,1) and adds (2,0).
    for (i = minmax + 1; i <= maxmin; ++i) {
        if (isLeft(P[0], P[size_t(maxmin)], P[size_t(i)]) >= 0 && i < maxmin)
            continue;
        while (H.size() >= 2 && isLeft(H[H.size() - 2], H.back(), P[size_t(i)]) <= 0)
            H.pop_back();
        H.push_back(P[size_t(i)]);
    }
    if (maxmax != maxmin)
        H.push_back(P[size_t(maxmax)]);
    // The upper chain may pop only entries it pushed itself; those below floor are final.
    const size_t floor = H.size();
    for (i = maxmin - 1; i >= minmax; --i) {
        if (isLeft(P[size_t(maxmax)], P[size_t(minmax)], P[size_t(i)]) >= 0 && i > minmax)
            continue;
        while (H.size() > floor && isLeft(H[H.size() - 2], H.back(), P[size_t(i)]) <= 0)
            H.pop_back();
        H.push_back(P[size_t(i)]);
    }
    // With a single leftmost point the loop above has just pushed P[0], which already closes the
    // hull.
    if (minmax != 0)
        H.push_back(P[0]);
    return H;
}

} // namespace

int polpt_comp(const void* a, const void* b)
{
    const auto* p = static_cast<const HullEntry*>(a);
    const auto* q = static_cast<const HullEntry*>(b);
    if (p->x < q->x)
        return -1;
    if (p->x > q->x)
        return 1;
    if (p->y < q->y)
        return -1;
    if (p->y > q->y)
        return 1;
    return 0;
}

AreaFiltration::~AreaFiltration() = default;

void AreaFiltration::createConvexHull(bool markHull)
{
    hull.clear();
    interior.clear();
    const int n = inliers && count ? std::max(*count, 0) : 0;
    std::vector<HullEntry> sorted(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        HullEntry& e = sorted[size_t(k)];
        e.x = inliers[k].x1;
        e.y = inliers[k].y1;
        e.point = inliers[k];
        e.point.onHull = 0;
    }
    if (n > 1)
        std::qsort(sorted.data(), size_t(n), sizeof(HullEntry), polpt_comp);
    hull = monotoneChain(sorted);
    // A record that shares a hull vertex's position without being the one chosen enters neither
    // list, so filtration drops such duplicates.
    for (const HullEntry& e : sorted)
        if (!onHull(hull, e.x, e.y))
            interior.push_back(e);
    if (markHull)
        for (int k = 0; k < n; ++k)
            inliers[k].onHull = onHull(hull, inliers[k].x1, inliers[k].y1) ? 1 : 0;
}

// first and prev follow the entries really used, so the outline closes whichever index is left
// out. A repeated closing entry adds 0, and fewer than three entries give 0.
double AreaFiltration::polygonArea(const std::vector<HullEntry>& entries, int skip)
{
    const int n = int(entries.size());
    double sum = 0.0;
    int first = -1, prev = -1;
    for (int j = 0; j < n; ++j) {
        if (j == skip)
            continue;
        if (prev >= 0)
            sum += entries[size_t(prev)].x * entries[size_t(j)].y - entries[size_t(prev)].y * entries[size_t(j)].x;
        else
            first = j;
        prev = j;
    }
    if (prev >= 0 && first != prev)
        sum += entries[size_t(prev)].x * entries[size_t(first)].y - entries[size_t(prev)].y * entries[size_t(first)].x;
    return std::fabs(sum) * 0.5;
}

// Dropped entries do not go back to interior, so they are lost to the result. With limit 100 the
// loop stops at 25 entries.
void AreaFiltration::thinHull(int limit)
{
    while (int(hull.size()) > limit / 4) {
        int best = -1;
        double bestArea = 0.0;
        for (int d = 0; d < int(hull.size()); ++d) {
            const double a = polygonArea(hull, d);
            if (a > bestArea) {
                bestArea = a;
                best = d;
            }
        }
        if (best < 0)
            return;
        hull.erase(hull.begin() + best);
    }
}

void AreaFiltration::fillFromInterior(int limit)
{
    double largest = 0.0;
    if (!hull.empty())
        for (const HullEntry& e : interior) {
            double sum = 0.0;
            for (const HullEntry& h : hull)
                sum += std::hypot(e.x - h.x, e.y - h.y);
            largest = std::max(largest, sum);
        }
    // The seed depends on the points alone, so equal input starts from an equal seed. The cap is
    // needed because converting a double beyond the range of uint32_t is undefined.
    seed = largest < 4294967295.0 ? uint32_t(largest) : 4294967295u;

    if (int(hull.size()) >= limit || interior.empty())
        return;
    // Points of weight below 1 join only after five draws per interior point have been made.
    const int64_t drawLimit = 5 * int64_t(interior.size());
    // With 10 interior points the first 50 draws accept only weights of at least 1.0; from then on
    // each draw moves a point, which guarantees that the loop ends.
    int64_t i = 0;
    while (int(hull.size()) < limit && !interior.empty()) {
        const size_t index = randomDraw(seed) % interior.size();
        if (i >= drawLimit || interior[index].point.weight >= 1.0) {
            hull.push_back(interior[index]);
            interior.erase(interior.begin() + std::ptrdiff_t(index));
        }
        ++i;
    }
}

void AreaFiltration::writeBack(int capacity)
{
    if (!inliers || !count)
        return;
    // hull holds copies, so overwriting the inliers cannot disturb records still to be written.
    // Array entries past n keep their old contents.
    const int n = std::min(int(hull.size()), std::max(capacity, 0));
    for (int k = 0; k < n; ++k)
        inliers[k] = hull[size_t(k)].point;
    *count = n;
}

void MatchingImgPair::areaFiltration(int limit)
{
    if (!inliers)
        return;
    // The filter holds the address of numInliers, so writeBack changes the pair's own count.
    AreaFiltration filter(inliers, &numInliers);
    if (!(0 < limit && limit < numInliers))
        return;
    filter.createConvexHull(false);
    filter.thinHull(limit);
    filter.fillFromInterior(limit);
    // With a limit below 4 the thinned hull and its closing entry can outgrow the array.
    filter.writeBack(std::max(inlierCapacity, numInliers));
}

} // namespace cbl::VXMatching
