#pragma once
// The image thumbnails of multi-row documents. For now only the edge length the settings keep.
namespace cbl {

class ThumbnailRenderer {
public:
    static int thumbSize; // pixels, 32..512
};

} // namespace cbl
