// Cube face table, face directions and the partial-panorama tile test.
#include "engine/render/tiles/cube_faces.h"

#include <algorithm>
#include <cmath>

namespace cbl {

// The first number is the face type the functions below switch on, not the position in the array:
// front is type 1 at index 0. The last two are the tilt, positive upward, and the pan of the face
// centre in degrees.
const CubeFace kCubeFaces[6] = {
    {1, L"f", "front", 0, 0}, {3, L"b", "back", 0, 180}, {0, L"l", "left", 0, 270},
    {2, L"r", "right", 0, 90}, {4, L"u", "up", 90, 0},   {5, L"d", "down", -90, 0},
};

// Pans run from 0 to panExtent and tilts grow downward. A side face begins 45 degrees before its
// centre, so an extent of 100 with tilts of -30 to 30 reaches front and right but not back, which
// begins at 135. Up and down come nearest the horizon at their corners, at 35.264 degrees.
bool cubeFaceCovered(int faceType, double panExtent, double tiltMin, double tiltMax)
{
    const bool band = tiltMin <= 45 && tiltMax >= -45;
    switch (faceType) {
    case 1: return band;
    case 3: return band && panExtent >= 135;
    case 0: return band && panExtent >= 225;
    case 2: return band && panExtent >= 45;
    case 4: return tiltMin <= -35.264;
    case 5: return tiltMax >= 35.264;
    default: return false;
    }
}

void cubeFaceAngles(int faceType, double u, double v, double& pan, double& upTilt)
{
    double x = 0, y = 0, z = 0;
    switch (faceType) {
    case 0: x = -0.5; y = 0.5 - v; z = u - 0.5; break;
    case 1: x = u - 0.5; y = 0.5 - v; z = 0.5; break;
    case 2: x = 0.5; y = 0.5 - v; z = 0.5 - u; break;
    case 3: x = 0.5 - u; y = 0.5 - v; z = -0.5; break;
    case 4: x = u - 0.5; y = 0.5; z = v - 0.5; break;
    default: x = u - 0.5; y = -0.5; z = 0.5 - v; break;
    }
    const double twoPi = 2 * M_PI;
    if (x == 0 && z == 0) {
        upTilt = y > 0 ? M_PI / 2 : -M_PI / 2;
        pan = M_PI / 2;
        return;
    }
    double a;
    if (x == 0)
        a = z > 0 ? M_PI / 2 : 3 * M_PI / 2;
    else {
        a = std::atan2(z, x);
        if (a < 0)
            a += twoPi;
    }
    // Turns an angle counted from +x towards +z into a pan counted from +z towards +x: the left
    // face's centre has a = 180 degrees, giving -90 and then 270.
    pan = M_PI / 2 - a;
    if (pan < 0)
        pan += twoPi;
    upTilt = std::atan2(y, std::sqrt(x * x + z * z));
}

namespace {

// Corner order: top left, top right, bottom left, bottom right.
enum { TL, TR, BL, BR };

bool sideTile(const double* t, const double* p, double P, double T, double B)
{
    if (!(std::min(t[TL], t[TR]) < B))
        return false;
    if (!(std::max(t[BL], t[BR]) >= T))
        return false;
    // The top edge crosses pan 0 from the left, or a top corner lies inside the extent.
    const bool crossesZero = P < p[TR] && p[TR] < M_PI / 2 && p[TL] > 3 * M_PI / 2 && p[TL] > p[TR];
    // On side faces pan depends on u alone, so the top corners speak for the bottom ones too. With
    // an extent of 10 degrees, corners at 350 and 20 both lie outside it, yet the tile holds pan
    // 0.
    return crossesZero || std::min(p[TL], p[TR]) < P;
}

bool capTile(bool up, const double* t, const double* p, double uSpan, double vSpan, double P, double T,
             double B)
{
    bool near[4], far[4], in[4];
    for (int k = 0; k < 4; ++k) {
        near[k] = up ? t[k] > T : t[k] < B;
        far[k] = up ? t[k] < B : t[k] > T;
        in[k] = p[k] < P;
    }
    // The far edge lies inside the face's cap and the tile is wider than the cap's radius
    // there: all four corners may lie outside the panorama around it.
    const double capLimit = 0.6108652381980153;
    const bool capInside = up ? B < -capLimit : T > capLimit;
    // The face lies 0.5 from the cube's centre, so the far limit is a circle of radius 0.5 * tan
    // on it; r is one and a half times that. B = -60 degrees on the up face gives 0.289 and 0.433.
    const double r = 0.75 * std::tan(up ? M_PI / 2 + B : M_PI / 2 - T);
    const bool big = capInside && (uSpan > r || vSpan > r);

    const auto any = [](auto pred) {
        for (int k = 0; k < 4; ++k)
            if (pred(k))
                return true;
        return false;
    };
    if (!any([&](int k) { return near[k]; }))
        return false;
    if (!any([&](int k) { return far[k]; }) && !big)
        return false;
    if (any([&](int k) { return near[k] && in[k]; }))
        return true;
    if (any([&](int k) { return !near[k] && in[k]; }) && any([&](int k) { return near[k] && !in[k]; }))
        return true;
    // For extents under 180 degrees: one corner just past the end and another just before pan 0
    // mean the extent runs between them.
    if (P < M_PI && any([&](int k) { return near[k] && P < p[k] && p[k] < P + M_PI / 2; }) &&
        any([&](int k) { return near[k] && p[k] > 3 * M_PI / 2; }))
        return true;
    return false;
}

} // namespace

bool cubeTileInPanorama(int faceType, double uL, double uR, double vT, double vB, double P, double T, double B)
{
    const double us[4] = {uL, uR, uL, uR};
    const double vs[4] = {vT, vT, vB, vB};
    double t[4], p[4];
    for (int k = 0; k < 4; ++k) {
        double up = 0;
        cubeFaceAngles(faceType, us[k], vs[k], p[k], up);
        // cubeFaceAngles counts tilt upward, while T and B count downward.
        t[k] = -up;
    }
    if (faceType == 4 || faceType == 5)
        return capTile(faceType == 4, t, p, uR - uL, vB - vT, P, T, B);
    return sideTile(t, p, P, T, B);
}

} // namespace cbl
