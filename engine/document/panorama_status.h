#pragma once
// The workflow state of one document, kept by its project.
#include <cstdint>

namespace cbl {

struct PanoramaStatus {
    int32_t documentNumber = -1;  // number of the document window; part of temporary file names
    int32_t saveFormatId = -1;    // format plug-in chosen for saving, -1 none
    bool firstImageReady = false; // gate of the parallel image load
    bool hasProjectFile = false;
    bool modified = false;
    bool rendered = false;
    uint8_t reserved0 = 0;
    bool alignmentChanged = false;
    uint8_t reserved1[2] = {};
    uint8_t renderInfo[120] = {}; // size, section and crop of the last render
    // Single-row: the project uses the image-comparison alignment and its warp model. Older
    // projects bring it from their header; a fresh stitch clears it.
    bool singleRowState = false;
    bool parametersChanged = false;
    uint8_t reserved2[2] = {};
    int32_t stitchState = 0;      // 0 empty, 1 loaded; the engines set the higher states
    int32_t mainView = 0;
    int32_t categoryFlags = 1;
    bool autoLensChosen = false;  // the presets chose a fisheye for a short focal length once; not stored
};

} // namespace cbl
