/*
 * Declares the PNG load, save, XMP and bitmap entries, which answer with cbl::format codes.
 */
#pragma once
#include "engine/imaging/formats/format_record.h"

namespace vxfmt {
int pngLoad(cbl::_FormatRecord& rec);
int pngSave(cbl::_FormatRecord& rec);
int pngReadXmp(cbl::_FormatRecord& rec);
int pngSaveBitmap(cbl::_FormatRecord& rec);
} // namespace vxfmt
