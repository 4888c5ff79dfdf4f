/*
 * Brings a document window into fixed hotspot and layer states and reports them as text. The
 * hotspot stages arm the mouse handler and click, while the layer stage inserts its layer directly
 * and then drags it; all three send pointer scripts through replayPointer. The stages return false
 * when a needed object is absent or a replay fails, and stageStateLine reads the resulting lists
 * back from the document.
 */
#include "hotspot_stage.h"

#include "pointer_replay.h"

#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/views/display_props.h"
#include "app/views/mouse_handlers.h"
#include "app/views/preview_renderer.h"
#include "engine/document/layers/hotspots.h"
#include "engine/document/layers/layer_images.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/singlerow/panorama_editor_helper.h"

#include <QStringList>

namespace {

// Null when the window, its project or the document is absent, so a caller that has tested the
// result may also use the window and its project.
cbl::PanoramaBase* documentOf(MDIChildWin* window)
{
    return window && window->project ? window->project->document : nullptr;
}

// These two build the pointer script: at('d', 10, 20) gives d:10,20, and steps joins such parts
// with spaces. The letters d, m and u stand for press, move and release.
QString steps(const QStringList& parts) { return parts.join(QLatin1Char(' ')); }
QString at(QChar kind, int x, int y) { return QStringLiteral("%1:%2,%3").arg(kind).arg(x).arg(y); }

} // namespace

bool hotspotStage(MDIChildWin* window, const QString& graphic, int x, int y)
{
    cbl::PanoramaBase* doc = documentOf(window);
    auto* handler = window ? dynamic_cast<cbl::HotspotsMouseHandler*>(window->mouseHandler) : nullptr;
    if (!doc || !doc->hotspots || !handler)
        return false;
    // The type and file must be set before the click, which places whatever is pending.
    handler->pendingType = cbl::hsBitmap;
    handler->pendingFile = graphic.toStdWString();
    if (!replayPointer(window, steps({at('d', x, y), at('u', x, y)})))
        return false;
    // The panel starts an outline this way; the handler draws it.
    auto* outline = new cbl::hotSpotv3();
    outline->type = cbl::hsPolygon;
    outline->drawing = true;
    doc->hotspots->addHotspot(outline);
    doc->hotspots->selected = outline;
    // For x and y of 200 the outline starts at 320,140, is dragged from 410,160 to 440,210, gets a
    // click at 380,250, and ends with free moves to 340,260 and 310,240. No release closes it, so
    // it is left unfinished on purpose of the view.
    const int ox = x + 120, oy = y - 60;
    // Presses add points, a drag adds one per move; the last moves pull the band along.
    return replayPointer(window, steps({at('d', ox, oy), at('u', ox, oy), at('d', ox + 90, oy + 20),
                                        at('m', ox + 110, oy + 40), at('m', ox + 120, oy + 70),
                                        at('u', ox + 120, oy + 70), at('d', ox + 60, oy + 110),
                                        at('u', ox + 60, oy + 110), at('m', ox + 20, oy + 120),
                                        at('m', ox - 10, oy + 100)}));
}

bool embeddedHotspotStage(MDIChildWin* window, const QString& graphic, int x, int y)
{
    cbl::PanoramaBase* doc = documentOf(window);
    auto* handler = window ? dynamic_cast<cbl::HotspotsMouseHandler*>(window->mouseHandler) : nullptr;
    if (!doc || !doc->hotspots || !handler)
        return false;
    handler->pendingType = cbl::hsBitmap;
    handler->pendingFile = graphic.toStdWString();
    if (!replayPointer(window, steps({at('d', x, y), at('u', x, y)})) || doc->hotspots->list.empty())
        return false;
    // A panorama shown from a file has no angular extent yet: the full sphere, as it is.
    if (doc->panoramaType != 1 && !(doc->cropRect[1] > doc->cropRect[0])) {
        doc->cropRect[0] = 0, doc->cropRect[1] = 360;
        doc->cropRect[2] = -90, doc->cropRect[3] = 90;
    }
    // The last entry is taken as the hotspot just placed; the test for an empty list above makes
    // back() valid.
    cbl::hotSpotv3* spot = doc->hotspots->list.back();
    spot->bitmapMode = 1;
    spot->embeddedWidth = 0.1f;
    spot->transparency = 10;
    doc->hotspots->selected = spot;
    // The editor enters the mode as the toolbar does, so that the preview draws the graphics.
    if (window->project->editor)
        window->project->editor->mode = cbl::editHotspots;
    // The renderer is invalidated before the repaint is requested, and update() merely queues that
    // repaint for the event loop.
    if (window->renderer)
        window->renderer->setInvalid();
    window->canvas->viewport()->update();
    return true;
}

bool layerStage(MDIChildWin* window, const QString& graphic)
{
    cbl::PanoramaBase* doc = documentOf(window);
    if (!doc || !doc->layerImages || !window->displayProps)
        return false;
    // Loaded before the mode and the list are changed, so a picture that fails to load leaves the
    // document as it was.
    cbl::InputImage* picture = cbl::LayerImages::loadLayerImage(graphic.toStdWString().c_str());
    if (!picture)
        return false;
    // The editor enters the mode as the toolbar does, so that the preview draws the layers.
    if (window->project->editor)
        window->project->editor->mode = cbl::editGraphics;
    cbl::_LayerImage layer;
    layer.image = picture;
    layer.x = 0.5;
    layer.y = 0.5;
    layer.size = 0.25;
    doc->layerImages->list.push_back(layer);
    // The layer's bottom-right corner in the window, then a quarter turn around its centre.
    const auto* full = picture->fullImage;
    const int W = doc->docWidth, H = doc->docHeight;
    // The size is a fraction of the document's width, and the height follows the picture's
    // proportions: 4000 * 0.25 gives 1000, and an 800 x 600 picture then 750. Without a usable
    // width the layer counts as square.
    const double sw = W * layer.size, sh = full && full->width > 0 ? sw * full->height / full->width : sw;
    const cbl::DisplayProps& view = *window->displayProps;
    // Subtracting the scroll values turns scaled document positions into positions inside the
    // viewport, which the pointer script needs.
    const int cx = view.toView(W / 2) - view.scrollValue(true), cy = view.toView(H / 2) - view.scrollValue(false);
    // The factor 0.97 keeps the pointer just inside the corner: a half width of 500 becomes 485
    // before scaling.
    const int dx = view.toView(int(sw / 2 * 0.97)), dy = view.toView(int(sh / 2 * 0.97));
    // Turning the offset (dx, dy) by 90 degrees gives (-dy, dx), clockwise on a screen whose y
    // grows downwards. With 120 and 90 the pointer goes from (120, 90) through (60, 135) and (0,
    // 150) to (-90, 120), staying about 150 from the centre.
    return replayPointer(window, steps({at('m', cx + dx, cy + dy), at('d', cx + dx, cy + dy),
                                        at('m', cx + dx / 2, cy + dy + dy / 2), at('m', cx, cy + dy + dx / 2),
                                        at('m', cx - dy, cy + dx), at('u', cx - dy, cy + dx)}));
}

// Hotspots come first, then layers, each in list order and with four decimals. A hotspot without a
// point list reports 0 points, and a document with no entries gives an empty string.
QString stageStateLine(MDIChildWin* window)
{
    cbl::PanoramaBase* doc = documentOf(window);
    if (!doc)
        return QStringLiteral("no document");
    QStringList out;
    if (doc->hotspots)
        for (const cbl::hotSpotv3* h : doc->hotspots->list)
            out << QStringLiteral("hotspot type %1 at %2, %3 points %4 drawing %5")
                       .arg(h->type)
                       .arg(h->x, 0, 'f', 4)
                       .arg(h->y, 0, 'f', 4)
                       .arg(h->points ? h->points->length() : 0)
                       .arg(h->drawing);
    if (doc->layerImages)
        for (const cbl::_LayerImage& l : doc->layerImages->list)
            out << QStringLiteral("layer at %1, %2 size %3 angle %4")
                       .arg(l.x, 0, 'f', 4)
                       .arg(l.y, 0, 'f', 4)
                       .arg(l.size, 0, 'f', 4)
                       .arg(l.angle, 0, 'f', 4);
    return out.join(QStringLiteral("; "));
}
