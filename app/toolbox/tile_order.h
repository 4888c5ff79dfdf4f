#pragma once
// Reading order of the detail tiles of an overlap: by top, then by left; the tile list itself
// may be in any order.
#include "engine/singlerow/overlap.h"

#include <vector>

using TileList = std::vector<cbl::singlerow::_tileoffset>;

// 1 + the count of tiles before tile `current` in reading order.
int tileNumber(const TileList& tiles, int current);
// The tile after (before) `current` in reading order: the nearest one of the same row, else
// the first (last) of the nearest row below (above); the first in list order on ties. -1 when
// there is none or `current` is not in the list.
int nextTile(const TileList& tiles, int current);
int previousTile(const TileList& tiles, int current);
