#pragma once
// The format host of the program: the plug-in files "io/stdformats.fmx" and
// "io/rawformats.fmx" of the program folder registered into ::Formats.
#include <string>

namespace cbl::startup {

// Stand-in until the main window's first show loads the plug-ins: registers them once and
// sets ::Formats. False, with the first format the program needs and lacks in missing (or the
// plug-in file when none loaded), when the host is not usable.
bool loadFormatPlugins(std::string& missing);

} // namespace cbl::startup
