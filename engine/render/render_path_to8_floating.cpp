// The line renderers from half and float sources into 8-bit destinations.
#include "engine/render/render_path_loop.h"

namespace cbl::renderpath {

const tLineRenderer to8FromFloating[2][kLineKindCount] = {
    VX_LINE_KINDS(pixRGBAHalf, pixRGBA8),
    VX_LINE_KINDS(pixRGBAFloat, pixRGBA8),
};

} // namespace cbl::renderpath
