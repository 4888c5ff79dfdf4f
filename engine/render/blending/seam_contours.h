#pragma once
// Seam contours, their moveable runs and the scan-line polygon walk of the path search's
// cut-point choice and hole test.
#include "common/geometry_types.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/imaging/stream/stream_image.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace cbl::VXRenderer {

using SeamProgress = void (*)(int, int);

// One step of a contour; as traced, every segment's to is the next segment's from.
struct _Segment {
    bool fromMoveable = false;
    tpoint from;
    bool toMoveable = false;
    tpoint to;
};

// A run of moveable segments and its new course; start = end = 0 is a whole closed contour,
// end < start a run past the contour's last segment. No points: the old course stays.
struct MoveablePath {
    std::vector<_Segment>* contour = nullptr;
    int32_t start = 0;
    int32_t end = 0;
    std::vector<tpoint> points;
};

// Priority-queue order: the smallest end comes out first.
struct MoveablePathCompare {
    bool operator()(const MoveablePath& a, const MoveablePath& b) const { return a.end > b.end; }
};

struct PolygonEdge {
    int32_t ymin;
    int32_t ymax;
    float x;     // column at the row ymin
    float slope; // change of x per row
};

int edge_cmp_ymin(const void* a, const void* b);
int edge_cmp_xval(const void* a, const void* b);

// A temporary stream image whose never-written lines read as zeros.
std::unique_ptr<StreamImage> makeSeamImage(int width, int height, tPixelType type);

// A row of a stream image held for the calling thread for one scope.
class HeldRow {
public:
    HeldRow(StreamImage* image, int row, bool readOnly)
        : image(image), row(row), line(image ? image->getLine(row, readOnly) : nullptr) {}
    ~HeldRow()
    {
        if (line)
            image->unlockLine(row);
    }
    HeldRow(const HeldRow&) = delete;
    HeldRow& operator=(const HeldRow&) = delete;
    uint8_t* data() const { return line; }
    template <class T> T* as() const { return reinterpret_cast<T*>(line); }

private:
    StreamImage* image;
    int row;
    uint8_t* line;
};

// Walks a closed polygon (vertices in order, closing from the last to the first) row by row
// with two parity flags: edges starting on the row and edges passing it. For every row it calls v.beginRow(y, active, count)
// (false: stop), then v.pixel(x) for every pixel on an edge or inside (false: leave the row),
// then v.endRow(y) (false: stop). Pixels outside are skipped without a call.
template <class Visitor>
void scanPolygon(const std::vector<tpoint>& vertices, int width, int height, Visitor& v)
{
    const size_t n = vertices.size();
    if (n < 2)
        return;
    std::vector<PolygonEdge> table;
    table.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const tpoint a = vertices[i];
        const tpoint b = vertices[(i + 1) % n];
        if (a.y == b.y)
            continue;
        PolygonEdge e;
        e.ymin = a.y < b.y ? a.y : b.y;
        e.ymax = a.y < b.y ? b.y : a.y;
        e.x = float(a.y < b.y ? a.x : b.x);
        e.slope = float((b.x - a.x) / (b.y - a.y));
        table.push_back(e);
    }
    if (table.empty())
        return;
    std::qsort(table.data(), table.size(), sizeof(PolygonEdge), edge_cmp_ymin);
    std::vector<PolygonEdge> active;
    active.reserve(table.size());
    size_t next = 0;
    int y = table[0].ymin;
    while (next < table.size() && table[next].ymin == y)
        active.push_back(table[next++]);
    std::qsort(active.data(), active.size(), sizeof(PolygonEdge), edge_cmp_xval);
    while (y < height && !active.empty()) {
        if (y >= 0) {
            if (!v.beginRow(y, active.data(), int(active.size())))
                return;
            bool p1 = true, p2 = true;
            size_t k = 0; // active is sorted by x, and truncation keeps that order
            int x = 0;
            while (x < width) {
                while (k < active.size() && int(active[k].x) < x)
                    ++k;
                bool hit = false;
                while (k < active.size() && int(active[k].x) == x) {
                    if (active[k].ymin < y)
                        p2 = !p2;
                    else
                        p1 = !p1;
                    hit = true;
                    ++k;
                }
                if (hit || !(p1 && p2)) {
                    if (!v.pixel(x)) {
                        x = width;
                        break;
                    }
                    ++x;
                    continue;
                }
                // Outside until the next edge.
                if (k >= active.size())
                    break;
                const int nextX = int(active[k].x);
                x = nextX > x ? nextX : x + 1;
            }
            if (!v.endRow(y))
                return;
        }
        for (size_t i = 0; i < active.size();) {
            if (active[i].ymax == y) {
                active[i] = active.back();
                active.pop_back();
            } else {
                ++i;
            }
        }
        for (PolygonEdge& e : active)
            e.x += e.slope;
        while (next < table.size() && table[next].ymin <= y + 1) {
            if (table[next].ymin == y + 1)
                active.push_back(table[next]);
            ++next;
        }
        ++y;
        std::qsort(active.data(), active.size(), sizeof(PolygonEdge), edge_cmp_xval);
    }
}

// The polygon of a contour: the from points of its segments in order.
inline std::vector<tpoint> contourVertices(const std::vector<_Segment>& contour)
{
    std::vector<tpoint> v;
    v.reserve(contour.size());
    for (const _Segment& s : contour)
        v.push_back(s.from);
    return v;
}

} // namespace cbl::VXRenderer
