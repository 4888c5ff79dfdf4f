/*
 * Copies and frees keypoint records, each of which owns its two descriptor arrays; a list frees
 * its records through the same function that undoes a single copy.
 */
#include "engine/features/feature.h"

#include <algorithm>
#include <memory>

namespace cbl::VXDetection {

void destroyFeature(Feature* feature)
{
    if (!feature)
        return;
    delete[] feature->descriptor;
    delete[] feature->binDescriptor;
    delete feature;
}

Feature* copyFeature(const Feature& other)
{
    // Held by smart pointers until the record exists, so a failed allocation leaks nothing.
    std::unique_ptr<float[]> descriptor;
    std::unique_ptr<uint8_t[]> bits;
    if (other.descriptor) {
        descriptor.reset(new float[Feature::kDescriptorFloats]);
        std::copy(other.descriptor, other.descriptor + Feature::kDescriptorFloats, descriptor.get());
    }
    if (other.binDescriptor) {
        bits.reset(new uint8_t[Feature::kBinaryBytes]);
        std::copy(other.binDescriptor, other.binDescriptor + Feature::kBinaryBytes, bits.get());
    }
    // Copies the source's pointers too; they must be replaced below, or both records would free
    // the same arrays.
    Feature* f = new Feature(other);
    for (_NNInfo& slot : f->nn)
        slot = _NNInfo();
    f->descriptor = descriptor.release();
    f->binDescriptor = bits.release();
    return f;
}

void FeaturesList::deleteAll()
{
    for (Feature* f : *this)
        destroyFeature(f);
    clear();
    shrink_to_fit();
}

} // namespace cbl::VXDetection
