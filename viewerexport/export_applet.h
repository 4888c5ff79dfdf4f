#pragma once
// The library's globals and its command codes; the entry point itself is declared with the
// record (common/viewer_export_record.h).
#include "common/viewer_export_record.h"
#include "viewerexport/viewer_settings.h"

namespace cbl {

enum tExportCommand : unsigned {
    exportShowDialog = 0,
    exportSave = 1,
    exportGetConfig = 2,
    exportFreeConfig = 3,
    exportGetFov = 4,
    exportFreeFov = 5,
    exportSetConfig = 6,
    exportSetFov = 7,
};

// The record of the current call, set by every export_applet call before anything else.
extern _VXAQTVRRecord* parcd;
// The state of the current export.
extern ViewerProperties viewerProps;

} // namespace cbl
