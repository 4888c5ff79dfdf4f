/*
 * Re-cuts the 255 areas of a mask along cheaper lines: their outlines are traced into closed
 * chains of segments, the stretches that may move are searched for a new route, and the mask is
 * filled again from the changed chains. The path list points into the contour vectors and stores
 * segment indices, so the contours must stay as traced until the new routes are spliced in. The
 * coverage image says which pixels may move and where the search is blocked, and it is released
 * once the cost image exists. Tracing and the final fill share one scan fill, whose guarantee of
 * reporting a pixel once per contour is what lets its callers toggle pixels with XOR.
 */
#include "engine/render/blending/mask_optimize.h"

#include "engine/render/blending/path_finder.h"

#include <algorithm>
#include <cmath>
#include <climits>
#include <cstring>
#include <functional>
#include <optional>
#include <queue>

namespace cbl::VXRenderer {

namespace {

// Eight directions in steps of 45 degrees, counter-clockwise on screen with y pointing down: 0 is
// right, 2 up, 4 left, 6 down. Even numbers are the axis moves, so adding 6 modulo 8 is a right
// turn and adding 4 turns back.
constexpr int kDx[8] = {1, 1, 0, -1, -1, -1, 0, 1};
constexpr int kDy[8] = {0, -1, -1, -1, 0, 1, 1, 1};

bool samePoint(tpoint a, tpoint b) { return a.x == b.x && a.y == b.y; }

// One sample of a coarse level: blue, green and red as signed numbers; false when empty.
bool sampleAt(const uint16_t* row, int column, int width, bool wrap, double out[3])
{
    if (!row)
        return false;
    // One correction by the width is enough because callers ask for a cell and its right
    // neighbour: with width 50, column 50 becomes 0. Without wrapping, that column counts as empty
    // and the blend falls back to column 49.
    if (wrap) {
        if (column < 0)
            column += width;
        else if (column >= width)
            column -= width;
    }
    if (column < 0 || column >= width)
        return false;
    const uint16_t* p = row + size_t(column) * 4;
    if (p[3] >= 0xFF00)
        return false;
    for (int c = 0; c < 3; ++c)
        out[c] = double(int16_t(p[c]));
    return true;
}

// Linear blend of two optional samples by t: both, else the valid one.
bool blend(bool va, const double a[3], bool vb, const double b[3], double t, double out[3])
{
    if (va && vb) {
        for (int c = 0; c < 3; ++c)
            out[c] = a[c] + (b[c] - a[c]) * t;
        return true;
    }
    if (va || vb) {
        const double* s = va ? a : b;
        std::copy(s, s + 3, out);
        return true;
    }
    return false;
}

// Bilinear sample that ignores empty corners: each row is blended across first, then the two
// results down. A missing row or corner therefore leaves the weight to its partner instead of
// pulling the value towards zero; only four empty corners give 0.
void interpolateCoarse(const uint16_t* r0, const uint16_t* r1, int x0, double fx, double fy, int width,
                       bool wrap, double out[3])
{
    double a[3], b[3], top[3], bottom[3];
    bool va = sampleAt(r0, x0, width, wrap, a);
    bool vb = sampleAt(r0, x0 + 1, width, wrap, b);
    const bool vt = blend(va, a, vb, b, fx, top);
    va = sampleAt(r1, x0, width, wrap, a);
    vb = sampleAt(r1, x0 + 1, width, wrap, b);
    const bool vbot = blend(va, a, vb, b, fx, bottom);
    if (!blend(vt, top, vbot, bottom, fy, out))
        out[0] = out[1] = out[2] = 0.0;
}

} // namespace

// Even-odd fill of a closed contour including its outline, reported as row spans clipped to width
// and height. Only the from points are used, and the last is joined to the first. For a contour of
// two or more segments the spans of a row never overlap, so a callback may XOR.
void fillContour(const std::vector<_Segment>& contour, int width, int height,
                 const std::function<void(int, int, int)>& span, bool lonePixelTwice)
{
    if (contour.empty())
        return;
    auto single = [&](tpoint p) {
        if (p.x >= 0 && p.y >= 0 && p.x < width && p.y < height)
            span(p.y, p.x, p.x);
    };
    // An isolated pixel is traced as one segment whose two ends are equal. With lonePixelTwice it
    // is reported twice, so an XOR callback cancels itself and the pixel is dropped.
    if (contour.size() == 1) {
        single(contour[0].from);
        if (lonePixelTwice)
            single(contour[0].to);
        return;
    }
    // Crossings of every row by the closed chain through the from points (rows [ymin, ymax)
    // of each edge), and the chain's own pixels.
    const size_t n = contour.size();
    std::vector<std::pair<int, float>> crossings;
    std::vector<std::pair<int, int>> chain;
    chain.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const tpoint a = contour[i].from, b = contour[(i + 1) % n].from;
        chain.emplace_back(a.y, a.x);
        // Horizontal edges add no crossing; their pixels come from the chain and from the
        // neighbouring edges.
        if (a.y == b.y)
            continue;
        // Walking from the upper end and leaving out the lower one counts a vertex once where the
        // outline passes through a row, and zero or two times at a peak or dip. The number of
        // crossings per row thus stays even.
        const tpoint lo = a.y < b.y ? a : b, hi = a.y < b.y ? b : a;
        const float slope = float(hi.x - lo.x) / float(hi.y - lo.y);
        for (int y = lo.y; y < hi.y; ++y)
            crossings.emplace_back(y, float(lo.x) + slope * float(y - lo.y));
    }
    std::sort(crossings.begin(), crossings.end());
    std::sort(chain.begin(), chain.end());
    // The trace can pass a pixel more than once, for example going out and back along an arm one
    // pixel wide.
    chain.erase(std::unique(chain.begin(), chain.end()), chain.end());
    std::vector<std::pair<int, int>> spans;
    size_t c = 0, k = 0;
    while (c < crossings.size() || k < chain.size()) {
        const int y = std::min(c < crossings.size() ? crossings[c].first : INT32_MAX,
                               k < chain.size() ? chain[k].first : INT32_MAX);
        spans.clear();
        // Pixel centres right of an odd number of crossings lie inside.
        size_t e = c;
        while (e < crossings.size() && crossings[e].first == y)
            ++e;
        for (size_t i = c; i + 1 < e; i += 2) {
            // A pixel exactly on the left crossing is left out here and returned by the chain.
            // Crossings 2.0 and 5.0 give 3 to 5, and the outline pixel 2 joins them below;
            // crossings 2.5 and 5.5 give 3 to 5 directly.
            const int x0 = int(std::floor(crossings[i].second)) + 1;
            const int x1 = int(std::floor(crossings[i + 1].second));
            if (x1 >= x0)
                spans.emplace_back(x0, x1);
        }
        c = e;
        while (k < chain.size() && chain[k].first == y) {
            spans.emplace_back(chain[k].second, chain[k].second);
            ++k;
        }
        // Rows outside the image are skipped only after both cursors have moved past them,
        // otherwise the loop would not advance.
        if (y < 0 || y >= height)
            continue;
        std::sort(spans.begin(), spans.end());
        int curA = INT32_MIN, curB = INT32_MIN;
        auto flush = [&] {
            const int a = std::max(curA, 0), b = std::min(curB, width - 1);
            if (curA != INT32_MIN && a <= b)
                span(y, a, b);
        };
        for (const auto& s : spans) {
            // Touching spans are merged as well as overlapping ones: 3 to 5 and 6 to 6 become 3 to
            // 6. This merging is what keeps a pixel from being reported twice.
            if (curA != INT32_MIN && s.first <= curB + 1) {
                curB = std::max(curB, s.second);
            } else {
                flush();
                curA = s.first;
                curB = s.second;
            }
        }
        flush();
    }
}

// Takes ownership of the coverage image, while the mask is only pointed to and must outlive this
// object's use of it.
MaskOptimize::MaskOptimize(bool wrapAround, StreamImage* mask, SeamProgress progress,
                           std::unique_ptr<StreamImage> coverage)
    : wrapAround(wrapAround), mask(mask), progress(progress), coverage(std::move(coverage))
{
}

void MaskOptimize::traceContours(const _trect& overlap)
{
    contours.clear();
    const int W = mask->width, H = mask->height;
    (void)overlap; // every 255 area is traced, so the fill gives back the whole mask
    // Rounds: trace the outermost areas where the fill so far differs from the mask, then
    // fill them in; the holes of a round are the differences of the next one.
    std::unique_ptr<StreamImage> filled = makeSeamImage(W, H, tPixelType::pixGray8);
    // One pixel of margin on each side lets the tracer look at neighbours of edge pixels. The
    // margin is never written here and filled is read before its first write, so both images have
    // to start out as zeros.
    std::unique_ptr<StreamImage> padded = makeSeamImage(W + 2, H + 2, tPixelType::pixGray8);
    constexpr uint8_t kDiffers = 1, kDone = 2;
    // Four directions for each pixel bound the number of distinct tracer states, so a complete
    // outline fits within this limit.
    const int64_t stepLimit = 4 * int64_t(W + 2) * (H + 2) + 8;
    for (int round = 0; round < 64; ++round) {
        bool any = false;
        for (int y = 0; y < H; ++y) {
            HeldRow m(mask, y, true), f(filled.get(), y, true), p(padded.get(), y + 1, false);
            for (int x = 0; x < W; ++x) {
                const bool differs = (m.data()[x] == 255) != (f.data()[x] == 255);
                p.data()[x + 1] = differs ? kDiffers : 0;
                any = any || differs;
            }
        }
        if (!any)
            break;
        const size_t first = contours.size();
        auto value = [&](int x, int y) -> int {
            if (x < 0 || y < 0 || x >= W + 2 || y >= H + 2)
                return 0;
            HeldRow row(padded.get(), y, true);
            return row.data()[x];
        };
        auto inRegion = [&](int x, int y) { return (value(x, y) & kDiffers) != 0; };
        for (int py = 1; py <= H; ++py) {
            if (py % 30 == 0)
                tick();
            for (int px = 1; px <= W; ++px) {
                const int current = value(px, py);
                // Only a pixel that differs, is not yet done and has no region pixel to its left
                // can start a trace. Done pixels keep their kDiffers bit, so inRegion still sees
                // the whole area while tracing.
                if (current != kDiffers || inRegion(px - 1, py))
                    continue;
                // The first pixel of an untraced area: trace its outline with the wall on
                // the right, until S is left again in the first direction. Stopping at the
                // first return to S would lose an arm that leaves S another way.
                std::vector<_Segment> contour;
                const tpoint S{px, py};
                tpoint next = S;
                int firstDir = -1;
                // The left neighbour is known to be outside, so going down first puts the wall on
                // the right. If down is closed, going right has the closed pixel below as its
                // wall.
                for (int dir : {6, 0, 2, 4}) {
                    if (inRegion(S.x + kDx[dir], S.y + kDy[dir])) {
                        next = tpoint{S.x + kDx[dir], S.y + kDy[dir]};
                        firstDir = dir;
                        break;
                    }
                }
                contour.push_back(_Segment{false, S, false, next});
                if (firstDir >= 0) {
                    tpoint cur = next;
                    int d = firstDir;
                    for (int64_t steps = 0; steps < stepLimit; ++steps) {
                        int nd = -1;
                        // Right turn, straight on, left turn, then back. The pixel just left is in
                        // the region, so the last choice always succeeds and nd cannot stay -1.
                        for (int dir : {(d + 6) % 8, d, (d + 2) % 8, (d + 4) % 8}) {
                            if (inRegion(cur.x + kDx[dir], cur.y + kDy[dir])) {
                                nd = dir;
                                break;
                            }
                        }
                        if (samePoint(cur, S) && nd == firstDir)
                            break;
                        const tpoint n{cur.x + kDx[nd], cur.y + kDy[nd]};
                        contour.push_back(_Segment{false, cur, false, n});
                        cur = n;
                        d = nd;
                    }
                }
                // A point may move only if it lies off the image border and its coverage code is
                // at least 192, the same limit that separates open from blocked pixels in
                // costImage.
                auto moveable = [&](tpoint p) {
                    if (!(p.x > 0 && p.x < W - 1 && p.y > 0 && p.y < H - 1))
                        return false;
                    HeldRow row(coverage.get(), p.y, true);
                    return row.data() && row.data()[p.x] > 191;
                };
                // Removes the margin offset first, because the moveable test and the fill expect
                // image coordinates.
                for (_Segment& seg : contour) {
                    seg.from.x -= 1;
                    seg.from.y -= 1;
                    seg.to.x -= 1;
                    seg.to.y -= 1;
                    seg.fromMoveable = moveable(seg.from);
                    seg.toMoveable = moveable(seg.to);
                }
                // The area and all it encloses is done for this round.
                fillContour(contour, W, H, [&](int y, int x0, int x1) {
                    // Marking enclosed pixels too holds back holes and islands. For a ring around
                    // a dot, the first round traces the ring's outside, the second the hole, the
                    // third the dot.
                    HeldRow row(padded.get(), y + 1, false);
                    for (int x = x0; x <= x1; ++x)
                        row.data()[x + 1] |= kDone;
                }, false);
                contours.push_back(std::move(contour));
            }
        }
        // Toggling makes filled the even-odd sum of the contours so far, so a hole traced in the
        // next round turns its pixels back to 0.
        for (size_t c = first; c < contours.size(); ++c)
            fillContour(contours[c], W, H, [&](int y, int x0, int x1) {
                HeldRow row(filled.get(), y, false);
                for (int x = x0; x <= x1; ++x)
                    row.data()[x] ^= 255;
            }, false);
        if (contours.size() == first)
            break;
    }
}

// Collects the runs of moveable points of each contour. A run opens at the segment going from
// fixed to moveable and closes at the one going back, so its start and end always differ; the pair
// 0, 0 is thereby free to mean a contour that moves as a whole.
void MaskOptimize::findMoveablePaths()
{
    moveablePaths.clear();
    for (std::vector<_Segment>& contour : contours) {
        const int n = int(contour.size());
        if (n == 0)
            continue;
        int runStart = -1, firstEnd = -1;
        bool pushed = false;
        for (int i = 0; i < n; ++i) {
            const _Segment& s = contour[size_t(i)];
            if (!s.fromMoveable && s.toMoveable) {
                runStart = i;
            } else if (s.fromMoveable && !s.toMoveable) {
                if (runStart == -1) {
                    // An end without a start belongs to a run that began before segment 0, so it
                    // is kept until the loop has found the matching start.
                    firstEnd = i;
                } else {
                    moveablePaths.push_back(MoveablePath{&contour, runStart, i, {}});
                    runStart = -1;
                    pushed = true;
                }
            }
        }
        // The run passes the seam of the list and is stored with end below start: in a contour of
        // 10 segments, opening at 7 and closing at 2 gives the path 7, 2.
        if (runStart != -1 && firstEnd != -1)
            moveablePaths.push_back(MoveablePath{&contour, runStart, firstEnd, {}});
        else if (!pushed && contour[0].fromMoveable)
            moveablePaths.push_back(MoveablePath{&contour, 0, 0, {}});
    }
}

// Builds the price of leading the seam through each pixel: how much the fine detail of the two
// images differs there once their coarse levels are subtracted. 255 is reserved for blocked
// pixels, so open ones stay within 0 to 254. Without a complete set of matching images, every open
// pixel costs 0.
std::unique_ptr<StreamImage> MaskOptimize::costImage(StreamImage* resultSeam, StreamImage* imageSeam,
                                                     StreamImage* resultCoarse, StreamImage* imageCoarse)
{
    const int W = coverage->width, H = coverage->height;
    std::unique_ptr<StreamImage> cost = makeSeamImage(W, H, tPixelType::pixGray8);
    const bool haveImages = resultSeam && imageSeam && resultCoarse && imageCoarse &&
                            resultSeam->width >= W && imageSeam->width >= W &&
                            imageCoarse->width == resultCoarse->width &&
                            imageCoarse->height == resultCoarse->height && resultCoarse->width > 0;
    const int Wc = haveImages ? resultCoarse->width : 1, Hc = haveImages ? resultCoarse->height : 1;
    for (int y = 0; y < H; ++y) {
        if (y % 30 == 0)
            tick();
        HeldRow codes(coverage.get(), y, true);
        HeldRow out(cost.get(), y, false);
        uint8_t* c = out.data();
        const uint8_t* k = codes.data();
        if (!haveImages) {
            for (int x = 0; x < W; ++x)
                c[x] = k[x] < 192 ? 255 : 0;
            continue;
        }
        const double cy = double(y) * Hc / H;
        const int y0 = int(cy);
        const double fy = cy - y0;
        HeldRow rs(resultSeam, y, true), is(imageSeam, y, true);
        HeldRow r0(resultCoarse, y0, true), r1(resultCoarse, y0 + 1, true);
        HeldRow i0(imageCoarse, y0, true), i1(imageCoarse, y0 + 1, true);
        const uint16_t* rsRow = rs.as<uint16_t>();
        const uint16_t* isRow = is.as<uint16_t>();
        for (int x = 0; x < W; ++x) {
            if (k[x] < 192) {
                c[x] = 255;
                continue;
            }
            const double cx = double(x) * Wc / W;
            const int x0 = int(cx);
            const double fx = cx - x0;
            double rc[3], ic[3];
            interpolateCoarse(r0.as<uint16_t>(), r1.as<uint16_t>(), x0, fx, fy, Wc, wrapAround, rc);
            interpolateCoarse(i0.as<uint16_t>(), i1.as<uint16_t>(), x0, fx, fy, Wc, wrapAround, ic);
            int d[3];
            for (int ch = 0; ch < 3; ++ch) {
                // Narrowing to 16 bits makes the raw unsigned sample agree with the signed coarse
                // value: a stored 65531 stands for -5, and with a coarse value of -3 the
                // difference 65534 becomes -2.
                const int dr = int16_t(int(rsRow ? rsRow[size_t(x) * 4 + ch] : 0) - int(rc[ch]));
                const int di = int16_t(int(isRow ? isRow[size_t(x) * 4 + ch] : 0) - int(ic[ch]));
                d[ch] = std::abs(dr - di);
            }
            // The weights add up to 100, so a difference of 12800 in all three channels gives 100.
            // Larger sums are capped at 254 to keep clear of the blocked code.
            c[x] = uint8_t(std::min((11 * d[0] + 59 * d[1] + 30 * d[2]) / 12800, 254));
        }
    }
    // Lift small differences.
    uint8_t curve[256];
    // The power 0.7 raises the low and middle range and keeps both ends: 100 becomes 132, while 0,
    // 254 and the blocked 255 stay as they are.
    for (int v = 0; v < 256; ++v)
        curve[v] = v == 255 ? 255 : uint8_t(int(std::pow(v / 254.0, 0.7) * 254.0));
    for (int y = 0; y < H; ++y) {
        HeldRow out(cost.get(), y, false);
        uint8_t* c = out.data();
        for (int x = 0; x < W; ++x)
            c[x] = curve[c[x]];
    }
    return cost;
}

// Runs one finder per contour, with the visited image shared by all of them. A path that ends up
// without points is later ignored by the splice, so its stretch of the contour keeps the traced
// course.
void MaskOptimize::searchPaths(_trect& overlap, StreamImage* cost, StreamImage* firstDistance,
                               StreamImage* secondDistance, bool singleRowOverlap)
{
    std::vector<std::vector<MoveablePath>> groups;
    for (const MoveablePath& p : moveablePaths) {
        // Comparing with the last group is sufficient because findMoveablePaths appends the paths
        // contour by contour.
        if (groups.empty() || groups.back().front().contour != p.contour)
            groups.emplace_back();
        groups.back().push_back(p);
    }
    std::unique_ptr<StreamImage> visited = makeSeamImage(cost->width, cost->height, tPixelType::pixGray8);
    expandedNodes = 0;
    for (std::vector<MoveablePath>& group : groups) {
        PathFinder finder(&group, cost, visited.get(), firstDistance, secondDistance, progress,
                          singleRowOverlap);
        for (size_t i = 0; i < group.size(); ++i) {
            tick();
            MoveablePath copy = group[i];
            finder.optimizeMoveablePath(&copy, overlap);
            // Here checkAndInsertPath takes over the result, and its return value moves the index
            // on. In the other case the searched copy is written back directly.
            if (!singleRowOverlap && !copy.points.empty())
                i += size_t(finder.checkAndInsertPath(&copy, overlap, int(i), 2));
            else
                group[i] = copy;
        }
        expandedNodes += finder.expandedNodes;
    }
    visited.reset();
    moveablePaths.clear();
    for (std::vector<MoveablePath>& group : groups)
        moveablePaths.insert(moveablePaths.end(), group.begin(), group.end());
}

// Turns the points of a path into segments that replace start to end inclusive: from the old
// start's from point, through the points, to the old end's to point. Two points give three
// segments. No points, or no contour, give an empty list.
void MaskOptimize::moveablePath2Contour(MoveablePath& path, std::vector<_Segment>& segments)
{
    segments.clear();
    if (path.points.empty() || !path.contour)
        return;
    const std::vector<_Segment>& contour = *path.contour;
    const _Segment& first = contour[size_t(path.start)];
    _Segment seg;
    seg.from = first.from;
    seg.fromMoveable = first.fromMoveable;
    seg.to = path.points[0];
    seg.toMoveable = true;
    segments.push_back(seg);
    for (size_t i = 1; i < path.points.size(); ++i) {
        _Segment s;
        s.from = segments.back().to;
        s.fromMoveable = segments.back().toMoveable;
        s.to = path.points[i];
        s.toMoveable = true;
        segments.push_back(s);
    }
    // A contour that moves as a whole has no fixed ends, so the lead-in from its old first point
    // is dropped and no closing segment is added.
    if (path.start == 0 && path.end == 0) {
        segments.erase(segments.begin());
        return;
    }
    const _Segment& last = contour[size_t(path.end)];
    _Segment closing;
    closing.from = segments.back().to;
    closing.fromMoveable = segments.back().toMoveable;
    closing.to = last.to;
    closing.toMoveable = last.toMoveable;
    segments.push_back(closing);
}

// Rebuilds each contour by copying its fixed segments and putting the new segments in place of the
// searched runs. The loop relies on the queue order: a path that wraps past the end must come
// first, the others by rising start.
void MaskOptimize::spliceContours()
{
    for (std::vector<_Segment>& contour : contours) {
        std::priority_queue<MoveablePath, std::vector<MoveablePath>, MoveablePathCompare> queue;
        for (const MoveablePath& p : moveablePaths)
            if (p.contour == &contour && !p.points.empty())
                queue.push(p);
        if (queue.empty())
            continue;
        MoveablePath current = queue.top();
        queue.pop();
        std::vector<_Segment> segments;
        moveablePath2Contour(current, segments);
        if (current.start == 0 && current.end == 0) {
            contour = segments;
            continue;
        }
        std::vector<_Segment> result;
        // Only the first path taken can be handled as wrapping. Its new segments open the result,
        // since its run covers the beginning of the list.
        bool wrap = current.end < current.start;
        for (int i = 0; i < int(contour.size()); ++i) {
            if (i == current.start || wrap) {
                result.insert(result.end(), segments.begin(), segments.end());
                // Continues behind the replaced run, as the loop's increment steps over the end
                // segment itself.
                i = current.end;
                if (wrap) {
                    // Cuts off the tail that the wrapped path has replaced too. For path 7, 2 of
                    // 10 segments, the list shrinks to 7 and only segments 3 to 6 are still
                    // visited.
                    contour.resize(size_t(current.start));
                    wrap = false;
                }
                if (!queue.empty()) {
                    current = queue.top();
                    queue.pop();
                    moveablePath2Contour(current, segments);
                }
            } else {
                result.push_back(contour[size_t(i)]);
            }
        }
        // Replaced only now, because moveablePath2Contour still reads the old segments of later
        // paths through their contour pointer.
        contour = std::move(result);
    }
}

// Clears the rectangle and toggles each contour into it, so nesting decides the value: an outer
// area becomes 255, a hole in it 0, an island in the hole 255 again.
void MaskOptimize::fillMask(const _trect& area)
{
    // Only the working rectangle: outside it the mask keeps its coverage codes.
    const int W = mask->width, H = mask->height;
    const int left = std::max(area.left, 0), right = std::min(area.right, W);
    const int top = std::max(area.top, 0), bottom = std::min(area.bottom, H);
    if (right <= left || bottom <= top)
        return;
    for (int y = top; y < bottom; ++y) {
        HeldRow row(mask, y, false);
        std::memset(row.data() + left, 0, size_t(right - left));
    }
    for (const std::vector<_Segment>& contour : contours) {
        tick();
        // Passing true makes a traced single pixel toggle twice, so lone specks vanish and
        // one-pixel holes are closed.
        fillContour(contour, W, H, [&](int y, int x0, int x1) {
            if (y < top || y >= bottom)
                return;
            HeldRow row(mask, y, false);
            for (int x = std::max(x0, left); x <= std::min(x1, right - 1); ++x)
                row.data()[x] ^= 255;
        }, true);
    }
}

// The steps depend on this order: paths refer to traced contours, the cost needs the coverage, and
// the fill needs the spliced result. Since the coverage is released on the way, a second call on
// the same object returns at once.
void MaskOptimize::run(_trect& overlap, StreamImage* resultSeam, StreamImage* imageSeam,
                       StreamImage* resultCoarse, StreamImage* imageCoarse, int, int, bool singleRowOverlap,
                       StreamImage* firstDistance, StreamImage* secondDistance)
{
    if (!mask || !coverage || coverage->width != mask->width || coverage->height != mask->height)
        return;
    traceContours(overlap);
    findMoveablePaths();
    std::unique_ptr<StreamImage> cost = costImage(resultSeam, imageSeam, resultCoarse, imageCoarse);
    coverage.reset();
    // Without two distance images of the mask's size no path gets points, so the contours stay as
    // traced and the mask is simply refilled from them.
    if (firstDistance && secondDistance && firstDistance->width == mask->width &&
        secondDistance->width == mask->width && firstDistance->height == mask->height &&
        secondDistance->height == mask->height)
        searchPaths(overlap, cost.get(), firstDistance, secondDistance, singleRowOverlap);
    cost.reset();
    spliceContours();
    fillMask(overlap);
}

} // namespace cbl::VXRenderer
