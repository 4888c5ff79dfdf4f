// The warp of both parts of one overlap half-way toward each other along the tiles'
// displacement field, the histograms of the warped strips, and the multi-band blend.
#include "engine/singlerow/overlap.h"

#include "engine/imaging/buffers/binary_image.h"
#include "engine/imaging/buffers/image_mem.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/singlerow/disk_blending_sr.h"
#include "engine/singlerow/sr_host.h"

#include <algorithm>
#include <cstring>

namespace cbl::singlerow {

namespace {

void zero(timageMem& map)
{
    // All zero bytes are also the float 0.0, so a cleared map means no displacement anywhere.
    for (uint32_t y = 0; y < map.height; ++y)
        std::memset(map.rows[y], 0, map.stride);
}

// Each map element is a pair of floats, x then y, added to the strip position plus the origin (ox,
// oy). With ox = 600, x = 10 and a displacement of 1.5, the source is sampled at column 611.5. The
// map needs at least as many rows and columns as the strip.
template <class P> void warpRows(PanoImage& source, PanoImage& strip, const timageMem& map, int ox, int oy, int H,
                                 bool progress, int reportBase)
{
    for (int y = 0; y < strip.height; ++y) {
        if (progress && y % 20 == 0)
            hostProgress(reportBase + y, 5 * H);
        const float* d = reinterpret_cast<const float*>(map.rows[y]);
        P* out = strip.row<P>(y);
        for (int x = 0; x < strip.width; ++x)
            source.remapPixel<P>(ox + x + double(d[2 * x]), oy + y + double(d[2 * x + 1]), out[x]);
    }
}

// Alpha of an empty pixel of the image's depth.
void makeEmpty(PanoImage& image, int row, int from, int to)
{
    // Columns are clipped to the image here, but the row is not, so the caller has to check it.
    for (int x = std::max(from, 0); x < std::min(to, image.width); ++x) {
        if (image.bytesPerPixel == 8)
            reinterpret_cast<uint16_t*>(image.rows[row])[4 * x + 3] = 0xFFFF;
        else
            image.rows[row][4 * x + 3] = 0xFF;
    }
}

} // namespace

// The result goes into the strip first and is copied back afterwards. Writing straight into the
// source would let later pixels sample ones that have already been moved.
void Overlap::warp_overlap(PanoImage* source, PanoImage* strip, timageMem* map, bool leftSide, bool progress)
{
    if (!source || !strip || !map || !source->rows || !strip->rows || !rightImage)
        return;
    const int ox = leftSide ? source->width - rightImage->overlapWidth : 0;
    const int oy = leftSide ? std::max(rightImage->verticalOffset, 0) : std::max(-rightImage->verticalOffset, 0);
    // The mode is written only if it differs. WarpNBlendAll sets it beforehand, so parallel
    // workers that share an image merely read it.
    if (source->mode != modeBilinear)
        source->mode = modeBilinear;
    // Progress runs on a scale of five overlap heights: the left warp reports from one height
    // onwards, the right warp from three.
    if (source->bytesPerPixel == 8)
        warpRows<pixRGBA16>(*source, *strip, *map, ox, oy, height, progress, leftSide ? height : 3 * height);
    else
        warpRows<pixRGBA8>(*source, *strip, *map, ox, oy, height, progress, leftSide ? height : 3 * height);
    const size_t bytes = size_t(strip->width) * size_t(strip->bytesPerPixel);
    // Rows that reach below the source are dropped, while a strip that does not fit in width is
    // not copied back at all.
    for (int y = 0; y < strip->height && oy + y < source->height; ++y)
        if (ox >= 0 && ox + strip->width <= source->width)
            std::memcpy(source->rows[oy + y] + size_t(ox) * size_t(source->bytesPerPixel), strip->rows[y], bytes);
}

void Overlap::do_overlapping_hist(PanoImage* left, PanoImage* right)
{
    // The counts are cleared before the strips are checked, so missing or mismatched strips leave
    // empty histograms instead of those of an earlier run.
    for (Histogram* h : {&leftWarpedHistogram, &rightWarpedHistogram})
        for (Histogram::Channel* c : {&h->red, &h->green, &h->blue, &h->grey})
            std::memset(c->count, 0, sizeof c->count);
    uint64_t n = 0;
    if (left && right && left->rows && right->rows && left->width == right->width && left->height == right->height &&
        left->bytesPerPixel == right->bytesPerPixel) {
        const bool sixteen = left->bytesPerPixel == 8;
        // High bytes of 16-bit pixels: the same 0 .. 255 bins.
        const auto at = [&](const PanoImage& image, int x, int y, int c) {
            return sixteen ? int(reinterpret_cast<const uint16_t*>(image.rows[y])[4 * x + c] >> 8)
                           : int(image.rows[y][4 * x + c]);
        };
        for (int y = 0; y < left->height; ++y)
            for (int x = 0; x < left->width; ++x) {
                // A pixel that is empty in either strip is left out of both, so the two histograms
                // describe the same positions and can share one total.
                if (at(*left, x, y, 3) == 255 || at(*right, x, y, 3) == 255)
                    continue;
                ++n;
                for (const auto& [image, h] : {std::pair<PanoImage*, Histogram*>{left, &leftWarpedHistogram},
                                               std::pair<PanoImage*, Histogram*>{right, &rightWarpedHistogram}}) {
                    const int b = at(*image, x, y, 0), g = at(*image, x, y, 1), r = at(*image, x, y, 2);
                    ++h->blue.count[b];
                    ++h->green.count[g];
                    ++h->red.count[r];
                    ++h->grey.count[(b + g + r) / 3];
                }
            }
    }
    // With no common pixel the total is still 1, which keeps a division by it defined.
    leftWarpedHistogram.total = rightWarpedHistogram.total = std::max<uint64_t>(n, 1);
}

// Both images are changed in place, and the strips returned are extra copies owned by the caller.
// If an image or the extent is missing, both strip pointers stay null and nothing is warped.
Overlap::Strips Overlap::warpBoth(bool progress, bool histograms)
{
    Strips strips;
    if (!leftImage || !rightImage || width < 1 || height < 1)
        return strips;
    timageMem map(unsigned(width), unsigned(height), 8);
    strips.left.reset(new PanoImage(width, height, leftImage->pixelType));
    strips.right.reset(new PanoImage(width, height, rightImage->pixelType));
    zero(map);
    tile_warp(&map, true, progress);
    warp_overlap(leftImage, strips.left.get(), &map, true, progress);
    // One map serves both sides in turn. The left warp must be finished before the map is cleared
    // and filled for the right side.
    zero(map);
    tile_warp(&map, false, progress);
    warp_overlap(rightImage, strips.right.get(), &map, false, progress);
    if (histograms)
        do_overlapping_hist(strips.left.get(), strips.right.get());
    return strips;
}

VXRenderer::BlenderOptions Overlap::blendOptions(bool seamBlending, int zoneWidth)
{
    VXRenderer::BlenderOptions o;
    // Seams are optimised only in a zone wider than 24 columns: 24 leaves it off, 25 turns it on
    // if seamBlending is set.
    o.optimizeSeams = seamBlending && zoneWidth > 24;
    o.batching = true;
    o.batchSize = 10000;
    o.pixelType = tPixelType::pixRGBA15;
    o.approximateMapping = false;
    o.inpaintMethod = inpaintFillColour;
    std::fill(o.fillColour, o.fillColour + 4, uint16_t(0));
    o.colorManagement = nullptr;
    o.minLevelSize = 20;
    o.strictWeights = false;
    o.preloaded = false;
    o.striped = true;
    o.stripeHeight = 64;
    o.poleRows = true;
    o.poleSmoothing = true;
    return o;
}

void Overlap::multiband_overlap_blend()
{
    if (!leftImage || !rightImage || !leftImage->rows || !rightImage->rows || width < 1 || height < 1)
        return;
    // The end is clamped before the zone is tested. In an overlap 400 wide, 50 to 900 becomes 50
    // to 400, while 500 to 900 becomes 500 to 400 and is then replaced by 0 to 400.
    blendZoneEnd = std::min(blendZoneEnd, width);
    // A zone from a project file or an edit that does not fit the overlap blends all of it.
    if (blendZoneStart < 0 || blendZoneStart >= blendZoneEnd) {
        blendZoneStart = 0;
        blendZoneEnd = width;
    }
    const int D = rightImage->verticalOffset;
    const int leftTop = std::max(D, 0), rightTop = std::max(-D, 0);
    const int ow = rightImage->overlapWidth;
    const int base = leftImage->width - ow;
    // Both rectangles cover the same zone, each in the coordinates of its own image, and therefore
    // have equal size.
    _trect lr{base + blendZoneStart, leftTop, base + blendZoneEnd, leftTop + height};
    _trect rr{blendZoneStart, rightTop, blendZoneEnd, rightTop + height};
    VXRenderer::BlenderOptions options = blendOptions(seamBlending, blendZoneEnd - blendZoneStart);
    {
        DiskBlendingSR blender(leftImage, rightImage, &lr, &rr, options);
        // The overlap owns its mask, so the previous one is freed before the pointer is replaced.
        delete blendMask;
        blendMask = blender.overlapBlend();
    }
    // Outside the zone each column is left to one image. With width 400 and a zone from 100 to
    // 300, the right image is emptied in columns 0 to 99 and the left one in the last 100 columns
    // of its overlap. This must follow the blend, which takes both images as input.
    for (int y = 0; y < height; ++y) {
        if (rightTop + y < rightImage->height)
            makeEmpty(*rightImage, rightTop + y, 0, blendZoneStart);
        if (leftTop + y < leftImage->height)
            makeEmpty(*leftImage, leftTop + y, base + blendZoneEnd, base + width);
    }
}

void Overlap::WarpNBlend(bool)
{
    // The warp overwrites the images, so a second run would displace them again. The blended flag
    // makes repeated calls do nothing until it is cleared.
    if (!rightImage || rightImage->blended)
        return;
    // The returned strips are dropped at once, since the warped pixels are already in the images
    // that the blend uses.
    warpBoth(true, true);
    multiband_overlap_blend();
    rightImage->blended = true;
}

} // namespace cbl::singlerow
