/*
 * Takes one reading of the active document window for the control rules to share. The reading goes
 * from window to project to document and stops at the first missing link, so the fields not
 * reached keep the defaults of ControlInputs. The values do not follow later changes: a caller
 * that may have changed the document reads again.
 */
#include "app/shell/mainwindow/control_inputs.h"

#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/mainwindow/my_mdi_area.h"
#include "app/shell/progress.h"
#include "engine/document/layers/hotspots.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_project.h"
#include "engine/singlerow/panorama_editor_helper.h"

#include <QAction>

#include <algorithm>

MDIChildWin* activeDocumentWindow(MyMDIArea* area)
{
    return area ? dynamic_cast<MDIChildWin*>(area->activeSubWindow()) : nullptr;
}

ControlInputs readControlInputs(MyMDIArea* area)
{
    ControlInputs in;
    // Set before the window is looked for, so a visible progress dialog counts even without a
    // document window.
    in.progress = progdlg && progdlg->isVisible();
    in.window = activeDocumentWindow(area);
    if (!in.window)
        return in;
    in.busy = in.window->controlsDisabled;
    in.manager = in.window->imageManager != nullptr;
    in.project = in.window->project;
    in.document = in.project ? in.project->document : nullptr;
    cbl::PanoramaBase* d = in.document;
    if (!d)
        return in;
    in.kind = d->panoramaType;
    // Without a status the document reads as stage 0 and view 0.
    if (d->status) {
        in.stage = d->status->stitchState;
        in.view = d->status->mainView;
    }
    if (cbl::PanoramaEditorHelper* editor = in.project->editor) {
        in.editMode = editor->mode;
        in.selection = editor->current;
    }
    in.images = int(d->images.size());
    // Null entries count as images but not as selected: three entries, one null and two selected,
    // give images 3 and selected 2.
    in.selected = int(std::count_if(d->images.begin(), d->images.end(),
                                    [](const cbl::InputImage* image) { return image && image->selected; }));
    in.imported = d->importedPano();
    in.rendered = d->panoImage != nullptr;
    in.hotspots = d->hotspots ? int(d->hotspots->list.size()) : 0;
    in.gridPlacement = d->grid.enabled;
    return in;
}

void enableActions(std::initializer_list<QAction*> actions, bool enabled)
{
    for (QAction* a : actions)
        a->setEnabled(enabled);
}
