/*
 * Reduces the mapped outline of a source image to integer rectangles inside an output rectangle.
 * boundingBox picks one of three methods by output type, and each appends to the caller's result
 * without clearing it. The perspective and angular methods run the mapper in two halves: first
 * with the output type set to transNone to reach world coordinates, then with the source type set
 * to transNone to project them. They change the mapper's own records for this, so a return added
 * before the restoring lines would leave the mapper altered.
 */
#include "engine/render/clipping.h"
#include "engine/geometry/image_distortion.h"
#include <algorithm>
#include <array>
#include <cmath>

namespace cbl::VXRenderer {

namespace {

constexpr double kTwoPi = 2.0 * kPi;
constexpr int kFar = 1073741824;

// Truncation toward zero, kept inside int range for far-off points.
int truncated(double v)
{
    // std::clamp lets NaN through and casting NaN to int is undefined, so v must be a number.
    // widen calls this only after a comparison with the value has held, which NaN never passes.
    // 10.9 becomes 10 and -0.5 becomes 0.
    return static_cast<int>(std::clamp(v, -double(kFar), double(kFar)));
}

// Integer bounds that compare in floating point, so NaN never widens them.
struct Bounds {
    int minX, minY, maxX, maxY;

    void widen(double x, double y)
    {
        if (double(minX) > x)
            minX = truncated(x);
        if (x > double(maxX))
            maxX = truncated(x);
        if (double(minY) > y)
            minY = truncated(y);
        if (y > double(maxY))
            maxY = truncated(y);
    }
    bool misses(const _trect& r) const
    {
        return minX > r.right || maxX < r.left || minY > r.bottom || maxY < r.top;
    }
    // The bounds grown by margin and clamped to r.
    _trect clamped(const _trect& r, int margin) const
    {
        return {std::max(minX - margin, r.left), std::max(minY - margin, r.top),
                std::min(maxX + margin, r.right), std::min(maxY + margin, r.bottom)};
    }
};

bool isFisheye(const VXRegistration::ImageDistortion* lens)
{
    return lens && (lens->lensType == VXRegistration::lensFullFrameFisheye ||
                    lens->lensType == VXRegistration::lensCircularFisheye);
}

bool insideHalfOpen(const _t2DR& p, const _trect& r)
{
    return r.left <= p.x && p.x < r.right && r.top <= p.y && p.y < r.bottom;
}

struct Vec3 {
    double x, y, z;
};

double distance(const Plane& pl, const Vec3& p)
{
    return pl.x * p.x + pl.y * p.y + pl.z * p.z + pl.d;
}

// Some corner below the line and some at or beyond it.
template <typename Get>
bool straddles(const _tTriangle& t, double line, Get get)
{
    bool below = false, above = false;
    for (const auto& c : t.corner) {
        const double v = get(c.output);
        below = below || v < line;
        above = above || v >= line;
    }
    return below && above;
}

// Angle box: pans and tilts in radians, tilt positive upwards.
struct AngleBox {
    // The start is inverted, minimum above maximum, so a box that no point has widened fails the
    // size test in angularBox and yields nothing.
    double minPan = kTwoPi, minTilt = kPi / 2.0, maxPan = 0.0, maxTilt = -kPi / 2.0;

    void widen(double pan, double tilt)
    {
        // The stored value goes first because std::min and std::max return their first argument
        // when the second is NaN, which leaves the box unchanged.
        minPan = std::min(minPan, pan);
        maxPan = std::max(maxPan, pan);
        widenTilt(tilt);
    }
    void widenTilt(double tilt)
    {
        minTilt = std::min(minTilt, tilt);
        maxTilt = std::max(maxTilt, tilt);
    }
};

} // namespace

Clipping::Clipping(const mappingTransform& source, const mappingTransform& output, bool whole)
    : mapper(false, source, output), wholeOutput(whole)
{
    if (output.type != transRectilinear)
        return;
    const double w = output.width, h = output.height, f = output.focal;
    // Half angles of view. With w 2000, h 1000 and f 1000, hh is atan(1), 45 degrees, and vh is
    // atan(0.5), about 26.6 degrees. w must not be zero.
    const double hh = std::atan(w / (2.0 * f));
    const double vh = std::atan(std::tan(hh) * h / w);
    // The first plane keeps z above output.tiltMin, read here as a depth and not as an angle. The
    // other four pass through the origin: with hh at 45 degrees the second keeps x >= -z and the
    // third x <= z.
    planes = {{0.0, 0.0, 1.0, -output.tiltMin},
              {std::cos(hh), 0.0, std::sin(hh), 0.0},
              {-std::cos(hh), 0.0, std::sin(hh), 0.0},
              {0.0, std::cos(vh), std::sin(vh), 0.0},
              {0.0, -std::cos(vh), std::sin(vh), 0.0}};
}

void Clipping::boundingBox(std::vector<_t2DR>& outline, const _trect& rect,
                           std::vector<_trect>& result)
{
    if (wholeOutput) {
        result.push_back(rect);
        return;
    }
    switch (mapper.forwardOutput.type) {
    case transNone:
    case transPlanar:
        linearBox(outline, rect, result);
        return;
    case transRectilinear:
        perspectiveBox(outline, rect, result);
        return;
    case transCylindrical:
    case transSpherical:
        angularBox(outline, rect, result);
        return;
    default:
        // The forward mapping does not reach these outputs as angles: take them whole.
        result.push_back(rect);
        return;
    }
}

void Clipping::linearBox(std::vector<_t2DR>& outline, const _trect& rect,
                         std::vector<_trect>& result)
{
    // The bounds start inverted and one step beyond rect, so points that all lie off one side
    // leave a start value in place and misses() holds. With rect.right 99 and points at x 150 and
    // 200, minX stays 100.
    Bounds b{rect.right + 1, rect.bottom + 1, rect.left - 1, rect.top - 1};
    for (_t2DR& p : outline) {
        mapper.transform(p);
        b.widen(p.x, p.y);
    }
    if (outline.empty() || b.misses(rect))
        return;
    result.push_back(b.clamped(rect, 0));
}

// The caller must have set forwardImage.type to transNone, so that x, y and z reach the output
// projection unchanged. transform overwrites its argument, hence the copy: world is still needed
// for clipping.
void Clipping::setCorner(_tTriangle::Corner& c, double x, double y, double z) const
{
    c.world = {x, y, z};
    c.output = c.world;
    c.visible = mapper.transform(c.output) ? 1 : 0;
}

void Clipping::perspectiveBox(std::vector<_t2DR>& outline, const _trect& rect,
                              std::vector<_trect>& result)
{
    mappingTransform& src = mapper.forwardImage;
    mappingTransform& out = mapper.forwardOutput;
    VXRegistration::ImageDistortion* const lens = src.distortion;
    const int sourceType = src.type;

    Bounds b{kFar, kFar, -kFar, -kFar};
    for (_t2DR& p : outline) {
        if (lens)
            lens->applyDistortionAndLensType(p.x, p.y, src, false);
        b.widen(p.x, p.y);
    }

    double cx = 0.0, cy = 0.0;
    if (lens)
        lens->applyDistortionAndLensType(cx, cy, src, true);
    // Held as double because the sum of two far bounds, 2^30 + 2^30, would overflow int, and
    // because a midpoint keeps its half.
    const double minX = b.minX, minY = b.minY, maxX = b.maxX, maxY = b.maxY;
    const double midX = (minX + maxX) / 2.0, midY = (minY + maxY) / 2.0;
    enum { TL, TR, BR, BL, MT, MR, MB, ML, C, kGrid };
    _t2DR grid[kGrid] = {{minX, minY, 0.0}, {maxX, minY, 0.0}, {maxX, maxY, 0.0},
                         {minX, maxY, 0.0}, {midX, minY, 0.0}, {maxX, midY, 0.0},
                         {midX, maxY, 0.0}, {minX, midY, 0.0},
                         {src.centre.x + cx, src.centre.y + cy, 0.0}};

    // World points: no lens (already applied to the bounds), no output projection.
    src.distortion = nullptr;
    const int outputType = out.type;
    out.type = transNone;
    for (_t2DR& p : grid)
        mapper.transform(p);
    out.type = outputType;

    // The source stays switched off for the whole triangle loop, since culling also calls
    // setCorner for the vertices it cuts. The type is restored only after that loop.
    src.type = transNone;
    _tTriangle::Corner corners[kGrid];
    for (int i = 0; i < kGrid; ++i)
        setCorner(corners[i], grid[i].x, grid[i].y, grid[i].r);

    static const int two[2][3] = {{TL, TR, BR}, {BR, BL, TL}};
    static const int eight[8][3] = {{TL, MT, C}, {C, ML, TL}, {MT, TR, MR}, {MR, C, MT},
                                    {C, MR, BR}, {BR, MB, C}, {ML, C, MB}, {MB, BL, ML}};
    // A rectilinear image without a fisheye lens keeps straight edges straight, so two triangles
    // cover it. Other sources, transRectilinearKeystone included, get eight that meet at the edge
    // midpoints and C and follow a curved surface more closely.
    const bool flat = sourceType == transRectilinear && !isFisheye(lens);
    const int (*order)[3] = flat ? two : eight;
    const int count = flat ? 2 : 8;

    std::vector<_tTriangle> kept;
    for (int t = 0; t < count; ++t) {
        _tTriangle tri;
        for (int k = 0; k < 3; ++k)
            tri.corner[k] = corners[order[t][k]];
        culling(tri, kept, rect);
    }
    src.type = sourceType;
    src.distortion = lens;

    if (kept.empty())
        return;
    Bounds box{rect.right, rect.bottom, rect.left, rect.top};
    for (const _tTriangle& tri : kept)
        for (const auto& c : tri.corner)
            box.widen(c.output.x, c.output.y);
    if (box.misses(rect))
        return;
    // The margin of one pixel makes up for the truncation in widen, which cuts a maximum of 10.9
    // down to 10.
    result.push_back(box.clamped(rect, 1));
}

void Clipping::culling(_tTriangle tri, std::vector<_tTriangle>& triangles, const _trect& rect)
{
    const auto& c = tri.corner;
    // Mixed visibility goes on to the clipping, as a triangle with a hidden corner can still cover
    // part of rect.
    if (!c[0].visible && !c[1].visible && !c[2].visible)
        return;
    if (c[0].visible && c[1].visible && c[2].visible && insideHalfOpen(c[0].output, rect) &&
        insideHalfOpen(c[1].output, rect) && insideHalfOpen(c[2].output, rect)) {
        triangles.push_back(tri);
        return;
    }

    // Sutherland-Hodgman on the world points; each plane adds at most one vertex.
    std::array<Vec3, 16> poly, next;
    int n = 3;
    for (int k = 0; k < 3; ++k)
        poly[k] = {c[k].world.x, c[k].world.y, c[k].world.r};
    bool clipped = false;
    for (const Plane& pl : planes) {
        // Points within 0.001 of the plane count for neither side, so a corner that merely touches
        // it causes no cut. A polygon with no point on one of the two sides passes on unchanged.
        int inside = 0, outside = 0;
        for (int k = 0; k < n; ++k) {
            const double d = distance(pl, poly[k]);
            inside += d > 0.001;
            outside += d < -0.001;
        }
        if (inside == 0 || outside == 0)
            continue;
        int m = 0;
        for (int k = 0; k < n && m + 2 <= int(next.size()); ++k) {
            const Vec3& a = poly[k];
            const Vec3& b = poly[(k + 1) % n];
            const double d1 = distance(pl, a), d2 = distance(pl, b);
            if (d1 < 0.0 && d2 < 0.0)
                continue;
            if (d1 > 0.0 && d2 > 0.0) {
                next[m++] = b;
                continue;
            }
            // The share of the way from a to b at which the plane is met: with d1 3 and d2 -1, t
            // is 0.75. Nearly equal distances would make the quotient unstable, so t is 0 there.
            const double t = std::fabs(d1 - d2) > 1e-4 ? d1 / (d1 - d2) : 0.0;
            next[m++] = {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)};
            if (!(d1 > 0.0 && d2 < 0.0))
                next[m++] = b;
        }
        poly = next;
        n = m;
        clipped = true;
        if (n == 0)
            break;
    }

    std::vector<_tTriangle> local;
    if (!clipped) {
        local.push_back(tri);
    } else if (n >= 2) {
        // Splits the polygon into a fan around poly[0]. In the last round p2 wraps to poly[0] and
        // equals p0, so the area test below drops it: n = 4 gives at most two triangles. The
        // negated comparison drops NaN as well.
        for (int i = 1; i < n; ++i) {
            const Vec3& p0 = poly[0];
            const Vec3& p1 = poly[i];
            const Vec3& p2 = poly[(i + 1) % n];
            const Vec3 e1{p0.x - p2.x, p0.y - p2.y, p0.z - p2.z};
            const Vec3 e2{p1.x - p2.x, p1.y - p2.y, p1.z - p2.z};
            const Vec3 cr{e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z,
                          e1.x * e2.y - e1.y * e2.x};
            if (!(std::sqrt(cr.x * cr.x + cr.y * cr.y + cr.z * cr.z) > 1e-7))
                continue;
            _tTriangle f;
            setCorner(f.corner[0], p0.x, p0.y, p0.z);
            setCorner(f.corner[1], p1.x, p1.y, p1.z);
            setCorner(f.corner[2], p2.x, p2.y, p2.z);
            local.push_back(f);
        }
    }

    const auto X = [](const _t2DR& p) { return p.x; };
    const auto Y = [](const _t2DR& p) { return p.y; };
    bool inside = false;
    for (const _tTriangle& t : local) {
        for (const auto& k : t.corner)
            inside = inside || insideHalfOpen(k.output, rect);
        if (inside) {
            triangles.push_back(t);
            continue;
        }
        // Reached when no corner lies in rect, where the triangle can still overlap it. Without a
        // horizontal crossing all corners share one x band, so corner 0 stands for the three. With
        // rect 0 to 100 both ways, corners at x 40 to 60 and y from -50 to 200 straddle top and
        // bottom, and the triangle is kept.
        const bool sl = straddles(t, rect.left, X), sr = straddles(t, rect.right, X);
        const bool st = straddles(t, rect.top, Y), sb = straddles(t, rect.bottom, Y);
        const _t2DR& f = t.corner[0].output;
        const bool horizontal = sl || sr, vertical = st || sb;
        if ((horizontal && vertical) ||
            (!horizontal && rect.left <= f.x && f.x < rect.right && st && sb) ||
            (!vertical && rect.top <= f.y && f.y < rect.bottom && sl && sr))
            triangles.push_back(t);
    }
}

// Boxes the outline in pan and tilt, then projects the corners of the angle boxes. An outline
// across the seam at 0 and 2 pi is split between two boxes, since a single one would look almost a
// full turn wide.
void Clipping::angularBox(std::vector<_t2DR>& outline, const _trect& rect,
                          std::vector<_trect>& result)
{
    mappingTransform& src = mapper.forwardImage;
    mappingTransform& out = mapper.forwardOutput;
    const int outputType = out.type;
    out.type = transNone;
    for (_t2DR& p : outline) {
        mapper.transform(p);
        const double x = p.x, y = p.y, z = p.r;
        double pan, tilt;
        directionAngles(x, y, z, pan, tilt);
        p = {pan, -tilt, z}; // tilt positive upwards from here on
    }
    out.type = outputType;

    AngleBox box[2];
    int current = 0, seams = 0, firstKind = 0, secondKind = 0;
    const size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
        const double K = outline[i].x, J = outline[i].y;
        const double H = outline[(i + 1) % n].x, I = outline[(i + 1) % n].y;
        box[current].widen(K, J);
        // Neighbours more than half a turn apart are taken as joined the short way, over the seam:
        // pans 0.1 and 6.2 differ by 6.1, so this edge crosses.
        if (!(std::fabs(K - H) > kPi))
            continue;
        const int was = current;
        current = 1 - current;
        ++seams;
        if (H > K) {
            box[was].minPan = 0.0;
            box[current].maxPan = kTwoPi;
            // Moves H down a full turn and interpolates the tilt at pan 0. With K 0.1, J 0.2, H 2
            // pi - 0.1 and I 0.4, d is 0.2, s is -1 and seamTilt is 0.3.
            const double d = K - (H - kTwoPi);
            const double s = std::fabs(d) > 1e-5 ? (J - I) / d : 0.0;
            const double seamTilt = J - K * s;
            box[0].widenTilt(seamTilt);
            box[1].widenTilt(seamTilt);
            ++firstKind;
        } else {
            box[was].maxPan = kTwoPi;
            box[current].minPan = 0.0;
            const double d = H - (K - kTwoPi);
            const double s = std::fabs(d) > 1e-5 ? (I - J) / d : 0.0;
            const double seamTilt = I - H * s;
            box[0].widenTilt(seamTilt);
            box[1].widenTilt(seamTilt);
            ++secondKind;
        }
    }
    if (seams % 2 == 1) {
        // An odd number of seam crossings: the outline goes round a pole.
        box[0].minPan = std::min(box[0].minPan, box[1].minPan);
        // At a crossing one box was given pan 0 and the other pan 2 pi, so the merged range is a
        // full turn.
        box[0].maxPan = std::max(box[0].maxPan, box[1].maxPan);
        box[0].minTilt = std::min(box[0].minTilt, box[1].minTilt);
        box[0].maxTilt = std::max(box[0].maxTilt, box[1].maxTilt);
        // An odd total rules out a tie. More crossings from 2 pi to 0 mean that the outline runs
        // towards growing pan, and the box is extended to the lower pole. This relies on the order
        // of the points: the interior has to lie below such a path.
        if (firstKind < secondKind)
            box[0].minTilt = -kPi / 2.0;
        else
            box[0].maxTilt = kPi / 2.0;
        box[1] = AngleBox();
    }

    const int sourceType = src.type;
    src.type = transNone;
    for (const AngleBox& a : box) {
        if (!(a.maxPan > a.minPan && a.maxTilt > a.minTilt))
            continue;
        std::vector<_t2DR> path;
        for (const double pan : {a.minPan, a.maxPan}) {
            for (const double tilt : {a.minTilt, a.maxTilt}) {
                _t2DR p{std::sin(pan) * std::cos(tilt), -std::sin(tilt),
                        std::cos(pan) * std::cos(tilt)};
                mapper.transform(p);
                // Forward cylinder rows sit half a pixel above the rows that render them.
                if (outputType == transCylindrical)
                    p.y += 0.5;
                path.push_back(p);
            }
        }
        boundingBoxOfPath(path, rect, result);
    }
    src.type = sourceType;
}

// Returns true only when a rectangle was appended. Points that are all NaN leave the start values
// in place and append nothing.
bool Clipping::boundingBoxOfPath(const std::vector<_t2DR>& path, const _trect& rect,
                                 std::vector<_trect>& result)
{
    Bounds b{rect.right + 1, rect.bottom + 1, -1, -1};
    for (const _t2DR& p : path)
        b.widen(p.x, p.y);
    if (path.empty() || b.misses(rect))
        return false;
    result.push_back(b.clamped(rect, 1));
    return true;
}

} // namespace cbl::VXRenderer
