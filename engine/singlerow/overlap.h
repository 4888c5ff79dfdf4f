#pragma once
// The common strip of two neighbouring working images of a single-row panorama: its frame,
// the histograms of both parts, the detail tiles and their displacement field, the blend zone
// and the blend mask the renderer reads.
#include "common/geometry_types.h"
#include "common/trect.h"
#include "engine/imaging/buffers/histogram.h"
#include "engine/render/blending/blender.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace cbl {
class BinaryImage;
class PanoImage;
class timageMem;
} // namespace cbl

namespace cbl::singlerow {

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

    // Detail alignment from scratch: tileCount, then the recursive search over the whole
    // overlap; a failure inside keeps the tiles found so far. Clears the right image's blended.
    void alignDetails(bool progress);
    // Tiles the recursion will produce with the current vals: a power of two.
    int expectedTileCount() const;
    // Splits rect while it is large enough and the depth allows, else refines offset by steps
    // of step / 2 down to 1 and appends the tile.
    void finetune_rek(_trect rect, tpoint offset, int step, int depth, bool progress);
    // Coarse offset search of one half, then its recursion.
    void finetune_quarter(_trect rect, tpoint offset, int depth, bool splitVertical, bool progress);

    // Samples source's overlap part along the map into strip (W x H) and copies it back.
    void warp_overlap(PanoImage* source, PanoImage* strip, timageMem* map, bool leftSide, bool progress);
    // Histograms of both warped strips over the positions valid in both.
    void do_overlapping_hist(PanoImage* left, PanoImage* right);
    struct Strips {
        std::unique_ptr<PanoImage> left, right;
    };
    // Both parts warped half-way toward each other; the warped strips come back.
    Strips warpBoth(bool progress, bool histograms);
    // The options of an overlap blend: seams optimised only for zones wider than 24 columns.
    static VXRenderer::BlenderOptions blendOptions(bool seamBlending, int zoneWidth);
    // Blends the zone in both images, keeps the seam as blendMask and empties each image
    // beyond its side of the zone.
    void multiband_overlap_blend();
    // Warps and blends once; nothing while the right image is blended.
    void WarpNBlend(bool = false);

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

    // Manual editing. The left image's overlap columns are marked while fine-tuning by
    // toggling the high bits of their transparency; a second toggle restores them.
    void toggleOverlapMark();
    // Draws tile t into the right image: both images where they overlap, the right one where
    // the left one is empty.
    void tile_preview(unsigned t);
    // Puts the right image's columns back, unmarks the left image, warps and blends again.
    void exit_manual_finetune();
    // Copies the kept warped strips into both images and blends the zone again.
    void manual_overlap_blend();
    bool keepsWarpedStrips() const { return leftWarpedStrip || rightWarpedStrip; }
    void deleteWarpedStrips();

private:
    // Frame, stored values, blend zone and part histograms.
    void computeGeometry();
    int brightnessShift() const;
    // Moves the rows of the tile rectangles by the vertical offset.
    void verticalAdjust(_trect& leftRect, _trect& rightRect) const;
};

} // namespace cbl::singlerow
