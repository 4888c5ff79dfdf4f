#include "engine/geometry/virtual_camera.h"
#include "engine/geometry/mapper.h"
#include <algorithm>
#include <cmath>

namespace cbl {

namespace {

tmatrix4x4 translationOf(const tP4D* p, double sign)
{
    return p ? tmatrix4x4::translation(sign * p->x, sign * p->y, sign * p->z)
             : tmatrix4x4::identity();
}

// Into [0, period) by whole turns; fmod so huge or infinite values cannot loop.
double wrapPositive(double v, double period)
{
    if (v >= period || v < 0.0) {
        v = std::fmod(v, period);
        if (v < 0.0)
            v += period;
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

tmatrix4x4 VirtualCamera::getInverseCameraTransform(const tP4D* position, double yaw,
                                                    double pitch, double roll)
{
    return translationOf(position, 1.0) * tmatrix4x4::rotationZ(roll) *
           tmatrix4x4::rotationY(yaw) * tmatrix4x4::rotationX(pitch);
}

void VirtualCamera::getWorldAngles(const tmatrix4x4* m, double* yaw, double* pitch, double* roll)
{
    double y = std::atan2(m->at(0, 2), m->at(2, 2));
    // Rounding can push the sine a hair beyond 1.
    double p = std::asin(std::clamp(-m->at(1, 2), -1.0, 1.0));
    double r = std::atan2(m->at(1, 0), m->at(1, 1));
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
    const double W = width, H = height, m = width - 1, u = height - 1;
    if ((a.x < 0 && b.x < 0) || (a.y < 0 && b.y < 0) || (a.x >= W && b.x >= W) ||
        (a.y >= H && b.y >= H))
        return false;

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
        if (p->x < 0)
            p->x = 0;
        else if (p->x >= W)
            p->x = m;
    }
    return std::hypot(b.x - a.x, b.y - a.y) >= 0.01;
}

bool VirtualCamera::clipLine3D(tP4D& a, tP4D& b) const
{
    const double n = nearLimit, f = farLimit;
    if ((a.z <= n && b.z <= n) || (a.z >= f && b.z >= f))
        return false;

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
    if ((a.z < f && b.z > f) || (a.z > f && b.z < f))
        cut(f, false);
    return true;
}

VXRenderer::mappingTransform VirtualCamera::getMapping(int w, int h, bool identityRotation) const
{
    const double t = std::tan(fov * kDegToRad / 2.0);
    const double aspect = static_cast<double>(h) / w;
    const double n = nearLimit, f = farLimit;

    tmatrix4x4 P;
    P.at(0, 0) = 1.0 / t;
    P.at(1, 1) = 1.0 / (aspect * t);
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
    const double w = width, h = height;
    const tP4D q{(2.0 * pixel.x / w - 1.0) * t, (2.0 * pixel.y / h - 1.0) * (h / w) * t, 1.0, 0.0};
    const tP4D d = getInverseCameraTransform(nullptr, yaw * kDegToRad, pitch * kDegToRad,
                                             roll * kDegToRad) * q;
    const double len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (len == 0.0)
        return {d.x, d.y, d.z, 0.0};
    return {d.x / len, d.y / len, d.z / len, 0.0};
}

} // namespace cbl
