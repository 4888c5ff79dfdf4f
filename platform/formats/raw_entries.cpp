// Entry of rawformats.fmx. Camera RAW decoding is not built yet: loads answer
// "not this format". The loader is not thread-safe, to bound memory.
#include "platform/formats/format_entry.h"

using namespace vxfmt;

namespace {
const FormatOps kRaw{"RAW Camera File",
                     "RAW (*.dng;*.cr2;*.cr3;*.crw;*.nef;*.nrw;*.arw;*.srf;*.sr2;*.orf;*.rw2;*.raf;*.pef;*.srw;*.x3f;*.3fr;*.erf;*.kdc;*.mrw;*.raw;*.rwl;*.iiq)|"
                     "*.dng;*.cr2;*.cr3;*.crw;*.nef;*.nrw;*.arw;*.srf;*.sr2;*.orf;*.rw2;*.raf;*.pef;*.srw;*.x3f;*.3fr;*.erf;*.kdc;*.mrw;*.raw;*.rwl;*.iiq",
                     true, false, false, true, 0};
} // namespace

extern "C" {
__attribute__((visibility("default"))) void IOEntry(int s, cbl::_FormatRecord* r, void* io) { dispatch(kRaw, s, r, io); }
}
