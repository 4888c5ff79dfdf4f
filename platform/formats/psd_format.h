#pragma once
// Photoshop documents: PSD (sides up to 30000) and PSB (large documents).
#include "engine/imaging/formats/format_record.h"

namespace vxfmt {

int psdLoad(cbl::_FormatRecord& rec);
int psbLoad(cbl::_FormatRecord& rec);
int psdReadXmp(cbl::_FormatRecord& rec);
int psbReadXmp(cbl::_FormatRecord& rec);
// Layered when the next-layer procedure hands out layers, else rows from readLineProc.
int psdSave(cbl::_FormatRecord& rec);
int psbSave(cbl::_FormatRecord& rec);

} // namespace vxfmt
