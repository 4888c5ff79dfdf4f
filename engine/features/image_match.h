#pragma once
// Matched image pairs with their control points, the connected sets they form and the
// document's owner of both.
#include "common/geometry_types.h"
#include "engine/features/control_point_pair.h"
#include "engine/features/feature.h"

#include <cstdint>
#include <vector>

namespace cbl {
class InputImages;
namespace VXRegistration {
class ImageDistortion;
}
} // namespace cbl

namespace cbl::VXMatching {

// The keypoints of image index of the list, or null when it has none there. Defined with
// the input image record, which lives in a layer above this one.
VXDetection::FeaturesList* featuresOfImage(InputImages& images, int index);

class MatchingImgPair {
public:
    uint8_t visited = 0; // scratch of set building
    int32_t img1 = 0;
    int32_t img2 = 0;
    tpoint size1;
    tpoint size2;
    double focal1 = 0.0; // pixels
    double focal2 = 0.0;
    int32_t numCandidates = 0; // also the capacity of inliers after construction
    _ControlPointPair* candidates = nullptr; // owned
    int32_t maxInliers = 0;
    int32_t numInliers = 0;
    _ControlPointPair* inliers = nullptr; // owned
    int32_t numOverlap = 0;
    double rms = 0.0;
    uint8_t kind = 0; // 1: a link added from the image geometry
    VXRegistration::ImageDistortion* distortion1 = nullptr; // owned copies, both or neither
    VXRegistration::ImageDistortion* distortion2 = nullptr;

    // Candidates from the nearest-neighbour links between the two images' keypoints, at most
    // numCandidates of them; a mutual link gives one candidate. Lens copies only when both
    // lenses are given.
    MatchingImgPair(InputImages& images, int img1, int img2, tpoint size1, tpoint size2, double focal1,
                    double focal2, int numCandidates, VXRegistration::ImageDistortion* lens1,
                    VXRegistration::ImageDistortion* lens2, bool kind);
    MatchingImgPair(const MatchingImgPair&) = delete;
    MatchingImgPair& operator=(const MatchingImgPair&) = delete;
    ~MatchingImgPair();

    // Appends an inlier (error -1, weight 1, flags 2 * flagA + flagB); returns its index.
    int addInlier(double x1, double y1, double x2, double y2, bool flagA, bool flagB);
    // Removes one inlier; an index out of range changes nothing.
    void deleteInlier(int index);
};

// A connected set of pairs; the pairs belong to the ImageMatch.
struct PairSet {
    int32_t count = 0;
    MatchingImgPair** pairs = nullptr; // owned array
    double rms = 0.0;

    explicit PairSet(size_t capacity) : pairs(new MatchingImgPair*[capacity > 0 ? capacity : 1]) {}
    PairSet(const PairSet&) = delete;
    PairSet& operator=(const PairSet&) = delete;
    ~PairSet() { delete[] pairs; }
};

class ImageMatch {
public:
    InputImages* images = nullptr; // not owned
    std::vector<MatchingImgPair*> pairs; // owned
    std::vector<PairSet*> sets;          // owned

    explicit ImageMatch(InputImages* images) : images(images) {}
    ImageMatch(const ImageMatch&) = delete;
    ImageMatch& operator=(const ImageMatch&) = delete;
    ~ImageMatch();

    // Groups the pairs into connected sets and keeps only the largest (the first of equal
    // size), with the rms of its pairs and of the whole set.
    void createSets();
    // Adds to set, depth first, every unvisited pair that reaches image, directly or further on.
    void addToSetRek(PairSet* set, std::vector<MatchingImgPair*>& pairs, int image);
    // The first set of the largest count; null without sets.
    PairSet* getLargestImgSet();
    // The links between the keypoints of a and b, as the pair constructor counts candidates.
    int countCommonFeatures(InputImages& images, int a, int b);
    // Removes the pair from pairs when it is there, and frees it in any case.
    void deletePair(MatchingImgPair* pair);
    int countImagesInSet(PairSet* set);
    // Zeroes out[0 .. capacity-1], then writes the set's image indices ascending, at most capacity.
    void getImgIndicesInSet(PairSet* set, int* out, int capacity);
};

} // namespace cbl::VXMatching
