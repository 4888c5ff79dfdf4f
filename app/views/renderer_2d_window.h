#pragma once
// What the flat-view geometry reads of a window for every operation: the scrollable size and
// scroll position, the section it shows in radians with square angular pixels where the
// projection wants them, and the full section of a projection kind.
#include "common/geometry_types.h"

namespace cbl {

class DisplayProps;
class PanoramaMultiRow;

namespace view2d {

struct ScrollState {
    int totalW = 0, totalH = 0, scrollX = 0, scrollY = 0;
};
ScrollState scrollState(const DisplayProps* props);

// Visible section in radians; for transSpherical the maximum tilt follows from the pan extent.
struct RadianSection {
    double p0 = 0, p1 = 0, t0 = 0, t1 = 0;
};
_tFOVSection visibleSection(tTransformType kind, const DisplayProps* props, int viewW, int viewH,
                            _tFOVSection* full);
RadianSection toRadians(const _tFOVSection& s);
void makePixelsSquare(RadianSection& s, int viewW, int viewH);

// The kind's full section in degrees: spherical for transSpherical, cylindrical otherwise.
_tFOVSection defaultFullSection(tTransformType kind);
// A multi-row document is shown spherical when its layout is, cylindrical otherwise.
tTransformType multiRowKind(const PanoramaMultiRow* doc);

inline bool emptyWindow(int viewW, int viewH) { return viewW <= 0 || viewH <= 0; }

} // namespace view2d
} // namespace cbl
