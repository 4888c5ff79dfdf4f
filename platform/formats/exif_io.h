#pragma once
// EXIF in TIFF byte structures: reporting a file's tags to the host and building the
// structure written into saved files.
#include "engine/imaging/formats/format_record.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vxfmt {

// Reports the tags of IFD0 and of its EXIF and GPS directories through addExifTagProc.
// tiff starts with the byte-order mark; every offset is checked against size.
void reportExifTags(const cbl::_FormatRecord& rec, const uint8_t* tiff, size_t size);

// The TIFF structure to embed in a written file (starting with "II" or "MM"), or empty.
// A sound raw block of the host is used as it is, with orientation 1; otherwise the
// structure is built from the host's tag list. xDpi goes into the built resolution tags.
std::vector<uint8_t> exifForWrite(const cbl::_FormatRecord& rec, double dpi);

// The raw block the host keeps: the APP1 payload with its two length bytes in front.
void deliverExifBlock(const cbl::_FormatRecord& rec, const uint8_t* app1Payload, size_t size);

} // namespace vxfmt
