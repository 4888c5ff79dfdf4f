/*
 * Turns view pixels into world directions and finds the images those directions fall in. A pixel
 * is scaled by the tangent of half the field of view, turned by the inverse camera transform and
 * sent through an image's inverse mapping to a position there. Overlap detection repeats that last
 * step for a few probe directions per image. The colour sampler goes from one image's pixels
 * through the world into another image. In the opposite sense, imageAngles solves for the yaw and
 * pitch that bring an image point to a wanted direction. The camera's own fields are only read
 * here.
 */
#include "engine/geometry/virtual_camera.h"
#include "engine/geometry/mapper.h"
#include "engine/geometry/tmath.h"
#include "engine/imaging/editing/pano_image.h"
#include <algorithm>
#include <cmath>
#include <cstring>

namespace cbl {

namespace {

// A null position means no translation; sign -1 gives the inverse of the same shift.
tmatrix4x4 translationOf(const tP4D* p, double sign)
{
    return p ? tmatrix4x4::translation(sign * p->x, sign * p->y, sign * p->z)
             : tmatrix4x4::identity();
}

// Into [0, period) by whole turns; fmod so huge or infinite values cannot loop.
double wrapPositive(double v, double period)
{
    // NaN fails both comparisons and is returned as it came. With period 360, -30 is still -30
    // after fmod and then becomes 330.
    if (v >= period || v < 0.0) {
        v = std::fmod(v, period);
        if (v < 0.0)
            v += period;
        // Adding the period to a tiny negative value can round up to the period itself, which lies
        // outside the half-open range.
        if (v >= period)
            v -= period;
    }
    return v;
}

// Into [-half, half) by whole turns.
double wrapSymmetric(double v, double half)
{
    if (v >= half || v < -half) {
        v = std::fmod(v, 2.0 * half);
        if (v >= half)
            v -= 2.0 * half;
        else if (v < -half)
            v += 2.0 * half;
    }
    return v;
}

// half is half a turn in the caller's unit, kPi or 180. A pitch beyond a pole equals the mirrored
// pitch with yaw and roll turned by half a turn: yaw 10, pitch 100, roll 0 becomes yaw 190, pitch
// 80, roll 180. Yaw and roll are wrapped last because the mirroring shifts them.
void normalizeAngles(double& yaw, double& pitch, double& roll, double half)
{
    pitch = wrapSymmetric(pitch, half);
    if (pitch < -half / 2.0) {
        yaw -= half;
        roll += half;
        pitch = -half - pitch;
    } else if (pitch > half / 2.0) {
        yaw -= half;
        roll += half;
        pitch = half - pitch;
    }
    yaw = wrapPositive(yaw, 2.0 * half);
    roll = wrapPositive(roll, 2.0 * half);
}

} // namespace

tmatrix4x4 VirtualCamera::getWorldTransform(const tP4D* position, double yaw, double pitch,
                                            double roll)
{
    return tmatrix4x4::rotationY(yaw) * tmatrix4x4::rotationX(pitch) *
           tmatrix4x4::rotationZ(roll) * translationOf(position, 1.0);
}

// The factors of getWorldTransform, each inverted and in reverse order; a change of the order
// there has to be mirrored here.
tmatrix4x4 VirtualCamera::getInverseWorldTransform(const tP4D* position, double yaw, double pitch,
                                                   double roll)
{
    return translationOf(position, -1.0) * tmatrix4x4::rotationZ(-roll) *
           tmatrix4x4::rotationX(-pitch) * tmatrix4x4::rotationY(-yaw);
}

tmatrix4x4 VirtualCamera::getCameraTransform(const tP4D* position, double yaw, double pitch,
                                             double roll)
{
    return tmatrix4x4::rotationX(-pitch) * tmatrix4x4::rotationY(-yaw) *
           tmatrix4x4::rotationZ(-roll) * translationOf(position, -1.0);
}

// Inverts getCameraTransform factor by factor, so the two must change together. pixelToDirection
// and getImageAt use it to get from the view to the world.
tmatrix4x4 VirtualCamera::getInverseCameraTransform(const tP4D* position, double yaw,
                                                    double pitch, double roll)
{
    return translationOf(position, 1.0) * tmatrix4x4::rotationZ(roll) *
           tmatrix4x4::rotationY(yaw) * tmatrix4x4::rotationX(pitch);
}

void VirtualCamera::getWorldAngles(const tmatrix4x4* m, double* yaw, double* pitch, double* roll)
{
    // In Ry * Rx * Rz the third column is sin(yaw)cos(pitch), -sin(pitch), cos(yaw)cos(pitch), and
    // the second row starts with cos(pitch)sin(roll), cos(pitch)cos(roll). atan2 cancels the
    // shared cos(pitch), which is not negative for a pitch within a quarter turn of level.
    double y = std::atan2(m->at(0, 2), m->at(2, 2));
    // Rounding can push the sine a hair beyond 1.
    double p = std::asin(std::clamp(-m->at(1, 2), -1.0, 1.0));
    double r = std::atan2(m->at(1, 0), m->at(1, 1));
    // Looking at a pole, yaw and roll turn about one axis and the elements they were read
    // from are rounding noise: keep the yaw and take the roll that completes the matrix.
    const double horizontal = std::hypot(m->at(0, 2), m->at(2, 2));
    if (horizontal < 1e-6) {
        // asin is imprecise close to 1 and -1, so near a pole atan2 supplies the pitch. Undoing
        // yaw and pitch then leaves a pure Rz, whose first column is cos(roll), sin(roll).
        p = std::atan2(-m->at(1, 2), horizontal);
        const tmatrix4x4 rest = tmatrix4x4::rotationX(-p) * tmatrix4x4::rotationY(-y) * *m;
        r = std::atan2(rest.at(1, 0), rest.at(0, 0));
    }
    normalizeAngles(y, p, r, kPi);
    *yaw = y;
    *pitch = p;
    *roll = r;
}

double VirtualCamera::normalizeYPR_deg(double* yaw, double* pitch, double* roll)
{
    normalizeAngles(*yaw, *pitch, *roll, 180.0);
    return *roll;
}

bool VirtualCamera::clipLine(_tpointd& a, _tpointd& b, int width, int height)
{
    // W and H are the first coordinates outside the rectangle; m and u are the last column and
    // row, where cut ends are placed.
    const double W = width, H = height, m = width - 1, u = height - 1;
    if ((a.x < 0 && b.x < 0) || (a.y < 0 && b.y < 0) || (a.x >= W && b.x >= W) ||
        (a.y >= H && b.y >= H))
        return false;

    // The slope turns a cut in x into a shift of y: from (-10, 0) to (10, 20) it is 1, so the
    // first end moves to (0, 10). A nearly vertical segment gets a fixed steep slope, which avoids
    // dividing by almost zero.
    const double dx = b.x - a.x;
    const double s = std::fabs(dx) > 1e-5 ? (b.y - a.y) / dx : 1000.0 * H;
    for (_tpointd* p : {&a, &b}) {
        if (p->x < 0) {
            p->y -= p->x * s;
            p->x = 0;
        } else if (p->x >= W) {
            p->y -= (p->x - m) * s;
            p->x = m;
        }
    }
    // Cutting at the sides can leave both ends above or below the rectangle, so the rejection is
    // repeated. x can no longer be negative here.
    if ((a.y < 0 && b.y < 0) || (a.x >= W && b.x >= W) || (a.y >= H && b.y >= H))
        return false;

    const double dy = b.y - a.y;
    const double t = std::fabs(dy) > 1e-5 ? (b.x - a.x) / dy : 1000.0 * W;
    for (_tpointd* p : {&a, &b}) {
        if (p->y < 0) {
            p->x -= p->y * t;
            p->y = 0;
        } else if (p->y >= H) {
            p->x -= (p->y - u) * t;
            p->y = u;
        }
        // Cutting at the top or bottom shifts x, which can carry it past a side again.
        if (p->x < 0)
            p->x = 0;
        else if (p->x >= W)
            p->x = m;
    }
    // A segment that only grazes a corner shrinks to a point and counts as gone.
    return std::hypot(b.x - a.x, b.y - a.y) >= 0.01;
}

bool VirtualCamera::clipLine3D(tP4D& a, tP4D& b) const
{
    const double n = nearLimit, f = farLimit;
    if ((a.z <= n && b.z <= n) || (a.z >= f && b.z >= f))
        return false;

    // Moves the end beyond the plane onto it by linear interpolation. From x = 0, z = 0 to x = 4,
    // z = 2, the plane z = 1 gives k = 0.5 and the end lands at x = 2. k must be computed before
    // anything is written, because p refers to one of the two ends.
    const auto cut = [&a, &b](double plane, bool belowSide) {
        const double dz = b.z - a.z;
        const double k = std::fabs(dz) > 1e-6 ? (plane - a.z) / dz : 1e7;
        tP4D& p = (belowSide ? a.z < plane : a.z > plane) ? a : b;
        p.x = a.x + k * (b.x - a.x);
        p.y = a.y + k * (b.y - a.y);
        p.z = plane;
        p.w = plane;
    };
    if ((a.z < n && b.z > n) || (a.z > n && b.z < n))
        cut(n, true);
    // Works on the ends as the near cut left them, so a segment crossing both planes is cut twice.
    if ((a.z < f && b.z > f) || (a.z > f && b.z < f))
        cut(f, false);
    return true;
}

VXRenderer::mappingTransform VirtualCamera::getMapping(int w, int h, bool identityRotation) const
{
    // Half the view width at depth 1. For a field of view of 90 degrees t is 1, and a view 1000
    // pixels wide gets focal 500.
    const double t = std::tan(fov * kDegToRad / 2.0);
    const double aspect = static_cast<double>(h) / w;
    const double n = nearLimit, f = farLimit;

    tmatrix4x4 P;
    P.at(0, 0) = 1.0 / t;
    P.at(1, 1) = 1.0 / (aspect * t);
    // These two entries take depth n to -n and depth f to f, which become -1 and 1 after division
    // by the depth. The two limits must differ, as their difference is the divisor.
    P.at(2, 2) = (f + n) / (f - n);
    P.at(2, 3) = -2.0 * f * n / (f - n);
    P.at(3, 2) = 1.0;
    const tmatrix4x4 C = identityRotation
                             ? tmatrix4x4::identity()
                             : getCameraTransform(nullptr, yaw * kDegToRad, pitch * kDegToRad,
                                                  roll * kDegToRad);

    VXRenderer::mappingTransform r;
    r.setSize(w, h);
    r.focal = w / (2.0 * t);
    // In this record the two tilt fields carry the depth limits, not angles.
    r.tiltMin = n;
    r.tiltMax = f;
    r.matrix = P * C;
    r.type = transRectilinear;
    std::copy(VXRenderer::Mapper::maxSphericalViewRad, VXRenderer::Mapper::maxSphericalViewRad + 4,
              r.viewLimits);
    return r;
}

tP4D VirtualCamera::pixelToDirection(_tpointd pixel) const
{
    const double t = std::tan(fov * kDegToRad / 2.0);
    // Both are divisors, so the view size must be set before the call. y is scaled by h / w
    // because fov is horizontal. In a 1000 by 500 view with fov 90, pixel (1000, 250) gives (1, 0,
    // 1), which is 45 degrees to the right before the camera's turn is applied.
    const double w = width, h = height;
    const tP4D q{(2.0 * pixel.x / w - 1.0) * t, (2.0 * pixel.y / h - 1.0) * (h / w) * t, 1.0, 0.0};
    const tP4D d = getInverseCameraTransform(nullptr, yaw * kDegToRad, pitch * kDegToRad,
                                             roll * kDegToRad) * q;
    const double len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (len == 0.0)
        return {d.x, d.y, d.z, 0.0};
    return {d.x / len, d.y / len, d.z / len, 0.0};
}

namespace {

// Builds the mapper from world directions to positions in one image version. It is set up anew on
// each call, so code testing many directions against one image should keep the result, as
// hasOverlaps does.
VXRenderer::Mapper intoImage(InputImage* image, tInputSize size, bool withLens)
{
    return VXRenderer::Mapper(
        true, image->projection.getInverseMapping(image->dimension(size), 1.0, withLens),
        VXRenderer::mappingTransform());
}

// The bounds are half-open: a position equal to the width is already outside. NaN fails the
// comparisons and so counts as outside, as does a negative r.
bool inside(bool ok, const _t2DR& p, double width, double height)
{
    return ok && p.x >= 0.0 && p.x < width && p.y >= 0.0 && p.y < height && p.r >= 0.0;
}

bool mapsInside(const VXRenderer::Mapper& mapper, const tImageDimension& size, const tP4D& d,
                _t2DR& p)
{
    // The mapper works in place: p goes in holding the direction's x, y, z and comes out holding
    // the image position and r.
    p = {d.x, d.y, d.z};
    const bool ok = mapper.inverseTransform(p);
    return inside(ok, p, size.width, size.height);
}

// Corners, edge middles (top, right, bottom, left) and centre.
struct Probes {
    // Kept as world directions, so the probes of one image can be tested against any other image.
    tP4D corner[4];
    tP4D edge[4];
    tP4D centre;

    Probes(InputImage* image, tInputSize size)
    {
        const tImageDimension& d = image->dimension(size);
        image->projection.getVertices(d, corner[0], corner[1], corner[2], corner[3]);
        image->projection.getEdgeMiddles(d, edge[0], edge[1], edge[2], edge[3]);
        image->projection.getImgCenter(d, centre);
    }
};

// Roots of a r^2 + b r + c = 0 in [-1, 1]; a NaN root becomes -10.
void roots(double a, double b, double c, double& r1, double& r2)
{
    // a must not be 0, which twoAngles checks. Without two distinct real roots r2 takes -b / 2a,
    // the double root when D is 0, and r1 becomes -1. Clamping keeps a root that rounding pushed
    // past 1 usable as a sine or cosine.
    const double D = b * b - 4.0 * a * c;
    if (D > 0.0) {
        r1 = (-b - std::sqrt(D)) / (2.0 * a);
        r2 = (-b + std::sqrt(D)) / (2.0 * a);
    } else {
        r1 = -1.0;
        r2 = -b / (2.0 * a);
    }
    for (double* r : {&r1, &r2})
        *r = std::isnan(*r) ? -10.0 : std::clamp(*r, -1.0, 1.0);
}

// Two angles a whose rotation takes (u, v) (u the fixed-sign component) to target t:
// E s^2 + 2 t v s + (t^2 - u^2) = 0 for the sine and E c^2 - 2 t u c + (t^2 - v^2) = 0.
void twoAngles(double sineB, double cosineB, double t, double su, double sv, double& first,
               double& second)
{
    // E near 0 means the vector lies along the rotation axis, where turning changes nothing, so
    // there is nothing to solve and the division by E is avoided.
    const double E = su * su + sv * sv;
    double s1 = 1.0, s2 = 1.0, c1 = 1.0, c2 = 1.0;
    if (std::fabs(E) >= 1e-5) {
        roots(E, sineB, t * t - su * su, s1, s2);
        roots(E, cosineB, t * t - sv * sv, c1, c2);
    }
    // Sines and cosines are solved separately, so findAngles has to recover which belong together.
    // For u = 1, v = 0, t = 0.5 the sines are -0.866 and 0.866, the cosines -1 and 0.5; only the
    // pairs with 0.5 lie on the unit circle, giving -60 and 60 degrees.
    findAngles(s2, s1, c2, c1, &first, &second);
}

// The splitmix64 generator: unsigned wraparound arithmetic alone, so a seed yields the same
// sequence on every platform.
uint64_t splitmix64(uint64_t& state)
{
    uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// Drops fully transparent pixels and those at the ends of the range, where clipping hides the true
// brightness. (0, 0, 3) and (255, 255, 253) fail, while a saturated (255, 0, 0) passes.
bool usable(const uint8_t* p)
{
    const uint8_t hi = std::max({p[0], p[1], p[2]}), lo = std::min({p[0], p[1], p[2]});
    return p[3] < 255 && hi >= 4 && lo <= 252;
}

struct Crop {
    bool on = false;
    double cx = 0.0, cy = 0.0, r2 = 0.0;

    Crop(const tImageProjection& p, int width, int height)
    {
        // A negative centre or a radius of 0 or less means no circle, and every position is kept.
        // The radius is a share of half the shorter side, reduced by 4 percent to stay off the
        // rim: 400 by 300 with radius 1 gives 144, not 150.
        if (p.centreX >= 0.0 && p.radius > 0.0) {
            on = true;
            cx = p.centreX * width;
            cy = p.centreY * height;
            const double r = std::min(width, height) * p.radius * 0.96 * 0.5;
            r2 = r * r;
        }
    }
    bool keeps(double x, double y) const
    {
        return !on || (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r2;
    }
};

// 0 at the centre and 1 at the corner (0, 0), so radii from images of different sizes are
// comparable.
double radiusOf(double x, double y, int width, int height)
{
    const double hx = width / 2.0, hy = height / 2.0;
    return std::hypot(x - hx, y - hy) / std::hypot(hx, hy);
}

} // namespace

int VirtualCamera::getImageAt(std::vector<InputImage*>& images, tInputSize size, int x, int y,
                              double* imageX, double* imageY, double* idealX, double* idealY,
                              int viewWidth, int viewHeight, bool, bool) const
{
    const double t = std::tan(fov * kDegToRad / 2.0);
    const double w = viewWidth, h = viewHeight;
    // Uses the view size passed in, not the camera's own width and height.
    const tP4D q{(2.0 * x / w - 1.0) * t, (2.0 * y / h - 1.0) * (h / w) * t, 1.0, 0.0};
    const tP4D d = getInverseCameraTransform(nullptr, yaw * kDegToRad, pitch * kDegToRad,
                                             roll * kDegToRad) * q;

    double best = 1000.0;
    int result = -1;
    _t2DR lens{-1.0, -1.0, 0.0}, ideal{0.0, 0.0, 0.0};
    for (size_t i = 0; i < images.size(); ++i) {
        InputImage* image = images[i];
        if (!image)
            continue;
        const tImageDimension& dim = image->dimension(size);
        _t2DR p;
        if (!mapsInside(intoImage(image, size, true), dim, d, p))
            continue;
        // Mapped a second time without the lens; the r of this mapping, not the lens-corrected
        // one, ranks the images.
        _t2DR u{d.x, d.y, d.z};
        intoImage(image, size, false).inverseTransform(u);
        // A selected image wins only if it contains the pixel, and it ends the search even when an
        // earlier image was nearer.
        if (image->selected) {
            result = static_cast<int>(i);
            lens = p;
            ideal = u;
            break;
        }
        if (u.r < best) {
            best = u.r;
            result = static_cast<int>(i);
            lens = p;
            ideal = u;
        }
    }
    // Each output may be null. Without a hit the lens position stays (-1, -1) and the ideal one
    // (0, 0).
    if (imageX)
        *imageX = lens.x;
    if (imageY)
        *imageY = lens.y;
    if (idealX)
        *idealX = ideal.x;
    if (idealY)
        *idealY = ideal.y;
    return result;
}

bool VirtualCamera::hitsImage(InputImage* image, tInputSize size, tP4D& direction, double& x,
                              double& y)
{
    if (!image) {
        x = y = -1.0;
        return false;
    }
    _t2DR p;
    const bool hit =
        mapsInside(intoImage(image, size, true), image->dimension(size), direction, p);
    x = p.x;
    y = p.y;
    return hit;
}

bool VirtualCamera::hitsImageNearly(tImageDimension& size, VXRenderer::Mapper& mapper,
                                    tP4D& direction, double marginDegrees)
{
    _t2DR p;
    if (mapsInside(mapper, size, direction, p))
        return true;
    if (marginDegrees == 0.0)
        return false;
    const double m = marginDegrees * kDegToRad;
    // Four diagonal turns and four along one axis, all about the fixed world axes. The plain
    // direction was tried first, so these matrices are built only when it misses.
    const tmatrix4x4 turns[8] = {
        getWorldTransform(nullptr, m, m, 0.0),   getWorldTransform(nullptr, m, -m, 0.0),
        getWorldTransform(nullptr, -m, m, 0.0),  getWorldTransform(nullptr, -m, -m, 0.0),
        tmatrix4x4::rotationY(m),                tmatrix4x4::rotationY(-m),
        tmatrix4x4::rotationX(m),                tmatrix4x4::rotationX(-m)};
    for (const tmatrix4x4& turn : turns)
        if (mapsInside(mapper, size, turn * direction, p))
            return true;
    return false;
}

void VirtualCamera::imageAngles(InputImage* image, tInputSize size, tP4D point, tP4D target,
                                double* yawOut, double* pitchOut)
{
    // The projection is changed for a moment to get the image matrix with its roll but without yaw
    // and pitch, then restored. No other thread may use this image's projection during the call.
    tImageProjection& ip = image->projection;
    const double savedYaw = ip.yaw, savedPitch = ip.pitch, savedRoll = ip.roll,
                 savedFov = ip.hFov;
    ip.yaw = 0.0;
    ip.pitch = 0.0;
    const tmatrix4x4 M0 = ip.getImageMatrix(image->dimension(size), 0.0, true);
    ip.yaw = savedYaw;
    ip.pitch = savedPitch;
    ip.roll = savedRoll;
    ip.hFov = savedFov;

    // Both vectors are reduced to unit length, since a rotation can only match directions, not
    // lengths.
    const tP4D v = M0 * point;
    const double vl = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    const double vx = v.x / vl, vy = v.y / vl, vz = v.z / vl;
    const double tl = std::sqrt(target.x * target.x + target.y * target.y + target.z * target.z);
    const double tx = target.x / tl, ty = target.y / tl, tz = target.z / tl;

    // (Rx(p) v).y = ty
    double pitches[2];
    // Pitch is solved first because the yaw, applied after it about the y axis, leaves the y
    // component alone. The up to two pitches with two yaws each make four candidates.
    twoAngles(2.0 * ty * vz, -2.0 * ty * vy, ty, vy, vz, pitches[0], pitches[1]);
    double cand[4][2]; // pitch, yaw
    for (int k = 0; k < 2; ++k) {
        const double p = std::clamp(pitches[k], -kPi / 2.0, kPi / 2.0);
        // w is v after the pitch; its y is not needed, as the yaw equation involves only x and z.
        const double wx = vx, wz = vy * std::sin(p) + vz * std::cos(p);
        // (Ry(y) w).x = tx
        double y1, y2;
        twoAngles(-2.0 * tx * wz, -2.0 * tx * wx, tx, wx, wz, y1, y2);
        cand[2 * k][0] = cand[2 * k + 1][0] = p;
        cand[2 * k][1] = y1;
        cand[2 * k + 1][1] = y2;
    }

    double err[4], cost[4];
    for (int k = 0; k < 4; ++k) {
        // The equations cover x and y only, so a candidate can satisfy both and still point away
        // in z. Applying the rotation and measuring the distance to the target exposes it.
        const tP4D r = tmatrix4x4::rotationY(cand[k][1]) * tmatrix4x4::rotationX(cand[k][0]) *
                       tP4D{vx, vy, vz, 0.0};
        err[k] = std::sqrt((r.x - tx) * (r.x - tx) + (r.y - ty) * (r.y - ty) +
                           (r.z - tz) * (r.z - tz));
        cost[k] = std::fabs(cand[k][1] * kRadToDeg - savedYaw) +
                  std::fabs(cand[k][0] * kRadToDeg - savedPitch);
    }
    // First choice: a candidate within 1e-4 of the target, with the smallest summed difference in
    // degrees from the saved angles.
    int chosen = -1;
    double bound = 360.0;
    for (int k = 0; k < 4; ++k)
        if (err[k] < 1e-4 && cost[k] < bound) {
            bound = cost[k];
            chosen = k;
        }
    if (chosen < 0) {
        // No such candidate, so the closest one with an error under 1 is taken. A zero-length
        // target makes the errors NaN, which fails both passes, and the saved angles are returned.
        bound = 1.0;
        for (int k = 0; k < 4; ++k)
            if (err[k] < bound) {
                bound = err[k];
                chosen = k;
            }
    }
    double yawDeg = savedYaw, pitchDeg = savedPitch;
    if (chosen >= 0) {
        yawDeg = cand[chosen][1] * kRadToDeg;
        pitchDeg = cand[chosen][0] * kRadToDeg;
    }
    pitchDeg = std::clamp(pitchDeg, -90.0, 90.0);
    // atan2 gives -180 to 180, so one turn is enough: -90 becomes 270.
    if (yawDeg < 0.0)
        yawDeg += 360.0;
    else if (yawDeg >= 360.0)
        yawDeg -= 360.0;
    *yawOut = yawDeg;
    *pitchOut = pitchDeg;
}

void VirtualCamera::findOverlaps(std::vector<InputImage*>& images, tInputSize,
                                 std::vector<_OverlapInfo3D>& pairs)
{
    if (images.size() < 2)
        return;
    // The top edge middle is not probed.
    const auto probesHit = [](const Probes& pr, InputImage* other) {
        tP4D tests[8] = {pr.corner[0], pr.corner[1], pr.corner[2], pr.corner[3],
                         pr.edge[1],   pr.edge[2],   pr.edge[3],   pr.centre};
        double x, y;
        for (tP4D& d : tests)
            if (hitsImage(other, inputWorking, d, x, y))
                return true;
        return false;
    };
    for (size_t i = 0; i < images.size(); ++i) {
        if (!images[i])
            continue;
        // Built once per outer image, since the inner loop tests it against every later one.
        const Probes pi(images[i], inputWorking);
        for (size_t j = i + 1; j < images.size(); ++j) {
            if (!images[j])
                continue;
            // Both directions are needed: a small image lying between the probes of a large one is
            // missed by them, but its own probes hit the large one. The second set is built only
            // if the first misses. Pairs are appended, so entries already in the vector remain.
            if (probesHit(pi, images[j]) || probesHit(Probes(images[j], inputWorking), images[i]))
                pairs.push_back({static_cast<int32_t>(i), static_cast<int32_t>(j)});
        }
    }
}

bool VirtualCamera::hasOverlaps(InputImage* image, std::vector<InputImage*>& others,
                                tInputSize size, double marginDegrees)
{
    // hitsImageNearly only reads the size.
    const auto probesHit = [marginDegrees](const Probes& pr, const tImageDimension& size,
                                           VXRenderer::Mapper& mapper) {
        tImageDimension& dim = const_cast<tImageDimension&>(size);
        // Unlike findOverlaps, this includes the top edge middle.
        tP4D tests[9] = {pr.corner[0], pr.corner[1], pr.corner[2], pr.corner[3], pr.edge[0],
                         pr.edge[1],   pr.edge[2],   pr.edge[3],   pr.centre};
        for (tP4D& d : tests)
            if (hitsImageNearly(dim, mapper, d, marginDegrees))
                return true;
        return false;
    };
    const Probes own(image, size);
    VXRenderer::Mapper ownMapper = intoImage(image, size, true);
    // Null entries are skipped, but image itself is not: if others contains it, it is tested like
    // any other.
    for (InputImage* q : others) {
        if (!q)
            continue;
        VXRenderer::Mapper qMapper = intoImage(q, size, true);
        if (probesHit(own, q->dimension(size), qMapper) ||
            probesHit(Probes(q, size), image->dimension(size), ownMapper))
            return true;
    }
    return false;
}

void VirtualCamera::img2imgSampleCompare(InputImage* a, InputImage* b, tInputSize,
                                         VXRegistration::_ExposureSample* samples, int* count,
                                         int maxSamples, double fraction, uint32_t seed)
{
    *count = 0;
    // Both thumbnails must exist as 8-bit images; otherwise the call ends with *count at 0.
    PanoImage* ia = a->image(inputThumbnail);
    PanoImage* ib = b->image(inputThumbnail);
    if (!ia || !ib || !ia->rows || !ib->rows || ia->pixelType != tPixelType::pixRGBA8 ||
        ib->pixelType != tPixelType::pixRGBA8)
        return;
    const int wa = ia->width, ha = ia->height, wb = ib->width, hb = ib->height;
    const Crop cropA(a->projection, wa, ha), cropB(b->projection, wb, hb);
    const tImageDimension& da = a->dimension(inputThumbnail);
    const tImageDimension& db = b->dimension(inputThumbnail);
    const VXRenderer::Mapper toWorld(false, b->projection.getMapping(db),
                                     VXRenderer::mappingTransform());
    const VXRenderer::Mapper intoA(
        true, a->projection.getInverseMapping(da, 1.0, true), VXRenderer::mappingTransform());
    // Written only when it differs, so that callers sampling one image from many threads
    // (its mode set beforehand) only read it.
    if (ia->mode != modeBilinear)
        ia->mode = modeBilinear;

    std::vector<VXRegistration::_ExposureSample> found;
    for (int j = 0; j < hb; ++j) {
        const uint8_t* row = ib->rows[j];
        for (int k = 0; k < wb; ++k) {
            if (!cropB.keeps(k, j))
                continue;
            // p is reused along the whole path: pixel of b, then world direction, then position in
            // a.
            _t2DR p{static_cast<double>(k), static_cast<double>(j), 0.0};
            toWorld.transform(p);
            if (!intoA.inverseTransform(p) || !cropA.keeps(p.x, p.y) || p.x < 0.0 ||
                p.x >= wa || p.y < 0.0 || p.y >= ha)
                continue;
            pixRGBA8 pa;
            // The position in a usually falls between pixels, so its colour is interpolated, while
            // b's is read directly.
            ia->remapPixel(p.x, p.y, pa);
            const uint8_t* pb = row + 4 * k;
            if (!usable(pb) || !usable(pa.data()))
                continue;
            VXRegistration::_ExposureSample s;
            s.radiusA = radiusOf(k, j, wb, hb);
            s.radiusB = radiusOf(p.x, p.y, wa, ha);
            std::memcpy(&s.colourA, pb, 4);
            std::memcpy(&s.colourB, pa.data(), 4);
            found.push_back(s);
        }
    }

    const int i = static_cast<int>(found.size());
    // 1000 samples with fraction 0.05 give 50. Ten with 0.1 would give 1 and are raised to 4,
    // whereas three or fewer draw nothing.
    int n = static_cast<int>(i * fraction);
    if (n < 4 && i > 3)
        n = 4;
    if (n < 4)
        return;
    // A fraction above 1 would ask for more distinct samples than there are.
    n = std::min({n, i, maxSamples});
    // Reached with maxSamples at 0 or below, which leaves *count at 0. A small positive maxSamples
    // may still bring n under 4.
    if (n < 1)
        return;
    // Partial shuffle: each drawn sample leaves the remaining range, so none repeats.
    uint64_t state = seed;
    for (int k = 0; k < n; ++k) {
        // k < n <= i keeps the divisor at 1 or more. With i = 10 and k = 3 the pick lies between 3
        // and 9, so samples already drawn stay in place.
        const int pick = k + static_cast<int>(splitmix64(state) % static_cast<uint64_t>(i - k));
        std::swap(found[k], found[pick]);
        samples[k] = found[k];
    }
    *count = n;
}

} // namespace cbl
