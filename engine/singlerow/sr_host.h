#pragma once
// The host calls of the single-row alignment; a slot the host left null does nothing.
#include "engine/imaging/host/pano_interface.h"

#include <QCoreApplication>
#include <string>

namespace cbl::singlerow {

inline void hostStatus(const wchar_t* text)
{
    if (panoInterface.setStatus)
        panoInterface.setStatus(text);
}
// A status text marked with QT_TRANSLATE_NOOP("PanoramaSingleRow", ...), in the user's language.
inline void hostStatus(const char* source)
{
    hostStatus(QCoreApplication::translate("PanoramaSingleRow", source).toStdWString().c_str());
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
