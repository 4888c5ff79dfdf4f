#pragma once
// One image handed out row by row (the layers of layered output files), and the line
// functions over the 15-bit layer target of the per-image renders.
#include "common/pixel_types.h"

#include <cstdint>

namespace cbl {

struct _SimpleImage {
    int32_t width = 0;
    int32_t height = 0;
    tPixelType pixelType = tPixelType::pixRGBA8;
    void* source = nullptr; // handed to both functions
    unsigned char* (*getLine)(void* source, int row) = nullptr;
    void (*unlockLine)(void* source, int row) = nullptr;
};

struct Render2FileProcs {
    static unsigned char* layerline; // one row of the layer pixel type; owned by the render
    static int layerwidth;
    static bool layer16bit; // rows as 16-bit RGBA, else 8-bit
    static bool layerinv;   // alpha handed out as opacity instead of transparency
    // Set when a row could not be handed out as rendered; cleared by whoever starts a run.
    static bool layerfailed;

    // Row of a pixRGBA15 stream image (source) converted into layerline and released again
    // at once (the plug-ins that read layers never unlock). A row outside the image or one
    // the stream cannot bring back gives a zeroed line and sets layerfailed.
    static unsigned char* layerGetLine(void* source, int row);
    static void layerUnlockLine(void* source, int row);
};

} // namespace cbl
