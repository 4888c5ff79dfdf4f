#pragma once
// The engine steps the stitching and edit-mode commands call, in one table so that tests can
// record them. useRealEngine puts back the document engine's own steps.
#include <vector>

namespace cbl {
class PanoramaBase;
class PanoramaMultiRow;
class PanoramaOptions;
namespace singlerow {
class PanoramaSingleRow;
}
struct _trect;
namespace VXMatching {
class MatchingImgPair;
}

namespace engineSteps {

// The document's largest connected pair set: its number of pairs (-1 when there is none) and RMS.
struct SetInfo {
    int count = -1;
    double rms = 0.0;
};

using Pairs = std::vector<VXMatching::MatchingImgPair*>;
using ProgressFunc = void (*)(int done, int total);

struct Table {
    void (*stitchMultirow)(PanoramaMultiRow& doc, bool stepCheck, bool clean, bool refine, bool fromCurrent);
    // false when the run was cancelled or failed
    bool (*stitchSingleRow)(singlerow::PanoramaSingleRow& doc, bool full360);
    // new links between overlapping connected images; their number
    int (*addMissingLinks)(PanoramaMultiRow& doc);
    void (*createSets)(PanoramaMultiRow& doc);
    void (*updateConnectedImages)(PanoramaMultiRow& doc, bool resetImages);
    void (*optimizeBundleAdjust)(PanoramaMultiRow& doc, bool clean);
    // the guided renewal of every pair; done gets one flag per pair (renewed)
    void (*geometricRearrange)(PanoramaMultiRow& doc, bool* done);
    // the pair at index matched again from scratch
    void (*rearrangeControlPoints)(PanoramaMultiRow& doc, int pair);
    // first image centred, horizon levelled, the status flags of a new alignment
    void (*levelPanorama)(PanoramaMultiRow& doc);
    void (*exposureCorrection)(PanoramaMultiRow& doc, bool matchExposure, bool whiteBalance);
    void (*sizeUpdate)(PanoramaBase& doc);
    // the registration configuration of the quality preset; true when detection must run again
    bool (*setRegistrationQuality)(PanoramaOptions& options, int quality);
    bool (*metaDataAvailable)(PanoramaMultiRow& doc);
    // the grid's metadata flag set and the unmatched images placed from metadata or grid
    void (*placeFromMetadata)(PanoramaMultiRow& doc);
    // keypoints of every image without them
    void (*featureExtraction)(PanoramaMultiRow& doc);
    SetInfo (*largestSet)(PanoramaMultiRow& doc);
    // the bad control points of the largest set removed
    void (*cleanLargestSet)(PanoramaMultiRow& doc, bool circularFisheye);
    // the guided renewal of the given pairs; done gets one flag per pair (renewed)
    void (*renewPairs)(PanoramaMultiRow& doc, Pairs& pairs, bool* done);
    // one pair matched again from scratch
    void (*renewPair)(PanoramaMultiRow& doc, VXMatching::MatchingImgPair* pair, ProgressFunc progress);
    // new pairs of overlapping images without one, appended to into; their number
    int (*findMissingLinks)(PanoramaMultiRow& doc, Pairs& into, ProgressFunc progress);
    // the guided re-match of pair inside the two rectangles; true when links were found
    bool (*rematchInAreas)(PanoramaMultiRow& doc, VXMatching::MatchingImgPair* pair, _trect* first, _trect* second,
                           double tolerance);
    // the two images' features matched inside the rectangles, counted, filtered by RANSAC and
    // thinned: a new pair the caller owns (its images 0 and 1 stand for first and second);
    // null when an image is missing
    VXMatching::MatchingImgPair* (*matchInAreas)(PanoramaMultiRow& doc, int first, int second, _trect* firstArea,
                                                 _trect* secondArea);
};

extern Table steps;
void useRealEngine();

} // namespace engineSteps
} // namespace cbl
