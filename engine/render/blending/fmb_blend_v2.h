#pragma once
// The default multi-band blender: batches of images that do not overlap are drawn stripe by
// stripe into a stripe-high working pyramid, whose Laplacian levels are merged into the
// disk-swapped result pyramid by their alphas; the result is collapsed at the end.
#include "engine/render/blending/blender.h"
#include "engine/render/blending/fmb_blend.h"
#include "engine/render/blending/ready_rows.h"
#include "engine/render/render_image.h"
#include "engine/render/renderer.h"

#include <cstdint>
#include <vector>

namespace cbl::VXRenderer {

class Projection;

struct FmbV2LevelData : FmbLevelData {
    bool poleFirst = false;     // the first row pair is a pole pair
    bool poleLast = false;      // the last row, when it is even, is a pole row
    float poleFirstRows = 0.0f; // bands of the next coarser level smoothed before the collapse expands it
    float poleLastRows = 0.0f;
    float unusedBand = 0.0f;
};

struct FmbV2Params {
    int32_t levels = 0;
    std::vector<FmbV2LevelData> levelData;
    int32_t rowFirst = 0;
    int32_t rowEnd = 0;
    std::vector<RenderImage> images; // the batch's own working copies
    Projection* projection = nullptr; // owned; null in the collapse record
    ReadyRows* ready = nullptr;       // the collapse's final rows go there; not owned
    // A copy shares the level rows, accumulators and projection of the original.
};

// Ascending by top row.
bool _boundingBoxes_cmpv2(const ImageBoundingBox& a, const ImageBoundingBox& b);

class FmbBlendV2 : public Blender {
public:
    using Blender::Blender;
    ~FmbBlendV2() override;

    void update(_tFOVSection section, tTransformType type, int width, int height,
                std::vector<RenderImage>& images) override;
    bool render(StreamImage** out, std::vector<RenderImage>& images, LayerImages* layers, BlendProgress progress,
                BlendCancel cancel) override;
    int64_t memoryNeeded(std::vector<RenderImage>& images) override;

    // Deletes the batches' owned stream images, render images, projections and level rows.
    void freeAllFmbProjections();
    // Loads the sources the stripe [stripeStart, stripeEnd) is about to need, in parallel.
    void multithreadedPreload(int stripeStart, int stripeEnd);

    // The level count for an output, given the first image's width (degrees, or pixels for a
    // planar output) and the pan span; imageWidth <= 0 skips the lowering for narrow images.
    static int levelCount(int width, int height, bool wrap, int minLevelSize, double imageWidth, double panSpan);

    static void createLevelData(FmbV2Params& params, PmdImage& working, PmdImage& result, _trect& rect, int levels,
                                laplaceType type, bool wrap, BlenderOptions& options, bool poleSmoothing,
                                bool poleRows, const _tFOVSection* section);
    static void freeLevelData(FmbV2Params& params);
    static void reduceExpandStripe(int first, int end, FmbV2Params& params, int level);
    static void shift(int first, int end, FmbV2Params& params, int level);
    static void expandStripeRek(int first, int end, FmbV2Params& params, int level, BlendProgress progress,
                                BlendCancel cancel, bool& canceled, BlenderOptions& options);
    static void expandTile(int tile, int first, int end, const FmbV2LevelData& record, _trect& region, int tileWidth);

    static void writeExpandedPixel(pixRGBA15& p, const _GPixelF& e, const FmbV2LevelData& record, pixRGBA15& d);
    static void writeExpandedPixel(pixRGBAHalf& p, const _GPixelF& e, const FmbV2LevelData& record, pixRGBAHalf& d);
    static void writeExpandedPixel(pixRGBAFloat& p, const _GPixelF& e, const FmbV2LevelData& record, pixRGBAFloat& d);
    static void mergePixel(const pixRGBA15& s, pixRGBA15& d, const FmbV2LevelData& record);
    static void mergePixel(const pixRGBAHalf& s, pixRGBAHalf& d, const FmbV2LevelData& record);
    static void mergePixel(const pixRGBAFloat& s, pixRGBAFloat& d, const FmbV2LevelData& record);
    // Pole-band smoothing of one row: nearly transparent pixels move towards the row's mean.
    static void interpolateGapsInLine(pixRGBA16* row, int count, float strength);
    static void interpolateGapsInLine(pixRGBAHalf* row, int count, float strength);
    static void interpolateGapsInLine(pixRGBAFloat* row, int count, float strength);

    // What the kernels shared with the hole filling need to know of this engine.
    static constexpr float kEmptyWindowColour = 0.0f;
    static bool poleRow(const FmbV2LevelData& record, int row)
    {
        return (record.poleFirst && row <= 1) ||
               (record.poleLast && row == record.height - 1 && ((record.height - 1) & 1) == 0);
    }

    // Seconds spent in the phases of the last render, wall and process CPU, for benchmarks.
    struct Timings {
        double preload = 0.0; // the sources loaded ahead of the stripes
        double draw = 0.0;
        double reduceMerge = 0.0;
        double collapse = 0.0;
        double prepare = 0.0; // the batches' projections and level records, the working levels' clears
        double preloadCpu = 0.0;
        double drawCpu = 0.0;
        double reduceMergeCpu = 0.0;
        double collapseCpu = 0.0;
        double prepareCpu = 0.0;
        size_t batches = 0;
    };
    Timings timings;
    // The timings of the last render of any instance: the document's blender is gone once the
    // render returns.
    static Timings lastTimings;

    int32_t levels = 0;
    PmdImage resultPyramid;
    PmdImage stripePyramid;
    std::vector<FmbV2Params> batches;
    std::vector<ImageBoundingBox> boundingBoxes;
    BlendProgress progress = nullptr;
    BlendCancel cancel = nullptr;
    bool renderCanceled = false;

private:
    int levelsFor(std::vector<RenderImage>& images, bool forRender) const;
    void freePyramids();
    bool canceledNow();
    size_t preloadCursor = 0;
};

} // namespace cbl::VXRenderer
