/*
 * Shows one image of a matched pair with its control points, a selection area, a new point and a
 * magnifier, and reports mouse edits through the callback. Points and area are held in image
 * pixels and converted with the current scale and scroll when painted or hit, so zooming leaves
 * them valid. A press on a point fills the drag fields, moves report new positions and read back
 * what is stored, and the release clears the fields. renderCanvas paints the picture before the
 * marks, and hitKeypoint searches the marks in reverse paint order.
 */
#include "app/views/editor_renderer.h"

#include "app/shell/docwindow/scroll_canvas_widget.h"
#include "app/shell/docwindow/paint_canvas.h"
#include "app/views/canvas_geometry.h"
#include "app/views/canvas_pointer.h"
#include "app/views/line_drawer.h"
#include "engine/document/editor_colors.h"
#include "engine/document/multirow/keypoint_editor_mgr.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/features/image_match.h"
#include "engine/imaging/editing/pano_image.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace cbl {

namespace {

constexpr int kBlack = 0x000000;
constexpr int kArmEnd = 0x505050;
constexpr int kYellow = 0xffff00;
constexpr int kWhite = 0xffffff;
constexpr int kMagnifierHalf = 64;
constexpr int kMagnifierOffset = 72;
// The far edge of the magnifier is 72 + 64 = 136 pixels from its point, so closer to the border
// than this it changes sides.
constexpr int kMagnifierFlip = 136;
constexpr int kEdgeMargin = 20;
// Larger than the 20-pixel edge margin, so a warped pointer lands outside the band that triggers
// the warp.
constexpr int kWarpInset = 40;
constexpr int kMinAreaSide = 16;

QWidget* viewportOf(ScrollCanvasWidget* canvas) { return canvas ? canvas->viewport() : nullptr; }

void line(LineDrawer& d, double x0, double y0, double x1, double y1, int colour, bool wide = false)
{
    _tpointd a{x0, y0}, b{x1, y1};
    if (wide)
        d.drawLine2(a, b, colour);
    else
        d.drawLine(a, b, colour);
}

void invert(LineDrawer& d, double x0, double y0, double x1, double y1)
{
    _tpointd a{x0, y0}, b{x1, y1};
    d.invertLine(&a, &b);
}

// An arm from (x, y) outwards along (ax, ay): distance 1 (when first is 1) to 5 black, 6 grey;
// with a strip, yellow at distance 2 to 4 one pixel aside by (sx, sy).
void drawArm(LineDrawer& d, double x, double y, int ax, int ay, int first, int sx, int sy, bool strip)
{
    for (int k = first; k <= 5; ++k)
        d.setPixel(x + ax * k, y + ay * k, kBlack);
    d.setPixel(x + ax * 6, y + ay * 6, kArmEnd);
    if (!strip)
        return;
    for (int k = 2; k <= 4; ++k)
        d.setPixel(x + ax * k + sx, y + ay * k + sy, kYellow);
}

} // namespace

EditorRenderer::EditorRenderer(PanoramaMultiRow* doc, ScrollCanvasWidget* canvas, KeypointEditorMgr* mgr,
                               Callback callback, bool leftSide, double labelScale)
    : doc(doc), canvas(canvas), font(QStringLiteral("Tahoma"), 7), labelScale(labelScale), callback(callback),
      leftSide(leftSide), editorMgr(mgr)
{
    // drawKeypoint casts the drawer back to LineDrawerQt to reach its image, so no other kind of
    // drawer may be stored here.
    auto* lines = new LineDrawerQt(canvas && canvas->paintCanvas ? &canvas->paintCanvas->image : nullptr);
    lines->antiAlias = false;
    drawer.reset(lines);
}

EditorRenderer::~EditorRenderer() = default;

// Grey for zero, negative or NaN, green below 0.4, red above 2.0 and a blend between that meets
// both ends. For 1.2, t is 0.5, which gives red 128 and green 80, or 0x805000.
int EditorRenderer::errorColour(double e)
{
    if (!(e > 0.0))
        return 0x808080;
    if (e < 0.4)
        return 0x00a000;
    if (e > 2.0)
        return 0xff0000;
    // In tenths, so that errors given to one decimal blend exactly (1.2 is half way).
    const double t = (e * 10.0 - 4.0) / 16.0;
    return (int(255.0 * t + 0.5) << 16) | (int(160.0 - 160.0 * t + 0.5) << 8);
}

// The box sits right of and above the point, and changes sides near the right or top edge. At
// label scale 1, point (100, 100) in wide content gives 105..121 by 86..96. Painting and hit
// testing must pass the same contentWidth, or clicks would miss the box that is shown.
_trect EditorRenderer::labelBox(int x, int y, int contentWidth) const
{
    auto k = [this](int n) { return int(n * labelScale + 0.5); };
    _trect box;
    if (x > contentWidth - k(22)) {
        box.left = x - k(21);
        box.right = x - k(5);
    } else {
        box.left = x + k(5);
        box.right = x + k(21);
    }
    if (y < k(15)) {
        box.top = y + k(4);
        box.bottom = y + k(14);
    } else {
        box.top = y - k(14);
        box.bottom = y - k(4);
    }
    return box;
}

VXMatching::MatchingImgPair* EditorRenderer::currentPair() const
{
    if (!editorMgr || pairIndex < 0 || pairIndex >= int(editorMgr->pairs.size()))
        return nullptr;
    return editorMgr->pairs[size_t(pairIndex)];
}

bool EditorRenderer::marksReadable() const
{
    return editorMgr && doc && canvasCanRead(image) && imageIndex >= 0 && imageIndex < int(doc->images.size());
}

// When an image is matched with itself, the index cannot tell the two positions apart and the side
// of the view decides.
bool EditorRenderer::usesFirstPosition(const VXMatching::MatchingImgPair& pair) const
{
    return pair.img1 == pair.img2 ? leftSide : pair.img1 == imageIndex;
}

_tpointd EditorRenderer::positionOf(const VXMatching::MatchingImgPair& pair,
                                    const VXMatching::_ControlPointPair& point) const
{
    return usesFirstPosition(pair) ? _tpointd{point.x1, point.y1} : _tpointd{point.x2, point.y2};
}

int EditorRenderer::contentWidth() const
{
    const CanvasView v = canvasView(canvas);
    return v.hmax + v.vw;
}

void EditorRenderer::report(int code, _kp_event_info* record)
{
    if (callback)
        callback(this, code, record);
}

void EditorRenderer::redrawAll(_trect* redraw) const
{
    if (!redraw)
        return;
    const CanvasView v = canvasView(canvas);
    *redraw = _trect{0, 0, v.vw, v.vh};
}

_tpointd EditorRenderer::imageUnder(int x, int y) const
{
    const CanvasView v = canvasView(canvas);
    return {x * scale + v.hs * scale, y * scale + v.vs * scale};
}

void EditorRenderer::updateScrollBars() { updateCanvasScrollBars(canvas, image, scale); }

// newPoint and area are in pixels of the old picture, so a change of picture or index drops them,
// while setting the same one again keeps them. The scroll ranges come last because they depend on
// the new image.
void EditorRenderer::setImage(PanoImage* picture, InputImage* input, int index)
{
    if (picture != image || index != imageIndex) {
        newPoint = {-1.0, -1.0};
        area = {-1, -1, -1, -1};
    }
    image = picture;
    inputImage = input;
    imageIndex = index;
    updateScrollBars();
}

_tpointd EditorRenderer::getKeypointImgPos(int index)
{
    const VXMatching::MatchingImgPair* pair = currentPair();
    if (!pair || !pair->inliers || index < 0 || index >= pair->numInliers)
        return {-1.0, -1.0};
    return positionOf(*pair, pair->inliers[index]);
}

_tpointd EditorRenderer::getKeypointWinPos(int index)
{
    if (!editorMgr || !image || !doc || imageIndex < 0 || imageIndex >= int(doc->images.size()) || !currentPair())
        return {-1.0, -1.0};
    const _tpointd p = getKeypointImgPos(index);
    // The no-point value must pass unconverted, or scale and scroll would turn it into an ordinary
    // looking position.
    if (p.x == -1.0 && p.y == -1.0)
        return p;
    const CanvasView v = canvasView(canvas);
    return {canvasToWindow(p.x, v.hs, scale), canvasToWindow(p.y, v.vs, scale)};
}

// Goes through selected points first and higher indexes before lower, so the mark on top wins
// where marks overlap. A point is hit within 4 pixels of its centre or on its label, whose box
// grows by 1 pixel to take in the frame. Returns -1 for no hit.
int EditorRenderer::hitKeypoint(int x, int y)
{
    const VXMatching::MatchingImgPair* pair = currentPair();
    if (!marksReadable() || !pair || !pair->inliers || pair->numInliers <= 0)
        return -1;
    const CanvasView v = canvasView(canvas);
    const int cw = v.hmax + v.vw;
    for (int selected = 1; selected >= 0; --selected) {
        for (int i = pair->numInliers - 1; i >= 0; --i) {
            const VXMatching::_ControlPointPair& p = pair->inliers[i];
            if ((p.flags & 1) != selected)
                continue;
            const _tpointd at = positionOf(*pair, p);
            const int cx = canvasPixel(canvasToWindow(at.x, v.hs, scale));
            const int cy = canvasPixel(canvasToWindow(at.y, v.vs, scale));
            if (std::abs(x - cx) <= 4 && std::abs(y - cy) <= 4)
                return i;
            const _trect box = labelBox(cx, cy, cw);
            if (x >= box.left - 1 && x <= box.right + 1 && y >= box.top - 1 && y <= box.bottom + 1)
                return i;
        }
    }
    return -1;
}

// Arms start at distance 2, leaving the pixels beside the white centre untouched so that the image
// detail there stays visible. The strips go on both sides of each arm, while drawArm draws one
// side, so they are set here.
void EditorRenderer::drawCross(double x, double y, bool strips)
{
    LineDrawer& d = *drawer;
    drawArm(d, x, y, 0, -1, 2, 1, 0, false);
    drawArm(d, x, y, 0, 1, 2, 1, 0, false);
    drawArm(d, x, y, -1, 0, 2, 0, 1, false);
    drawArm(d, x, y, 1, 0, 2, 0, 1, false);
    if (strips) {
        for (int k = 2; k <= 4; ++k) {
            for (int side : {-1, 1}) {
                d.setPixel(x + side, y - k, kYellow);
                d.setPixel(x + side, y + k, kYellow);
                d.setPixel(x - k, y + side, kYellow);
                d.setPixel(x + k, y + side, kYellow);
            }
        }
    }
    d.setPixel(x, y, kWhite);
}

void EditorRenderer::drawKeypoint(int x, int y, int cw, int colour, int selected, bool marked, int index, bool)
{
    if (!drawer || !drawer->width())
        return;
    LineDrawer& d = *drawer;
    drawCross(x, y, false);
    const _trect b = labelBox(x, y, cw);
    d.drawRect(b, colour);
    const int frame = selected ? 0xff0000 : marked ? 0xbf0000 : kBlack;
    if (selected) {
        line(d, b.left, b.top - 1, b.right + 1, b.top - 1, frame, true);
        line(d, b.right + 1, b.bottom, b.right + 1, b.top - 1, frame, true);
        line(d, b.right, b.bottom + 1, b.left - 1, b.bottom + 1, frame, true);
        line(d, b.left - 1, b.top, b.left - 1, b.bottom + 1, frame, true);
    } else {
        line(d, b.left, b.top - 1, b.right, b.top - 1, frame);
        line(d, b.right, b.bottom - 1, b.right, b.top - 1, frame);
        line(d, b.right - 1, b.bottom, b.left - 1, b.bottom, frame);
        line(d, b.left - 1, b.top, b.left - 1, b.bottom, frame);
    }
    auto* lines = static_cast<LineDrawerQt*>(drawer.get());
    if (!lines->image || lines->image->isNull())
        return;
    // Text goes through Qt onto the bitmap the drawer writes to, after the box so that the number
    // lies on top. Labels count from 1 while indexes count from 0.
    QPainter painter(lines->image);
    painter.setFont(font);
    painter.drawText(QRect(b.left, b.top + 1, b.right - b.left + 2, b.bottom - b.top), Qt::AlignCenter,
                     QString::number(index + 1));
}

void EditorRenderer::drawMagnifierD(QRect rect, PanoImage* picture, double ix, double iy, QImage* bitmap)
{
    if (!bitmap || bitmap->isNull() || !canvasCanRead(picture) || !drawer)
        return;
    // Image pixels per magnifier pixel: a third of the view's scale, limited so that one image
    // pixel covers 3 to 12 magnifier pixels. Scale 0.5 gives 1/6, scale 2 gives 1/3 and scale 0.1
    // gives 1/12.
    const double m = std::clamp(scale / 3.0, 1.0 / 12.0, 1.0 / 3.0);
    const CanvasView v = canvasView(canvas);
    const double cx = canvasToWindow(ix, v.hs, scale);
    const double cy = canvasToWindow(iy, v.vs, scale);
    // In a viewport 800 wide, a point at 700 is past 664, so the magnifier's centre goes left to
    // 628 instead of right to 772.
    const double mx = cx < v.vw - kMagnifierFlip ? cx + kMagnifierOffset : cx - kMagnifierOffset;
    const double my = cy < v.vh - kMagnifierFlip ? cy + kMagnifierOffset : cy - kMagnifierOffset;
    const int L = int(mx - kMagnifierHalf), R = int(mx + kMagnifierHalf);
    const int T = int(my - kMagnifierHalf), B = int(my + kMagnifierHalf);
    const int dx = rect.right() - rect.left(), dy = rect.bottom() - rect.top();
    const int x0 = std::max(L, 0), x1 = std::min(R, dx);
    const int y0 = std::max(T, 0), y1 = std::min(B, dy);
    const CanvasSampling s{m, ix, iy, mx, my};
    sampleCanvasImage(*bitmap, x0, y0, x1, y1, picture, s, EditorColors::editor_background);
    // The sampled pixels replace finished ones and still need the display transform; limiting it
    // to their rectangle leaves the surrounding picture as painted.
    applyCanvasDisplayTransform(*bitmap, doc ? doc->colorManagement : nullptr, x0, y0, x1, y1);

    LineDrawer& d = *drawer;
    line(d, L - 1, T - 1, R + 1, T - 1, kBlack);
    line(d, R, T, R, B + 1, kBlack);
    line(d, L - 1, B, R, B, kBlack);
    line(d, L - 1, T, L - 1, B, kBlack);
    line(d, L - 2, T - 2, R + 2, T - 2, kWhite);
    line(d, R + 1, T - 1, R + 1, B + 2, kWhite);
    line(d, L - 2, B + 1, R + 1, B + 1, kWhite);
    line(d, L - 2, T - 1, L - 2, B + 1, kWhite);
    invert(d, int(mx + 0.5), T, int(mx + 0.5), B);
    invert(d, L, int(my + 0.5), R, int(my + 0.5));
}

void EditorRenderer::drawArea(int dx, int dy)
{
    if (area.left == -1 && area.top == -1 && area.right == -1 && area.bottom == -1)
        return;
    const CanvasView v = canvasView(canvas);
    const double x1 = canvasToWindow(area.left, v.hs, scale), x2 = canvasToWindow(area.right, v.hs, scale);
    const double y1 = canvasToWindow(area.top, v.vs, scale), y2 = canvasToWindow(area.bottom, v.vs, scale);
    // A drag may run up or left, so the corners are sorted here while area keeps the order in
    // which they were dragged.
    const double S = std::min(x1, x2), U = std::max(x1, x2);
    const double V = std::min(y1, y2), Wb = std::max(y1, y2);
    if (canvasPixel(U) < 0 || canvasPixel(S) >= dx || canvasPixel(Wb) < 0 || canvasPixel(V) >= dy)
        return;
    LineDrawer& d = *drawer;
    invert(d, S, V, U, V);
    invert(d, U, V, U, Wb);
    invert(d, U, Wb, S, Wb);
    invert(d, S, Wb, S, V);
    // Each corner's arms continue its two edges outwards, the strips on the outer side.
    const struct {
        double x, y;
        int ox, oy;
    } corners[] = {{S, V, -1, -1}, {U, V, 1, -1}, {U, Wb, 1, 1}, {S, Wb, -1, 1}};
    for (const auto& c : corners) {
        drawArm(d, c.x, c.y, c.ox, 0, 1, 0, c.oy, true);
        drawArm(d, c.x, c.y, 0, c.oy, 1, c.ox, 0, true);
    }
}

void EditorRenderer::renderCanvas(QImage& bitmap, const QRect& rect)
{
    const CanvasView v = canvasView(canvas);
    int W = 0, H = 0;
    if (!renderCanvasPicture(bitmap, rect, image, scale, v, doc ? doc->colorManagement : nullptr, W, H))
        return;
    if (!drawer || !canvas)
        return;
    const int dx = rect.right() - rect.left(), dy = rect.bottom() - rect.top();
    const QPoint pointer = CanvasPointer::current()->position(viewportOf(canvas));
    const bool pointTool = areaTool == 0;
    const bool readable = marksReadable();
    VXMatching::MatchingImgPair* pair = readable ? currentPair() : nullptr;

    bool haveMagnified = false;
    _tpointd magnified{-1.0, -1.0};
    if (pair && pair->inliers && pair->numInliers > 0) {
        const int cw = v.hmax + v.vw;
        bool magnifierDrawn = false;
        // Selected points come in a second pass so that they cover unselected ones; hitKeypoint
        // relies on this order.
        for (int selected = 0; selected <= 1; ++selected) {
            for (int i = 0; i < pair->numInliers; ++i) {
                const VXMatching::_ControlPointPair& p = pair->inliers[i];
                if ((p.flags & 1) != selected)
                    continue;
                const _tpointd at = positionOf(*pair, p);
                if (selected) {
                    // Recorded before the visibility test, so a selected point outside the view
                    // still fixes what the magnifier at the end shows. With several selected, the
                    // last one counts.
                    magnified = at;
                    haveMagnified = true;
                }
                const int x = canvasPixel(canvasToWindow(at.x, v.hs, scale));
                const int y = canvasPixel(canvasToWindow(at.y, v.vs, scale));
                if (x < 0 || x >= dx || y < 0 || y >= dy)
                    continue;
                drawKeypoint(x, y, cw, errorColour(p.error), p.flags & 1, (p.flags & 2) != 0, i);
                // With the pointer outside the canvas, the magnifier belongs to the first selected
                // point in view and is drawn at most once in this loop.
                if (selected && !mouseInside && pointTool && !magnifierDrawn) {
                    drawMagnifierD(rect, image, at.x, at.y, &bitmap);
                    magnifierDrawn = true;
                }
            }
        }
    }

    drawArea(dx, dy);

    // A new point and a selected or marked point exclude each other: when a point of the current
    // pair has either flag set, the paint itself discards the new point. Painting can therefore
    // change newPoint.
    if (pointTool && newPoint.x >= 0.0 && newPoint.y >= 0.0 && readable) {
        bool chosen = false;
        if (const VXMatching::MatchingImgPair* current = currentPair(); current && current->inliers)
            for (int i = 0; i < current->numInliers && !chosen; ++i)
                chosen = (current->inliers[i].flags & 3) != 0;
        if (chosen) {
            newPoint = {-1.0, -1.0};
        } else {
            const double px = canvasToWindow(newPoint.x, v.hs, scale);
            const double py = canvasToWindow(newPoint.y, v.vs, scale);
            if (px >= 0 && px < dx && py >= 0 && py < dy)
                drawCross(px, py, true);
            if (!mouseInside)
                drawMagnifierD(rect, image, newPoint.x, newPoint.y, &bitmap);
        }
    }

    // Drawn last, so that the magnifier covers the marks. It goes to the selected point when there
    // is one and to the pointer otherwise.
    if (mouseInside && pointTool) {
        const _tpointd at = haveMagnified ? magnified : imageUnder(pointer.x(), pointer.y());
        drawMagnifierD(rect, image, at.x, at.y, &bitmap);
    }
}

void EditorRenderer::ButtonDown(int x, int y, _trect* redraw, int button, int)
{
    if (button != 1)
        return;
    // Looked up before the reports below, since the callback is free to change the points and
    // flags that the search reads.
    const int hit = hitKeypoint(x, y);
    QWidget* viewport = viewportOf(canvas);
    CanvasPointer* pointer = CanvasPointer::current();
    if (areaTool) {
        report(kpClearSelection, nullptr);
        if (image) {
            const _tpointd at = imageUnder(x, y);
            const int ax = canvasPixel(at.x), ay = canvasPixel(at.y);
            area = {ax, ay, ax, ay};
        }
        redrawAll(redraw);
        return;
    }
    if (hit >= 0 && dragIndex < 0) {
        newPoint = {-1.0, -1.0};
        pointer->setShape(viewport, Qt::BlankCursor);
        const _tpointd at = getKeypointWinPos(hit);
        const QPoint target(canvasPixel(at.x), canvasPixel(at.y));
        // The hidden pointer is moved onto the point's centre, so that a press 3 pixels beside it
        // does not shift the point when the drag begins.
        pointer->moveTo(viewport, target);
        // Where the platform did not move the pointer, the drag measures from where it is.
        const QPoint now = pointer->position(viewport);
        dragWinPos = now == target ? at : _tpointd{double(now.x()), double(now.y())};
        dragImgPos = getKeypointImgPos(hit);
        dragIndex = hit;
        _kp_event_info info;
        info.index = hit;
        info.select = 1;
        info.center = leftSide ? kpCenterRight : kpCenterLeft;
        report(kpPicked, &info);
        redrawAll(redraw);
        return;
    }
    report(kpClearSelection, nullptr);
    if (image) {
        const _tpointd at = imageUnder(x, y);
        const bool inside = at.x >= 0 && at.y >= 0 && at.x < image->width && at.y < image->height;
        newPoint = inside ? at : _tpointd{-1.0, -1.0};
    }
    redrawAll(redraw);
}

// The branches go by priority: area tool, running drag, drag about to start, new point being
// placed, then plain hovering. In flags, 4 is the held left button, 1 or 2 slows a drag down, and
// 8 leaves the pointer shape and the view alone while hovering.
void EditorRenderer::MouseMove(int x, int y, _trect* redraw, int flags)
{
    mouseInside = true;
    if (!image)
        return;
    QWidget* viewport = viewportOf(canvas);
    CanvasPointer* pointer = CanvasPointer::current();
    const bool leftHeld = (flags & 4) != 0;
    if (areaTool) {
        pointer->setShape(viewport, Qt::CrossCursor);
        if (!leftHeld)
            return;
        const _tpointd at = imageUnder(x, y);
        area.right = canvasPixel(at.x);
        area.bottom = canvasPixel(at.y);
        // A value of -1 stands for no corner yet, as after setImage cleared the area, so the area
        // starts at the current position.
        if (area.left == -1 || area.top == -1) {
            area.left = area.right;
            area.top = area.bottom;
        }
        _kp_event_info info;
        info.image = imageIndex;
        info.leftSide = leftSide;
        info.area = area;
        report(kpAreaChanged, &info);
        redrawAll(redraw);
        return;
    }
    if (dragIndex >= 0 && dragStarted) {
        pointer->setShape(viewport, Qt::BlankCursor);
        // Moving 8 window pixels at scale 2 shifts the point by 16 image pixels, or by 4 with the
        // fine factor.
        const double fine = (flags & 3) ? 0.25 : 1.0;
        // The position is held between 0 and side - 1. std::clamp needs a lower limit not above
        // the upper one, so the image must have at least one pixel on both axes.
        const double nx = std::clamp((x - dragWinPos.x) * scale * fine + dragImgPos.x, 0.0, double(image->width - 1));
        const double ny = std::clamp((y - dragWinPos.y) * scale * fine + dragImgPos.y, 0.0, double(image->height - 1));
        _kp_event_info info;
        info.index = dragIndex;
        info.image = imageIndex;
        info.x = nx;
        info.y = ny;
        info.leftSide = leftSide;
        report(kpDragged, &info);
        dragWinPos = {double(x), double(y)};
        // The stored position is read back after the report rather than taken from nx and ny, so
        // if the callback alters or refuses the move, the next step builds on what the pair holds.
        dragImgPos = getKeypointImgPos(dragIndex);
        const CanvasView v = canvasView(canvas);
        if (x < kEdgeMargin || y < kEdgeMargin || x > v.vw - kEdgeMargin || y > v.vh - kEdgeMargin) {
            // Brings the pointer back in from the edge so that the drag can go on: in a viewport
            // 800 wide, x = 10 goes to 40 and x = 790 to 760.
            const int wx = x < kEdgeMargin ? kWarpInset : x > v.vw - kEdgeMargin ? v.vw - kWarpInset : x;
            const int wy = y < kEdgeMargin ? kWarpInset : y > v.vh - kEdgeMargin ? v.vh - kWarpInset : y;
            pointer->moveTo(viewport, QPoint(wx, wy));
            // The warp may be ignored: measure the next move from where the pointer really is.
            const QPoint now = pointer->position(viewport);
            dragWinPos = {double(now.x()), double(now.y())};
        }
        return;
    }
    // This move merely starts the drag and leaves dragWinPos as it is, so the next move includes
    // its distance. A click without movement does not change the point.
    if (leftHeld && dragIndex >= 0) {
        if (x != dragWinPos.x || y != dragWinPos.y)
            dragStarted = true;
        return;
    }
    if (leftHeld) {
        pointer->setShape(viewport, Qt::PointingHandCursor);
        report(kpClearSelection, nullptr);
        const _tpointd at = imageUnder(x, y);
        const bool inside = at.x >= 0 && at.y >= 0 && at.x < image->width && at.y < image->height;
        newPoint = inside ? at : _tpointd{-1.0, -1.0};
        redrawAll(redraw);
        return;
    }
    if (flags & 8)
        return;
    pointer->setShape(viewport, hitKeypoint(x, y) >= 0 ? Qt::PointingHandCursor : Qt::CrossCursor);
    redrawAll(redraw);
}

void EditorRenderer::ButtonUp(int, int, _trect*, int, int)
{
    QWidget* viewport = viewportOf(canvas);
    // Fine steps and the limits at the image border let pointer and point drift apart, so the
    // pointer is put back on the point. This needs dragIndex, hence the reset below comes after.
    if (dragStarted && dragIndex >= 0) {
        const _tpointd at = getKeypointWinPos(dragIndex);
        CanvasPointer::current()->moveTo(viewport, QPoint(canvasPixel(at.x), canvasPixel(at.y)));
        CanvasPointer::current()->setShape(viewport, Qt::PointingHandCursor);
    }
    dragIndex = -1;
    dragStarted = false;
    dragWinPos = dragImgPos = {-10000.0, -10000.0};
    if (areaTool) {
        // Sides are in image pixels, so the limit does not depend on the zoom: 16 is kept, 15 is
        // dropped. A cleared area has zero size and takes this path too. The viewport is updated
        // directly because this method leaves its redraw argument unused.
        if (std::abs(area.right - area.left) < kMinAreaSide || std::abs(area.bottom - area.top) < kMinAreaSide) {
            area = {-1, -1, -1, -1};
            if (viewport)
                viewport->update();
        } else {
            report(kpAreaDone, nullptr);
        }
        return;
    }
    if (newPoint.x >= 0.0)
        report(kpNewPointDone, nullptr);
}

void EditorRenderer::setScale(double s)
{
    if (!(s > 0.0) || !std::isfinite(s))
        return;
    const double old = scale;
    const CanvasView before = canvasView(canvas);
    // The ratios must be taken before the ranges change. For an axis without a range they are 0,
    // and zoomedScroll centres it if it gains one.
    const double rx = before.hmax > 0 ? double(before.hs) / before.hmax : 0.0;
    const double ry = before.vmax > 0 ? double(before.vs) / before.vmax : 0.0;
    const QPoint p = CanvasPointer::current()->position(viewportOf(canvas));
    scale = s;
    if (s == old)
        return;
    updateScrollBars();
    const CanvasView after = canvasView(canvas);
    if (mouseInside) {
        // Keeps the image point under the pointer: at x = 100 with scroll 50, going from scale 2
        // to 1, the point is 300 and the new scroll is 200.
        setCanvasScroll(canvas, true, int((p.x() * old + before.hs * old) / s - p.x()));
        setCanvasScroll(canvas, false, int((p.y() * old + before.vs * old) / s - p.y()));
        return;
    }
    setCanvasScroll(canvas, true, zoomedScroll(before.hmax, after.hmax, rx));
    setCanvasScroll(canvas, false, zoomedScroll(before.vmax, after.vmax, ry));
}

void EditorRenderer::centerFocused()
{
    if (!editorMgr || !image || !doc || imageIndex < 0 || imageIndex >= int(doc->images.size()) || !canvas)
        return;
    _tpointd target{-1.0, -1.0};
    if (newPoint.x >= 0.0 && newPoint.y >= 0.0) {
        target = newPoint;
    } else {
        const VXMatching::MatchingImgPair* pair = currentPair();
        if (!pair || !pair->inliers)
            return;
        int first = -1;
        for (int i = 0; i < pair->numInliers && first < 0; ++i)
            if (pair->inliers[i].flags & 1)
                first = i;
        if (first < 0)
            return;
        target = positionOf(*pair, pair->inliers[first]);
    }
    const int tx = int(target.x), ty = int(target.y);
    if (tx == -1 || ty == -1)
        return;
    const int cw = canvas->width(), ch = canvas->height();
    // An axis on which the image fits is left alone. A target at 1000 with scale 2 and a canvas
    // 600 wide gives 500 - 300 = 200.
    if (image->width > cw * scale)
        setCanvasScroll(canvas, true, int(tx / scale - cw / 2));
    if (image->height > ch * scale)
        setCanvasScroll(canvas, false, int(ty / scale - ch / 2));
}

} // namespace cbl
