/*
 * Makes keypoints with known float or binary descriptors and arranges them in one list per image,
 * in the form the matcher takes. The makers return a raw Feature, which a test then passes to
 * Lists::add. That call sets the image index again, so the index given to a maker matters only for
 * a keypoint used outside Lists.
 */
#pragma once
// Keypoint lists with hand-made descriptors for the matcher's tests.
#include "engine/features/feature.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace matching_test {

using cbl::VXDetection::Feature;
using cbl::VXDetection::FeaturesList;

inline Feature* floatFeature(const std::vector<float>& components, int image = 0)
{
    auto* f = new Feature;
    // The array starts zeroed, so a shorter components vector leaves the remaining values at zero;
    // a longer one is cut off.
    f->descriptor = new float[Feature::kDescriptorFloats]();
    std::memcpy(f->descriptor, components.data(),
                sizeof(float) * std::min<size_t>(components.size(), Feature::kDescriptorFloats));
    f->imgIndex = image;
    return f;
}

// A descriptor with value at component axis, zero elsewhere.
inline Feature* axisFeature(int axis, float value, int image = 0)
{
    std::vector<float> v(Feature::kDescriptorFloats, 0.0f);
    v[size_t(axis)] = value;
    return floatFeature(v, image);
}

inline Feature* binaryFeature(const uint8_t* bytes, int image = 0)
{
    auto* f = new Feature;
    f->binary = 1;
    f->binDescriptor = new uint8_t[Feature::kBinaryBytes];
    std::memcpy(f->binDescriptor, bytes, Feature::kBinaryBytes);
    f->imgIndex = image;
    return f;
}

// Several images' keypoint lists.
struct Lists {
    explicit Lists(int n)
    {
        for (int i = 0; i < n; ++i)
            owned.push_back(std::make_unique<FeaturesList>());
        for (auto& l : owned)
            lists.push_back(l.get());
    }
    Feature* add(int image, Feature* f)
    {
        f->imgIndex = image;
        owned[size_t(image)]->push_back(f);
        return f;
    }
    // The lists live on the heap, so the pointers in lists stay valid when a Lists object is
    // moved.
    std::vector<std::unique_ptr<FeaturesList>> owned;
    std::vector<FeaturesList*> lists;
};

inline std::vector<float> unitVector(std::mt19937& rng)
{
    std::normal_distribution<float> g(0.0f, 1.0f);
    std::vector<float> v(Feature::kDescriptorFloats);
    double len = 0.0;
    for (float& c : v) {
        c = g(rng);
        len += double(c) * c;
    }
    for (float& c : v)
        c = float(c / std::sqrt(len));
    return v;
}

} // namespace matching_test
