#pragma once
// Writing a rendered panorama as a JPEG file at a requested size, for the command line and
// the viewer export.
#include <utility>

namespace cbl {

class PanoImage;

// The size a JPEG of w x h is written at: the larger side at most 65500, the other scaled alike.
std::pair<int, int> jpegWriteSize(int w, int h);

// The two steps of WriteJPEG: the scaled copy (may throw std::bad_alloc) and the write. Tests
// replace them to watch the sizes without giant images; null restores the real step.
struct JpegWriteSteps {
    PanoImage* (*scale)(PanoImage& source, int width, int height) = nullptr;
    bool (*save)(PanoImage& image, const wchar_t* path, void* transform) = nullptr;
};
extern JpegWriteSteps jpegWriteSteps;

} // namespace cbl

// image: a cbl::PanoImage; colorManagement: a cbl::ColorManagement or null. Writes through the
// format host's JPEG format, scaled by jpegWriteSize, in sRGB when colour management is on.
bool WriteJPEG(void* image, const wchar_t* path, int width, int height, void* colorManagement);
