// The line renderers from the four working types into half destinations.
#include "engine/render/render_path_loop.h"

namespace cbl::renderpath {

const tLineRenderer toHalf[4][kLineKindCount] = {
    VX_LINE_KINDS(pixRGBA8, pixRGBAHalf),
    VX_LINE_KINDS(pixRGBA16, pixRGBAHalf),
    VX_LINE_KINDS(pixRGBAHalf, pixRGBAHalf),
    VX_LINE_KINDS(pixRGBAFloat, pixRGBAHalf),
};

} // namespace cbl::renderpath
