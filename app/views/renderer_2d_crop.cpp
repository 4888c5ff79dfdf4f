/*
 * Converts the crop section of a multi-row document between degrees and window pixels. Both
 * operations first call cropWindow, which derives the visible angles and pixel steps from the
 * current scroll position; getCropBand then maps corners to the window, and moveCropBand maps a
 * window position back and writes it into doc->section. Tilt grows downward, so tiltMax is the
 * bottom edge.
 */
#include "app/views/renderer_2d.h"

#include "app/views/renderer_2d_window.h"
#include "engine/document/multirow/panorama_multi_row.h"

#include <algorithm>
#include <cmath>

namespace cbl {

namespace {

constexpr double kMinimumExtent = 0.5; // degrees

// The window's section in radians with the crop band's pixel steps.
struct CropWindow {
    view2d::RadianSection s;
    // dx and dy are radians per pixel, R is pixels per radian of pan; dy serves spherical views
    // and R the cylindrical ones.
    double dx = 0, dy = 0, R = 0;
    bool spherical = true;
};

// Fails for a null document, an empty window or a section without positive tilt height, and
// callers then change nothing.
bool cropWindow(PanoramaMultiRow* doc, DisplayProps* props, int viewW, int viewH, CropWindow& w)
{
    if (!doc || view2d::emptyWindow(viewW, viewH))
        return false;
    const tTransformType kind = view2d::multiRowKind(doc);
    _tFOVSection full = view2d::defaultFullSection(kind);
    w.spherical = kind == transSpherical;
    w.s = view2d::toRadians(view2d::visibleSection(kind, props, viewW, viewH, &full));
    if (!(w.s.t0 < w.s.t1))
        return false;
    // Must come before dy is computed, so that dy equals dx in spherical views.
    if (w.spherical)
        view2d::makePixelsSquare(w.s, viewW, viewH);
    const double dp = w.s.p1 - w.s.p0;
    w.dx = dp / viewW;
    w.dy = (w.s.t1 - w.s.t0) / viewH;
    w.R = viewW / dp;
    return true;
}

} // namespace

void Renderer2D::getCropBand(PanoramaMultiRow* doc, DisplayProps* props, int viewW, int viewH, _tpointd* p0,
                             _tpointd* p1, int band)
{
    CropWindow w;
    if (!p0 || !p1 || band < 0 || band > 3 || !cropWindow(doc, props, viewW, viewH, w))
        return;
    const _tFOVSection& c = doc->section;
    // Listed in walking order, so band n runs from corner n to corner n + 1, and band 3 wraps
    // round to corner 0.
    const double corners[4][2] = {{c.panMin, c.tiltMax}, {c.panMax, c.tiltMax}, {c.panMax, c.tiltMin},
                                  {c.panMin, c.tiltMin}};
    auto toWindow = [&w](const double* corner) {
        const double pan = corner[0] * kDegToRad, tilt = corner[1] * kDegToRad;
        const double y = w.spherical ? (tilt - w.s.t0) / w.dy + 0.5 : w.R * std::tan(tilt) - w.R * std::tan(w.s.t0);
        return _tpointd{(pan - w.s.p0) / w.dx, y};
    };
    *p0 = toWindow(corners[band]);
    *p1 = toWindow(corners[(band + 1) % 4]);
}

void Renderer2D::moveCropBand(PanoramaMultiRow* doc, DisplayProps* props, double pos, int edge, int viewW,
                              int viewH)
{
    CropWindow w;
    if (!cropWindow(doc, props, viewW, viewH, w))
        return;
    _tFOVSection& c = doc->section;
    const double pan = (w.s.p0 + (pos + 0.5) * w.dx) * kRadToDeg;
    // The cylindrical case undoes the tangent spacing of the rows: pixels divided by R are added
    // to the top edge's tangent before the arc tangent is taken.
    const double tilt = (w.spherical ? w.s.t0 + (pos + 0.5) * w.dy : std::atan(std::tan(w.s.t0) + (pos + 0.5) / w.R)) *
                        kRadToDeg;
    // The dragged edge stops half a degree short of the opposite one: with panMax 100, a drag to
    // 120 sets panMin to 99.5.
    switch (edge) {
    case 0: c.panMin = std::min(pan, c.panMax - kMinimumExtent); break;
    case 1: c.panMax = std::max(pan, c.panMin + kMinimumExtent); break;
    case 2: c.tiltMin = std::min(tilt, c.tiltMax - kMinimumExtent); break;
    case 3: c.tiltMax = std::max(tilt, c.tiltMin + kMinimumExtent); break;
    default: break;
    }
    c.panMin = std::max(c.panMin, 0.0);
    c.panMax = std::min(c.panMax, 360.0);
    if (w.spherical) {
        c.tiltMin = std::max(c.tiltMin, -90.0);
        c.tiltMax = std::min(c.tiltMax, 90.0);
    } else {
        // Each tilt edge has its own range, -70 to 65 for the top and -65 to 70 for the bottom,
        // leaving room for the other.
        c.tiltMin = std::max(c.tiltMin, -70.0);
        c.tiltMax = std::max(c.tiltMax, -65.0);
        c.tiltMax = std::min(c.tiltMax, 70.0);
        c.tiltMin = std::min(c.tiltMin, 65.0);
    }
    // Too narrow: widened toward the panorama's middle.
    if (c.panMax - c.panMin < kMinimumExtent) {
        // Clamping can undo the minimum: panMin 359.8 pushes panMax to 360.3, which is cut to 360,
        // so panMin moves back to 359.5.
        if (c.panMin > 180.0)
            c.panMin = c.panMax - kMinimumExtent;
        else
            c.panMax = c.panMin + kMinimumExtent;
    }
    if (c.tiltMax - c.tiltMin < kMinimumExtent) {
        if (c.tiltMin > 0.0)
            c.tiltMin = c.tiltMax - kMinimumExtent;
        else
            c.tiltMax = c.tiltMin + kMinimumExtent;
    }
}

} // namespace cbl
