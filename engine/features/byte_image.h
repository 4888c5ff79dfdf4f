#pragma once
// 8-bit grey image that feature detection works on.
#include <cstddef>
#include <cstdint>

namespace cbl::VXDetection {

struct byteImage {
    unsigned char* data = nullptr; // width x height bytes, row after row; owned
    int32_t width = 0;
    int32_t height = 0;

    // std::bad_alloc when the bytes cannot be had; contents undefined.
    byteImage(int32_t w, int32_t h) : data(new unsigned char[size_t(w) * size_t(h)]), width(w), height(h) {}
    byteImage(const byteImage&) = delete;
    byteImage& operator=(const byteImage&) = delete;
    ~byteImage() { delete[] data; }
};

} // namespace cbl::VXDetection
