#include "app/shell/mdi_child_win.h"
#include "app/shell/my_mdi_area.h"
#include "app/shell/vexoraqt.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_project.h"
#include "engine/document/project_file.h"

bool VexoraQT::saveProject(MDIChildWin* window)
{
    if (!window || !window->project || !window->project->document)
        return false;
    const std::wstring& name = window->project->document->name;
    if (name.empty())
        return false;
    if (!cbl::ProjectFile::saveProject(name, window->project))
        return false;
    window->project->status.modified = false;
    return true;
}

bool VexoraQT::loadProject(const std::wstring&, bool) { return false; }

void VexoraQT::OpenKeyPointEditor(MDIChildWin*, int, int) {}

void VexoraQT::openImageAlign(MDIChildWin*, int, int) {}

MDIChildWin* VexoraQT::onNewProject()
{
    ++documentCount;
    auto* window = new MDIChildWin(nullptr, QObject::tr("Projekt %1").arg(documentCount).toStdWString(), 2);
    mdiArea->addSubWindow(window);
    window->show();
    return window;
}
