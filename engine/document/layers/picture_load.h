#pragma once
// Reading a picture file for a layer or a hotspot: a probe that reports an unreadable file
// to the user, then the pixels, whose failure is silent (the probe already knew the file).
#include "engine/imaging/editing/pano_image.h"

#include <string>

namespace cbl {

// Fills reader from the file's description; false after the load message (none when silent)
// when no format reads it.
bool probePicture(const std::wstring& path, ImageReader& reader, bool silent = false);
// The pixels of a probed picture, or null.
PanoImage* readPicturePixels(ImageReader& reader);

} // namespace cbl
