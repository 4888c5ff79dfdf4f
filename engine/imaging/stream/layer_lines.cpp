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

// Colours 0 .. 32767 (anything below 0 read as 0), alpha 16-bit transparency. One loop per
// depth and inversion, with no branch per pixel, so that it vectorises.
inline unsigned colour15(uint16_t s)
{
    const int v = int16_t(s);
    return unsigned(v < 0 ? 0 : v);
}

template <bool inv> void rowTo16(const uint16_t* p, uint16_t* o, int width)
{
    for (int x = 0; x < width; ++x, p += 4, o += 4) {
        o[0] = uint16_t(colour15(p[0]) << 1);
        o[1] = uint16_t(colour15(p[1]) << 1);
        o[2] = uint16_t(colour15(p[2]) << 1);
        o[3] = uint16_t(inv ? 65535u - p[3] : p[3]);
    }
}

template <bool inv> void rowTo8(const uint16_t* p, uint8_t* o, int width)
{
    for (int x = 0; x < width; ++x, p += 4, o += 4) {
        o[0] = uint8_t(colour15(p[0]) >> 7);
        o[1] = uint8_t(colour15(p[1]) >> 7);
        o[2] = uint8_t(colour15(p[2]) >> 7);
        o[3] = uint8_t(inv ? 255u - (p[3] >> 8) : p[3] >> 8u);
    }
}

void convertRow(const uint16_t* p, unsigned char* out, int width)
{
    auto* o16 = reinterpret_cast<uint16_t*>(out);
    if (Render2FileProcs::layer16bit)
        Render2FileProcs::layerinv ? rowTo16<true>(p, o16, width) : rowTo16<false>(p, o16, width);
    else
        Render2FileProcs::layerinv ? rowTo8<true>(p, out, width) : rowTo8<false>(p, out, width);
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
