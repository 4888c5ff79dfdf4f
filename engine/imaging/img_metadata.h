#pragma once
// Metadata kept with an input image and handed to the image savers.
// Minimal for now: the fields the savers read; orientation handling comes with the edit history.
#include "engine/imaging/exif_info.h"

#include <string>

namespace cbl {

class ImgMetadata {
public:
    ExifInfo* exif = nullptr; // owned, may be null
    std::string text;
    double resolution = 72.0; // print resolution, dots per inch

    ImgMetadata() = default;
    ImgMetadata(const ImgMetadata&) = delete;
    ImgMetadata& operator=(const ImgMetadata&) = delete;
    ~ImgMetadata()
    {
        delete exif;
        exif = nullptr;
        text.clear();
        resolution = 72.0;
    }
};

} // namespace cbl
