/*
 * Finds the active project and reads or changes its lens, vignetting and metadata settings.
 * Multi-row projects keep the first two directly in options, others in options.panoConfig, and the
 * accessors hide that difference.
 */
#include "app/toolbox/focal_fields.h"

#include "app/shell/commands/stitch_engine.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/startup.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"

namespace vxfocal {

MDIChildWin* activeWindow()
{
    return PanoMain ? cbl::startup::activeDocument(*PanoMain) : nullptr;
}

cbl::PanoramaProject* activeProject()
{
    MDIChildWin* window = activeWindow();
    // A project without a document counts as none, so a non-null result has a document.
    return window && window->project && window->project->document ? window->project : nullptr;
}

bool isMultiRow(const cbl::PanoramaProject* project)
{
    return project && project->document && project->document->panoramaType == 2;
}

int& lensCode(cbl::PanoramaProject* project)
{
    // The reference points into the project, so assigning to it changes the project's options.
    // project must not be null, although isMultiRow accepts null.
    return isMultiRow(project) ? project->options.lensKind : project->options.panoConfig.lensKind;
}

int& vignettingMode(cbl::PanoramaProject* project)
{
    return isMultiRow(project) ? project->options.exposureMode : project->options.panoConfig.vignettingMode;
}

bool metaDataSwitch(cbl::PanoramaProject* project)
{
    auto* multi = project ? dynamic_cast<cbl::PanoramaMultiRow*>(project->document) : nullptr;
    return multi && multi->grid.metaDataEnabled();
}

bool metaDataAvailable(cbl::PanoramaProject* project)
{
    auto* multi = project ? dynamic_cast<cbl::PanoramaMultiRow*>(project->document) : nullptr;
    // The step is a replaceable callable; while it is unset, metadata counts as unavailable.
    return multi && cbl::engineSteps::steps.metaDataAvailable && cbl::engineSteps::steps.metaDataAvailable(*multi);
}

} // namespace vxfocal
