#pragma once
// Small camera RAW files made in the tests (a CFA DNG written with libtiff) and loads
// through the RAW entry with the host's RAW options.
#include "format_host.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vxtest {

struct DngSpec {
    int width = 64, height = 48;
    int orientation = 1;
    std::string make = "Testmaker", model = "Model T1";
    std::string dateOriginal; // these four go into an EXIF directory when set
    double focalLength = 0;
    int focal35mm = 0;
    std::string xmp;
    float neutral[3] = {1.f, 1.f, 1.f}; // the camera's response to white (as-shot white balance)
    bool pixels = true;                 // false: a few bytes of pixels whatever the size says
};

// RGGB, 12 bits, uncompressed; the camera space is linear sRGB and the directory comes
// before the pixels, so a cut file loses pixels, not its header.
bool writeCfaDng(const std::string& path, const DngSpec& spec);

// The photographed scene in linear sRGB: a white band on top, a grey ramp across,
// then red, green, blue and yellow patches side by side.
void sceneColour(int x, int y, int width, int height, float rgb[3]);

// A DNG of the spec in the test folder.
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
