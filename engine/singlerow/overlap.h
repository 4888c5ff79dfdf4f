#pragma once
// The common strip of two neighbouring working images of a single-row panorama: its frame,
// the histograms of both parts, the detail tiles and their displacement field, the blend zone
// and the blend mask the renderer reads.
// Stand-in: the detail search, the warps and the blend steps are not here yet; the editing
// steps only record that they ran.
#include "common/geometry_types.h"
#include "common/trect.h"
#include "engine/imaging/buffers/histogram.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cbl {
class BinaryImage;
class PanoImage;
class timageMem;
} // namespace cbl

namespace cbl::singlerow {

// One entry of an overlap's fine-tuning result.
struct FineTuneEntry {
    double values[3] = {};
};

// One detail tile: its rectangle in overlap coordinates and the displacement of the right
// image's content against the left image's inside it, in working pixels.
struct _tileoffset {
    _trect rect;
    tpoint offset;
};
static_assert(sizeof(_tileoffset) == 24);

inline bool operator==(const _tileoffset& a, const _tileoffset& b)
{
    return a.rect.left == b.rect.left && a.rect.top == b.rect.top && a.rect.right == b.rect.right &&
           a.rect.bottom == b.rect.bottom && a.offset.x == b.offset.x && a.offset.y == b.offset.y;
}

// Overlap column x is column (left width - W + x) of the left image and column x of the right
// image; overlap row y is row y + max(D, 0) of the left and y + max(-D, 0) of the right image,
// D the right image's verticalOffset.
class Overlap {
public:
    // [0] minimum tile size (8..32), [1] iterations (2..8), then four fixed tuning values.
    static int vals[6];

    Overlap() = default;
    // A new overlap of a neighbour pair (images not owned), with its geometry.
    Overlap(PanoImage* left, PanoImage* right, bool seamBlending, int index, int count);
    ~Overlap();
    Overlap(const Overlap&) = delete;
    Overlap& operator=(const Overlap&) = delete;

    // Recomputes the geometry and the part histograms after the right image's overlapWidth or
    // verticalOffset changed; drops the tiles, the manual strip and the blend mask.
    void Reinit();
    // Adds the tiles' share of the displacement to the W x H map of two floats per cell: the
    // left side moves toward the right image's content, the right side the other way.
    void tile_warp(timageMem* map, bool leftSide, bool progress);

    std::vector<_tileoffset> tiles;
    std::vector<_tileoffset> startTiles;
    PanoImage* leftImage = nullptr;  // not owned
    PanoImage* rightImage = nullptr; // not owned
    Histogram leftPartHistogram;
    Histogram rightPartHistogram;
    int32_t width = 0;  // W
    int32_t height = 0; // H
    int32_t storedWidth = 0;
    int32_t storedOffset = 0;
    int32_t blendZoneStart = 0;
    int32_t blendZoneEnd = 0; // exclusive
    int32_t tilesDone = 0;
    int32_t tileCount = 0;
    std::vector<int32_t> selectedTiles;
    PanoImage* manualStrip = nullptr; // owned
    Histogram leftWarpedHistogram;
    Histogram rightWarpedHistogram;
    bool seamBlending = false;
    PanoImage* leftWarpedStrip = nullptr;  // owned
    PanoImage* rightWarpedStrip = nullptr; // owned
    BinaryImage* blendMask = nullptr;      // owned
    int32_t overlapIndex = 0;
    int32_t overlapCount = 0;

    // What a project file keeps of the fine-tuning; stand-in until the stitch driver lands.
    std::vector<FineTuneEntry> fineTune;
    int32_t fineTuneValues[2] = {0, 0};
    bool manualFineTune = false;                // the detail editor is open on this overlap
    std::unique_ptr<uint8_t[]> manualBlend[2]; // manual blend buffers

    bool hasManualBlend() const { return manualBlend[0] || manualBlend[1]; }
    void destroyManualBlend()
    {
        manualBlend[0].reset();
        manualBlend[1].reset();
    }

    // Stand-ins of the engine steps: each records its name (and argument) in calls.
    void WarpNBlend() { calls.push_back("WarpNBlend"); }
    void tile_preview(int tile) { calls.push_back("tile_preview " + std::to_string(tile)); }
    void manual_overlap_blend() { calls.push_back("manual_overlap_blend"); }
    void exit_manual_finetune()
    {
        manualFineTune = false;
        calls.push_back("exit_manual_finetune");
    }
    std::vector<std::string> calls;

private:
    // Frame, stored values, blend zone and part histograms.
    void computeGeometry();
};

} // namespace cbl::singlerow
