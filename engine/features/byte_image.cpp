/*
 * Resizes, pads, blurs and dilates 8-bit single-channel images stored row by row without gaps
 * between rows. Operations that return an image hand the caller a new object to delete; until then
 * a unique_ptr holds it, so an exception frees it. gauss5x5 works in place, and maximumFilter1x1
 * both returns a result and changes its own image. Bad sizes are reported as std::bad_alloc, like
 * a shortage of memory.
 */
#include "engine/features/byte_image.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <vector>

namespace cbl::VXDetection {

namespace {

// A side of 0 counts as 1, so an image has at least one pixel. The product is formed in 64 bits:
// 50000 x 50000 is 2500000000, above the int32_t maximum, and is refused instead of wrapping.
size_t pixelCount(int32_t w, int32_t h)
{
    if (w < 0 || h < 0)
        throw std::bad_alloc();
    const uint64_t n = uint64_t(std::max(w, 1)) * uint64_t(std::max(h, 1));
    if (n > uint64_t(std::numeric_limits<int32_t>::max()))
        throw std::bad_alloc();
    return size_t(n);
}

} // namespace

// Only the first pixel is cleared; whoever creates an image must fill the rest before reading it.
byteImage::byteImage(int32_t w, int32_t h)
    : data(new unsigned char[pixelCount(w, h)]), width(std::max(w, 1)), height(std::max(h, 1))
{
    data[0] = 0;
}

byteImage* byteImage::resize(int w, int h) const
{
    auto out = std::make_unique<byteImage>(w, h);
    const size_t n = size_t(out->width) * size_t(out->height);
    if (w == 0 || h == 0) {
        std::memset(out->data, 0, n);
        return out.release();
    }
    const float sx = float(width) / float(w), sy = float(height) / float(h);
    // Lines up pixel centres when shrinking: from 100 to 50 columns sx is 2 and ox 0.5, so column
    // 0 lies halfway between source columns 0 and 1. When enlarging the offset would be negative
    // and is held at 0.
    const float ox = std::max(sx * 0.5f - 0.5f, 0.0f), oy = std::max(sy * 0.5f - 0.5f, 0.0f);
    for (int i = 0; i < h; ++i) {
        unsigned char* dst = out->data + size_t(i) * size_t(w);
        const float fy = float(i) * sy + oy;
        const int r = int(fy);
        // By the formula the position stays below height, so this catches only float rounding at
        // the far edge; such rows become 0.
        if (r < 0 || r >= height) {
            std::memset(dst, 0, size_t(w));
            continue;
        }
        const float fr = fy - float(r);
        const unsigned char* p0 = data + size_t(r) * size_t(width);
        const unsigned char* p1 = r < height - 1 ? p0 + width : p0;
        const double wr = 1.0 - double(fr);
        for (int j = 0; j < w; ++j) {
            const float fx = float(j) * sx + ox;
            const int c = int(fx);
            if (c < 0 || c >= width) {
                dst[j] = 0;
                continue;
            }
            const float fc = fx - float(c);
            const int c1 = c < width - 1 ? c + 1 : c;
            const float fcr = fc * fr;
            // The four weights are the products of fc or 1 - fc with fr or 1 - fr and add up to 1.
            // Changing the mix of float and double can tip a value at a rounding boundary. In the
            // default rounding mode nearbyint takes ties to even: 10.5 becomes 10.
            const float v = float(p1[c1]) * fc * fr + float(p1[c]) * (fr - fcr) + float(p0[c1]) * (fc - fcr) +
                            float(double(p0[c]) * ((1.0 - double(fc)) * wr));
            dst[j] = static_cast<unsigned char>(std::clamp(std::nearbyint(v), 0.0f, 255.0f));
        }
    }
    return out.release();
}

// Surrounds the image with n mirrored pixels on each side. A row a b c d with n = 2 becomes b a a
// b c d c b: the left side starts from the edge pixel, the right side from its neighbour. A
// negative n gives a plain copy.
byteImage* byteImage::makeBorder101(int n) const
{
    n = std::max(n, 0);
    // 64-bit sums, since width + 2 * n can exceed int; the constructor then checks the pixel
    // count.
    const int64_t W = int64_t(width) + 2 * int64_t(n), H = int64_t(height) + 2 * int64_t(n);
    if (W > std::numeric_limits<int32_t>::max() || H > std::numeric_limits<int32_t>::max())
        throw std::bad_alloc();
    auto out = std::make_unique<byteImage>(int32_t(W), int32_t(H));
    const size_t stride = size_t(W);
    auto row = [&](int64_t y) { return out->data + size_t(y) * stride; };
    for (int y = 0; y < height; ++y) {
        const unsigned char* src = data + size_t(y) * size_t(width);
        unsigned char* dst = row(y + n);
        for (int k = 0; k < n; ++k) {
            const int s = n - 1 - k;
            dst[k] = s < width ? src[s] : 0;
        }
        std::memcpy(dst + n, src, size_t(width));
        unsigned char* right = dst + n + width;
        for (int t = 0; t < n; ++t) {
            const int s = width - 2 - t;
            right[t] = s > 0 ? src[s] : 0;
        }
    }
    // Copies whole padded rows, so the corners take the side columns filled above; this loop must
    // come second. With height 4 and n = 2, rows 0 and 1 come from rows 3 and 2, rows 6 and 7 from
    // rows 4 and 3. Sources outside the image rows give 0.
    for (int t = 0; t < n; ++t) {
        const int64_t top = 2 * int64_t(n) - 1 - t;
        if (top < int64_t(n) + height)
            std::memcpy(row(t), row(top), stride);
        else
            std::memset(row(t), 0, stride);
        const int64_t bottom = int64_t(height) - 1 + t;
        if (bottom >= n)
            std::memcpy(row(H - 1 - t), row(bottom), stride);
        else
            std::memset(row(H - 1 - t), 0, stride);
    }
    return out.release();
}

// Both passes are cascades of four pairwise sums (1 1)^4 = 1 4 6 4 1: no multiplications.
void byteImage::gauss5x5(byteImage* img)
{
    if (!img || !img->data || img->width < 1 || img->height < 1)
        throw std::bad_alloc();
    const int w = img->width, h = img->height;
    // One horizontal row and the three vertical cascade stages plus the previous input row.
    std::vector<int32_t> buf(size_t(w) * 5, 0);
    int32_t* hrow = buf.data();
    int32_t* a0 = hrow + w;
    int32_t* a1 = a0 + w;
    int32_t* a2 = a1 + w;
    int32_t* a3 = a2 + w;
    // Two extra rounds with zero rows push the last two image rows out of the cascade, whose
    // results lag two rows behind its input.
    for (int y = 0; y < h + 2; ++y) {
        if (y < h) {
            const unsigned char* src = img->data + size_t(y) * size_t(w);
            int32_t p0 = 0, p1 = 0, p2 = 0, p3 = 0;
            auto step = [&](int32_t v) {
                const int32_t l1 = v + p0;
                p0 = v;
                const int32_t l2 = l1 + p1;
                p1 = l1;
                const int32_t l3 = l2 + p2;
                p2 = l2;
                const int32_t l4 = l3 + p3;
                p3 = l3;
                return l4;
            };
            // The sum ending at x is centred on x - 2.
            const int lead = std::min(w, 2);
            for (int x = 0; x < lead; ++x)
                step(src[x]);
            for (int x = lead; x < w; ++x)
                hrow[x - 2] = step(src[x]);
            // Two zeros flush the last columns in the same way. The test on x matters for width 1,
            // where the first flushed sum belongs to no column.
            for (int x = w; x < w + 2; ++x) {
                const int32_t v = step(0);
                if (x >= 2)
                    hrow[x - 2] = v;
            }
        } else {
            std::fill(hrow, hrow + w, 0);
        }
        // Row y - 2 is overwritten only after row y has been read into hrow, so the blur needs no
        // second image.
        unsigned char* dst = y >= 2 ? img->data + size_t(y - 2) * size_t(w) : nullptr;
        for (int x = 0; x < w; ++x) {
            const int32_t v = hrow[x];
            const int32_t l1 = v + a0[x];
            a0[x] = v;
            const int32_t l2 = l1 + a1[x];
            a1[x] = l1;
            const int32_t l3 = l2 + a2[x];
            a2[x] = l2;
            const int32_t l4 = l3 + a3[x];
            a3[x] = l3;
            // The weights of both passes total 16 * 16 = 256, so adding 128 and shifting by 8
            // rounds, and 255 stays 255 without clamping. Pixels outside count as 0, which darkens
            // the border: in a flat image of 100, at least 3 x 3, a corner becomes 47.
            if (dst)
                dst[x] = static_cast<unsigned char>((l4 + 128) >> 8);
        }
    }
}

// Computes the maximum over each pixel and its eight neighbours, as a row pass followed by a
// column pass; at the border only existing neighbours count. A row 1 5 2 0 becomes 5 5 5 2 in the
// first pass.
byteImage* byteImage::maximumFilter1x1()
{
    auto out = std::make_unique<byteImage>(width, height);
    const int w = width, h = height;
    for (int y = 0; y < h; ++y) {
        const unsigned char* s = data + size_t(y) * size_t(w);
        unsigned char* r = out->data + size_t(y) * size_t(w);
        if (w == 1) {
            r[0] = s[0];
            continue;
        }
        r[0] = std::max(s[0], s[1]);
        for (int x = 1; x < w - 1; ++x)
            r[x] = std::max(std::max(s[x - 1], s[x]), s[x + 1]);
        r[w - 1] = std::max(s[w - 2], s[w - 1]);
    }
    const size_t n = size_t(w) * size_t(h);
    // The column pass reads the row maxima from data while it writes to out, so neighbouring rows
    // are still unchanged when needed. Afterwards this image holds the row maxima, not its former
    // pixels.
    std::memcpy(data, out->data, n);
    if (h == 1)
        return out.release();
    auto rowMax = [w](unsigned char* r, const unsigned char* a, const unsigned char* b) {
        for (int x = 0; x < w; ++x)
            r[x] = std::max(a[x], b[x]);
    };
    // The first and last rows have one vertical neighbour each. With two rows both calls compare
    // the same pair and the loop between them does not run.
    rowMax(out->data, data, data + w);
    for (int y = 1; y < h - 1; ++y) {
        const unsigned char* above = data + size_t(y - 1) * size_t(w);
        unsigned char* r = out->data + size_t(y) * size_t(w);
        for (int x = 0; x < w; ++x)
            r[x] = std::max(std::max(above[x], above[x + w]), above[x + 2 * w]);
    }
    rowMax(out->data + size_t(h - 1) * size_t(w), data + size_t(h - 2) * size_t(w), data + size_t(h - 1) * size_t(w));
    return out.release();
}

} // namespace cbl::VXDetection
