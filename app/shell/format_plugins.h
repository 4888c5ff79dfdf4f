#pragma once
// The format host of the program: the plug-in files "io/stdformats.fmx" and
// "io/rawformats.fmx" of the program folder registered into ::Formats.
#include <string>

class ImageSaving;

// The program's one save helper, its type list built from ::Formats once they are registered.
extern ImageSaving* Saving;

namespace cbl::startup {

// Registers the plug-ins once (the main window's first show does it) and sets ::Formats and
// ::Saving; later calls only report that they are there. False, with the first format the
// program needs and lacks in missing (or the plug-in file when none loaded), when the host is
// not usable.
bool loadFormatPlugins(std::string& missing);

} // namespace cbl::startup
