/*
 * Turns a window's scroll position into the section of the panorama it shows, and that section
 * into the mapping record used to project image points into the window. Control runs from
 * scrollState through visibleSection and getCurrentViewSection to getMapping, whose record
 * getOutlinePath joins with an image's own projection. Sections travel in degrees, or document
 * coordinates for the planar kind, and tilt grows downward from the window's top edge. Nothing is
 * cached here: scroll values are read again on each call.
 */
#include "app/views/renderer_2d.h"

#include "app/views/display_props.h"
#include "app/views/renderer_2d_window.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/geometry/image_projection.h"
#include "engine/geometry/mapper.h"
#include "engine/render/renderer.h"

#include <cmath>

namespace cbl {

namespace view2d {

ScrollState scrollState(const DisplayProps* props)
{
    ScrollState s;
    if (!props)
        return s;
    s.totalW = props->scrollTotal(true);
    s.totalH = props->scrollTotal(false);
    s.scrollX = props->scrollValue(true);
    s.scrollY = props->scrollValue(false);
    return s;
}

// A null full section selects the kind's default one. The result is not clamped, so a window
// larger than the scrollable area yields angles beyond the full section.
_tFOVSection visibleSection(tTransformType kind, const DisplayProps* props, int viewW, int viewH,
                            _tFOVSection* full)
{
    const ScrollState s = scrollState(props);
    _tFOVSection fallback = defaultFullSection(kind);
    _tFOVSection out;
    Renderer2D::getCurrentViewSection(kind, s.totalW, s.totalH, s.scrollX, s.scrollY, viewW, viewH, &out,
                                      full ? full : &fallback);
    return out;
}

RadianSection toRadians(const _tFOVSection& s)
{
    return {s.panMin * kDegToRad, s.panMax * kDegToRad, s.tiltMin * kDegToRad, s.tiltMax * kDegToRad};
}

// Keeps the pan range and the top tilt and moves only the bottom, so one pixel spans the same
// angle both ways: an 800 x 400 window showing 90 degrees of pan ends up with 45 degrees of tilt.
// Both window sides must be non-zero.
void makePixelsSquare(RadianSection& s, int viewW, int viewH)
{
    const double dp = s.p1 - s.p0;
    if (dp / (s.t1 - s.t0) != static_cast<double>(viewW) / viewH)
        s.t1 = s.t0 + dp * viewH / viewW;
}

// Each kind other than spherical, planar included, gets the cylindrical limits.
_tFOVSection defaultFullSection(tTransformType kind)
{
    const double* d =
        kind == transSpherical ? VXRenderer::Mapper::maxSphericalViewDeg : VXRenderer::Mapper::maxCylindricalViewDeg;
    return {d[0], d[1], d[2], d[3]};
}

tTransformType multiRowKind(const PanoramaMultiRow* doc)
{
    return doc && doc->sphericalLayout ? transSpherical : transCylindrical;
}

} // namespace view2d

// Pan is linear in the scroll position: with 360 degrees over 3600 pixels, scrollX 900 and viewW
// 800 give 90 to 170 degrees.
void Renderer2D::getCurrentViewSection(tTransformType kind, int totalW, int totalH, int scrollX, int scrollY,
                                       int viewW, int viewH, _tFOVSection* out, _tFOVSection* full)
{
    if (!out || !full)
        return;
    const double W = totalW == 0 ? 1.0 : totalW, H = totalH == 0 ? 1.0 : totalH;
    const double dp = full->panMax - full->panMin;
    out->panMin = full->panMin + scrollX / W * dp;
    out->panMax = full->panMin + (static_cast<double>(scrollX) + viewW) / W * dp;
    if (kind == transCylindrical) {
        // Rows are evenly spaced in the tangent of the tilt; A is the radius in pixels.
        const double A = W / (dp * kDegToRad);
        // Position of the section's top edge in pixels relative to the horizon, negative above it.
        // With A = 573 and tiltMin = -45 degrees it is -573, so scrollY 573 puts the horizon at
        // the window's top. totalH plays no part for this kind.
        const double top = std::tan(full->tiltMin * kDegToRad) * A;
        out->tiltMin = std::atan((top + scrollY) / A) * kRadToDeg;
        out->tiltMax = std::atan((top + scrollY + viewH) / A) * kRadToDeg;
    } else {
        const double dt = full->tiltMax - full->tiltMin;
        out->tiltMin = full->tiltMin + scrollY / H * dt;
        out->tiltMax = full->tiltMin + (static_cast<double>(scrollY) + viewH) / H * dt;
    }
}

VXRenderer::mappingTransform Renderer2D::getMapping(tTransformType kind, DisplayProps* props, int viewW, int viewH)
{
    _tFOVSection full = view2d::defaultFullSection(kind);
    return getMapping(kind, props, viewW, viewH, &full);
}

VXRenderer::mappingTransform Renderer2D::getMapping(tTransformType kind, DisplayProps* props, int viewW, int viewH,
                                                    _tFOVSection* full)
{
    _tFOVSection visible = view2d::visibleSection(kind, props, viewW, viewH, full);
    // The render engine's panorama record is this window's record: same ranges, the square
    // pixels of spherical views, the planar matrix.
    VXRenderer::mappingTransform r = Renderer::getMapping(viewW, viewH, &visible, kind);
    // Only the planar record has its ranges scaled by kDegToRad here; the other kinds are returned
    // as the engine built them.
    if (kind == transPlanar) {
        r.tiltMin *= kDegToRad;
        r.tiltMax *= kDegToRad;
        r.panMin *= kDegToRad;
        r.panMax *= kDegToRad;
    }
    return r;
}

// Samples the border in image coordinates, 16 points a side, then maps each point in place to the
// window. The output is cleared first, so a null image leaves it empty.
void Renderer2D::getOutlinePath(tTransformType kind, _tFOVSection* full, DisplayProps* props, InputImage* image,
                                tInputSize size, int viewW, int viewH, std::vector<_t2DR>& out, int)
{
    out.clear();
    if (!image)
        return;
    const tImageDimension& dim = image->dimension(size);
    tImageProjection& projection = image->projection;
    tImageProjection::getOutlineSamples(16, out, dim.width, dim.height, projection.distortion, &projection);
    const VXRenderer::Mapper mapper(false, projection.getMapping(dim), getMapping(kind, props, viewW, viewH, full));
    for (_t2DR& p : out)
        mapper.transform(p);
}

} // namespace cbl
