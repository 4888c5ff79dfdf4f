#include "app/views/display_props.h"

#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "engine/document/panorama_base.h"

namespace cbl {

DisplayProps::DisplayProps(PanoramaProject* p, PanoramaBase* d, MDIChildWin* w, int zoom, bool g)
    : project(p), document(d), window(w), zoomStep(zoom), grid(g)
{
}

int DisplayProps::toView(int length) const
{
    const long long v = zoomStep >= 0 ? length / (zoomStep + 1) : static_cast<long long>(length) * (1 - zoomStep);
    return v > 0x3fffffff ? 0x3fffffff : static_cast<int>(v);
}

int DisplayProps::toDocument(int length) const
{
    const long long v = zoomStep >= 0 ? static_cast<long long>(length) * (zoomStep + 1) : length / (1 - zoomStep);
    return v > 0x3fffffff ? 0x3fffffff : static_cast<int>(v);
}

QString DisplayProps::zoomLabel(int step)
{
    return step >= 0 ? QStringLiteral("1:%1").arg(step + 1) : QStringLiteral("%1:1").arg(1 - step);
}

void DisplayProps::UpdateScrollBars()
{
    if (!window || !window->canvas)
        return;
    const int w = document ? toView(document->docWidth) : 0;
    const int h = document ? toView(document->docHeight) : 0;
    window->canvas->scrollBars(true, 2, w);
    window->canvas->scrollBars(false, 2, h);
}

} // namespace cbl
