#pragma once
// Destination over an in-memory image (re-projection, embedded-profile conversion).
#include "engine/render/render_destination.h"

namespace cbl {

class tbaseImageData;

class RenderInImgData final : public RenderDestination {
public:
    explicit RenderInImgData(tbaseImageData* img) : image(img) {}

    tbaseImageData* image; // may be null; not owned

    void renderLine(int, int, int) override {}
    int bpp() override;
    tPixelType pixelType() override;
    // Entry row of the image's row table; null without an image or without pixels.
    unsigned char* getLine(int row, bool) override;
    void unlockLine(int) override {}
    int width() override;
    int height() override;
};

} // namespace cbl
