/*
 * Declares the TIFF and BigTIFF entry points, which share one signature: a format record by
 * reference in, an int out.
 */
#pragma once
#include "engine/imaging/formats/format_record.h"

namespace vxfmt {
int tiffLoad(cbl::_FormatRecord& rec);
int bigTiffLoad(cbl::_FormatRecord& rec);
int tiffSave(cbl::_FormatRecord& rec);
int bigTiffSave(cbl::_FormatRecord& rec);
int tiffReadXmp(cbl::_FormatRecord& rec);
int bigTiffReadXmp(cbl::_FormatRecord& rec);
int tiffSaveLayers(cbl::_FormatRecord& rec);
} // namespace vxfmt
