#include "app/views/display_props.h"
#include "app/views/preview_renderer.h"
#include "engine/document/layers/layer_images.h"
#include "engine/document/panorama_base.h"

#include <cmath>

namespace cbl {

namespace {

// Window pixels to panorama pixels in integers, as the scroll bars count them.
long long toPanorama(long long v, int z)
{
    return z > 0 ? v * (z + 1) : z < 0 ? v / (1 - z) : v;
}

long long truncated(double v)
{
    return std::isfinite(v) ? static_cast<long long>(std::fmax(-1e15, std::fmin(1e15, v))) : 0;
}

} // namespace

void PreviewRenderer::transform2DLayerToScreen(PanoramaBase* doc, DisplayProps* props, _LayerImage* layer,
                                               double width, double height)
{
    if (!doc || !props || !layer)
        return;
    const int z = props->zoomStep;
    const long long hs = props->scrollValue(true), vs = props->scrollValue(false);
    const long long hsP = toPanorama(hs, z), vsP = toPanorama(vs, z);
    const long long right = toPanorama(hs + truncated(width), z);
    const long long bottom = toPanorama(vs + truncated(height), z);
    // A window showing nothing of the panorama leaves the layer as it is.
    if (right == hsP || bottom == vsP)
        return;
    const double W = doc->docWidth, H = doc->docHeight;
    const double shownW = static_cast<double>(right - hsP), shownH = static_cast<double>(bottom - vsP);
    layer->size *= W / shownW;
    layer->x = (W * layer->x - hsP) / shownW;
    layer->y = (H * layer->y - vsP) / shownH;
}

} // namespace cbl
