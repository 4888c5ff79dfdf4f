/*
 * Recognises a tile set's own files by cutting the stem off the name and testing what is left,
 * first against fixed endings, then a tile pattern.
 */
#include "common/tile_file_names.h"

#include <QRegularExpression>

namespace cbl {

bool isTileSetFileName(const QString& name, const QString& stem)
{
    static const char* const kSides[] = {"_preview.jpg", "_thumb.jpg", "_planet.jpg",
                                         "_rect.jpg",    "_rect2.jpg", "_rect3.jpg"};
    if (!name.startsWith(stem))
        return false;
    const QString rest = name.mid(stem.size());
    for (const char* side : kSides)
        if (rest == QLatin1String(side))
            return true;
    // Accepts _t_2f_0_13.jpg, for example.
    static const QRegularExpression tile(QStringLiteral("^_t_[0-9]+[fblrud]?_[0-9]+_[0-9]+\\.jpg$"));
    return tile.match(rest).hasMatch();
}

} // namespace cbl
