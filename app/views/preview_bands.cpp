/*
 * Draws the marks that lie over the panorama preview and change with the editor's mode, such as
 * selection frames, overlap boxes, crop lines and hotspot handles. computeBands() picks one
 * function by mode, which reads the document, converts panorama coordinates to window pixels,
 * mostly through Frame, and appends BandItem entries. paintBands() then replays the list, through
 * QPainter or the LineDrawer depending on the kind. Later items cover earlier ones, so the order
 * of appending matters. hotspot() also writes a recomputed box back into the selected hotspot.
 */
#include "app/views/preview_bands.h"

#include "app/views/display_props.h"
#include "app/views/line_drawer.h"
#include "app/views/preview_projection.h"
#include "app/views/preview_renderer.h"
#include "app/views/renderer_2d.h"
#include "common/hotspot_record.h"
#include "engine/document/editor_colors.h"
#include "engine/document/global_config.h"
#include "engine/document/layers/hotspots.h"
#include "engine/document/layers/layer_images.h"
#include "engine/document/panorama_options.h"
#include "engine/document/panorama_project.h"
#include "engine/document/panorama_section.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/editing/single_row_image.h"
#include "engine/singlerow/overlap.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "engine/singlerow/panorama_single_row.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace cbl {

namespace {

// Everything a mode needs of the view: the zoom mapping and the scroll position.
struct Frame {
    const PreviewRenderer& r;
    DisplayProps* view;
    BandList& out;
    // Scroll position in window pixels, horizontal then vertical; computeBands() fills the fields
    // by position, so their order must stay.
    int hs = 0, vs = 0;

    int S(int v) const { return view->toView(v); }
    // The zoom mapping kept in double, for points that are truncated only at the end. Step 0 keeps
    // the size, step 1 halves it (v / 2) and step -1 doubles it (v * 2).
    double Sd(double v) const
    {
        const int z = view->zoomStep;
        return z >= 0 ? v / (z + 1) : v * (1 - z);
    }
    double windowScale() const { return Sd(1.0); }
    // Qt's inclusive right and bottom, reduced by dx and dy.
    QRect frame(int x0, int y0, int x1, int y1, int dx, int dy) const
    {
        // QRect counts its right column as inside, and a one-pixel outline is drawn one column
        // beyond that. With edges at 100 and 300, dx 1 gives right() 299 and an outline ending in
        // column 300, while dx 2 ends it in column 299, the last column of the area.
        return QRect(QPoint(S(x0) - hs, S(y0) - vs), QPoint(S(x1) - hs - dx, S(y1) - vs - dy));
    }
    void rect(const QRect& a, const QPen& pen, const QBrush& brush = Qt::NoBrush)
    {
        BandItem b;
        b.kind = BandItem::rect;
        b.pen = pen;
        b.brush = brush;
        b.area = a;
        out.push_back(b);
    }
    void line(QPoint p0, QPoint p1, const QPen& pen)
    {
        BandItem b;
        b.pen = pen;
        b.segment = QLine(p0, p1);
        out.push_back(b);
    }
    void drawerLine(QPoint p0, QPoint p1, uint32_t colour)
    {
        BandItem b;
        b.kind = BandItem::drawerLine;
        b.segment = QLine(p0, p1);
        b.colour = colour;
        out.push_back(b);
    }
    // A panorama point in window pixels, truncated.
    QPoint win(double x, double y) const { return QPoint(int(Sd(x)) - hs, int(Sd(y)) - vs); }
};

// Returns null for an index outside the list, an empty slot or an image without a work picture, so
// callers may pass -1 or one past the last image.
const PanoImage* work(PanoramaBase* doc, int k)
{
    if (k < 0 || k >= int(doc->images.size()) || !doc->images[size_t(k)])
        return nullptr;
    return doc->images[size_t(k)]->workImage;
}

// Overlap k between images k and k + 1: from the right image's left column over its overlap
// width, the rows both cover.
bool overlapRect(PanoramaBase* doc, int k, _trect& out)
{
    const PanoImage* L = work(doc, k);
    const PanoImage* R = work(doc, k + 1);
    if (!L || !R)
        return false;
    // A right image at column 900 with overlapWidth 120 gives columns 900 to 1020. If the left
    // image covers rows 0 to 1000 and the right one 20 to 1020, the rows are 20 to 1000. A true
    // result means that both images exist, not that they share rows.
    out = {R->positionX, std::max(L->positionY, R->positionY), R->positionX + R->overlapWidth,
           std::min(L->positionY + L->height, R->positionY + R->height)};
    return true;
}

singlerow::Overlap* overlapRecord(PanoramaBase* doc, int k)
{
    auto* single = dynamic_cast<singlerow::PanoramaSingleRow*>(doc);
    if (!single || k < 0 || k >= int(single->overlaps.size()))
        return nullptr;
    return single->overlaps[size_t(k)];
}

int currentIndex(const DisplayProps* view)
{
    return view->project && view->project->editor ? view->project->editor->current : -1;
}

int imageCount(PanoramaBase* doc) { return int(doc->images.size()); }

// The rectangles from getImgSelectPositions() are used as window pixels, with no further zoom or
// scroll.
void imageSelection(Frame& f, PanoramaBase* doc)
{
    const int n = imageCount(doc);
    std::vector<_trect> rects(size_t(std::max(n, 1)));
    const int64_t size = PreviewRenderer::getImgSelectPositions(rects.data(), doc, f.view);
    // The height sits in the upper 32 bits of the result; only the drop marker uses it.
    const int H = int(size >> 32);
    for (int k = 0; k < n; ++k) {
        const InputImage* image = doc->images[size_t(k)];
        if (!image || !image->selected)
            continue;
        const _trect& q = rects[size_t(k)];
        const int x0 = q.left, y0 = q.top, x1 = q.right, y1 = q.bottom;
        f.line({x0, y0}, {x1, y0}, f.r.selPen);
        f.line({x0, y0 - 1}, {x1, y0 - 1}, f.r.selPen);
        f.line({x1, y0}, {x1, y1}, f.r.selPen);
        f.line({x1 + 1, y0 - 1}, {x1 + 1, y1 - 1}, f.r.selPen);
        f.line({x1, y1}, {x0, y1}, f.r.selPen);
        f.line({x1, y1 + 1}, {x0, y1 + 1}, f.r.selPen);
        f.line({x0, y1}, {x0, y0}, f.r.selPen);
        f.line({x0 - 1, y1 + 1}, {x0 - 1, y0 - 1}, f.r.selPen);
    }
    const int cur = currentIndex(f.view);
    if (cur >= 0 && cur < n && doc->images[size_t(cur)]) {
        const _trect& q = rects[size_t(cur)];
        BandItem b;
        b.kind = BandItem::rect;
        b.pen = f.r.whiteDotPen;
        // XOR with a white pen inverts what lies beneath, so the dots show on light and dark
        // pictures alike.
        b.composition = QPainter::RasterOp_SourceXorDestination;
        b.area = QRect(QPoint(q.left, q.top), QPoint(q.right - 1, q.bottom - 1));
        f.out.push_back(b);
    }
    const uint32_t drag = EditorColors::drag_line & 0xffffffu;
    auto diamond = [&](QPoint c) {
        const QPoint up(c.x(), c.y() - 3), right(c.x() + 3, c.y()), down(c.x(), c.y() + 3), left(c.x() - 3, c.y());
        f.drawerLine(up, right, drag);
        f.drawerLine(right, down, drag);
        f.drawerLine(down, left, drag);
        f.drawerLine(left, up, drag);
    };
    // n images have n - 1 connectors, each from the middle of one image's right side to the middle
    // of the next one's left side. A side from 40 to 140 gives 40 + 100 / 2 = 90.
    for (int k = 0; k + 1 < n; ++k) {
        const _trect& a = rects[size_t(k)];
        const _trect& b = rects[size_t(k) + 1];
        const QPoint from(a.right, a.top + (a.bottom - a.top) / 2), to(b.left, b.top + (b.bottom - b.top) / 2);
        f.drawerLine(from, to, drag);
        diamond(from);
        diamond(to);
    }
    const int drop = f.view->dropIndex;
    const bool reorder = f.view->project && f.view->project->editor && f.view->project->editor->allowReorder;
    // dropIndex names a gap, not an image, so n itself is valid and means after the last one.
    if (!reorder || drop < 0 || drop > n || n == 0)
        return;
    // Gap 0 is at x 0, an inner gap 8 pixels before the image that follows it, the last gap 2
    // pixels after the last image. With the next image's left at 210, x is 202.
    const int x = drop == 0 ? 0 : drop < n ? rects[size_t(drop)].left - 8 : rects[size_t(n) - 1].right + 2;
    const int vs = f.vs;
    for (const QRect& q : {QRect(QPoint(x - 1, 4 - vs), QPoint(x - 1, H - 6 - vs)),
                           QRect(QPoint(x - 2, 4 - vs), QPoint(x, H - 6 - vs)),
                           QRect(QPoint(x - 4, 4 - vs), QPoint(x + 2, 4 - vs)),
                           QRect(QPoint(x - 4, H - 6 - vs), QPoint(x + 2, H - 6 - vs))})
        f.rect(q, f.r.dragPen, f.r.dragBrush);
}

void horizon(Frame& f, PanoramaBase* doc, int width)
{
    const PanoramaOptions* o = doc->options;
    if (!o || o->panoConfig.lensKind == 3 || o->panoConfig.lensKind == 4)
        return;
    const auto size = doc->SizeUpdate();
    const int W = size.first, H = size.second;
    const bool set = o->panoConfig.horizonEnabled; // a horizon has been placed
    // The factor H - 1 puts 0 on the first row and 1 on the last. With H 1001, a position of 0.25
    // gives row 250, and a horizon not yet placed is shown in row 500.
    const int y = set ? int(std::trunc((H - 1) * o->panoConfig.horizonPos)) : (H - 1) / 2;
    const QPen& pen = set ? f.r.selPen : f.r.paleDashPen;
    const int wy = f.S(y) - f.vs, right = f.S(W) - f.hs;
    f.line({-f.hs, wy}, {right, wy}, pen);
    f.line({-f.hs, wy - 1}, {right, wy - 1}, pen);
    if (f.r.scale >= 1.5)
        f.line({-f.hs, wy + 1}, {right, wy + 1}, pen);
    const QString text = QString::fromStdString(PreviewRenderer::strrender1);
    const int textWidth = QFontMetrics(f.r.labelFont).horizontalAdvance(text);
    const int step = int(std::trunc(300 * f.r.scale));
    // The label repeats every 300 pixels times the scale; a step of 0 would keep the loop below
    // from ending.
    if (step <= 0)
        return;
    for (int p = 0; p < f.S(W); p += step) {
        const int x = p - f.hs + 4;
        if (x > width || x + textWidth + 6 < 0)
            continue;
        // The black copy goes first and one pixel lower, so the white one on top gets a shadow.
        for (int lift : {0, 1}) {
            BandItem b;
            b.kind = BandItem::text;
            b.pen = lift ? f.r.whitePen : f.r.blackPen;
            b.label = text;
            b.area = QRect(QPoint(x, wy + 1 - lift), QPoint(right - 1, wy + 49 - lift));
            f.out.push_back(b);
        }
    }
}

// The current item in selPen, every other in paleDashPen.
template <typename Rect>
void currentAndOthers(Frame& f, int count, int current, Rect rectOf)
{
    // rectOf fills q and returns false for an item without a rectangle. A current index of -1
    // leaves just the others, and a current index past the end has to be rejected by the caller or
    // by rectOf, since only the negative case is tested here.
    QRect q;
    if (current >= 0 && rectOf(current, q))
        f.rect(q, f.r.selPen);
    for (int k = 0; k < count; ++k)
        if (k != current && rectOf(k, q))
            f.rect(q, f.r.paleDashPen);
}

void alignment(Frame& f, PanoramaBase* doc)
{
    const int n = currentIndex(f.view);
    // Overlap n lies between image n and the next, so the last image as current draws nothing.
    // With no current image n is -1, which passes when there are images, and the overlaps are then
    // all drawn in the pale pen.
    if (n + 1 >= imageCount(doc))
        return;
    currentAndOthers(f, imageCount(doc) - 1, n, [&](int k, QRect& q) {
        _trect o;
        if (!overlapRect(doc, k, o))
            return false;
        q = f.frame(o.left, o.top, o.right, o.bottom, 1, 2);
        return true;
    });
}

void exposure(Frame& f, PanoramaBase* doc)
{
    if (globalConfig.hideImageFrame)
        return;
    const int n = currentIndex(f.view);
    if (!work(doc, n))
        return;
    currentAndOthers(f, imageCount(doc), n, [&](int k, QRect& q) {
        const PanoImage* p = work(doc, k);
        if (!p)
            return false;
        q = f.frame(p->positionX, p->positionY, p->positionX + p->width, p->positionY + p->height, 2, 2);
        return true;
    });
}

void details(Frame& f, PanoramaBase* doc)
{
    const int n = currentIndex(f.view);
    _trect o;
    singlerow::Overlap* ov = overlapRecord(doc, n);
    // Passing this test also means that image n + 1 has a work picture, which R below relies on,
    // and that the division by ov->width is defined.
    if (!overlapRect(doc, n, o) || !ov || ov->tiles.empty() || ov->width == 0)
        return;
    const PanoImage* R = work(doc, n + 1);
    // Tile rectangles count from the right image's left column and the overlap's top row, so rx
    // and oy move them onto the panorama.
    const int rx = R->positionX, oy = o.top;
    for (size_t k = 0; k < ov->tiles.size(); ++k) {
        const singlerow::_tileoffset& t = ov->tiles[k];
        const bool selected =
            std::find(ov->selectedTiles.begin(), ov->selectedTiles.end(), int32_t(k)) != ov->selectedTiles.end();
        const QPen& pen = selected ? f.r.selPen : f.r.palePen;
        const QRect q = f.frame(t.rect.left + rx, t.rect.top + oy, t.rect.right + rx, t.rect.bottom + oy, 2, 2);
        f.rect(q, pen);
        const int l = q.left(), top = q.top();
        const QPoint c(l + (f.S(t.rect.right + rx) - f.hs - l) / 2, top + (f.S(t.rect.bottom + oy) - f.vs - top) / 2);
        const float frac = float(t.rect.left + (t.rect.right - t.rect.left) / 2) / float(ov->width);
        const int sx = f.S(t.offset.x), sy = f.S(t.offset.y);
        f.line(c, c + QPoint(int((1 - frac) * sx), int((1 - frac) * sy)), pen);
        f.line(c, c - QPoint(int(frac * sx), int(frac * sy)), selected ? f.r.invPen : f.r.invPalePen);
    }
    for (int k = 0; k + 1 < imageCount(doc); ++k) {
        _trect other;
        if (k != n && overlapRect(doc, k, other))
            f.rect(f.frame(other.left, other.top, other.right, other.bottom, 1, 2), f.r.paleDashPen);
    }
}

void blending(Frame& f, PanoramaBase* doc)
{
    const int n = currentIndex(f.view);
    _trect o;
    if (n < 0 || !overlapRect(doc, n, o) || !overlapRecord(doc, n))
        return;
    currentAndOthers(f, imageCount(doc) - 1, n, [&](int k, QRect& q) {
        _trect r;
        singlerow::Overlap* ov = overlapRecord(doc, k);
        if (!ov || !overlapRect(doc, k, r))
            return false;
        // The blend zone is stored relative to the overlap's left column: with the overlap at 900,
        // a zone from 30 to 90 spans 930 to 990.
        q = f.frame(r.left + ov->blendZoneStart, r.top, r.left + ov->blendZoneEnd, r.bottom, 1, 2);
        return true;
    });
}

void crop(Frame& f, PanoramaBase* doc, int mode)
{
    auto* single = dynamic_cast<singlerow::PanoramaSingleRow*>(doc);
    if (!single)
        return;
    // A copy, and each moved line below gets one of its own, because moveCropLine() changes the
    // rectangle it is given. Corners 0 to 1 run along the width and 1 to 2 along the height.
    const _tRotatedRect c = single->crop;
    if (c.x2 == 0 && c.y2 == 0)
        return;
    const bool imported = doc->importedPano();
    const bool wraps = doc->options && doc->options->panoConfig.full360 && !imported;
    auto edge = [&](double ax, double ay, double bx, double by, const QPen& pen) {
        f.line(f.win(ax, ay), f.win(bx, by), pen);
    };
    edge(c.x0, c.y0, c.x1, c.y1, f.r.selPen2);
    edge(c.x1, c.y1, c.x2, c.y2, f.r.selPen2);
    edge(c.x2, c.y2, c.x3, c.y3, f.r.selPen2);
    edge(c.x3, c.y3, c.x0, c.y0, f.r.selPen2);
    const int offset = single->cropOffset;
    if (mode == editFinish && wraps && offset != 0) {
        _tRotatedRect m = c;
        PanoramaEditorHelper::moveCropLine(offset, 0, m);
        edge(m.x0, m.y0, m.x3, m.y3, f.r.selDotPen);
    }
    const double Wd = std::max(1.0, std::hypot(c.x1 - c.x0, c.y1 - c.y0));
    const double Hd = std::max(1.0, std::hypot(c.x2 - c.x1, c.y2 - c.y1));
    // Ticks from both ends of the segment a-b toward each other.
    auto ticks = [&](double ax, double ay, double bx, double by, double tick, const QPen& pen) {
        const double len = std::hypot(bx - ax, by - ay);
        if (len <= 0)
            return;
        // The scale cancels between t and ux, uy, so a tick is a share of the shorter crop side in
        // panorama pixels: for a crop of 4000 by 2000, 0.012 gives 24 and 0.04 gives 80.
        const double t = tick * std::min(Wd, Hd) * f.windowScale();
        const double ux = (bx - ax) / len * t / f.windowScale(), uy = (by - ay) / len * t / f.windowScale();
        edge(ax, ay, ax + ux, ay + uy, pen);
        edge(bx, by, bx - ux, by - uy, pen);
    };
    const struct {
        double fraction, tick;
    } marks[] = {{0.25, 0.012}, {0.33, 0.012}, {0.5, 0.04}, {0.67, 0.012}, {0.75, 0.012}};
    for (const auto& mk : marks) {
        const QPen& pen = mk.fraction == 0.5 ? f.r.selPen2 : f.r.selPen;
        // cropOffset shifts the marks along the width, which wrap round at the crop width: offset
        // 3000, width 4000 and fraction 0.5 give 5000, then 1000. The marks along the height take
        // no offset.
        double d = offset + Wd * mk.fraction;
        while (d > Wd)
            d -= Wd;
        _tRotatedRect v = c;
        PanoramaEditorHelper::moveCropLine(d, 0, v);
        ticks(v.x0, v.y0, v.x3, v.y3, mk.tick, pen);
        if (mk.fraction == 0.5)
            edge(v.x0, v.y0, v.x3, v.y3, f.r.selFaintDashPen);
        _tRotatedRect h = c;
        PanoramaEditorHelper::moveCropLine(Hd * mk.fraction, 2, h);
        ticks(h.x0, h.y0, h.x1, h.y1, mk.tick, pen);
        if (mk.fraction == 0.5)
            edge(h.x0, h.y0, h.x1, h.y1, f.r.selFaintDashPen);
    }
    if (wraps)
        return;
    for (const auto& p : {std::make_pair(c.x0, c.y0), std::make_pair(c.x1, c.y1), std::make_pair(c.x2, c.y2),
                          std::make_pair(c.x3, c.y3)}) {
        const int x = f.S(int(p.first)) - f.hs, y = f.S(int(p.second)) - f.vs;
        f.rect(QRect(QPoint(x - 3, y - 3), QPoint(x + 1, y + 1)), f.r.selPen);
    }
}

// The outline of an image placed on the panorama surface, as drawBand draws it; returns the
// outline's samples.
std::vector<_t2DR> surfaceOutline(Frame& f, const PreviewPlacement& place, InputImage* image, int width, int height,
                                  uint32_t colour, bool thick)
{
    std::vector<_t2DR> points;
    std::vector<std::pair<size_t, size_t>> segments;
    _tFOVSection full = place.full;
    Renderer2D::getBandSegments(place.kind, &full, f.view, image, inputFull, width, height, points, segments);
    for (const auto& [i, j] : segments) {
        BandItem b;
        b.kind = BandItem::drawerBand;
        b.bandSegment = QLineF(points[i].x, points[i].y, points[j].x, points[j].y);
        b.colour = colour;
        b.thick = thick;
        f.out.push_back(b);
    }
    return points;
}

// An embedded graphic: its outline on the panorama and a square at every eighth sample.
void embeddedHotspot(Frame& f, PanoramaBase* doc, hotSpotv3* spot, int width, int height)
{
    if (!spot->image)
        return;
    PreviewPlacement place = hotspotPlacement(doc, f.view, width, height);
    tpoint panoSize;
    panoSize.x = doc->docWidth;
    panoSize.y = doc->docHeight;
    // Sets place.full from the hotspot; surfaceOutline() reads it, so this has to come first.
    Hotspots::getOrientation3D(spot->image, inputFull, spot, &place.full, place.kind, panoSize);
    const uint32_t red = f.r.selPen.color().rgb() & 0xffffffu;
    const std::vector<_t2DR> points = surfaceOutline(f, place, spot->image, width, height, red, f.r.scale >= 1.5);
    // Samples 0, 8 and so on up to 56 get a square, at most eight; a shorter outline gets fewer.
    for (size_t k = 0; k < points.size() && k <= 56; k += 8) {
        const int x = int(points[k].x), y = int(points[k].y);
        f.rect(QRect(QPoint(x - 1, y - 1), QPoint(x + 1, y + 1)), f.r.selPen);
    }
}

void hotspot(Frame& f, PanoramaBase* doc, int width, int height)
{
    hotSpotv3* spot = doc->hotspots ? doc->hotspots->selected : nullptr;
    if (!spot)
        return;
    // For a hotspot made of points the box follows from the points, and it is stored in the
    // hotspot, so drawing in this mode changes the document's record.
    if (spot->points) {
        _trectd box;
        Hotspots::getDRect(spot, &box);
        spot->x = box.left;
        spot->y = box.top;
        spot->w = box.right - box.left;
        spot->h = box.bottom - box.top;
    }
    // Embedded graphics are outlined on the panorama surface, not by a rectangle.
    if (spot->bitmapMode == 1 && (spot->type == hsBitmap || spot->type == hsAnimation)) {
        embeddedHotspot(f, doc, spot, width, height);
        return;
    }
    const auto size = doc->SizeUpdate();
    const double W = size.first, H = size.second;
    double l, t, w, h;
    // The order of the type values matters here. Types below hsBitmap keep their top left corner
    // and size as fractions of the panorama; the others keep a centre and take their size from the
    // bitmap. With W 4000 and x 0.25, a box starts at column 1000, while a bitmap 400 wide in
    // panorama pixels starts at 800.
    if (spot->type < hsBitmap) {
        l = spot->x * W, t = spot->y * H, w = spot->w * W, h = spot->h * H;
    } else {
        const PanoImage* bitmap = spot->image ? spot->image->workImage : nullptr;
        if (spot->points || !bitmap)
            return;
        w = f.view->toDocument(bitmap->width), h = f.view->toDocument(bitmap->height);
        l = spot->x * W - w / 2, t = spot->y * H - h / 2;
    }
    const int x0 = int(l - 0.5), y0 = int(t - 0.5), x1 = int(l + w + 0.5), y1 = int(t + h + 0.5);
    if (spot->type > hsAnimation || spot->type < hsBitmap) {
        const int xm = x0 + (x1 - x0) / 2, ym = y0 + (y1 - y0) / 2;
        for (QPoint p : {QPoint(x0, y0), QPoint(xm, y0), QPoint(x1, y0), QPoint(x1, ym), QPoint(x1, y1),
                         QPoint(xm, y1), QPoint(x0, y1), QPoint(x0, ym)}) {
            const int x = f.S(p.x()) - f.hs, y = f.S(p.y()) - f.vs;
            f.rect(QRect(QPoint(x - 2, y - 2), QPoint(x, y)), f.r.selPen3);
        }
    }
    // A bitmapMode other than 0 keeps the handles drawn above but not the rectangle.
    if (spot->bitmapMode != 0)
        return;
    const QPoint a(f.S(x0) - f.hs, f.S(y0) - f.vs), b(f.S(x1) - f.hs, f.S(y1) - f.vs);
    f.line(a, QPoint(b.x(), a.y()), f.r.selPen);
    f.line(QPoint(b.x(), a.y()), b, f.r.selPen);
    f.line(b, QPoint(a.x(), b.y()), f.r.selPen);
    f.line(QPoint(a.x(), b.y()), a, f.r.selPen);
}

void graphics(Frame& f, PanoramaBase* doc, int width, int height)
{
    LayerImages* layers = doc->layerImages;
    if (!layers || layers->list.empty())
        return;
    const bool skip = !panoramaIsSpherical(doc);
    auto outline = [&](const _LayerImage& layer, uint32_t colour, bool thick) {
        if (layer.is3D) {
            if (layer.image)
                surfaceOutline(f, hotspotPlacement(doc, f.view, width, height), layer.image, width, height, colour,
                               thick);
            return;
        }
        BandItem b;
        b.kind = BandItem::drawerPolygon;
        if (!flatLayerCorners(doc, f.view, layer, width, height, b.corners))
            return;
        b.colour = colour;
        b.thick = thick;
        b.skipInvalid = skip;
        f.out.push_back(b);
    };
    // The hovered layer comes first, so a selected layer's thick outline covers the thin one when
    // both are the same.
    const int hover = layers->hoverLayer;
    if (hover >= 0 && hover < int(layers->list.size()))
        outline(layers->list[size_t(hover)], EditorColors::img_hover & 0xffffffu, false);
    const uint32_t red = f.r.selPen.color().rgb() & 0xffffffu;
    for (const _LayerImage& layer : layers->list)
        if (layer.image && layer.image->selected)
            outline(layer, red, true);
}

} // namespace

bool flatLayerCorners(PanoramaBase* doc, DisplayProps* view, const _LayerImage& layer, int width, int height,
                      double corners[8])
{
    const PanoImage* picture = layer.image ? layer.image->fullImage : nullptr;
    if (!doc || !view || layer.is3D || !picture || picture->width <= 0 || picture->height <= 0)
        return false;
    // transform2DLayerToScreen() works in place, so it gets a copy and the document's layer keeps
    // its values.
    _LayerImage copy = layer;
    PreviewRenderer::transform2DLayerToScreen(doc, view, &copy, width, height);
    const double cx = copy.x * width, cy = copy.y * height;
    // size is a share of the window width, and the height follows from the picture's proportions:
    // width 1000, size 0.2 and a picture of 400 by 300 give 200 by 150.
    const double lw = width * copy.size, lh = lw * picture->height / picture->width;
    const double c = std::cos(copy.angle), s = std::sin(copy.angle);
    const double dx[4] = {-lw / 2, lw / 2, lw / 2, -lw / 2}, dy[4] = {-lh / 2, -lh / 2, lh / 2, lh / 2};
    // Turns each corner about the centre, by an angle in radians, and stores it as an x, y pair,
    // beginning top left and going round. With angle 0 and a centre at 500, 400 the same layer
    // starts with 400, 325 and 600, 325.
    for (int k = 0; k < 4; ++k) {
        corners[2 * k] = cx + dx[k] * c - dy[k] * s;
        corners[2 * k + 1] = cy + dx[k] * s + dy[k] * c;
    }
    return true;
}

BandList computeBands(const PreviewRenderer& renderer, PanoramaBase* doc, DisplayProps* view, int width, int height)
{
    BandList out;
    if (!doc || !view || !view->project || !view->project->editor)
        return out;
    Frame f{renderer, view, out, view->scrollValue(true), view->scrollValue(false)};
    // alignment() and exposure() do not test the panorama's type themselves, so the single-row
    // modes are guarded here.
    const bool single = dynamic_cast<singlerow::PanoramaSingleRow*>(doc) != nullptr;
    switch (int(view->project->editor->mode)) {
    case editImageOrder:
        imageSelection(f, doc);
        break;
    case editPresets:
        horizon(f, doc, width);
        break;
    case editAlign:
        if (single)
            alignment(f, doc);
        break;
    case editExposure:
        if (single)
            exposure(f, doc);
        break;
    case editFinish:
    case editImageCrop:
        crop(f, doc, int(view->project->editor->mode));
        break;
    case editHotspots:
        hotspot(f, doc, width, height);
        break;
    case editGraphics:
        graphics(f, doc, width, height);
        break;
    case editDetails:
        if (single)
            details(f, doc);
        break;
    case editBlend:
        if (single)
            blending(f, doc);
        break;
    default:
        break;
    }
    return out;
}

// A null drawer drops the items meant for it and still paints the rest.
void paintBands(const BandList& bands, QPainter& painter, LineDrawer* drawer, const QFont& labelFont)
{
    painter.save();
    // One-pixel frames stay on their pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(labelFont);
    for (const BandItem& b : bands) {
        if (b.kind == BandItem::drawerLine) {
            if (drawer) {
                _tpointd p0{double(b.segment.x1()), double(b.segment.y1())};
                _tpointd p1{double(b.segment.x2()), double(b.segment.y2())};
                drawer->drawLine2(p0, p1, int(b.colour));
            }
            continue;
        }
        if (b.kind == BandItem::drawerBand) {
            if (drawer) {
                _tpointd p0{b.bandSegment.x1(), b.bandSegment.y1()}, p1{b.bandSegment.x2(), b.bandSegment.y2()};
                if (b.thick)
                    drawer->drawLine2(p0, p1, int(b.colour));
                else
                    drawer->drawLine(p0, p1, int(b.colour));
            }
            continue;
        }
        if (b.kind == BandItem::drawerPolygon) {
            if (drawer) {
                _tpointd p[4];
                for (int k = 0; k < 4; ++k)
                    p[k] = {b.corners[2 * k], b.corners[2 * k + 1]};
                drawer->drawPolygon(p, int(b.colour), b.thick, b.skipInvalid);
            }
            continue;
        }
        // Composition, pen and brush are set anew for each item QPainter draws, so the XOR of the
        // current image's frame does not carry over to the next.
        painter.setCompositionMode(b.composition);
        painter.setPen(b.pen);
        painter.setBrush(b.brush);
        if (b.kind == BandItem::line)
            painter.drawLine(b.segment);
        else if (b.kind == BandItem::rect)
            painter.drawRects(&b.area, 1);
        else
            painter.drawText(b.area, Qt::AlignLeft, b.label);
    }
    painter.restore();
}

void PreviewRenderer::RedrawBands(PanoramaBase* doc, DisplayProps* view, QPainter* painter, int width, int height)
{
    // The member labelFont goes to paintBands() and, through the renderer, to horizon(), so labels
    // are measured in the font they are drawn with. A null painter draws nothing.
    if (painter)
        paintBands(computeBands(*this, doc, view, width, height), *painter, lineDrawer, labelFont);
}

} // namespace cbl
