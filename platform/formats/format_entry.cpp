/*
 * Serves a format plug-in's entry point by mapping the host's selector to a field or function of
 * the format's table row. Answers go back through io or, for the capabilities, into the record. An
 * operation the format lacks is answered like a file of another format, and exceptions are turned
 * into result codes.
 */
#include "platform/formats/format_entry.h"

#include "platform/formats/format_settings.h"
#include "platform/formats/plugin_support.h"

namespace vxfmt {

namespace fmt = cbl::format;

namespace {
// A missing operation or record gives kNotThisFormat, so table rows may leave unsupported
// operations null.
int run(FormatOp op, cbl::_FormatRecord* rec)
{
    return op && rec ? op(*rec) : fmt::kNotThisFormat;
}
} // namespace

void dispatch(const FormatOps& ops, int selector, cbl::_FormatRecord* rec, void* io)
{
    try {
        switch (selector) {
        case fmt::kFilter: storePointer(io, ops.filter); return;
        case fmt::kName: storePointer(io, ops.name); return;
        case fmt::kIsRaw: storeInt(io, ops.isRaw ? 1 : 0); return;
        case fmt::kInit:
            // Formats without options have nothing to load.
            if (rec && ops.optionsKind)
                loadSettings(rec->appDataDir);
            return;
        case fmt::kCapabilities:
            if (rec) {
                rec->canLoad = ops.canLoad;
                rec->canSave = ops.canSave;
                rec->threadSafe = ops.threadSafe;
            }
            return;
        case fmt::kHasOptions: storeInt(io, ops.optionsKind ? 1 : 0); return;
        case fmt::kShowOptions:
            // The tests run from left to right, so without options or a record no dialog opens and
            // 0 is stored.
            storeInt(io, ops.optionsKind && rec && showOptionsDialog(rec->parentWidget, rec->appDataDir, ops.optionsKind == 1));
            return;
        case fmt::kRead: storeInt(io, run(ops.load, rec)); return;
        case fmt::kWrite: storeInt(io, run(ops.save, rec)); return;
        case fmt::kReadXmp: storeInt(io, run(ops.readXmp, rec)); return;
        case fmt::kEncodeJpegInMemory: storeInt(io, run(ops.encodeMemory, rec)); return;
        // The result is dropped and io stays untouched.
        case fmt::kFreeMemory: run(ops.freeMemory, rec); return;
        case fmt::kWriteLayers: storeInt(io, run(ops.saveLayers, rec)); return;
        case fmt::kWriteBitmap: storeInt(io, run(ops.saveBitmap, rec)); return;
        default: return;
        }
    } catch (...) {
        // A read that threw is reported as a bad file.
        storeInt(io, selector == fmt::kRead ? fmt::kBadFile : fmt::kNotThisFormat);
    }
}

} // namespace vxfmt
