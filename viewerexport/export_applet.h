#pragma once
// The library's globals; the entry point and its command codes are declared with the record
// (common/viewer_export_record.h).
#include "common/viewer_export_record.h"
#include "viewerexport/viewer_settings.h"

namespace cbl {

// The record of the current call, set by every export_applet call before anything else.
extern _VXAQTVRRecord* parcd;
// The state of the current export.
extern ViewerProperties viewerProps;

} // namespace cbl
