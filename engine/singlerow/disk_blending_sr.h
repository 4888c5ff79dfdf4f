#pragma once
// The single-row engine's use of the disk pyramid blender: the multi-band blend of one overlap
// strip of two working images, and the pyramids of a whole output section that the renders
// fill from the source images along the render mapping.
#include "engine/imaging/buffers/interpolation_mode.h"
#include "engine/interpolation/corner_mapping.h"
#include "engine/render/blending/disk_blending.h"

#include <cstdint>
#include <memory>

namespace cbl {
class BinaryImage;
class PanoImage;
} // namespace cbl

namespace cbl::singlerow {

class Overlap;
class PanoramaRecalc;

class DiskBlendingSR : public VXRenderer::DiskBlending {
public:
    using StreamImage = VXRenderer::StreamImage;
    using BlenderOptions = VXRenderer::BlenderOptions;

    // Two working images of the same depth and their overlap strips (same size, each in its
    // image's own coordinates); sets the options' strictWeights.
    DiskBlendingSR(PanoImage* left, PanoImage* right, _trect* leftRect, _trect* rightRect,
                   BlenderOptions& options);
    // An output section; allocates no levels.
    DiskBlendingSR(_tFOVSection section, tTransformType type, int width, int height, bool wrap,
                   BlenderOptions& options);
    ~DiskBlendingSR() override;

    // Blends the strip into both images and fades the left image's transparency across it.
    // Returns the seam (set bits: the left image keeps the pixel), owned by the caller; null for
    // a strip without extent or images it cannot blend, which are then left unchanged.
    BinaryImage* overlapBlend();

    // Level counts: one level below m in either direction, at most 30.
    static int levelCountFor(int width, int height, int minSize);

    // Level helpers; each works on whole rows of the level and is public for the renders.
    static void copy2pyramid(PanoImage* image, StreamImage* level, _trect* rect);
    // Marks one side's border column and half of its top and bottom rows empty; the old
    // transparencies, 2c + 2h words in marking order (c = (width - 1) / 2).
    static std::unique_ptr<uint16_t[]> setInvalidEdge(StreamImage* level, bool rightSide);
    static void resetInvalidEdge(StreamImage* level, bool rightSide, const uint16_t* saved);
    static void maskBlur(StreamImage* mask);

    // Steps of overlapBlend, separate so that each can be checked on its own.
    // Coverage codes near the strip's ends: only the left image in the left band, only the
    // right image in the right band, so the seam leaves through the top and bottom edges.
    static void markEndBands(StreamImage* codes, int band);
    // The band width at the seam level: two coarse pixels of the levels above, at most
    // half the code image's width less one.
    static int endBandWidth(int pyramidLevels, int seamLevel, int codeWidth);
    // Every row of the mask: 255 in the first column, 0 in the last, a smooth step between.
    static void edgeRamp(StreamImage* mask);
    // Expands every mask level into the finer one with the split 1-4-6-4-1 kernel, dithered
    // by a generator per level and row; values 0 .. 254.
    static void smoothMask(VXRenderer::PmdImage& masks);
    // Level 0 colours into both images, the left image's transparency from the mask.
    static void writeBack(StreamImage* level, StreamImage* mask, PanoImage* left, PanoImage* right,
                          const _trect& leftRect, const _trect& rightRect);

    // Fills level 0 of a section pyramid from one re-warped image along the render mapping,
    // rows in parallel. table: 16-bit exposure table or null.
    void map2pyramid(PanoImage* image, StreamImage* level, _tmapping* mapping, const uint16_t* table,
                     PanoramaRecalc* rewarp, void (*progress)(int, int));
    // The same from an in-memory image sampled directly, serially; halve maps to 15 bits.
    static void map2pyramidSingle(PanoImage* image, StreamImage* level, _tmapping* mapping, tInterpolationMode mode,
                                  const uint16_t* table, bool halve);
    // The overlap's blend mask into a mask level along the mapping; scale is the working scale.
    static void mapBinary2Alpha(Overlap* overlap, StreamImage* maskLevel, _tmapping* mapping, bool invert,
                                double scale);

    _trect* leftRect = nullptr;      // not owned
    _trect* rightRect = nullptr;     // not owned
    PanoImage* leftImage = nullptr;  // not owned
    PanoImage* rightImage = nullptr; // not owned

    // Deletes every level of the four pyramids.
    void deleteLevels();
};

// The record every mapline call of one map2pyramid reads.
struct _mapline_record {
    _tmapping* mapping;
    double leftStepX, leftStepY; // per row along the left edge
    double positionX, positionY; // the image's panorama position, full resolution
    double topStepX, topStepY;   // per column along the top edge
    double bottomStepX, bottomStepY;
    double maxX, maxY;
    int32_t width, height; // the mapping's
    const uint16_t* table;
    PanoramaRecalc* rewarp;
    PanoImage* image;
    VXRenderer::StreamImage* level;
};

// Row body of map2pyramid and its progress body.
void mapline(int row, void* record);
void mapproc(int done, int total);
extern void (*_map_progfunc)(int, int);

} // namespace cbl::singlerow
