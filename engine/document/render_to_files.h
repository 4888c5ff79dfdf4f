#pragma once
// The state of rendering a panorama image by image into layers (layered output files),
// shared by both document kinds; one such render at a time.
#include "engine/imaging/stream/layer_lines.h"
#include "engine/render/render_image.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace cbl {

class PanoramaBase;

namespace VXRenderer {
class StreamImage;
} // namespace VXRenderer

namespace singlerow {
class DiskBlendingSR;
class PanoramaRecalc;
} // namespace singlerow

struct ExportLayers {
    struct Render2Files {
        _SimpleImage target;                            // the current layer target
        singlerow::PanoramaRecalc* rewarp = nullptr;    // single-row only; owned between Init and Exit
        int32_t width = 0;                              // of the panorama
        int32_t height = 0;
        // Single-row only: one 16-bit exposure table (65536 entries) per image, or none.
        std::vector<std::unique_ptr<uint16_t[]>> exposureTables;
        VXRenderer::StreamImage* layerTarget = nullptr; // owned between Init and Exit
        singlerow::DiskBlendingSR* blender = nullptr;   // single-row only: the output section; owned
        VXRenderer::StreamImage* panoramaCopy = nullptr; // owned between Init and Exit
        PanoramaBase* owner = nullptr;                  // the document whose export this is
        // The last rendered layer lost pixels to the swap files; the exports must not write it.
        bool layerFailed = false;
    };
    static Render2Files render2f;
};

// A stream image made and registered by the creation sequence, for the layer targets and the
// parked panorama.
std::unique_ptr<VXRenderer::StreamImage> newRegisteredStream(int width, int height, tPixelType type, int fillMode);

// One render image per connected image, built by InitRenderToFiles.
extern std::vector<RenderImage> layerBlendImages;

} // namespace cbl
