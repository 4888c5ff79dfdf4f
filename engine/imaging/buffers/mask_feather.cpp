/*
 * Turns distance from excluded pixels and the image border into graded alpha. With a bitmap,
 * apply() marks the excluded pixels, distanceTransform() fills a grid one cell larger on each side
 * than the image, and writeFeather() scales the distances into alpha. Without one, vignette()
 * computes alpha from the pixel position alone. The graded values stop short of the one for empty,
 * so a faint pixel stays distinct from a missing one.
 */
#include "engine/imaging/buffers/distance_transform.h"
#include "engine/imaging/buffers/mask.h"
#include "common/pixel_convert.h"
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace cbl {

namespace {

constexpr float kFar = 1e32f;
constexpr int kColumnBatch = 64; // columns gathered per pass, so image rows are read in long runs

// Squared distance of every cell of the (W + 2) x (H + 2) grid to the nearest 0 cell:
// 0 at empty pixels and on the frame around the image, far elsewhere. Columns first, read
// straight from the image in batches, then rows; returns the range of the row pass.
template <typename P>
void distanceTransform(const tbaseImageData& image, float* grid, int gw, int gh, float& minValue, float& maxValue)
{
    const int longest = std::max(gw, gh);
    // Column j of a batch lies in one piece at j * gh, as DT_1D() expects its input and output.
    std::vector<float> f(size_t(kColumnBatch) * gh), d(size_t(kColumnBatch) * gh);
    std::vector<int32_t> v(longest);
    std::vector<float> z(size_t(longest) + 1);
    VXRenderer::edt work;
    work.v = v.data();
    work.z = z.data();

    // The range after the column pass is of no use, because horizontal distances are not in it
    // yet.
    float ignoredMin = kFar, ignoredMax = -kFar;
    for (int c0 = 0; c0 < gw; c0 += kColumnBatch) {
        const int nc = std::min(kColumnBatch, gw - c0);
        for (int j = 0; j < nc; ++j) {
            f[size_t(j) * gh] = 0.0f;
            f[size_t(j) * gh + gh - 1] = 0.0f;
        }
        for (int y = 0; y < image.height; ++y) {
            const P* p = image.row<P>(y);
            for (int j = 0; j < nc; ++j) {
                const int cx = c0 + j;
                const bool frame = cx == 0 || cx == gw - 1;
                // Testing frame first keeps p[cx - 1] inside the row: cx = 0 and cx = gw - 1 have
                // no image pixel.
                f[size_t(j) * gh + y + 1] = !frame && isValid(p[cx - 1]) ? kFar : 0.0f;
            }
        }
        for (int j = 0; j < nc; ++j) {
            work.f = f.data() + size_t(j) * gh;
            work.d = d.data() + size_t(j) * gh;
            VXRenderer::NFT_2::DT_1D(gh, work, ignoredMin, ignoredMax);
        }
        for (int r = 0; r < gh; ++r) {
            float* dst = grid + size_t(r) * gw + c0;
            for (int j = 0; j < nc; ++j)
                dst[j] = d[size_t(j) * gh + r];
        }
    }

    minValue = kFar;
    maxValue = -kFar;
    std::vector<float> rowOut(gw);
    // Each row combines the column results: an empty pixel 3 columns and 4 rows away left 16 in
    // its column, and 9 + 16 = 25 is the squared distance.
    for (int r = 0; r < gh; ++r) {
        float* line = grid + size_t(r) * gw;
        work.f = line;
        work.d = rowOut.data();
        // DT_1D() still reads earlier inputs while it writes, so the result goes to rowOut and is
        // copied back.
        VXRenderer::NFT_2::DT_1D(gw, work, minValue, maxValue);
        std::copy(rowOut.begin(), rowOut.end(), line);
    }
}

inline double ramp(float cell, double minD, double range) { return (std::sqrt(double(cell)) - minD) / range; }

template <typename P>
void writeFeather(tbaseImageData& image, const float* grid, size_t gw, double minD, double range)
{
    for (int32_t y = 0; y < image.height; ++y) {
        P* p = image.row<P>(y);
        const float* cell = grid + (size_t(y) + 1) * gw + 1;
        for (int32_t x = 0; x < image.width; ++x) {
            if (!isValid(p[x]))
                continue; // empty pixels stay empty
            const double t = ramp(cell[x], minD, range);
            if constexpr (std::is_same_v<P, pixRGBA8>) {
                // Integer alpha falls with distance: t = 0.01 gives 251 and t = 1 gives 0. The
                // limit 254 stays below the 255 that means empty, as 65279 stays below 65280 at 16
                // bits.
                p[x].A = uint8_t(std::clamp((1.0 - t) * 254.0, 0.0, 254.0));
            } else if constexpr (std::is_same_v<P, pixRGBA16> || std::is_same_v<P, pixRGBA15>) {
                p[x].A = typename P::component_type(uint16_t(std::clamp((1.0 - t) * 65279.0, 0.0, 65279.0)));
            } else if constexpr (std::is_same_v<P, pixRGBAHalf>) {
                // Half and float alpha rise with distance; the lower limit keeps a valid pixel
                // above 0. A distance of 1 in a range of 600 gives 0.0017 and is raised to 1 /
                // 512.
                p[x].A = half(float(std::max(std::clamp(t, 0.0, 1.0), 1.0 / 512.0)));
            } else {
                p[x].A = float(std::max(std::clamp(t, 0.0, 1.0), 1.0 / 32768.0));
            }
        }
    }
}

template <typename P>
void feather(tbaseImageData& image)
{
    const int gw = image.width + 2, gh = image.height + 2;
    const std::unique_ptr<float[]> grid(new float[size_t(gw) * size_t(gh)]); // every cell is written
    float minValue = kFar, maxValue = -kFar;
    distanceTransform<P>(image, grid.get(), gw, gh, minValue, maxValue);

    double maxD = std::sqrt(double(maxValue));
    double minD = std::sqrt(double(minValue));
    const double w = image.width, h = image.height;
    const double hd = 0.5 * std::sqrt(w * w + h * h);
    // When the deepest pixel lies beyond 0.66 of the half diagonal, that half diagonal becomes the
    // scale. At 100 x 100 with nothing excluded maxD is 50, above 46.7, so the range becomes 70.7
    // and the centre gets 74 at 8 bits instead of 0.
    if (maxD > 0.66 * hd) {
        minD = 0.0;
        maxD = hd;
    }
    // If every pixel is empty, all distances are 0; skipping avoids a division by a zero range.
    if (minD >= 0.0 && maxD - minD > 0.0 && image.height > 0)
        writeFeather<P>(image, grid.get(), size_t(gw), minD, maxD - minD);
}

template <typename P>
void vignette(tbaseImageData& image)
{
    const float halfW = image.width / 2.0f, halfH = image.height / 2.0f;
    for (int32_t y = 0; y < image.height; ++y) {
        // v runs from -1 in the first row towards 1. On the middle row, u = 0.5 gives F = 1 - 0.75
        // = 0.25, or 63 at 8 bits.
        const float v = (y - halfH) / halfH;
        const float rowFactor = 1.0f - v * v;
        P* p = image.row<P>(y);
        for (int32_t x = 0; x < image.width; ++x) {
            const float u = (x - halfW) / halfW;
            const float F = 1.0f - (1.0f - u * u) * rowFactor; // 0 at the centre, 1 on the border
            if constexpr (std::is_same_v<P, pixRGBA8>)
                p[x].A = uint8_t(std::clamp(F * 254.0f, 0.0f, 254.0f));
            else if constexpr (std::is_same_v<P, pixRGBA16>)
                p[x].A = uint16_t(std::clamp(F * 65279.0f, 0.0f, 65279.0f));
            else if constexpr (std::is_same_v<P, pixRGBAHalf>)
                p[x].A = half(std::max(std::clamp(1.0f - F, 0.0f, 1.0f), 1.0f / 512.0f));
            else
                p[x].A = std::max(std::clamp(1.0f - F, 0.0f, 1.0f), 1.0f / 32768.0f);
        }
    }
}

} // namespace

void Mask::createAlphaBlendChannel(tbaseImageData* image) const
{
    if (!image || !image->rows || image->width <= 0 || image->height <= 0)
        return;
    if (bitmap) {
        // Must come first: feather() never sees the bitmap and finds excluded pixels through the
        // alpha written here.
        apply(image);
        switch (image->pixelType) {
        case tPixelType::pixRGBA8: feather<pixRGBA8>(*image); break;
        case tPixelType::pixRGBA16: feather<pixRGBA16>(*image); break;
        case tPixelType::pixRGBA15: feather<pixRGBA15>(*image); break;
        case tPixelType::pixRGBAHalf: feather<pixRGBAHalf>(*image); break;
        case tPixelType::pixRGBAFloat: feather<pixRGBAFloat>(*image); break;
        default: break; // no grid is defined for other layouts
        }
        return;
    }
    switch (image->pixelType) {
    case tPixelType::pixRGBA8: vignette<pixRGBA8>(*image); break;
    case tPixelType::pixRGBA16: vignette<pixRGBA16>(*image); break;
    case tPixelType::pixRGBAHalf: vignette<pixRGBAHalf>(*image); break;
    case tPixelType::pixRGBAFloat: vignette<pixRGBAFloat>(*image); break;
    default: break;
    }
}

} // namespace cbl
