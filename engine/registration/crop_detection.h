#pragma once
// The image circle of circular-fisheye images: the brightness of all images of one working
// size is averaged and thresholded, the mask cleaned, and a circle fitted robustly to the
// mask's edge points. Each call owns its scratch memory and random generator, so detections
// may run on several threads at once and give the same circles every time.
#include "engine/document/input_image.h"

#include <vector>

namespace cbl {

class PanoImage;

class CropDetection {
public:
    // Stores a circle in every image that has none (radius below 0): the detected one of its
    // group, else the circle through the corners of its full-size frame.
    static void detectFisheyeCrop(InputImages& images);
    // One group of images of equal working size at one brightness threshold; true when a
    // circle was found and stored in the members without one (also for an empty group).
    static bool detectFisheyeCropGroup(std::vector<InputImage*>& group, int threshold);
    // 5 x 5 minimum and maximum of blue, green and red of an 8-bit image, clipped at the
    // borders; in place. Other pixel types are left alone.
    static void applyMinimum(PanoImage* image);
    static void applyMaximum(PanoImage* image);
};

// qsort comparator of doubles.
int mdouble_sort(const void* a, const void* b);

} // namespace cbl
