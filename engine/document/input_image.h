#pragma once
// Minimal input image: the projection record, the sizes of its three image versions, which
// the renderer reads, and the versions themselves with the mask, which render images sample.
// The document model replaces this with the full record.
#include "engine/geometry/image_projection.h"
#include "engine/imaging/buffers/image_properties.h"
#include "engine/imaging/buffers/mask.h"
#include "engine/imaging/editing/pano_image.h"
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

    // The three versions; any may be null. Not owned by this stand-in.
    PanoImage* loadedImage = nullptr;
    PanoImage* workingImage = nullptr;
    PanoImage* thumbnailImage = nullptr;
    Mask mask;

    InputImage() = default;
    InputImage(const InputImage&) = delete;
    InputImage& operator=(const InputImage&) = delete;

    const tImageDimension& dimension(tInputSize size) const
    {
        return size == 2 ? loadedSize : size == 1 ? workingSize : thumbnailSize;
    }

    PanoImage* image(tInputSize size) const
    {
        return size == 2 ? loadedImage : size == 1 ? workingImage : thumbnailImage;
    }
};

} // namespace cbl
