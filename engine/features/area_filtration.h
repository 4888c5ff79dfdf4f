#pragma once
// Cuts a pair's inliers down to a limit while keeping them spread over the overlap: the convex
// hull of the first-image positions, thinned to a quarter of the limit, filled up with interior
// points drawn at random. The hull step alone marks hull points for control-point cleaning.
#include "engine/features/control_point_pair.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace cbl::VXMatching {

struct HullEntry {
    double x = 0.0; // first-image position
    double y = 0.0;
    _ControlPointPair point; // onHull kept 0
};
static_assert(sizeof(HullEntry) == 88);
static_assert(offsetof(HullEntry, point) == 16);

// qsort comparator of hull entries: ascending x, then ascending y.
int polpt_comp(const void* a, const void* b);

class AreaFiltration {
public:
    uint32_t seed = 0;
    _ControlPointPair* inliers = nullptr; // not owned
    int32_t* count = nullptr;             // not owned
    std::vector<HullEntry> hull;     // closed: the last entry repeats the first
    std::vector<HullEntry> interior; // points whose position is no hull vertex, sorted

    AreaFiltration(_ControlPointPair* inliers, int32_t* count) : inliers(inliers), count(count) {}
    AreaFiltration(const AreaFiltration&) = delete;
    AreaFiltration& operator=(const AreaFiltration&) = delete;
    virtual ~AreaFiltration();

    // Fills hull and interior from the inliers; with markHull, writes every inlier's onHull.
    void createConvexHull(bool markHull);
    // Drops, while the hull has more than limit / 4 entries, the entry whose removal keeps the
    // largest area; stops when no removal leaves an area above 0.
    void thinHull(int limit);
    // Seeds the generator from the interior's distances to the hull and moves interior
    // entries to the hull until it holds limit entries or the interior is empty.
    void fillFromInterior(int limit);
    // Overwrites the first inliers with the hull's records, at most capacity of them.
    void writeBack(int capacity);

    // Shoelace area of the closed polygon of entries, leaving out index skip (-1: none).
    static double polygonArea(const std::vector<HullEntry>& entries, int skip);
};

} // namespace cbl::VXMatching
