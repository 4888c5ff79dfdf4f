#pragma once
// Working copy of a multi-row document's pairs for the control-point editor: filled from
// the document, edited here, written back by the editor when the user accepts.
#include <cstdint>
#include <vector>

namespace cbl {

class PanoramaMultiRow;
namespace VXMatching {
class MatchingImgPair;
}

// A control point as the editor dialog lists it and hands it over: A and B are the pair's
// first and second image (for a new point, imageA and imageB).
struct _kp_key_info {
    double xA = 0.0, yA = 0.0; // position in image A
    double xB = 0.0, yB = 0.0; // position in image B
    int32_t imageA = 0;
    int32_t imageB = 0;
    // The list's own fields, after the six that brace-initialised points give.
    int32_t pairIndex = -1;  // in the working pair list
    int32_t pointIndex = -1; // within its pair
    double error = -1.0;     // percent; below 0 while not computed
    int32_t focused = 0;     // bit 0 of the point's flags
    int32_t selected = 0;    // bit 1 of the point's flags
};

class KeypointEditorMgr {
public:
    PanoramaMultiRow* document = nullptr;          // not owned
    std::vector<VXMatching::MatchingImgPair*> pairs; // owned
    bool changed = false;

    explicit KeypointEditorMgr(PanoramaMultiRow* document) : document(document) {}
    KeypointEditorMgr(const KeypointEditorMgr&) = delete;
    KeypointEditorMgr& operator=(const KeypointEditorMgr&) = delete;
    ~KeypointEditorMgr();

    // Frees target's pairs, fills it with deep copies of source's in order, then rebuilds
    // the document's connected sets.
    void copyPairs(std::vector<VXMatching::MatchingImgPair*>& source,
                   std::vector<VXMatching::MatchingImgPair*>& target);
    // Adds the point to the pair of its two images (made when there is none); the index of
    // the new inlier, -1 when an image index is outside the document.
    int addKeypoint(_kp_key_info* point, bool flagA, bool flagB);
    // Drops null entries, pairs without inliers and pairs of an image with itself.
    void removeInsufficientEdges();
};

} // namespace cbl
