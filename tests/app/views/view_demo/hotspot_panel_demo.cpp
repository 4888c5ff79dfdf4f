/*
 * Places three hotspots through replayed clicks, selects one of them by kind and opens a popup
 * menu if the kind names one. The document's extent, its hotspot store and the hotspot mode are
 * prepared before the first click, because the clicks go through the window's own mouse handler.
 * The optional grabs run from timers after the return and need a running event loop.
 */
#include "hotspot_panel_demo.h"

#include "pointer_replay.h"

#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/toolbox/popup_menus.h"
#include "app/toolbox/toolbox_dialog.h"
#include "app/toolbox/toolbox_hotspots.h"
#include "app/views/mouse_handlers.h"
#include "engine/document/layers/hotspots.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_options.h"
#include "engine/document/panorama_project.h"
#include "engine/singlerow/panorama_editor_helper.h"

#include <QAction>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

// Arms the handler with a type and a file, then replays a press and a release at one point, so
// that the hotspot comes from the handler's own code. Fails if the window's current handler is not
// the hotspot one, since the cast then gives null.
bool place(MDIChildWin* window, int type, const QString& file, int x, int y)
{
    auto* handler = dynamic_cast<cbl::HotspotsMouseHandler*>(window->mouseHandler);
    if (!handler)
        return false;
    handler->pendingType = type;
    handler->pendingFile = file.toStdWString();
    return replayPointer(window, QStringLiteral("d:%1,%2 u:%1,%2").arg(x).arg(y));
}

// Gives -1 for images of different size, where a pixel by pixel comparison has no meaning, and 0
// for identical ones.
int differingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

} // namespace

bool hotspotPanelDemo(MDIChildWin* window, const QString& kind, const QString& out)
{
    if (!window || !Toolbox || !window->project || !window->project->document)
        return false;
    cbl::PanoramaBase* doc = window->project->document;
    // An extent whose right edge is not beyond its left one, such as 0 to 0, counts as missing and
    // becomes the whole sphere.
    if (doc->cropRect[1] <= doc->cropRect[0]) {
        const double sphere[4] = {0, 360, -90, 90};
        std::copy(sphere, sphere + 4, doc->cropRect);
        if (doc->options)
            doc->options->panoConfig.full360 = true;
    }
    if (!doc->hotspots)
        doc->hotspots = new cbl::Hotspots();
    if (window->project->editor)
        window->project->editor->mode = cbl::editHotspots;
    window->EditMode(6);
    Toolbox->show();
    if (QWidget* main = window->window()) {
        const QRect screen = main->screen() ? main->screen()->availableGeometry() : QRect();
        int x = main->frameGeometry().right() + 8;
        if (screen.isValid())
            x = std::min(x, screen.right() - Toolbox->frameGeometry().width());
        Toolbox->move(x, main->frameGeometry().top());
    }
    Toolbox->SetMode(cbl::editHotspots, taHotspots);
    ToolboxHotspots* panel = Toolbox->hotspotsTool;
    // The order of placing fixes the list positions used below: 0 the icon, 1 the animation, 2 the
    // flare. The chain stops at the first click that fails.
    const bool placed = place(window, cbl::hsBitmap, panel->defaultIcons.value(10)->data().toString(), 160, 140) &&
                        place(window, cbl::hsAnimation, panel->defaultAnimations.value(0)->data().toString(), 330,
                              150) &&
                        place(window, cbl::hsLensFlare2, QString(), 480, 110);
    const std::vector<cbl::hotSpotv3*>& list = doc->hotspots->list;
    // Exactly three are required, so a document that already held hotspots ends here too and the
    // positions stay valid.
    if (!placed || list.size() != 3) {
        std::printf("hotspots not placed\n");
        std::fflush(stdout);
        return false;
    }
    // Both menu kinds and any unknown one select the icon at position 0.
    const int chosen = kind == QLatin1String("animated") ? 1 : kind == QLatin1String("flare") ? 2 : 0;
    doc->hotspots->selected = list[size_t(chosen)];
    panel->parentFormUpdate();
    // repaint() draws immediately instead of queueing, so the selection is visible before a menu
    // opens.
    window->canvas->viewport()->repaint();
    if (kind == QLatin1String("menu"))
        panel->hotspotsPopupMenu->popup(
            panel->ui.newHSButton->mapToGlobal(QPoint(0, panel->ui.newHSButton->height())));
    else if (kind == QLatin1String("flaremenu"))
        panel->newLfPopup->popup(panel->ui.newLFButton->mapToGlobal(QPoint(0, panel->ui.newLFButton->height())));
    std::printf("hotspots %zu, selected type %d\n", list.size(), int(list[size_t(chosen)]->type));
    std::fflush(stdout);

    if (!out.isEmpty()) {
        QWidget* viewport = window->canvas->viewport();
        // With the viewport as context object the timers are dropped if it is destroyed first. The
        // lambdas hold their values by copy, as this function has returned by then.
        QTimer::singleShot(600, viewport, [viewport, out] {
            const QImage first = viewport->grab().toImage();
            first.save(out + "-1.png");
            QTimer::singleShot(200, viewport, [viewport, out, first] {
                const QImage second = viewport->grab().toImage();
                second.save(out + "-2.png");
                std::printf("view grabs 200 ms apart: %d pixels differ\n", differingPixels(first, second));
                std::fflush(stdout);
            });
        });
    }
    return true;
}
