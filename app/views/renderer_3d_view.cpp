// The 3-D view image: the connected images seen through the camera, cached until the camera,
// the repaint rectangle, the blend flag or the hovered image change.
#include "app/views/renderer_3d.h"

#include "app/views/display_props.h"
#include "common/timer.h"
#include "engine/document/editor_colors.h"
#include "engine/document/layers/layer_images.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/geometry/mapper.h"
#include "engine/imaging/color/color_management.h"
#include "engine/imaging/destinations/render_in_byte_array.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/render/render_image.h"
#include "engine/render/render_path.h"
#include "engine/singlerow/panorama_editor_helper.h"

#include <cmath>
#include <cstring>

namespace cbl {

namespace {

constexpr double kRad = M_PI / 180.0;
constexpr double kLayoutScale = -0.18198511713310125; // -1 / (2 tan 70)

uint32_t emptyBackground() { return EditorColors::editor_background | 0xFF000000u; }

int editModeOf(const DisplayProps* props)
{
    return props && props->project && props->project->editor ? int(props->project->editor->mode) : 0;
}

// The camera's inverse pair: view pixels to world directions.
VXRenderer::mappingTransform viewInverse(const VirtualCamera& c, int w, int h, const tmatrix4x4& inverseRotation)
{
    const double t = std::tan(c.fov * kRad / 2.0);
    VXRenderer::mappingTransform m;
    m.type = transRectilinear;
    m.setSize(w, h);
    // Focal length in pixels: w = 800 and a 90 degree field of view give 800 / 2 = 400.
    m.focal = w / (2.0 * t);
    m.matrix = inverseRotation;
    // In this mapping panMin and panMax hold scales, not angles: the reciprocal half extents of
    // the view across and down. For 800 by 600 at 90 degrees they are 1 and 1.333.
    m.panMin = 1.0 / t;
    m.panMax = w / (h * t);
    std::copy(VXRenderer::Mapper::maxSphericalViewRad, VXRenderer::Mapper::maxSphericalViewRad + 4, m.viewLimits);
    return m;
}

// Tells whether a layer can be drawn. renderLayers3D relies on it before it dereferences
// layer.image and its fullImage.
bool picture(const _LayerImage& layer)
{
    const PanoImage* full = layer.image ? layer.image->fullImage : nullptr;
    return full && full->hasPixels() && full->width > 0 && full->height > 0;
}

} // namespace

// Converts the camera's degrees to radians. Pixels, outlines, numbers and grid all take their
// rotation from here, which keeps the overlays on top of the images they belong to.
tmatrix4x4 Renderer3D::cameraRotation() const
{
    return VirtualCamera::getCameraTransform(nullptr, camera.yaw * kRad, camera.pitch * kRad, camera.roll * kRad);
}

// Needs a non-null layer->image; both callers check that first. The matrix is left for the caller
// to set, since the layer's own position is held in the angles.
VXRenderer::mappingTransform Renderer3D::layerMapping(PanoramaMultiRow* doc, _LayerImage* layer)
{
    const tImageDimension& size = layer->image->dimension(inputFull);
    VXRenderer::mappingTransform m;
    m.type = doc->sphericalLayout ? transSpherical : transCylindrical;
    m.setSize(size.width, size.height);
    // Angular records: panMin the angle per pixel, tiltMin and tiltMax the centre's pan and tilt.
    m.focal = layer->size > 0 ? size.width / (2.0 * M_PI * layer->size) : 0.0;
    // layer->size is a share of the full turn. A size of 0.25 at 1000 pixels gives a focal of
    // about 636.6 and 0.00157 radians per pixel, so the width covers 1.57, a quarter turn. A size
    // of 0 or less yields 0 and avoids the division.
    m.panMin = m.focal > 0 ? 1.0 / m.focal : 0.0;
    m.tiltMin = 2.0 * M_PI * layer->x;
    // layer->y runs from 0 at the top to 1 at the bottom, with 0.5 on the horizon. Spherically, y
    // = 0 gives a tilt of 90 degrees; cylindrically, -0.5 / kLayoutScale is tan 70, so y = 0 gives
    // 70 degrees.
    m.tiltMax = doc->sphericalLayout ? M_PI * (0.5 - layer->y) : std::atan((layer->y - 0.5) / kLayoutScale);
    m.roll = layer->angle;
    const double* limits =
        doc->sphericalLayout ? VXRenderer::Mapper::maxSphericalViewRad : VXRenderer::Mapper::maxCylindricalViewRad;
    std::copy(limits, limits + 4, m.viewLimits);
    return m;
}

// The flat and the 3-D rendering both map through here, so onMap, when set, is told of each
// rectangle before it is mapped.
void Renderer3D::mapArea(VXRenderer::Projection& p, const _trect& area, RenderPath* path, int last, bool reverse)
{
    if (onMap)
        onMap(area);
    p.map(area, path, last, reverse, nullptr, {}, nullptr);
}

// x0, y0, x1, y1 bound the repaint rectangle, with x1 and y1 exclusive. On a cache miss the whole
// view is rendered into viewBuffer, but just the rectangle is copied to the image. The camera
// takes the image size first because the mappings and overlays read it.
void Renderer3D::render3D(PanoramaMultiRow* doc, DisplayProps* props, QImage& image, int x0, int y0, int x1, int y1)
{
    const int w = image.width(), h = image.height();
    camera.width = w;
    camera.height = h;
    Timer::start();
    // Camera values are compared exactly, so the smallest movement renders anew. Edits to images
    // or layers are not part of this key; they need cacheValid to be cleared.
    const bool cached = cacheValid && cachedWidth == paintWidth && cachedHeight == paintHeight &&
                        cachedRect[0] == x0 && cachedRect[1] == y0 && cachedRect[2] == x1 && cachedRect[3] == y1 &&
                        cachedView[0] == camera.pitch && cachedView[1] == camera.yaw &&
                        cachedView[2] == camera.roll && cachedView[3] == camera.fov && cachedBlend == blend &&
                        cachedHover == props->hoverImage;
    if (!cached && !viewBuffer.empty()) {
        renderView3D(doc, props, w, h);
        // Layers come after the images because they are blended over what viewBuffer already
        // contains.
        if (editModeOf(props) == editGraphics)
            renderLayers3D(doc, w, h);
        cachedWidth = paintWidth;
        cachedHeight = paintHeight;
        cacheValid = true;
        cachedHover = props->hoverImage;
        cachedBlend = blend;
        const int rect[4] = {x0, y0, x1, y1};
        std::copy(rect, rect + 4, cachedRect);
        const double view[4] = {camera.pitch, camera.yaw, camera.roll, camera.fov};
        std::copy(view, view + 4, cachedView);
    }
    if (image.depth() == 32 && viewBuffer.size() == size_t(w) * size_t(h) && x0 < x1 && y0 < y1) {
        for (int y = y0; y < y1; ++y)
            std::memcpy(reinterpret_cast<uint32_t*>(image.scanLine(y)) + x0, viewBuffer.data() + size_t(y) * w + x0,
                        size_t(x1 - x0) * 4);
        // Works on the copied rectangle of the image; viewBuffer stays untransformed, so a cached
        // paint does not apply the transform twice.
        if (doc->colorManagement)
            ColorManagement::applyDisplayTransform(doc->colorManagement->displayTransform, &image, x0, y0, x1, y1,
                                                   true);
    }
    drawOverlays3D(doc, props, image);
    Timer::stop();
}

// Translates hover from a position in connectedImages to one in the returned list. If image 1 of
// four has no pixels and hover is 3, hoverAt becomes 2. It is -1 when the hovered image itself is
// left out or hover matches nothing.
std::vector<InputImage*> Renderer3D::imagesWithPixels(PanoramaMultiRow* doc, int hover, int& hoverAt)
{
    std::vector<InputImage*> images;
    hoverAt = -1;
    for (size_t k = 0; k < doc->connectedImages.size(); ++k) {
        InputImage* image = doc->connectedImages[k];
        if (!image || !image->workImage || !image->workImage->hasPixels())
            continue;
        if (int(k) == hover)
            hoverAt = int(images.size());
        images.push_back(image);
    }
    return images;
}

void Renderer3D::renderView3D(PanoramaMultiRow* doc, DisplayProps* props, int w, int h)
{
    std::fill(viewBuffer.begin(), viewBuffer.end(), emptyBackground());
    // The images that have pixels; the hovered one keeps its place among them.
    const int hover = props->hoverImage;
    int last = -1;
    std::vector<InputImage*> drawn = imagesWithPixels(doc, hover, last);
    std::vector<RenderImage> list;
    RenderImage::getRenderImages(drawn, list, inputWorking, false, false, modeNearest, nullptr);
    if (list.size() != drawn.size())
        last = -1;
    RenderInByteArray destination(w, h, 4 * w, reinterpret_cast<unsigned char*>(viewBuffer.data()));
    tmapLineInfo info;
    info.images = &list;
    info.destination = &destination;
    info.blendMethod = blend ? blendAverage : blendFillEmpty;
    RenderPath path(list, &destination, mapCorrected, stripeKeep, &info);
    const tmatrix4x4 R = cameraRotation();
    const tmatrix4x4 inverse = VirtualCamera::getInverseCameraTransform(nullptr, camera.yaw * kRad,
                                                                         camera.pitch * kRad, camera.roll * kRad);
    // Takes both directions: the camera's mapping with R to place the images in the view, and the
    // inverse pair to get from view pixels back to directions. The two rotations must come from
    // the same camera angles.
    projection.update(list, w, h, camera.getMapping(w, h, true), viewInverse(camera, w, h, inverse), R, false,
                      false);
    mapArea(projection, _trect{0, 0, w, h}, &path, last, !blend);
    projection.cleanUp();
}

// Blends the layers into viewBuffer one at a time in list order, so a later layer covers an
// earlier one. Expects renderView3D to have filled the buffer first.
void Renderer3D::renderLayers3D(PanoramaMultiRow* doc, int w, int h)
{
    if (!doc->layerImages || doc->layerImages->list.empty())
        return;
    RenderInByteArray destination(w, h, 4 * w, reinterpret_cast<unsigned char*>(viewBuffer.data()));
    const tmatrix4x4 R = cameraRotation();
    const tmatrix4x4 inverse = VirtualCamera::getInverseCameraTransform(nullptr, camera.yaw * kRad,
                                                                         camera.pitch * kRad, camera.roll * kRad);
    const VXRenderer::mappingTransform m1 = camera.getMapping(w, h, true);
    const VXRenderer::mappingTransform m2 = viewInverse(camera, w, h, inverse);
    for (_LayerImage& layer : doc->layerImages->list) {
        if (!picture(layer))
            continue;
        std::vector<RenderImage> list;
        list.emplace_back(layer.image, inputFull, layer.image->fullImage, false, modeNearest, nullptr, false);
        tmapLineInfo info;
        info.images = &list;
        info.destination = &destination;
        info.blendMethod = blendAlphaOver;
        if (layer.is3D) {
            RenderPath path(list, &destination, mapCorrected, stripeKeep, &info);
            projection.update(list, w, h, m1, m2, R, false, false);
            mapArea(projection, _trect{0, 0, w, h}, &path, -1, true);
            projection.cleanUp();
            continue;
        }
        // On the panorama surface: the layer's own angular mapping, outlined with 32 samples.
        RenderPath path(list, &destination, mapPlain, stripeKeep, &info);
        const tImageDimension& size = layer.image->dimension(inputFull);
        VXRenderer::mappingTransform forward = layerMapping(doc, &layer);
        // Copied before R is assigned, so the source side keeps the matrix layerMapping left in
        // it. On the way back the camera rotation is already undone by the inverse matrix in m2;
        // having it here too would turn the layer twice.
        VXRenderer::mappingTransform inverseSource = forward;
        forward.matrix = R;
        std::vector<std::vector<_t2DR>> outlines(1);
        tImageProjection::getOutlineSamples(32, outlines[0], int(size.width), int(size.height),
                                            layer.image->projection.distortion, &layer.image->projection);
        // A projection of its own for each such layer, so the shared member is not touched by the
        // different grid and outline setup.
        VXRenderer::Projection p(true, 129, 65, 8);
        p.update(1, outlines, {forward}, {inverseSource}, w, h, m1, m2, false, false);
        mapArea(p, _trect{0, 0, w, h}, &path, -1, false);
    }
}

} // namespace cbl
