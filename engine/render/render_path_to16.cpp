// The line renderers from the four working types into 16-bit (and 15-bit) destinations.
#include "engine/render/render_path_loop.h"

namespace cbl::renderpath {

const tLineRenderer to16[4][kLineKindCount] = {
    VX_LINE_KINDS(pixRGBA8, pixRGBA16),
    VX_LINE_KINDS(pixRGBA16, pixRGBA16),
    VX_LINE_KINDS(pixRGBAHalf, pixRGBA16),
    VX_LINE_KINDS(pixRGBAFloat, pixRGBA16),
};

} // namespace cbl::renderpath
