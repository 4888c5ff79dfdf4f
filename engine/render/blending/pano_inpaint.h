#pragma once
// Filling the pixels of a blended panorama that no source image reached: with one colour, or
// from their surroundings through a multi-band pyramid.
#include "common/pixel_types.h"

namespace cbl {

namespace VXRenderer {
class StreamImage;
struct BlenderOptions;
} // namespace VXRenderer

class PanoInpaint {
public:
    // Every empty pixel of a pixRGBA16 or pixRGBA15 image becomes colour (alpha included);
    // progress every 5 rows. Other pixel types are left alone.
    static void fillColorRGBA16(VXRenderer::StreamImage* image, pixRGBA16 colour);
    // The same for rows [first, end) only.
    static void fillColorRGBA16(VXRenderer::StreamImage* image, pixRGBA16 colour, int first, int end);
    // Interpolates the empty pixels of a pixRGBA15, half or float image; valid pixels are
    // kept bit for bit, filled ones carry the near-transparent marker. Other types are left alone.
    static void inpaint(VXRenderer::StreamImage* image, VXRenderer::BlenderOptions& options, bool wrap);
    // The pyramid's level count for an image of that size.
    static int levelCount(int width, int height, bool wrap);
};

} // namespace cbl
