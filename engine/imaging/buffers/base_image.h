#pragma once
// In-memory image with its embedded ICC profile.
#include "engine/imaging/color/color_profile.h"
#include "engine/imaging/buffers/image_data.h"

namespace cbl {

class BaseImage : public tbaseImageData {
public:
    ColorProfile profile;

    BaseImage(int32_t width, int32_t height, tPixelType type) : tbaseImageData(width, height, type) {}
    BaseImage(const BaseImage&) = delete;
    ~BaseImage() override = default;

    // Exchanges pixels and geometry as tbaseImageData does; each image keeps its profile.
    BaseImage& operator=(BaseImage& other)
    {
        tbaseImageData::operator=(other);
        return *this;
    }

    // Replaces this image's profile with a copy of other's; pixels are not touched.
    virtual void copyFromOther(BaseImage* other);

    // Copies other's pixels into this image of the same size, converting between working
    // types; other keeps its pixels. Allocates this image first when it holds none.
    void transferPixelData(BaseImage* other);
};

} // namespace cbl
