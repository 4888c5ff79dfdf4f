// The lines over the 3-D view: hover and selection outlines of images and layers, image
// numbers and the latitude/longitude grid, all through the camera's perspective.
#include "app/views/renderer_3d.h"

#include "app/views/display_props.h"
#include "app/views/line_drawer.h"
#include "engine/document/editor_colors.h"
#include "engine/document/layers/layer_images.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/geometry/mapper.h"
#include "engine/singlerow/panorama_editor_helper.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace cbl {

namespace {

constexpr double kRad = M_PI / 180.0;
// Grid segments with an end nearer than this, or behind the camera, are dropped whole by
// drawGrid3D.
constexpr double kMinGridDepth = 0.01;

int selectionColour() { return int(EditorColors::img_selected ? 0xFF2A00u : 0xFF0000u); }

// Window position of a perspective point; (-1, -1) at depth 0.
_tpointd toWindow(const tP4D& p, int W, int H)
{
    if (p.w == 0.0)
        return {-1.0, -1.0};
    // The quotients -1 and 1 fall on opposite window edges. With W = 800, p.x / p.w = 0.5 gives
    // 0.5 * 400 + 400 = 600.
    return {p.x / p.w * W / 2.0 + W / 2.0, p.y / p.w * H / 2.0 + H / 2.0};
}

// Camera-space points of an outline: the samples mapped forward by mapper.
std::vector<tP4D> outlinePoints(const VXRenderer::Mapper& mapper, const std::vector<_t2DR>& samples)
{
    std::vector<tP4D> points;
    points.reserve(samples.size());
    for (_t2DR p : samples) {
        const bool ok = mapper.transform(p);
        const double nan = std::nan("");
        // A sample that cannot be mapped keeps its place as NaN. drawOutline3D then skips the two
        // segments that touch it; leaving the sample out would join its neighbours with a false
        // line.
        points.push_back(ok ? tP4D{p.x, p.y, p.r, 1.0} : tP4D{nan, nan, nan, 1.0});
    }
    return points;
}

} // namespace

// Reads the window size from the camera, so camera.width and camera.height must be set first, as
// render3D does. It also runs when the pixels came from the cache, so selection changes show
// without a new render.
void Renderer3D::drawOverlays3D(PanoramaMultiRow* doc, DisplayProps* props, QImage& image)
{
    const int W = camera.width, H = camera.height;
    const std::vector<InputImage*>& connected = doc->connectedImages;
    const int hover = props->hoverImage;
    if (hover >= 0 && hover < int(connected.size()) && connected[size_t(hover)])
        drawBand(connected[size_t(hover)], inputWorking, int(EditorColors::img_hover), false, W, H);
    for (InputImage* input : connected)
        if (input && input->selected)
            drawBand(input, inputWorking, selectionColour(), true, W, H);
    const int mode = props->project->editor ? int(props->project->editor->mode) : 0;
    if (mode == editGraphics && doc->layerImages) {
        std::vector<_LayerImage>& layers = doc->layerImages->list;
        const int h = doc->layerImages->hoverLayer;
        if (h >= 0 && h < int(layers.size()))
            drawLayerImageBand(doc, &layers[size_t(h)], int(EditorColors::img_hover), false, W, H);
        for (_LayerImage& layer : layers)
            if (layer.image && layer.image->selected)
                drawLayerImageBand(doc, &layer, selectionColour(), true, W, H);
    }
    if (showImgNumber && drawer && !connected.empty())
        drawImageNumbers3D(doc, image);
    if (props->grid)
        drawGrid3D();
}

void Renderer3D::drawImageNumbers3D(PanoramaMultiRow* doc, QImage& image)
{
    const int W = camera.width, H = camera.height;
    const double t = std::tan(camera.fov * kRad / 2.0);
    const tmatrix4x4 R = cameraRotation();
    QPainter painter(&image);
    for (InputImage* input : doc->connectedImages) {
        if (!input)
            continue;
        const tImageDimension& dim = input->dimension(inputWorking);
        VXRenderer::mappingTransform forward = input->projection.getMapping(dim);
        // The camera rotation goes on the left: the image's own matrix acts first, then the turn
        // into camera space.
        forward.matrix = R * forward.matrix;
        const VXRenderer::Mapper mapper(false, forward, VXRenderer::mappingTransform());
        _t2DR c{dim.width / 2.0, dim.height / 2.0, 0.0};
        if (!mapper.transform(c))
            continue;
        // With a default target mapping the result is used as a camera-space point, and the r
        // field carries the depth.
        const double X = c.x, Y = c.y, Z = c.r;
        // Written as a negated range test so that a NaN depth, for which each comparison is false,
        // is skipped too.
        if (!(camera.nearLimit < Z && Z < camera.farLimit))
            continue;
        // Perspective division by depth. With W = 800, H = 600 and a 90 degree field of view, t is
        // 1: X = 0.25 and Z = 0.5 give x = 0.5 * 400 + 400 = 600, and Y = 0.15 gives y = 0.15 /
        // 0.375 * 300 + 300 = 420.
        const double x = X / (Z * t) * W / 2.0 + W / 2.0;
        const double y = Y / (Z * (double(H) / W) * t) * H / 2.0 + H / 2.0;
        if (!(x >= 0 && x < W && y >= 0 && y < H))
            continue;
        const int ix = int(x), iy = int(y);
        _trect rect{ix - 10, iy - 10, ix + 10, iy + 10};
        const auto found = std::find(doc->images.begin(), doc->images.end(), input);
        const int number = found == doc->images.end() ? -1 : int(found - doc->images.begin());
        ThumbnailRenderer::drawImgNumLabel(painter, drawer, rect, number);
    }
}

// Treats the points as a closed loop: the modulo joins the last one to the first. Each segment is
// clipped twice, in 3-D before the perspective division and in the window after it. An empty list,
// as bandPoints returns for a missing image, draws nothing.
void Renderer3D::drawOutline3D(const std::vector<tP4D>& points, int colour, bool thick, int W, int H)
{
    if (!drawer || points.empty() || W <= 0 || H <= 0)
        return;
    const double s = std::tan(camera.fov * kRad / 2.0), a = double(H) / W;
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        const tP4D& p = points[i];
        const tP4D& q = points[(i + 1) % n];
        // The fourth component is the depth, so toWindow's division by w produces the perspective.
        // camera.fov is the horizontal angle, hence the extra factor a for y.
        tP4D A{p.x / s, p.y / (a * s), p.z, p.z};
        tP4D B{q.x / s, q.y / (a * s), q.z, q.z};
        // One NaN or infinite coordinate makes the whole sum non-finite, so a single test covers
        // both ends. It has to come before the clipping, which would otherwise compute with the
        // NaN markers from outlinePoints.
        if (!std::isfinite(A.x + A.y + A.z + B.x + B.y + B.z) || !camera.clipLine3D(A, B))
            continue;
        _tpointd u = toWindow(A, W, H), v = toWindow(B, W, H);
        if (!VirtualCamera::clipLine(u, v, W, H))
            continue;
        if (thick)
            drawer->drawLine2(u, v, colour);
        else
            drawer->drawLine(u, v, colour);
    }
}

std::vector<tP4D> Renderer3D::bandPoints(InputImage* image, tInputSize size) const
{
    if (!image)
        return {};
    const tImageDimension& dim = image->dimension(size);
    if (dim.width <= 0 || dim.height <= 0)
        return {};
    VXRenderer::mappingTransform forward = image->projection.getMapping(dim);
    forward.matrix = cameraRotation() * forward.matrix;
    const VXRenderer::Mapper mapper(false, forward, VXRenderer::mappingTransform());
    std::vector<_t2DR> samples;
    tImageProjection::getOutlineSamples(12, samples, int(dim.width), int(dim.height), image->projection.distortion,
                                        &image->projection);
    return outlinePoints(mapper, samples);
}

std::vector<tP4D> Renderer3D::layerBandPoints(PanoramaMultiRow* doc, _LayerImage* layer) const
{
    if (!doc || !layer || !layer->image)
        return {};
    // A 3-D layer is placed by its image's own projection, just like a connected image, but
    // measured at full size.
    if (layer->is3D)
        return bandPoints(layer->image, inputFull);
    const tImageDimension& dim = layer->image->dimension(inputFull);
    if (dim.width <= 0 || dim.height <= 0)
        return {};
    VXRenderer::mappingTransform forward = layerMapping(doc, layer);
    // Assigned, not multiplied as in bandPoints: layerMapping sets no matrix and expresses the
    // layer's place through its angles and roll, so the camera rotation is the whole matrix.
    forward.matrix = cameraRotation();
    const VXRenderer::Mapper mapper(false, forward, VXRenderer::mappingTransform());
    std::vector<_t2DR> samples;
    tImageProjection::getOutlineSamples(8, samples, int(dim.width), int(dim.height),
                                        layer->image->projection.distortion, &layer->image->projection);
    return outlinePoints(mapper, samples);
}

void Renderer3D::drawBand(InputImage* image, tInputSize size, int colour, bool thick, int W, int H)
{
    drawOutline3D(bandPoints(image, size), colour, thick, W, H);
}

void Renderer3D::drawLayerImageBand(PanoramaMultiRow* doc, _LayerImage* layer, int colour, bool thick, int W, int H)
{
    drawOutline3D(layerBandPoints(doc, layer), colour, thick, W, H);
}

// Relies on sphereGrid holding sphereGridRows rows of sphereGridColumns + 1 points, stored row
// after row. All points are turned once up front because neighbouring segments share them.
void Renderer3D::drawGrid3D()
{
    const int W = camera.width, H = camera.height;
    if (!drawer || W <= 0 || H <= 0 || sphereGridRows <= 0)
        return;
    const int colour = int(EditorColors::grid);
    const tmatrix4x4 R = cameraRotation();
    const double s = std::tan(camera.fov * kRad / 2.0), a = double(H) / W;
    // Points stored per row, one more than sphereGridColumns. With 36 columns, at(2, 5) reads
    // index 2 * 37 + 5 = 79.
    const int columns = sphereGridColumns + 1;
    std::vector<tP4D> turned(sphereGrid.size());
    for (size_t i = 0; i < sphereGrid.size(); ++i) {
        const tP4D p = R * sphereGrid[i];
        turned[i] = {p.x / s, p.y / (a * s), p.z, p.z};
    }
    auto segment = [&](const tP4D& p, const tP4D& q, bool wide) {
        // Dividing by a depth near zero throws a point far off, and a negative depth mirrors it
        // into the window. Unlike outlines, grid segments are not shortened at this limit but left
        // out.
        if (p.z < kMinGridDepth || q.z < kMinGridDepth)
            return;
        _tpointd u = toWindow(p, W, H), v = toWindow(q, W, H);
        if (!VirtualCamera::clipLine(u, v, W, H))
            return;
        if (wide)
            drawer->drawLine2(u, v, colour);
        else
            drawer->drawLine(u, v, colour);
    };
    const auto at = [&](int r, int k) -> const tP4D& { return turned[size_t(r) * columns + size_t(k)]; };
    // Each row is closed by joining its last point to point 0. The middle row is drawn with
    // drawLine2: with 17 rows that is row 8.
    for (int r = 0; r < sphereGridRows; ++r)
        for (int k = 0; k <= sphereGridColumns; ++k)
            segment(at(r, k), at(r, k < sphereGridColumns ? k + 1 : 0), r == sphereGridRows / 2);
    if (sphereGridRows > 2)
        for (int r = 1; r + 1 < sphereGridRows; ++r)
            for (int k = 0; k <= sphereGridColumns; ++k)
                segment(at(r, k), at(r + 1, k), false);
}

} // namespace cbl
