#pragma once
// A document whose layers are made up, for the layered-file run: layer i is a pattern in a
// 15-bit stream image, the panorama a pattern of its own. While the layers render the
// panorama is parked, as the real documents do, and comes back when the render state is
// released. Needs an initialised stream manager.
#include "engine/document/panorama_options.h"
#include "engine/document/panorama_status.h"
#include "engine/imaging/metadata/panorama_metadata.h"
#include "engine/imaging/stream/stream_image.h"
#include "engine/singlerow/panorama_single_row.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace vxtest {

struct LayerDocumentRecords {
    cbl::PanoramaStatus statusRecord;
    cbl::PanoramaOptions optionsRecord;
    cbl::PanoramaMetadata metadataRecord;
};

class LayerDocument : private LayerDocumentRecords, public cbl::singlerow::PanoramaSingleRow {
public:
    // deep: the first input image has 8 bytes per pixel (16-bit layers).
    LayerDocument(int layers, int layerWidth, int layerHeight, int panoWidth, int panoHeight, bool deep,
                  cbl::tPixelType panoType = cbl::tPixelType::pixRGBA8);
    ~LayerDocument() override;

    // The stream pixel (B, G, R 0 .. 32767, A transparency) of layer i at (x, y).
    static std::array<uint16_t, 4> layerPixel(int layer, int x, int y);
    // The row of layer i as the file gets it: colours scaled, alpha as opacity.
    std::vector<uint8_t> fileRow(int layer, int y, bool sixteen) const;

    bool InitRenderToFiles(cbl::_SimpleImage* target, int* width, int* height, bool layer16bit,
                           bool layerinv) override;
    bool RenderToFile(int index, cbl::_SimpleImage* target) override;
    void ExitRenderToFiles() override;
    int renderToFilesLayers() const override { return renderable < 0 ? int(images.size()) : renderable; }

    int layerWidth, layerHeight;
    int failAt = -1;            // RenderToFile of this layer fails
    int renderable = -1;        // layers it renders (as a multi-row document without its unconnected images); -1 all
    bool failByThrowing = false; // ... by throwing
    bool failByFlag = false;     // ... by reporting success with ExportLayers::render2f.layerFailed set
    bool dropPanorama = false;  // the release leaves no panorama
    int initCalls = 0, renderCalls = 0, exitCalls = 0;
    int exitRound = -1;         // the pass counter when the render state was released
    std::vector<int> rendered;  // layer indices in the order rendered
    std::unique_ptr<cbl::VXRenderer::StreamImage> target; // the layer target, kept for its lock counts

    // Every slot's lock count of every block of the layer target is 0.
    bool targetUnlocked() const;

private:
    cbl::PanoImage* parked = nullptr;
};

} // namespace vxtest
