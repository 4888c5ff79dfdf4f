// The hashing index of binary descriptors and the binary path of the matcher.
#include "engine/features/hash_search.h"

#include "engine/features/feature_match.h"
#include "matching_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using cbl::VXDetection::_NNInfo;
using cbl::VXDetection::FeatureMatch;
using cbl::VXMatching::LshTable;
using cbl::VXMatching::MPLSH;
using namespace matching_test;

namespace {

// A 256-bit descriptor that starts all zero. Bit n lives in byte n / 8 at position n % 8, counted
// from the least significant bit: bit 19 sets the value 8 in byte 2.
struct Bits {
    uint8_t b[32] = {};
    // Returns the object itself, so calls chain and a temporary's b can be passed straight to a
    // function. That pointer is valid only until the end of the full expression. The bit must be 0
    // to 255; it is not checked.
    Bits& set(int bit)
    {
        b[bit / 8] |= uint8_t(1u << (bit % 8));
        return *this;
    }
};

// Descriptor bits 229 to 255 belong to no key: descriptors differing only there share every bucket.
Bits tail(int count)
{
    Bits d;
    // The count may be 27 at most, since 229 + 26 = 255 is the last bit. Against the zero
    // descriptor the distance equals the count.
    for (int i = 0; i < count; ++i)
        d.set(229 + i);
    return d;
}

// Output arrays for findkNN, preset to the empty markers. A slot that gets no candidate can then
// be told from a real match at distance 0.
struct Slots {
    explicit Slots(int k) : indices(size_t(k), MPLSH::kEmptyIndex), distances(size_t(k), MPLSH::kEmptyDistance) {}
    std::vector<unsigned> indices;
    std::vector<int> distances;
};

} // namespace

TEST(HashSearch, ProbeMasksInOrder)
{
    FeaturesList list;
    const Bits zero;
    list.push_back(binaryFeature(zero.b, 0));
    list.push_back(binaryFeature(zero.b, 1));
    const MPLSH index(list.data(), 2);
    // One empty mask, 20 single bits and 20 * 19 / 2 = 190 pairs make 211.
    ASSERT_EQ(index.maskCount, 211);
    ASSERT_EQ(index.probeMasks.size(), 211u);
    std::vector<uint32_t> expected{0};
    // A single bit comes just before its pairs with lower bits. That puts the pair of bits 1 and 0
    // (value 3) at 209 and bit 0 alone at 210.
    for (int i = 19; i >= 0; --i) {
        expected.push_back(1u << i);
        for (int j = i - 1; j >= 0; --j)
            expected.push_back((1u << i) | (1u << j));
    }
    EXPECT_EQ(index.probeMasks, expected);
    EXPECT_EQ(index.probeMasks[1], 1u << 19);
    EXPECT_EQ(index.probeMasks[2], (1u << 19) | (1u << 18));
    EXPECT_EQ(index.probeMasks[209], 3u);
    EXPECT_EQ(index.probeMasks[210], 1u);
    EXPECT_EQ(index.tables.size(), 12u);
    EXPECT_EQ(index.tables[0].keySet.size(), 16385u);
}

TEST(HashSearch, TableKeysAreNineteenBitStrides)
{
    for (int t = 0; t < 12; ++t) {
        const LshTable table(t, 20, 32);
        // A key has 20 bits but the stride is 19, so neighbouring tables share a bit: descriptor
        // bit 19 is the top bit of table 0 and bit 0 of table 1. Table 11 ends at bit 228.
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(table.key(Bits().set(19 * t + i).b), 1u << i) << t << " " << i;
        EXPECT_EQ(table.key(Bits().set(19 * t + 20).b), 0u) << "one past the key";
        // Table 0 has no bit before its key; set(-1) would shift by a negative amount.
        if (t > 0) {
            EXPECT_EQ(table.key(Bits().set(19 * t - 1).b), 0u) << "one before the key";
        }
        EXPECT_EQ(table.key(tail(27).b), 0u) << "bits 229 .. 255 are in no key";
    }
    // ... but they count in the distance.
    EXPECT_EQ(MPLSH::hamming(tail(27).b, Bits().b), 27);
}

TEST(HashSearch, CandidatesOnceNeverTheOwnImage)
{
    FeaturesList list;
    list.push_back(binaryFeature(Bits().b, 0)); // query
    list.push_back(binaryFeature(Bits().b, 0)); // own image at distance 0
    list.push_back(binaryFeature(tail(1).b, 1)); // found in every table and probe
    const MPLSH index(list.data(), 3);
    // More slots than eligible candidates, so a candidate entered twice would have room to show
    // up.
    Slots s(4);
    index.findkNN(list[0], 69, s.indices.data(), s.distances.data(), 4);
    int seen = 0;
    for (int j = 0; j < 4; ++j) {
        EXPECT_NE(s.indices[size_t(j)], 1u) << "own image";
        if (s.indices[size_t(j)] == 2u) {
            ++seen;
            EXPECT_EQ(s.distances[size_t(j)], 1);
        }
    }
    EXPECT_EQ(seen, 1);
}

TEST(HashSearch, SlotsFillFromTheLastAndTheLastEqualWorstIsReplaced)
{
    FeaturesList list;
    list.push_back(binaryFeature(Bits().b, 0));
    list.push_back(binaryFeature(tail(3).b, 1));
    list.push_back(binaryFeature(tail(2).b, 1));
    list.push_back(binaryFeature(tail(1).b, 1));
    {
        const MPLSH index(list.data(), 4);
        Slots s(4);
        index.findkNN(list[0], 69, s.indices.data(), s.distances.data(), 4);
        // Empty slots count as equally bad, and the last of the worst is replaced, so candidates
        // 1, 2 and 3 go to slots 3, 2 and 1. The ascending distances come from the input order
        // here, not from a sort.
        EXPECT_EQ(s.indices, (std::vector<unsigned>{MPLSH::kEmptyIndex, 3, 2, 1}));
        EXPECT_EQ(s.distances, (std::vector<int>{257, 1, 2, 3}));
    }
    FeaturesList equal;
    equal.push_back(binaryFeature(Bits().b, 0));
    for (int i = 0; i < 3; ++i) { // three at distance 2, differing in the tail only
        Bits d;
        d.set(229 + 2 * i).set(230 + 2 * i);
        equal.push_back(binaryFeature(d.b, 1));
    }
    const MPLSH index(equal.data(), 4);
    Slots s(2);
    index.findkNN(equal[0], 69, s.indices.data(), s.distances.data(), 2);
    // 1 -> slot 1, 2 -> slot 0, 3 replaces the last of the two equal worst: slot 1.
    EXPECT_EQ(s.indices, (std::vector<unsigned>{2, 3}));
}

TEST(HashSearch, ThresholdIsFoundButNotPassedOn)
{
    Bits far;
    // The bits are 0, 3, ... 204: 69 different ones, as the modulo does not wrap for i up to 68.
    for (int i = 0; i < 69; ++i)
        far.set(i * 3 % 229);
    FeaturesList list;
    list.push_back(binaryFeature(Bits().b, 0));
    list.push_back(binaryFeature(far.b, 1));
    const MPLSH index(list.data(), 2);
    ASSERT_EQ(MPLSH::hamming(list[0]->binDescriptor, list[1]->binDescriptor), 69);
    // Bits 209 .. 228 are clear, so table 11 files it under the query's own key.
    Slots s(4);
    index.findkNN(list[0], 69, s.indices.data(), s.distances.data(), 4);
    EXPECT_NE(std::find(s.indices.begin(), s.indices.end(), 1u), s.indices.end());
    // The search accepts distance 69, but matchAll passes on only what lies below the threshold,
    // so 69 is dropped and 68 further down is kept.
    index.matchAll(2, 69);
    EXPECT_EQ(list[0]->nn[0].feature, nullptr);
    // One bit nearer is passed on.
    far.b[0] &= uint8_t(~1u);
    FeaturesList nearer;
    nearer.push_back(binaryFeature(Bits().b, 0));
    nearer.push_back(binaryFeature(far.b, 1));
    // The index is a temporary: the matches are written to the features and outlive it.
    MPLSH(nearer.data(), 2).matchAll(2, 69);
    EXPECT_EQ(nearer[0]->nn[0].feature, nearer[1]);
    EXPECT_EQ(nearer[0]->nn[0].distance, 68.0);
}

// The binary path of the matcher: every keypoint, masked or outside a rectangle, takes part.
TEST(HashSearch, BinaryPathUsesMaskedKeypointsAndIgnoresRectangles)
{
    // The comma runs the initialisation first and then copies the global, so c is a separate copy.
    _REGISTRATION_CONFIG c = (InitRegistrationConfig(&GlobalRegConfig, 0), GlobalRegConfig);
    Lists l(2);
    Feature* a = l.add(0, binaryFeature(Bits().b));
    a->masked = 1;
    a->x = 500;
    Feature* b = l.add(1, binaryFeature(tail(5).b));
    Feature* far = l.add(1, binaryFeature(tail(20).b)); // ratio 5 / 20 keeps the link
    cbl::_trect rect{0, 0, 10, 10};
    std::vector<cbl::_trect*> rects{&rect}; // too short: not read on this path
    FeatureMatch(&c).matchFeatureLists(l.lists, &rects, nullptr, nullptr, 1);
    EXPECT_EQ(a->nn[0].feature, b);
    EXPECT_EQ(a->nn[0].distance, 5.0);
    EXPECT_DOUBLE_EQ(a->nn[0].ratio, 0.25);
    EXPECT_EQ(b->nn[0].feature, a);
    // Links need not be mutual: far points to a although a points to b.
    EXPECT_EQ(far->nn[0].feature, a);
    EXPECT_EQ(a->nn[1].feature, nullptr);

    // Ratio above 0.78 is dropped: 15 / 19.
    Lists r(2);
    Feature* q = r.add(0, binaryFeature(Bits().b));
    r.add(1, binaryFeature(tail(15).b));
    r.add(1, binaryFeature(tail(19).b));
    FeatureMatch(&c).matchFeatureLists(r.lists, nullptr, nullptr, nullptr, 1);
    // 15 / 19 is about 0.789, just over the limit.
    EXPECT_EQ(q->nn[0].feature, nullptr);
}
