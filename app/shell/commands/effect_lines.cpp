#include "app/shell/commands/effect_lines.h"

#include "engine/imaging/buffers/image_data.h"

#include <algorithm>
#include <vector>

cbl::tbaseImageData* effectimg_line_img = nullptr;

unsigned char* effectimg_get_line(int row)
{
    cbl::tbaseImageData* image = effectimg_line_img;
    if (image && image->hasPixels() && row >= 0 && row < image->height)
        return image->row<unsigned char>(row);
    // Zeroed again for every miss: what the plug-in wrote into it last time is not handed out.
    static std::vector<unsigned char> scratch;
    const size_t bytes = image ? size_t(std::max(image->width, 1)) * size_t(std::max(image->bytesPerPixel, 1)) : 16;
    scratch.assign(std::max<size_t>(bytes, 16), 0);
    return scratch.data();
}
