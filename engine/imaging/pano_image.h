#pragma once
// The engine's editable image. Minimal for now: an in-memory image with its profile; backups,
// reloading and the derived images come with their own code.
#include "engine/imaging/base_image.h"

namespace cbl {

class PanoImage : public BaseImage {
public:
    using BaseImage::BaseImage;
};

} // namespace cbl
