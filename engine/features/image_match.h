#pragma once
// Matched image pairs with their control points, the connected sets they form and the
// document's owner of both.
#include "common/geometry_types.h"
#include "engine/features/control_point_pair.h"
#include "engine/features/feature.h"

#include <array>
#include <cstdint>
#include <vector>

struct _REGISTRATION_CONFIG;

namespace cbl {
class GridAlign;
class InputImages;
struct _tprogress_info;
namespace VXRegistration {
class ImageDistortion;
}
} // namespace cbl

namespace cbl::VXMatching {

// The grid images next to image of the n (eight directions, columns wrapping around),
// within the grid and the list; none for an image the grid does not place. Defined with
// the capture grid, which lives in a layer above this one.
std::vector<int> gridNeighbours(const GridAlign& grid, int image, int n);
// Whether the grid, when enabled, counts image among its own.
bool isGridImage(const GridAlign& grid, int image);

// The run-wide progress target of matchImages, read by ransac_loop_progress.
extern _tprogress_info* rprog;
extern void (*rprogfunc)(int, int);
// Work item of the run's parallel RANSAC loop; data is the run's RansacLoopData.
void ransac_loop(int index, void* data);
// Reports done of total through rprogfunc, scaled into rprog's range.
void ransac_loop_progress(int done, int total);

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
    int32_t inlierCapacity = 0; // records the inlier array holds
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
    // Reduces the inliers to at most limit, spread over the overlap; nothing unless
    // 0 < limit < numInliers.
    void areaFiltration(int limit);
    // RANSAC over the candidates into the inliers, with numOverlap for judging the pair.
    // checkFirstPass ends the two-pass mode when the first pass finds little support;
    // fisheyeSet picks the fisheye thresholds.
    void ransacFiltration(bool checkFirstPass, bool fisheyeSet, _REGISTRATION_CONFIG& config);
};

// A connected set of pairs; the pairs belong to the ImageMatch.
struct PairSet {
    int32_t count = 0;
    MatchingImgPair** pairs = nullptr; // owned array
    double rms = 0.0;

    // The slots start empty, so that a set filled only in part holds no stray pointer.
    explicit PairSet(size_t capacity) : pairs(new MatchingImgPair*[capacity > 0 ? capacity : 1]()) {}
    PairSet(const PairSet&) = delete;
    PairSet& operator=(const PairSet&) = delete;
    ~PairSet() { delete[] pairs; }
};

// One of the six partner slots of an image in the matching run.
struct PartnerSlot {
    int32_t image = -1;
    int32_t links = 0;
};
using PartnerSlots = std::array<PartnerSlot, 6>;

// Whether the matching run keeps a filtered pair: enough inliers for its overlap, spread
// over more than a tenth of the width or height of both images.
bool pairAccepted(const MatchingImgPair& pair);

// What ransac_loop needs of one run.
struct RansacLoopData {
    std::vector<MatchingImgPair*>* pairs = nullptr;
    bool fisheyeSet = false;
    _REGISTRATION_CONFIG* config = nullptr;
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

    // Replaces the pairs with new ones: per image the six partners sharing the most links
    // (grid neighbours only among grid images), RANSAC on all of them in parallel, the
    // well-supported and well-spread ones kept, area-filtered to areaLimit, then the sets.
    void matchImages(GridAlign* grid, int areaLimit, bool fisheyeSet, _REGISTRATION_CONFIG& config,
                     _tprogress_info* progress, void (*callback)(int, int));
    // The run's first steps: every image's partners by shared links, then one new pair (the
    // caller's) per partner link, in image and slot order.
    std::vector<PartnerSlots> choosePartners(GridAlign* grid);
    std::vector<MatchingImgPair*> buildPairs(std::vector<PartnerSlots>& table);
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
