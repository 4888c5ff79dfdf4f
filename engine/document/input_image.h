#pragma once
// Minimal input image: only the projection record and the sizes of its three image
// versions, which the renderer reads. The document model replaces this with the full record.
#include "engine/geometry/image_projection.h"
#include "engine/imaging/image_properties.h"
#include <cstdint>

namespace cbl {

// Which version of an input image a render uses: 2 as loaded, 1 the working copy,
// anything else the thumbnail.
using tInputSize = int32_t;

class InputImage {
public:
    tImageProjection projection;
    tImageDimension loadedSize;
    tImageDimension workingSize;
    tImageDimension thumbnailSize;

    const tImageDimension& dimension(tInputSize size) const
    {
        return size == 2 ? loadedSize : size == 1 ? workingSize : thumbnailSize;
    }
};

} // namespace cbl
