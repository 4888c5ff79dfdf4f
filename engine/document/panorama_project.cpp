/*
 * Prepares a project's options by setting several fields initConfig leaves untouched, then calling
 * it for the defaults.
 */
#include "engine/document/panorama_project.h"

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

} // namespace cbl
