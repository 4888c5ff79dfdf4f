// The line renderers from the four working types into float destinations.
#include "engine/render/render_path_loop.h"

namespace cbl::renderpath {

const tLineRenderer toFloat[4][kLineKindCount] = {
    VX_LINE_KINDS(pixRGBA8, pixRGBAFloat),
    VX_LINE_KINDS(pixRGBA16, pixRGBAFloat),
    VX_LINE_KINDS(pixRGBAHalf, pixRGBAFloat),
    VX_LINE_KINDS(pixRGBAFloat, pixRGBAFloat),
};

} // namespace cbl::renderpath
