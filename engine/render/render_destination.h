#pragma once
// Row targets that renderers and colour conversions write through. Each wraps a raster it
// does not own; destinations are small stack objects and are never deleted through the base.
#include "common/pixel_types.h"

#include <cstdint>

class QImage;

namespace cbl {

class RenderDestination {
public:
    virtual void renderLine(int, int, int) = 0;
    virtual int bpp() = 0;
    virtual tPixelType pixelType() = 0;
    virtual uint8_t* getLine(int row, bool flag) = 0;
    virtual void unlockLine(int row) = 0;
    virtual int width() = 0;
    virtual int height() = 0;

protected:
    ~RenderDestination() = default;
};

class RenderInQImage final : public RenderDestination {
public:
    QImage* image = nullptr;

    explicit RenderInQImage(QImage* img) : image(img) {}
    void renderLine(int, int, int) override {}
    int bpp() override;
    tPixelType pixelType() override;
    uint8_t* getLine(int row, bool) override;
    void unlockLine(int) override {}
    int width() override;
    int height() override;
};

// A caller's 8-bit BGRA buffer.
class RenderInByteArray final : public RenderDestination {
public:
    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t stride = 0; // bytes from one row to the next
    uint8_t* pixels = nullptr;

    RenderInByteArray(int32_t w, int32_t h, int32_t rowStride, uint8_t* data)
        : width_(w), height_(h), stride(rowStride), pixels(data)
    {
    }
    void renderLine(int, int, int) override {}
    int bpp() override { return 4; }
    tPixelType pixelType() override { return tPixelType::pixRGBA8; }
    uint8_t* getLine(int row, bool) override { return pixels + static_cast<intptr_t>(row) * stride; }
    void unlockLine(int) override {}
    int width() override { return width_; }
    int height() override { return height_; }
};

} // namespace cbl
