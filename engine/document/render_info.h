#pragma once
// Where the values of the last multi-row render sit in the status record's renderInfo.
#include "engine/document/panorama_status.h"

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

} // namespace cbl
