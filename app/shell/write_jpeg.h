#pragma once
// Writing a rendered panorama as a JPEG file at a requested size, for the command line and
// the viewer export.
#include <utility>

namespace cbl {

// The size a JPEG of w x h is written at: the larger side at most 65500, the other scaled alike.
std::pair<int, int> jpegWriteSize(int w, int h);

} // namespace cbl

// image: a cbl::PanoImage; colorManagement: a cbl::ColorManagement or null. Writes through the
// format host's JPEG format, scaled by jpegWriteSize, in sRGB when colour management is on.
bool WriteJPEG(void* image, const wchar_t* path, int width, int height, void* colorManagement);
