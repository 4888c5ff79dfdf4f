/*
 * Makes the document's first image the editor's current one and then calls the main window's own
 * slot for the command. False means there was no editor or the command is unknown.
 */
#include "image_command_demo.h"

#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "engine/document/global_config.h"
#include "engine/document/panorama_project.h"
#include "engine/singlerow/panorama_editor_helper.h"

bool imageCommandDemo(VexoraQT& window, MDIChildWin* child, const std::string& command)
{
    if (!child || !child->project || !child->project->editor)
        return false;
    // Set before the slots run, because they take no image argument.
    child->project->editor->current = 0;
    if (command == "rotate") {
        cbl::globalConfig.rotShowRaster = true;
        window.on_actionRotateArb_triggered();
    } else if (command == "props") {
        window.on_actionImageProperties_triggered();
    } else {
        return false;
    }
    return true;
}
