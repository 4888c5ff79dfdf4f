// The effects menu's command: the effect's preparation and parameter dialog from the plug-in,
// then the effect over the rendered panorama, logged in the document's edit history.
#include "app/shell/commands/effect_lines.h"
#include "app/shell/custom_events.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/mainwindow/window_refresh.h"
#include "app/shell/progress.h"
#include "engine/document/editing/effects_host.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/editing/pano_image.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QVariant>

#include <cstring>

namespace {

// The effect at map position p when it is one the host calls (kind 1), else null.
FXStruct* effectAt(int p)
{
    if (!FX)
        return nullptr;
    const auto it = FX->entries.find(p);
    if (it == FX->entries.end() || !it->second || it->second->kind != 1)
        return nullptr;
    return it->second.get();
}

void setHostPart(_EffectRecord& r)
{
    FX->parent = PanoMain;
    FX->writeConstantFields();
    std::memset(r.reserved64, 0, sizeof r.reserved64);
    std::memset(r.reserved96, 0, sizeof r.reserved96);
    std::memset(r.reserved168, 0, sizeof r.reserved168);
    std::memset(r.reserved192, 0, sizeof r.reserved192);
}

// Commands 1 and 2 answer through a pointer-sized slot.
uint64_t callEntry(FXStruct* e, unsigned command)
{
    uint64_t slot = 0;
    e->entry(command, &FX->record, &slot);
    return slot;
}

} // namespace

void VexoraQT::effect_triggered()
{
    MDIChildWin* w = cbl::refresh::activeWindow();
    auto* action = qobject_cast<QAction*>(sender());
    if (!w || !action || !w->project || !w->project->document)
        return;
    const int id = action->data().toInt();
    const int p = id - PFilters::kFirstActionCode;
    FXStruct* e = effectAt(p);
    if (!e)
        return;
    if (e->entry) {
        setHostPart(FX->record);
        if (callEntry(e, 2) == 0)
            return;
    }
    cbl::PanoramaBase* doc = w->project->document;
    cbl::PanoImage* img = doc->panoImage;
    if (!img)
        return;
    effectimg_line_img = img;

    e = effectAt(p);
    if (!e) {
        effectimg_line_img = nullptr;
        return;
    }
    if (e->entry) {
        _EffectRecord& r = FX->record;
        r.height = img->height;
        r.width = img->width;
        // The plug-in works on the inclusive rectangle it is given: the whole image.
        r.selLeft = 0;
        r.selTop = 0;
        r.selRight = img->width;
        r.selBottom = img->height;
        r.getSrcLine = effectimg_get_line;
        r.getDstLine = nullptr;
        r.pixelFlags = img->bytesPerPixel == 8 ? 1 : 0;
        r.cmsContext = doc;
        setHostPart(r);
        const uint64_t answer = callEntry(e, 1);
        // The dialog's preview is gone: no row of this image is handed out any more.
        effectimg_line_img = nullptr;
        if (answer != 1)
            return;
    }
    effectimg_line_img = nullptr;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    Progress::Show(0, nullptr);
    Progress::setStatusMsg(QCoreApplication::translate("QObject", "Filter anwenden").toStdWString().c_str());
    PFilters::applyFilter(doc, img, &doc->history, id);
    w->project->status.modified = true;
    Progress::Close();
    QApplication::restoreOverrideCursor();
    if (w->canvas)
        w->canvas->viewport()->repaint();
    QEvent changed(cbl::events::contentChanged);
    QCoreApplication::sendEvent(PanoMain, &changed);
}
