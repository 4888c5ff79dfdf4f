// Keeping a rectilinear view of a partial panorama inside the panorama.
#include "engine/geometry/mapper.h"
#include "engine/render/panorama_transform.h"
#include <algorithm>
#include <cmath>

namespace cbl {

namespace {

// With this tilt range, a full circle and matching image proportions, testConstraints treats the
// source as a whole sphere.
constexpr double kFullSphereTilt = 3.1384510609362035; // 179.82 degrees
constexpr double kPoleTilt = 1.5629423451609221;       // 89.55 degrees

// a / b, or 0 when b is 0.
double guardedRatio(double a, double b)
{
    return b != 0.0 ? a / b : 0.0;
}

} // namespace

// The inverse mapper turns the pixel into a ray in x, y and r. The ray's y points down, hence the
// minus in tilt. Pan is 0 along +z and pi/2 along +x.
void PanoramaTransform::vectorAngles(_tpointd& point, double& pan, double& tilt,
                                     PanoramaTransform* view)
{
    const VXRenderer::Mapper mapper(true, VXRenderer::mappingTransform(),
                                    view->rectilinearInverse(view->width, view->height));
    _t2DR p{point.x, point.y, 0.0};
    mapper.inverseTransform(p);
    double x = p.x, y = p.y, z = p.r;
    const double len = std::sqrt(x * x + y * y + z * z);
    if (len > 0.0) {
        x /= len;
        y /= len;
        z /= len;
    }
    // A vertical ray has no direction around the horizon, so pan gets a fixed value.
    if (x == 0.0 && z == 0.0) {
        tilt = y > 0.0 ? -kPi / 2.0 : kPi / 2.0;
        pan = kPi / 2.0;
        return;
    }
    tilt = -std::atan2(y, std::sqrt(x * x + z * z));
    double a = x != 0.0 ? std::atan2(z, x) : (z > 0.0 ? kPi / 2.0 : 3.0 * kPi / 2.0);
    if (a < 0.0)
        a += 2.0 * kPi;
    pan = kPi / 2.0 - a;
}

void PanoramaTransform::testConstraints(double* yaw, double* vertical, double* fov,
                                        PanoramaTransform* view)
{
    PanoramaTransform& v = *view;
    if (!v.constrain || v.viewKind != transRectilinear)
        return;
    const int W = v.width, H = v.height, hw = W / 2;
    const int Ws = v.sourceWidth, Hs = v.sourceHeight;
    const double f = v.pixelsPerRadian, Hz = v.horizonRow;
    const double t0 = v.section.tiltMin, t1 = v.section.tiltMax;
    const bool spherical = v.sphericalSource();

    *vertical = std::clamp(*vertical, -kPi / 2.0, kPi / 2.0);
    if (*fov > v.panRange)
        *fov = v.panRange;
    const double fovMin = v.camera.fovMin * kDegToRad, fovMax = v.camera.fovMax * kDegToRad;
    if (*fov < fovMin)
        *fov = fovMin;
    else if (*fov > fovMax)
        *fov = fovMax;
    // Source pixels per output pixel at distance f: a 90 degree fov, f = 1000 and W = 800 give
    // 1000 / 400 = 2.5.
    const double s = std::tan(*fov / 2.0) * f / hw;

    int topRow = 0, bottomRow = 0;
    // Rows bend toward the horizon away from the centre column. An edge beyond the horizon is
    // therefore crossed first by a corner, and otherwise by the centre.
    const auto probe = [&] {
        _t2DR top{t0 > 0.0 ? 0.0 : double(hw), 0.0, 0.0};
        _t2DR bottom{t1 < 0.0 ? 0.0 : double(hw), H - 1.0, 0.0};
        v.transform(top, *yaw, *vertical, *fov, W, H);
        v.transform(bottom, *yaw, *vertical, *fov, W, H);
        topRow = static_cast<int>(top.y + 0.5);
        bottomRow = static_cast<int>(bottom.y + 0.5);
    };
    probe();

    if (v.tiltRange >= kFullSphereTilt && v.fullCircle && spherical && std::abs(Ws / 2 - Hs) < 4)
        return;

    const bool upperPole = t0 < -kPoleTilt && t1 < 0.0;
    const bool lowerPole = t0 > 0.0 && t1 > kPoleTilt;
    if (spherical && v.fullCircle && (upperPole || lowerPole)) {
        // The view centre may not leave the cap: tilts from -90 to -30 degrees span 60, so
        // vertical stays at or above -30.
        if (upperPole)
            *vertical = std::min(*vertical, v.tiltRange - kPi / 2.0);
        else
            *vertical = std::max(*vertical, kPi / 2.0 - v.tiltRange);
        // Compares the view's diagonal angle with the cap's diameter. For 800 x 600 and a 45
        // degree cap, the fov becomes 2 atan(0.8), about 77 degrees, aimed at the pole.
        const double D = std::sqrt(double(W) * W + double(H) * H);
        if (2.0 * std::atan(std::tan(*fov / 2.0) * D / W) > 2.0 * v.tiltRange) {
            *fov = 2.0 * std::atan(std::tan(v.tiltRange) * W / D);
            *vertical = upperPole ? -kPi / 2.0 : kPi / 2.0;
            return;
        }
        // Halving steps on the pitch until the far corner of the view just stays inside.
        const double pitch = v.camera.pitch, cameraYaw = v.camera.yaw, cameraFov = v.camera.fov;
        // vectorAngles reads the view's own camera, so the trial angles are written there and the
        // saved ones must be restored before returning.
        v.camera.pitch = -*vertical * kRadToDeg;
        v.camera.yaw = *yaw * kRadToDeg;
        v.camera.fov = *fov * kRadToDeg;
        _tpointd corner{0.0, upperPole ? H - 1.0 : 0.0};
        // Signed toward the pole. An outside corner moves the view poleward, an inside one moves
        // it back; if the first pass is inside, the request stands.
        double step = upperPole ? (-kPi / 2.0 - *vertical) * 0.66 : (kPi / 2.0 - *vertical) * 0.66;
        for (int pass = 0; pass < 12; ++pass) {
            double pan, tilt;
            vectorAngles(corner, pan, tilt, view);
            tilt = -tilt;
            const bool outside = upperPole ? tilt > t1 : tilt < t0;
            if (outside)
                v.camera.pitch -= step * kRadToDeg;
            else if (pass == 0)
                break;
            else
                v.camera.pitch += step * kRadToDeg;
            *vertical = -v.camera.pitch * kDegToRad;
            step /= 2.0;
        }
        v.camera.pitch = pitch;
        v.camera.yaw = cameraYaw;
        v.camera.fov = cameraFov;
        return;
    }

    bool fitsVertically = true;
    if (bottomRow - topRow > Hs) {
        *vertical = t0 + (t1 - t0) / 2.0;
        probe();
        fitsVertically = bottomRow - topRow <= Hs;
    }
    if (fitsVertically) {
        // Turn until the probed edge ray meets the panorama's edge T (a tangent at distance f).
        const auto fit = [&](double T, double o, bool useCorner, double a) {
            // Gives the edge's angle plus the half view's: f = 1000, T = -1, o = 500 yield
            // atan(-1/3), which is -45 + 26.6 degrees. In the corner case X depends on the
            // vertical being solved, so it is iterated; with X = 0 one pass is exact.
            for (int k = 0; k < 5; ++k) {
                const double X = useCorner ? std::cos(a) / std::cos(a + *vertical) * s * (-W / 2.0)
                                           : 0.0;
                const double P = std::sqrt(X * X + f * f) * T;
                const double n = o * P - f * f;
                *vertical = n != 0.0 ? std::atan(-(P + o) * f / n) : 0.0;
                if (X == 0.0)
                    break;
            }
        };
        if (topRow <= 0) {
            const double T = spherical ? std::tan(-Hz / f) : -Hz / f;
            fit(T, (H / 2.0) * s, t0 > 0.0, std::atan(-(H / 2.0) * s / f));
        } else if (bottomRow >= Hs - 1) {
            const double T = spherical ? std::tan((Hs - Hz) / f) : (Hs - Hz) / f;
            fit(T, -(H / 2.0) * s, t1 < 0.0, std::atan((H / 2.0) * s / f));
        }
    }

    if (v.fullCircle)
        return;
    const double u = std::tan(*vertical);
    // Inverts transform on the centre column: g is a source row relative to the horizon, the
    // result an output row.
    const auto rowOf = [&](double g) {
        if (spherical)
            g = f * std::tan(g / f);
        const double d = guardedRatio(f * f * u - g * f, -(g * u + f));
        return H / 2.0 + d / s;
    };
    double rows[2] = {std::max(rowOf(-Hz), 0.0), rowOf(Hs - Hz - 1.0)};
    if (rows[1] >= H)
        rows[1] = H - 1.0;
    double lowest = -1e300, highest = 1e300;
    // Both visible end rows limit yaw, because their widths on the panorama differ. At the horizon
    // with vertical 0, s = 1, f = 1000, W = 800 and Ws = 2001, yaw may run from 0.381 to 1.620.
    for (double row : rows) {
        const double a = std::atan((row - H / 2.0) * s / f);
        const double spread = s * std::cos(a) / (std::cos(a + *vertical) * f);
        const double left = std::atan((-hw - 1.0) * spread);
        const double right = std::atan((W - hw - 1.0) * spread);
        const double lo = -left, hi = (Ws - 1.0) / f - right;
        // The row is wider than the panorama here, so the excess angle comes off the fov.
        if (lo > hi)
            *fov -= lo - hi;
        lowest = std::max(lowest, lo);
        highest = std::min(highest, hi);
    }
    *yaw = std::max(*yaw, lowest);
    *yaw = std::min(*yaw, highest);
}

} // namespace cbl
