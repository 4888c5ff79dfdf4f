// The main window's commands that put the active document into one of its edit modes or open
// an editing dialog on it.
#include "app/shell/mdi_child_win.h"
#include "app/shell/my_mdi_area.h"
#include "app/shell/vexoraqt.h"
#include "app/shell/window_refresh.h"
#include "app/toolbox/toolbox_dialog.h"
#include "engine/document/global_config.h"
#include "engine/document/panorama_project.h"
#include "engine/singlerow/panorama_editor_helper.h"

#include <QApplication>
#include <QCheckBox>

using cbl::globalConfig;
using namespace cbl::refresh;

// Settles the EXIF option first, then switches editor and window to mode 2, and refreshes views
// and controls last so that they show the new mode.
void VexoraQT::on_actionPresets_triggered()
{
    if (QApplication::activeModalWidget())
        return;
    auto* window = mdiArea ? dynamic_cast<MDIChildWin*>(mdiArea->activeSubWindow()) : nullptr;
    if (!window || !window->project || !window->project->document)
        return;
    cbl::PanoramaOptions& options = window->project->options;
    // Until the presets are confirmed the global default replaces the project's choice; afterwards
    // the project keeps its own.
    if (!options.presetsConfirmed)
        options.useExif = globalConfig.useExifFocalLength;
    if (Toolbox && Toolbox->focal && Toolbox->focal->exifButton) {
        // setChecked does not emit clicked, so the click handler is called by hand, and only when
        // the option is on.
        Toolbox->focal->exifButton->setChecked(options.useExif);
        if (options.useExif)
            Toolbox->focal->exifButtonClicked();
    }
    if (window->project->editor)
        window->project->editor->enterEditMode(cbl::tPanoEditMode(2), 0);
    window->EditMode(2);
    updateViews(window);
    repaintView(window);
    UpdateControls();
    if (Toolbox)
        Toolbox->activateWindow();
}
