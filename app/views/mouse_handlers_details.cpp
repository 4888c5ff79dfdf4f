/*
 * Selects tiles of the edited overlap and shifts their offsets with the mouse; a click on another
 * overlap is passed to the toolbox. A press settles the selection and remembers the tile in
 * currentTile. Moves during a drag change the offsets of the selected tiles and set moved, which
 * release reads to tell a click from a drag. Each handler fetches the overlap afresh through
 * editedOverlap, and a negative result means there is nothing to edit.
 */
#include "app/views/mouse_handlers.h"

#include "app/views/display_props.h"
#include "app/views/mouse_handlers_row.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/singlerow/overlap.h"
#include "engine/singlerow/panorama_single_row.h"

#include <QObject>

#include <algorithm>

namespace cbl {

namespace {

using rowedit::RowOverlap;

// A tile's rectangle in the panorama, inclusive on all sides.
_trect tileFrame(const RowOverlap& o, const singlerow::_tileoffset& tile)
{
    // Tile rectangles are relative to the overlap's frame: with frame.left = 500, a tile from 20
    // to 60 spans 520 to 560.
    return {tile.rect.left + o.frame.left, tile.rect.top + o.frame.top, tile.rect.right + o.frame.left,
            tile.rect.bottom + o.frame.top};
}

int tileAt(const RowOverlap& o, int X, int Y)
{
    const std::vector<singlerow::_tileoffset>& tiles = o.overlap->tiles;
    // Where tiles overlap, the lowest index wins.
    for (size_t i = 0; i < tiles.size(); ++i)
        if (rowedit::inside(tileFrame(o, tiles[i]), X, Y))
            return int(i);
    return -1;
}

int otherOverlapAt(singlerow::PanoramaSingleRow* doc, int sel, int X, int Y)
{
    RowOverlap o;
    for (int k = 0; k < rowedit::overlapCount(doc); ++k)
        if (k != sel && rowedit::overlapAt(doc, k, o) && rowedit::inside(o.frame, X, Y))
            return k;
    return -1;
}

bool validTile(const RowOverlap& o, int t) { return t >= 0 && t < int(o.overlap->tiles.size()); }

} // namespace

void DetailsMouseHandler::ButtonDown(int x, int y, _trect& redraw, int keys, int button)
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
    currentTile = -1;
    if (rowedit::inside(o.frame, X, Y)) {
        // Set even when the point lies between tiles: G is then -1, the selection stays as it was
        // and a drag moves it.
        dragging = true;
        const int G = tileAt(o, X, Y);
        std::vector<int32_t>& selected = o.overlap->selectedTiles;
        const bool listed = std::find(selected.begin(), selected.end(), G) != selected.end();
        // Bit 2 is the Ctrl key of the hint text. It adds a tile, and a second Ctrl click does not
        // remove it.
        if (!(keys & 2)) {
            // A tile of the selection keeps it, so that the drag moves all of them.
            if (!listed && G >= 0)
                selected = {G};
        } else if (G >= 0 && !listed) {
            selected.push_back(G);
            // Ascending order makes front(), which MouseMove tests for its cursor, the lowest
            // index.
            std::sort(selected.begin(), selected.end());
        }
        currentTile = G;
        redrawAll(redraw);
        if (panoInterface.toolboxUpdate)
            panoInterface.toolboxUpdate();
        return;
    }
    // Outside the edited frame the press selects no tile; it looks for another overlap and leaves
    // the switch to the toolbox.
    const int k = otherOverlapAt(doc, sel, X, Y);
    if (k >= 0 && panoInterface.toolboxSetOverlap)
        panoInterface.toolboxSetOverlap(k, 1, 0);
}

void DetailsMouseHandler::MouseMove(int x, int y, _trect& redraw, int keys)
{
    auto* doc = rowedit::singleRow(document);
    if (overlayHover(x, y) || !props || !doc)
        return;
    status(QObject::tr("Mit der Maus können Sie einzelne Kachelpaare anwählen und gegeneinander "
                       "verschieben. Strg-Taste für Mehrfachselektion."));
    RowOverlap o;
    const int sel = rowedit::editedOverlap(project, doc, o);
    if (sel < 0) {
        cursor(1);
        return;
    }
    const int X = panoramaX(x), Y = panoramaY(y);
    std::vector<int32_t>& selected = o.overlap->selectedTiles;
    if (rowedit::inside(o.frame, X, Y) || dragging) {
        const bool overFirst = !selected.empty() && validTile(o, selected.front()) &&
                               rowedit::inside(tileFrame(o, o.overlap->tiles[size_t(selected.front())]), X, Y);
        if (dragging || overFirst) {
            cursor(3);
            if (keys & 4) {
                // Press point minus pointer, so the offsets run against the movement: going from X
                // = 100 to 103 takes 3 off offset.x.
                const int dx = props->pressX - X, dy = props->pressY - Y;
                if (dx != 0 || dy != 0)
                    moved = true;
                // Starts inside out so that min and max can gather the rectangles of the moved
                // tiles.
                _trect area{10000, 10000, 0, 0};
                for (const int s : selected) {
                    // A stale index (the tiles were found again meanwhile) moves nothing.
                    if (!validTile(o, s))
                        continue;
                    singlerow::_tileoffset& tile = o.overlap->tiles[size_t(s)];
                    // tileClipRect takes the tile before and after the shift, so the copy has to
                    // be made ahead of the changes.
                    const singlerow::_tileoffset before = tile;
                    tile.offset.x += dx;
                    tile.offset.y += dy;
                    o.overlap->tile_preview(unsigned(s));
                    _trect r{};
                    DisplayProps::tileClipRect(props, o.left, o.right, o.overlap, &r, before, tile);
                    area = {std::min(area.left, r.left), std::min(area.top, r.top), std::max(area.right, r.right),
                            std::max(area.bottom, r.bottom)};
                }
                if (panoInterface.toolboxUpdate)
                    panoInterface.toolboxUpdate();
                redraw = {area.left - 1, area.top - 1, area.right + 1, area.bottom + 1};
            }
        } else {
            dragging = false;
            cursor(0);
        }
    } else {
        cursor(otherOverlapAt(doc, sel, X, Y) >= 0 ? 0 : 1);
    }
    // The offsets grow by increments, so the reference point must follow the pointer.
    props->pressX = X;
    props->pressY = Y;
}

void DetailsMouseHandler::ButtonUp(int, int, _trect& redraw, int keys, int button)
{
    auto* doc = rowedit::singleRow(document);
    if (overlayRelease() || button != 1 || !props || !doc)
        return;
    RowOverlap o;
    // A press on a tile of a larger selection keeps that selection for a possible drag, so
    // reducing it waits until release: with {2, 5, 9} selected, a plain click on 5 leaves {5}.
    if (!(keys & 2) && !moved && rowedit::editedOverlap(project, doc, o) >= 0 && currentTile >= 0) {
        // A click without a drag leaves only the clicked tile selected.
        o.overlap->selectedTiles = {currentTile};
        currentTile = -1;
        redraw = {-1, -1, 10001, 10001};
    }
    moved = false;
    props->pressX = props->pressY = DisplayProps::kNoPress;
    // The thumbnail is left alone during the moves and updated once at the end.
    if (dragging && panoInterface.updateThumbnail)
        panoInterface.updateThumbnail();
    dragging = false;
}

} // namespace cbl
