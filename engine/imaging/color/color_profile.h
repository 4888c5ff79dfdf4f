#pragma once
// ICC bytes embedded in an image file; owned by the image.
#include <cstdint>

namespace cbl {

struct ColorProfile {
    unsigned char* data = nullptr; // new[]
    int32_t length = 0;

    ColorProfile() = default;
    ColorProfile(const ColorProfile&) = delete;
    ColorProfile& operator=(const ColorProfile&) = delete;
    ~ColorProfile() { clear(); }

    void clear()
    {
        delete[] data;
        data = nullptr;
        length = 0;
    }
};

} // namespace cbl
