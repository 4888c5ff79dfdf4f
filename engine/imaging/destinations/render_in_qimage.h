#pragma once
// Destination over a Qt image (preview renders); the image must not be implicitly shared
// while a render runs, so that scan lines never detach.
#include "engine/imaging/destinations/render_destination.h"

class QImage;

namespace cbl {

class RenderInQImage final : public RenderDestination {
public:
    explicit RenderInQImage(QImage* img) : image(img) {}

    QImage* image; // may be null; not owned

    void renderLine(int, int, int) override {}
    int bpp() override;
    tPixelType pixelType() override;
    unsigned char* getLine(int row, bool) override;
    void unlockLine(int) override {}
    int width() override;
    int height() override;
};

} // namespace cbl
