#pragma once
// The raster a renderer writes into, one row at a time. Destinations are small value objects
// built on the renderer's stack and never deleted through this base.
#include "common/pixel_types.h"

namespace cbl {

class RenderDestination {
public:
    virtual void renderLine(int, int, int) = 0;
    virtual int bpp() = 0;
    virtual tPixelType pixelType() = 0;
    virtual unsigned char* getLine(int row, bool flag) = 0;
    virtual void unlockLine(int row) = 0;
    virtual int width() = 0;
    virtual int height() = 0;

protected:
    ~RenderDestination() = default;
};

} // namespace cbl
