#include "row_edit_state.h"

#include "app/shell/docwindow/mdi_child_win.h"
#include "engine/document/panorama_project.h"
#include "engine/singlerow/overlap.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "engine/singlerow/panorama_single_row.h"

#include <QStringList>

QString rowEditStateLine(MDIChildWin* window)
{
    cbl::PanoramaProject* project = window ? window->project : nullptr;
    auto* doc = project ? dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(project->document) : nullptr;
    if (!doc)
        return QString();
    const cbl::_tRotatedRect& c = doc->crop;
    QString line = QStringLiteral("crop (%1,%2) (%3,%4) (%5,%6) (%7,%8), centre %9")
                       .arg(c.x0, 0, 'f', 1).arg(c.y0, 0, 'f', 1).arg(c.x1, 0, 'f', 1).arg(c.y1, 0, 'f', 1)
                       .arg(c.x2, 0, 'f', 1).arg(c.y2, 0, 'f', 1).arg(c.x3, 0, 'f', 1).arg(c.y3, 0, 'f', 1)
                       .arg(doc->cropOffset);
    const int k = project->editor ? project->editor->current : -1;
    if (k < 0 || k >= int(doc->overlaps.size()) || !doc->overlaps[size_t(k)])
        return line;
    const cbl::singlerow::Overlap& o = *doc->overlaps[size_t(k)];
    QStringList tiles;
    for (const int t : o.selectedTiles)
        if (t >= 0 && t < int(o.tiles.size()))
            tiles << QStringLiteral("%1:(%2,%3)").arg(t).arg(o.tiles[size_t(t)].offset.x).arg(o.tiles[size_t(t)].offset.y);
    return line + QStringLiteral("; overlap %1 of width %2: %3 tiles, selected [%4], blend %5 ... %6")
                      .arg(k).arg(o.width).arg(o.tiles.size()).arg(tiles.join(QLatin1Char(' ')))
                      .arg(o.blendZoneStart).arg(o.blendZoneEnd);
}
