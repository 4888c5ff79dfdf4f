#pragma once
// Keypoints, their nearest-neighbour slots and the owning keypoint list of one image.
#include <cstdint>
#include <vector>

namespace cbl::VXDetection {

struct Feature;

// One nearest-neighbour slot; empty while feature is null.
struct _NNInfo {
    Feature* feature = nullptr; // not owned: it belongs to another image's list
    int32_t imgIndex = -1;
    double distance = 0.0;
    double ratio = 0.0; // best / second-best distance among candidates of that image
};

struct Feature {
    static constexpr int kDescriptorFloats = 64;
    static constexpr int kBinaryBytes = 32;
    static constexpr int kSlots = 4;

    int32_t level = 0;
    float x = 0.0f; // pixels
    float y = 0.0f;
    float scale = 0.0f;
    float strength = 0.0f;
    float angle = 0.0f; // radians, (-pi, pi]
    uint8_t mark = 0;
    uint8_t masked = 0;
    int32_t cellIdx = 0; // cell row << 16 | cell column
    int32_t binary = 0;  // 0: float descriptor
    float* descriptor = nullptr;      // kDescriptorFloats, new[]; owned
    uint8_t* binDescriptor = nullptr; // kBinaryBytes, new[]; owned
    float weight = 0.5f; // two detected keypoints make a control point of weight 1
    int32_t imgIndex = 0;
    _NNInfo nn[kSlots];
};

// Frees the two descriptor arrays, then the record; null is ignored.
void destroyFeature(Feature* feature);

// A copy with its own descriptors and empty neighbour slots (theirs point into other lists).
Feature* copyFeature(const Feature& other);

// The keypoints of one image; owns each record with its descriptors.
class FeaturesList : public std::vector<Feature*> {
public:
    FeaturesList() = default;
    FeaturesList(const FeaturesList&) = delete;
    FeaturesList& operator=(const FeaturesList&) = delete;
    ~FeaturesList() { deleteAll(); }

    // Frees every record (null entries skipped) and empties the list.
    void deleteAll();
};

} // namespace cbl::VXDetection
