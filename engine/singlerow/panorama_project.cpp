// The project builds either document kind and its edit-mode controller, which knows both, so
// its constructor and destructor live with the higher one.
#include "engine/document/panorama_project.h"

#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "engine/singlerow/panorama_single_row.h"

namespace cbl {

PanoramaProject::PanoramaProject(const std::wstring& name, int documentNumber, tPanoramaType type)
{
    initOptions(options);
    if (type == 2)
        document = new PanoramaMultiRow(name, documentNumber, status, options, metadata);
    else
        document = new singlerow::PanoramaSingleRow(name, documentNumber, status, options, metadata, type);
    editor = new PanoramaEditorHelper(document);
}

PanoramaProject::~PanoramaProject()
{
    delete editor;
    editor = nullptr;
    delete document;
    document = nullptr;
    metadata = PanoramaMetadata();
    options.releaseViewerState();
    options.initConfig();
}

void PanoramaProject::rebindEditor()
{
    if (editor)
        editor->bind(document);
}

} // namespace cbl
