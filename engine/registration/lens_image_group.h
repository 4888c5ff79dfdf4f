#pragma once
// One group of images that share a lens: what bundle adjustment may fit of it and within
// which bounds. Filled by the documents, read (and for the focal search changed and restored)
// by bundle adjustment.
#include <cstdint>

namespace cbl {

struct lensImageGroup {
    int32_t lensType = 0;   // VXRegistration::tLens; 0 no lens model
    double focal = 0.0;     // start focal length, pixels
    double focalMin = 0.0;  // pixels; <= 0 no bound on that side
    double focalMax = 0.0;
    double pixelsPerMm = 0.0; // image diagonal in pixels over the sensor diagonal in mm
    bool optimize = true;     // focal length and, on request, the lens model may change
};

} // namespace cbl
