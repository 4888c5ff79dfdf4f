#pragma once
// What the control-point canvas reports to its dialog with each edit.
#include "common/trect.h"

namespace cbl {

// Which canvas the dialog centres on the picked point.
enum kpCenter : int { kpCenterNone = 0, kpCenterLeft = 1, kpCenterRight = 2, kpCenterBoth = 3 };

// Callback codes of the control-point canvas.
enum kpEvent : int {
    kpPicked = 0,       // index, select, center
    kpDragged = 1,      // index, image, x, y, leftSide
    kpNewPointDone = 3, // no record
    kpClearSelection = 4,
    kpAreaDone = 6,
    kpAreaChanged = 8, // image, leftSide, area
};

struct _kp_event_info {
    int index = -1;
    int select = 0;
    kpCenter center = kpCenterNone;
    int image = -1;
    double x = 0.0, y = 0.0;
    int leftSide = 0;
    _trect area; // first corner in left/top, second in right/bottom
};

} // namespace cbl
