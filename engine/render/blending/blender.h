#pragma once
// The final blenders' common base: the option record the documents fill, the next batch of
// source images, and the conversion of a finished stream image into an in-memory image.
#include "common/geometry_types.h"
#include "common/pixel_types.h"

#include <cstdint>
#include <vector>

namespace cbl {

class ColorManagement;
class LayerImages;
class PanoImage;
class RenderImage;

// What happens to pixels no source image reached.
using tInpaintMethod = int32_t;
constexpr tInpaintMethod inpaintFillColour = 1;  // paint them with the fill colour
constexpr tInpaintMethod inpaintInterpolate = 2; // interpolate them from their surroundings

namespace VXRenderer {

class ReadyRows;
class StreamImage;

// An image pyramid, level 0 the finest; the owner deletes the level images.
using PmdImage = std::vector<StreamImage*>;

// What an expand kernel does with the finer level.
enum laplaceType : int32_t {
    laplaceSubtract = 0,      // build a Laplacian level
    laplaceAdd = 1,           // collapse
    laplaceReplace = 2,
    laplaceSubtractMerge = 3, // subtract and merge into the result
    laplaceFillAdd = 4,       // fill empty pixels, then add
};

// Filled by the creator of a blender; read by the blenders and the hole filling.
struct BlenderOptions {
    bool optimizeSeams = false;
    bool batching = true;
    int32_t batchSize = 10000;
    tPixelType pixelType = tPixelType::pixRGBA15;
    bool approximateMapping = false;
    tInpaintMethod inpaintMethod = 0;
    uint16_t fillColour[4] = {0, 0, 0, 0}; // a pixRGBA16 pixel: blue, green, red, alpha
    ColorManagement* colorManagement = nullptr; // not owned
    int32_t minLevelSize = 20;
    bool strictWeights = false;
    bool preloaded = false;
    bool striped = true;
    // Rows a stripe of the multi-band blenders: every stripe of every batch is a parallel loop
    // per pyramid pass, so tall stripes keep the workers busy; the result does not depend on it.
    int32_t stripeHeight = 256;
    bool poleRows = true;
    bool poleSmoothing = true;
};

using BlendProgress = void (*)(int done, int total);
using BlendCancel = int (*)();

class Blender {
public:
    explicit Blender(BlenderOptions* options) : options(options) {}
    virtual ~Blender();
    Blender(const Blender&) = delete;
    Blender& operator=(const Blender&) = delete;

    virtual void update(_tFOVSection section, tTransformType type, int width, int height,
                        std::vector<RenderImage>& images) = 0;
    // True with the finished panorama in *out (the caller owns it); false with *out null.
    virtual bool render(StreamImage** out, std::vector<RenderImage>& images, LayerImages* layers,
                        BlendProgress progress, BlendCancel cancel) = 0;
    // Bytes of temporary disk space the render needs.
    virtual int64_t memoryNeeded(std::vector<RenderImage>& images) = 0;
    // Moves the next batch of images not yet taken into pipeline, each carrying its index
    // in images; with hub set the batch starts with the most connected remaining image.
    // With every image taken the pipeline is left empty.
    virtual void fillRenderPipeline(std::vector<RenderImage>& pipeline, std::vector<RenderImage>& images,
                                    bool hub);

    // Converts rows rows of a finished stream image; a null target gives a new image of the
    // given type, a target keeps its own type. Column j takes source column (j - shift)
    // modulo the width. Every result pixel is opaque. Null for a null source.
    static PanoImage* streamToPanoImage(StreamImage* source, tPixelType type, int rows, PanoImage* target,
                                        int shift);

    // Draws the layer images over a good result with their render positions. The layer code sits
    // above the blenders, so the document installs it; null draws nothing.
    using LayerDrawer = void (*)(LayerImages* layers, StreamImage* result, const _tFOVSection& section,
                                 tTransformType type, bool wrap);
    static LayerDrawer drawLayers;

    // Per pyramid level the steepness of the alpha transition.
    static float _stretchLevels[18];

    BlenderOptions* options = nullptr; // not owned
    bool failed = false;               // a stream image of the render failed; never cleared
    _tFOVSection section;              // degrees
    int32_t width = 0;
    int32_t height = 0;
    tTransformType type = transSpherical;
    bool wrap = false;
    int32_t remaining = 0; // images not yet taken into a batch
    bool* taken = nullptr; // one entry per image of the current render; owned
    // Told of the result's rows as they become final, for a writer beside the render; not
    // owned. With it set, render draws no layers: they would change rows already written.
    ReadyRows* readyRows = nullptr;

protected:
    // Start of a render over count images: all of them remain, none is taken.
    void beginBatches(int count);
    // The output closes horizontally.
    static bool closesHorizontally(const _tFOVSection& section);
};

} // namespace VXRenderer
} // namespace cbl
