#pragma once
// Whole-panorama rotations, centring, horizon and crop over a document's connected images.
// Stand-in: bound to the connected images; the panorama orientation issue fills in the
// rotations and the automatic crop (calcCrop leaves the section as it is until then).
#include "common/geometry_types.h"
#include "engine/document/input_image.h"

#include <vector>

namespace cbl {

class PanoramaOrientation {
public:
    std::vector<InputImage*>* images = nullptr;

    explicit PanoramaOrientation(std::vector<InputImage*>* connected) : images(connected) {}
    void calcCrop(_tFOVSection& section, bool cylindrical, bool) { (void)section, (void)cylindrical; }
};

} // namespace cbl
