#pragma once
// libjpeg's warnings that the data ends before the last row: the end of the file, a marker
// inside the scan, a lost restart. libjpeg would fill the rows left with grey and go on; our
// readers stop there, so a header that claims far more than the data holds never gets its rows
// decoded.
#include <jerror.h>

namespace cbl {

inline bool jpegDataEndsEarly(int code)
{
    return code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER || code == JWRN_MUST_RESYNC;
}

} // namespace cbl
