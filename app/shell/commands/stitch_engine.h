#pragma once
// The engine steps the stitching and edit-mode commands call, in one table so that tests can
// record them. useRealEngine puts back the document engine's own steps.
namespace cbl {
class PanoramaBase;
class PanoramaMultiRow;
class PanoramaOptions;
namespace singlerow {
class PanoramaSingleRow;
}

namespace engineSteps {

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
};

extern Table steps;
void useRealEngine();

} // namespace engineSteps
} // namespace cbl
