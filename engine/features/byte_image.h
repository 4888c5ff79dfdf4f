#pragma once
// 8-bit grey image that feature detection works on, with the detectors' image operations.
#include <cstddef>
#include <cstdint>

namespace cbl::VXDetection {

struct byteImage {
    unsigned char* data = nullptr; // width x height bytes, row after row; owned
    int32_t width = 0;
    int32_t height = 0;

    // A side of 0 becomes 1; only the first byte is set (to 0). std::bad_alloc for a negative
    // side, a pixel count beyond 32 bits or no memory.
    byteImage(int32_t w, int32_t h);
    byteImage(const byteImage&) = delete;
    byteImage& operator=(const byteImage&) = delete;
    ~byteImage() { delete[] data; }

    // Centre-aligned bilinear resampling into a new image; a side of 0 gives an all-zero image.
    byteImage* resize(int w, int h) const;
    // A new image with n mirrored pixels on every side: left and top repeat the edge,
    // right and bottom do not.
    byteImage* makeBorder101(int n) const;
    // 5 x 5 binomial smoothing in place, pixels outside taken as 0; std::bad_alloc for an
    // image without pixels.
    static void gauss5x5(byteImage* img);
    // A new image of the 3 x 3 maximum clipped to the image; this image is left holding
    // the horizontal maximum.
    byteImage* maximumFilter1x1();
};

} // namespace cbl::VXDetection
