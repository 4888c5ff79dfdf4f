/*
 * Moves the two edges of the edited overlap's blend band and blends that overlap again once the
 * drag ends. A press marks which edge is held, moves write the new edge into the overlap and
 * repaint only the swept strip, and the release runs the costly blend if an edge really moved. The
 * flags dragStart, dragEnd and changed carry this state between the events.
 */
#include "app/views/mouse_handlers.h"

#include "app/views/display_props.h"
#include "app/views/mouse_handlers_pointer.h"
#include "app/views/mouse_handlers_row.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/singlerow/overlap.h"
#include "engine/singlerow/panorama_single_row.h"

#include <QObject>

#include <algorithm>
#include <cstdlib>

namespace cbl {

namespace {

using rowedit::RowOverlap;

void blendAgain(singlerow::Overlap& overlap) { overlap.manual_overlap_blend(); }

// The zone is stored relative to the overlap's frame: a frame at 400 with a zone start of 30 puts
// the edge at panorama column 430.
int leftEdge(const RowOverlap& o) { return o.frame.left + o.overlap->blendZoneStart; }
int rightEdge(const RowOverlap& o) { return o.frame.left + o.overlap->blendZoneEnd; }

bool onEdge(const RowOverlap& o, int edge, int X, int Y, int t)
{
    return std::abs(X - edge) <= t && Y >= o.frame.top && Y <= o.frame.bottom;
}

bool inBand(const RowOverlap& o, int X, int Y)
{
    return X >= leftEdge(o) && X <= rightEdge(o) && Y >= o.frame.top && Y <= o.frame.bottom;
}

int otherBandAt(singlerow::PanoramaSingleRow* doc, int sel, int X, int Y)
{
    RowOverlap o;
    for (int k = 0; k < rowedit::overlapCount(doc); ++k)
        if (k != sel && rowedit::overlapAt(doc, k, o) && inBand(o, X, Y))
            return k;
    return -1;
}

} // namespace

// Held as a replaceable pointer, so a release can be exercised without running the blend.
void (*BlendMouseHandler::reblend)(singlerow::Overlap&) = blendAgain;

int BlendMouseHandler::tolerance() const { return rowedit::grabTolerance(props, factor); }

void BlendMouseHandler::ButtonDown(int x, int y, _trect& redraw, int, int button)
{
    auto* doc = rowedit::singleRow(document);
    if (overlayPress(x, y, redraw, button) || button != 1 || !props || !doc)
        return;
    const int X = panoramaX(x), Y = panoramaY(y);
    props->pressX = X;
    props->pressY = Y;
    RowOverlap o;
    const int sel = rowedit::editedOverlap(project, doc, o);
    if (sel < 0)
        return;
    const int t = tolerance();
    if (onEdge(o, leftEdge(o), X, Y, t))
        dragStart = true;
    if (onEdge(o, rightEdge(o), X, Y, t))
        dragEnd = true;
    if (!dragStart && !dragEnd) {
        const int k = otherBandAt(doc, sel, X, Y);
        if (k >= 0 && panoInterface.toolboxSetOverlap)
            panoInterface.toolboxSetOverlap(k, 1, 0);
    } else if (dragStart && dragEnd) {
        // Both edges in reach: the one on the pointer's side of the left edge.
        dragStart = X <= leftEdge(o);
        // With edges at 100 and 104 and a tolerance of 5, a press at 102 reaches both and takes
        // the right edge; at 99 it takes the left. Exactly one flag remains, as MouseMove expects.
        dragEnd = !dragStart;
    }
}

void BlendMouseHandler::MouseMove(int x, int y, _trect& redraw, int keys)
{
    auto* doc = rowedit::singleRow(document);
    if (overlayHover(x, y) || !props || !doc)
        return;
    status(QObject::tr("Ziehen Sie mit der Maus an den Rändern der Überlappungen, um den "
                       "Überblendbereich zu ändern."));
    RowOverlap o;
    const int sel = rowedit::editedOverlap(project, doc, o);
    if (sel < 0) {
        cursor(1);
        return;
    }
    const int X = panoramaX(x), Y = panoramaY(y);
    const int t = tolerance();
    if (onEdge(o, leftEdge(o), X, Y, t) || onEdge(o, rightEdge(o), X, Y, t) || dragStart || dragEnd)
        cursor(4);
    else
        cursor(otherBandAt(doc, sel, X, Y) >= 0 ? 0 : 1);
    singlerow::Overlap& ov = *o.overlap;
    if (!(keys & 4)) {
        // Without the left button no edge is held; changed stays set, so a later release still
        // blends what was moved.
        dragStart = dragEnd = false;
    } else if (dragStart || dragEnd) {
        const int old = dragStart ? leftEdge(o) : rightEdge(o);
        // The edge follows the pointer's absolute position, not the distance from the press.
        const int offset = X - o.frame.left;
        if (dragStart) {
            ov.blendZoneStart = std::max(0, offset);
            // The edge held still wins and the band keeps at least one pixel: with the end at 60,
            // dragging the start to 75 leaves it at 59.
            if (ov.blendZoneEnd <= ov.blendZoneStart)
                ov.blendZoneStart = std::max(0, ov.blendZoneEnd - 1);
        } else {
            // The end stops at the overlap's width and, going left, one pixel past the start.
            ov.blendZoneEnd = std::min(offset, ov.width);
            if (ov.blendZoneEnd <= ov.blendZoneStart)
                ov.blendZoneEnd = ov.blendZoneStart + 1;
        }
        const int now = dragStart ? leftEdge(o) : rightEdge(o);
        if (now != old) {
            changed = true;
            if (panoInterface.toolboxUpdate)
                panoInterface.toolboxUpdate();
            // The strip the edge swept, with the edge's line on both sides.
            int a = std::min(old, now), b = std::max(old, now) + 1;
            // An end edge going from 300 to 290 gives a = 289 and b = 300; the redraw below then
            // spans panorama columns 288 to 302, plus a window pixel on each side.
            if (dragEnd)
                a = now < old ? now - 1 : old - 1, b = now < old ? old : now + 1;
            redraw = {windowX(a - 1) - 1, windowY(o.frame.top), windowX(b + 2) + 1, windowY(o.frame.bottom)};
        }
    }
    props->pressX = X;
    props->pressY = Y;
}

void BlendMouseHandler::ButtonUp(int, int, _trect& redraw, int, int button)
{
    auto* doc = rowedit::singleRow(document);
    if (overlayRelease() || !props || !doc)
        return;
    props->pressX = props->pressY = DisplayProps::kNoPress;
    // Releasing another button leaves the flags alone, so a left-button drag goes on.
    if (button != 1)
        return;
    RowOverlap o;
    // A click that moved no edge skips the blend.
    if (changed && rowedit::editedOverlap(project, doc, o) >= 0) {
        pointerServices.setOverrideCursor(Qt::WaitCursor);
        reblend(*o.overlap);
        if (panoInterface.updateThumbnail)
            panoInterface.updateThumbnail();
        pointerServices.restoreOverrideCursor();
        // The new blend can alter the whole overlap, so its full frame is repainted, not just a
        // strip.
        redraw = {windowX(o.frame.left - 1) - 1, windowY(o.frame.top), windowX(o.frame.right + 1) + 1,
                  windowY(o.frame.bottom)};
    }
    // Cleared also when the edited overlap went away meanwhile: flags left set would let the
    // next drag move an edge of whatever overlap is edited then.
    dragStart = dragEnd = false;
    changed = false;
}

} // namespace cbl
