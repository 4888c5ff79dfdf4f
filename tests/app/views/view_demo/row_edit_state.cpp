/*
 * Condenses the edit state of a window's single-row document into one text line: the stitch state
 * and crop first, then, if the editor has a current overlap, that overlap's selected tiles and
 * blend zone and the zoom step. It only reads the window, project, document and editor.
 */
#include "row_edit_state.h"

#include "app/shell/docwindow/mdi_child_win.h"
#include "app/views/display_props.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/singlerow/overlap.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "engine/singlerow/panorama_single_row.h"

#include <QStringList>

QString rowEditStateLine(MDIChildWin* window)
{
    cbl::PanoramaProject* project = window ? window->project : nullptr;
    auto* doc = project ? dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(project->document) : nullptr;
    // A null window or project ends up here too, so window needs no further check below.
    if (!doc)
        return QString();
    const cbl::_tRotatedRect& c = doc->crop;
    QString line = QStringLiteral("state %1, ").arg(project->status.stitchState) + QStringLiteral("crop (%1,%2) (%3,%4) (%5,%6) (%7,%8), centre %9")
                       .arg(c.x0, 0, 'f', 1).arg(c.y0, 0, 'f', 1).arg(c.x1, 0, 'f', 1).arg(c.y1, 0, 'f', 1)
                       .arg(c.x2, 0, 'f', 1).arg(c.y2, 0, 'f', 1).arg(c.x3, 0, 'f', 1).arg(c.y3, 0, 'f', 1)
                       .arg(doc->cropOffset);
    const int k = project->editor ? project->editor->current : -1;
    // Overlap k lies between images k and k + 1, so with three images k may be 0 or 1. Without an
    // editor k is -1 and the line stops after the crop.
    if (k < 0 || k >= int(doc->overlaps.size()) || k + 1 >= int(doc->images.size()) || !doc->overlaps[size_t(k)] ||
        !doc->images[size_t(k) + 1])
        return line;
    const cbl::singlerow::Overlap& o = *doc->overlaps[size_t(k)];
    QStringList tiles;
    // Indices outside the tile list are skipped, while the tile count printed below is that of the
    // whole list.
    for (const int t : o.selectedTiles)
        if (t >= 0 && t < int(o.tiles.size()))
            tiles << QStringLiteral("%1:(%2,%3)").arg(t).arg(o.tiles[size_t(t)].offset.x).arg(o.tiles[size_t(t)].offset.y);
    const cbl::PanoImage* R = doc->images[size_t(k) + 1]->workImage;
    return line + QStringLiteral("; overlap %1 of width %2 from x %3: %4 tiles, selected [%5], blend %6 ... %7; zoom %8")
                      .arg(k).arg(o.width).arg(R ? R->positionX : 0).arg(o.tiles.size()).arg(tiles.join(QLatin1Char(' ')))
                      .arg(o.blendZoneStart).arg(o.blendZoneEnd)
                      .arg(window->displayProps ? window->displayProps->zoomStep : 0);
}
