#pragma once
// Nearest-neighbour bookkeeping of the matcher.
#include "engine/features/feature.h"

namespace cbl::VXDetection {

class FeatureMatch {
public:
    // Offers candidate at descriptor distance d to n slots: each filled slot keeps the
    // nearest keypoint of one image with its best / second-best ratio, and the slots keep
    // the images whose matches are nearest. Nothing for n <= 0 or a null candidate.
    static void insertFeature(Feature* candidate, double d, _NNInfo* slots, int n);
};

} // namespace cbl::VXDetection
