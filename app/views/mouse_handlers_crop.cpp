/*
 * Lets the mouse resize the crop, turn it or, in a full-circle panorama, shift its centre. A press
 * tests the pointer against the edges and keeps the result in dragMode: 1 top, 2 right, 3 bottom,
 * 4 left, 5 to 8 the corners. Moves then shift an edge by the distance since the last event,
 * measured from props->pressX and pressY, or turn the crop towards the pointer. Release clears the
 * mode and the press point.
 */
#include "app/views/mouse_handlers.h"

#include "app/views/display_props.h"
#include "app/views/mouse_handlers_row.h"
#include "common/geometry_types.h"
#include "engine/document/panorama_options.h"
#include "engine/geometry/tmath.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "engine/singlerow/panorama_single_row.h"

#include <QObject>

#include <algorithm>
#include <cmath>

namespace cbl {

namespace {

// The edges of the crop under a point, with the slope of the top edge; the truncations are
// kept in doubles so that a broken rectangle (not finite) hits nothing.
struct CropHits {
    bool top = false, bottom = false, left = false, right = false, centre = false;
};

struct Slope {
    double x1 = 0, m = 0; // x1 moved by one when the top edge is upright
};

Slope slopeOf(const _tRotatedRect& r)
{
    // m is the change of y per unit of x along the top edge. With x0 equal to x1 the division
    // would be by zero, hence the end moved by one.
    Slope s;
    s.x1 = r.x0 == r.x1 ? r.x1 + 1.0 : r.x1;
    s.m = (r.y1 - r.y0) / (s.x1 - r.x0);
    return s;
}

// Relies on NaN comparing false: written as a negated > it would report a hit for a broken
// rectangle.
bool near(double a, double b, int t) { return std::fabs(a - b) <= t; }

bool leftHit(const _tRotatedRect& r, const Slope& s, int X, int Y, int t)
{
    // The left edge is taken as perpendicular to the top one, so its x shifts against the slope:
    // with x0 = 100, y0 = 50 and m = 0.1 it lies at x = 90 for Y = 150, and a tolerance of 3
    // accepts X from 87 to 93.
    return Y + t >= r.y0 && Y - t <= r.y3 && near(X, std::trunc(r.x0 - (Y - r.y0) * s.m), t);
}

CropHits hitsAt(const _tRotatedRect& r, bool wrap, int centre, int X, int Y, int t)
{
    const Slope s = slopeOf(r);
    CropHits h;
    h.top = X + t >= r.x0 && X - t <= s.x1 && near(Y, std::trunc((X - r.x0) * s.m + r.y0), t);
    h.bottom = X + t >= r.x3 && X - t <= r.x2 && near(Y, std::trunc((X - r.x3) * s.m + r.y3), t);
    h.left = leftHit(r, s, X, Y, t);
    h.right = Y + t >= r.y1 && Y - t <= r.y2 && near(X, std::trunc(s.x1 - (Y - r.y1) * s.m), t);
    if (wrap) {
        // The centre line is the left edge of a copy, moved by the offset, so the same hit test
        // serves for it and the crop itself stays untouched.
        _tRotatedRect line = r;
        PanoramaEditorHelper::moveCropLine(centre, 0, line);
        h.centre = leftHit(line, slopeOf(line), X, Y, t);
    }
    return h;
}

// Direction of (dx, dy) in [0, 2 pi).
double angleOf(double dx, double dy)
{
    // atan covers half a turn, so the signs of dx and dy choose the rest. dx = 0 is kept out of
    // the division, and the zero vector yields pi/2.
    if (dx > 0)
        return std::atan(dy / dx) + (dy < 0 ? 2 * kPi : 0.0);
    if (dx < 0)
        return std::atan(dy / dx) + kPi;
    return dy >= 0 ? kPi / 2 : 3 * kPi / 2;
}

// Turns the crop about its centre so that the grabbed corner follows the pointer, the top
// edge staying within 67.5 degrees of the horizontal.
void rotate(_tRotatedRect& r, int mode, int X, int Y)
{
    // Mean of the midpoints of the bottom and top edges, computed before a corner moves, since the
    // four turns below need the same centre.
    const double cx = ((r.x3 + (r.x2 - r.x3) / 2) + (r.x0 + (r.x1 - r.x0) / 2)) / 2;
    const double cy = ((r.y3 + (r.y2 - r.y3) / 2) + (r.y0 + (r.y1 - r.y0) / 2)) / 2;
    // Modes 5, 6, 7 and 8 stand for the corners 0, 3, 1 and 2.
    const double cornerX = mode == 5 ? r.x0 : mode == 6 ? r.x3 : mode == 7 ? r.x1 : r.x2;
    const double cornerY = mode == 5 ? r.y0 : mode == 6 ? r.y3 : mode == 7 ? r.y1 : r.y2;
    // The turn the short way round, and the tilt it leads to in [0, 2 pi): unreduced, a
    // pointer passing the zero direction would turn the crop upside down.
    double dA = std::remainder(angleOf(X - cx, Y - cy) - angleOf(cornerX - cx, cornerY - cy), 2 * kPi);
    const double rot = angleOf(r.x1 - r.x0, r.y1 - r.y0);
    double tilt = std::fmod(dA + rot, 2 * kPi);
    if (tilt < 0)
        tilt += 2 * kPi;
    // A turn past the limit is cut to end on it, on the side it was heading for: from a tilt of 60
    // degrees a turn of 20 would reach 80, so dA becomes 67.5 - 60 = 7.5.
    if (tilt > 3 * kPi / 8 && tilt < 13 * kPi / 8)
        dA = dA <= 0 ? 13 * kPi / 8 - rot : 3 * kPi / 8 - rot;
    const double c = std::cos(dA), s = std::sin(dA);
    const auto turn = [&](double& x, double& y) {
        // Both differences are taken before x is overwritten, because y needs the old x too.
        const double u = x - cx, v = y - cy;
        x = u * c - v * s + cx;
        y = u * s + v * c + cy;
    };
    turn(r.x0, r.y0);
    turn(r.x1, r.y1);
    turn(r.x2, r.y2);
    turn(r.x3, r.y3);
}

// In this mode the corners do not turn the crop, and dragging a side edge moves the centre instead
// of changing the width.
bool wrapMode(singlerow::PanoramaSingleRow& doc)
{
    return doc.options && doc.options->panoConfig.full360 && !doc.importedPano();
}

// An imported panorama's pan range and horizon follow the crop's size.
void followCropSize(singlerow::PanoramaSingleRow& doc)
{
    if (!doc.options)
        return;
    const _tRotatedRect& r = doc.crop;
    _tFOVSection section{0.0, 0.0, doc.cropRect[2], doc.cropRect[3]};
    _panoconfig& c = doc.options->panoConfig;
    // Edge lengths by hypot, not differences of x and y, so that a turned crop still passes its
    // real width and height.
    tMath::hFovAndHorizonFromTilts(section, c.horizonPos, std::hypot(r.x1 - r.x0, r.y1 - r.y0),
                                   std::hypot(r.x3 - r.x0, r.y3 - r.y0),
                                   c.horizonFlag ? transSpherical : transCylindrical);
    doc.cropRect[0] = section.panMin;
    doc.cropRect[1] = section.panMax;
    doc.cropRect[2] = section.tiltMin;
    doc.cropRect[3] = section.tiltMax;
}

void refreshToolbox()
{
    if (panoInterface.toolboxVisible && panoInterface.toolboxVisible() && panoInterface.toolboxUpdate)
        panoInterface.toolboxUpdate();
}

} // namespace

void CropMouseHandler::ButtonDown(int x, int y, _trect& redraw, int, int button)
{
    auto* doc = rowedit::singleRow(document);
    if (overlayPress(x, y, redraw, button) || button != 1 || !props || !doc)
        return;
    const int X = panoramaX(x), Y = panoramaY(y);
    props->pressX = X;
    props->pressY = Y;
    const bool wrap = wrapMode(*doc);
    const CropHits h = hitsAt(doc->crop, wrap, doc->cropOffset, X, Y, rowedit::grabTolerance(props, factor));
    int mode = 0, shape = -1;
    // Corners come before edges: at a corner two edges are hit at once, and a test for a single
    // edge would take the press first.
    if (!wrap) {
        if (h.top && h.left)
            mode = 5;
        else if (h.top && h.right)
            mode = 7;
        else if (h.bottom && h.left)
            mode = 6;
        else if (h.bottom && h.right)
            mode = 8;
        else if (h.top)
            mode = 1;
        else if (h.bottom)
            mode = 3;
        else if (h.left)
            mode = 4;
        else if (h.right)
            mode = 2;
        shape = mode >= 5 ? 8 : mode == 1 || mode == 3 ? 5 : mode ? 4 : -1;
    } else if (h.top || h.bottom) {
        mode = h.top ? 1 : 3;
        shape = 5;
    } else if (h.left || h.centre || h.right) {
        mode = h.left || h.centre ? 4 : 2;
        shape = 4;
        // Grabbing an edge, not the centre line, starts the centre from the left edge.
        if ((h.left && !h.centre) || mode == 2) {
            doc->cropOffset = 0;
            redrawAll(redraw);
        }
    }
    // A miss changes neither the cursor nor dragMode; shape is still -1 here.
    if (mode == 0)
        return;
    dragMode = mode;
    cursor(shape);
}

void CropMouseHandler::MouseMove(int x, int y, _trect& redraw, int keys)
{
    auto* doc = rowedit::singleRow(document);
    if (overlayHover(x, y) || !props || !doc)
        return;
    const bool wrap = wrapMode(*doc);
    status(wrap ? QObject::tr("Sie können an den Kanten die Größe des auszuschneidenden "
                              "Bereichs ändern bzw. die Mitte verschieben.")
                : QObject::tr("Sie können an den Kanten die Größe des auszuschneidenden "
                              "Bereichs ändern und ihn an den Ecken drehen."));
    const int X = panoramaX(x), Y = panoramaY(y);
    _tRotatedRect& r = doc->crop;
    // Bit 4 of keys marks a drag. Without it the move shows what a press would grab and drops any
    // mode still set.
    if (!(keys & 4)) {
        const CropHits h = hitsAt(r, wrap, doc->cropOffset, X, Y, rowedit::grabTolerance(props, factor));
        const bool corner = (h.top || h.bottom) && (h.left || h.right);
        cursor(!wrap && corner ? 8 : h.top || h.bottom ? 5 : h.left || h.right || h.centre ? 4 : 1);
        dragMode = 0;
    } else {
        switch (dragMode) {
        case 1:
            // The second argument names the line: 0 left, 1 right, 2 top, 3 bottom. A result of 2
            // hands the drag over to the opposite edge, here the bottom one.
            if (PanoramaEditorHelper::moveCropLine(Y - props->pressY, 2, r) == 2)
                dragMode = 3;
            refreshToolbox();
            break;
        case 3:
            if (PanoramaEditorHelper::moveCropLine(Y - props->pressY, 3, r) == 2)
                dragMode = 1;
            refreshToolbox();
            break;
        case 2:
        case 4:
            if (wrap) {
                const Slope s = slopeOf(r);
                const double along = std::trunc(std::hypot(s.x1 - r.x0, r.y1 - r.y0));
                // Distance of the pointer from the left edge at its own height, limited below to
                // the length of the top edge: with the edge at 100 and a length of 800, X = 350
                // gives 250 and X = 50 gives 0. The cap at 2147483647 keeps the conversion to int
                // in range.
                const double at = X - std::trunc(r.x0 - (Y - r.y0) * s.m);
                // Not finite (a broken rectangle): the centre stays at the left edge.
                doc->cropOffset = std::isfinite(at) && std::isfinite(along)
                                      ? int(std::clamp(at, 0.0, std::min(along, 2147483647.0)))
                                      : 0;
                break;
            }
            // For the side edges the result that swaps left and right is 1.
            if (PanoramaEditorHelper::moveCropLine(X - props->pressX, dragMode == 2 ? 1 : 0, r) == 1)
                dragMode = dragMode == 2 ? 4 : 2;
            if (doc->importedPano())
                followCropSize(*doc);
            refreshToolbox();
            break;
        case 5:
        case 6:
        case 7:
        case 8:
            // Works from the pointer's absolute position, so a corner held back by the tilt limit
            // does not build up an error.
            rotate(r, dragMode, X, Y);
            break;
        default:
            break;
        }
        if (dragMode >= 1 && dragMode <= 8)
            redrawAll(redraw);
    }
    // Moving the press point along makes the next difference cover just the new step; otherwise an
    // edge would travel the whole way again with each event.
    props->pressX = X;
    props->pressY = Y;
}

void CropMouseHandler::ButtonUp(int, int, _trect&, int, int button)
{
    if (overlayRelease() || button != 1 || !props || !rowedit::singleRow(document))
        return;
    props->pressX = props->pressY = DisplayProps::kNoPress;
    dragMode = 0;
}

} // namespace cbl
