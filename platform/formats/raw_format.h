#pragma once
// Camera RAW files decoded with LibRaw.
#include "engine/imaging/formats/format_record.h"

namespace vxfmt {

int rawLoad(cbl::_FormatRecord& rec);    // selector 11
int rawReadXmp(cbl::_FormatRecord& rec); // selector 21

} // namespace vxfmt
