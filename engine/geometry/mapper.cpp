/*
 * Maps points between image pixels and output pixels, in either direction, by way of a 3-D point
 * or direction. The constructor fills one pair of records, forward or inverse, and derives their
 * per-pixel values; transform reads the forward pair, inverseTransform and the line methods the
 * inverse pair. inverseTransformLine handles a row at a time and has shortcuts for rectilinear
 * images that work out the row's fixed terms once. Those shortcuts repeat the geometry of
 * inverseTransform, so a change to one has to be made in the other. A point without a result gets
 * -1 in all three values.
 */
#include "engine/geometry/mapper.h"
#include "engine/geometry/image_distortion.h"
#include <algorithm>
#include <cmath>
#include <limits>

namespace cbl::VXRenderer {

// The order is lowest pan, highest pan, lowest tilt, highest tilt. The tests on them exclude the
// highest pan, so a full turn does not count column 0's angle twice, but include both tilt ends.
const double Mapper::maxSphericalViewRad[4] = {0.0, 2.0 * kPi, -kPi / 2.0, kPi / 2.0};
const double Mapper::maxCylindricalViewRad[4] = {0.0, 2.0 * kPi, -1.2217304763960306,
                                                 1.2217304763960306};
const double Mapper::maxSphericalViewDeg[4] = {0.0, 360.0, -90.0, 90.0};
const double Mapper::maxCylindricalViewDeg[4] = {0.0, 360.0, -70.0, 70.0};

namespace {

constexpr double kTwoPi = 2.0 * kPi;
// Keeps the tangent finite when a direction near a pole lands on a cylinder; at this tilt it is
// about 637.
constexpr double kMaxCylinderTilt = 1.5692255304681018; // 0.999 * pi / 2

// The same record type means different things by role: panMin, for example, is an angle per pixel
// in an angular image but the start of the pan range in an angular output.
enum class Role { ForwardImage, ForwardOutput, InverseImage, InverseOutput };

bool isDivisor(double v)
{
    return std::isfinite(v) && v != 0.0;
}

// A record whose divisors for its kind and role are 0 or not finite would give infinite
// coordinates (an angular image record without an angle per pixel, an empty output).
bool usable(const mappingTransform& r, Role role)
{
    switch (r.type) {
    case transRectilinear:
    case transRectilinearKeystone:
        if (role == Role::ForwardImage)
            return true;
        if (role == Role::InverseOutput)
            return isDivisor(r.centre.x) && isDivisor(r.centre.y) && isDivisor(r.panMin) &&
                   isDivisor(r.panMax);
        return isDivisor(r.halfDiagonal) && std::isfinite(r.invHalfDiagonal);
    case transCylindrical:
        if (role == Role::ForwardImage)
            return isDivisor(r.focal) && std::isfinite(r.anglePerPixelX);
        if (role == Role::InverseImage)
            return isDivisor(r.anglePerPixelX) && std::isfinite(r.focal) &&
                   std::isfinite(r.verticalOffset);
        return isDivisor(r.anglePerPixelX) && isDivisor(r.pixelsPerAngle) &&
               std::isfinite(r.verticalOffset);
    case transSpherical:
        if (role == Role::ForwardImage)
            return std::isfinite(r.anglePerPixelX);
        if (role == Role::InverseImage)
            return isDivisor(r.anglePerPixelX);
        return isDivisor(r.anglePerPixelX) && isDivisor(r.anglePerPixelY);
    case transLittlePlanet:
        // The little planet output divides pixel offsets by the longer side, and that is its one
        // divisor taken from the record.
        return role != Role::InverseOutput || isDivisor(std::max(r.width, r.height));
    case transPlanar:
        return role != Role::InverseImage || std::isfinite(r.invHalfDiagonal);
    default:
        return true;
    }
}

inline void setInvalid(_t2DR& p)
{
    p.x = -1.0;
    p.y = -1.0;
    p.r = -1.0;
}

inline bool finitePoint(const _t2DR& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Direction of (0, 0, focal) turned by Ry(yaw) * Rx(pitch).
tP4D angularDirection(double yaw, double pitch, double focal)
{
    // Yaw 0 and pitch 0 give (0, 0, focal). A positive pitch gives a negative y, so y grows down
    // the image.
    const double cy = std::cos(yaw), sy = std::sin(yaw);
    const double cp = std::cos(pitch), sp = std::sin(pitch);
    return {sy * cp * focal, -sp * focal, cy * cp * focal, 1.0};
}

// Normalised view coordinates of a rectilinear output pixel, divided by the view's scale.
// Uses the same pixel convention as the forward direction, so both directions agree.
inline void viewCoordinates(const mappingTransform& o, double X, double Y, double& g, double& h)
{
    // Offsets from the centre become -1 to 1 across the view before the scale is divided out:
    // centre 500, X 750 and panMin 2 give 0.5 / 2 = 0.25.
    g = (X - o.centre.x) / o.centre.x / o.panMin;
    h = (Y - o.centre.y) / o.centre.y / o.panMax;
}

// A centred source point from the lens to its pixel; false when it has none.
inline bool placeDistorted(const mappingTransform& r, _t2DR& p)
{
    // The radius has to be tested before the centre is added. The lens marks a failed point with
    // invalidCoord, which is finite and negative, so finitePoint alone would accept it. The
    // negated test also catches NaN.
    if (!(p.r >= 0.0)) {
        setInvalid(p);
        return false;
    }
    p.x += r.centre.x;
    p.y += r.centre.y;
    if (!finitePoint(p)) {
        setInvalid(p);
        return false;
    }
    return true;
}

// Camera-space point (x', y', z') of a rectilinear image to its pixel; false when behind.
inline bool projectIntoRectilinear(const mappingTransform& r, double x, double y, double z,
                                   _t2DR& p)
{
    if (!(z > 0.0)) {
        setInvalid(p);
        return false;
    }
    // Perspective division: x = 1 at depth 2 with focal 1000 lands 500 pixels from the centre.
    const double s = r.focal / z;
    x *= s;
    y *= s;
    if (r.distortion) {
        p = {x, y, 0.0};
        r.distortion->applyInverseLensTypeAndDistortion(p, r);
        return placeDistorted(r, p);
    } else {
        p.x = r.centre.x + x;
        p.y = r.centre.y + y;
        p.r = std::sqrt(x * x + y * y) * r.invHalfDiagonal;
    }
    if (!finitePoint(p)) {
        setInvalid(p);
        return false;
    }
    return true;
}

// Pixel offsets of an angular image around its centre, turned back by its roll.
inline bool placeAngular(const mappingTransform& r, double u, double v, _t2DR& p)
{
    // This rotation is the transpose of the one in transform, which applies the lens first and the
    // roll second; here the roll is undone first and the lens after it.
    const double cr = std::cos(r.roll), sr = std::sin(r.roll);
    double x = u * cr + v * sr;
    double y = v * cr - u * sr;
    if (r.distortion) {
        p = {x, y, 0.0};
        r.distortion->applyInverseLensTypeAndDistortion(p, r);
        if (!(p.r >= 0.0)) {
            setInvalid(p);
            return false;
        }
        x = p.x;
        y = p.y;
    }
    p = {r.centre.x + x, r.centre.y + y, 0.0};
    if (!finitePoint(p)) {
        setInvalid(p);
        return false;
    }
    return true;
}

// A full sphere puts its poles on its outer edges, half a row past its edge rows' centres,
// where a kernel's tie rule can take the transparency, or the nearest pixel, from outside the
// image (bilinear and nearest at the nadir, the cubics at the zenith). A pole within a row
// beyond an edge row looks like that edge row.
void poleRows(const mappingTransform& r, double& first, double& last)
{
    // Infinite bounds make the later clamp do nothing. They stay for images with a roll or a lens,
    // where a pole does not lie along one pixel row.
    first = -std::numeric_limits<double>::infinity();
    last = std::numeric_limits<double>::infinity();
    if (r.type != transSpherical || r.roll != 0.0 || r.distortion || !(r.height >= 1.0) ||
        !isDivisor(r.anglePerPixelX))
        return;
    // These are the rows where the tilt reaches -90 and 90 degrees. For 1000 rows of pi / 1000
    // each, centre.y 499.5 and no offset they are -0.5 and 999.5, so rows get clamped to 0 and
    // 999. An image that stops short of a pole keeps its infinite bound on that side.
    const double top = r.centre.y + (r.angleOffsetY - kPi / 2.0) / r.anglePerPixelX;
    const double bottom = r.centre.y + (r.angleOffsetY + kPi / 2.0) / r.anglePerPixelX;
    const double zenith = std::min(top, bottom), nadir = std::max(top, bottom);
    const double slack = 1e-6; // rows
    if (zenith >= -1.0 - slack && zenith <= slack)
        first = 0.0;
    if (nadir >= r.height - 1.0 - slack && nadir <= r.height + slack)
        last = r.height - 1.0;
}

} // namespace

void directionAngles(double x, double y, double z, double& pan, double& tilt)
{
    // Straight up or down there is no azimuth, so pan gets a fixed value. A zero vector ends here
    // too and counts as straight up.
    if (x == 0.0 && z == 0.0) {
        pan = kPi / 2.0;
        tilt = y > 0.0 ? kPi / 2.0 : -kPi / 2.0;
        return;
    }
    double a;
    if (x != 0.0) {
        a = std::atan2(z, x);
        if (a < 0.0)
            a += kTwoPi;
    } else {
        a = z > 0.0 ? kPi / 2.0 : 3.0 * kPi / 2.0;
    }
    // Pan is 0 along +z and grows towards +x: (1, 0, 0) has a = 0 and pan 90 degrees, while (-1,
    // 0, 0) has a = 180 and pan -90, wrapped to 270.
    pan = kPi / 2.0 - a;
    if (pan < 0.0)
        pan += kTwoPi;
    tilt = std::atan2(y, std::sqrt(x * x + z * z));
}

// Works on its own copies, so the caller's records stay as they were; the pair of the other
// direction keeps its defaults. The derived values must be filled in before usable and poleRows
// read them. The inverse check is done once here, because inverseTransform runs for every pixel,
// while transform checks on each call.
Mapper::Mapper(bool inverse, const mappingTransform& image, const mappingTransform& output)
{
    mappingTransform& img = inverse ? inverseImage : forwardImage;
    mappingTransform& out = inverse ? inverseOutput : forwardOutput;
    img = image;
    prepareImage(img);
    out = output;
    update(out, false, false);
    inverseUsable = usable(inverseImage, Role::InverseImage) &&
                    usable(inverseOutput, Role::InverseOutput);
    poleRows(inverseImage, firstRow, lastRow);
}

void Mapper::tabulateColumns(int columns)
{
    const mappingTransform& o = inverseOutput;
    columnAngles.reset();
    if (columns <= 0 || (o.type != transSpherical && o.type != transCylindrical))
        return;
    // Sine and cosine of column x sit at 2x and 2x + 1. The table stores the three values that
    // columnPan's result is matched by in shareColumns. It is built apart and then swapped in, so
    // a mapper sharing the earlier table keeps that one intact.
    auto table = std::make_shared<ColumnAngles>();
    table->anglePerPixel = o.anglePerPixelX;
    table->start = o.panStart;
    table->halfAngle = o.halfAnglePerPixelX;
    table->sinCos.resize(2 * size_t(columns));
    for (int x = 0; x < columns; ++x) {
        const double pan = columnPan(o, x);
        table->sinCos[2 * size_t(x)] = std::sin(pan);
        table->sinCos[2 * size_t(x) + 1] = std::cos(pan);
    }
    columnAngles = std::move(table);
}

void Mapper::shareColumns(const Mapper& other)
{
    const ColumnAngles* t = other.columnAngles.get();
    const mappingTransform& o = inverseOutput;
    // The comparison is exact on purpose: with any difference in the pan of a column the borrowed
    // sines would belong to other directions. Without a match this mapper's own table is dropped
    // as well.
    if (t && (o.type == transSpherical || o.type == transCylindrical) &&
        t->anglePerPixel == o.anglePerPixelX && t->start == o.panStart &&
        t->halfAngle == o.halfAnglePerPixelX)
        columnAngles = other.columnAngles;
    else
        columnAngles.reset();
}

void Mapper::prepareImage(mappingTransform& r)
{
    r.setSize(r.width, r.height);
    if (r.type == transCylindrical || r.type == transSpherical) {
        // An angular image record arrives with its angle offsets in tiltMin and tiltMax and its
        // angle per pixel in panMin. For a cylinder the vertical angle offset turns into a shift
        // in pixels, tan(offset) * focal.
        r.angleOffsetX = r.tiltMin;
        r.angleOffsetY = r.tiltMax;
        r.anglePerPixelX = r.panMin;
        r.verticalOffset = std::tan(r.tiltMax) * r.focal;
    } else if (r.type == transLittlePlanet) {
        r.angleOffsetX = r.tiltMin;
        r.angleOffsetY = r.tiltMax;
    }
}

void Mapper::update(mappingTransform& r, bool, bool)
{
    r.setSize(r.width, r.height);
    if (r.type == transCylindrical || r.type == transSpherical) {
        r.panStart = r.panMin;
        r.panEnd = r.panMax;
        r.tiltStart = r.tiltMin;
        r.tiltEnd = r.tiltMax;
        // In an output record the same fields are a range. Pan 0 to 360 degrees over 3600 columns
        // gives 0.1 degree per pixel, and the half step of 0.05 places column 0 at the middle of
        // its strip.
        r.anglePerPixelX = (r.panMax - r.panMin) / r.width;
        r.halfAnglePerPixelX = r.anglePerPixelX / 2.0;
        r.anglePerPixelY = (r.tiltMax - r.tiltMin) / r.height;
        r.halfAnglePerPixelY = r.anglePerPixelY / 2.0;
        r.pixelsPerAngle = r.width / (r.panMax - r.panMin);
        // Distance in pixels from the lowest tilt to tilt 0: with tiltMin at -45 degrees and 500
        // pixels per radian it is 500.
        r.verticalOffset = -std::tan(r.tiltMin) * r.pixelsPerAngle;
    } else if (r.type == transLittlePlanet) {
        r.angleOffsetX = r.tiltMin;
        r.angleOffsetY = r.tiltMax;
    }
}

bool Mapper::transform(_t2DR& p) const
{
    const mappingTransform& r = forwardImage;
    const mappingTransform& o = forwardOutput;
    if (!usable(r, Role::ForwardImage) || !usable(o, Role::ForwardOutput)) {
        setInvalid(p);
        return false;
    }

    tP4D d;
    switch (r.type) {
    case transRectilinear:
    case transRectilinearKeystone: {
        double x = p.x - r.centre.x, y = p.y - r.centre.y;
        if (r.distortion)
            r.distortion->applyDistortionAndLensType(x, y, r, true);
        // The incoming p.r enters as depth. Callers pass 0, and the focal shift inside the matrix
        // then puts the pixel on the focal plane.
        d = r.matrix * tP4D{x, y, p.r, 1.0};
        break;
    }
    case transCylindrical:
    case transSpherical: {
        double u = p.x - r.centre.x, v = p.y - r.centre.y;
        // The inverse undoes the lens after the roll, so the forward applies it before.
        if (r.distortion)
            r.distortion->applyDistortionAndLensType(u, v, r, true);
        const double cr = std::cos(r.roll), sr = std::sin(r.roll);
        const double u2 = u * cr - v * sr;
        const double v2 = v * cr + u * sr;
        const double yaw = u2 * r.anglePerPixelX + r.angleOffsetX;
        // Pitch shrinks as rows go down, the opposite sign of the tilt in the inverse.
        // angularDirection negates its sine, so both directions agree that y points down.
        const double pitch = r.type == transCylindrical
                                 ? std::atan((r.verticalOffset - v2) / r.focal)
                                 : r.angleOffsetY - v2 * r.anglePerPixelX;
        d = r.matrix * angularDirection(yaw, pitch, r.focal);
        break;
    }
    case transPlanar:
        // The planar matrix turns and scales about the origin, so the centre is taken off first
        // and put back afterwards.
        d = r.matrix * tP4D{p.x - r.centre.x, p.y - r.centre.y, p.r, 1.0};
        d.x += r.centre.x;
        d.y += r.centre.y;
        break;
    default:
        d = {p.x, p.y, p.r, 1.0};
        break;
    }

    bool visible = true;
    switch (o.type) {
    case transRectilinear:
    case transRectilinearKeystone: {
        tP4D c = o.matrix * d;
        visible = o.tiltMin <= c.z && c.z <= o.tiltMax;
        // After the division -1 to 1 spans the view, and the factor centre turns that into pixels.
        // A w of 0 is left undivided; the depth test above uses c.z from before the division.
        if (c.w != 0.0) {
            c.x = o.centre.x * (c.x / c.w);
            c.y = o.centre.y * (c.y / c.w);
        }
        if (o.distortion) {
            _t2DR q{c.x, c.y, 0.0};
            o.distortion->applyInverseLensTypeAndDistortion(q, o);
            if (!(q.r >= 0.0)) {
                setInvalid(p);
                return false;
            }
            p = {o.centre.x + q.x, o.centre.y + q.y, q.r};
        } else {
            p = {o.centre.x + c.x, o.centre.y + c.y,
                 std::sqrt(c.x * c.x + c.y * c.y) * o.invHalfDiagonal};
        }
        break;
    }
    case transCylindrical:
    case transSpherical: {
        double pan, tilt;
        directionAngles(d.x, d.y, d.z, pan, tilt);
        // Subtracting the half step makes a pixel's middle angle its whole number: at 1 degree per
        // pixel from pan 0, a pan of 90 gives 89.5. For angular outputs p.r keeps its incoming
        // value.
        p.x = (pan - o.panStart - o.halfAnglePerPixelX) / o.anglePerPixelX;
        if (o.type == transCylindrical) {
            tilt = std::clamp(tilt, -kMaxCylinderTilt, kMaxCylinderTilt);
            p.y = std::tan(tilt) * o.pixelsPerAngle - 0.5 + o.verticalOffset;
        } else {
            p.y = (tilt - o.tiltStart - o.halfAnglePerPixelY) / o.anglePerPixelY;
        }
        break;
    }
    case transPlanar: {
        const tP4D c = o.matrix * tP4D{d.x - o.centre.x, d.y - o.centre.y, d.z, d.w};
        p = {o.centre.x + c.x, o.centre.y + c.y, p.r};
        break;
    }
    default:
        p = {d.x, d.y, d.z};
        break;
    }
    if (!finitePoint(p)) {
        setInvalid(p);
        return false;
    }
    // Outside a view's depth limits the point is still placed: clipping reads both.
    return visible;
}

bool Mapper::inverseTransform(_t2DR& p) const
{
    const mappingTransform& o = inverseOutput;
    const mappingTransform& r = inverseImage;
    if (!inverseUsable) {
        setInvalid(p);
        return false;
    }

    tP4D d;
    switch (o.type) {
    case transRectilinear:
    case transRectilinearKeystone: {
        double X = p.x, Y = p.y;
        if (o.distortion)
            o.distortion->applyDistortionAndLensType(X, Y, o, false);
        double g, h;
        viewCoordinates(o, X, Y, g, h);
        d = o.matrix * tP4D{g, h, 1.0, 1.0};
        // Whatever w the output matrix yields, the view point counts as an ordinary point from
        // here on. RowProduct copies this by replacing the matrix's last row.
        d.w = 1.0;
        break;
    }
    case transCylindrical:
    case transSpherical: {
        const double pan = p.x * o.anglePerPixelX + o.panStart + o.halfAnglePerPixelX;
        const double tilt = o.type == transCylindrical
                                ? std::atan((p.y - o.verticalOffset) / o.pixelsPerAngle)
                                : p.y * o.anglePerPixelY + o.tiltStart + o.halfAnglePerPixelY;
        // Written so that NaN fails too.
        if (!(pan >= o.viewLimits[0] && pan < o.viewLimits[1] && tilt >= o.viewLimits[2] &&
              tilt <= o.viewLimits[3])) {
            setInvalid(p);
            return false;
        }
        const double ct = std::cos(tilt);
        d = {std::sin(pan) * ct, std::sin(tilt), std::cos(pan) * ct, 1.0};
        // The output matrix turns spherical views only; a cylindrical one goes through unturned,
        // and inverseLineCylindrical leaves the matrix out as well.
        if (o.type == transSpherical && !o.skipMatrix)
            d = o.matrix * d;
        break;
    }
    case transLittlePlanet: {
        const double scale = std::max(o.width, o.height);
        const double u = (p.x - o.centre.x) / scale, v = (p.y - o.centre.y) / scale;
        const double rad = std::sqrt(u * u + v * v);
        // Inverse stereographic projection: c is the angle between this pixel and the middle of
        // the view. With panMin 45, k is 0.18 + 0.02 = 0.2, and a pixel 0.4 of the longer side
        // from the middle lies 2 * atan(0.4 / 0.4) = 90 degrees away.
        const double k = o.panMin / 250.0 + 0.02;
        const double c = 2.0 * std::atan2(rad, 2.0 * k);
        // At the exact middle rad is 0; the small floor avoids 0 / 0 there. The clamp below keeps
        // rounding from pushing asin out of its domain.
        const double rho = std::max(rad, 1e-7);
        const double B = o.angleOffsetY, lambda = o.angleOffsetX;
        const double sc = std::sin(c), cc = std::cos(c);
        const double phi = std::asin(std::clamp(
            std::sin(-B) * cc + v * sc * std::cos(B) / rho, -1.0, 1.0));
        double C = rho * std::cos(B) * cc - v * std::sin(-B) * sc;
        if (std::fabs(C) < 1e-7)
            C = 1e-7;
        const double a = std::atan2(u * sc, C) + lambda + kPi;
        // Both branches have the same sine and cosine, so the direction comes out as (sin a * cos
        // phi, sin phi, cos a * cos phi), with pan counted as in directionAngles.
        const double l = a > kPi ? kTwoPi - a : -a;
        d = {-std::sin(l) * std::cos(phi), std::sin(phi), std::cos(l) * std::cos(phi), 1.0};
        break;
    }
    case transPlanar:
        d = o.matrix * tP4D{p.x - o.centre.x, p.y - o.centre.y, 0.0, 1.0};
        d.x += o.centre.x;
        d.y += o.centre.y;
        break;
    default:
        d = {p.x, p.y, p.r, 1.0};
        break;
    }

    switch (r.type) {
    case transRectilinear:
    case transRectilinearKeystone: {
        const tP4D c = r.matrix * d;
        return projectIntoRectilinear(r, c.x, c.y, c.z, p);
    }
    case transCylindrical:
    case transSpherical: {
        const tP4D c = r.matrix * d;
        double pan, tilt;
        directionAngles(c.x, c.y, c.z, pan, tilt);
        // Pans above 180 degrees become negative, so directions left of an image centred on pan 0
        // get negative offsets. At 0.1 degree per pixel, pan 350 gives -100 pixels instead of
        // 3500.
        if (signedAzimuth && pan > kPi)
            pan -= kTwoPi;
        const double u = (pan - r.angleOffsetX) / r.anglePerPixelX;
        const double v = r.type == transCylindrical
                             ? r.verticalOffset + std::tan(tilt) * r.focal
                             : (r.angleOffsetY + tilt) / r.anglePerPixelX;
        if (!placeAngular(r, u, v, p))
            return false;
        // The bounds come from poleRows and are infinite unless the image reaches a pole. Its
        // height test keeps firstRow from exceeding lastRow, which std::clamp requires.
        p.y = std::clamp(p.y, firstRow, lastRow);
        return true;
    }
    case transPlanar: {
        const tP4D c = r.matrix * tP4D{d.x - r.centre.x, d.y - r.centre.y, d.z, d.w};
        p = {r.centre.x + c.x, r.centre.y + c.y,
             std::sqrt(c.x * c.x + c.y * c.y) * r.invHalfDiagonal};
        break;
    }
    default:
        p = {d.x, d.y, d.z};
        break;
    }
    if (!finitePoint(p)) {
        setInvalid(p);
        return false;
    }
    return true;
}

void Mapper::inverseTransformLine(_t2DR* points, int first, int last, int step, int row) const
{
    if (step < 1 || first >= last)
        return;
    // points is indexed by absolute column, not from first. With a step above 1 the skipped
    // columns are marked as invalid beforehand: first 10, last 20 and step 4 fill 10, 14 and 18
    // and leave the rest at -1.
    if (step > 1 || !inverseUsable) {
        for (int x = first; x < last; ++x)
            setInvalid(points[x]);
        if (!inverseUsable)
            return;
    }
    // The shortcuts cover plain rectilinear images. Keystone images and the other kinds take the
    // per-point loop below.
    if (inverseImage.type == transRectilinear) {
        switch (inverseOutput.type) {
        case transRectilinear:
            inverseLineRectilinear(points, first, last, step, row);
            return;
        case transCylindrical:
            inverseLineCylindrical(points, first, last, step, row);
            return;
        case transSpherical:
            inverseLineSpherical(points, first, last, step, row);
            return;
        default:
            break;
        }
    }
    for (int x = first; x < last; x += step) {
        _t2DR& p = points[x];
        p = {static_cast<double>(x), static_cast<double>(row), 0.0};
        inverseTransform(p);
    }
}

namespace {

// Rows 0 to 2 of image matrix x (output matrix with its last row (0, 0, 0, 1)).
struct RowProduct {
    double t[12];

    RowProduct(const tmatrix4x4& image, const tmatrix4x4& output, bool forceUnitW)
    {
        // The output matrix is altered in a copy. Forcing the last row to (0, 0, 0, 1) gives w =
        // 1, as inverseTransform does after its own output matrix, so one product can replace the
        // two steps.
        tmatrix4x4 o = output;
        if (forceUnitW) {
            o.m[12] = o.m[13] = o.m[14] = 0.0;
            o.m[15] = 1.0;
        }
        const tmatrix4x4 p = image * o;
        std::copy(p.m, p.m + 12, t);
    }
};

} // namespace

void Mapper::inverseLineRectilinear(_t2DR* points, int first, int last, int step, int row) const
{
    const mappingTransform& o = inverseOutput;
    const mappingTransform& r = inverseImage;
    const RowProduct T(r.matrix, o.matrix, true);
    const double* t = T.t;
    if (!o.distortion) {
        double g, h;
        viewCoordinates(o, 0.0, row, g, h);
        // Everything but the g term is fixed for the row.
        const double bx = t[1] * h + t[2] + t[3];
        // The view point is (g, h, 1, 1), so the third and fourth column of the product are added
        // as they are.
        const double by = t[5] * h + t[6] + t[7];
        const double bz = t[9] * h + t[10] + t[11];
        for (int x = first; x < last; x += step) {
            g = (x - o.centre.x) / o.centre.x / o.panMin;
            projectIntoRectilinear(r, t[0] * g + bx, t[4] * g + by, t[8] * g + bz, points[x]);
        }
        return;
    }
    // An output lens moves X and Y together, so h changes along the row and nothing can be taken
    // out of the loop.
    for (int x = first; x < last; x += step) {
        double X = x, Y = row;
        o.distortion->applyDistortionAndLensType(X, Y, o, false);
        double g, h;
        viewCoordinates(o, X, Y, g, h);
        projectIntoRectilinear(r, t[0] * g + t[1] * h + t[2] + t[3], t[4] * g + t[5] * h + t[6] + t[7],
                               t[8] * g + t[9] * h + t[10] + t[11], points[x]);
    }
}

void Mapper::inverseLineCylindrical(_t2DR* points, int first, int last, int step, int row) const
{
    const mappingTransform& o = inverseOutput;
    const mappingTransform& r = inverseImage;
    // The tilt depends on the row alone, so one test can reject the whole row.
    const double tilt = std::atan((row - o.verticalOffset) / o.pixelsPerAngle);
    if (!(tilt >= o.viewLimits[2] && tilt <= o.viewLimits[3])) {
        for (int x = first; x < last; x += step)
            setInvalid(points[x]);
        return;
    }
    const double st = std::sin(tilt), ct = std::cos(tilt);
    const double* m = r.matrix.m;
    // The direction is (sin pan * ct, st, cos pan * ct, 1). Its y and w terms are the same for the
    // whole row and are summed once.
    const double bx = m[1] * st + m[3], by = m[5] * st + m[7], bz = m[9] * st + m[11];
    for (int x = first; x < last; x += step) {
        const double pan = columnPan(o, x);
        if (!(pan >= o.viewLimits[0] && pan < o.viewLimits[1])) {
            setInvalid(points[x]);
            continue;
        }
        double sp, cp;
        panSinCos(x, pan, sp, cp);
        const double sx = sp * ct, sz = cp * ct;
        projectIntoRectilinear(r, m[0] * sx + m[2] * sz + bx, m[4] * sx + m[6] * sz + by,
                               m[8] * sx + m[10] * sz + bz, points[x]);
    }
}

void Mapper::inverseLineSpherical(_t2DR* points, int first, int last, int step, int row) const
{
    const mappingTransform& o = inverseOutput;
    const mappingTransform& r = inverseImage;
    const double tilt = row * o.anglePerPixelY + o.tiltStart + o.halfAnglePerPixelY;
    if (!(tilt >= o.viewLimits[2] && tilt <= o.viewLimits[3])) {
        for (int x = first; x < last; x += step)
            setInvalid(points[x]);
        return;
    }
    // The output matrix turns the direction as in the per-point path.
    const tmatrix4x4 T = o.skipMatrix ? r.matrix : r.matrix * o.matrix;
    const double* m = T.m;
    const double st = std::sin(tilt), ct = std::cos(tilt);
    const double bx = m[1] * st + m[3], by = m[5] * st + m[7], bz = m[9] * st + m[11];
    // A lens runs over points gathered in chunks, which it may take several at a time.
    constexpr int kChunk = 64;
    _t2DR* pending[kChunk];
    int count = 0;
    // pending points into the caller's array, so the lens writes its results in place.
    // placeDistorted then adds the centre or marks the point as invalid. This runs only for an
    // image with a lens, since other points never enter pending.
    const auto flush = [&] {
        r.distortion->applyInverseLensTypeAndDistortion(pending, count, r);
        for (int i = 0; i < count; ++i)
            placeDistorted(r, *pending[i]);
        count = 0;
    };
    for (int x = first; x < last; x += step) {
        const double pan = columnPan(o, x);
        if (!(pan >= o.viewLimits[0] && pan < o.viewLimits[1])) {
            setInvalid(points[x]);
            continue;
        }
        double sp, cp;
        panSinCos(x, pan, sp, cp);
        const double sx = sp * ct, sz = cp * ct;
        const double X = m[0] * sx + m[2] * sz + bx, Y = m[4] * sx + m[6] * sz + by, Z = m[8] * sx + m[10] * sz + bz;
        if (!r.distortion) {
            projectIntoRectilinear(r, X, Y, Z, points[x]);
            continue;
        }
        // Depth test and scaling repeat projectIntoRectilinear, because the lens call is put off
        // here. Points behind the camera must not reach the lens.
        if (!(Z > 0.0)) {
            setInvalid(points[x]);
            continue;
        }
        const double s = r.focal / Z;
        points[x] = {X * s, Y * s, 0.0};
        pending[count++] = &points[x];
        // Flushing at 64 keeps pending from overrunning, and the call after the loop takes the
        // remainder: 100 usable columns go out as 64 and 36.
        if (count == kChunk)
            flush();
    }
    if (count > 0)
        flush();
}

} // namespace cbl::VXRenderer
