// What the matcher needs of input images, which live above it.
#include "engine/document/input_image.h"
#include "engine/features/feature_match.h"

namespace cbl::VXMatching {

int imageCount(const InputImages& images)
{
    return int(images.size());
}

} // namespace cbl::VXMatching
