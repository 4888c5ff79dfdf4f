#pragma once
// Destination over a disk-streamed image (blenders, per-file renders, cube faces). A row
// stays resident from getLine to unlockLine through the stream image's per-slot counters.
#include "engine/imaging/destinations/render_destination.h"
#include "engine/imaging/stream/stream_image.h"

namespace cbl {

class RenderInStreamImage final : public RenderDestination {
public:
    explicit RenderInStreamImage(VXRenderer::StreamImage* img) : image(img) {}

    VXRenderer::StreamImage* image; // may be null; not owned

    void renderLine(int, int, int) override {}
    int bpp() override { return image ? image->bytesPerPixel : 0; }
    tPixelType pixelType() override { return image ? image->pixelType : tPixelType::pixRGBA8; }
    // The flag goes on to the stream image; rows outside the image give null.
    unsigned char* getLine(int row, bool flag) override { return image ? image->getLine(row, flag) : nullptr; }
    // Lowers the calling thread slot's counter of the row's block; other rows: nothing.
    void unlockLine(int row) override
    {
        if (image)
            image->unlockLine(row);
    }
    int width() override { return image ? image->width : 0; }
    int height() override { return image ? image->height : 0; }
};

} // namespace cbl
