#pragma once
// One table row per format; the exported entries hand their selector to dispatch().
#include "engine/imaging/formats/format_record.h"

namespace vxfmt {

using FormatOp = int (*)(cbl::_FormatRecord& rec);

struct FormatOps {
    const char* name;
    const char* filter;
    bool canLoad;
    bool canSave;
    bool threadSafe;
    bool isRaw;
    int optionsKind; // 0 none, 1 JPEG quality, 2 TIFF compression
    FormatOp load = nullptr;        // 11
    FormatOp save = nullptr;        // 4
    FormatOp readXmp = nullptr;     // 21
    FormatOp encodeMemory = nullptr; // 16
    FormatOp freeMemory = nullptr;  // 19
    FormatOp saveLayers = nullptr;  // 18
    FormatOp saveBitmap = nullptr;  // 23
};

// Never lets an exception leave the plug-in.
void dispatch(const FormatOps& ops, int selector, cbl::_FormatRecord* rec, void* io);

} // namespace vxfmt
