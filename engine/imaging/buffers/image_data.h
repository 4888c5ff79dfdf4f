#pragma once
// In-memory pixel buffer: the geometry record, the row table and the pixel memory.
#include "engine/imaging/buffers/image_properties.h"
#include "engine/imaging/buffers/image_transform.h"
#include <cstdint>

namespace cbl {

class tbaseImageData : public tbaseImageProperties, public tImageTransform<tbaseImageData> {
public:
    static constexpr uint32_t kDefaultMaxBlockBytes = 32768000;

    uint32_t maxBlockBytes = kDefaultMaxBlockBytes;
    int32_t linesPerBlock = 0;
    uint32_t blockCount = 0;
    uint32_t stride = 0;
    bool blocked = false;
    unsigned char** blocks = nullptr;
    unsigned char* buffer = nullptr;

    // Allocates at once; std::bad_alloc for a width or height below 1.
    tbaseImageData(int32_t width, int32_t height, tPixelType type);
    // A copy would free the same rows twice; images are exchanged with operator= instead.
    tbaseImageData(const tbaseImageData&) = delete;
    ~tbaseImageData() override;

    // Exchanges geometry, row table and pixel memory with other; the interpolation mode
    // stays with each image. No pixel is copied.
    virtual tbaseImageData& operator=(tbaseImageData& other);

    // Allocates pixels and row table for the current size and type (contents undefined).
    // Throws std::bad_alloc; on failure the image holds no pixels.
    void init();
    // Frees pixels and row table; geometry, pixel type and stride stay.
    void freeMemory();

    bool hasPixels() const { return blocked ? blocks != nullptr : buffer != nullptr; }

    template <typename P> P* row(int32_t y) { return reinterpret_cast<P*>(rows[y]); }
    template <typename P> const P* row(int32_t y) const { return reinterpret_cast<const P*>(rows[y]); }
};

// Line provider pair through which loaders write straight into an image's rows.
// Returns null for a row the image does not have.
unsigned char* panoImgGetLine(void* image, int row);
void panoImgUnlockLine(void* image, int row);

} // namespace cbl
