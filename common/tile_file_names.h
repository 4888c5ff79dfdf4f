#pragma once
// The names a tile export gives its files inside its tile folder, so that the writer and the
// export that puts a new tile set in place of an old one agree on which files are its own.
#include <QString>

namespace cbl {

// Whether name (no folder) is a tile, preview, thumbnail, planet or side image of the tile
// set whose files start with stem.
bool isTileSetFileName(const QString& name, const QString& stem);

} // namespace cbl
