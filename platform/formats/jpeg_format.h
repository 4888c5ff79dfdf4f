/*
 * JPEG entry points working on one host record; a buffer from jpegEncodeMemory is released through
 * jpegFreeMemory.
 */
#pragma once
#include "engine/imaging/formats/format_record.h"

namespace vxfmt {
int jpegLoad(cbl::_FormatRecord& rec);
int jpegSave(cbl::_FormatRecord& rec);
int jpegReadXmp(cbl::_FormatRecord& rec);
int jpegEncodeMemory(cbl::_FormatRecord& rec);
int jpegFreeMemory(cbl::_FormatRecord& rec);
} // namespace vxfmt
