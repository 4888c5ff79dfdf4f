/*
 * Turns one image's orientation, field of view, viewpoint correction and lens into the records
 * that Mapper works with, and moves its exposure values to and from a stream. getMapping and
 * getInverseMapping share focalScale and take their matrices from getImageMatrix and
 * getInverseImageMatrix, which must stay inverse to each other apart from the focal shift. The
 * corner, edge, centre and direction queries go through mapPixels and so follow any change to
 * getMapping. Lens and exposure are owned raw pointers; the records merely borrow the lens.
 */
#include "engine/geometry/image_projection.h"
#include "engine/geometry/exposure_block.h"
#include "engine/geometry/virtual_camera.h"
#include "engine/geometry/exposure_correction.h"
#include "engine/geometry/image_distortion.h"
#include "engine/geometry/mapper.h"
#include <algorithm>
#include <cmath>
#include <cstring>

namespace cbl {

using VXRegistration::ExposureCorrection;
using VXRegistration::ImageDistortion;
using VXRenderer::mappingTransform;

namespace {

bool isFisheye(const ImageDistortion* lens)
{
    return lens && (lens->lensType == VXRegistration::lensFullFrameFisheye ||
                    lens->lensType == VXRegistration::lensCircularFisheye);
}

// Cylindrical and equirectangular images map their pixels through angles.
bool isAngular(tTransformType kind)
{
    return kind == transCylindrical || kind == transSpherical;
}

// The four limits are lowest pan, highest pan, lowest tilt and highest tilt in radians. Every kind
// except cylindrical gets the full-sphere limits; the inverse mapping tests them for angular
// outputs.
void setViewLimits(mappingTransform& r, tTransformType kind)
{
    const double* limits = kind == transCylindrical ? VXRenderer::Mapper::maxCylindricalViewRad
                                                    : VXRenderer::Mapper::maxSphericalViewRad;
    std::copy(limits, limits + 4, r.viewLimits);
}

// Reads one value only when all of its bytes are there; otherwise v keeps its value.
template <typename T>
bool readValue(std::istream& s, T& v)
{
    // The buffer keeps v untouched on a short read. A short read also sets the stream's fail
    // state, so later calls get 0 bytes and leave their values alone too.
    char buf[sizeof(T)];
    s.read(buf, sizeof(T));
    if (s.gcount() != static_cast<std::streamsize>(sizeof(T)))
        return false;
    std::memcpy(&v, buf, sizeof(T));
    return true;
}

template <typename T, int N>
void readArray(std::istream& s, T (&v)[N], int count = N)
{
    for (int i = 0; i < count; ++i)
        readValue(s, v[i]);
}

} // namespace

tImageProjection::tImageProjection() : exposure(new ExposureCorrection) {}

tImageProjection::~tImageProjection()
{
    delete distortion;
    delete exposure;
}

// Fields are copied one by one, so a new field of the class has to be added here as well. The
// owned objects are duplicated, since a shared pointer would be deleted by both destructors.
void tImageProjection::copy(const tImageProjection& s)
{
    if (&s == this)
        return;
    centreX = s.centreX;
    centreY = s.centreY;
    radius = s.radius;
    transparency = s.transparency;
    yaw = s.yaw;
    pitch = s.pitch;
    roll = s.roll;
    hFov = s.hFov;
    viewpointYaw = s.viewpointYaw;
    viewpointPitch = s.viewpointPitch;
    viewpoint2 = s.viewpoint2;
    viewpointX = s.viewpointX;
    viewpointY = s.viewpointY;
    viewpointZ = s.viewpointZ;
    viewpoint6 = s.viewpoint6;
    viewpoint7 = s.viewpoint7;
    type = s.type;

    // With no sharing between objects, the pointers match here just when both are null. A source
    // without a lens leaves null.
    if (distortion != s.distortion) {
        delete distortion;
        distortion = s.distortion ? new ImageDistortion(s.distortion) : nullptr;
    }
    if (exposure != s.exposure) {
        delete exposure;
        exposure = nullptr;
        if (s.exposure) {
            exposure = new ExposureCorrection;
            exposure->copyParameters(*s.exposure);
        }
    }
}

void tImageProjection::normalizeOrientation()
{
    VirtualCamera::normalizeYPR_deg(&yaw, &pitch, &roll);
}

// Parts flagged as not valid keep their earlier values: the vignetting coefficients stay but are
// switched off, and fitWB stays as it was. Gain and the five emor coefficients are always taken.
// The tables are rebuilt last, when all inputs are in place.
void tImageProjection::setExposureParams(VXRegistration::_ImgExposureParams& params)
{
    if (!exposure)
        exposure = new ExposureCorrection;
    ExposureCorrection& e = *exposure;
    e.vignettingOn = params.vignettingValid;
    e.gain = params.gain;
    if (params.vignettingValid) {
        e.vig1 = params.vignetting[0];
        e.vig2 = params.vignetting[1];
        e.vig3 = params.vignetting[2];
    }
    if (params.whiteBalanceValid)
        std::copy(params.whiteBalance, params.whiteBalance + 3, e.fitWB);
    std::copy(params.emor, params.emor + 5, e.emor);
    e.updateLUTs();
}

void tImageProjection::writeExposureParams(std::ostream* stream) const
{
    if (!stream)
        return;
    _ExposureBlock block{};
    block.present = exposure ? 1 : 0;
    if (!exposure) {
        stream->write(reinterpret_cast<const char*>(&block), kExposureBlockFlagSize);
        return;
    }
    const ExposureCorrection& e = *exposure;
    block.vignettingOn = e.vignettingOn ? 1 : 0;
    block.gain = e.gain;
    block.vignetting[0] = e.vig1;
    block.vignetting[1] = e.vig2;
    block.vignetting[2] = e.vig3;
    for (int i = 0; i < 5; ++i)
        block.emor[i] = e.emor[i];
    block.imageExposure = e.imageExposure;
    block.fitWeight = e.fitWeight;
    block.panoExposure = e.panoExposure;
    block.blackLevel = e.blackLevel;
    block.whiteLevel = e.whiteLevel;
    for (int i = 0; i < 3; ++i) {
        block.fitWB[i] = e.fitWB[i];
        block.panoWB[i] = e.panoWB[i];
        block.imageWB[i] = e.imageWB[i];
    }
    stream->write(reinterpret_cast<const char*>(&block), sizeof block);
}

void tImageProjection::readExposureParams(std::istream* stream, int version)
{
    int32_t present = 0;
    // A null stream or a missing flag leaves present at 0, and the method then ends with a fresh
    // default exposure, not the earlier one.
    if (stream)
        readValue(*stream, present);
    delete exposure;
    exposure = new ExposureCorrection;
    if (!present)
        return;

    ExposureCorrection& e = *exposure;
    uint8_t vignetting = 0;
    if (readValue(*stream, vignetting))
        e.vignettingOn = vignetting != 0;
    readValue(*stream, e.gain);
    readValue(*stream, e.vig1);
    readValue(*stream, e.vig2);
    readValue(*stream, e.vig3);
    // Before version 39 the stream holds four coefficients. Reading five would shift every later
    // value, so the fifth keeps its default.
    readArray(*stream, e.emor, version >= 39 ? 5 : 4);
    readValue(*stream, e.imageExposure);
    readValue(*stream, e.fitWeight);
    readValue(*stream, e.panoExposure);
    readValue(*stream, e.blackLevel);
    readValue(*stream, e.whiteLevel);
    if (version >= 39) {
        readArray(*stream, e.fitWB);
        if (e.fitWB[0] == 0.0)
            std::fill(e.fitWB, e.fitWB + 3, 1.0);
    }
    if (version >= 40) {
        readArray(*stream, e.panoWB);
        readArray(*stream, e.imageWB);
    }
    if (version <= 41) {
        // Older files kept the weighted gain apart; fold it into the brightness factor.
        if (e.gain > 0.0)
            e.imageExposure = (e.gain * e.fitWeight + (1.0 - e.fitWeight)) * e.imageExposure;
        // With gain 2, weight 0.25 and image exposure 1 the fold gives (0.5 + 0.75) * 1 = 1.25.
        // Weight and gain then become 1 so that the gain does not count twice; a gain of 0 or less
        // is dropped without a fold.
        e.fitWeight = 1.0;
        e.gain = 1.0;
    }
    VXRegistration::InvEMoR::invalidateCache();
    e.updateLUTs();
}

tmatrix4x4 tImageProjection::getImageMatrix(const tImageDimension& size, double focal,
                                            bool withViewpoint) const
{
    if (type == transPlanar) {
        // The rightmost factor acts first: a planar image is turned about its centre, scaled by
        // hFov, then shifted by fractions of its size. Yaw 0.1 at width 1000 moves it 100 pixels.
        return tmatrix4x4::translation(size.width * yaw, size.height * pitch, 0.0) *
               tmatrix4x4::scaling(hFov, hFov, 1.0) * tmatrix4x4::rotationZ(-roll * kDegToRad);
    }
    tmatrix4x4 m =
        VirtualCamera::getWorldTransform(nullptr, yaw * kDegToRad, pitch * kDegToRad, roll * kDegToRad);
    if (withViewpoint) {
        // The viewpoint matrix scales depth by c and slides x and y in proportion to depth. With c
        // = 0.5, viewpointX = 0.5 and depth 2, x moves by 0.5 and the depth becomes 1.
        const double c = std::exp(-viewpointZ);
        tmatrix4x4 shear = tmatrix4x4::identity();
        shear.at(0, 2) = viewpointX * c;
        shear.at(1, 2) = -viewpointY * c;
        shear.at(2, 2) = c;
        m = m * shear * tmatrix4x4::rotationY(viewpointYaw * kDegToRad) *
            tmatrix4x4::rotationX(viewpointPitch * kDegToRad);
    }
    // This factor acts first and lifts a pixel of depth 0 to the focal plane before any turn.
    // Angular images pass 0, as their directions already have the focal length.
    return m * tmatrix4x4::translation(0.0, 0.0, focal);
}

// Undoes getImageMatrix factor by factor in reverse order, with the viewpoint always included. The
// focal shift is left out, because the mapper applies the focal itself after the matrix. The
// planar branch needs hFov other than 0.
tmatrix4x4 tImageProjection::getInverseImageMatrix(const tImageDimension& size, double) const
{
    if (type == transPlanar) {
        return tmatrix4x4::rotationZ(roll * kDegToRad) *
               tmatrix4x4::scaling(1.0 / hFov, 1.0 / hFov, 1.0) *
               tmatrix4x4::translation(-size.width * yaw, -size.height * pitch, 0.0);
    }
    const double c = std::exp(-viewpointZ);
    tmatrix4x4 unshear = tmatrix4x4::identity();
    // The depth arriving here is already scaled by c, so the slide is undone without c. In the
    // example of getImageMatrix, x loses 0.5 * 1 = 0.5 and the depth 1 / 0.5 is 2 again.
    unshear.at(0, 2) = -viewpointX;
    unshear.at(1, 2) = viewpointY;
    unshear.at(2, 2) = 1.0 / c;
    return tmatrix4x4::rotationX(-viewpointPitch * kDegToRad) *
           tmatrix4x4::rotationY(-viewpointYaw * kDegToRad) * unshear *
           tmatrix4x4::rotationZ(-roll * kDegToRad) * tmatrix4x4::rotationX(-pitch * kDegToRad) *
           tmatrix4x4::rotationY(-yaw * kDegToRad);
}

double tImageProjection::focalScale(double w) const
{
    // The result is a focal length in pixels. At 90 degrees and w = 1000 a rectilinear image gets
    // 1000 / (2 * tan 45) = 500, an angular or fisheye one 1000 / 1.5708 = 636.6.
    const double fov = hFov * kDegToRad;
    // A cylinder's radius in pixels is its width over the field of view, so its rows keep
    // the scale of its columns.
    if (isAngular(type) || isFisheye(distortion))
        return w / fov;
    return w / (2.0 * std::tan(fov / 2.0));
}

mappingTransform tImageProjection::getMapping(const tImageDimension& size, bool)
{
    mappingTransform r;
    r.setSize(size.width, size.height);
    r.focal = focalScale(r.width);
    // In an angular image record panMin holds the angle per pixel, which Mapper::prepareImage
    // copies to anglePerPixelX; 90 degrees over 1000 pixels is about 0.00157.
    if (isAngular(type)) {
        // Directions come from angles; the mapper puts them at the focal distance.
        r.panMin = hFov * kDegToRad / r.width;
        r.matrix = getImageMatrix(size, 0.0, true);
    } else {
        r.matrix = getImageMatrix(size, r.focal, true);
    }
    // The record borrows the lens and this object, so it must not be used once copy has replaced
    // the lens or this object is gone.
    r.distortion = distortion;
    r.projection = this;
    r.type = static_cast<int32_t>(type);
    setViewLimits(r, type);
    return r;
}

mappingTransform tImageProjection::getInverseMapping(const tImageDimension& size, double,
                                                     bool withLens)
{
    mappingTransform r;
    r.setSize(size.width, size.height);
    r.focal = focalScale(r.width);
    if (isAngular(type)) {
        r.panMin = hFov * kDegToRad / r.width; // angle offsets stay 0: the matrix turns
    } else {
        r.tiltMin = 0.0;
        r.tiltMax = 1e8; // accepted depth range when the record is a forward destination
    }
    r.matrix = getInverseImageMatrix(size, 0.0);
    r.distortion = withLens ? distortion : nullptr;
    r.projection = this;
    r.type = static_cast<int32_t>(type);
    setViewLimits(r, type);
    return r;
}

void tImageProjection::mapPixels(const tImageDimension& size, _t2DR* points, int count)
{
    const VXRenderer::Mapper mapper(false, getMapping(size), mappingTransform());
    for (int i = 0; i < count; ++i)
        mapper.transform(points[i]);
}

namespace {
tP4D asPoint(const _t2DR& p)
{
    return {p.x, p.y, p.r, 1.0};
}
} // namespace

void tImageProjection::getVertices(const tImageDimension& size, tP4D& topLeft, tP4D& topRight,
                                   tP4D& bottomRight, tP4D& bottomLeft)
{
    const double cx = (size.width - 1) / 2.0, cy = (size.height - 1) / 2.0;
    const double hx = size.centreX, hy = size.centreY;
    _t2DR p[4] = {{cx - hx, cy - hy, 0.0}, {cx + hx, cy - hy, 0.0}, {cx + hx, cy + hy, 0.0},
                  {cx - hx, cy + hy, 0.0}};
    mapPixels(size, p, 4);
    topLeft = asPoint(p[0]);
    topRight = asPoint(p[1]);
    bottomRight = asPoint(p[2]);
    bottomLeft = asPoint(p[3]);
}

void tImageProjection::getEdgeMiddles(const tImageDimension& size, tP4D& top, tP4D& right,
                                      tP4D& bottom, tP4D& left)
{
    const double cx = (size.width - 1) / 2.0, cy = (size.height - 1) / 2.0;
    const double hx = size.width / 2.0, hy = size.height / 2.0;
    // Pixel centres lie on whole numbers, so the outer edges are half a pixel further out: width 4
    // gives the middle 1.5 and edges at -0.5 and 3.5.
    _t2DR p[4] = {{cx, cy - hy, 0.0}, {cx + hx, cy, 0.0}, {cx, cy + hy, 0.0}, {cx - hx, cy, 0.0}};
    mapPixels(size, p, 4);
    top = asPoint(p[0]);
    right = asPoint(p[1]);
    bottom = asPoint(p[2]);
    left = asPoint(p[3]);
}

void tImageProjection::getImgCenter(const tImageDimension& size, tP4D& centre)
{
    _t2DR p{(size.width - 1) / 2.0, (size.height - 1) / 2.0, 0.0};
    mapPixels(size, &p, 1);
    centre = asPoint(p);
}

tP4D tImageProjection::direction(const tImageDimension& size, double dx, double dy)
{
    _t2DR p{size.width / 2.0 + dx, size.height / 2.0 + dy, 0.0};
    mapPixels(size, &p, 1);
    const double len = std::sqrt(p.x * p.x + p.y * p.y + p.r * p.r);
    // A w of 0 makes the result a direction that translations do not move. A vector too short to
    // divide by is returned unscaled.
    if (len > 1e-7)
        return {p.x / len, p.y / len, p.r / len, 0.0};
    return {p.x, p.y, p.r, 0.0};
}

void tImageProjection::getOutlineSamples(int n, std::vector<_t2DR>& samples, int width, int height,
                                         const ImageDistortion* lens, const _CircularCrop* crop)
{
    if (n <= 0) {
        samples.clear();
        return;
    }
    samples.resize(4 * static_cast<size_t>(n));
    const double w = width, h = height;
    for (int i = 0; i < 4 * n; ++i) {
        const int k = i % n;
        _t2DR& s = samples[i];
        // Each edge stops one step before the next corner, so no corner appears twice. With n = 2
        // and 100 by 60 the samples are (0,0), (50,0), (100,0), (100,30), (100,60), (50,60),
        // (0,60), (0,30).
        switch (i / n) {
        case 0: s = {w * k / n, 0.0, 0.0}; break;
        case 1: s = {w, h * k / n, 0.0}; break;
        case 2: s = {w - w * k / n, h, 0.0}; break;
        default: s = {0.0, h - h * k / n, 0.0}; break;
        }
    }
    if (!isFisheye(lens) || !crop || !(crop->radius > 0.0))
        return;
    // The radius is a fraction of half the shorter side, the centre a fraction of width and
    // height. With 100 by 60, radius 1 and centre 0.5, r is 30 around (50, 30), and the corner (0,
    // 0) at distance 58.3 moves to about (24.3, 14.6).
    const double r = std::min(w, h) * 0.5 * crop->radius;
    const double cx = w * crop->centreX, cy = h * crop->centreY;
    for (_t2DR& s : samples) {
        const double dx = s.x - cx, dy = s.y - cy;
        const double d = std::sqrt(dx * dx + dy * dy);
        if (d > r) {
            s.x = cx + dx * r / d;
            s.y = cy + dy * r / d;
            s.r = 0.0;
        }
    }
}

} // namespace cbl
