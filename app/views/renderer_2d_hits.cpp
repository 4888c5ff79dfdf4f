/*
 * Answers what lies under a window pixel in the flat view: a direction, an image or a layer. A
 * pixel is first turned into pan and tilt, then into a unit direction, which is mapped back into
 * the pixels of the candidate images; planar views use a point of the plane instead. Of several
 * images hit, a selected one can win at once, otherwise the one hit closest to its centre in
 * relative terms. The layer search runs this for layers on the sphere and then compares the flat
 * layers by the same kind of distance.
 */
#include "app/views/renderer_2d.h"

#include "app/views/display_props.h"
#include "app/views/mouse_handlers_grab.h"
#include "app/views/preview_renderer.h"
#include "app/views/renderer_2d_window.h"
#include "engine/document/layers/layer_images.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_options.h"
#include "engine/document/panorama_section.h"
#include "engine/geometry/image_projection.h"
#include "engine/geometry/mapper.h"

#include <cmath>

namespace cbl {

namespace {

// Directions (or planar document points) into the image's pixels.
VXRenderer::Mapper intoImage(InputImage* image, tInputSize size, bool withLens)
{
    return VXRenderer::Mapper(true, image->projection.getInverseMapping(image->dimension(size), 1.0, withLens),
                              VXRenderer::mappingTransform());
}

_t2DR mapInto(const VXRenderer::Mapper& mapper, _t2DR p)
{
    // A failed mapping becomes a negative point, which contains() rejects, so callers need no
    // separate failure check.
    if (!mapper.inverseTransform(p))
        return {-1.0, -1.0, -1.0};
    return p;
}

bool contains(const _t2DR& p, const tImageDimension& dim)
{
    // Half-open range: x = width is already outside. A NaN coordinate fails the comparisons and
    // counts as outside too.
    return p.x >= 0 && p.x < dim.width && p.y >= 0 && p.y < dim.height;
}

// 0 at the centre, 1 at the corners.
double relativeDistance(double x, double y, double w, double h)
{
    return std::hypot(x - w / 2, y - h / 2) / std::hypot(w / 2, h / 2);
}

void setOutputs(double* a, double* b, double* c, double* d, double x, double y, double x2, double y2)
{
    // Each output pointer may be null; callers pass only those they want.
    if (a)
        *a = x;
    if (b)
        *b = y;
    if (c)
        *c = x2;
    if (d)
        *d = y2;
}

} // namespace

bool Renderer2D::getAngleAt(bool spherical, DisplayProps* props, int x, int y, int viewW, int viewH, double* tiltUp,
                            double* pan, _tFOVSection* full)
{
    double tilt = 0.0, p = 0.0;
    // The outputs are cleared before the first return, so an empty window yields 0 for both.
    if (tiltUp)
        *tiltUp = 0.0;
    if (pan)
        *pan = 0.0;
    if (view2d::emptyWindow(viewW, viewH))
        return false;
    const tTransformType kind = spherical ? transSpherical : transCylindrical;
    _tFOVSection fallback = view2d::defaultFullSection(kind);
    if (!full)
        full = &fallback;
    VXRenderer::mappingTransform direction; // size 0, identity, kind 0, the whole sphere
    // The default-constructed side stands for plain directions, so the inverse transform turns the
    // window pixel into a vector with X to the right, Y down and Z towards pan 0.
    const VXRenderer::Mapper mapper(true, direction, getMapping(kind, props, viewW, viewH, full));
    _t2DR d{static_cast<double>(x), static_cast<double>(y), 0.0};
    const bool mapped = mapper.inverseTransform(d);
    const double X = d.x, Y = d.y, Z = d.r;
    double m = 0.0;
    if (X != 0.0 || Z != 0.0) {
        if (X != 0.0) {
            m = std::atan2(Z, X);
            if (m < 0)
                m += 2.0 * kPi;
        } else {
            m = Z > 0 ? kPi / 2 : 3 * kPi / 2;
        }
        tilt = -std::atan2(Y, std::sqrt(X * X + Z * Z));
    } else {
        // Straight up or down there is no pan to derive. Y points down, so a positive Y is the
        // lower pole, and m stays 0, which makes pan 90 degrees.
        tilt = Y > 0 ? -kPi / 2 : kPi / 2;
    }
    // m is counted from the X axis, pan from the Z axis. For X = 0, Z = -1, m is 270 degrees, 90 -
    // 270 = -180, and the wrap makes it 180.
    p = kPi / 2 - m;
    if (p < 0)
        p += 2.0 * kPi;
    if (tiltUp)
        *tiltUp = tilt;
    if (pan)
        *pan = p;
    // Section tilts grow downwards while tilt here grows upwards, hence the negated comparison.
    // The angles have been written even when the result is false.
    return mapped && p <= 2.0 * kPi && -tilt >= full->tiltMin * kDegToRad && -tilt <= full->tiltMax * kDegToRad;
}

int Renderer2D::getImageAt(std::vector<InputImage*>& images, tInputSize size, tTransformType kind,
                           DisplayProps* props, int x, int y, double* imgX, double* imgY, double* idealX,
                           double* idealY, int viewW, int viewH, bool preferSelected, _tFOVSection* full, bool)
{
    if (view2d::emptyWindow(viewW, viewH)) {
        setOutputs(imgX, imgY, idealX, idealY, -1, -1, -1, -1);
        return -1;
    }
    _tFOVSection fallback = view2d::defaultFullSection(kind);
    if (!full)
        full = &fallback;
    _t2DR probe;
    const bool planar = kind == transPlanar;
    if (planar) {
        const _tFOVSection v = view2d::visibleSection(kind, props, viewW, viewH, full);
        // Section units per window pixel, taken from the width and used for both axes, so planar
        // pixels are square.
        const double s = (v.panMax - v.panMin) / viewW;
        probe = {v.panMin + s * x, v.tiltMin + s * y, 0.0};
    } else {
        double tiltUp = 0.0, pan = 0.0;
        // A pixel outside the section returns without writing the image coordinates;
        // getLayerImageAt2D therefore starts its own at -1.
        if (!getAngleAt(kind == transSpherical, props, x, y, viewW, viewH, &tiltUp, &pan, full))
            return -1;
        // Inverse of getAngleAt: pan 0 and tilt 0 give (0, 0, 1), and tilting up makes Y negative.
        probe = {std::sin(pan) * std::cos(tiltUp), -std::sin(tiltUp), std::cos(pan) * std::cos(tiltUp)};
    }
    int best = -1;
    double bestDistance = 1000.0;
    _t2DR bestP{-1, -1, 0}, bestQ{-1, -1, 0};
    // Runs from the last image to the first. As a new best must be strictly closer, the later
    // image keeps a tie.
    for (size_t i = images.size(); i-- > 0;) {
        InputImage* image = images[i];
        if (!image)
            continue;
        const tImageDimension& dim = image->dimension(size);
        const _t2DR P = mapInto(intoImage(image, size, true), probe);
        if (!contains(P, dim))
            continue;
        // The second position leaves out the lens part of the mapping. Only the first one, P,
        // decides whether the image is hit.
        const _t2DR Q = planar ? P : mapInto(intoImage(image, size, false), probe);
        if (preferSelected && image->selected) {
            setOutputs(imgX, imgY, idealX, idealY, P.x, P.y, Q.x, Q.y);
            return static_cast<int>(i);
        }
        const double r = relativeDistance(P.x, P.y, dim.width, dim.height);
        if (r < bestDistance) {
            bestDistance = r;
            best = static_cast<int>(i);
            bestP = P;
            bestQ = Q;
        }
    }
    if (best < 0)
        bestP = bestQ = {-1, -1, 0};
    setOutputs(imgX, imgY, idealX, idealY, bestP.x, bestP.y, bestQ.x, bestQ.y);
    return best;
}

int Renderer2D::getLayerImageAt2D(PanoramaBase* doc, DisplayProps* props, int x, int y, double* imgX, double* imgY,
                                  double* imgX2, double* imgY2, int viewW, int viewH, bool, bool)
{
    if (!doc || !doc->layerImages || view2d::emptyWindow(viewW, viewH))
        return -1;
    std::vector<_LayerImage>& layers = doc->layerImages->list;
    std::vector<InputImage*> onSphere;
    // k below counts within this list, not within the document's layers, so a hit has to be
    // translated back through its image pointer.
    for (const _LayerImage& layer : layers)
        if (layer.is3D)
            onSphere.push_back(layer.image);

    auto* multi = doc->panoramaType == 2 ? dynamic_cast<PanoramaMultiRow*>(doc) : nullptr;
    const bool spherical = multi ? multi->sphericalLayout : panoramaIsSpherical(doc);
    const tTransformType kind = spherical ? transSpherical : transCylindrical;
    // A single-row panorama is shown over its own section, as the preview draws its layers; a
    // multi-row one over the kind's full section, and so is a document, whose own section is
    // counted in pixels, not in degrees.
    _tFOVSection full = doc->panoramaType == 0 ? grab::section(doc) : view2d::defaultFullSection(kind);

    double px = -1, py = -1, qx = -1, qy = -1;
    const int k = getImageAt(onSphere, inputFull, kind, props, x, y, &px, &py, &qx, &qy, viewW, viewH, true, &full);
    // Both coordinate pairs receive the same position; on a miss they are all -1.
    setOutputs(imgX, imgY, imgX2, imgY2, px, py, px, py);
    int candidate = -1;
    double bestDistance = 1000.0;
    if (k >= 0) {
        for (size_t i = 0; i < layers.size(); ++i)
            if (layers[i].is3D && layers[i].image == onSphere[k]) {
                candidate = static_cast<int>(i);
                break;
            }
        // A selected layer on the sphere ends the search before any flat layer is tested.
        if (onSphere[k]->selected)
            return candidate;
        const tImageDimension& dim = onSphere[k]->dimension(inputFull);
        // Divided by the whole diagonal, so a corner gives 0.5. The flat layers below use the same
        // measure, which makes the two kinds comparable.
        bestDistance = std::hypot(px - dim.width / 2.0, py - dim.height / 2.0) / std::hypot(dim.width, dim.height);
    }
    for (size_t i = 0; i < layers.size(); ++i) {
        const _LayerImage& layer = layers[i];
        if (layer.is3D || !layer.image)
            continue;
        const tImageDimension& dim = layer.image->dimension(inputFull);
        const double w = dim.width, h = dim.height;
        _LayerImage onScreen = layer;
        PreviewRenderer::transform2DLayerToScreen(doc, props, &onScreen, viewW, viewH);
        // Also keeps the division by the on-screen size below from meeting zero; the negated test
        // catches NaN.
        if (w <= 0 || h <= 0 || !(onScreen.size > 0))
            continue;
        const double f = w / (onScreen.size * viewW); // image pixels per window pixel
        const double ca = std::cos(onScreen.angle), sa = std::sin(onScreen.angle);
        const double dx = x - onScreen.x * viewW, dy = y - onScreen.y * viewH;
        // Undoes the layer's rotation about its centre and scales to image pixels. A
        // 6000-pixel-wide layer shown unrotated at 500 pixels has f = 12, so 10 pixels right of
        // the centre gives u = 120 + 3000 = 3120.
        const double u = (dx * ca + dy * sa) * f + w / 2, v = (dy * ca - dx * sa) * f + h / 2;
        if (!(u >= 0 && u < w && v >= 0 && v < h))
            continue;
        if (layer.image->selected) {
            setOutputs(imgX, imgY, imgX2, imgY2, u, v, u, v);
            return static_cast<int>(i);
        }
        const double r = std::hypot(u - w / 2, v - h / 2) / std::hypot(w, h);
        // Strictly closer is required, so on a tie the layer on the sphere or the earlier flat
        // layer stays.
        if (r < bestDistance) {
            bestDistance = r;
            candidate = static_cast<int>(i);
            setOutputs(imgX, imgY, imgX2, imgY2, u, v, u, v);
        }
    }
    return candidate;
}

} // namespace cbl
