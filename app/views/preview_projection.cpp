/*
 * Picks a projection kind for hotspots or layers and pairs it with two sections: the document's
 * full one and the part visible in the window. Both public functions differ only in the kind they
 * pass to the shared helper.
 */
#include "app/views/preview_projection.h"

#include "app/views/mouse_handlers_grab.h"
#include "app/views/renderer_2d_window.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_section.h"

namespace cbl {

namespace {

PreviewPlacement placement(tTransformType kind, const PanoramaBase* doc, const DisplayProps* view, int width,
                           int height)
{
    PreviewPlacement p;
    p.kind = kind;
    p.full = grab::section(doc);
    // The full section must be filled in first, because the visible part is worked out from it.
    p.visible = view2d::visibleSection(kind, view, width, height, &p.full);
    return p;
}

tTransformType angularKind(const PanoramaBase* doc)
{
    return panoramaIsSpherical(doc) ? transSpherical : transCylindrical;
}

} // namespace

PreviewPlacement hotspotPlacement(const PanoramaBase* doc, const DisplayProps* view, int width, int height)
{
    return placement(doc && doc->panoramaType == 1 ? transPlanar : angularKind(doc), doc, view, width, height);
}

PreviewPlacement layerPlacement(const PanoramaBase* doc, const DisplayProps* view, int width, int height)
{
    return placement(angularKind(doc), doc, view, width, height);
}

} // namespace cbl
