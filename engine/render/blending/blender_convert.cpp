// A finished stream image into an in-memory image, turned horizontally, every pixel opaque.
#include "engine/render/blending/blender.h"

#include "common/pixel_convert.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/parallel/compute_parallel.h"
#include "engine/imaging/stream/stream_image.h"
#include "engine/render/blending/seam_contours.h"

#include <algorithm>
#include <new>

namespace cbl::VXRenderer {

namespace {

// Integer pixel types store alpha inverted, so 0 is opaque there, while the half and float types
// use 1.0, whose bit pattern as a half is 0x3c00.
template <class D> void makeOpaque(D* d, int width)
{
    for (int x = 0; x < width; ++x) {
        if constexpr (std::is_same_v<D, pixRGBAHalf>)
            d[x].A = half(half::FromBits, 0x3c00);
        else if constexpr (std::is_same_v<D, pixRGBAFloat>)
            d[x].A = 1.0f;
        else
            d[x].A = 0;
    }
}

// Destination column j takes source column (j - shift) mod width; shift is in [0, width).
template <class S, class D> void convertRow(const uint8_t* line, uint8_t* out, int width, int shift)
{
    const S* s = reinterpret_cast<const S*>(line);
    D* d = reinterpret_cast<D*>(out);
    // Without a source line the colours in out stay as they are and only the alpha is set.
    if (s) {
        // The row is turned in two runs so that no modulo is needed per pixel. With width 10 and
        // shift 3, columns 3 to 9 take source columns 0 to 6 here, and columns 0 to 2 take 7 to 9
        // below.
        for (int j = shift; j < width; ++j)
            convert(s[j - shift], d[j]);
        for (int j = 0; j < shift; ++j)
            convert(s[j + width - shift], d[j]);
    }
    makeOpaque(d, width);
}

template <class D> void convertRowFrom(tPixelType source, const uint8_t* line, uint8_t* out, int width, int shift)
{
    switch (source) {
    case tPixelType::pixRGBA8: convertRow<pixRGBA8, D>(line, out, width, shift); break;
    // DiskBlending::render doubles the colours of its pixRGBA15 result to the 16-bit range before
    // handing it out, so both types are read as pixRGBA16.
    case tPixelType::pixRGBA16:
    case tPixelType::pixRGBA15: convertRow<pixRGBA16, D>(line, out, width, shift); break;
    case tPixelType::pixRGBAHalf: convertRow<pixRGBAHalf, D>(line, out, width, shift); break;
    case tPixelType::pixRGBAFloat: convertRow<pixRGBAFloat, D>(line, out, width, shift); break;
    default: makeOpaque(reinterpret_cast<D*>(out), width); break;
    }
}

void convertLine(tPixelType source, tPixelType target, const uint8_t* line, uint8_t* out, int width, int shift)
{
    // A target type not listed here, pixRGBA15 included, leaves the row untouched.
    switch (target) {
    case tPixelType::pixRGBA8: convertRowFrom<pixRGBA8>(source, line, out, width, shift); break;
    case tPixelType::pixRGBA16: convertRowFrom<pixRGBA16>(source, line, out, width, shift); break;
    case tPixelType::pixRGBAHalf: convertRowFrom<pixRGBAHalf>(source, line, out, width, shift); break;
    case tPixelType::pixRGBAFloat: convertRowFrom<pixRGBAFloat>(source, line, out, width, shift); break;
    default: break;
    }
}

} // namespace

PanoImage* Blender::streamToPanoImage(StreamImage* source, tPixelType type, int rows, PanoImage* target, int shift)
{
    if (!source || source->width < 1)
        return nullptr;
    const int w = source->width;
    rows = std::clamp(rows, 0, source->height);
    // The remainder keeps the sign of the dividend, so a shift of -3 at width 10 stays -3 and
    // needs the width added to become 7.
    shift %= w;
    if (shift < 0)
        shift += w;

    PanoImage* image = target;
    try {
        if (!image) {
            if (rows < 1)
                return nullptr;
            image = new PanoImage(w, rows, type);
        } else if (!image->hasPixels() || image->width != w || image->height != source->height) {
            // A target that does not fit is set up again at the full source height, not at rows;
            // only the first rows lines are converted below.
            image->freeMemory();
            image->setSize(w, source->height);
            image->init();
        }
    } catch (const std::bad_alloc&) {
        // Only an image made here is deleted; a target still belongs to the caller.
        if (image != target)
            delete image;
        return nullptr;
    }

    // Rows are independent: contiguous runs of them on the workers.
    const int rowCount = std::min(rows, image->height);
    const int runs = std::max(1, std::min(rowCount, 256));
    const LoopBody body = [&](int run, void*) {
        // Neighbouring runs share their boundary, so a row is converted exactly once: 1000 rows in
        // 256 runs give rows 0 to 2 to run 0 and 3 to 6 to run 1.
        const int first = int(int64_t(rowCount) * run / runs);
        const int end = int(int64_t(rowCount) * (run + 1) / runs);
        for (int r = first; r < end; ++r) {
            HeldRow line(source, r, true);
            convertLine(source->pixelType, image->pixelType, line.data(), image->rows[r], w, shift);
        }
    };
    ComputeParallel::forInterleaved(0, runs, 0, body, nullptr);
    return image;
}

} // namespace cbl::VXRenderer
