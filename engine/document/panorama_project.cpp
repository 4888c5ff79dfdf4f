#include "engine/document/panorama_project.h"

#include "engine/document/panorama_editor_helper.h"

namespace cbl {

void PanoramaProject::initOptions(PanoramaOptions& o)
{
    o.releaseViewerState();
    o.panoConfig.full360 = false;
    o.panoConfig.megapixelLimit = 255;
    o.sourceVersion = 0;
    o.workScale = 1.0;
    o.singleRowScale = 1.0;
    o.initConfig();
}

PanoramaProject::~PanoramaProject()
{
    delete document;
    document = nullptr;
    delete editor;
    editor = nullptr;
    metadata = PanoramaMetadata();
    options.releaseViewerState();
    options.initConfig();
}

} // namespace cbl
