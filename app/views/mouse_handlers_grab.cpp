/*
 * Stateless geometry for dragging pictures: sorts a point into a grab zone, turns an edge angle
 * into a cursor and brings document sections to one tilt direction.
 */
#include "app/views/mouse_handlers_grab.h"

#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_base.h"

#include <algorithm>
#include <cmath>

namespace cbl::grab {

int zone(double gx, double gy, double w, double h)
{
    const double m = std::min(w, h);
    // Zero on an edge, negative inside. In a 400 x 300 picture the point (10, 20) gives -10 and
    // -20, a corner distance of 22.4 below 30, hence kTurn; corners go first because they overlap
    // the edge bands.
    const double ex = std::fabs(std::trunc(gx) - w / 2) - w / 2;
    const double ey = std::fabs(std::trunc(gy) - h / 2) - h / 2;
    if (std::hypot(ex, ey) < 0.1 * m)
        return kTurn;
    if (std::fabs(ex) < 0.05 * m || std::fabs(ey) < 0.05 * m)
        return kResize;
    return kMove;
}

int cursorForAngle(double a)
{
    if (!std::isfinite(a))
        return 5;
    a = std::fmod(a, 360.0);
    if (a < 0)
        a += 360.0;
    // Opposite directions share a cursor: 200 degrees falls into sector 4, which wraps to 0, the
    // sector of 20 degrees.
    static const int kinds[] = {5, 7, 4, 6};
    return kinds[static_cast<int>((a + 22.5) / 45.0) % 4];
}

_tFOVSection section(const PanoramaBase* doc)
{
    _tFOVSection s;
    if (!doc)
        return s;
    if (doc->panoramaType == 1) {
        s.panMax = doc->docWidth;
        s.tiltMax = doc->docHeight;
        return s;
    }
    if (doc->panoramaType == 2)
        if (const auto* multi = dynamic_cast<const PanoramaMultiRow*>(doc)) {
            // The multi-row section keeps its tilts upward.
            s = multi->section;
            // Negating swaps the limits: -10 to 30 becomes -30 to 10.
            s.tiltMin = -multi->section.tiltMax;
            s.tiltMax = -multi->section.tiltMin;
            return s;
        }
    s.panMin = doc->cropRect[0];
    s.panMax = doc->cropRect[1];
    s.tiltMin = doc->cropRect[2];
    s.tiltMax = doc->cropRect[3];
    return s;
}

double angleFromDown(double a, double b)
{
    const double r = std::hypot(a, b);
    if (!(r > 0))
        return 0.0;
    return std::acos(std::clamp(b / r, -1.0, 1.0));
}

} // namespace cbl::grab
