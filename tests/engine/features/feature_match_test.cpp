// Keypoint records and the neighbour entries the matcher fills.
#include "engine/features/feature.h"
#include "engine/features/feature_match.h"

#include <gtest/gtest.h>

#include <vector>

using cbl::VXDetection::Feature;
using cbl::VXDetection::FeatureMatch;
using cbl::VXDetection::FeaturesList;
using cbl::VXDetection::_NNInfo;

TEST(FeatureRecords, CreationDefaultsAndEmptySlots)
{
    Feature f;
    EXPECT_EQ(f.weight, 0.5f);
    EXPECT_EQ(f.masked, 0);
    EXPECT_EQ(f.binary, 0);
    EXPECT_EQ(f.cellIdx, 0);
    EXPECT_EQ(f.descriptor, nullptr);
    EXPECT_EQ(f.binDescriptor, nullptr);
    // An empty slot has a null feature and image index -1, since 0 is a usable image index.
    for (const _NNInfo& s : f.nn) {
        EXPECT_EQ(s.feature, nullptr);
        EXPECT_EQ(s.imgIndex, -1);
        EXPECT_EQ(s.ratio, 0.0);
    }
}

TEST(FeatureRecords, CopyOwnsItsDescriptorsAndLeavesSlotsEmpty)
{
    Feature other;
    Feature f;
    f.x = 3.5f;
    f.angle = 1.25f;
    f.descriptor = new float[Feature::kDescriptorFloats];
    for (int i = 0; i < Feature::kDescriptorFloats; ++i)
        f.descriptor[i] = float(i) / 64.0f;
    // The slot merely points at other, which lives on the stack, so neither the copy nor its
    // destruction may free it.
    f.nn[0] = {&other, 2, 0.3, 0.5};
    // The copy gets a descriptor array of its own, which destroyFeature releases; the original's
    // array is freed separately at the end. Sharing one array would free it twice.
    Feature* c = cbl::VXDetection::copyFeature(f);
    EXPECT_EQ(c->x, 3.5f);
    EXPECT_EQ(c->angle, 1.25f);
    ASSERT_NE(c->descriptor, nullptr);
    EXPECT_NE(c->descriptor, f.descriptor);
    EXPECT_EQ(c->descriptor[63], 63.0f / 64.0f);
    EXPECT_EQ(c->binDescriptor, nullptr);
    EXPECT_EQ(c->nn[0].feature, nullptr);
    EXPECT_EQ(c->nn[0].imgIndex, -1);
    cbl::VXDetection::destroyFeature(c);
    delete[] f.descriptor;
}

TEST(FeatureRecords, ListFreesItsRecordsAndSkipsNullEntries)
{
    // Run under the address sanitizer or valgrind, a leak or double free shows here.
    FeaturesList list;
    // One record carries a float descriptor and the other a binary one, so both kinds have to be
    // released.
    auto* a = new Feature;
    a->descriptor = new float[Feature::kDescriptorFloats]();
    auto* b = new Feature;
    b->binDescriptor = new uint8_t[Feature::kBinaryBytes]();
    list.push_back(a);
    list.push_back(nullptr);
    list.push_back(b);
    list.deleteAll();
    EXPECT_TRUE(list.empty());
    // Added after the clean-up and left in place, so the list's destructor has a record to free as
    // well.
    list.push_back(new Feature);
}

namespace {

struct Slot {
    int image; // -1: empty
    double distance;
    double ratio;
};

struct InsertCase {
    const char* name;
    std::vector<Slot> before;
    int candidateImage;
    double distance;
    std::vector<Slot> after;
    // Checked apart from the distances, because a slot may take a new ratio while it keeps its old
    // feature.
    int candidateSlot; // slot that must hold the candidate afterwards, -1: none
};

} // namespace

TEST(InsertFeature, SlotRules)
{
    const std::vector<Slot> full = {{1, 0.4, 0.0}, {2, 0.6, 0.0}, {3, 0.6, 0.0}, {4, 0.2, 0.0}};
    // The ratio is the nearer distance over the farther one for the same image: 0.2 / 0.3 when the
    // candidate loses, 0.1 / 0.2 = 0.5 when it wins. In the full case 0.5 beats the largest
    // distance, 0.6, which two slots share, and the first of them gives way. The last case shows
    // that slots must be filled from the front: the search ends at the first empty one, so image 5
    // ends up listed twice.
    const InsertCase cases[] = {
        {"empty first slot is filled", {{-1, 0, 0}, {-1, 0, 0}}, 5, 0.3, {{5, 0.3, 0}, {-1, 0, 0}}, 0},
        {"same image, farther: ratio only", {{5, 0.2, 0}}, 5, 0.3, {{5, 0.2, 0.2 / 0.3}}, -1},
        {"same image, nearer: replaced", {{5, 0.2, 0}}, 5, 0.1, {{5, 0.1, 0.5}}, 0},
        {"old distance tiny keeps the ratio", {{5, 1e-6, 0.25}}, 5, 0.0, {{5, 0.0, 0.25}}, 0},
        {"equal tiny distances leave the ratio", {{5, 0.0, 0.1}}, 5, 0.0, {{5, 0.0, 0.1}}, -1},
        {"full, new image farther than all", full, 7, 0.9, full, -1},
        {"full, new image nearer: largest replaced, first of equal",
         full, 7, 0.5, {{1, 0.4, 0}, {7, 0.5, 0}, {3, 0.6, 0}, {4, 0.2, 0}}, 1},
        {"filled slot after an empty one is not reached", {{-1, 0, 0}, {5, 0.2, 0}}, 5, 0.1,
         {{5, 0.1, 0}, {5, 0.2, 0}}, 0},
    };
    for (const InsertCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Sized once and not changed later, so the addresses stored in the entries stay valid.
        std::vector<Feature> owners(c.before.size());
        std::vector<_NNInfo> entries(c.before.size());
        for (size_t i = 0; i < entries.size(); ++i)
            if (c.before[i].image >= 0)
                entries[i] = {&owners[i], c.before[i].image, c.before[i].distance, c.before[i].ratio};
        Feature candidate;
        candidate.imgIndex = c.candidateImage;
        FeatureMatch::insertFeature(&candidate, c.distance, entries.data(), int(entries.size()));
        for (size_t i = 0; i < entries.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "slot " << i);
            EXPECT_EQ(entries[i].imgIndex, c.after[i].image);
            EXPECT_DOUBLE_EQ(entries[i].distance, c.after[i].distance);
            EXPECT_NEAR(entries[i].ratio, c.after[i].ratio, 1e-12);
            // With candidateSlot at -1 no index matches, so each filled slot is checked for not
            // holding the candidate.
            if (int(i) == c.candidateSlot) {
                EXPECT_EQ(entries[i].feature, &candidate);
            } else if (c.after[i].image >= 0) {
                EXPECT_NE(entries[i].feature, &candidate);
            }
        }
    }
}

TEST(InsertFeature, HeldCandidateOrNoSlotsChangeNothing)
{
    Feature held;
    held.imgIndex = 3;
    _NNInfo entries[2];
    entries[0] = {&held, 3, 0.5, 0.0};
    // At 0.1 the feature is nearer than its stored 0.5 and would win the same-image comparison,
    // but a feature already in the slots is left as it is.
    FeatureMatch::insertFeature(&held, 0.1, entries, 2);
    EXPECT_EQ(entries[0].distance, 0.5);
    EXPECT_EQ(entries[1].feature, nullptr);

    Feature other;
    other.imgIndex = 4;
    // The slot passed is empty and would accept the feature, so it is the count of 0 or below that
    // prevents the write.
    FeatureMatch::insertFeature(&other, 0.1, entries + 1, 0);
    FeatureMatch::insertFeature(&other, 0.1, entries + 1, -3);
    EXPECT_EQ(entries[1].feature, nullptr);
}
