/*
 * Converts lengths and rectangles between document and window pixels for one document window, and
 * tells its scroll bars how large the view is. The zoom step sets the ratio in both directions,
 * and the scroll position is read from the bars when needed. UpdateScrollBars picks the size by
 * panorama type and editor mode; in image-order mode it comes from getImgSelectPositions, which
 * also lays out the row of images. tileClipRect joins two tile extents into one repaint area.
 */
#include "app/views/display_props.h"

#include "app/views/preview_renderer.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "engine/document/input_image.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/singlerow/overlap.h"
#include "engine/singlerow/panorama_editor_helper.h"

#include <algorithm>
#include <cmath>

namespace cbl {

namespace {

// Lengths stay well inside int so that sums of two of them cannot overflow.
int clampLength(long long v) { return static_cast<int>(std::max(-0x3fffffffLL, std::min(0x3fffffffLL, v))); }

// The window's scroll bars through host slot 22; a host without the slot (a window built
// without the shell's table) has its canvas reached directly.
int scrollBars(MDIChildWin* window, bool horizontal, int operation, int value)
{
    // Operations as used here: 0 sets the value, 1 reads it, 2 publishes the scrollable size, 3
    // reads that size back.
    if (panoInterface.scrollBars)
        return panoInterface.scrollBars(window, horizontal ? 1 : 0, operation, value);
    return window && window->canvas ? window->canvas->scrollBars(horizontal, operation, value) : 0;
}

int scrollOf(MDIChildWin* window, bool horizontal) { return scrollBars(window, horizontal, 1, 0); }

// Panorama coordinates to window coordinates of the rectangle, vertical axis first.
void toWindow(const DisplayProps& view, _trect& r)
{
    const int vs = scrollOf(view.window, false);
    r.top = view.toView(r.top) - vs;
    r.bottom = view.toView(r.bottom) - vs;
    const int hs = scrollOf(view.window, true);
    r.left = view.toView(r.left) - hs;
    r.right = view.toView(r.right) - hs;
}

} // namespace

DisplayProps::DisplayProps(PanoramaProject* p, PanoramaBase* d, MDIChildWin* w, int zoom, bool g)
    : project(p), document(d), grid(g), zoomStep(zoom), window(w)
{
}

int DisplayProps::toView(int length) const
{
    // Integer division drops the remainder, so a round trip can lose pixels: at step 2, 100
    // becomes 33 and comes back as 99. Products are formed in long long and then clamped, since
    // they can exceed int.
    const long long v = zoomStep >= 0 ? length / (zoomStep + 1) : static_cast<long long>(length) * (1 - zoomStep);
    return clampLength(v);
}

int DisplayProps::toDocument(int length) const
{
    const long long v = zoomStep >= 0 ? static_cast<long long>(length) * (zoomStep + 1) : length / (1 - zoomStep);
    return clampLength(v);
}

QString DisplayProps::zoomLabel(int step)
{
    if (step < kMinZoom || step > kMaxZoom - 1)
        return QStringLiteral("1:12");
    return step >= 0 ? QStringLiteral("1:%1").arg(step + 1) : QStringLiteral("%1:1").arg(1 - step);
}

int DisplayProps::scrollValue(bool horizontal) const { return scrollOf(window, horizontal); }

void DisplayProps::setScrollValue(bool horizontal, int value) { scrollBars(window, horizontal, 0, value); }

int DisplayProps::scrollTotal(bool horizontal) const { return scrollBars(window, horizontal, 3, 0); }

void DisplayProps::img2win(_trect& r) { toWindow(*this, r); }

void DisplayProps::getTileOffsetExtent(singlerow::_tileoffset* tile, int overlapWidth, int originY, int originX,
                                       _trect* out)
{
    if (!tile || !out || overlapWidth == 0)
        return;
    const _trect& t = tile->rect;
    const int L = t.left + originX, R = t.right + originX, T = t.top + originY, B = t.bottom + originY;
    const int cx = L + (R - L) / 2, cy = T + (B - T) / 2;
    // The tile centre's fraction across the overlap, taken before the origin is added, splits the
    // offset between two opposite shifts. For a tile at 40..60 in an overlap 200 wide, f is 0.25;
    // with origin 100 and offset 80 the centre 150 moves to 210 one way and 129 the other, so the
    // result spans 129..210.
    const float f = static_cast<float>(t.left + (t.right - t.left) / 2) / static_cast<float>(overlapWidth);
    const float dx = static_cast<float>(tile->offset.x), dy = static_cast<float>(tile->offset.y);
    const int ax = static_cast<int>(cx + static_cast<double>((1 - f) * dx) + 0.5);
    const int ay = static_cast<int>(cy + static_cast<double>((1 - f) * dy) + 0.5);
    const int bx = static_cast<int>(cx - (static_cast<double>(f * dx) + 0.5));
    const int by = static_cast<int>(cy - (static_cast<double>(f * dy) + 0.5));
    out->left = std::min({L, ax, bx});
    out->top = std::min({T, ay, by});
    out->right = std::max({R, ax, bx});
    out->bottom = std::max({B, ay, by});
}

void DisplayProps::tileClipRect(DisplayProps* view, PanoImage* left, PanoImage* right, singlerow::Overlap* overlap,
                                _trect* out, singlerow::_tileoffset before, singlerow::_tileoffset after)
{
    if (!view || !left || !right || !overlap || !out)
        return;
    // Tile rectangles count from the right image's left edge and the lower of the two top edges.
    // The extents of both states are joined, so a repaint covers where the tile was and where it
    // goes.
    const int x = right->positionX, y = std::max(left->positionY, right->positionY);
    _trect a, b;
    getTileOffsetExtent(&before, overlap->width, y, x, &a);
    toWindow(*view, a);
    getTileOffsetExtent(&after, overlap->width, y, x, &b);
    toWindow(*view, b);
    *out = {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

void DisplayProps::UpdateScrollBars()
{
    if (!document)
        return;
    long long w = 0, h = 0;
    if (document->panoramaType == 2) {
        auto* multi = dynamic_cast<PanoramaMultiRow*>(document);
        if (!multi)
            return;
        const auto size = multi->SizeUpdate();
        w = size.first, h = size.second;
        // A multi-row size is scaled by the zoom step only in main view 2 or from stitch state 12
        // on; otherwise it is published as SizeUpdate gives it.
        const bool scaled = (project && project->status.mainView == 2) ||
                            (multi->status && multi->status->stitchState >= 12);
        if (scaled)
            w = toView(static_cast<int>(w)), h = toView(static_cast<int>(h));
    } else if (project && project->editor && project->editor->mode == editImageOrder) {
        // This size already includes the zoom, so toView must not be applied again.
        const int64_t size = PreviewRenderer::getImgSelectPositions(nullptr, document, this);
        w = static_cast<int32_t>(size & 0xffffffff);
        h = static_cast<int32_t>(size >> 32);
    } else {
        const auto size = document->SizeUpdate();
        w = toView(size.first), h = toView(size.second);
    }
    scrollBars(window, true, 2, static_cast<int>(w));
    scrollBars(window, false, 2, static_cast<int>(h));
}

// Lays the images out in one row and returns the height in the upper and the width in the lower 32
// bits. At step 0, images 100 and 50 wide lie at 4..104 and 120..170, giving a width of 174.
// positions may be null when just the size is wanted; otherwise it needs room for one entry per
// image.
int64_t PreviewRenderer::getImgSelectPositions(_trect* positions, PanoramaBase* doc, DisplayProps* view)
{
    if (!doc || !view)
        return 4LL << 32;
    doc->SizeUpdate();
    const int z = view->zoomStep;
    auto scale = [z](double v) { return z > 0 ? v / (z + 1) : z < 0 ? v * (1 - z) : v; };
    double x = 4.0;
    int lastRight = 0, bottomMost = 0;
    for (size_t k = 0; k < doc->images.size(); ++k) {
        const InputImage* image = doc->images[k];
        const PanoImage* work = image ? image->workImage : nullptr;
        // A missing image keeps an entry of zero size, so positions stay indexed like the
        // document's images.
        const double w = work ? work->width : 0, h = work ? work->height : 0;
        const int right = static_cast<int>(x + scale(w));
        const int bottom = static_cast<int>(scale(h) + 4.0);
        if (positions) {
            const int hs = view->scrollValue(true), vs = view->scrollValue(false);
            positions[k] = {static_cast<int>(x) - hs, 4 - vs, right - hs, bottom - vs};
        }
        lastRight = right;
        bottomMost = std::max(bottomMost, bottom);
        x = right + 16;
    }
    const int64_t width = doc->images.empty() ? 0 : std::max(0, lastRight + 4);
    const int64_t height = bottomMost + 4;
    return (height << 32) | (width & 0xffffffff);
}

} // namespace cbl
