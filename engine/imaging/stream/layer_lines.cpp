#include "engine/imaging/stream/layer_lines.h"

#include "engine/imaging/stream/stream_image.h"

#include <algorithm>
#include <cstring>
#include <exception>

namespace cbl {

unsigned char* Render2FileProcs::layerline = nullptr;
int Render2FileProcs::layerwidth = 0;
bool Render2FileProcs::layer16bit = false;
bool Render2FileProcs::layerinv = false;
bool Render2FileProcs::layerfailed = false;

namespace {

// Colours 0 .. 32767 (anything below 0 read as 0), alpha 16-bit transparency.
void convertRow(const uint16_t* p, unsigned char* out, int width)
{
    const bool inv = Render2FileProcs::layerinv;
    if (Render2FileProcs::layer16bit) {
        auto* o = reinterpret_cast<uint16_t*>(out);
        for (int x = 0; x < width; ++x, p += 4, o += 4) {
            for (int k = 0; k < 3; ++k)
                o[k] = uint16_t(std::clamp<int>(int16_t(p[k]), 0, 32767) << 1);
            o[3] = uint16_t(inv ? 65535 - p[3] : p[3]);
        }
    } else {
        for (int x = 0; x < width; ++x, p += 4, out += 4) {
            for (int k = 0; k < 3; ++k)
                out[k] = uint8_t(std::clamp<int>(int16_t(p[k]), 0, 32767) >> 7);
            const unsigned a = p[3] >> 8;
            out[3] = uint8_t(inv ? 255 - a : a);
        }
    }
}

} // namespace

unsigned char* Render2FileProcs::layerGetLine(void* source, int row)
{
    auto* image = static_cast<VXRenderer::StreamImage*>(source);
    unsigned char* out = layerline;
    if (!out)
        return nullptr;
    const size_t pixelBytes = layer16bit ? 8u : 4u;
    const int width = std::max(layerwidth, 0);
    int done = 0;
    if (image && image->bytesPerPixel == 8 && row >= 0 && row < image->height) {
        try {
            const uint8_t* in = image->getLine(row, true);
            // A block the swap file could not give back reads as its fill, not as the render.
            if (in && !image->swapError.load()) {
                done = std::min(width, image->width);
                convertRow(reinterpret_cast<const uint16_t*>(in), out, done);
            }
            image->unlockLine(row);
        } catch (const std::exception&) {
            done = 0; // getLine has dropped its lock already
        }
    }
    if (done < width)
        std::memset(out + size_t(done) * pixelBytes, 0, size_t(width - done) * pixelBytes);
    if (done == 0 && width > 0)
        layerfailed = true;
    return out;
}

void Render2FileProcs::layerUnlockLine(void*, int)
{
    // The getter has released its row already.
}

} // namespace cbl
