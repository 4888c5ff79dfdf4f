/*
 * Finds near neighbours of binary descriptors by bucketing them under sampled bits and comparing
 * in full only those whose buckets a query reaches. The MPLSH constructor prepares the probe
 * masks, copies descriptors and image numbers, then fills and seals the tables one by one. After
 * that matchAll runs findkNN for each feature in parallel chunks and offers the hits to that
 * feature's own slots. The queries are const and share the tables without locks, so nothing may
 * change the index while they run.
 */
#include "engine/features/hash_search.h"

#include "engine/features/feature_match.h"
#include "engine/imaging/parallel/compute_parallel.h"

#include <algorithm>
#include <cstring>

namespace cbl::VXMatching {

using VXDetection::Feature;

LshTable::LshTable(int table, unsigned keySize, int descriptorBytes)
    : keySize(keySize), keyMask(size_t(descriptorBytes) / 8, 0)
{
    const int bits = descriptorBytes * 8;
    // For 256 bits and 20-bit keys the shift is 236 / 12 = 19 per table, so table 11 covers bits
    // 209 to 228 and neighbouring tables share one bit.
    const int shift = table * ((bits - int(keySize)) / 12);
    for (unsigned i = 0; i < keySize; ++i) {
        const int b = (shift + int(i)) % bits;
        keyMask[size_t(b / 64)] |= uint64_t(1) << (b % 64);
    }
    for (size_t w = 0; w < keyMask.size(); ++w)
        for (int b = 0; b < 64; ++b)
            if ((keyMask[w] >> b) & 1u)
                keyBits.push_back(uint16_t(w * 64 + size_t(b)));
}

uint32_t LshTable::key(const uint8_t* descriptor) const
{
    // Bit b sits in byte b / 8 with the lowest bit first. Stored and probed descriptors must both
    // go through this function, or their keys would not meet.
    uint32_t k = 0;
    for (size_t i = 0; i < keyBits.size(); ++i) {
        const unsigned b = keyBits[i];
        if ((descriptor[b >> 3] >> (b & 7)) & 1u)
            k |= uint32_t(1) << i;
    }
    return k;
}

void LshTable::add(uint32_t index, const uint8_t* descriptor)
{
    added.push_back(uint64_t(key(descriptor)) << 32 | index);
}

void LshTable::buildKeySet()
{
    keySetBits = size_t(1) << keySize;
    // Twenty key bits give 1048576 / 64 + 1 = 16385 words, so the word index of the highest key
    // stays in range.
    const size_t words = keySetBits / 64 + 1;
    keySet.assign(words, 0);
    for (const uint64_t a : added)
        keySet[(a >> 32) >> 6] |= uint64_t(1) << ((a >> 32) & 63);
    // A running count per word lets bucketRank find a bucket with one popcount instead of a scan.
    // With entries under keys 5, 5 and 70 the ranks are 0 and 1, keyRank starts 0, 1 and
    // bucketStart ends as 0, 2, 3. Both keySet and keyRank must be complete before the first
    // bucketRank call below.
    keyRank.assign(words, 0);
    uint32_t keys = 0;
    for (size_t w = 0; w < words; ++w) {
        keyRank[w] = keys;
        keys += uint32_t(__builtin_popcountll(keySet[w]));
    }
    // A counting sort by bucket keeps each bucket's entries in the order added.
    bucketStart.assign(size_t(keys) + 1, 0);
    for (const uint64_t a : added)
        ++bucketStart[bucketRank(uint32_t(a >> 32)) + 1];
    for (size_t b = 1; b < bucketStart.size(); ++b)
        bucketStart[b] += bucketStart[b - 1];
    // The write cursors are a copy, because bucketStart itself has to keep the bucket limits for
    // the lookups.
    std::vector<uint32_t> fill(bucketStart.begin(), bucketStart.end() - 1);
    entries.resize(added.size());
    for (const uint64_t a : added)
        entries[fill[bucketRank(uint32_t(a >> 32))]++] = uint32_t(a);
    added.clear();
    added.shrink_to_fit();
}

size_t LshTable::memoryBytes() const
{
    return (keySet.capacity() + added.capacity()) * sizeof(uint64_t) +
           (keyRank.capacity() + bucketStart.capacity() + entries.capacity()) * sizeof(uint32_t) +
           keyBits.capacity() * sizeof(uint16_t);
}

MPLSH::MPLSH(Feature* const* features, int n) : featureCount(n), features(features)
{
    // The recursion runs twice, first to size probeMasks and then to fill it. maskCount is reset
    // in between because fillXorMask uses it as its write position, and it ends at the same total:
    // 1 + 20 + 190 = 211 masks for up to two flipped bits.
    countXorMasks(0, keySize, unsigned(probeLevel));
    probeMasks.assign(size_t(maskCount), 0);
    maskCount = 0;
    fillXorMask(0, keySize, unsigned(probeLevel), probeMasks.data());

    descriptors.resize(size_t(n) * size_t(descriptorSize));
    for (int i = 0; i < n; ++i)
        std::memcpy(&descriptors[size_t(i) * size_t(descriptorSize)], features[i]->binDescriptor,
                    size_t(descriptorSize));
    images.resize(size_t(n));
    for (int i = 0; i < n; ++i)
        images[size_t(i)] = features[i]->imgIndex;
    tables.reserve(size_t(tableCount));
    for (int t = 0; t < tableCount; ++t) {
        tables.emplace_back(t, unsigned(keySize), descriptorSize);
        LshTable& table = tables.back();
        for (int i = 0; i < n; ++i)
            table.add(uint32_t(i), &descriptors[size_t(i) * size_t(descriptorSize)]);
        table.buildKeySet();
    }
}

void MPLSH::countXorMasks(unsigned mask, int n, unsigned level)
{
    ++maskCount;
    // Recursing only into bits below i yields each bit combination once, with no pair repeated in
    // the other order.
    if (level > 0)
        for (int i = n - 1; i >= 0; --i)
            countXorMasks(mask | (1u << i), i, level - 1);
}

void MPLSH::fillXorMask(unsigned mask, int n, unsigned level, uint32_t* out)
{
    out[maskCount++] = mask;
    if (level > 0)
        for (int i = n - 1; i >= 0; --i)
            fillXorMask(mask | (1u << i), i, level - 1, out);
}

int MPLSH::hamming(const uint8_t* a, const uint8_t* b)
{
    int d = 0;
    for (int w = 0; w < kDescriptorBytes / 8; ++w) {
        // memcpy loads the words without requiring the descriptors to be 8-byte aligned.
        uint64_t x, y;
        std::memcpy(&x, a + w * 8, 8);
        std::memcpy(&y, b + w * 8, 8);
        d += __builtin_popcountll(x ^ y);
    }
    return d;
}

void MPLSH::findkNN(const Feature* query, int maxDistance, unsigned* indices, int* distances,
                    int k) const
{
    if (!query || !query->binDescriptor || k <= 0)
        return;
    const uint8_t* q = query->binDescriptor;
    // Valid only while the caller has filled the slots with one equal value; afterwards it is kept
    // as the maximum of the k distances.
    int worst = distances[0];
    for (const LshTable& table : tables) {
        const uint32_t key = table.key(q);
        for (const uint32_t mask : probeMasks) {
            const uint32_t probe = key ^ mask;
            if (!table.hasKey(probe))
                continue;
            for (const uint32_t* entry = table.bucketBegin(probe); entry != table.bucketEnd(probe); ++entry) {
                const uint32_t i = *entry;
                if (images[i] == query->imgIndex)
                    continue;
                const int d = hamming(q, &descriptors[size_t(i) * size_t(descriptorSize)]);
                if (d > maxDistance || d > worst)
                    continue;
                // The same feature can turn up through several tables and probes, so a held index
                // is skipped. Otherwise the worst slot is replaced: with distances 30, 50, 40, 50
                // and d = 45, slot 3 is taken.
                int slot = 0;
                bool held = false;
                for (int j = 0; j < k; ++j) {
                    if (indices[j] == i) {
                        held = true;
                        break;
                    }
                    if (distances[j] >= distances[slot])
                        slot = j; // the last of equally worst slots
                }
                if (held)
                    continue;
                indices[slot] = i;
                distances[slot] = d;
                worst = *std::max_element(distances, distances + k);
            }
        }
    }
}

void MPLSH::matchAll(int images, int threshold, int threads) const
{
    const int nn = std::min(4, images - 1);
    // Two or three images give 4 slots, four give 5 and five or more give 6, which is the size of
    // the arrays below.
    const int k = nn == 1 ? 4 : nn + 2;
    // A query only reads the index and writes its own keypoint's slots, so chunks of queries
    // run on any worker in any order with the same result.
    constexpr int kChunk = 256;
    const LoopBody body = [&](int chunk, void*) {
        unsigned indices[6];
        int distances[6];
        const int end = std::min(featureCount, (chunk + 1) * kChunk);
        for (int f = chunk * kChunk; f < end; ++f) {
            std::fill(indices, indices + k, kEmptyIndex);
            std::fill(distances, distances + k, kEmptyDistance);
            findkNN(features[f], threshold, indices, distances, k);
            // The slots are unsorted and some may be empty. findkNN also admits a distance equal
            // to the threshold, which the strict test here drops.
            for (int j = 0; j < k; ++j)
                if (indices[j] != kEmptyIndex && distances[j] < threshold)
                    VXDetection::FeatureMatch::insertFeature(features[indices[j]], double(distances[j]),
                                                             features[f]->nn, VXDetection::Feature::kSlots);
        }
    };
    ComputeParallel::forShared(0, (featureCount + kChunk - 1) / kChunk, threads, body, nullptr);
}

size_t MPLSH::memoryBytes() const
{
    size_t bytes = descriptors.capacity() + probeMasks.capacity() * sizeof(uint32_t) +
                   images.capacity() * sizeof(int32_t);
    for (const LshTable& t : tables)
        bytes += t.memoryBytes();
    return bytes;
}

} // namespace cbl::VXMatching
