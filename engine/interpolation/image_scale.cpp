// Row resampling, scaling and remapping through a BMP cache file, and copying images.
#include "engine/interpolation/image_scale.h"

#include "common/file_utils.h"
#include "common/pixel_types.h"
#include "engine/imaging/formats/bmp_io.h"
#include "engine/imaging/buffers/image_data.h"
#include "engine/interpolation/vertical_resample.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

namespace cbl {

namespace {

template <class C>
void scaleRow(const C* in, float* out, int newCount, int oldCount, int channels, tInterpolationMode mode)
{
    const int ch = channels;
    if (newCount == oldCount) {
        const int64_t n = int64_t(newCount) * ch;
        for (int64_t k = 0; k < n; ++k)
            out[k] = float(in[k]);
        return;
    }
    const double r = double(oldCount) / double(newCount);
    if (newCount > oldCount) {
        if (mode != modeBilinear && mode != modeBicubicNormal && mode != modeNearest)
            return;
        const int last = oldCount - 1;
        double o = 0.0;
        for (int x = 0; x < newCount; ++x, o += 1.0) {
            const double p = o * r;
            const int i = std::max(int(p + 2.0) - 2, 0);
            const float t = std::max(float(p - i), 0.0f);
            const C* pi = in + int64_t(i) * ch;
            float* dst = out + int64_t(x) * ch;
            if (mode == modeNearest || (mode == modeBilinear && i >= last)) {
                for (int c = 0; c < ch; ++c)
                    dst[c] = float(pi[c]);
            } else if (mode == modeBilinear) {
                for (int c = 0; c < ch; ++c) {
                    const int a = pi[c];
                    const int b = pi[c + ch];
                    dst[c] = float(a) + float(b - a) * t;
                }
            } else {
                // Catmull-Rom; neighbours outside the row are pixel i itself.
                const C* q0 = i == 0 ? pi : pi - ch;
                const C* q2 = i >= last ? pi : pi + ch;
                const C* q3 = i >= last - 1 ? pi : pi + 2 * ch;
                const double td = t;
                for (int c = 0; c < ch; ++c) {
                    const int p0 = q0[c], p1 = pi[c], p2 = q2[c], p3 = q3[c];
                    const int c1 = p2 - p0;
                    const int c2 = 2 * p0 - 5 * p1 + 4 * p2 - p3;
                    const int c3 = 3 * p1 - p0 - 3 * p2 + p3;
                    dst[c] = float(0.5 * (2 * p1 + td * (c1 + td * (c2 + td * c3))));
                }
            }
        }
        return;
    }
    // Area average, one component at a time: output o covers [o r, (o + 1) r). The running
    // end is kept one pixel back, so the boundary pixel is (int)end + 1.
    const double inverse = double(float(1.0 / r));
    const int64_t lastIndex = int64_t(oldCount - 1) * ch;
    for (int c = 0; c < ch; ++c) {
        auto at = [&](int64_t pixel) { return double(in[std::min(pixel * ch + c, lastIndex + c)]); };
        double carry = at(0);
        double end = -1.0;
        int64_t boundary = 0;
        for (int x = 0; x < newCount; ++x) {
            const double next = end + r;
            const int64_t whole = int64_t(next) - int64_t(end) - 1;
            double sum = 0.0;
            for (int64_t k = 1; k <= whole; ++k)
                sum += at(boundary + k);
            boundary += whole + 1;
            const double b = at(boundary);
            const double f = next - double(int64_t(next));
            out[int64_t(x) * ch + c] = float((sum + carry + f * b) * inverse);
            carry = b - f * b;
            end = next;
        }
    }
}

bool servesPixels(const tbaseImageData* image)
{
    return image && image->rows && image->width > 0 && image->height > 0 &&
           (image->bytesPerPixel == 4 || image->bytesPerPixel == 8);
}

// The image's pixel type at a new size; std::bad_alloc when it cannot be had.
struct FreshImage {
    tbaseImageData* image = nullptr;
    FreshImage(int w, int h, tPixelType type)
    {
        try {
            image = new tbaseImageData(w, h, type);
        } catch (const std::bad_alloc&) {
            image = nullptr;
        }
    }
    ~FreshImage() { delete image; }
    FreshImage(const FreshImage&) = delete;
    FreshImage& operator=(const FreshImage&) = delete;
};

// Reads the finished cache file into fresh and, only when that worked, exchanges fresh's
// pixels with the image's, so a failure never leaves the image without its old pixels.
// spare holds one row of lineBytes when the rows are to be reversed.
bool readBack(tbaseImageData* image, tbaseImageData* fresh, const wchar_t* path, unsigned char* spare,
              size_t lineBytes)
{
    const bool ok = BmpIO::readRGBImage(fresh, path);
    tDeleteFileW(path);
    if (!ok)
        return false;
    if (spare) {
        // The fresh image's last row has been read into its first: exchanged through the
        // spare line buffer, whole rows at a time.
        for (int k = 0, other = fresh->height - 1; k < other; ++k, --other) {
            std::memcpy(spare, fresh->rows[k], lineBytes);
            std::memcpy(fresh->rows[k], fresh->rows[other], lineBytes);
            std::memcpy(fresh->rows[other], spare, lineBytes);
        }
    }
    image->tbaseImageData::operator=(*fresh);
    return true;
}

// Ends the line writer; the file exists at path only when every line was written.
bool finishCache(BmpIO& writer, bool linesOk, const wchar_t* path)
{
    if (!linesOk || !writer.saveAsRGBBMP_finish()) {
        writer.saveAsRGBBMP_finish();
        tDeleteFileW(path);
        return false;
    }
    return true;
}

} // namespace

void tImageScale::getScaledRow(const unsigned char* row, float* out, int newCount, int oldCount, int channels,
                               int bytesPerChannel, tInterpolationMode mode)
{
    if (!row || !out || newCount <= 0 || oldCount <= 0 || channels <= 0)
        return;
    if (bytesPerChannel == 2)
        scaleRow(reinterpret_cast<const uint16_t*>(row), out, newCount, oldCount, channels, mode);
    else
        scaleRow(row, out, newCount, oldCount, channels, mode);
}

bool tImageScale::scaleWithCache(tbaseImageData* image, int width, int height, const wchar_t* cacheFile,
                                 tImageScale::Progress progress)
{
    if (width <= 0 || height <= 0 || !image)
        return false;
    if (width == image->width && height == image->height)
        return true;
    if (!servesPixels(image) || !cacheFile)
        return false;

    const int bpp = image->bytesPerPixel;
    using Resampler = detail::VerticalResampler<detail::TableRows<tbaseImageData>>;
    std::unique_ptr<unsigned char[]> line;
    std::unique_ptr<Resampler> resampler;
    try {
        line.reset(new unsigned char[size_t(width) * size_t(bpp)]);
        resampler = std::make_unique<Resampler>(detail::TableRows<tbaseImageData>{*image}, image->width,
                                                image->height, width, height, 4, bpp / 4, modeBilinear);
    } catch (const std::bad_alloc&) {
        return false;
    }
    FreshImage fresh(width, height, image->pixelType);
    if (!fresh.image)
        return false;

    BmpIO writer;
    if (!writer.saveAsRGBBMP_start(width, height, cacheFile, bpp))
        return false;
    bool linesOk = true;
    // One failed line already means failure; the rest would only fail again.
    for (int i = 0; i < height && linesOk; ++i) {
        if (progress && i % 5 == 0)
            progress(i, height);
        detail::storeRounded(resampler->row(i), line.get(), resampler->count(), bpp == 8);
        linesOk = writer.saveAsRGBBMP_nextline(line.get(), width);
    }
    resampler.reset();
    if (!finishCache(writer, linesOk, cacheFile))
        return false;
    return readBack(image, fresh.image, cacheFile, line.get(), size_t(width) * size_t(bpp));
}

bool tImageScale::mapWithCache(tbaseImageData* image, _tmapping* mapping, const wchar_t* cacheFile,
                               tImageScale::Progress progress)
{
    if (!servesPixels(image) || !mapping || !cacheFile || mapping->width <= 0 || mapping->height <= 0)
        return false;
    const int w = mapping->width;
    const int h = mapping->height;
    const int bpp = image->bytesPerPixel;
    std::unique_ptr<unsigned char[]> line;
    try {
        line.reset(new unsigned char[size_t(w) * size_t(bpp)]);
    } catch (const std::bad_alloc&) {
        return false;
    }
    FreshImage fresh(w, h, image->pixelType);
    if (!fresh.image)
        return false;
    BmpIO writer;
    if (!writer.saveAsRGBBMP_start(w, h, cacheFile, bpp))
        return false;
    image->mode = modeBilinear;

    const _tmapping& m = *mapping;
    const double dh = h;
    const double area = double(w) * dh; // w x h in double: no 32-bit overflow
    bool linesOk = true;
    int written = 0;
    // Bottom row first: the reader stores the first line last.
    for (int R = h - 1; R >= 0 && linesOk; --R, ++written) {
        if (progress && written % 5 == 0)
            progress(int(int64_t(written) * 100 / h), 100);
        double x = m.x0 + double(m.x2 - m.x0) * R / dh;
        double y = m.y0 + double(m.y2 - m.y0) * R / dh;
        const double dx = (double(m.x1 - m.x0) * (h - R) + double(m.x3 - m.x2) * R) / area;
        const double dy = (double(m.y1 - m.y0) * (h - R) + double(m.y3 - m.y2) * R) / area;
        if (bpp == 8) {
            pixRGBA16* out = reinterpret_cast<pixRGBA16*>(line.get());
            for (int k = 0; k < w; ++k, x += dx, y += dy)
                image->remapPixel(x, y, out[k]);
        } else {
            pixRGBA8* out = reinterpret_cast<pixRGBA8*>(line.get());
            for (int k = 0; k < w; ++k, x += dx, y += dy)
                image->remapPixel(x, y, out[k]);
        }
        linesOk = writer.saveAsRGBBMP_nextline(line.get(), w);
    }
    if (!finishCache(writer, linesOk, cacheFile))
        return false;
    return readBack(image, fresh.image, cacheFile, nullptr, 0);
}

void tImageScale::resizeCopy(tbaseImageData* source, tbaseImageData* target)
{
    // Rows are copied by the target's pixel size; a different source pixel size would over-read.
    if (!source || !target || source == target || !source->rows || source->bytesPerPixel != target->bytesPerPixel)
        return;
    if (target->width != source->width || target->height != source->height || !target->hasPixels()) {
        target->freeMemory();
        target->setSize(source->width, source->height);
        target->init();
    }
    const size_t bytes = size_t(target->width) * size_t(target->bytesPerPixel);
    for (int r = 0; r < target->height; ++r)
        std::memcpy(target->rows[r], source->rows[r], bytes);
}

} // namespace cbl
