#include "engine/imaging/host/debug_message.h"

#include "engine/imaging/host/pano_interface.h"

#include <cstdarg>
#include <cstdio>

namespace cbl {

void debug_message(const char* format, ...)
{
    if (!panoInterface.debugOut || !format)
        return;
    char text[10000];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (n < 0)
        return;
    panoInterface.debugOut(text, 0);
}

} // namespace cbl
