/*
 * Converts one row of a render stream at a time into a line buffer that the caller owns.
 * diskRenderLine picks the convertRow version by the stream's bytes per pixel and the target depth
 * by the record's pixel type. When the row cannot be delivered, the line is zeroed over its full
 * width instead.
 */
#include "engine/document/disk_render_line.h"

#include "engine/imaging/stream/stream_image.h"

#include <algorithm>
#include <cstring>

namespace cbl {

using VXRenderer::StreamImage;

namespace {

template <class T> void convertRow(const T* in, unsigned char* out, int width, bool to16);

// Sixteen-bit stream samples into the plug-in's row.
template <> void convertRow<uint16_t>(const uint16_t* in, unsigned char* out, int width, bool to16)
{
    if (to16) {
        auto* o = reinterpret_cast<uint16_t*>(out);
        for (int x = 0; x < width; ++x) {
            o[4 * x] = in[4 * x];
            o[4 * x + 1] = in[4 * x + 1];
            o[4 * x + 2] = in[4 * x + 2];
            o[4 * x + 3] = 0;
        }
        return;
    }
    for (int x = 0; x < width; ++x) {
        for (int k = 0; k < 3; ++k) {
            const unsigned c = in[4 * x + k];
            // Rounds to the nearest high byte and stops at 255: 65153 + 127 is 65280, which
            // already gives 255, while 65535 + 127 would shift down to 256 and wrap to 0.
            out[4 * x + k] = c >= 65153 ? 255 : static_cast<unsigned char>((c + 127) >> 8);
        }
        out[4 * x + 3] = 0;
    }
}

// Eight-bit stream samples into the plug-in's row.
template <> void convertRow<uint8_t>(const uint8_t* in, unsigned char* out, int width, bool to16)
{
    if (to16) {
        auto* o = reinterpret_cast<uint16_t*>(out);
        for (int x = 0; x < width; ++x) {
            // Times 256 turns 255 into 65280, which the reduction above takes back to exactly 255.
            o[4 * x] = static_cast<uint16_t>(in[4 * x] * 256);
            o[4 * x + 1] = static_cast<uint16_t>(in[4 * x + 1] * 256);
            o[4 * x + 2] = static_cast<uint16_t>(in[4 * x + 2] * 256);
            o[4 * x + 3] = 0;
        }
        return;
    }
    for (int x = 0; x < width; ++x) {
        out[4 * x] = in[4 * x];
        out[4 * x + 1] = in[4 * x + 1];
        out[4 * x + 2] = in[4 * x + 2];
        out[4 * x + 3] = 0;
    }
}

} // namespace

unsigned char* diskRenderLine(const DiskRenderRecord& record, int row)
{
    StreamImage* stream = record.stream;
    unsigned char* out = record.line;
    if (!out)
        return nullptr;
    const bool to16 = record.pixelType == tPixelType::pixRGBA16;
    // A negative width counts as 0 here, since the cast would otherwise turn it into a huge size.
    const size_t rowBytes = static_cast<size_t>(std::max(record.width, 0)) * (to16 ? 8u : 4u);
    if (!stream || row < 0 || row >= stream->height) {
        std::memset(out, 0, rowBytes);
        return out;
    }
    // The smaller width keeps the conversion inside both the stream's row and the line.
    const int width = std::min(record.width, stream->width);
    const uint8_t* in = stream->getLine(row, true);
    if (!in) {
        std::memset(out, 0, rowBytes);
    } else if (stream->bytesPerPixel == 8) {
        convertRow(reinterpret_cast<const uint16_t*>(in), out, width, to16);
    } else if (stream->bytesPerPixel == 4) {
        convertRow(in, out, width, to16);
    } else {
        std::memset(out, 0, rowBytes);
    }
    // Comes after the conversion, which still reads the row through in.
    stream->unlockLine(row);
    return out;
}

} // namespace cbl
