/*
 * Works out which part of the sphere a set of images covers, describes a panorama over that part
 * as mapping records, and draws the images through those records into a destination. Coverage
 * starts per image in imgBoundingBox; getValidSection merges those extents and then narrows the
 * caller's section. For drawing, both projectImages overloads build a forward and an inverse
 * record from the same section, give them to a Projection, and let it map the panorama area
 * through a RenderPath. Sections hold degrees, while the non-planar records hold radians.
 */
#include "engine/render/renderer.h"
#include "engine/geometry/mapper.h"
#include "engine/geometry/virtual_camera.h"
#include "engine/imaging/destinations/render_destination.h"
#include "engine/imaging/stream/stream_image.h"
#include <algorithm>
#include <cmath>
#include <limits>

namespace cbl {

namespace {

using VXRenderer::mappingTransform;

// Pan in [0, 360) (90 on a pole) and tilt growing upward, degrees.
void panTilt(const tP4D& d, double& pan, double& tilt)
{
    VXRenderer::directionAngles(d.x, d.y, d.z, pan, tilt);
    pan *= kRadToDeg;
    tilt *= -kRadToDeg;
}

// The range taken as an arc shorter than 180 degrees, for images across the seam.
void extendArc(double& start, double& end, double p)
{
    // start stays only if p lies less than 180 degrees ahead of it; the second test covers a p
    // past the seam. From start = end = 350, p = 10 gives 370 < 530, so start stays and end moves
    // to 10. The arc then has start above end.
    if (!((start < p && p < start + 180.0) || p + 360.0 < start + 180.0))
        start = p;
    if (!((end - 180.0 < p && p < end) || end - 180.0 < p - 360.0))
        end = p;
}

void extendPlain(double& start, double& end, double p)
{
    start = std::min(start, p);
    end = std::max(end, p);
}

void widen(double& panMin, double& panMax, double& tiltMin, double& tiltMax, bool& whole,
           InputImage* image, tInputSize size, _tFOVSection* section)
{
    double p0, p1, t0, t1;
    // Stays set once an image reports it, so for the rest of the caller's loop the pan range is 0
    // to 360 whatever p0 and p1 hold; they may even run backwards, such as 350 to 10.
    if (Renderer::imgBoundingBox(image, size, &p0, &p1, &t0, &t1, section))
        whole = true;
    if (whole) {
        panMin = 0.0;
        panMax = 360.0;
    }
    panMin = std::min(panMin, p0);
    panMax = std::max(panMax, p1);
    tiltMin = std::min(tiltMin, t0);
    tiltMax = std::max(tiltMax, t1);
}

// Intersects, so the section can only shrink. When no image contributed, the callers' reversed
// start values come through: a 0 to 360 pan range turns into 360 to 0, minimum above maximum.
void clipSection(_tFOVSection* section, double panMin, double panMax, double tiltMin,
                 double tiltMax)
{
    section->panMin = std::max(section->panMin, panMin);
    section->panMax = std::min(section->panMax, panMax);
    section->tiltMin = std::max(section->tiltMin, tiltMin);
    section->tiltMax = std::min(section->tiltMax, tiltMax);
}

mappingTransform panoramaRecord(int width, int height, _tFOVSection* section, tTransformType kind)
{
    mappingTransform r;
    if (kind == transPlanar) {
        // One scale from the width serves both axes. Width 1000 over pans -2 to 3 gives s = 200
        // and an offset of 400, so -2 lands on pixel 0 and 3 on 1000. The limits are copied here
        // without conversion to radians.
        const double s = width / (section->panMax - section->panMin);
        r.width = r.height = r.focal = 0.0;
        r.tiltMin = section->tiltMin;
        r.tiltMax = section->tiltMax;
        r.panMin = section->panMin;
        r.panMax = section->panMax;
        r.matrix = tmatrix4x4::identity();
        r.matrix.at(0, 0) = s;
        r.matrix.at(0, 3) = -s * section->panMin;
        r.matrix.at(1, 1) = s;
        r.matrix.at(1, 3) = -s * section->tiltMin;
        r.type = transPlanar;
        std::copy(VXRenderer::Mapper::maxSphericalViewRad,
                  VXRenderer::Mapper::maxSphericalViewRad + 4, r.viewLimits);
        r.centre = {-0.5, -0.5};
        r.halfDiagonal = 0.0;
        r.invHalfDiagonal = std::numeric_limits<double>::infinity();
        r.halfShortSide = 0.0;
        return r;
    }
    double tiltMax = section->tiltMax;
    if (kind == transSpherical) {
        const double pan = (section->panMax - section->panMin) * kDegToRad;
        const double tilt = (section->tiltMax - section->tiltMin) * kDegToRad;
        const double aspect = static_cast<double>(width) / height;
        // Example: 4000 by 1000 pixels over 360 degrees of pan has aspect 4, so the tilt range
        // becomes 90 degrees; a section from -45 to 50 is recorded as -45 to 45.
        const double q = pan / tilt;
        // One angle per pixel on both axes; the first row keeps the tilt minimum.
        if (q != aspect || std::isnan(q) || std::isnan(aspect))
            tiltMax = section->tiltMin + pan / aspect * kRadToDeg;
    }
    r.setSize(width, height);
    r.focal = 0.0;
    r.tiltMin = section->tiltMin * kDegToRad;
    r.tiltMax = tiltMax * kDegToRad;
    r.panMin = section->panMin * kDegToRad;
    r.panMax = section->panMax * kDegToRad;
    r.roll = 0.0;
    r.skipMatrix = false;
    r.type = kind;
    const double* limits = kind == transCylindrical ? VXRenderer::Mapper::maxCylindricalViewRad
                                                    : VXRenderer::Mapper::maxSphericalViewRad;
    std::copy(limits, limits + 4, r.viewLimits);
    return r;
}

void progressAdapter(void (*progress)(int, int), VXRenderer::ProjectionProgress& out)
{
    if (progress)
        out = progress;
}

void fillLineInfo(tmapLineInfo& info, std::vector<RenderImage>& images,
                  RenderDestination* destination, int x, int y, tBlendMethod blend)
{
    info.images = &images;
    info.destination = destination;
    info.xOffset = x;
    info.yOffset = y;
    info.blendMethod = blend;
    // White in all four pixel types; the integer ones get full alpha, the half and float ones
    // alpha -1.
    info.background8.B = info.background8.G = info.background8.R = info.background8.A = 255;
    info.background16.B = info.background16.G = info.background16.R = info.background16.A = 65535;
    info.backgroundHalf.B = info.backgroundHalf.G = info.backgroundHalf.R = half(1.0f);
    info.backgroundHalf.A = half(-1.0f);
    info.backgroundFloat.B = info.backgroundFloat.G = info.backgroundFloat.R = 1.0f;
    info.backgroundFloat.A = -1.0f;
}

tmapLineType lineKindFor(RenderDestination* destination)
{
    return destination->bpp() == 4 ? mapCorrectedTransparent : mapCorrectedTransparent15;
}

} // namespace

// Strict comparison, as std::sort requires; equal tops come out in no fixed order. An image that
// missed the destination has top -1 and so sorts ahead of one starting at row 0.
bool _boundingBoxes_cmp2(const ImageBoundingBox& a, const ImageBoundingBox& b)
{
    return a.top < b.top;
}

// Decides first whether the image meets pan 0, since that picks how pans are merged, then measures
// eight outline points and finally tests both poles. The section only limits the tilts searched
// for the seam; the returned extent is not clipped to it.
bool Renderer::imgBoundingBox(InputImage* image, tInputSize size, double* panMin, double* panMax,
                              double* tiltMin, double* tiltMax, _tFOVSection* section)
{
    const tImageDimension& dim = image->dimension(size);
    const VXRenderer::Mapper mapper(true, image->projection.getInverseMapping(dim, 1.0, true),
                                    mappingTransform());

    bool seam = false;
    for (int i = 0; i < 250 && !seam; ++i) {
        // Samples 250 evenly spaced tilts, the upper limit itself left out: -90 to 90 goes in
        // steps of 0.72 up to 89.28.
        const double t =
            (section->tiltMin + (section->tiltMax - section->tiltMin) * i / 250.0) * kDegToRad;
        // Unit direction at pan 0 with y pointing down, so an upward tilt gives a negative y.
        // inverseTransform overwrites p with the image position that is then checked against the
        // bounds.
        _t2DR p{0.0, -std::sin(t), std::cos(t)};
        if (mapper.inverseTransform(p) && p.x >= 0.0 && p.x < dim.width && p.y >= 0.0 &&
            p.y < dim.height)
            seam = true;
    }

    tP4D probes[8];
    image->projection.getVertices(dim, probes[0], probes[1], probes[2], probes[3]);
    image->projection.getEdgeMiddles(dim, probes[4], probes[5], probes[6], probes[7]);
    double start = 0.0, end = 0.0, lowest = 90.0, highest = -90.0;
    for (int k = 0; k < 8; ++k) {
        double pan, tilt;
        panTilt(probes[k], pan, tilt);
        lowest = std::min(lowest, tilt);
        highest = std::max(highest, tilt);
        if (k == 0)
            start = end = pan;
        else if (seam)
            extendArc(start, end, pan);
        else
            extendPlain(start, end, pan);
    }

    // The fourth component 0 makes this a direction, which no translation moves. Poles need their
    // own test: an image looking straight up may have all its outline points at, say, tilt 60, yet
    // it reaches 90.
    const tP4D forward{0.0, 0.0, 1.0, 0.0};
    const tP4D origin{0.0, 0.0, 0.0, 1.0};
    tP4D down = VirtualCamera::getWorldTransform(&origin, 0.0, -kPi / 2.0, 0.0) * forward;
    tP4D up = VirtualCamera::getWorldTransform(&origin, 0.0, kPi / 2.0, 0.0) * forward;
    double x, y;
    const bool holdsDown = VirtualCamera::hitsImage(image, size, down, x, y);
    const bool holdsUp = VirtualCamera::hitsImage(image, size, up, x, y);

    if (holdsDown || holdsUp) {
        *panMin = 0.0;
        *panMax = 360.0;
    } else {
        *panMin = start;
        *panMax = end;
    }
    *tiltMin = holdsDown ? -90.0 : lowest;
    *tiltMax = holdsUp ? 90.0 : highest;
    // With a seam but no pole, panMin can exceed panMax, so a caller must look at this result
    // before treating them as a plain range.
    return seam || holdsDown || holdsUp;
}

void Renderer::getValidSection(std::vector<InputImage*>& images, tInputSize size,
                               _tFOVSection* section)
{
    double panMin = 360.0, panMax = 0.0, tiltMin = 90.0, tiltMax = -90.0;
    bool whole = false;
    for (size_t i = images.size(); i-- > 0;)
        if (images[i])
            widen(panMin, panMax, tiltMin, tiltMax, whole, images[i], size, section);
    // Narrowed only after the loop, because imgBoundingBox reads the section's tilt range;
    // changing it in between would let the image order affect the result.
    clipSection(section, panMin, panMax, tiltMin, tiltMax);
}

void Renderer::getValidSection(std::vector<RenderImage>& images, _tFOVSection* section)
{
    double panMin = 360.0, panMax = 0.0, tiltMin = 90.0, tiltMax = -90.0;
    bool whole = false;
    for (size_t i = images.size(); i-- > 0;)
        if (images[i].inputImage)
            widen(panMin, panMax, tiltMin, tiltMax, whole, images[i].inputImage,
                  images[i].inputSize, section);
    clipSection(section, panMin, panMax, tiltMin, tiltMax);
}

mappingTransform Renderer::getMapping(int width, int height, _tFOVSection* section,
                                      tTransformType kind)
{
    return panoramaRecord(width, height, section, kind);
}

// Differs from getMapping for planar panoramas only; otherwise both return the same record. The
// matrix scales first and then shifts: with width 1000 over -2 to 3, pixel 400 becomes 400 / 200 -
// 2 = 0.
mappingTransform Renderer::getInverseMapping(int width, int height, _tFOVSection* section,
                                             tTransformType kind)
{
    mappingTransform r = panoramaRecord(width, height, section, kind);
    if (kind == transPlanar) {
        const double s = width / (section->panMax - section->panMin);
        tmatrix4x4 scale = tmatrix4x4::identity();
        scale.at(0, 0) = 1.0 / s;
        scale.at(1, 1) = 1.0 / s;
        r.matrix = tmatrix4x4::translation(section->panMin, section->tiltMin, 0.0) * scale;
    }
    return r;
}

// Signed pans: an angular source (an earlier panorama among the photographs) is centred on
// pan 0, so the directions left of its centre are negative angles, not turns past 180.
constexpr bool kSignedPans = true;

// The order matters: the projection must be updated before boxes can be read, boxes must be filled
// before preload receives them, and preload must run before map draws. Without boxes, outputBounds
// is left as it was and preload gets null.
void Renderer::projectImages(std::vector<RenderImage>& images, RenderDestination* destination,
                             const tImageDimension& size, _trect* covered,
                             std::vector<ImageBoundingBox>* boxes, _tFOVSection* section,
                             tTransformType kind, void (*progress)(int, int),
                             _tprogress_info* progressInfo, ColorManagement* colorManagement,
                             tBlendMethod blend, tPreloadFunction preload, bool* skipped)
{
    for (RenderImage& image : images) {
        image.lastRowUsed = -100;
        image.diskStreamed = true;
    }
    tmapLineInfo info;
    fillLineInfo(info, images, destination, 0, 0, blend);
    const mappingTransform forward = getMapping(size.width, size.height, section, kind);
    const mappingTransform inverse = getInverseMapping(size.width, size.height, section, kind);
    {
        // Projection and path live in this block so that both are gone before the loop below
        // deletes the streams.
        VXRenderer::Projection projection(false, 129, 65, 8);
        projection.update(images, size.width, size.height, forward, inverse,
                          tmatrix4x4::identity(), false, kSignedPans);
        if (boxes) {
            for (size_t i = 0; i < images.size(); ++i) {
                _trect box{-1, -1, -1, -1};
                bool any = false;
                if (static_cast<int>(i) < projection.imageCount())
                    for (const _trect& r : projection.rectanglesOf(static_cast<int>(i))) {
                        // The first rectangle replaces the -1 values; taking minimums against them
                        // would pin left and top to -1. Later ones widen the box: columns 10 to 50
                        // and 900 to 999 join to 10 to 999.
                        if (!any) {
                            box = r;
                            any = true;
                        } else {
                            box.left = std::min(box.left, r.left);
                            box.top = std::min(box.top, r.top);
                            box.right = std::max(box.right, r.right);
                            box.bottom = std::max(box.bottom, r.bottom);
                        }
                    }
                images[i].outputBounds = box;
                boxes->push_back({0, static_cast<int32_t>(i), box.left, box.top, box.right,
                                  box.bottom});
            }
            // Sorting breaks the match between position and image, so the image field is the way
            // back to the vector.
            std::sort(boxes->begin(), boxes->end(), _boundingBoxes_cmp2);
        }
        RenderPath path(images, destination, lineKindFor(destination), stripeReleaseDisk, &info);
        if (skipped)
            *skipped = path.hasSkippedImages();
        if (preload)
            preload(boxes, images, false, colorManagement);
        VXRenderer::ProjectionProgress report;
        progressAdapter(progress, report);
        _trect area{0, 0, size.width, size.height};
        _trect found{-1, -1, -1, -1};
        projection.map(area, &path, -1, false, &found, report, progressInfo);
        if (covered)
            *covered = found;
    }
    // The sources the preload made are this call's to delete.
    for (RenderImage& image : images) {
        // Pointer and flag are cleared along with the delete, so a later call with the same images
        // cannot delete the stream twice.
        if (image.ownsStream) {
            delete image.streamImage.load(std::memory_order_acquire);
            image.streamImage.store(nullptr, std::memory_order_release);
            image.ownsStream = false;
        }
    }
}

// Nothing is preloaded or deleted here, so streams stay with the caller, and outputBounds is not
// touched. The x and y offset goes only into the line info; the projection itself still works from
// (0, 0).
void Renderer::projectImages(std::vector<RenderImage>& images, RenderDestination* destination,
                             const tImageDimension& size, _trect* covered,
                             std::vector<ImageBoundingBox>*, _tFOVSection* section,
                             tTransformType kind, void (*progress)(int, int),
                             _tprogress_info* progressInfo, ColorManagement*, tBlendMethod blend,
                             int x, int y)
{
    for (RenderImage& image : images) {
        image.lastRowUsed = -100;
        image.diskStreamed = false;
    }
    tmapLineInfo info;
    fillLineInfo(info, images, destination, x, y, blend);
    const mappingTransform forward = getMapping(size.width, size.height, section, kind);
    const mappingTransform inverse = getInverseMapping(size.width, size.height, section, kind);
    RenderPath path(images, destination, lineKindFor(destination), stripeReleaseDisk, &info);
    VXRenderer::Projection projection(false, 129, 65, 8);
    projection.update(images, size.width, size.height, forward, inverse, tmatrix4x4::identity(),
                      false, kSignedPans);
    VXRenderer::ProjectionProgress report;
    progressAdapter(progress, report);
    _trect area{0, 0, size.width, size.height};
    _trect found{-1, -1, -1, -1};
    projection.map(area, &path, -1, false, &found, report, progressInfo);
    if (covered)
        *covered = found;
}

} // namespace cbl
