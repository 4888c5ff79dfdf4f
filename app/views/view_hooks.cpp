#include "app/views/view_hooks.h"

#include "app/views/display_props.h"
#include "app/views/renderer_3d.h"
#include "app/views/thumbnail_renderer.h"
#include "engine/document/layers/hotspots.h"
#include "engine/document/thumbnail_layout.h"

namespace cbl {

namespace {

int thumbSize() { return ThumbnailRenderer::thumbSize; }
int lineSpacing() { return Renderer3D::fatFontLineSpacing; }

int zoomStep(void* displayProps, void** window)
{
    const auto* view = static_cast<const DisplayProps*>(displayProps);
    if (window)
        *window = view ? view->window : nullptr;
    return view ? view->zoomStep : 0;
}

} // namespace

void installViewHooks()
{
    ThumbnailLayout::thumbSizeHook = thumbSize;
    ThumbnailLayout::lineSpacingHook = lineSpacing;
    Hotspots::zoomStepHook = zoomStep;
}

} // namespace cbl
