// Where hotspots lie in the document: rectangles, outline boxes, moves, the hit test and the
// orientation that lets an embedded bitmap be drawn like a picture placed in the scene.
#include "engine/document/layers/hotspots.h"

#include "engine/imaging/host/pano_interface.h"

#include <algorithm>
#include <cmath>

namespace cbl {

namespace {

// Caps the picture's horizontal field of view in degrees: a section span of 360 with an
// embeddedWidth of 0.5 would ask for 180, where a flat picture's tangent no longer exists, and
// gets 140.
constexpr double kMaxEmbeddedFov = 140.0;
// Tilts are held just short of 90 degrees, because the cylindrical case takes their tangent.
constexpr double kMaxCylinderTiltDeg = 89.999;

// The cast cuts towards zero and does not floor: 483.5 becomes 483, but -0.5 becomes 0, so
// rectangles crossing the left or top border round the other way.
int truncated(double v) { return static_cast<int>(v); }

PanoImage* pixelsOf(const hotSpotv3* hs) { return hs && hs->image ? hs->image->fullImage : nullptr; }

bool isEmbedded(const hotSpotv3* hs) { return isBitmapHotspot(hs->type) && hs->bitmapMode == 1; }

// The floating rectangle of getRect, in document pixels.
_trect floatingRect(int W, int H, const hotSpotv3* hs, const PanoImage* pixels, double s)
{
    // Dividing by s, which must not be 0, keeps the bitmap's size constant in window pixels. With
    // W = 1000, x = 0.5, a 64 pixel wide bitmap and s = 2, hw is 16 and the rectangle runs from
    // 483 to 516.
    const double hw = pixels->width * 0.5 / s, hh = pixels->height * 0.5 / s;
    _trect r;
    r.left = truncated(W * hs->x - hw - 0.5);
    r.right = truncated(W * hs->x + hw + 0.5);
    r.top = truncated(H * hs->y - hh - 0.5);
    r.bottom = truncated(H * hs->y + hh + 0.5);
    return r;
}

} // namespace

void Hotspots::getRect(int W, int H, hotSpotv3* hs, _trect& r, double s)
{
    if (!hs)
        return;
    // Left ends up greater than right: for W = 1000 they are 99999 and -99999.
    if (isOutlineHotspot(hs->type)) {
        // Empty and far outside, so that nothing is drawn or hit.
        r.left = truncated(100.0 * W - 0.5);
        r.top = truncated(100.0 * H - 0.5);
        r.right = truncated(0.5 - 100.0 * W);
        r.bottom = truncated(0.5 - 100.0 * H);
        return;
    }
    // Without pixels r keeps the caller's values, so callers must set it beforehand.
    if (const PanoImage* pixels = pixelsOf(hs))
        r = floatingRect(W, H, hs, pixels, s);
}

// Bounds the outline's vertices in document fractions, not pixels. r stays untouched when there is
// no polygon.
void Hotspots::getDRect(hotSpotv3* hs, _trectd* r)
{
    if (!hs || !r || !hs->points)
        return;
    // The box starts inside out, so the first vertex replaces all four sides.
    _trectd box{10000.0, 10000.0, -10000.0, -10000.0};
    for (const tVertex* v = hs->points->first; v; v = v->next) {
        box.left = std::min(box.left, v->x);
        box.right = std::max(box.right, v->x);
        box.top = std::min(box.top, v->y);
        box.bottom = std::max(box.bottom, v->y);
    }
    // A flat outline still gets a positive extent, so w and h set from this box are never 0.
    if (box.right - box.left < 0.0001)
        box.right = box.left + 0.0001;
    if (box.bottom - box.top < 0.0001)
        box.bottom = box.top + 0.0001;
    *r = box;
}

// Turns a pixel drag into document fractions: 50 pixels at W = 1000 add 0.05.
void Hotspots::deltaMove(int dx, int dy, int W, int H, hotSpotv3* hs)
{
    if (!hs || W == 0 || H == 0)
        return;
    const double ddx = static_cast<double>(dx) / W, ddy = static_cast<double>(dy) / H;
    hs->x += ddx;
    hs->y += ddy;
    // Only embedded bitmaps are held inside the document; floating bitmaps and outlines may be
    // dragged past its border.
    if (isEmbedded(hs)) {
        hs->x = std::clamp(hs->x, 0.0, 1.0);
        hs->y = std::clamp(hs->y, 0.0, 1.0);
    }
    // The vertices move first, then x, y, w and h are rebuilt from their box, so that the record
    // and its polygon agree after the move.
    if (isOutlineHotspot(hs->type) && hs->points && hs->points->first) {
        for (tVertex* v = hs->points->first; v; v = v->next) {
            v->x += ddx;
            v->y += ddy;
        }
        _trectd box;
        getDRect(hs, &box);
        hs->x = box.left;
        hs->y = box.top;
        hs->w = box.right - box.left;
        hs->h = box.bottom - box.top;
    }
}

hotSpotv3* Hotspots::getHotspotAt(_tFOVSection* section, tTransformType transform, void* displayProps, int x, int y,
                                  int W, int H, int viewWidth, int viewHeight, double s, double* outX, double* outY)
{
    // The list is in drawing order, so walking it backwards finds the topmost hotspot first.
    for (size_t i = list.size(); i-- > 0;) {
        hotSpotv3* hs = list[i];
        if (!hs || isOutlineHotspot(hs->type))
            continue;
        if (isEmbedded(hs)) {
            if (!hs->image || !zoomStepHook || !imageHitHook)
                continue;
            tpoint panoSize;
            panoSize.x = W;
            panoSize.y = H;
            // This must come before the hook, since it writes the current position into the
            // projection of the image the hook is given. The hit test therefore changes hs->image.
            getOrientation3D(hs->image, inputFull, hs, section, transform, panoSize);
            void* window = nullptr;
            const int z = zoomStepHook(displayProps, &window);
            int wx = x, wy = y;
            // Document pixels become window pixels: x = 300 gives 100 at z = 2 and 900 at z = -2.
            if (z > 0) {
                wx = x / (z + 1);
                wy = y / (z + 1);
            } else if (z < 0) {
                wx = x * (1 - z);
                wy = y * (1 - z);
            }
            if (panoInterface.scrollBars) {
                wx -= panoInterface.scrollBars(window, 1, 1, 0);
                wy -= panoInterface.scrollBars(window, 0, 1, 0);
            }
            double imageX = -1.0, imageY = -1.0;
            if (imageHitHook(hs->image, transform, displayProps, wx, wy, &imageX, &imageY, viewWidth, viewHeight,
                             section) == 0) {
                if (outX)
                    *outX = imageX;
                if (outY)
                    *outY = imageY;
                return hs;
            }
            // A missed embedded bitmap is not tried as a floating rectangle; the search goes on
            // below it.
            continue;
        }
        const PanoImage* pixels = pixelsOf(hs);
        if (!pixels)
            continue;
        const _trect r = floatingRect(W, H, hs, pixels, s);
        // All four edges count as inside. outX and outY are not written for a floating bitmap.
        if (r.left <= x && x <= r.right && r.top <= y && y <= r.bottom)
            return hs;
    }
    return nullptr;
}

void Hotspots::getOrientation3D(InputImage* image, tInputSize, hotSpotv3* hs, _tFOVSection* section,
                                tTransformType transform, tpoint panoSize)
{
    if (!hs || !section)
        return;
    const double p0 = section->panMin, p1 = section->panMax, t0 = section->tiltMin, t1 = section->tiltMax;
    const double span = p1 - p0;
    const double fov = std::min(kMaxEmbeddedFov, span * hs->embeddedWidth);
    const double yaw = p0 + span * hs->x;
    // The stored position is clamped even when there is no image to orient.
    hs->x = std::clamp(hs->x, 0.0, 1.0);
    hs->y = std::clamp(hs->y, 0.0, 1.0);
    if (!image)
        return;
    tImageProjection& p = image->projection;
    p.hFov = fov;
    p.roll = hs->rotation;
    p.yaw = yaw;
    const double W = panoSize.x, H = panoSize.y;
    switch (transform) {
    case transCylindrical: {
        if (span == 0.0)
            break;
        // Pixels per radian, which is the cylinder's radius in pixels.
        const double f = W / (span / 180.0 * kPi);
        const double a = std::tan(std::min(t1, kMaxCylinderTiltDeg) * kDegToRad);
        const double b = std::tan(std::max(t0, -kMaxCylinderTiltDeg) * kDegToRad);
        // Both cases would divide by zero below; the pitch then keeps its previous value.
        if (b == 0.0 || a == b)
            break;
        // Row 0 lies at tiltMin. For tilts of -45 and 45 degrees a / b is -1 and k is 0.5, the
        // middle row.
        const double k = 1.0 / (1.0 - a / b); // row fraction of the horizon
        p.pitch = std::atan((k - hs->y) * H / f) * kRadToDeg;
        break;
    }
    case transSpherical:
        // Tilt grows down the rows and pitch upwards, hence the sign: with tilts from -90 to 90, y
        // = 0.25 gives a pitch of 45.
        p.pitch = -(t0 + hs->y * (t1 - t0));
        break;
    case transPlanar: {
        const PanoImage* pixels = image->fullImage;
        if (!pixels || pixels->width <= 0 || pixels->height <= 0)
            break;
        // In a flat document yaw and pitch hold offsets in picture widths and heights, and hFov a
        // scale. For W = 1000, a 200 pixel wide picture and x = 0.5, yaw is 5 * 0.5 - 0.5 = 2.
        const double q = W / pixels->width, r = H / pixels->height;
        p.type = transPlanar;
        p.yaw = hs->x * q - 0.5;
        p.pitch = hs->y * r - 0.5;
        p.hFov = hs->embeddedWidth * q;
        p.roll = -hs->rotation;
        break;
    }
    default:
        break;
    }
}

} // namespace cbl
