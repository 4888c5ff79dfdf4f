// Entry of rawformats.fmx. The loader is not thread-safe, to bound memory: one decode
// of a large RAW file at a time.
#include "platform/formats/format_entry.h"
#include "platform/formats/raw_format.h"

using namespace vxfmt;

namespace {

FormatOps rawOps()
{
    FormatOps o{"RAW Camera File",
                "RAW (*.dng;*.cr2;*.cr3;*.crw;*.nef;*.nrw;*.arw;*.srf;*.sr2;*.orf;*.rw2;*.raf;*.pef;*.srw;*.x3f;*.3fr;*.erf;*.kdc;*.mrw;*.raw;*.rwl;*.iiq)|"
                "*.dng;*.cr2;*.cr3;*.crw;*.nef;*.nrw;*.arw;*.srf;*.sr2;*.orf;*.rw2;*.raf;*.pef;*.srw;*.x3f;*.3fr;*.erf;*.kdc;*.mrw;*.raw;*.rwl;*.iiq",
                true, false, false, true, 0};
    o.load = rawLoad;
    o.readXmp = rawReadXmp;
    return o;
}

const FormatOps kRaw = rawOps();

} // namespace

extern "C" {
__attribute__((visibility("default"))) void IOEntry(int s, cbl::_FormatRecord* r, void* io) { dispatch(kRaw, s, r, io); }
}
