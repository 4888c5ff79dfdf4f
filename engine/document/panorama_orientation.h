#pragma once
// Orientation of the whole panorama: the horizontal axes of its images and the up axis
// they imply.
#include "common/geometry_types.h"

#include <vector>

namespace cbl {

class InputImage;

class PanoramaOrientation {
public:
    // Writes one X vector (first column of the orientation matrix, with its fourth value)
    // per image into out, with rollOffset (degrees) taken off each roll first, and returns
    // the mean squared y component; 0 and nothing written for an empty list. The images'
    // angles are as before afterwards.
    static double getXVectors(const std::vector<InputImage*>& images, tP4D* out, double rollOffset);
};

} // namespace cbl
