#pragma once
// The binary detector: FAST corners with a per-pixel threshold, Harris ranking and grid
// thinning of the keypoints of all pyramid levels.
#include "engine/features/byte_image.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace cbl::VXDetection {

// One candidate keypoint in bordered level pixels.
struct _fKeypoint {
    float x;        // column of the corner pixel
    float y;        // row
    float angle;    // -1 until oriented, then radians
    float strength; // corner score, then the normalised Harris response
    float size;     // 7, then the patch size at level-0 resolution
    int32_t level;
    uint32_t cellIdx; // cell row << 16 | cell column
};
static_assert(sizeof(_fKeypoint) == 28, "seven 4-byte fields");

class WORBDetector {
public:
    int featureBudget;
    double scaleFactor = 1.33;
    int edgeMargin = 27;
    int patchSize = 31;
    int borderWidth = 25;
    int levelCount = 16;
    std::vector<std::unique_ptr<byteImage>> pyramid;
    std::vector<std::unique_ptr<byteImage>> thresholdMaps;

    // Classifies d = ring pixel - centre at [t][d + 255]: 1 below -t, 2 above t, else 0.
    // Filled by initThresholdTabs, which every detector calls and which runs only once.
    alignas(64) static uint8_t threshold_tabs[256][512];
    static void initThresholdTabs();

    explicit WORBDetector(int budget) : featureBudget(budget) { initThresholdTabs(); }

    // FAST corners of one bordered level with per-pixel thresholds (same size as the level),
    // suppressed to strict maxima, the 27-pixel margin dropped, ranked by Harris.
    std::vector<_fKeypoint> detectLevelKeypoints(const byteImage& level, const byteImage& thresholds,
                                                 int levelIndex) const;
    // centre points at the pixel, offsets are the 25 ring offsets; never below threshold.
    static int cornerScore16(const unsigned char* centre, const int* offsets, int threshold);
    // Harris responses on the 7 x 7 window, normalised to a mean |strength| of 1, and the
    // level's size and index.
    void rankByHarris(const byteImage& level, std::vector<_fKeypoint>& keypoints, int levelIndex) const;
    // Keeps the strongest maxPerCell keypoints (one for 1 or less) of every cell of level-0
    // pixels; writes cellIdx and sorts `in`.
    void filterKeypoints(std::vector<_fKeypoint>& in, std::vector<_fKeypoint>& out, float border, int levels,
                         float cellWidth, float cellHeight, int maxPerCell) const;
    static bool kp_idx_cmp(const _fKeypoint& a, const _fKeypoint& b) { return a.cellIdx < b.cellIdx; }
    static bool kp_idx_strength_cmp(const _fKeypoint& a, const _fKeypoint& b)
    {
        return a.cellIdx < b.cellIdx || (a.cellIdx == b.cellIdx && a.strength > b.strength);
    }
};

} // namespace cbl::VXDetection
