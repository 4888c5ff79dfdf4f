// Rendering a stitched single-row document at output resolution.
#include "engine/singlerow/panorama_single_row.h"

#include <algorithm>

namespace cbl::singlerow {

int PanoramaSingleRow::RenderDiskImage(StreamImage** out, bool)
{
    if (out)
        *out = nullptr;
    return -1;
}

int PanoramaSingleRow::RenderSingleRow(StreamImage** out, _tmapping*, int, tInterpolationMode, bool)
{
    if (out)
        *out = nullptr;
    return -1;
}

bool PanoramaSingleRow::render()
{
    delete panoImage;
    panoImage = new PanoImage(std::max(1, docWidth), std::max(1, docHeight), tPixelType::pixRGBA8);
    renderedCrop = crop;
    renderedPanShift = panShift;
    status->stitchState = 12;
    return true;
}

void PanoramaSingleRow::renderToDisk(FormatEntry, _FormatRecord*, int64_t* result, AfterRender, bool)
{
    if (result)
        *result = 0;
}

} // namespace cbl::singlerow
