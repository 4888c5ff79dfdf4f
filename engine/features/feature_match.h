#pragma once
// Nearest-neighbour matching of the keypoints of an image list: the slot bookkeeping, the
// tree path for float descriptors, the hashing path for binary ones, the symmetric step and
// the guided search of one keypoint near its projection into another image.
#include "engine/features/feature.h"
#include "engine/imaging/buffers/trect.h"
#include "engine/registration/registration_config.h"

#include <vector>

namespace cbl {
class InputImage;
class InputImages;
struct _tprogress_info;
} // namespace cbl

namespace cbl::VXDetection {

class FeatureMatch {
public:
    _REGISTRATION_CONFIG* config = nullptr; // read at every call; not owned

    explicit FeatureMatch(_REGISTRATION_CONFIG* config = nullptr) : config(config) {}

    // Offers candidate at descriptor distance d to n slots: each filled slot keeps the
    // nearest keypoint of one image with its best / second-best ratio, and the slots keep
    // the images whose matches are nearest. Nothing for n <= 0 or a null candidate.
    static void insertFeature(Feature* candidate, double d, _NNInfo* slots, int n);
    // The same with the candidate's imgIndex given, which saves a search reading the record.
    static void insertFeature(Feature* candidate, int image, double d, _NNInfo* slots, int n);

    // Links every keypoint of every image to its nearest neighbours in the other images
    // (imgIndex and the nn slots). rects: one rectangle per image or null for the whole
    // image; only the tree path reads it, and a list shorter than the images throws
    // std::out_of_range. Progress (tree path only) needs both info and progress. threads
    // below 1: the pool's default.
    void matchImageListFeatures(InputImages& images, const std::vector<_trect*>* rects,
                                _tprogress_info* info, void (*progress)(int, int), int threads = 0);
    // The same on the keypoint lists themselves (null for an image without keypoints).
    void matchFeatureLists(const std::vector<FeaturesList*>& lists, const std::vector<_trect*>* rects,
                           _tprogress_info* info, void (*progress)(int, int), int threads = 0);

    // Makes the links symmetric over the first n slots, walking images and keypoints in order.
    static void bidirectionalMatch(InputImages& images, int n);
    static void bidirectionalMatch(const std::vector<FeaturesList*>& lists, int n);

    // Leaves a tree query may check: 8 % of all keypoints, masked ones included, clamped to
    // the configured range.
    static int treeCheckBudget(const _REGISTRATION_CONFIG& config, int keypoints);

    // The destination keypoint most similar to f near f's projection into dst (working
    // images): *outIndex its index or -1, *outDistance its descriptor distance (1e9 without
    // a candidate, -1 when the projection misses or dst has no keypoints). Writes the mark
    // of every destination keypoint: 0 not considered, 1 near, 2 similar.
    static void findMostSimilarFeatureProjection(InputImage* src, InputImage* dst, Feature* f,
                                                 int* outIndex, double* outDistance,
                                                 double radiusFactor, _REGISTRATION_CONFIG& config);
    // Steps after the projection: the search around hit point (x, y) of the destination's
    // keypoints, radius = diagonal * radiusFactor.
    static void findMostSimilarNear(const FeaturesList& candidates, const Feature* f, double x,
                                    double y, double radius, const _REGISTRATION_CONFIG& config,
                                    int* outIndex, double* outDistance);
};

} // namespace cbl::VXDetection

namespace cbl::VXMatching {
using VXDetection::FeatureMatch;

// The length of the image list. Defined with the input image record, a layer above.
int imageCount(const InputImages& images);
} // namespace cbl::VXMatching
