#pragma once
// Destination over an in-memory image: rows come from the image's row table, which does not
// move during a render, so no lock is taken and unlocking does nothing.
#include "engine/imaging/destinations/render_destination.h"

namespace cbl {

class tbaseImageData;

// Written over the image type so it compiles before the in-memory image class is complete;
// Img is tbaseImageData (or any image with the same geometry record and row table).
template <class Img>
class tRenderInImgData final : public RenderDestination {
public:
    explicit tRenderInImgData(Img* img) : image(img) {}

    Img* image; // may be null; not owned

    void renderLine(int, int, int) override {}
    int bpp() override { return image ? image->bytesPerPixel : 0; }
    tPixelType pixelType() override { return image ? image->pixelType : tPixelType::pixRGBA8; }
    // Callers pass rows inside the image; the flag is ignored. Null without an image or
    // without pixels (an image whose memory was freed until it is reloaded).
    unsigned char* getLine(int row, bool) override { return image && image->rows ? image->rows[row] : nullptr; }
    void unlockLine(int) override {}
    int width() override { return image ? image->width : 0; }
    int height() override { return image ? image->height : 0; }
};

using RenderInImgData = tRenderInImgData<tbaseImageData>;

} // namespace cbl
