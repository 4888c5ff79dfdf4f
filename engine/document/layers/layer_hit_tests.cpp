// Layers in the 3-D view: which one lies under the pointer, which resize cursor fits the
// edge under it, where a picture pixel lies in 3-D, and how a drag resizes a 3-D layer.
#include "engine/document/layers/layer_images.h"

#include "engine/geometry/mapper.h"
#include "engine/geometry/virtual_camera.h"

#include <algorithm>
#include <cmath>

namespace cbl {

namespace {

// Limits in degrees. The upper one stays clear of 180, where the tangent of half the angle has no
// finite value.
constexpr double kMinLayerFov = 0.1;
constexpr double kMaxLayerFov = 165.0;

// Takes the shorter way round for a difference in turns: from 0.02 to 0.98 is 0.96, which becomes
// -0.04. One correction is enough for differences between -1.5 and 1.5.
double wrapDu(double du)
{
    if (du < -0.5)
        return du + 1.0;
    if (du > 0.5)
        return du - 1.0;
    return du;
}

// The callers divide by width and height, so empty pictures have to be ruled out here.
bool hasPixels(const _LayerImage* layer)
{
    return layer && layer->image && layer->image->fullImage && layer->image->fullImage->width > 0 &&
           layer->image->fullImage->height > 0;
}

tmatrix4x4 viewTransform(const VirtualCamera* camera)
{
    return VirtualCamera::getCameraTransform(nullptr, camera->yaw * kDegToRad, camera->pitch * kDegToRad,
                                             camera->roll * kDegToRad);
}

// The picture point through a forward mapping whose image record already holds the view.
tP4D mapThrough(VXRenderer::mappingTransform record, double px, double py)
{
    const VXRenderer::Mapper mapper(false, record, VXRenderer::mappingTransform());
    _t2DR p{px, py, 0.0};
    mapper.transform(p);
    return {p.x, p.y, p.r, 0.0};
}

// Dividing by the diagonal makes pictures of different sizes comparable: the centre gives 0 and a
// corner 0.5.
double centreDistance(double x, double y, double w, double h)
{
    return std::sqrt((x - w / 2) * (x - w / 2) + (y - h / 2) * (y - h / 2)) / std::sqrt(w * w + h * h);
}

// Pixel of the view for a camera-frame point; (-1, -1) at depth 0.
_tpointd project(const VirtualCamera* camera, const tP4D& d)
{
    // After the division by depth, -1 to 1 spans the view: with a centre of 400, a quotient of 0.5
    // lands on pixel 600. The point must already be rotated into the camera's frame, as the two
    // coordinate methods return it.
    const VXRenderer::mappingTransform view = camera->getMapping(camera->width, camera->height, true);
    const tP4D c = view.matrix * tP4D{d.x, d.y, d.z, 1.0};
    if (c.w == 0.0)
        return {-1.0, -1.0};
    return {view.centre.x + view.centre.x * (c.x / c.w), view.centre.y + view.centre.y * (c.y / c.w)};
}

} // namespace

// Turns a longitude into a fraction of the layout's width: -90 degrees becomes 270 / 360 = 0.75.
// Only one turn is added.
double LayerImages::layoutU(double lon) { return (lon < 0.0 ? lon + 2.0 * kPi : lon) / (2.0 * kPi); }

double LayerImages::layoutV(double lat, bool spherical)
{
    if (spherical)
        return 0.5 - lat / kPi;
    // The clamp keeps the tangent finite near the poles. Latitude grows upwards and the layout
    // downwards, hence the subtraction.
    return 0.5 - std::tan(std::clamp(lat, -kMaxLayoutLatitude, kMaxLayoutLatitude)) * kTangentLayoutScale;
}

// Scales the field of view by the ratio of two distances from the picture's centre, measured in
// the flat layout. With distances of 0.2 for A and 0.1 for B, a startFov of 40 becomes 80. Working
// from startFov and not from the stored value keeps repeated calls during a drag from compounding.
void LayerImages::Layer3DIn2DScale(double lonA, double latA, double lonB, double latB, _LayerImage* layer,
                                   double startFov, bool spherical)
{
    if (!hasPixels(layer))
        return;
    tImageProjection& p = layer->image->projection;
    const double uc = layoutU(p.yaw * kDegToRad), vc = layoutV(p.pitch * kDegToRad, spherical);
    const auto distance = [&](double lon, double lat) {
        const double du = wrapDu(layoutU(lon) - uc), dv = layoutV(lat, spherical) - vc;
        return std::sqrt(dv * dv + du * du);
    };
    const double dA = distance(lonA, latA), dB = distance(lonB, latB);
    double fov = p.hFov;
    // Next to the centre the ratio would explode or divide by zero, so the present field of view
    // stays.
    if (dA > 1e-5 && dB > 1e-5)
        fov = startFov * dA / dB;
    fov = std::clamp(fov, kMinLayerFov, kMaxLayerFov);
    // A tall picture reaches the limit with its vertical field of view first.
    const double w = layer->image->fullImage->width, h = layer->image->fullImage->height;
    // A 1000 by 2000 picture at 165 degrees would be about 172 degrees high. Clamping the height
    // to 165 and converting back leaves a width of about 150.5 degrees.
    const double half = std::tan(fov * kDegToRad / 2.0);
    const double vfov = std::clamp(2.0 * std::atan(half / (w / 2.0) * (h / 2.0)) * kRadToDeg, kMinLayerFov,
                                   kMaxLayerFov);
    p.hFov = 2.0 * std::atan(std::tan(vfov * kDegToRad / 2.0) / (h / 2.0) * (w / 2.0)) * kRadToDeg;
}

tP4D LayerImages::get2DLayer3DCoord(VirtualCamera* camera, _LayerImage* layer, double px, double py, bool spherical)
{
    if (!camera || !hasPixels(layer))
        return {};
    const PanoImage* pixels = layer->image->fullImage;
    // The picture as an image of the layout's kind spanning size x 360 degrees.
    tImageProjection placed;
    placed.type = spherical ? transSpherical : transCylindrical;
    // size is a fraction of the full turn: 0.25 covers 90 degrees.
    placed.hFov = layer->size * 360.0;
    placed.yaw = layer->x * 360.0;
    // The inverse of layoutV: on a spherical layout y = 0.25 gives 45 degrees up.
    const double phi =
        spherical ? (0.5 - layer->y) * kPi : std::atan((0.5 - layer->y) / kTangentLayoutScale);
    placed.pitch = phi * kRadToDeg;
    // The layer keeps its angle in radians, the projection wants degrees.
    placed.roll = layer->angle * kRadToDeg;
    VXRenderer::mappingTransform record = placed.getMapping(*pixels);
    // The view is multiplied from the left so that it acts after the picture's own placement; the
    // result is a direction in the camera's frame.
    record.matrix = viewTransform(camera) * record.matrix;
    tP4D d = mapThrough(record, px, py);
    d.w = 0.0;
    return d;
}

// The size argument is not used: px and py are pixels of the full image.
tP4D LayerImages::get3DLayer3DCoord(VirtualCamera* camera, InputImage* picture, tInputSize, double px, double py)
{
    if (!camera || !picture || !picture->fullImage)
        return {};
    VXRenderer::mappingTransform record = picture->projection.getMapping(picture->dimension(inputFull));
    record.matrix = viewTransform(camera) * record.matrix;
    tP4D d = mapThrough(record, px, py);
    d.w = 1.0;
    return d;
}

// Returns an index into list, or -1 with the outputs untouched. The 3-D layers are tried first and
// the flat ones then compete with that hit, the picture whose centre is relatively nearest
// winning. A selected layer under the pointer wins at once, a 3-D one before a flat one.
int LayerImages::getImageAt3D(VirtualCamera* camera, int vx, int vy, double* px, double* py, double* px2,
                              double* py2, int viewWidth, int viewHeight, bool spherical, bool, bool,
                              double layoutAspect)
{
    if (!camera)
        return -1;
    const auto put = [&](double x, double y) {
        if (px)
            *px = x;
        if (py)
            *py = y;
        if (px2)
            *px2 = x;
        if (py2)
            *py2 = y;
    };

    std::vector<InputImage*> pictures;
    // Maps positions in the filtered vector back to list: with 3-D layers at 1 and 3, hit 1 means
    // layer 3.
    std::vector<int> layerOf;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].is3D && hasPixels(&list[i])) {
            pictures.push_back(list[i].image);
            layerOf.push_back(static_cast<int>(i));
        }
    }
    int result = -1;
    // Larger than any distance inside a picture, which is at most 0.5.
    double best = 1000.0;
    if (!pictures.empty()) {
        double x = -1.0, y = -1.0, idealX = -1.0, idealY = -1.0;
        const int hit = camera->getImageAt(pictures, inputFull, vx, vy, &x, &y, &idealX, &idealY, viewWidth,
                                           viewHeight, false, false);
        if (hit >= 0 && hit < static_cast<int>(pictures.size())) {
            put(x, y);
            result = layerOf[hit];
            if (pictures[hit]->selected)
                return result;
            const PanoImage* p = pictures[hit]->fullImage;
            best = centreDistance(x, y, p->width, p->height);
        }
    }

    const tP4D e = camera->pixelToDirection({static_cast<double>(vx), static_cast<double>(vy)});
    double t = 0.0, n = 0.0;
    // Straight up or down there is no longitude, so t stays 0.
    if (e.x == 0.0 && e.z == 0.0) {
        n = e.y > 0.0 ? kPi / 2.0 : -kPi / 2.0;
    } else {
        t = std::atan2(e.z, e.x);
        if (t < 0.0)
            t += 2.0 * kPi;
        n = std::atan2(e.y, std::sqrt(e.x * e.x + e.z * e.z));
    }
    // Changes the zero direction and the sense of rotation: t = 180 degrees gives -90, wrapped to
    // 270, so u is 0.75.
    double lon = kPi / 2.0 - t;
    if (lon < 0.0)
        lon += 2.0 * kPi;
    const double u = lon / (2.0 * kPi);
    // y grows downwards, so n is positive below the horizon.
    const double v = spherical ? n / kPi + 0.5
                               : 0.5 + std::tan(std::clamp(n, -kMaxLayoutLatitude, kMaxLayoutLatitude)) *
                                           kTangentLayoutScale;

    for (size_t i = 0; i < list.size(); ++i) {
        const _LayerImage& layer = list[i];
        // size and layoutAspect are divisors below.
        if (layer.is3D || !hasPixels(&layer) || layer.size == 0.0 || layoutAspect == 0.0)
            continue;
        const double w = layer.image->fullImage->width, h = layer.image->fullImage->height;
        const double a = wrapDu(u - layer.x) / layer.size;
        // layoutAspect turns a fraction of the layout's width into one of its height, so a and b
        // are both in picture widths. That is why y is scaled by w as well.
        const double b = (v - layer.y) / (layer.size * layoutAspect);
        const double c = std::cos(layer.angle), s = std::sin(layer.angle);
        // Rotates the pointer back by the layer's angle, giving a pixel of the unrotated picture.
        const double x = w / 2.0 + (a * c + b * s) * w;
        const double y = h / 2.0 + (b * c - a * s) * w;
        // Written as a negation so that a NaN coordinate is rejected too.
        if (!(x >= 0.0 && x < w && y >= 0.0 && y < h))
            continue;
        if (layer.image->selected) {
            put(x, y);
            return static_cast<int>(i);
        }
        const double d = centreDistance(x, y, w, h);
        // On a tie the earlier hit stays, so a 3-D layer wins over a flat one and a lower index
        // over a higher one.
        if (d < best) {
            best = d;
            result = static_cast<int>(i);
            put(x, y);
        }
    }
    return result;
}

// Takes the edge nearest to the picture point, projects a one-pixel step along it into the view
// and picks the cursor from the direction of that step. This way camera rotation and perspective
// are accounted for.
int LayerImages::getSizeCursorType3D(VirtualCamera* camera, double px, double py, _LayerImage* layer, bool spherical)
{
    if (!camera || !hasPixels(layer))
        return 4;
    const double w = layer->image->fullImage->width, h = layer->image->fullImage->height;
    // Distance from the nearer side edge in half widths: for w = 200 and px = 10 it is 0.1.
    const double ex = std::fabs((std::fabs(px - w / 2.0) - w / 2.0) / (w / 2.0));
    const double ey = std::fabs((std::fabs(py - h / 2.0) - h / 2.0) / (h / 2.0));
    const int x = static_cast<int>(px + 0.5), y = static_cast<int>(py + 0.5);
    // The step runs clockwise round the picture: up the left edge, right along the top, down the
    // right edge, left along the bottom.
    int qx = x, qy = y;
    if (ex < ey)
        qy += px <= w / 2.0 ? -1 : 1; // left or right edge: one pixel along it
    else
        qx += py <= h / 2.0 ? 1 : -1; // top or bottom edge
    const auto direction = [&](double ix, double iy) {
        return layer->is3D ? get3DLayer3DCoord(camera, layer->image, inputFull, ix, iy)
                           : get2DLayer3DCoord(camera, layer, ix, iy, spherical);
    };
    const _tpointd P = project(camera, direction(x, y));
    const _tpointd Q = project(camera, direction(qx, qy));
    const double dx = Q.x - P.x, dy = Q.y - P.y;
    const double length = std::hypot(dx, dy);
    // Also catches NaN; without a direction the kind of a horizontal edge is returned.
    if (!(length > 0.0))
        return 5;
    double angle = std::atan2(dy / length, dx / length) * kRadToDeg;
    if (angle < 0.0)
        angle += 360.0;
    // Eight sectors of 45 degrees, each centred on a main direction, with opposite directions
    // sharing a kind. An unrotated right edge runs down the view at 90 degrees, below 112.5, and
    // gives 4.
    static const double bounds[] = {22.5, 67.5, 112.5, 157.5, 202.5, 247.5, 292.5, 337.5};
    static const int kinds[] = {5, 7, 4, 6, 5, 7, 4, 6};
    for (int k = 0; k < 8; ++k)
        if (angle < bounds[k])
            return kinds[k];
    // Angles from 337.5 up belong to the first sector, around 0.
    return 5;
}

} // namespace cbl
