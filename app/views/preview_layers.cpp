// Layer images rendered into the preview's paint image.
#include "app/views/preview_projection.h"
#include "app/views/preview_renderer.h"

#include "engine/document/layers/layer_images.h"
#include "engine/document/panorama_base.h"
#include "engine/imaging/destinations/render_in_qimage.h"

#include <vector>

namespace cbl {

// Renders the layers over the whole paint image whatever part is being redrawn; the last two
// arguments, the corner of that part, are ignored.
void PreviewRenderer::DrawLayerImages(_PREVUPDATEINFO* info, PanoramaBase* doc, DisplayProps* view, int, int)
{
    if (!info || !info->dest || info->dest->isNull() || !doc || !view || !doc->layerImages ||
        doc->layerImages->list.empty())
        return;
    QImage& paint = *info->dest;
    const int width = paint.width(), height = paint.height();
    // A copy: the window's re-expressed centres and widths must not reach the document.
    std::vector<_LayerImage> layers;
    doc->layerImages->getImageListCopy(&layers);
    // Each copy must be converted to window terms before renderLayers, which gets the window's
    // size and only the visible section.
    for (_LayerImage& layer : layers)
        transform2DLayerToScreen(doc, view, &layer, width, height);
    PreviewPlacement place = layerPlacement(doc, view, width, height);
    RenderInQImage destination(&paint);
    _trect clip{0, 0, width, height};
    // Takes the address of place.visible and clip, so both have to outlive the call.
    LayerImages::renderLayers(layers, &destination, modeNearest, width, height, false, &place.visible, place.kind,
                              0.0, &clip, false, false, false);
}

} // namespace cbl
