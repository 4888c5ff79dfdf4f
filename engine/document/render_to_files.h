#pragma once
// The state of rendering a panorama image by image into layers (layered output files),
// shared by both document kinds; one such render at a time.
#include "engine/imaging/stream/layer_lines.h"
#include "engine/render/render_image.h"

#include <cstdint>
#include <vector>

namespace cbl {

namespace VXRenderer {
class Blender;
class StreamImage;
} // namespace VXRenderer

struct ExportLayers {
    struct Render2Files {
        _SimpleImage target;                            // the current layer target
        void* singleRowState = nullptr;                 // the single-row engine's
        int32_t width = 0;                              // of the panorama
        int32_t height = 0;
        void** perImageArrays = nullptr;                // the single-row engine's; null here
        VXRenderer::StreamImage* layerTarget = nullptr; // owned between Init and Exit
        VXRenderer::Blender* blender = nullptr;         // the single-row engine's
        VXRenderer::StreamImage* panoramaCopy = nullptr; // owned between Init and Exit
    };
    static Render2Files render2f;
};

// One render image per connected image, built by InitRenderToFiles.
extern std::vector<RenderImage> layerBlendImages;

} // namespace cbl
