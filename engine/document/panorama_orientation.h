#pragma once
// Whole-panorama rotations, centring, horizon and crop over a document's connected images,
// and the horizontal axes of its images with the up axis they imply. calcCrop leaves the
// section as it is until the automatic crop lands.
#include "common/geometry_types.h"
#include "engine/document/input_image.h"

#include <vector>

namespace cbl {

class PanoramaOrientation {
public:
    std::vector<InputImage*>* images = nullptr;

    explicit PanoramaOrientation(std::vector<InputImage*>* connected) : images(connected) {}
    void calcCrop(_tFOVSection& section, bool cylindrical, bool) { (void)section, (void)cylindrical; }

    // Writes one X vector (first column of the orientation matrix, with its fourth value)
    // per image into out, with rollOffset (degrees) taken off each roll first, and returns
    // the mean squared y component; 0 and nothing written for an empty list. The images'
    // angles are as before afterwards.
    static double getXVectors(const std::vector<InputImage*>& images, tP4D* out, double rollOffset);
};

} // namespace cbl
