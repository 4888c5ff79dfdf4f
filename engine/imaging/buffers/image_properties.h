#pragma once
// Geometry record shared by in-memory and disk-streamed images.
#include "common/pixel_types.h"
#include <cstdint>

namespace cbl {

class tbaseImageProperties {
public:
    int32_t width = 0;
    int32_t height = 0;
    double centreX = 0.0;
    double centreY = 0.0;
    int32_t minSide = 0;
    double halfDiagonal = 0.0;
    double inverseHalfDiagonal = 0.0;
    int32_t bytesPerPixel = 0;
    int32_t channels = 0;
    tPixelType pixelType = tPixelType::pixRGBA8;
    int32_t imageKind = 0; // 0 in memory, 1 disk-streamed

    tbaseImageProperties() = default;
    tbaseImageProperties(const tbaseImageProperties&) = delete;
    virtual ~tbaseImageProperties() = default;

    // Exchanges the geometry of the two records; no copy is ever made.
    virtual tbaseImageProperties& operator=(tbaseImageProperties& other);

    // Stores the size and recomputes the five derived values together.
    void setSize(int32_t w, int32_t h);
    // Stores the pixel type and looks up bytes per pixel and channels.
    void setPixelType(tPixelType type);
};

// The size record of one image version, as the geometry code reads it.
using tImageDimension = tbaseImageProperties;

} // namespace cbl
