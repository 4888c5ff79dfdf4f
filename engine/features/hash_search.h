#pragma once
// Multi-probe hashing index over 256-bit binary descriptors, for the binary path of the
// matcher: 12 tables keyed by 20 descriptor bits each; a query probes its own key and every
// key one or two bits away, and keeps the nearest candidates of other images by Hamming
// distance. Built on one thread, then read-only while the queries run in parallel.
#include "engine/features/feature.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace cbl::VXMatching {

class LshTable {
public:
    std::vector<uint64_t> keySet; // bit k set when key k has a bucket
    size_t keySetBits = 0;
    unsigned keySize = 20;
    std::vector<uint64_t> keyMask; // descriptor bits forming the key

    // Bits 19t .. 19t + 19 of the descriptor as the key of table t.
    LshTable(int table, unsigned keySize, int descriptorBytes);

    // The i-th set bit of the key mask, lowest first, becomes key bit i.
    uint32_t key(const uint8_t* descriptor) const;
    bool hasKey(uint32_t key) const { return (keySet[key >> 6] >> (key & 63)) & 1u; }
    void add(uint32_t index, const uint8_t* descriptor);
    // Sizes the key set to 2^keySize bits, marks the keys that have a bucket and lays the
    // buckets out one after another in key order; call once, after the last add.
    void buildKeySet();
    // The feature indices of key's bucket in the order they were added; empty without one.
    const uint32_t* bucketBegin(uint32_t key) const
    {
        return hasKey(key) ? entries.data() + bucketStart[bucketRank(key)] : entries.data();
    }
    const uint32_t* bucketEnd(uint32_t key) const
    {
        return hasKey(key) ? entries.data() + bucketStart[bucketRank(key) + 1] : entries.data();
    }
    size_t bucketCount() const { return bucketStart.empty() ? 0 : bucketStart.size() - 1; }
    size_t memoryBytes() const;

private:
    // The position in key order of the bucket of key, which must have one.
    size_t bucketRank(uint32_t key) const
    {
        const uint64_t below = keySet[key >> 6] & ((uint64_t(1) << (key & 63)) - 1);
        return keyRank[key >> 6] + size_t(__builtin_popcountll(below));
    }

    std::vector<uint16_t> keyBits;   // the key mask's set bits, lowest first
    std::vector<uint64_t> added;     // key << 32 | index, in the order added
    std::vector<uint32_t> keyRank;   // keys with a bucket below each 64-key word
    std::vector<uint32_t> bucketStart; // per bucket in key order its first entry, then the end
    std::vector<uint32_t> entries;   // feature indices, bucket after bucket
};

class MPLSH {
public:
    static constexpr int kDescriptorBytes = VXDetection::Feature::kBinaryBytes;
    static constexpr unsigned kEmptyIndex = 0xffffffffu;
    static constexpr int kEmptyDistance = 257; // above any distance of 256 bits

    std::vector<uint8_t> descriptors; // 32 bytes per feature, in feature order
    int descriptorSize = kDescriptorBytes;
    int featureCount = 0;
    VXDetection::Feature* const* features = nullptr; // not owned
    std::vector<int32_t> images; // the features' imgIndex when indexed
    int tableCount = 12;
    int keySize = 20;
    int probeLevel = 2;
    std::vector<LshTable> tables;
    int maskCount = 0;
    std::vector<uint32_t> probeMasks; // XOR masks in probe order

    // Indexes the binDescriptor of features[0 .. n-1], which must all have one.
    MPLSH(VXDetection::Feature* const* features, int n);

    void countXorMasks(unsigned mask, int n, unsigned level);
    void fillXorMask(unsigned mask, int n, unsigned level, uint32_t* out);

    // Updates the k slots, filled by the caller with kEmptyIndex and kEmptyDistance, with the
    // nearest candidates not of the query's image and not above maxDistance.
    void findkNN(const VXDetection::Feature* query, int maxDistance, unsigned* indices,
                 int* distances, int k) const;

    // One query per feature; every candidate strictly below threshold is offered to the
    // feature's four slots. images: the length of the image list being matched; threads as
    // for ComputeParallel (1: on the caller).
    void matchAll(int images, int threshold, int threads = 1) const;

    // Bytes held by the tables' key sets and buckets and the descriptor copy.
    size_t memoryBytes() const;

    static int hamming(const uint8_t* a, const uint8_t* b);
};

} // namespace cbl::VXMatching
