#pragma once
// Destination over a caller's 8-bit BGRA buffer (project thumbnail, 3-D view).
#include "engine/imaging/destinations/render_destination.h"

#include <cstdint>

namespace cbl {

class RenderInByteArray final : public RenderDestination {
public:
    RenderInByteArray(int32_t w, int32_t h, int32_t rowStride, unsigned char* data)
        : width_(w), height_(h), stride(rowStride), pixels(data)
    {
    }

    // Field names carry a trailing underscore: width() and height() are the slots.
    int32_t width_;
    int32_t height_;
    int32_t stride; // bytes from one row to the next
    unsigned char* pixels; // row 0; not owned

    void renderLine(int, int, int) override {}
    int bpp() override { return 4; }
    tPixelType pixelType() override { return tPixelType::pixRGBA8; }
    unsigned char* getLine(int row, bool) override { return pixels + static_cast<intptr_t>(row) * stride; }
    void unlockLine(int) override {}
    int width() override { return width_; }
    int height() override { return height_; }
};

} // namespace cbl
