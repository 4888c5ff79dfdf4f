/*
 * Adapts the renderers' static values and functions to the plain function pointers the engine
 * calls, so that the engine needs no view headers. installViewHooks stores the pointers; the small
 * functions above it run later, whenever the engine asks.
 */
#include "app/views/view_hooks.h"

#include "app/views/display_props.h"
#include "app/views/preview_renderer.h"
#include "app/views/renderer_2d.h"
#include "app/views/renderer_3d.h"
#include "app/views/thumbnail_renderer.h"
#include "engine/document/layers/hotspots.h"
#include "engine/document/projectfile/document_thumb.h"
#include "engine/imaging/destinations/render_in_byte_array.h"
#include "engine/document/thumbnail_layout.h"

namespace cbl {

namespace {

// Read at each call, so a later change of the static value reaches the engine without installing
// again.
int thumbSize() { return ThumbnailRenderer::thumbSize; }
int lineSpacing() { return Renderer3D::fatFontLineSpacing; }

int zoomStep(void* displayProps, void** window)
{
    // The engine passes the state untyped; it must really be a DisplayProps. Without one the
    // window becomes null and the step 0.
    const auto* view = static_cast<const DisplayProps*>(displayProps);
    if (window)
        *window = view ? view->window : nullptr;
    return view ? view->zoomStep : 0;
}

// The one image's hit test of the flat view: 0 on a hit.
int imageHit(InputImage* image, tTransformType transform, void* displayProps, int x, int y, double* imageX,
             double* imageY, int viewWidth, int viewHeight, _tFOVSection* section)
{
    // With a single image in the list, index 0 is the only possible hit; any other result is
    // reported as 1.
    std::vector<InputImage*> one{image};
    double idealX = 0, idealY = 0;
    const int hit = Renderer2D::getImageAt(one, inputFull, transform, static_cast<DisplayProps*>(displayProps), x, y,
                                           imageX, imageY, &idealX, &idealY, viewWidth, viewHeight, false, section);
    return hit == 0 ? 0 : 1;
}

// The project file's thumbnail as the preview draws it.
void projectThumb(PanoramaBase* doc, unsigned char* pixels, int stride, int tw, int th)
{
    RenderInByteArray target(tw, th, stride, pixels);
    _trect area{0, 0, tw, th};
    PreviewRenderer::renderThumb(doc, &area, &target, tw, th, tw, th);
}

} // namespace

void installViewHooks()
{
    ThumbnailLayout::thumbSizeHook = thumbSize;
    ThumbnailLayout::lineSpacingHook = lineSpacing;
    Hotspots::zoomStepHook = zoomStep;
    Hotspots::imageHitHook = imageHit;
    ProjectThumbnail::drawHook = projectThumb;
}

} // namespace cbl
