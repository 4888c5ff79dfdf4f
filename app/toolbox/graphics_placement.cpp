/*
 * Computes where a graphics layer sits, either as fractions of the panorama or as angles on the
 * sphere. fromDirection and fromView pick the centre and width of a new layer from the current
 * view, while toSpatial and toPlanar convert an existing layer in opposite directions. Both
 * conversions work out their results in locals and check them before the first write, which is
 * what leaves a layer untouched on failure. Layer angles are in radians, projection angles in
 * degrees.
 */
#include "app/toolbox/graphics_placement.h"

#include "app/views/display_props.h"
#include "engine/document/layers/layer_images.h"

#include <algorithm>
#include <cmath>

namespace cbl::graphics {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180.0;
constexpr double kMaxTiltDeg = 89.0;

double unit(double v) { return std::clamp(v, 0.0, 1.0); }

bool finite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// The tangent layout's factor k = 1 / (1 - tan t1 / tan t0) and tan t0; false when either
// would divide by zero or is not finite.
bool tangentFactors(const _tFOVSection& s, double& k, double& tan0)
{
    // For tilts of -30 and 60 degrees tan0 is about -0.577 and the ratio of the tangents -3, so k
    // is 1 / (1 + 3) = 0.25. That is the height fraction at which pitch 0 lies.
    tan0 = std::tan(s.tiltMin * kDeg);
    if (!std::isfinite(tan0) || tan0 == 0.0)
        return false;
    const double denominator = 1.0 - std::tan(s.tiltMax * kDeg) / tan0;
    if (!std::isfinite(denominator) || denominator == 0.0)
        return false;
    k = 1.0 / denominator;
    return std::isfinite(k) && k != 0.0;
}

} // namespace

Placement fromDirection(const tP4D& d, double hfov, bool sphericalLayout)
{
    Placement p;
    // Set before the direction is tested, so an unusable direction still gets a fitting size: 90
    // degrees give 90 / 360 * 0.2 = 0.05.
    if (std::isfinite(hfov))
        p.size = hfov / 360.0 * 0.2;
    if (!finite({d.x, d.y, d.z}))
        return p;
    double a = 0.0;
    double e = std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z));
    // With d.x at 0 the azimuth depends on the sign of d.z alone. A vertical direction has none,
    // so a stays 0 and the layer lands at x = 0.25.
    if (d.x == 0.0) {
        if (d.z == 0.0)
            e = d.y > 0.0 ? kPi / 2 : -kPi / 2;
        else
            a = d.z > 0.0 ? kPi / 2 : 3 * kPi / 2;
    } else {
        a = std::atan2(d.z, d.x);
    }
    if (a < 0.0)
        a += 2 * kPi;
    // Turns the azimuth so that x counts from +z: +z gives 0, +x gives 0.25, -z gives 0.5. fmod
    // keeps the sign of its first argument, hence the correction that follows.
    double turn = std::fmod(kPi / 2 - a, 2 * kPi);
    if (turn < 0.0)
        turn += 2 * kPi;
    p.x = unit(turn / (2 * kPi));
    if (sphericalLayout)
        p.y = e / kPi + 0.5;
    else
        p.y = 0.5 + kTangentLayoutScale * std::tan(std::clamp(e, -kMaxTiltDeg * kDeg, kMaxTiltDeg * kDeg));
    p.y = unit(p.y);
    return p;
}

Placement fromView(const DisplayProps& props, int panoW, int panoH, int viewW, int viewH, int sx, int sy)
{
    Placement p;
    if (panoW <= 0 || panoH <= 0)
        return p;
    int cx = props.toDocument(sx + viewW / 2);
    int cy = props.toDocument(sy + viewH / 2);
    // A panorama narrower than the view: the centre of the part of it that shows.
    if (props.toDocument(sx + viewW) > panoW)
        cx = props.toDocument(sx + int(std::trunc((props.toView(panoW) - sx) * 0.5)));
    if (props.toDocument(sy + viewH) > panoH)
        cy = props.toDocument(sy + int(std::trunc((props.toView(panoH) - sy) * 0.5)));
    p.x = double(cx) / panoW;
    p.y = double(cy) / panoH;
    // Twice the distance from the left edge to the centre is the visible width. At full size, with
    // a panorama of 4000 pixels, a view of 800 and sx = 1000, this is (0.35 - 0.25) * 2 * 0.2 =
    // 0.04, or 160 pixels. It has to use p.x before the clamp below.
    p.size = (p.x - double(props.toDocument(sx)) / panoW) * 2 * 0.2;
    p.x = unit(p.x);
    p.y = unit(p.y);
    return p;
}

bool toSpatial(_LayerImage& layer, const Extent& extent)
{
    const _tFOVSection& s = extent.section;
    const double H = s.panMax - s.panMin;
    if (!layer.image || !(H > 0.0))
        return false;
    // On a full circle a centre left of the seam moves to the right end: -0.1 becomes 0.9, a pan
    // of 324 degrees.
    const double x = layer.x < 0.0 && H >= 360.0 ? layer.x + 1.0 : layer.x;
    const double pan = x * H;
    double tilt = 0.0;
    if (extent.spherical) {
        // Pitch has the opposite sign to the section's tilts: for -30 to 60, y = 0 gives 30 and y
        // = 1 gives -60.
        tilt = (1.0 - layer.y) * (s.tiltMax - s.tiltMin) - s.tiltMax;
    } else {
        double k = 0.0, tan0 = 0.0;
        if (!tangentFactors(s, k, tan0))
            return false;
        tilt = std::clamp(std::atan((layer.y - k) * tan0 / k) / kDeg, -kMaxTiltDeg, kMaxTiltDeg);
    }
    const double roll = layer.angle / kDeg;
    // The cap makes the conversion one-way for large layers: 0.6 of 360 degrees is 216, becomes
    // 165 and returns from toPlanar as about 0.458.
    const double size = std::min(165.0, layer.size * H);
    if (!finite({pan, tilt, roll, size}))
        return false;
    tImageProjection& p = layer.image->projection;
    p.yaw = pan;
    p.pitch = tilt;
    p.roll = roll;
    p.hFov = size;
    layer.is3D = true;
    return true;
}

bool toPlanar(_LayerImage& layer, const Extent& extent)
{
    const _tFOVSection& s = extent.section;
    const double H = s.panMax - s.panMin;
    if (!layer.image || !(H > 0.0))
        return false;
    const tImageProjection& p = layer.image->projection;
    const double pan = p.yaw < 0.0 && H >= 360.0 ? p.yaw + H : p.yaw;
    double y = 0.0;
    if (extent.spherical) {
        if (!(s.tiltMax != s.tiltMin))
            return false;
        y = 1.0 - (p.pitch + s.tiltMax) / (s.tiltMax - s.tiltMin);
    } else {
        double k = 0.0, tan0 = 0.0;
        if (!tangentFactors(s, k, tan0))
            return false;
        // A pitch outside the extent is moved to its edge in this layout; the spherical branch
        // lets y leave the range 0 to 1.
        const double tilt = std::max(-s.tiltMax, std::min(p.pitch, -s.tiltMin));
        y = k + std::tan(tilt * kDeg) * k / tan0;
    }
    const double x = pan / H;
    const double size = p.hFov / H;
    const double angle = p.roll * kDeg;
    if (!finite({x, y, size, angle}))
        return false;
    layer.x = x;
    layer.y = y;
    layer.size = size;
    layer.angle = angle;
    layer.is3D = false;
    return true;
}

double limitSpatialSize(double v, double w, double h)
{
    if (!(w > 0.0) || !(h > 0.0))
        return v;
    const double vertical = 2.0 * std::atan(std::tan(v / 2.0 * kDeg) * h / w) / kDeg;
    // The bounds are slightly wider than 0.1 and 165, so that a width already limited here is not
    // caught again through rounding.
    if (vertical >= 0.099999 && vertical <= 165.00001)
        return v;
    const double limit = vertical < 0.099999 ? 0.1 : 165.0;
    // Runs the formula backwards from the vertical limit. A 100 x 200 picture at 160 degrees would
    // be about 169.9 degrees high, so its width drops to about 150.5.
    return 2.0 * std::atan(std::tan(limit / 2.0 * kDeg) * w / h) / kDeg;
}

double planarSizeLimit(bool multiRow, double w, double h)
{
    const double aspect = w > 0.0 && h > 0.0 ? h / w : 1.0;
    // Only upright pictures lower the limit: one twice as high as wide gets 0.5, or 0.25 in a
    // multi-row document.
    return (multiRow ? 0.5 : 1.0) / std::max(1.0, aspect);
}

} // namespace cbl::graphics
