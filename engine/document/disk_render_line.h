#pragma once
// The rows of a render that renderToDisk hands to a format plug-in, converted one at a time
// into the plug-in's layout; shared by both document kinds.
#include "common/pixel_types.h"

#include <cstdint>

namespace cbl {

namespace VXRenderer {
class StreamImage;
}

struct DiskRenderRecord {
    VXRenderer::StreamImage* stream = nullptr;
    int32_t width = 0;
    tPixelType pixelType = tPixelType::pixRGBA8; // 16-bit rows for pixRGBA16, 8-bit otherwise
    unsigned char* line = nullptr;               // one row of pixelType, owned by the caller
};

// Row of the record's stream converted into its line, alpha 0 (opaque); a row outside the
// image gives a zeroed line and leaves the stream alone. Null without a line.
unsigned char* diskRenderLine(const DiskRenderRecord& record, int row);

// The plug-in row layout for an output pixel type: 16-bit stays, everything else is 8-bit.
inline tPixelType pluginPixelType(tPixelType t) { return t == tPixelType::pixRGBA16 ? t : tPixelType::pixRGBA8; }

} // namespace cbl
