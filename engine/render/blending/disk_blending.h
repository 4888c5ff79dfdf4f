#pragma once
// The disk pyramid blender: batches of images are blended one at a time into a Laplacian
// pyramid of disk-swapped stream images; from the second batch on a seam against the blend so
// far is placed at a coarse level and spread into a blend-mask pyramid.
#include "engine/imaging/buffers/trect.h"
#include "engine/render/blending/blender.h"
#include "engine/render/blending/dither_state.h"
#include "engine/render/renderer.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace cbl::VXRenderer {

class DiskBlending : public Blender {
public:
    using Blender::Blender;
    ~DiskBlending() override;

    void update(_tFOVSection section, tTransformType type, int width, int height,
                std::vector<RenderImage>& images) override;
    bool render(StreamImage** out, std::vector<RenderImage>& images, LayerImages* layers, BlendProgress progress,
                BlendCancel cancel) override;
    int64_t memoryNeeded(std::vector<RenderImage>& images) override;

    // Appends one stream image per level firstLevel .. levels - 1: pixRGBA15 empty black, or
    // with mask pixGray8 filled with 255.
    void allocPyramid(PmdImage& pyramid, int firstLevel, bool mask);

    // Level operations; rectangles are in the pixels of the level they start on.
    void buildGaussLaplace(PmdImage* pyramid, _trect* rect);
    void buildGauss(PmdImage* pyramid, int levelCount, _trect* rect);
    void reduceLevel_mp(StreamImage* fine, StreamImage* coarse, _trect* rect, bool wrap, BlendProgress progress,
                        bool binaryAlpha);
    void buildLaplaceLevel_mp(StreamImage* fine, StreamImage* coarse, _trect* rect, laplaceType type, bool wrap,
                              BlendProgress progress, bool strict, bool toSixteenBit);
    void buildAlphaPyramid(PmdImage* maskPyramid, _trect* rect, int fromLevel);
    void buildLaplaceNMerge(_trect* rect, bool dither);
    void mergeLevels(_trect* rect, bool dither);
    // Merges columns [left, right) of one row; the generator is the row's own.
    static void mergeLine(int16_t* result, const int16_t* image, const _trect* columns, const uint8_t* mask,
                          bool dither, DitherState& state);
    void copyPyramid(PmdImage& destination, PmdImage& source);
    void sumUpPyramid(PmdImage* pyramid, bool poleAdjust, tInpaintMethod method, bool toSixteenBit);
    // sumUpPyramid; with finished set, level 0 goes in stripes, each handed to finished (rows
    // [first, end)) once the collapse is done with it.
    void sumUpPyramid(PmdImage* pyramid, bool poleAdjust, tInpaintMethod method, bool toSixteenBit,
                      const std::function<void(int first, int end)>& finished);
    void poleAdjust(StreamImage* level, double* degrees);
    template <class P> static void poleAdjustMixLine(P* row, int width, float weight);
    static void setAlphaValid(StreamImage* image);
    static void setAlphaValid(StreamImage* image, int first, int end);
    static void setAlphaInvalid(StreamImage* image);

    // Geometry rules, shared by update, memoryNeeded and render.
    static int seamLevelFor(int width, int height);
    // firstImageWidth <= 0 (degrees, or pixels for a planar output) skips the narrow-image rule.
    static int levelCount(int width, int height, int maxLevels, int minLevelSize, double firstImageWidth,
                          double panSpan);

    // Seconds per phase of the last render, for benchmarks.
    struct Timings {
        double project = 0.0;
        double pyramids = 0.0;
        double seams = 0.0;
        double merge = 0.0;
        double collapse = 0.0;
        int batches = 0;
    };
    Timings timings;

    // Sees every placed seam: the seam level's mask, the blend so far and the batch at that
    // level, and the rectangle the seam was placed in. For diagnostics and tests.
    using SeamObserver = std::function<void(StreamImage* mask, StreamImage* blend, StreamImage* batch,
                                            const _trect& rect)>;
    SeamObserver seamObserver;

    bool pairMode = false;
    int32_t maxLevels = 0;
    int32_t minLevelSize = 0;
    int32_t seamLevel = 0;
    int32_t levels = 0;
    PmdImage resultPyramid;
    PmdImage imagePyramid;
    PmdImage maskPyramid;
    PmdImage seamPyramid;
    BlendProgress progress = nullptr;

private:
    // The first image's width for the narrow-image rule, -1 without image data.
    double firstImageWidth(std::vector<RenderImage>& images, bool planarInPixels) const;
    void freePyramids();
    void halve(_trect& rect, int coarseWidth, int coarseHeight) const;
};

// Loads the sources of the first boxes in parallel, as many as 45 % of the stream budget holds.
void multithreadedPreload(std::vector<ImageBoundingBox>* boxes, std::vector<RenderImage>& images, bool feather,
                          ColorManagement* colorManagement);

// Parallel bodies of the level operations: (column block or row, job).
void reduceLevel_func(int block, void* job);
void laplaceLevel_func(int block, void* job);
void mergeLevel_func(int block, void* job);
void mergeloop(int row, void* job);

} // namespace cbl::VXRenderer
