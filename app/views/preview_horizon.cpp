// The single image of a horizon edit, re-projected into the flat view so that the user sees
// the horizon as the render will place it.
#include "app/views/preview_renderer.h"

#include "app/views/display_props.h"
#include "app/views/line_drawer.h"
#include "app/views/renderer_2d.h"
#include "app/views/renderer_2d_window.h"
#include "engine/document/editor_colors.h"
#include "engine/document/panorama_base.h"
#include "engine/geometry/image_projection.h"
#include "engine/geometry/mapper.h"
#include "engine/imaging/destinations/render_in_qimage.h"
#include "engine/render/line_background.h"
#include "engine/render/render_image.h"
#include "engine/render/render_path.h"
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace cbl {

// Sets up the image as a one-picture render: a mapping for the visible window, one for the picture
// itself, and a render path that writes straight into paint. The grid follows on top.
void PreviewRenderer::drawHorizonImage(PanoramaBase* doc, DisplayProps* view, QImage& paint, int left, int top,
                                       int right, int bottom)
{
    InputImage* image = doc->images.empty() ? nullptr : doc->images.front();
    if (!image || !image->workImage || !image->workImage->hasPixels())
        return;
    const tTransformType kind =
        doc->options && doc->options->panoConfig.horizonFlag ? transSpherical : transCylindrical;
    // The document's angular extent; the full section of the kind before the alignment set one.
    const PanoramaBase* source = panorama ? panorama : doc;
    _tFOVSection section{source->cropRect[0], source->cropRect[1], source->cropRect[2], source->cropRect[3]};
    // Written as negated comparisons so that a NaN limit also falls back to the default section,
    // not just an empty or reversed one.
    if (!(section.panMax > section.panMin) || !(section.tiltMax > section.tiltMin))
        section = view2d::defaultFullSection(kind);
    const int w = paint.width(), h = paint.height();
    _tFOVSection visible = view2d::visibleSection(kind, view, w, h, &section);
    const VXRenderer::mappingTransform forward = Renderer::getMapping(w, h, &visible, kind);
    const VXRenderer::mappingTransform inverse = Renderer::getInverseMapping(w, h, &visible, kind);

    // The image spans the document's width; the horizon position sets the angle of its middle
    // row, so that the horizon row lies at tilt 0.
    const tImageDimension& dim = image->dimension(inputWorking);
    const double extent = (section.panMax - section.panMin) * kDegToRad;
    // Guards the divisions below; NaN, zero and negative sizes all end here.
    if (!(dim.width > 0) || !(dim.height > 0) || !(extent > 0))
        return;
    // Pixels per radian: a 3600 pixel wide image over 360 degrees gives about 573.
    const double f = dim.width / extent;
    const double horizon = doc->options ? doc->options->panoConfig.horizonPos : 0.5;
    // Rows are linear in the angle on a sphere: position 0.6 over a 180 degree tilt range shifts
    // by 18 degrees, or 0.314 rad. On a cylinder the height is a tangent, so 0.1 of 1000 rows at f
    // = 573 gives atan(0.1745), about 0.173 rad. A position of 0.5 gives no shift in either case.
    double shift = kind == transSpherical ? (horizon - 0.5) * (section.tiltMax - section.tiltMin) * kDegToRad
                                          : std::atan((horizon - 0.5) * dim.height / f);
    if (!std::isfinite(shift))
        shift = 0.0;
    VXRenderer::mappingTransform picture;
    picture.setSize(dim.width, dim.height);
    picture.type = kind;
    picture.focal = f;
    picture.panMin = 1.0 / f;
    picture.tiltMax = shift;
    const double* limits = kind == transCylindrical ? VXRenderer::Mapper::maxCylindricalViewRad
                                                    : VXRenderer::Mapper::maxSphericalViewRad;
    std::copy(limits, limits + 4, picture.viewLimits);
    // Forwards, inverses and outlines each hold one entry, for the same single image; both
    // matrices must come from the same dim.
    std::vector<VXRenderer::mappingTransform> forwards(1, picture), inverses(1, picture);
    forwards[0].matrix = image->projection.getImageMatrix(dim, 0.0, true);
    inverses[0].matrix = image->projection.getInverseImageMatrix(dim, 0.0);
    std::vector<std::vector<_t2DR>> outlines(1);
    tImageProjection::getOutlineSamples(32, outlines[0], int(dim.width), int(dim.height), nullptr, nullptr);

    std::vector<InputImage*> one{image};
    std::vector<RenderImage> list;
    // Has to ask for the same inputWorking size as dim above, since the focal length and matrices
    // are in those pixels.
    RenderImage::getRenderImages(one, list, inputWorking, false, false, modeNearest, doc->colorManagement);
    if (list.empty())
        return;
    const bool wrap = doc->options && doc->options->panoConfig.full360;
    list.front().setInterpolator(modeNearest, wrap);
    RenderInQImage destination(&paint);
    // The info points at the local list and destination, and the path is handed the info, so all
    // of them must stay alive until map has returned.
    tmapLineInfo info;
    info.images = &list;
    info.destination = &destination;
    info.blendMethod = blendReplace;
    // Uses the same marker as the compositing code: the editor background with fourth byte 255.
    setLineBackground(info, (EditorColors::editor_background & 0xFFFFFFu) | 0xFF000000u);
    RenderPath path(list, &destination, mapOpaqueBackground, stripeKeep, &info);
    // The image's columns lie either side of its middle: its left half has negative pans.
    projection.update(1, outlines, forwards, inverses, w, h, forward, inverse, false, true);
    // Relies on the mappings and outlines given to update just before; cleanUp comes only after
    // the mapping is done.
    projection.map(_trect{left, top, right, bottom}, &path, nullptr, {}, nullptr);
    projection.cleanUp();

    // Drawn last so that the grid lies over the picture. It goes through lineDrawer, which render
    // has already pointed at this paint image.
    Renderer2D::drawGrid(kind, view, int(EditorColors::grid_active), lineDrawer, w, h, &section);
}

} // namespace cbl
