#pragma once
// A user mask: the bitmap of pixels to leave out of the panorama, and its uses on images.
#include "engine/imaging/buffers/binary_image.h"
#include "engine/imaging/buffers/image_data.h"

namespace cbl {

class Mask {
public:
    BinaryImage* bitmap = nullptr; // owned; null when the image has no mask

    Mask() = default;
    // Copies would free the same bitmap twice; use copy().
    Mask(const Mask&) = delete;
    Mask& operator=(const Mask&) = delete;
    ~Mask();

    // Replaces this mask's bitmap with a copy of other's (none when other has none).
    void copy(const Mask& other);

    // Writes the mask into the image's transparency: set bits empty, all others opaque.
    // Earlier transparency is lost; colours are not touched.
    void apply(tbaseImageData* image) const;

    // A new bitmap (owned by the caller) marking the image's empty pixels, or null when
    // it has none.
    static BinaryImage* extract(tbaseImageData* image);

    // Feathered alpha: opacity rises with the distance to excluded pixels and the image
    // border. Without a bitmap a fixed vignette is written instead.
    void createAlphaBlendChannel(tbaseImageData* image) const;
};

} // namespace cbl
