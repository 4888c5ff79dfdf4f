// The stored size of each image against its file's header, before any pixel is decoded: a
// replaced image is refused at the cost of its header, not of its pixels.
#include "engine/document/projectfile/project_file.h"

#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/formats/image_load_options.h"

#include <vector>

namespace cbl {

bool ProjectFile::storedSizesMatchHeaders()
{
    if (!Formats || s_dimensions.size() != s_names.size())
        return true;
    std::vector<ImageLoadOptions> headers(s_names.size());
    for (size_t i = 0; i < s_names.size(); ++i) {
        Formats->loadImage(s_names[i], nullptr, nullptr, nullptr, &headers[i], nullptr, nullptr, true, 0, nullptr,
                           false);
        // An unreadable image fails the full load, which then compares no sizes: so here too.
        if (headers[i].width <= 0 || headers[i].height <= 0)
            return true;
    }
    for (size_t i = 0; i < s_names.size(); ++i) {
        const int32_t w = s_dimensions[i].first, h = s_dimensions[i].second;
        const ImageLoadOptions& header = headers[i];
        // Camera files decode at the size their RAW options give; a turn by the EXIF
        // orientation swaps the sides.
        if (w <= 0 || h <= 0 || (header.formatId >= 0 && Formats->isRaw(header.formatId)))
            continue;
        const bool same = (header.width == w && header.height == h) || (header.width == h && header.height == w);
        if (!same)
            return false;
    }
    return true;
}

} // namespace cbl
