#pragma once
// Small images and metadata made in the tests.
#include "format_host.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vxtest {

// A valid RGB profile of about 70 KB (tabulated curves), so JPEG needs two APP2 chunks.
std::vector<uint8_t> largeIccProfile();

// Gradient with varied transparency in the given host layout.
TestImage gradientImage(int w, int h, int32_t type, bool withAlpha);

std::string sampleXmp();

// EXIF TIFF structure: Make, Model, orientation 6 in IFD0; focal length 28/10 in the
// EXIF directory; latitude reference and latitude in the GPS directory.
std::vector<uint8_t> sampleExifTiff(bool littleEndian);

// A baseline JPEG of w x h with the given APP segments (marker, payload) after SOI.
std::vector<uint8_t> jpegWithSegments(int w, int h, const std::vector<std::pair<int, std::vector<uint8_t>>>& app);

} // namespace vxtest
