// The line renderers from 8- and 16-bit sources into 8-bit destinations.
#include "engine/render/render_path_loop.h"

namespace cbl::renderpath {

const tLineRenderer to8FromInteger[2][kLineKindCount] = {
    VX_LINE_KINDS(pixRGBA8, pixRGBA8),
    VX_LINE_KINDS(pixRGBA16, pixRGBA8),
};

} // namespace cbl::renderpath
