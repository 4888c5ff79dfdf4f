#pragma once
// The per-line render path: for every image of a render one line renderer, chosen once for the
// image's pixel type, the destination's pixel type and the kind of rendering, that samples the
// image along a row of source positions, corrects and combines the samples with the
// destination; and the stripe-finished release of lazily loaded stream images.
#include "common/geometry_types.h"
#include "common/pixel_types.h"
#include "engine/render/render_image.h"
#include <cstdint>
#include <vector>

namespace cbl {

class RenderDestination;

// How a sample is combined with the destination pixel; any other value writes no sample.
enum tBlendMethod : int32_t {
    blendFillEmpty = 0, // only empty destination pixels are visited
    blendReplace = 1,
    blendAverage = 2,   // averagePixel
    blendAlphaOver = 3, // alphaBlend
    blendSoftSeam = 4,  // weightedAlphaBlend
};

// The stripe-finished function a render path gets; any other value gives none.
enum tstripeAction : int32_t {
    stripeKeep = 0,
    stripeReleaseDisk = 1,
    stripeReleaseMultiBand = 2,
};

// The kind of line renderer; it fixes the six flags below.
enum tmapLineType : int32_t {
    mapCorrected = 0,
    mapCorrectedDithered = 1,
    mapCorrectedDithered15 = 2,
    mapCorrectedTransparent = 3,
    mapCorrectedTransparent15 = 4,
    mapPlain = 5,
    mapBackground = 6,
    mapOpaqueBackground = 7,
};

struct tmapLineFlags {
    bool correct;     // the image's exposure correction
    bool dither;      // 8-bit samples corrected with dithering instead of the byte tables
    bool to15;        // 8- and 16-bit samples as 15-bit into 16-bit destinations
    bool fill;        // output pixels without a sample get the background pixel
    bool opaque;      // every non-empty sample made opaque
    bool transparent; // the image's transparency factor added
};
constexpr int kLineKindCount = 8;
constexpr tmapLineFlags kLineKindFlags[kLineKindCount] = {
    {true, false, false, false, false, false}, {true, true, false, false, false, false},
    {true, true, true, false, false, false},   {true, true, false, false, false, true},
    {true, true, true, false, false, true},    {false, false, false, false, false, false},
    {false, false, false, true, false, false}, {false, false, false, true, true, false},
};

// The per-render options every line renderer gets; filled by the owner, outlives the render.
struct tmapLineInfo {
    std::vector<RenderImage>* images = nullptr;
    RenderDestination* destination = nullptr;
    int32_t xOffset = 0; // output column + xOffset = destination column
    int32_t yOffset = 0; // output row + yOffset = destination row
    tBlendMethod blendMethod = blendReplace;
    // Written by the fill kinds where an output pixel has no sample, in the destination's type.
    pixRGBA8 background8{};
    pixRGBA16 background16{};
    pixRGBAHalf backgroundHalf{};
    pixRGBAFloat backgroundFloat{};
};

// points[x] is the source position of output pixel (x, row), or invalid (x = -1, third < 0).
// The context is the render path's tmapLineInfo.
using tLineRenderer = void (*)(int image, int row, int left, int right, _t2DR* points,
                               void* context);
// Called with the top row of each finished stripe.
using tStripeFinished = void (*)(int row, std::vector<RenderImage>& images);

class RenderPath {
public:
    std::vector<RenderImage>* images = nullptr; // not owned
    RenderDestination* destination = nullptr;   // not owned
    std::vector<tLineRenderer> lineRenderers;   // one per image; null where none fits
    tmapLineInfo* info = nullptr;               // handed to every line function
    tStripeFinished stripeFinished = nullptr;

    // An empty path, for owners that fill the fields themselves.
    RenderPath() = default;
    // Asks the destination for its pixel type once and picks each image's line renderer.
    RenderPath(std::vector<RenderImage>& images, RenderDestination* destination, tmapLineType kind,
               tstripeAction action, tmapLineInfo* info);
    RenderPath(const RenderPath&) = delete;
    RenderPath& operator=(const RenderPath&) = delete;

    // True when an image got no line renderer: the projection then skips it, so a render
    // that reports success must check this.
    bool hasSkippedImages() const;

    // The line renderer for a source and destination pixel type (pixRGBA15 counts as
    // pixRGBA16) and a kind; null when none exists.
    static tLineRenderer lineRendererFor(tPixelType source, tPixelType destination, int kind);

    // Both release the stream images that no stripe from row on needs; they differ only in
    // which owner installs them.
    static void stripeFinishedDB_cb(int row, std::vector<RenderImage>& images);
    static void stripeFinishedFmb_cb(int row, std::vector<RenderImage>& images);

    // The line renderers: one instance per source type, destination type and kind, compiled
    // in the render_path_to*.cpp files.
    template <class Src, class Dst, bool Correct, bool Dither, bool To15, bool Fill, bool Opaque,
              bool Transparent>
    static void mapLine(int image, int row, int x0, int x1, _t2DR* coords, void* info);
};

// The seed of a dithered run: mixed from the image's index in the list, the row and the
// run's first column, so the dither does not depend on which worker renders the run.
inline uint32_t ditherSeed(int image, int row, int x0)
{
    uint64_t z = (uint64_t(uint32_t(image)) << 42) ^ (uint64_t(uint32_t(row)) << 21) ^ uint64_t(uint32_t(x0));
    z += 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return uint32_t(z ^ (z >> 31));
}

} // namespace cbl
