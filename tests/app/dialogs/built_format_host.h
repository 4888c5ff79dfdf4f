#pragma once
// The build's own standard format plug-in loaded into a host of its own, with its settings in a
// temporary folder.
#include "engine/imaging/formats/image_formats.h"

#include <QTemporaryDir>

#include <string>

namespace vxtest {

struct BuiltFormatHost {
    QTemporaryDir dir;
    ImageFormats host;
    BuiltFormatHost()
    {
        host.appDataDir = (dir.path() + "/").toStdWString();
        const std::string bin = VX_BIN_DIR;
        host.formatCount = host.AddFormat(0, std::wstring(bin.begin(), bin.end()) + L"/io/stdformats.fmx");
        host.lookupRememberedIds();
    }
    QString ini() const { return dir.path() + "/stdformats.ini"; }
};

} // namespace vxtest
