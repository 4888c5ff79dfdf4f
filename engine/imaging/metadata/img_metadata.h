#pragma once
// Metadata kept with an input image and handed to the image savers, and the turning of an
// image for its EXIF orientation.
#include "engine/imaging/metadata/exif_info.h"

#include <string>

namespace cbl {

class ImgHistory;
class tbaseImageData;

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

    // Turns and mirrors image from its EXIF orientation upright, recording the steps in history.
    static void orientationRotate(tbaseImageData* image, int orientation, ImgHistory* history);
};

} // namespace cbl
