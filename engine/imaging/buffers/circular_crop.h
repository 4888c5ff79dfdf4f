#pragma once

namespace cbl {

// Fisheye crop circle: centre as fractions of width and height, radius as a fraction of
// half the smaller side. In force when centreX >= 0 and radius > 0.
struct _CircularCrop {
    double centreX = 0.5;
    double centreY = 0.5;
    double radius = -1.0;
};

} // namespace cbl
