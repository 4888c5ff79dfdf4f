#include "app/toolbox/tile_order.h"

namespace {

bool valid(const TileList& tiles, int current) { return current >= 0 && size_t(current) < tiles.size(); }

// The tile that comes first by (top, left) in direction `step` (+1 forward, -1 backward) among
// those strictly beyond (top, left) of tile `current`.
int step(const TileList& tiles, int current, int step)
{
    if (!valid(tiles, current))
        return -1;
    const int ct = tiles[size_t(current)].rect.top, cl = tiles[size_t(current)].rect.left;
    int found = -1;
    int bestTop = 0, bestLeft = 0;
    for (size_t k = 0; k < tiles.size(); ++k) {
        const int t = tiles[k].rect.top, l = tiles[k].rect.left;
        // Keys measured in the walking direction, so "smaller is nearer" both ways.
        const long long dt = step * (static_cast<long long>(t) - ct);
        const long long dl = step * (static_cast<long long>(l) - cl);
        if (dt < 0 || (dt == 0 && dl <= 0))
            continue;
        const long long bt = step * (static_cast<long long>(bestTop) - ct);
        const long long bl = step * (static_cast<long long>(bestLeft) - cl);
        if (found < 0 || dt < bt || (dt == bt && dl < bl)) {
            found = int(k);
            bestTop = t;
            bestLeft = l;
        }
    }
    return found;
}

} // namespace

int tileNumber(const TileList& tiles, int current)
{
    if (!valid(tiles, current))
        return 1;
    const int ct = tiles[size_t(current)].rect.top, cl = tiles[size_t(current)].rect.left;
    int before = 0;
    for (const auto& tile : tiles)
        before += tile.rect.top < ct || (tile.rect.top == ct && tile.rect.left < cl);
    return before + 1;
}

int nextTile(const TileList& tiles, int current) { return step(tiles, current, 1); }

int previousTile(const TileList& tiles, int current) { return step(tiles, current, -1); }
