// The flat view of page 2.
#include "app/views/renderer_3d.h"

#include "engine/document/multirow/panorama_multi_row.h"

namespace cbl {

void Renderer3D::renderFlat(PanoramaMultiRow* doc, DisplayProps*, QImage& image)
{
    drawBackground(doc, image, 0, 0, image.width(), image.height());
}

} // namespace cbl
