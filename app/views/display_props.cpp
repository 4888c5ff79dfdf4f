#include "app/views/display_props.h"

#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "engine/document/panorama_base.h"

#include <algorithm>

namespace cbl {

namespace {

// Lengths stay well inside int so that sums of two of them cannot overflow.
int clampLength(long long v) { return static_cast<int>(std::max(-0x3fffffffLL, std::min(0x3fffffffLL, v))); }

} // namespace

DisplayProps::DisplayProps(PanoramaProject* p, PanoramaBase* d, MDIChildWin* w, int zoom, bool g)
    : project(p), document(d), window(w), zoomStep(zoom), grid(g)
{
}

int DisplayProps::toView(int length) const
{
    const long long v = zoomStep >= 0 ? length / (zoomStep + 1) : static_cast<long long>(length) * (1 - zoomStep);
    return clampLength(v);
}

int DisplayProps::toDocument(int length) const
{
    const long long v = zoomStep >= 0 ? static_cast<long long>(length) * (zoomStep + 1) : length / (1 - zoomStep);
    return clampLength(v);
}

QString DisplayProps::zoomLabel(int step)
{
    if (step < kMinZoom || step > kMaxZoom - 1)
        return QStringLiteral("1:12");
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
