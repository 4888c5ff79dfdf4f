#pragma once
// The host calls of the single-row alignment; a slot the host left null does nothing.
#include "engine/imaging/host/pano_interface.h"

namespace cbl::singlerow {

inline void hostStatus(const wchar_t* text)
{
    if (panoInterface.setStatus)
        panoInterface.setStatus(text);
}
inline void hostProgress(int done, int total)
{
    if (panoInterface.setProgress)
        panoInterface.setProgress(done, total);
}
inline void hostClearProgress()
{
    if (panoInterface.clear)
        panoInterface.clear();
}
inline bool hostCanceled() { return panoInterface.canceled && panoInterface.canceled(); }

} // namespace cbl::singlerow
