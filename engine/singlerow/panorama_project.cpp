// The project constructor builds either document kind, so it lives with the higher one.
#include "engine/document/panorama_project.h"

#include "engine/document/panorama_editor_helper.h"
#include "engine/document/panorama_multi_row.h"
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

} // namespace cbl
