#pragma once
// DNG files in the test folder and loads through the RAW entry with the host's RAW options.
#include "format_host.h"
#include "raw_dng_writer.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vxtest {

// Writes a DNG with these properties into the test folder and returns its path.
std::string dngFile(const std::string& name, const DngSpec& spec = {});

struct RawSettings {
    double brightness = 1.0;
    int cameraWB = 1, autoWB = 1, colorProfile = 1;
    bool colorManagement = false;
};

struct RawLoad {
    int answer = 0;
    cbl::_FormatRecord rec{};
    std::vector<std::pair<int, int>> progress; // (done, total) as reported
    int linesTaken = 0;
};

// Selector 11 of the RAW entry; lines of dest, or a getter that gives none.
RawLoad loadRaw(const std::string& path, TestImage* dest, bool propertiesOnly, const RawSettings& settings = {},
                Profile* profile = nullptr, FakeExif* exif = nullptr, bool refuseLines = false);

} // namespace vxtest
