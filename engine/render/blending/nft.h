#pragma once
// Seam placement between the blend so far and the image being added, at the seam level:
// coverage codes, two grassfire distance transforms and the nearest-feature rule, then
// optionally the seam optimisation.
#include "engine/imaging/buffers/trect.h"
#include "engine/render/blending/seam_contours.h"

#include <cstdint>

namespace cbl::VXRenderer {

class NFT {
public:
    int32_t levelWidth = 0;
    int32_t levelHeight = 0;
    bool optimizeSeams = false;
    bool wrapAround = false;
    SeamProgress progress = nullptr;

    // Coverage codes (64 first, 128 second, 192 both) and the grown bounding box of 192.
    void createImageMasks(StreamImage* first, StreamImage* second, StreamImage* codes, _trect& overlap);
    // Turns the coverage codes in mask into the seam mask (255 first image, 0 second).
    void nearestFeatureTransform(StreamImage* mask, _trect* overlap, bool wrap, StreamImage* resultSeam,
                                 StreamImage* imageSeam, StreamImage* resultCoarse, StreamImage* imageCoarse,
                                 int = 0, int = 0, bool singleRowOverlap = false);
    void applyDistanceTransforms(StreamImage* firstDistance, StreamImage* secondDistance, const _trect& rect,
                                 bool wrap);
};

// The job of grassfireDistanceFunc.
struct GrassfireJob {
    StreamImage* firstDistance;
    StreamImage* secondDistance;
    int32_t left, top, right, bottom;
    bool wrap;
};

// Parallel body: item 0 transforms the first distance image, any other item the second.
void grassfireDistanceFunc(int item, void* job);

} // namespace cbl::VXRenderer
