/*
 * Turns a finished panorama into another view by handing one source image to the tile mapper. The
 * constructor derives the source geometry, namely pixels per radian, horizon row and full-circle
 * flag, which the later methods read. A render builds a one-image list, a destination and a
 * RenderPath, then calls updateProjection to rebuild the mapper for the view size, and then
 * projection.map to draw. updateProjection gets its view from viewRecords, which reads the camera,
 * so camera and view kind must be set before rendering. The separate closed-form transform serves
 * getRenderHeight and works on angles passed to it, without the mapper.
 */
#include "engine/render/panorama_transform.h"
#include "common/pixel_convert.h"
#include "engine/geometry/image_projection.h"
#include "engine/geometry/mapper.h"
#include "engine/imaging/destinations/render_in_img_data.h"
#include "engine/imaging/destinations/render_in_stream_image.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/imaging/stream/stream_image.h"
#include "engine/render/render_path.h"
#include <algorithm>
#include <cmath>

namespace cbl {

using VXRenderer::mappingTransform;
using VXRenderer::Mapper;

namespace {

// Only the cylindrical kind has limits of its own; the other kinds passed here take the spherical
// ones.
void copyLimits(mappingTransform& r, int kind)
{
    const double* l =
        kind == transCylindrical ? Mapper::maxCylindricalViewRad : Mapper::maxSphericalViewRad;
    std::copy(l, l + 4, r.viewLimits);
}

} // namespace

PanoramaTransform::PanoramaTransform(void* src, int mode, _tFOVSection& s, tTransformType kind,
                                     void* own, void (*prog)(int, int), _tprogress_info* info)
    : sourceKind(kind), source(src), sourceMode(mode), section(s), progress(prog),
      progressInfo(info), owner(own)
{
    // The mode decides what the untyped pointer is cast to, so it must match the real object. With
    // a null source or another mode the size stays 1 x 1 and only the geometry is usable.
    if (src && mode == 0) {
        sourceWidth = static_cast<PanoImage*>(src)->width;
        sourceHeight = static_cast<PanoImage*>(src)->height;
    } else if (src && mode == 1) {
        sourceWidth = static_cast<VXRenderer::StreamImage*>(src)->width;
        sourceHeight = static_cast<VXRenderer::StreamImage*>(src)->height;
    }
    camera.yaw = 0.0;
    camera.fov = 45.0;
    camera.fovMin = 1.0;
    camera.fovMax = 160.0;
    panRange = section.panMax - section.panMin;
    tiltRange = section.tiltMax - section.tiltMin;
    // The threshold is 2 pi less 0.0001 degree, so a section that misses the full turn by rounding
    // still wraps.
    fullCircle = panRange >= 6.283183561850334;
    // Also the radius of the source cylinder in pixels, which the view formulas use as the
    // distance f. A full turn 6283 pixels wide gives about 1000. panRange must not be zero.
    pixelsPerRadian = sourceWidth / panRange;
    pixelsPerTurn = pixelsPerRadian * 2.0 * kPi;
    const double t0 = section.tiltMin, t1 = section.tiltMax;
    // The row at tilt 0, linear in the angle for a sphere and in its tangent for a cylinder. With
    // tilts from -30 to 60 degrees and 900 rows it is 300 or 225. When the whole section lies
    // below the horizon it is negative.
    horizonRow = sphericalSource() ? -t0 * sourceHeight / (t1 - t0)
                                   : -std::tan(t0) * sourceHeight / (std::tan(t1) - std::tan(t0));
}

// Up to 50 degrees the angle cancels the pitch completely. From 50 to 60 it fades to zero so that
// the view does not jump: 50 gives -50, 55 gives -27.5 and 60 gives 0 degrees, returned in
// radians.
double PanoramaTransform::keystoneAngle(double p)
{
    const double a = std::fabs(p);
    if (a > 60.0)
        return 0.0;
    if (a > 50.0)
        return -p * kDegToRad * (60.0 - a) / 10.0;
    return -p * kDegToRad;
}

// Shared by viewRecords and PanoramaTransform::vectorAngles, so the constraint test sees the same
// rays as the render. The size is a parameter because the rendered rows can differ from the height
// member.
mappingTransform PanoramaTransform::rectilinearInverse(int w, int h) const
{
    const double t = std::tan(camera.fov * kDegToRad / 2.0);
    mappingTransform r;
    r.setSize(w, h);
    r.type = transRectilinear;
    r.focal = w / (2.0 * t);
    r.tiltMin = r.tiltMax = 0.0;
    // For this type the pan fields carry the horizontal and vertical projection scales, not
    // angles: 800 x 600 at 90 degrees gives 1 and 1.333, with a focal length of 400.
    r.panMin = 1.0 / t;
    r.panMax = w / (h * t);
    r.matrix = VirtualCamera::getInverseCameraTransform(nullptr, camera.yaw * kDegToRad,
                                                        camera.pitch * kDegToRad,
                                                        camera.roll * kDegToRad);
    copyLimits(r, transSpherical);
    return r;
}

bool PanoramaTransform::viewRecords(int w, int h, mappingTransform& forward,
                                    mappingTransform& inverse) const
{
    const double t = std::tan(camera.fov * kDegToRad / 2.0);
    const double yaw = camera.yaw * kDegToRad, pitch = camera.pitch * kDegToRad,
                 roll = camera.roll * kDegToRad;
    switch (viewKind) {
    case transRectilinear:
        forward = camera.getMapping(w, h, true);
        inverse = rectilinearInverse(w, h);
        return true;
    case transRectilinearKeystone: {
        const double k = keystoneAngle(camera.pitch);
        const double n = camera.nearLimit, f = camera.farLimit;
        // These map depth n to -1 and depth f to +1 after the division by row 3. The two limits
        // must differ, or the division by f - n fails.
        const double A = (f + n) / (f - n), B = -2.0 * f * n / (f - n);
        const double sk = std::sin(k), ck = std::cos(k);
        forward = mappingTransform();
        forward.setSize(w, h);
        forward.type = transRectilinearKeystone;
        forward.focal = w / (2.0 * t);
        forward.tiltMin = n;
        forward.tiltMax = f;
        tmatrix4x4 P;
        for (double& v : P.m)
            v = 0.0;
        // Row 3 measures depth along an axis turned by k, which tilts the image plane against the
        // camera. Dividing y by ck makes up for the foreshortening of that plane. The camera's
        // rotation is not in this matrix; updateProjection puts it into the source's forward
        // record.
        P.at(0, 0) = 1.0 / t;
        P.at(1, 1) = w / (h * t * ck);
        P.at(2, 1) = -A * sk;
        P.at(2, 2) = A * ck;
        P.at(2, 3) = B;
        P.at(3, 1) = -sk;
        P.at(3, 2) = ck;
        forward.matrix = P;
        copyLimits(forward, transSpherical);

        inverse = mappingTransform();
        inverse.setSize(w, h);
        inverse.type = transRectilinearKeystone;
        inverse.focal = w / (2.0 * t) * ck * ck;
        inverse.panMin = 1.0 / (t * ck * ck);
        inverse.panMax = w / (h * t * ck * ck);
        // The rotation uses pitch + k, which is 0 up to a pitch of 50 degrees and 27.5 at 55. When
        // k is 0 the translation vanishes, ck is 1, and the record has the scales of the plain
        // rectilinear inverse.
        inverse.matrix = VirtualCamera::getInverseCameraTransform(nullptr, yaw, pitch + k, roll) *
                         tmatrix4x4::translation(0.0, sk * ck, -sk * sk);
        copyLimits(inverse, transSpherical);
        return true;
    }
    case transCylindrical:
    case transSpherical:
        forward = mappingTransform();
        forward.setSize(w, h);
        forward.type = viewKind;
        forward.focal = 0.0;
        // The copy keeps the source's own section, so it shows the same angular extent, only
        // rotated. One record serves both directions.
        forward.tiltMin = section.tiltMin;
        forward.tiltMax = section.tiltMax;
        forward.panMin = section.panMin;
        forward.panMax = section.panMax;
        forward.matrix = VirtualCamera::getInverseCameraTransform(nullptr, yaw, pitch, roll);
        copyLimits(forward, viewKind);
        inverse = forward;
        return true;
    case transLittlePlanet:
        forward = mappingTransform();
        forward.setSize(w, h);
        forward.type = transLittlePlanet;
        // The angle fields are reused here: yaw, pitch and zoom travel in the tilt and pan slots.
        // Roll plays no part in this view.
        forward.tiltMin = yaw;
        forward.tiltMax = pitch;
        forward.panMin = zoom;
        forward.panMax = 0.0;
        copyLimits(forward, transSpherical);
        inverse = forward;
        return true;
    default:
        return false;
    }
}

void PanoramaTransform::updateProjection(int w, int h, bool approximate, bool panWrap)
{
    // The old state goes first, since the destructor below ends the object and the placement new
    // starts another in the same storage. Nothing may use the projection between those two steps,
    // nor keep pointers into it across this call.
    projection.cleanUp();
    // Rebuilt in place: the tile mapper's flag, tile size and step are its constructor's.
    projection.~ProjectionWrap360();
    // Tiles of 129 x 65 are a multiple of the step 8 plus one, so in an uncut tile the last column
    // and row fall on the approximation grid.
    new (&projection) VXRenderer::ProjectionWrap360(approximate, 129, 65, 8);
    // The output size members stay the owner's: a render of fewer rows must not shrink the
    // view for the next render or constraint test.

    const double X = viewKind == transRectilinear || viewKind == transRectilinearKeystone
                         ? panRange / 2.0
                         : viewKind == transLittlePlanet ? kPi : 0.0;
    const double t0 = section.tiltMin, t1 = section.tiltMax;
    // The middle of the source, negated: tilts from -30 to 60 degrees give -15 for a sphere. On a
    // cylinder the middle row lies at the mean tangent, which gives -30.
    const double Y = sphericalSource() ? -(t0 + t1) / 2.0
                                       : std::atan(-(std::tan(t0) + std::tan(t1)) / 2.0);
    const tmatrix4x4 C = VirtualCamera::getCameraTransform(nullptr, camera.yaw * kDegToRad,
                                                           camera.pitch * kDegToRad,
                                                           camera.roll * kDegToRad);
    const int kind = sphericalSource() ? transSpherical : transCylindrical;
    mappingTransform src;
    src.setSize(sourceWidth, sourceHeight);
    src.type = kind;
    src.focal = pixelsPerRadian;
    // In a source record the tilt fields hold the pan and tilt offsets X and Y, and panMin holds
    // radians per pixel.
    src.tiltMin = X;
    src.tiltMax = Y;
    src.panMin = panRange / sourceWidth;
    src.panMax = 0.0;
    copyLimits(src, kind);
    std::vector<mappingTransform> forwards(1, src), inverses(1, src);
    // The forward record places the outline in the view and thus decides which tiles are drawn,
    // while the inverse one fetches the pixels. sourceToWorld and worldToSource therefore have to
    // undo each other, or the drawn area and its content drift apart.
    forwards[0].matrix = C * sourceToWorld;
    inverses[0].matrix = worldToSource;

    std::vector<std::vector<_t2DR>> outlines(1);
    tImageProjection::getOutlineSamples(32, outlines[0], sourceWidth, sourceHeight, nullptr,
                                        nullptr);
    mappingTransform forward, inverse;
    // For a kind without records the projection stays empty, and a following map returns without
    // drawing.
    if (!viewRecords(w, h, forward, inverse))
        return;
    const bool wrap = (viewKind == transCylindrical || viewKind == transSpherical) && panWrap;
    projection.update(1, outlines, forwards, inverses, w, h, forward, inverse, true, wrap);
}

// Treats the view as a plane at distance f. The row gives a tilt beta, the column a sideways
// offset r, and both are then projected onto the source cylinder or sphere. Point.r is left alone.
void PanoramaTransform::transform(_t2DR& point, double a, double b, double c, int W,
                                  int H) const
{
    const double f = pixelsPerRadian;
    double m = std::tan(c / 2.0) * f / (W / 2.0);
    double o = (point.y - H / 2.0) * m;
    double alpha = std::atan(o / f);
    double beta = alpha + b;
    // Past a pole the same ray is described from the other side: the row is mirrored, yaw turns by
    // half a circle, the pitch becomes pi - b and m changes sign to swap left and right. A row at
    // 80 + 20 = 100 degrees becomes about 100 - 20 = 80.
    if (std::fabs(beta) > kPi / 2.0) {
        // The row looks over a pole.
        o = (H - point.y - 1.0 - H / 2.0) * m;
        alpha = std::atan(o / f);
        b = kPi - b;
        a += kPi;
        if (a >= 2.0 * kPi)
            a -= 2.0 * kPi;
        m = -m;
        beta = alpha + b;
    }
    const double u = std::tan(b);
    const double v = f - o * u;
    // Equals f * tan(beta), written with the tangent sum so that it needs no second tangent of the
    // combined angle.
    const double w2 = v != 0.0 ? (o * f + f * f * u) / v : 0.0;
    // A row's centre lies f / cos(alpha) away, or f * cos(beta) / cos(alpha) measured
    // horizontally. The cosine ratio rescales the column offset to horizontal distance f.
    const double r = std::cos(alpha) / std::cos(beta) * m * (point.x - W / 2.0);
    const double A = std::sqrt(f * f + r * r);
    double xs = a * f + std::atan(r / f) * f;
    // One correction by the source width is enough only while the result is less than a turn
    // outside, so yaw should come in roughly normalised.
    if (fullCircle) {
        if (xs < 0.0)
            xs += sourceWidth;
        else if (xs >= sourceWidth)
            xs -= sourceWidth;
    }
    const double ys =
        sphericalSource() ? horizonRow + f * std::atan(w2 / A) : horizonRow + f * w2 / A;
    point.x = xs;
    point.y = ys;
}

// Only a constrained rectilinear view is trimmed. Both end rows are sent through transform, and
// where one lands outside the source, the panorama's edge row is mapped back to an output row.
// viewPixelScale is taken as given and must fit the current camera and width.
void PanoramaTransform::getRenderHeight(int& first, int& last, int& count)
{
    const int W = width, H = height;
    if (!(viewKind == transRectilinear && constrain)) {
        first = 0;
        last = H - 1;
        count = H;
        return;
    }
    const double f = pixelsPerRadian, s = viewPixelScale;
    const double yaw = camera.yaw * kDegToRad, vertical = -camera.pitch * kDegToRad,
                 fov = camera.fov * kDegToRad;
    _t2DR top{W / 2.0, 0.0, 0.0}, bottom{W / 2.0, H - 1.0, 0.0};
    transform(top, yaw, vertical, fov, W, H);
    transform(bottom, yaw, vertical, fov, W, H);
    const double u = std::tan(vertical);
    const auto rowOf = [&](double g) {
        const double l = g * u + f;
        const double d = l != 0.0 ? (f * f * u - g * f) / (-l) : 0.0;
        return H / 2.0 + d / s;
    };
    first = 0;
    if (static_cast<int>(top.y) < 0) {
        double g = -horizonRow;
        if (sphericalSource())
            g = f * std::tan(g / f);
        // Rounded up here and down for the last row, so that partly covered rows are left out.
        first = static_cast<int>(std::ceil(rowOf(g)));
    }
    last = H - 1;
    if (static_cast<int>(bottom.y) >= sourceHeight) {
        double g = sourceHeight - horizonRow - 1.0;
        if (sphericalSource())
            g = f * std::tan(g / f);
        last = static_cast<int>(std::floor(rowOf(g)));
    }
    if (first > last)
        first = last - 1;
    count = last - first + 1;
}

PanoImage* PanoramaTransform::renderPanoImage(tInterpolationMode mode, bool panWrap)
{
    // The image gets just the rows that show the panorama, and the projection is built for that
    // count, not for the height member.
    int first, last, count;
    getRenderHeight(first, last, count);
    if (sourceMode != 0 || !source)
        return nullptr;
    PanoImage* src = static_cast<PanoImage*>(source);
    auto* out = new PanoImage(width, count, src->pixelType);
    RenderInImgData destination(out);

    InputImage wrapper;
    // Borrowed from the caller. The image list is cleared and this pointer reset before the
    // wrapper goes out of scope, so that the source survives the render.
    wrapper.fullImage = src;
    src->mode = mode;
    std::vector<RenderImage> images;
    {
        RenderImage record(&wrapper, inputFull, src, false, mode, nullptr, false);
        record.diskStreamed = false;
        record.projection = &RenderImage::emptyProjection;
        record.setInterpolator(mode, false);
        record.setInterpolator(mode, fullCircle);
        images.push_back(std::move(record));
    }
    tmapLineInfo info;
    info.images = &images;
    info.destination = &destination;
    info.blendMethod = blendReplace;
    info.background8.B = info.background8.G = info.background8.R = info.background8.A = 255;
    info.background16.B = info.background16.G = info.background16.R = info.background16.A = 65535;
    info.backgroundHalf.B = info.backgroundHalf.G = info.backgroundHalf.R = half(1.0f);
    info.backgroundHalf.A = half(-1.0f);
    info.backgroundFloat.B = info.backgroundFloat.G = info.backgroundFloat.R = 1.0f;
    info.backgroundFloat.A = -1.0f;
    RenderPath path(images, &destination, mapBackground, stripeKeep, &info);
    updateProjection(width, count, false, panWrap);
    VXRenderer::ProjectionProgress report;
    if (progress)
        report = progress;
    projection.map({0, 0, width, count}, &path, -1, false, nullptr, report, progressInfo);
    images.clear();
    wrapper.fullImage = nullptr;
    return out;
}

VXRenderer::StreamImage* PanoramaTransform::renderDSImage(tInterpolationMode mode, bool panWrap)
{
    // Unlike renderPanoImage this keeps the full output height; rows beyond the panorama are left
    // to the background.
    auto* out = new VXRenderer::StreamImage(width, height, tPixelType::pixRGBA8, 0);
    out->init();
    out->codingUnit = out->bytesPerPixel;
    VXRenderer::DiskStreamImgManager::registerImage(out);
    renderInto(out, {0, 0, width, height}, 0, 0, width, height, mode, panWrap);
    return out;
}

bool PanoramaTransform::renderInto(VXRenderer::StreamImage* out, const _trect& area, int xOffset, int yOffset,
                                   int viewWidth, int viewHeight, tInterpolationMode mode, bool panWrap)
{
    RenderInStreamImage destination(out);
    InputImage wrapper;
    // The wrapper borrows the in-memory source; it must not delete it on any way out. Made
    // before the image list, so the list is gone before the wrapper lets the image go.
    struct Release {
        InputImage& w;
        ~Release() { w.fullImage = nullptr; }
    } release{wrapper};
    std::vector<RenderImage> images;
    if (sourceMode == 0 && source) {
        PanoImage* src = static_cast<PanoImage*>(source);
        wrapper.fullImage = src;
        src->mode = mode;
        RenderImage record(&wrapper, inputFull, src, false, mode, nullptr, false);
        record.projection = &RenderImage::emptyProjection;
        record.setInterpolator(mode, false);
        record.setInterpolator(mode, fullCircle);
        images.push_back(std::move(record));
    } else if (sourceMode == 1 && source) {
        RenderImage record;
        record.diskStreamed = true;
        record.streamImage.store(static_cast<VXRenderer::StreamImage*>(source));
        // The stream belongs to whoever supplied the source, so destroying the record must not
        // release it.
        record.ownsStream = false;
        record.inputSize = inputFull;
        record.setInterpolator(mode, false);
        record.setInterpolator(mode, fullCircle);
        images.push_back(std::move(record));
    }
    tmapLineInfo info;
    info.images = &images;
    info.destination = &destination;
    info.xOffset = xOffset;
    info.yOffset = yOffset;
    info.blendMethod = blendReplace;
    info.background8.B = info.background8.G = info.background8.R = 255;
    info.background8.A = 0;
    info.background16.B = info.background16.G = info.background16.R = 65535;
    info.background16.A = 0;
    convert(info.background8, info.backgroundHalf);
    info.backgroundFloat.B = info.backgroundFloat.G = info.backgroundFloat.R = 1.0f;
    info.backgroundFloat.A = 1.0f;
    RenderPath path(images, &destination, mapBackground, stripeKeep, &info);
    // Built for the whole view even when area is only part of it, so separate calls with the same
    // view size yield pieces that fit together.
    updateProjection(viewWidth, viewHeight, false, panWrap);
    VXRenderer::ProjectionProgress report;
    if (progress)
        report = progress;
    projection.map(area, &path, -1, false, nullptr, report, progressInfo);
    // Checked after map, when loading and writing errors have been recorded. Without a usable
    // source the list is empty, and the result is false although the background was requested.
    bool ok = !images.empty() && !path.hasSkippedImages() && !out->swapError.load();
    for (const RenderImage& r : images)
        ok = ok && !r.loadFailed.load();
    return ok;
}

} // namespace cbl
