#pragma once
// One bit per pixel, most significant bit leftmost; a set bit marks an excluded pixel.
#include <cstdint>

namespace cbl {

class BinaryImage {
public:
    unsigned char* data = nullptr; // height * stride bytes, owned
    int32_t width = 0;
    int32_t height = 0;
    int32_t stride = 0;

    // A cleared bitmap with stride (width + 7) / 8; std::bad_alloc for a size below 1.
    BinaryImage(int32_t width, int32_t height);
    BinaryImage(const BinaryImage&) = delete;
    BinaryImage& operator=(const BinaryImage&) = delete;
    ~BinaryImage();

    unsigned char* line(int32_t y) { return data + int64_t(stride) * y; }
    const unsigned char* line(int32_t y) const { return data + int64_t(stride) * y; }
    bool bit(int32_t x, int32_t y) const { return (line(y)[x >> 3] >> (7 - (x & 7))) & 1; }
    void setBit(int32_t x, int32_t y) { line(y)[x >> 3] |= uint8_t(0x80 >> (x & 7)); }

    // Bilinear sample, 255 for a set bit and 0 for a clear one; 0 outside the bitmap.
    unsigned char getPixelD(double x, double y) const;
};

// Line provider pair for writing a bitmap to a file. Null for a row it does not have.
unsigned char* getBinaryImageLine(void* bitmap, int row);
void unlockBinaryImageLine(void* bitmap, int row);

} // namespace cbl
