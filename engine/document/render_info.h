#pragma once
// Where the values of the last render sit in the status record's renderInfo.
#include "engine/document/panorama_status.h"
#include "engine/imaging/editing/single_row_image.h"

#include <cstddef>

#include <cstdint>

namespace cbl {

struct RenderInfoLayout {
    int32_t zero;
    double section[4]; // the output section, unclamped
    double scale;
    int32_t cylindrical;
    uint8_t valid;
};
static_assert(sizeof(RenderInfoLayout) <= sizeof(PanoramaStatus::renderInfo));

// The same record of a single-row render; its valid byte sits where the multi-row one does,
// so that clearing it works for both kinds.
struct SingleRowRenderInfo {
    int32_t shift;      // the pan shift, working pixels
    int32_t projection; // the output projection setting
    double scale;       // the output scale
    uint8_t unused[36];
    uint8_t valid;
    uint8_t unused2[3];
    _tRotatedRect crop; // working-scale panorama pixels
};
static_assert(offsetof(SingleRowRenderInfo, valid) == offsetof(RenderInfoLayout, valid));
static_assert(sizeof(SingleRowRenderInfo) <= sizeof(PanoramaStatus::renderInfo));

// After the images moved: the render panel recomputes its crop, the image manager's optimise
// button is no longer urged, and the values of the last render no longer fit.
inline void markRealigned(PanoramaStatus& status)
{
    status.alignmentChanged = true;
    status.parametersChanged = false;
    status.renderInfo[offsetof(RenderInfoLayout, valid)] = 0;
}

} // namespace cbl
