#pragma once
// Orientation and 64-float descriptor of Hessian keypoints: a 33 x 33 patch resampled from
// the detector's pyramid, turned to its intensity-centroid angle, weighted gradients summed
// over 16 polar cells.
#include "engine/features/byte_image.h"
#include "engine/features/feature.h"

#include <cstdint>
#include <vector>

namespace cbl::VXDetection {

struct DHIPPyramid;

class DHIPDescriptor {
public:
    static constexpr int kPatch = 33;

    DHIPPyramid* pyramid; // not owned
    int32_t patchSize = kPatch;
    int32_t radius = 10;
    int32_t* umax = nullptr;               // 12 values, owned
    std::vector<unsigned> cells[16];       // offsets row * 33 + column
    float* weights = nullptr;              // 33 x 33, owned
    float* gradX = nullptr;                // 33 x 33 work images, owned
    float* gradY = nullptr;

    explicit DHIPDescriptor(DHIPPyramid* pyramid);
    DHIPDescriptor(const DHIPDescriptor&) = delete;
    DHIPDescriptor& operator=(const DHIPDescriptor&) = delete;
    ~DHIPDescriptor();

    // Orientation and descriptor of every keypoint; those without a patch are freed and
    // removed, the others keep their order.
    void describeFeatures(std::vector<Feature*>* list, void (*progress)(int, int));
    // Sets f->angle and returns the owned 33 x 33 patch; null when the patch leaves the image.
    byteImage* findOrientation(Feature* f);
    // Turns the patch in place to f->angle and writes the descriptor.
    void describeFeature(Feature* f, byteImage* patch);
    // Appends the patch offsets at radius rMin .. rMax and angle from .. to (radians, y down,
    // widened by 2 degrees on each side) around (centre, centre).
    static void fillCoordLut_polar(std::vector<unsigned>& list, float rMin, float rMax, float from, float to,
                                   float centre);
};

} // namespace cbl::VXDetection
