/*
 * Creates, selects, moves, resizes, turns and draws hotspots with the mouse. A press either places
 * the pending hotspot, adds a point to the polygon being drawn, or selects what lies under the
 * pointer; later moves then change the selected hotspot until the release. Pointer positions are
 * turned into panorama pixels first, while hotspots store fractions of the document size. A
 * polygon stays in drawing mode over several clicks, until a double click or Deactivate passes it
 * to endDrawing. Repaint areas are built in panorama pixels by box and converted by toWindow.
 */
#include "app/views/mouse_handlers.h"

#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/toolbox/toolbox_dialog.h"
#include "app/views/display_props.h"
#include "app/views/mouse_handlers_grab.h"
#include "app/views/mouse_handlers_pointer.h"
#include "app/views/renderer_2d.h"
#include "app/views/tooltip_window.h"
#include "engine/document/global_config.h"
#include "engine/document/layers/hotspots.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_section.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/host/pano_interface.h"

#include <QObject>

#include <algorithm>
#include <cmath>

namespace cbl {

namespace {

// Exact comparison works because the marker is assigned, not computed.
bool noFraction(double v) { return v == HotspotsMouseHandler::kNoFraction; }

const PanoImage* pixelsOf(const hotSpotv3* h) { return h && h->image ? h->image->fullImage : nullptr; }

// Decides whether a hotspot can be resized and turned; others can only be moved. A true result
// also promises that pixelsOf is not null and that both sizes are positive, so callers may
// dereference it and divide by half the width or height.
bool embeddedGraphic(const hotSpotv3* h)
{
    const PanoImage* p = pixelsOf(h);
    return p && isBitmapHotspot(h->type) && h->bitmapMode == 1 && p->width > 0 && p->height > 0;
}

// Edges count as inclusive, so a box whose left equals its right is not empty.
bool emptyBox(const _trect& r) { return r.left > r.right || r.top > r.bottom; }

_trect unite(const _trect& a, const _trect& b)
{
    if (emptyBox(a))
        return b;
    if (emptyBox(b))
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

void widen(_trect& r, int d)
{
    r.left -= d;
    r.top -= d;
    r.right += d;
    r.bottom += d;
}

// A fractional difference across the 360-degree seam, into -0.5 ... 0.5.
double wrap(double d) { return d > 0.5 ? d - 1.0 : d < -0.5 ? d + 1.0 : d; }

// An unusable file leaves the remembered list; the names after it move up.
void dropLastUsed(const std::wstring& file)
{
    // Removing b from a, b, c, d leaves a, c, d and an empty fourth name. Gaps that were already
    // there close up as well.
    std::wstring* names = globalConfig.hotspotsLastUsed;
    std::wstring kept[4];
    int n = 0;
    for (int i = 0; i < 4; ++i)
        if (names[i] != file && !names[i].empty())
            kept[n++] = names[i];
    for (int i = 0; i < 4; ++i)
        names[i] = kept[i];
}

void appendPoint(hotSpotv3* h, double fx, double fy)
{
    if (!h->points)
        h->points = new tPolygon();
    h->points->append(new tVertex(fx, fy));
}

} // namespace

hotSpotv3* HotspotsMouseHandler::current() const
{
    return document && document->hotspots ? document->hotspots->selected : nullptr;
}

double HotspotsMouseHandler::scale() const
{
    // Step 0 gives 1, step -2 gives 3 and step 1 gives 0.5. box and hitTest both use this factor,
    // so the repainted frame and the clickable area follow the same zoom.
    const int z = props ? props->zoomStep : 0;
    return z == 0 ? 1.0 : z < 0 ? 1.0 - z : 1.0 / (z + 1);
}

_trect HotspotsMouseHandler::box(hotSpotv3* h) const
{
    // A missing hotspot yields the zero rectangle, so callers may pass nullptr.
    _trect r{0, 0, 0, 0};
    if (h && document)
        Hotspots::getRect(document->docWidth, document->docHeight, h, r, scale());
    return r;
}

_trect HotspotsMouseHandler::polygonBox(hotSpotv3* h) const
{
    _trect r = box(h);
    // One panorama pixel is added before the conversion, on top of the four window pixels that
    // toWindow adds.
    widen(r, 1);
    return toWindow(r);
}

_trect HotspotsMouseHandler::toWindow(_trect r) const
{
    if (props)
        props->img2win(r);
    // The margin is added after the conversion, so it stays 4 window pixels at any zoom.
    widen(r, 4);
    return r;
}

hotSpotv3* HotspotsMouseHandler::hitTest(int X, int Y, double& gx, double& gy) const
{
    // Both outputs are set first, so callers read defined values even when there is no document.
    gx = gy = 0.0;
    if (!document || !document->hotspots)
        return nullptr;
    _tFOVSection S = grab::section(document);
    const tTransformType T = document->panoramaType == 1     ? transPlanar
                             : panoramaIsSpherical(document) ? transSpherical
                                                             : transCylindrical;
    const QSize v = viewportSize();
    return document->hotspots->getHotspotAt(&S, T, props, X, Y, document->docWidth, document->docHeight, v.width(),
                                            v.height(), scale(), &gx, &gy);
}

void HotspotsMouseHandler::showBand(const BandSegment& first, const BandSegment& second) const
{
    if (!window || !window->canvas)
        return;
    PanoScrollCanvas& c = *window->canvas;
    c.band[0] = {first.x0, first.y0, first.x1, first.y1};
    c.band[1] = {second.x0, second.y0, second.x1, second.y1};
    // The flag holds only for the duration of repaint(), which paints at once. A deferred update()
    // would run after bandOnly is false again.
    c.bandOnly = true;
    c.viewport()->repaint();
    c.bandOnly = false;
}

HotspotsMouseHandler::BandSegment HotspotsMouseHandler::bandPoint(double fx, double fy, int toX, int toY) const
{
    // Through whole panorama pixels, so that a band drawn is erased exactly.
    if (noFraction(fx) || !document)
        return {};
    return {windowX(int(std::lround(fx * document->docWidth))), windowY(int(std::lround(fy * document->docHeight))),
            toX, toY};
}

void HotspotsMouseHandler::ButtonDown(int x, int y, _trect& redraw, int, int button)
{
    if (overlayPress(x, y, redraw, button) || !props)
        return;
    const int X = panoramaX(x), Y = panoramaY(y);
    if (button == 1 && document && document->hotspots) {
        // Read before place() runs, because place() resets pendingType to -1.
        const bool placing = pendingType != -1;
        // This is the selection from before place(), which may replace it. An unfinished polygon
        // takes the click as a new point and skips select(), so a click on another hotspot does
        // not end the drawing.
        hotSpotv3* h = current();
        if (placing)
            place(X, Y);
        else if (h && h->drawing) {
            // With no remembered pointer, the next drawingMove passes an empty first band and
            // draws only the new one.
            lastPointerX = kNoFraction;
            appendPoint(h, double(X) / document->docWidth, double(Y) / document->docHeight);
            redraw = polygonBox(h);
        }
        if (placing || !h || !h->drawing)
            select(X, Y, redraw);
        if (placing && panoInterface.toolboxUpdate)
            panoInterface.toolboxUpdate();
    }
    // The anchor is kept in panorama pixels here, because drag() subtracts it from panorama
    // coordinates.
    props->pressX = X;
    props->pressY = Y;
}

void HotspotsMouseHandler::place(int X, int Y)
{
    pointerServices.restoreOverrideCursor();
    if (Toolbox)
        Toolbox->ui.Desc->setText(Toolbox->hotspotHelpText);
    const int W = document->docWidth, H = document->docHeight;
    const auto type = static_cast<tHotspotType>(pendingType);
    // The start size is 128 panorama pixels as a fraction, capped at the whole document: W = 512
    // gives 0.25, W = 100 gives 1.0.
    hotSpotv3* h = Hotspots::createHotspot(0, 0, std::min(1.0, 128.0 / W), std::min(1.0, 128.0 / H), type,
                                           globalConfig.hotspotColor, globalConfig.hotspotBorderColor,
                                           globalConfig.hotspotBlendFX, pendingFile);
    const int index = h ? document->hotspots->addHotspot(h) : -1;
    if (!h || index < 0) {
        if (isBitmapHotspot(type) && Toolbox && !pendingFile.empty())
            dropLastUsed(pendingFile);
    } else {
        h->drawing = h->type == hsPolygon;
        document->hotspots->selected = h;
        // The hotspot was created at 0, 0, so a shift by X, Y brings it to the pointer.
        Hotspots::deltaMove(X, Y, W, H, h);
        if (h->type > hsPolygon && window && window->canvas)
            window->canvas->viewport()->repaint();
        if (isBitmapHotspot(h->type))
            ToolboxHotspots::addLastUsed(h);
    }
    // Cleared after success and failure alike, so one click makes one attempt.
    pendingType = -1;
    pendingFile.clear();
    pendingFlag = 0;
}

void HotspotsMouseHandler::select(int X, int Y, _trect& redraw)
{
    double gx = 0, gy = 0;
    hotSpotv3* h = hitTest(X, Y, gx, gy);
    pressImageX = gx;
    pressImageY = gy;
    hotSpotv3* old = current();
    if (h != old) {
        // Both boxes are taken before the selection changes; together they cover the frame that
        // vanishes and the one that appears.
        const _trect before = box(old), after = box(h);
        document->hotspots->selected = h;
        if (panoInterface.toolboxUpdate)
            panoInterface.toolboxUpdate();
        redraw = toWindow(!old ? after : !h ? before : unite(before, after));
    }
    if (h && !h->drawing) {
        moving = true;
        // The state at the press is kept as the reference for the whole drag. Resizing and turning
        // are computed from it on each move, so rounding errors do not add up.
        if (embeddedGraphic(h)) {
            const PanoImage& p = *pixelsOf(h);
            dragAction = grab::zone(gx, gy, p.width, p.height);
            pressFracX = double(X) / document->docWidth;
            pressFracY = double(Y) / document->docHeight;
            pressSize = h->embeddedWidth;
            pressAngle = h->rotation;
        }
    }
}

void HotspotsMouseHandler::MouseMove(int x, int y, _trect& redraw, int keys)
{
    if (overlayHover(x, y) || !props || !document || !document->hotspots)
        return;
    const int X = panoramaX(x), Y = panoramaY(y);
    hotSpotv3* h = current();
    if (h && h->drawing) {
        drawingMove(X, Y, redraw, keys);
        return;
    }
    status(QString());
    double gx = 0, gy = 0;
    hotSpotv3* hit = hitTest(X, Y, gx, gy);
    if (!hit && !moving) {
        cursor(2);
        if (props->hoverHotspot) {
            redraw = toWindow(box(props->hoverHotspot));
            props->hoverHotspot = nullptr;
        }
    } else {
        // During a drag the selected hotspot stays the target, even when the pointer runs ahead of
        // it or passes over another one.
        if (moving)
            hit = h;
        if (hit != props->hoverHotspot) {
            const _trect r = box(hit);
            redraw = toWindow(props->hoverHotspot ? unite(r, box(props->hoverHotspot)) : r);
            props->hoverHotspot = hit;
        }
        hoverCursor(hit, gx, gy, x, y);
    }
    if ((keys & 4) && moving && h)
        drag(X, Y, redraw);
    // The anchor follows the pointer, so drag() receives the step since the last event and not the
    // distance from the press.
    props->pressX = X;
    props->pressY = Y;
}

void HotspotsMouseHandler::drawingMove(int X, int Y, _trect& redraw, int keys)
{
    status(QObject::tr("Bearbeitung des Freiform-Hotspots kann mit einem Doppelklick beendet werden."));
    cursor(17);
    hotSpotv3* h = current();
    if (!h->points || !h->points->last)
        return;
    const int W = document->docWidth, H = document->docHeight;
    if (W <= 0 || H <= 0)
        return;
    const tVertex last = *h->points->last;
    // The end of the outline is converted before appendPoint below makes a newer point the last
    // one.
    const int lastX = windowX(int(std::lround(last.x * W))), lastY = windowY(int(std::lround(last.y * H)));
    const double fx = double(X) / W, fy = double(Y) / H;
    // A held button draws freehand and adds a point on each move; otherwise only the rubber band
    // follows the pointer.
    if (keys & 4) {
        appendPoint(h, fx, fy);
        redraw = polygonBox(h);
        showBand({lastX, lastY, windowX(X), windowY(Y)}, {});
    } else {
        // The band drawn last is drawn again, which erases it in XOR.
        showBand(bandPoint(lastPointerX, lastPointerY, lastX, lastY), {windowX(X), windowY(Y), lastX, lastY});
    }
    lastPointerX = fx;
    lastPointerY = fy;
}

void HotspotsMouseHandler::hoverCursor(hotSpotv3* h, double gx, double gy, int x, int y)
{
    if (!embeddedGraphic(h)) {
        cursor(3);
        return;
    }
    const PanoImage& p = *pixelsOf(h);
    const double w = p.width, ht = p.height;
    // While dragging, the point and zone of the press decide, so the cursor does not flip when the
    // pointer crosses into another zone.
    if (moving) {
        gx = pressImageX;
        gy = pressImageY;
    }
    const int z = moving ? dragAction : grab::zone(gx, gy, w, ht);
    if (z != grab::kResize) {
        cursor(z == grab::kTurn ? 8 : 3);
        return;
    }
    if (document->panoramaType == 1) {
        double a = h->rotation < 0 ? h->rotation + 360.0 : h->rotation;
        // rx and ry are the distances to the nearest edge, 0 on the edge and 1 at the centre, and
        // the smaller one names the edge being pulled. With a 200 x 100 image and the point 190,
        // 50, rx is 0.1 and ry is 1, so the right edge adds 90. A rotation of 300 then gives 390,
        // brought back to 30.
        const double rx = std::fabs((std::fabs(gx - w / 2) - w / 2) / (w / 2));
        const double ry = std::fabs((std::fabs(gy - ht / 2) - ht / 2) / (ht / 2));
        a += ry <= rx ? (gy <= ht / 2 ? 180.0 : 0.0) : (gx > w / 2 ? 90.0 : 270.0);
        if (a > 360.0)
            a -= 360.0;
        cursor(grab::cursorForAngle(a));
        return;
    }
    const QSize v = viewportSize();
    _tFOVSection S = grab::section(document);
    double tilt = 0, pan = 0;
    const bool lin = panoramaIsSpherical(document);
    if (!Renderer2D::getAngleAt(lin, props, x, y, v.width(), v.height(), &tilt, &pan, &S)) {
        cursor(2);
        return;
    }
    cursor(Renderer2D::getSizeCursorType2D(document, props, gx, gy, h->image, nullptr, lin, v.width(), v.height()));
}

void HotspotsMouseHandler::drag(int X, int Y, _trect& redraw)
{
    hotSpotv3* h = current();
    const int W = document->docWidth, H = document->docHeight;
    if (W <= 0 || H <= 0)
        return;
    const bool noPress = props->pressX == DisplayProps::kNoPress;
    // The steps matter only for moving; resizing and turning use the fractions stored at the
    // press.
    const int dx = noPress ? 0 : X - props->pressX, dy = noPress ? 0 : Y - props->pressY;
    const _trect before = box(h);
    const bool pressed = !noFraction(pressFracX);
    if (embeddedGraphic(h) && dragAction == grab::kResize && pressed) {
        const double fx = double(X) / W, fy = double(Y) / H;
        const double d1 = std::hypot(wrap(fx - h->x), fy - h->y);
        const double d0 = std::hypot(wrap(pressFracX - h->x), pressFracY - h->y);
        double size = h->embeddedWidth;
        // The width grows with the pointer's distance from the centre: a press at 0.1 and a
        // pointer at 0.15 turn a width of 0.2 into 0.3. Very small distances leave the width
        // alone, which also avoids a division by zero.
        if (d1 > 1e-5 && d0 > 1e-5)
            size = d1 / d0 * pressSize;
        const _tFOVSection S = grab::section(document);
        const double span = S.panMax - S.panMin;
        // Outside panorama type 1 the hotspot may span at most 140 degrees. With a pan span of 360
        // that limits the fraction to about 0.389.
        if (document->panoramaType != 1 && size * span > 140.0)
            size = 140.0 / span;
        h->embeddedWidth = float(std::min(size, 1.0));
    } else if (embeddedGraphic(h) && dragAction == grab::kTurn) {
        if (pressed) {
            const double fx = double(X) / W, fy = double(Y) / H, aspect = double(W) / H;
            // Dividing by the aspect ratio expresses the vertical distance as a fraction of the
            // width too, so angles are not distorted. With W = 2000 and H = 1000, 100 pixels count
            // as 0.05 in both directions.
            const double p = wrap(fx - h->x), q = (fy - h->y) / aspect;
            const double pp = wrap(pressFracX - h->x), qq = (pressFracY - h->y) / aspect;
            // The pointer on the centre has no direction: angle 0, never NaN.
            double t1 = grab::angleFromDown(p, q);
            // The pointer has crossed to the other side of the centre since the press, so its
            // angle is mirrored to keep the turn continuous.
            if (p * pp < 0)
                t1 = 2 * kPi - t1;
            const double t0 = grab::angleFromDown(pp, qq);
            double r = std::fmod((pp < 0 ? t1 - t0 : t0 - t1) * kRadToDeg + pressAngle, 360.0);
            // fmod keeps the sign of its argument: -30 becomes 330.
            if (r < 0)
                r += 360.0;
            // Rounding to float can lift a value just below 360 to 360.0f, which is stored as 0.
            h->rotation = float(r) >= 360.0f ? 0.0f : float(r);
        }
    } else {
        Hotspots::deltaMove(dx, dy, W, H, h);
    }
    redraw = toWindow(unite(before, box(h)));
}

void HotspotsMouseHandler::ButtonUp(int, int, _trect&, int, int button)
{
    if (overlayRelease() || !props)
        return;
    if (button == 1) {
        hotSpotv3* h = current();
        // A release between two points of a polygon does not end the drawing, so the anchor and
        // the moving flag stay as they are.
        if (!h || !h->drawing) {
            moving = false;
            props->pressX = props->pressY = DisplayProps::kNoPress;
        }
        // Makes pressed in drag() false until select() stores a new press.
        pressFracX = pressFracY = kNoFraction;
    }
}

void HotspotsMouseHandler::endDrawing(hotSpotv3* h)
{
    h->drawing = false;
    lastPointerX = lastPointerY = kNoFraction;
    // An outline needs two points; a shorter one is taken out of the document.
    if (!h->points || h->points->length() <= 1) {
        auto& list = document->hotspots->list;
        list.erase(std::remove(list.begin(), list.end(), h), list.end());
        // The hover pointer is cleared before deleteHS, so the view does not keep pointing to a
        // removed hotspot. h is not used after that call.
        if (props && props->hoverHotspot == h)
            props->hoverHotspot = nullptr;
        document->hotspots->deleteHS(h);
    }
    if (panoInterface.toolboxUpdate)
        panoInterface.toolboxUpdate();
}

void HotspotsMouseHandler::ButtonDblClick(int x, int y, _trect& redraw)
{
    // A double click on the active overlay panel belongs to the panel and leaves the polygon open.
    const TooltipWindow* panel = overlay();
    if (panel && panel->active && panel->inHitArea(x, y))
        return;
    hotSpotv3* h = current();
    if (!h || !h->drawing)
        return;
    // The box is taken first, because endDrawing may delete h.
    redraw = toWindow(box(h));
    endDrawing(h);
}

void HotspotsMouseHandler::Deactivate(_trect&)
{
    // Qt stacks override cursors, so one is taken off only while a placement is still pending;
    // place() has already taken off its own.
    if (pendingType != -1)
        pointerServices.restoreOverrideCursor();
    pendingType = -1;
    pendingFile.clear();
    hotSpotv3* h = current();
    if (!h || !h->drawing)
        return;
    if (const tVertex* last = h->points ? h->points->last : nullptr) {
        const int W = document->docWidth, H = document->docHeight;
        // Drawing the last band once more erases it. This has to come before endDrawing, which
        // forgets the pointer position.
        showBand(bandPoint(lastPointerX, lastPointerY, windowX(int(std::lround(last->x * W))),
                           windowY(int(std::lround(last->y * H)))),
                 {});
    }
    endDrawing(h);
}

void HotspotsMouseHandler::MouseLeave(_trect& redraw)
{
    if (props && props->hoverHotspot) {
        props->hoverHotspot = nullptr;
        redrawAll(redraw);
    }
}

} // namespace cbl
