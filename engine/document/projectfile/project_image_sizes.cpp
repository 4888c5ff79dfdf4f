// The stored size of each image against its file's header, before any pixel is decoded: a
// replaced image is refused at the cost of its header, not of its pixels.
#include "engine/document/projectfile/project_file.h"

#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/formats/image_load_options.h"

namespace cbl {

bool ProjectFile::storedSizesMatchHeaders()
{
    if (!Formats || s_dimensions.size() != s_names.size())
        return true;
    for (size_t i = 0; i < s_names.size(); ++i) {
        const int32_t w = s_dimensions[i].first, h = s_dimensions[i].second;
        if (w <= 0 || h <= 0)
            continue;
        ImageLoadOptions header;
        Formats->loadImage(s_names[i], nullptr, nullptr, nullptr, &header, nullptr, nullptr, true, 0, nullptr,
                           false);
        // Unreadable headers and camera files (whose decoded size follows the RAW options) are
        // left to the full load; a turn by the EXIF orientation swaps the sides.
        if (header.width <= 0 || header.height <= 0 || (header.formatId >= 0 && Formats->isRaw(header.formatId)))
            continue;
        const bool same = (header.width == w && header.height == h) || (header.width == h && header.height == w);
        if (!same)
            return false;
    }
    return true;
}

} // namespace cbl
