/*
 * Turns presses and drags of button 1 in a single-row panorama into a new horizon height, stored
 * as a fraction of the document height. ButtonDown sets the anchor and calls drag once, MouseMove
 * calls it again while bit 4 of keys is set, and ButtonUp clears the anchor. drag reports the
 * strip to repaint and then refreshes either the toolbox or the import panel.
 */
#include "app/views/mouse_handlers.h"

#include "app/views/display_props.h"
#include "app/views/renderer_3d.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "engine/singlerow/panorama_single_row.h"

#include <QFontMetrics>
#include <QObject>

#include <algorithm>
#include <cmath>

namespace cbl {

namespace {

// The horizon line's label sits below the line in the views' bold label font.
int labelHeight()
{
    Renderer3D::initializeFonts();
    return QFontMetrics(Renderer3D::qfat_font).height();
}

} // namespace

void HorizonMouseHandler::drag(int y, _trect& redraw, bool moving)
{
    auto* doc = dynamic_cast<singlerow::PanoramaSingleRow*>(document);
    const int H = doc ? doc->docHeight : 0;
    if (H <= 0 || !doc->options || !props)
        return;
    _panoconfig& c = doc->options->panoConfig;
    // A stored fraction outside 0 ... 1 (a damaged project) still gives a row of the view.
    const double stored = std::isfinite(c.horizonPos) ? std::clamp(c.horizonPos, 0.0, 1.0) : 0.0;
    // The old row is worked out before horizonPos changes, so the strip also covers the line that
    // has to disappear.
    const int oldRow = windowY(int((H - 1) * stored));
    // Y may equal H, which makes h exactly 1.0. With H = 1000 and Y = 250, h is 0.25 and the row
    // is int(999 * 0.25) = 249.
    const int Y = std::clamp(panoramaY(y), 0, H);
    const double h = double(Y) / H;
    const int newRow = windowY(int((H - 1) * h));
    const int z = props->zoomStep;
    // Step -2 gives 3 extra pixels, step 1 gives none.
    const int thickness = z <= 0 ? 1 - z : 0;
    redraw.left = -scrollX();
    redraw.right = windowX(doc->docWidth + 1);
    redraw.top = std::min(oldRow, newRow) - thickness - 2;
    redraw.bottom = std::max(oldRow, newRow) + 1 + thickness + labelHeight();
    // redraw is already filled here, but a disabled horizon keeps its stored position.
    if (!c.horizonEnabled)
        return;
    c.horizonPos = h;
    if (doc->importedPano())
        doc->importedHorizon = h;
    if (panoInterface.toolboxVisible && panoInterface.toolboxVisible()) {
        if (panoInterface.toolboxUpdate)
            panoInterface.toolboxUpdate();
    } else if (panoInterface.panoImportVisible && panoInterface.panoImportVisible()) {
        // The two tilt limits are zeroed before CalcFOV runs, and the import panel is refreshed
        // after it.
        doc->cropRect[2] = doc->cropRect[3] = 0.0;
        doc->CalcFOV(editNone);
        if (panoInterface.panoImportUpdate)
            panoInterface.panoImportUpdate();
        if (moving && panoInterface.horzImportEditUpdate)
            panoInterface.horzImportEditUpdate();
    }
}

void HorizonMouseHandler::ButtonDown(int x, int y, _trect& redraw, int, int button)
{
    if (overlayPress(x, y, redraw, button) || button != 1 || !props ||
        !dynamic_cast<singlerow::PanoramaSingleRow*>(document))
        return;
    props->pressX = x;
    props->pressY = y;
    drag(y, redraw, false);
}

void HorizonMouseHandler::MouseMove(int x, int y, _trect& redraw, int keys)
{
    if (overlayHover(x, y) || !dynamic_cast<singlerow::PanoramaSingleRow*>(document))
        return;
    cursor(0);
    status(QObject::tr("Markieren Sie den Horizont. Schätzen Sie die Lage, falls Gebäude oder Berge den "
                       "Horizont verdecken."));
    if (keys & 4)
        drag(y, redraw, true);
}

void HorizonMouseHandler::ButtonUp(int, int, _trect&, int, int button)
{
    if (overlayRelease() || button != 1 || !props || !dynamic_cast<singlerow::PanoramaSingleRow*>(document))
        return;
    props->pressX = props->pressY = DisplayProps::kNoPress;
}

} // namespace cbl
