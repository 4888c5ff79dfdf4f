#pragma once
// The binary detector: oriented corners on a 16-level pyramid with a FAST threshold that
// follows the local contrast, Harris ranking, grid thinning and 256-bit rotated descriptors.
#include "engine/features/byte_image.h"
#include "engine/features/feature.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace cbl {
class PanoImage;
}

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

// Where the time of one detection goes and how much image memory it holds at most.
struct BinaryDetectionStats {
    double pyramidMs = 0;
    double contrastMs = 0;   // contrast map and threshold maps
    double cornersMs = 0;    // borders, segment test, Harris and thinning
    double describeMs = 0;   // smoothing, orientation and descriptors
    size_t peakImageBytes = 0; // levels, maps and their bordered copies alive at once
};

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

    // The published 31-pixel test pattern: 256 pairs (x1, y1, x2, y2).
    static const int32_t bit_pattern_31_[256 * 4];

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

    // The gw x gh grid of FAST thresholds (3..24, 24 on a three-cell margin) from the
    // contrast of the unbordered grey image.
    static std::unique_ptr<byteImage> thresholdGrid(const byteImage& grey);
    // Intensity-centroid angle around (lrintf(x), lrintf(y)) of a bordered level.
    static float centroidAngle(const byteImage& level, float x, float y);
    // The 32 bytes of the rotated pattern tests around the keypoint.
    static void describe(const byteImage& level, const _fKeypoint& keypoint, uint8_t out[32]);

    // The whole detection on an unbordered grey image; appends to `features`.
    void detect(std::vector<Feature*>& features, const byteImage& grey, double detectionScale,
                BinaryDetectionStats* stats = nullptr);
};

// Finds and describes the features of an image already scaled down by detectionScale; the
// positions refer to the unscaled image. Appends to `features`; stamps Timer::start_t.
void extractBinaryFeatures(std::vector<Feature*>& features, PanoImage& image, double detectionScale,
                           int featureBudget);

} // namespace cbl::VXDetection
