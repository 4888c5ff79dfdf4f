// The single image of a horizon edit, re-projected into the flat view so that the user sees
// the horizon as the render will place it.
#include "app/views/preview_renderer.h"

#include "app/views/display_props.h"
#include "app/views/line_drawer.h"
#include "app/views/renderer_2d.h"
#include "app/views/renderer_2d_window.h"
#include "engine/document/editor_colors.h"
#include "engine/document/panorama_base.h"
#include "engine/imaging/destinations/render_in_qimage.h"
#include "engine/render/line_background.h"
#include "engine/render/render_image.h"
#include "engine/render/render_path.h"
#include "engine/render/renderer.h"

#include <cmath>

namespace cbl {

void PreviewRenderer::drawHorizonImage(PanoramaBase* doc, DisplayProps* view, QImage& paint, int left, int top,
                                       int right, int bottom)
{
    InputImage* image = doc->images.empty() ? nullptr : doc->images.front();
    if (!image || !image->workImage || !image->workImage->hasPixels())
        return;
    const tTransformType kind =
        doc->options && doc->options->cylindricalOutput != 0 ? transCylindrical : transSpherical;
    // The document's angular extent; the full section of the kind before the alignment set one.
    const PanoramaBase* source = panorama ? panorama : doc;
    _tFOVSection section{source->cropRect[0], source->cropRect[1], source->cropRect[2], source->cropRect[3]};
    if (!(section.panMax > section.panMin) || !(section.tiltMax > section.tiltMin))
        section = view2d::defaultFullSection(kind);
    // The horizon position moves the image vertically: the shift angle, as a shift of the section.
    if (doc->options) {
        const double h = doc->options->panoConfig.horizonPos;
        const tImageDimension& dim = image->dimension(inputWorking);
        const double extent = section.panMax - section.panMin;
        const double f = extent > 0 ? dim.width / (extent * M_PI / 180.0) : 0.0;
        const double shift = kind == transSpherical ? (h - 0.5) * (section.tiltMax - section.tiltMin)
                                                    : (f > 0 ? std::atan((h - 0.5) * dim.height / f) * 180.0 / M_PI
                                                             : 0.0);
        if (h > 0.0 && std::isfinite(shift)) {
            section.tiltMin -= shift;
            section.tiltMax -= shift;
        }
    }
    const int w = paint.width(), h = paint.height();
    _tFOVSection visible = view2d::visibleSection(kind, view, w, h, &section);
    const VXRenderer::mappingTransform forward = Renderer::getMapping(w, h, &visible, kind);
    const VXRenderer::mappingTransform inverse = Renderer::getInverseMapping(w, h, &visible, kind);

    std::vector<InputImage*> one{image};
    std::vector<RenderImage> list;
    RenderImage::getRenderImages(one, list, inputWorking, false, false, modeNearest, doc->colorManagement);
    if (list.empty())
        return;
    list.front().setInterpolator(modeNearest, doc->options && doc->options->panoConfig.full360);
    RenderInQImage destination(&paint);
    tmapLineInfo info;
    info.images = &list;
    info.destination = &destination;
    info.blendMethod = blendReplace;
    setLineBackground(info, (EditorColors::editor_background & 0xFFFFFFu) | 0xFF000000u);
    RenderPath path(list, &destination, mapOpaqueBackground, stripeKeep, &info);
    projection.update(list, w, h, forward, inverse, tmatrix4x4::identity(), false, false);
    projection.map(_trect{left, top, right, bottom}, &path, nullptr, {}, nullptr);
    projection.cleanUp();

    Renderer2D::drawGrid(kind, view, int(EditorColors::grid_active), lineDrawer, w, h, &section);
}

} // namespace cbl
