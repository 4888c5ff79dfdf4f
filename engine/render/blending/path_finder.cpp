/*
 * Finds the cheapest course for a moveable run of a seam contour across an energy image in which
 * 255 is impassable. optimizeMoveablePath clears the search states and then uses PNBAstar between
 * two different ends, or closedSearch for a loop. Both leave in the visited image the direction by
 * which a cell was reached, and the course is read back from those labels. checkAndInsertPath
 * tests whether a new course and the old run enclose an impassable area, and if so splits the run
 * in four and tries again. The state and cost images are shared by all searches, so searches of
 * one finder must run one after another.
 */
#include "engine/render/blending/path_finder.h"

#include "engine/imaging/parallel/multithreading.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <optional>

namespace cbl::VXRenderer {

namespace {

// Direction codes run counter-clockwise on screen from 0 = right, with y pointing down: 1 is up
// and right, 2 is up. The opposite of a code is (code + 4) & 7, which the backtracking relies on.
constexpr int kDx[8] = {1, 1, 0, -1, -1, -1, 0, 1};
constexpr int kDy[8] = {0, -1, -1, -1, 0, 1, 1, 1};
constexpr int kForwardOrder[8] = {1, 2, 3, 4, 5, 6, 7, 0};
// The forward order mirrored left to right (1 becomes 3, 0 becomes 4). The order decides which of
// several equally cheap neighbours enters the heap first, so changing it can change the course.
constexpr int kBackwardOrder[8] = {3, 2, 1, 0, 7, 6, 5, 4};
constexpr int kClosedOrder[8] = {1, 2, 3, 4, 5, 6, 7, 0};

bool samePoint(tpoint a, tpoint b) { return a.x == b.x && a.y == b.y; }

tpoint moved(tpoint p, int code) { return tpoint{p.x + kDx[code & 7], p.y + kDy[code & 7]}; }

float distance(tpoint a, tpoint b)
{
    const float dx = float(a.x - b.x), dy = float(a.y - b.y);
    return std::sqrt(dx * dx + dy * dy);
}

// The cells the other direction reads while this one writes them.
inline uint8_t loadState(const uint8_t* p) { return __atomic_load_n(p, __ATOMIC_RELAXED); }
inline void storeState(uint8_t* p, uint8_t v) { __atomic_store_n(p, v, __ATOMIC_RELAXED); }
inline float loadCost(const float* p)
{
    float v;
    __atomic_load(p, &v, __ATOMIC_RELAXED);
    return v;
}
inline void storeCost(float* p, float v) { __atomic_store(p, &v, __ATOMIC_RELAXED); }

// A state byte holds the forward label in the low nibble and the backward label in the high one: 8
// to 15 is open or untouched, 0 to 7 is settled with its arrival code. From 0xFF, opening with
// code 1 gives 0xF9 and settling gives 0xF1. Load and store are separate steps, so callers hold
// Multithreading::cs; otherwise an update by one direction could wipe out the other's nibble.
inline void setNibble(uint8_t* p, bool low, int value)
{
    const uint8_t old = loadState(p);
    const uint8_t v = low ? uint8_t((old & 0xF0) | (value & 0x0F)) : uint8_t((old & 0x0F) | ((value & 0x0F) << 4));
    storeState(p, v);
}

// The rows y - 1, y and y + 1 of one image, held while a node is expanded.
struct RowBand {
    StreamImage* image = nullptr;
    int y = 0;
    uint8_t* rows[3] = {nullptr, nullptr, nullptr};

    void hold(StreamImage* img, int row, bool readOnly)
    {
        image = img;
        y = row;
        for (int i = 0; i < 3; ++i)
            rows[i] = img->getLine(row - 1 + i, readOnly);
    }
    void release()
    {
        // Only rows that were obtained are unlocked, so releasing a band that was never held does
        // nothing. That is the case for the cost and energy bands of a rejected node.
        for (int i = 0; i < 3; ++i)
            if (rows[i])
                image->unlockLine(y - 1 + i);
        rows[0] = rows[1] = rows[2] = nullptr;
    }
    // Valid only for ny from y - 1 to y + 1; the result is null where the image has no such row.
    uint8_t* row(int ny) const { return rows[ny - y + 1]; }
};

// Runs one direction until the search has finished.
void runDirection(SearchDirection& d)
{
    PNBAstar& s = *d.search;
    const bool low = d.forward;
    const int* order = d.forward ? kForwardOrder : kBackwardOrder;
    StreamImage* visited = s.visited_nodes;
    StreamImage* energy = s.energy_img;
    int pendingX[8], pendingY[8], pendingCode[8];
    // Run after the forward direction, the backward one finds the search over.
    if (d.heap.empty() || s.finished.load())
        return;
    for (;;) {
        const AStarPath r = d.heap.pop();
        const tpoint v = r.pos;
        RowBand vis, en, own, other;
        vis.hold(visited, v.y, false);
        uint8_t* vCell = vis.row(v.y) ? vis.row(v.y) + v.x : nullptr;
        const uint8_t st = vCell ? loadState(vCell) : 0;
        // Both high bits set means that neither direction has settled the cell. A cell is pushed
        // again whenever it gets cheaper, so outdated records remain in the heap and are passed
        // over here.
        if ((st & 0x88) == 0x88) {
            if (samePoint(v, d.target)) {
                {
                    std::lock_guard<std::mutex> lock(Multithreading::cs);
                    setNibble(vCell, low, r.dir);
                }
                {
                    std::lock_guard<std::mutex> lock(Multithreading::csn[1]);
                    s.finishNode = v;
                }
                s.finished.store(true);
                vis.release();
                return;
            }
            const float hStart = r.ignoreOtherHeuristic ? 0.0f : 0.4f * distance(v, d.start);
            const float L = s.L.load(std::memory_order_relaxed);
            // No better course can come from this node if its own estimate reaches L, or if its
            // price plus the other side's lowest estimate, less the distance already covered,
            // does. A rejected node is still settled below, only its neighbours are not visited.
            const bool rejected = r.f >= L || r.g + d.otherF->load(std::memory_order_relaxed) - hStart >= L;
            int pending = 0;
            if (!rejected) {
                ++d.expanded;
                en.hold(energy, v.y, true);
                own.hold(d.ownCost, v.y, false);
                other.hold(d.otherCost, v.y, true);
                for (int k = 0; k < 8; ++k) {
                    const int code = order[k];
                    const int nx = v.x + kDx[code], ny = v.y + kDy[code];
                    if (nx < 0 || nx >= s.width || ny < 0 || ny >= s.height)
                        continue;
                    uint8_t* vr = vis.row(ny);
                    const uint8_t* er = en.row(ny);
                    float* orow = reinterpret_cast<float*>(own.row(ny));
                    const float* xrow = reinterpret_cast<const float*>(other.row(ny));
                    if (!vr || !er || !orow || !xrow)
                        continue;
                    if ((loadState(vr + nx) & 0x88) != 0x88)
                        continue;
                    const int e = er[nx];
                    if (e == 255)
                        continue;
                    const float g2 = r.g + s.nodeCost(e, nx);
                    // Equal prices are refused as well, so the first label found at a given price
                    // stays. Plain reads are enough here because only this direction writes its
                    // own cost image.
                    if (orow[nx] <= g2)
                        continue;
                    storeCost(orow + nx, g2);
                    AStarPath rec;
                    rec.g = g2;
                    rec.h = 0.4f * distance(tpoint{nx, ny}, d.target);
                    rec.f = g2 + rec.h;
                    rec.pos = tpoint{nx, ny};
                    rec.steps = r.steps + 1;
                    rec.dir = code;
                    d.heap.push(rec);
                    pendingX[pending] = nx;
                    pendingY[pending] = ny;
                    // Adding 8 marks the label as open. Code 7 then becomes 15, the same as
                    // untouched, which does no harm because the search only asks whether a cell is
                    // settled.
                    pendingCode[pending] = code + 8;
                    ++pending;
                    const float oc = loadCost(xrow + nx);
                    // The other direction has already priced this cell, so the two halves form a
                    // complete course. L is tested again under the lock, since it may have dropped
                    // in between, and is changed together with finishNode so that the two match.
                    if (oc < maxfloat && g2 + oc < s.L.load(std::memory_order_relaxed)) {
                        std::lock_guard<std::mutex> lock(Multithreading::csn[1]);
                        if (g2 + oc < s.L.load(std::memory_order_relaxed)) {
                            s.L.store(g2 + oc, std::memory_order_relaxed);
                            s.finishNode = tpoint{nx, ny};
                        }
                    }
                }
            }
            // One critical section for the open labels of the neighbours and the settling of
            // v; every row is already held, so no stream-image miss happens under cs.
            {
                std::lock_guard<std::mutex> lock(Multithreading::cs);
                for (int i = 0; i < pending; ++i)
                    setNibble(vis.row(pendingY[i]) + pendingX[i], low, pendingCode[i]);
                setNibble(vCell, low, r.dir);
            }
            other.release();
            own.release();
            en.release();
        }
        if (d.heap.empty()) {
            if (vCell) {
                std::lock_guard<std::mutex> lock(Multithreading::cs);
                setNibble(vCell, low, r.dir);
            }
            s.finished.store(true);
            vis.release();
            return;
        }
        vis.release();
        // The lowest estimate still open is what the other direction uses as its bound when
        // rejecting nodes.
        d.ownF->store(d.heap.top().f, std::memory_order_relaxed);
        if (s.finished.load())
            return;
    }
}

// The nibble's arrival code at p (low: forward, else backward).
int arrivalCode(StreamImage* visited, tpoint p, bool low)
{
    HeldRow row(visited, p.y, true);
    const uint8_t b = row.data()[p.x];
    return low ? (b & 0x0F) : (b >> 4);
}

bool inside(tpoint p, int width, int height) { return p.x >= 0 && p.y >= 0 && p.x < width && p.y < height; }

} // namespace

void AStarHeap::push(const AStarPath& record)
{
    items.push_back(record);
    size_t i = items.size() - 1;
    while (i > 0) {
        const size_t parent = (i - 1) / 2;
        if (!(items[i].f < items[parent].f))
            break;
        std::swap(items[i], items[parent]);
        i = parent;
    }
}

// The heap must not be empty. Among equal children the left one moves up, and an item also sinks
// below a child of equal f; these tie rules fix the order of equally priced nodes and with it the
// course.
AStarPath AStarHeap::pop()
{
    AStarPath top = items.front();
    items.front() = items.back();
    items.pop_back();
    const size_t n = items.size();
    size_t i = 0;
    for (;;) {
        const size_t l = 2 * i + 1, r = l + 1;
        if (l >= n)
            break;
        size_t c = l;
        if (r < n && items[r].f < items[l].f)
            c = r;
        if (items[c].f > items[i].f)
            break;
        std::swap(items[i], items[c]);
        i = c;
    }
    return top;
}

// Expects the state bytes of the working rectangle to be 0xFF. On success points runs from start
// to end inclusive; on every failure it is left empty.
void PNBAstar::bidirectional_A_star_search(tpoint start, tpoint end, StreamImage* forwardCost,
                                           StreamImage* backwardCost, const _trect& work,
                                           std::vector<tpoint>& points)
{
    points.clear();
    astar_start = start;
    astar_end = end;
    L.store(maxfloat);
    finished.store(false);
    finishNode = start;
    width = visited_nodes->width;
    height = visited_nodes->height;
    width_4 = width / 4.0;
    // No search leaves the working rectangle (its state bytes are the only available ones),
    // so the cost images are reset there only.
    for (int y = work.top; y < work.bottom; ++y) {
        HeldRow f(forwardCost, y, false), b(backwardCost, y, false);
        float* fr = f.as<float>();
        float* br = b.as<float>();
        for (int x = work.left; x < work.right; ++x)
            fr[x] = br[x] = maxfloat;
    }
    if (start.x < 0 || start.y < 0 || end.x < 0 || end.y < 0 || start.x >= width || end.x >= width ||
        start.y >= height || end.y >= height)
        return;

    SearchDirection dirs[2];
    const float f0 = 0.4f * distance(start, end);
    std::atomic<float> forwardF{f0}, backwardF{f0};
    for (int i = 0; i < 2; ++i) {
        SearchDirection& d = dirs[i];
        d.search = this;
        d.forward = i == 0;
        d.ownF = d.forward ? &forwardF : &backwardF;
        d.otherF = d.forward ? &backwardF : &forwardF;
        d.ownCost = d.forward ? forwardCost : backwardCost;
        d.otherCost = d.forward ? backwardCost : forwardCost;
        d.start = d.forward ? start : end;
        d.target = d.forward ? end : start;
        int e;
        {
            HeldRow row(energy_img, d.start.y, true);
            e = row.data()[d.start.x];
        }
        AStarPath rec;
        rec.g = nodeCost(e, d.start.x);
        rec.h = 0.0f;
        rec.f = rec.g;
        rec.pos = d.start;
        rec.steps = 1;
        rec.dir = 0;
        d.heap.push(rec);
        // The seed counts the price of the starting cell itself. The backward seed also prices the
        // end cell, and that is how the forward search, on labelling the end, finds a finite other
        // cost and sets L.
        HeldRow row(d.ownCost, d.start.y, false);
        row.as<float>()[d.start.x] = rec.g;
    }
    // The forward direction alone on this thread ends the search (it reads the backward
    // direction's labels as its bounds). With the two directions on two workers at once, the
    // meeting node (and with it the seam and the picture) hung on which one got ahead: one
    // course of many of equal cost one run, another the next.
    runDirection(dirs[0]);
    expanded = dirs[0].expanded + dirs[1].expanded;

    // L is untouched when no meeting cell was found, for example when energy 255 walls off the end
    // or lies on it.
    if (!(L.load() < maxfloat))
        return;
    // From the meeting node back to the start along the forward labels, then on to the end
    // along the backward ones; a chain that breaks (or loops) yields no course.
    const int64_t limit = int64_t(width) * height + 1;
    std::vector<tpoint> back;
    tpoint p = finishNode;
    for (int64_t i = 0; !samePoint(p, astar_start); ++i) {
        if (i > limit || !inside(p, width, height))
            return;
        back.push_back(p);
        // Steps against the arrival direction: a cell reached by code 1 (up and right) is left by
        // code 5 (down and left). The mask also removes the 8 of a label that is still open.
        p = moved(p, (arrivalCode(visited_nodes, p, true) + 4) & 7);
    }
    back.push_back(astar_start);
    points.assign(back.rbegin(), back.rend());
    p = finishNode;
    for (int64_t i = 0; !samePoint(p, astar_end); ++i) {
        if (i > limit || !inside(p, width, height)) {
            points.clear();
            return;
        }
        // Backward labels point away from the end, so stepping against them leads towards it. When
        // the meeting cell is the end itself, this loop adds nothing.
        p = moved(p, (arrivalCode(visited_nodes, p, false) + 4) & 7);
        points.push_back(p);
    }
}

PathFinder::PathFinder(std::vector<MoveablePath>* paths, StreamImage* energy, StreamImage* visited,
                       StreamImage* forwardCost, StreamImage* backwardCost, SeamProgress progress,
                       bool singleRowOverlap)
    : paths(paths), energy(energy), visited(visited), forwardCost(forwardCost),
      backwardCost(backwardCost), progress(progress), singleRowOverlap(singleRowOverlap)
{
}

// Positions outside the image count as impassable, so callers need no bounds check of their own.
int PathFinder::energyAt(tpoint p)
{
    if (p.x < 0 || p.y < 0 || p.x >= energy->width || p.y >= energy->height)
        return 255;
    HeldRow row(energy, p.y, true);
    return row.data()[p.x];
}

void PathFinder::resetStates(const _trect& work)
{
    for (int y = work.top; y < work.bottom; ++y) {
        HeldRow row(visited, y, false);
        std::fill(row.data() + work.left, row.data() + work.right, uint8_t(0xFF));
    }
}

// Leaves points empty when there is nothing to search or no course is found. Start and end both 0
// stand for the whole closed contour; other runs need indices more than 2 apart.
void PathFinder::optimizeMoveablePath(MoveablePath* path, _trect& overlap)
{
    path->points.clear();
    if (!path->contour)
        return;
    std::vector<_Segment>& contour = *path->contour;
    const int n = int(contour.size());
    const bool whole = path->start == 0 && path->end == 0;
    if (!whole && std::abs(path->start - path->end) <= 2)
        return;
    if (n == 0 || path->start < 0 || path->end < 0 || path->start >= n || path->end >= n)
        return;
    // The course joins the end of the run's first segment to the beginning of its last one. Both
    // points are stored in members because closedSearch reads them from there.
    start = contour[size_t(path->start)].to;
    end = contour[size_t(path->end)].from;
    int barrierX = start.x, barrierY = start.y;

    if (whole) {
        // Cut the closed course where it is cheapest beside a non-overlap pixel it encloses.
        struct CutPoint {
            PathFinder* finder = nullptr;
            // One above the highest energy, so that the first candidate is accepted whatever it
            // costs.
            int best = 256;
            tpoint start;
            int barrierX = 0, barrierY = 0;
            std::optional<HeldRow> row;
            const PolygonEdge* active = nullptr;
            int count = 0;
            int y = 0;
            bool beginRow(int ry, const PolygonEdge* a, int c)
            {
                row.emplace(finder->energy, ry, true);
                active = a;
                count = c;
                y = ry;
                return true;
            }
            bool pixel(int x)
            {
                if (row->data()[x] != 255)
                    return true;
                // The rightmost edge crossing this row gives the contour pixel to the right of the
                // enclosed 255 pixel. The cut and its barrier thus share a row, which the crossing
                // rule in closedSearch builds on. The strict comparison below keeps the first of
                // equally cheap rows.
                float right = active[0].x;
                for (int i = 1; i < count; ++i)
                    right = std::max(right, active[i].x);
                const tpoint candidate{int(right), y};
                const int e = finder->energyAtRow(*row, candidate.x);
                if (e < best) {
                    best = e;
                    start = candidate;
                    barrierX = x;
                    barrierY = y;
                }
                return false;
            }
            bool endRow(int)
            {
                row.reset();
                return true;
            }
        };
        CutPoint cut;
        cut.finder = this;
        cut.start = start;
        cut.barrierX = barrierX;
        cut.barrierY = barrierY;
        scanPolygon(contourVertices(contour), energy->width, energy->height, cut);
        start = cut.start;
        barrierX = cut.barrierX;
        barrierY = cut.barrierY;
        end = start;
    }
    const bool closed = whole || samePoint(start, end);

    // Works on a copy, so the caller's rectangle keeps its size. The clamping is needed because
    // resetStates indexes rows with these bounds unchecked.
    _trect work = overlap;
    work.left = std::max(work.left, 0);
    work.top = std::max(work.top, 0);
    work.right = std::min(work.right, visited->width);
    work.bottom = std::min(work.bottom, visited->height);
    if (work.right <= work.left || work.bottom <= work.top)
        return;
    resetStates(work);

    if (closed) {
        closedSearch(barrierX, barrierY, path->points);
        return;
    }
    PNBAstar search;
    search.energy_img = energy;
    search.visited_nodes = visited;
    search.singlerowoverlap = singleRowOverlap;
    search.bidirectional_A_star_search(start, end, forwardCost, backwardCost, work, path->points);
    expandedNodes += search.expanded;
}

int PathFinder::energyAtRow(const HeldRow& row, int x) const
{
    if (x < 0 || x >= energy->width)
        return 255;
    return row.data()[x];
}

// Cheapest loop from the start back to itself, searched by price alone without a distance
// estimate. Only the low nibble matters: 15 means not settled, and settling writes the arrival
// code over the whole byte, so the states must be reset before any further search.
void PathFinder::closedSearch(int x0, int y0, std::vector<tpoint>& points)
{
    points.clear();
    const int width = visited->width, height = visited->height;
    const tpoint S = start;
    if (S.x < 0 || S.y < 0 || S.x >= width || S.y >= height)
        return;
    PNBAstar cost;
    cost.width = width;
    cost.width_4 = width / 4.0;
    cost.singlerowoverlap = singleRowOverlap;
    AStarHeap heap;
    AStarPath first;
    first.g = first.f = cost.nodeCost(energyAt(S), S.x);
    first.pos = S;
    first.steps = 1;
    heap.push(first);
    bool closedLoop = false;
    while (!heap.empty()) {
        const AStarPath r = heap.pop();
        const tpoint v = r.pos;
        RowBand vis, en;
        vis.hold(visited, v.y, false);
        en.hold(energy, v.y, true);
        uint8_t* cell = vis.row(v.y) + v.x;
        // A cell can be queued by several neighbours; the first record popped is the cheapest and
        // settles it, later ones are dropped.
        if ((*cell & 0x0F) != 15) {
            vis.release();
            en.release();
            continue;
        }
        // The first record of the start has steps 1 and must be expanded; a later one means that
        // the loop has closed.
        if (samePoint(v, end) && r.steps >= 2) {
            *cell = uint8_t(r.dir);
            closedLoop = true;
            vis.release();
            en.release();
            break;
        }
        // The start stays unsettled after its first visit, as otherwise no neighbour could step
        // back onto it.
        if (!samePoint(v, S))
            *cell = uint8_t(r.dir);
        for (int code : kClosedOrder) {
            const tpoint nb = moved(v, code);
            if (nb.x < 0 || nb.x >= width || nb.y < 0 || nb.y >= height)
                continue;
            const uint8_t* vr = vis.row(nb.y);
            const uint8_t* er = en.row(nb.y);
            if (!vr || !er || (vr[nb.x] & 0x0F) != 15 || er[nb.x] == 255)
                continue;
            // Forces the loop round the barrier at (x0, y0). From x0 rightwards, the three rows
            // around y0 can only be left upwards or along row y0 - 1, and the start is entered
            // only from row y0 + 1. With y0 = 50, row 50 leads to 49, row 49 to 49 or 48, and row
            // 51 only to the start. To get from above to below, the course therefore has to pass
            // left of the barrier.
            const bool allowed = v.x < x0 || (v.y != y0 - 1 && v.y != y0 && v.y != y0 + 1) ||
                                 ((v.y == y0 - 1 || v.y == y0) && nb.y < y0) ||
                                 (v.y == y0 + 1 && samePoint(nb, S));
            if (!allowed)
                continue;
            AStarPath rec;
            rec.g = rec.f = r.g + cost.nodeCost(er[nb.x], nb.x);
            rec.pos = nb;
            rec.steps = r.steps + 1;
            rec.dir = code;
            heap.push(rec);
        }
        vis.release();
        en.release();
    }
    if (!closedLoop)
        return;
    std::vector<tpoint> back;
    tpoint p = end;
    const int64_t limit = int64_t(width) * height + 1;
    // The start is also the end, so the loop first records and moves and only then tests for
    // arrival. The finished course holds the start at both ends.
    for (int64_t i = 0;; ++i) {
        if (i > limit)
            return;
        back.push_back(p);
        uint8_t code;
        {
            HeldRow row(visited, p.y, true);
            code = row.data()[p.x];
        }
        p = moved(p, (code + 4) & 7);
        if (p.x < 0 || p.y < 0 || p.x >= width || p.y >= height)
            return;
        if (samePoint(p, S))
            break;
    }
    back.push_back(S);
    points.assign(back.rbegin(), back.rend());
}

// Closes a polygon from the old run and the new course walked backwards, then looks inside it for
// impassable pixels. True means that the course has jumped over such an area; without a contour or
// points the answer is false.
bool PathFinder::checkOptimizedPathForHoles(MoveablePath* path, int, int)
{
    if (!path->contour || path->points.empty())
        return false;
    const std::vector<_Segment>& contour = *path->contour;
    const int n = int(contour.size());
    if (n == 0)
        return false;
    int s = path->start, e = path->end;
    const std::vector<tpoint>& pts = path->points;
    // A whole contour is turned so that its run begins with the segment ending at the course's
    // first point, which may have been moved to a cheaper cut.
    if (s == e) {
        for (int k = 0; k < n; ++k) {
            if (samePoint(contour[size_t(k)].to, pts.front())) {
                s += k;
                e += k;
                break;
            }
        }
    }
    // Unrolls a run that passes the end of the list: with n = 40, start 35 and end 5, e2 is 45 and
    // the modulo yields segments 35 to 39 and 0 to 5.
    const int e2 = s >= e ? e + n : e;
    std::vector<_Segment> poly;
    for (int k = s; k <= e2; ++k)
        poly.push_back(contour[size_t(k % n)]);
    const int m = int(pts.size());
    _Segment link;
    link.from = contour[size_t(e2 % n)].to;
    link.to = pts[size_t(m - 1)];
    poly.push_back(link);
    for (int i = m - 1; i >= 1; --i) {
        _Segment seg;
        seg.from = pts[size_t(i)];
        seg.to = pts[size_t(i - 1)];
        poly.push_back(seg);
    }
    _Segment closing;
    closing.from = pts[0];
    closing.to = contour[size_t(s % n)].from;
    poly.push_back(closing);

    if (poly.size() == 1)
        return energyAt(poly[0].from) == 255 || energyAt(poly[0].to) == 255;

    // A 255 pixel counts as a hole only if its neighbours inside the image are 255 too, so single
    // pixels and thin lines are ignored. In row 0 the neighbours are not examined and one such
    // pixel is enough.
    struct HoleTest {
        PathFinder* finder = nullptr;
        bool hole = false;
        int y = 0;
        std::optional<HeldRow> rows[3];
        bool beginRow(int ry, const PolygonEdge*, int)
        {
            y = ry;
            for (int i = 0; i < 3; ++i)
                rows[i].emplace(finder->energy, ry - 1 + i, true);
            return true;
        }
        bool pixel(int x)
        {
            const uint8_t* mid = rows[1]->data();
            if (mid[x] != 255)
                return true;
            bool all = true;
            if (y != 0) {
                const int w = finder->energy->width;
                for (int dy = 0; dy < 3 && all; ++dy) {
                    const uint8_t* r = rows[dy]->data();
                    if (!r)
                        continue;
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx;
                        if (nx >= 0 && nx < w && r[nx] != 255) {
                            all = false;
                            break;
                        }
                    }
                }
            }
            if (all)
                hole = true;
            // Returning false after the first hole ends the scan early, as one hole settles the
            // answer.
            return !hole;
        }
        bool endRow(int)
        {
            for (std::optional<HeldRow>& r : rows)
                r.reset();
            return !hole;
        }
    };
    HoleTest test;
    test.finder = this;
    std::vector<tpoint> vertices;
    vertices.reserve(poly.size());
    for (const _Segment& seg : poly)
        vertices.push_back(seg.from);
    scanPolygon(vertices, energy->width, energy->height, test);
    return test.hole;
}

// Stores the path at index, which must already exist in the list. If its course encloses a hole,
// the run is cut at three cheap joints, and the four parts are optimised and stored in contour
// order. depth limits how often parts are split again; at 0 the course is stored unchecked.
int PathFinder::checkAndInsertPath(MoveablePath* path, _trect& overlap, int index, int depth, int)
{
    std::vector<MoveablePath>& list = *paths;
    if (depth == 0 || !checkOptimizedPathForHoles(path)) {
        list[size_t(index)] = *path;
        return 0;
    }
    std::vector<_Segment>& contour = *path->contour;
    const int n = int(contour.size());
    int len = path->end - path->start;
    if (path->start >= path->end)
        len += n;
    // Too short to split: the course is dropped and the path stored without points.
    if (len < 25) {
        path->points.clear();
        list[size_t(index)] = *path;
        return 0;
    }
    const int s = path->start;
    // Indices may run past n and are reduced by the modulo; of equally cheap joints the first one
    // wins.
    auto cheapest = [&](int from, int to) {
        int best = from, bestE = 256;
        for (int k = from; k <= to; ++k) {
            const int e = energyAt(contour[size_t(k % n)].to);
            if (e < bestE) {
                bestE = e;
                best = k;
            }
        }
        return best;
    };
    // For a run of 100 segments from 0 the joints are sought in 10 to 30, 40 to 60 and 70 to 90.
    // Even at the minimum of 25 the windows are 2 to 7, 10 to 15 and 17 to 22, so the joints
    // cannot coincide.
    const int c1 = cheapest(s + len / 10, s + 30 * len / 100);
    const int c2 = cheapest(s + 40 * len / 100, s + 60 * len / 100);
    const int c3 = cheapest(s + 70 * len / 100, s + 90 * len / 100);
    for (int c : {c1, c2, c3}) {
        // Pins the point shared by two neighbouring segments, the end of one and the beginning of
        // the next, since the parts on both sides now meet there.
        contour[size_t(c % n)].toMoveable = false;
        contour[size_t((c + 1) % n)].fromMoveable = false;
    }
    auto part = [&](int a, int b) {
        MoveablePath p;
        p.contour = path->contour;
        p.start = a;
        p.end = b;
        return p;
    };
    // All four parts are built before the list grows: an insert may move its elements, and path
    // could point to one of them.
    MoveablePath A = part(s, c1 % n), B = part((c1 + 1) % n, c2 % n), C = part((c2 + 1) % n, c3 % n),
                 D = part((c3 + 1) % n, path->end);
    int j = index;
    optimizeMoveablePath(&A, overlap);
    list[size_t(j)] = A;
    if (!A.points.empty() && checkOptimizedPathForHoles(&A))
        j += checkAndInsertPath(&A, overlap, j, depth - 1);
    for (MoveablePath* p : {&B, &C}) {
        optimizeMoveablePath(p, overlap);
        // j is the slot of the part stored last, so B goes in behind A and C behind B.
        j += 1;
        list.insert(list.begin() + j, *p);
        if (!p->points.empty() && checkOptimizedPathForHoles(p))
            j += checkAndInsertPath(p, overlap, j, depth - 1);
    }
    optimizeMoveablePath(&D, overlap);
    list.insert(list.begin() + j + 1, D);
    if (!D.points.empty() && checkOptimizedPathForHoles(&D))
        checkAndInsertPath(&D, overlap, j + 1, depth - 1);
    return 3;
}

} // namespace cbl::VXRenderer
