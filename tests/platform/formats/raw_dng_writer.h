#pragma once
// A small camera RAW file: a CFA DNG written with libtiff.
#include <string>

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

} // namespace vxtest
