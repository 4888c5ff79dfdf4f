#include "engine/imaging/stream/layer_lines.h"

#include "engine/imaging/stream/stream_image.h"

#include <algorithm>
#include <cstring>

namespace cbl {

unsigned char* Render2FileProcs::layerline = nullptr;
int Render2FileProcs::layerwidth = 0;
bool Render2FileProcs::layer16bit = false;
bool Render2FileProcs::layerinv = false;

unsigned char* Render2FileProcs::layerGetLine(void* source, int row)
{
    auto* image = static_cast<VXRenderer::StreamImage*>(source);
    unsigned char* out = layerline;
    if (!out)
        return nullptr;
    const size_t rowBytes = size_t(std::max(layerwidth, 0)) * (layer16bit ? 8u : 4u);
    const uint8_t* in = image && image->bytesPerPixel == 8 ? image->getLine(row, true) : nullptr;
    if (!in) {
        std::memset(out, 0, rowBytes);
        return out;
    }
    const int width = std::min(layerwidth, image->width);
    const auto* p = reinterpret_cast<const uint16_t*>(in);
    for (int x = 0; x < width; ++x) {
        const uint16_t* s = p + 4 * x;
        const unsigned t = s[3];
        if (layer16bit) {
            auto* o = reinterpret_cast<uint16_t*>(out) + 4 * x;
            for (int k = 0; k < 3; ++k) {
                const unsigned c = unsigned(std::clamp<int>(int16_t(s[k]), 0, 32767));
                o[k] = uint16_t(c << 1 | c >> 14);
            }
            o[3] = uint16_t(layerinv ? 65535 - t : t);
        } else {
            uint8_t* o = out + 4 * x;
            for (int k = 0; k < 3; ++k)
                o[k] = uint8_t(std::clamp<int>(int16_t(s[k]), 0, 32767) >> 7);
            o[3] = uint8_t(layerinv ? 255 - (t >> 8) : t >> 8);
        }
    }
    return out;
}

void Render2FileProcs::layerUnlockLine(void* source, int row)
{
    // Only rows layerGetLine locked: it takes none of an image of another layout.
    auto* image = static_cast<VXRenderer::StreamImage*>(source);
    if (image && image->bytesPerPixel == 8)
        image->unlockLine(row);
}

} // namespace cbl
