/*
 * Fills the empty pixels of a panorama, either with a flat colour or with colours spread in from
 * the valid surroundings. For the second way inpaint picks the pixel type and inpaintAs copies the
 * image into a pyramid, reduces it level by level, gives the holes of the coarsest level the mean
 * colour and expands back down to full size. Only pixels that were empty are then copied back from
 * level 0. Level data is created and freed once for each direction, because the two use different
 * Laplace operations.
 */
#include "engine/render/blending/pano_inpaint.h"

#include "engine/imaging/host/pano_interface.h"
#include "engine/imaging/stream/stream_image.h"
#include "engine/render/blending/fmb_blend.h"
#include "engine/render/blending/fmb_pixels.h"
#include "engine/render/blending/seam_contours.h"

#include <algorithm>
#include <cstring>

namespace cbl {

using VXRenderer::FmbBlend;
using VXRenderer::FmbBlendHelpers;
using VXRenderer::FmbParams;
using VXRenderer::HeldRow;
using VXRenderer::PmdImage;
using VXRenderer::StreamImage;
namespace fmb = VXRenderer::fmb;

void PanoInpaint::fillColorRGBA16(StreamImage* image, pixRGBA16 colour)
{
    if (image)
        fillColorRGBA16(image, colour, 0, image->height);
}

void PanoInpaint::fillColorRGBA16(StreamImage* image, pixRGBA16 colour, int first, int end)
{
    if (!image || (image->pixelType != tPixelType::pixRGBA16 && image->pixelType != tPixelType::pixRGBA15))
        return;
    for (int y = std::max(first, 0); y < std::min(end, image->height); ++y) {
        HeldRow row(image, y, false);
        // Reports the row within the whole image, even when only a range of rows is filled, so
        // calls for successive ranges give one continuous progress.
        if (y % 5 == 0 && panoInterface.setProgress)
            panoInterface.setProgress(y, image->height);
        pixRGBA16* p = row.as<pixRGBA16>();
        if (!p)
            continue;
        // Empty means alpha of 65280 or more. pixRGBA15 rows are read through the same 16-bit
        // layout.
        for (int x = 0; x < image->width; ++x)
            if (p[x].A > 65279)
                p[x] = colour;
    }
}

int PanoInpaint::levelCount(int width, int height, bool wrap)
{
    if (width < 2 || height < 2)
        return 1;
    int k = 0, w = width, h = height;
    // Counts the halvings until a side gets too small, then adds two. For 100 by 50 without
    // wrapping the sizes are 50x25, 25x13, 13x7, 7x4 and 4x2, so k is 5 and the result 7. Wrapped
    // widths round down, others round up.
    while (h >= 3 && (wrap ? w >= 4 : w + 1 >= 4)) {
        ++k;
        w = wrap ? w / 2 : (w + 1) / 2;
        h = (h + 1) / 2;
    }
    return std::min(k + 2, 30);
}

namespace {

bool inpaintable(tPixelType type)
{
    return type == tPixelType::pixRGBA15 || type == tPixelType::pixRGBAHalf || type == tPixelType::pixRGBAFloat;
}

// The coarsest level's holes take the mean colour of its valid pixels, with the marker.
template <class P> void fillWithMean(StreamImage* level)
{
    float sum[3] = {0.0f, 0.0f, 0.0f};
    int64_t valid = 0, empty = 0;
    for (int y = 0; y < level->height; ++y) {
        HeldRow row(level, y, true);
        const P* p = row.as<const P>();
        for (int x = 0; x < level->width; ++x) {
            if (!fmb::Px<P>::valid(p[x])) {
                ++empty;
                continue;
            }
            ++valid;
            for (int c = 0; c < 3; ++c)
                sum[c] += fmb::Px<P>::colour(p[x], c);
        }
    }
    // Without valid pixels there is no mean (and the division would be by zero); without empty
    // ones there is nothing to fill.
    if (valid == 0 || empty == 0)
        return;
    P fill;
    if constexpr (std::is_same_v<P, pixRGBA15>) {
        // The cast drops the fraction: a sum of 11 over 4 pixels gives 11.5 / 4 = 2.875, stored as
        // 2.
        for (int c = 0; c < 3; ++c)
            fill.data()[c] = int16_t(int((double(sum[c]) + 0.5) / double(valid)));
        fill.A = int16_t(fmb::kMarker16);
    } else if constexpr (std::is_same_v<P, pixRGBAHalf>) {
        for (int c = 0; c < 3; ++c)
            fill.data()[c] = half(sum[c] / float(valid));
        fill.A = half(half::FromBits, fmb::kMarkerHalfBits);
    } else {
        for (int c = 0; c < 3; ++c)
            fill.data()[c] = sum[c] / float(valid);
        fill.A = fmb::kMarkerFloat;
    }
    for (int y = 0; y < level->height; ++y) {
        HeldRow row(level, y, false);
        P* p = row.as<P>();
        for (int x = 0; x < level->width; ++x)
            if (!fmb::Px<P>::valid(p[x]))
                p[x] = fill;
    }
}

template <class P> void copyBackHoles(StreamImage* image, StreamImage* level0)
{
    for (int y = 0; y < image->height; ++y) {
        HeldRow dst(image, y, false);
        HeldRow src(level0, y, true);
        P* d = dst.as<P>();
        const P* s = src.as<const P>();
        for (int x = 0; x < image->width; ++x)
            if (!fmb::Px<P>::valid(d[x]))
                d[x] = s[x];
    }
}

// The image must have the type P, since rows are copied as raw bytes and then read as P. The
// pyramid is allocated with the image's own pixel type for the same reason.
template <class P> void inpaintAs(StreamImage* image, VXRenderer::BlenderOptions& options, bool wrap)
{
    const int w = image->width, h = image->height;
    const int L = PanoInpaint::levelCount(w, h, wrap);
    PmdImage pyramid;
    FmbBlendHelpers::allocPyramid(&pyramid, L, w, h, image->pixelType, 0, wrap);
    const size_t rowBytes = size_t(w) * size_t(image->bytesPerPixel);
    for (int y = 0; y < h; ++y) {
        HeldRow src(image, y, true);
        HeldRow dst(pyramid[0], y, false);
        std::memcpy(dst.data(), src.data(), rowBytes);
    }

    _trect rect{0, 0, w, h};
    FmbParams params;
    FmbBlend::createLevelData(params, pyramid, pyramid, rect, L, VXRenderer::laplaceSubtract, wrap, options);
    // Striped, the rows go up in stripes, so that a stripe's blocks stay resident while every
    // column tile passes over them; the result is the same as in one range.
    params.fullLevels = true;
    // The range reaches past the last image row. With h = 1000, a region starting at row 0 and
    // stripes of 256, the calls cover 0-256, 256-512, 512-768 and 768-1004.
    const int first = std::max(0, params.levelData[0].region.top - 2), last = h + 4;
    // The lower limit of 1 keeps the loop advancing if the stripe height is zero or negative.
    const int step = options.striped ? std::max(options.stripeHeight, 1) : last - first;
    for (int v = first; v < last; v += step)
        FmbBlend::reduceExpandStripe(v, std::min(v + step, last), params, 0);
    FmbBlend::freeLevelData(params);

    // Has to sit between the two passes: the reduction must have produced the coarsest level, and
    // the expansion spreads its colours into the finer holes.
    fillWithMean<P>(pyramid.back());

    FmbBlend::createLevelData(params, pyramid, pyramid, rect, L, VXRenderer::laplaceFillAdd, wrap, options);
    // Each level starts two rows above its region, the same offset at which the loop below starts
    // for level L - 2.
    for (auto& record : params.levelData)
        record.doneRow = record.region.top - 2;
    // A pyramid of one level has nothing to expand; the mean fill has then already worked on level
    // 0.
    if (L >= 2) {
        const auto& top = params.levelData[size_t(L - 2)];
        const int v0 = top.region.top - 2, u = top.region.bottom + 4;
        const int s = options.striped ? std::max(options.stripeHeight, 1) : u - v0;
        bool stop = false;
        for (int v = v0; v < u && !stop; v += s)
            FmbBlend::expandStripeRek(v, std::min(u, v + s), params, L - 2, stop, options);
    }
    FmbBlend::freeLevelData(params);

    // Copying holes only keeps any rounding of the pyramid away from the valid pixels.
    copyBackHoles<P>(image, pyramid[0]);
    FmbBlendHelpers::freePyramid(pyramid);
}

} // namespace

void PanoInpaint::inpaint(StreamImage* image, VXRenderer::BlenderOptions& options, bool wrap)
{
    if (!image || !inpaintable(image->pixelType) || image->width < 1 || image->height < 1)
        return;
    switch (image->pixelType) {
    case tPixelType::pixRGBA15: inpaintAs<pixRGBA15>(image, options, wrap); break;
    case tPixelType::pixRGBAHalf: inpaintAs<pixRGBAHalf>(image, options, wrap); break;
    // Only pixRGBAFloat can arrive here, as inpaintable has turned away the other types.
    default: inpaintAs<pixRGBAFloat>(image, options, wrap); break;
    }
}

} // namespace cbl
