/*
 * Samples an image section into a 32-bit paint buffer in two stages. placePreviewImage turns zoom
 * and scroll into a clamped window rectangle and a source start position; compositePreview8 or
 * compositePreview16 then checks the pixel size and runs one shared loop with the matching reader.
 * The fourth byte of each destination pixel carries state from one call to the next, so
 * fillPreviewBackground has to mark the area before the first image is composited, and the order
 * of the images decides what is seen where they overlap.
 */
#include "app/views/preview_compositing.h"

#include "engine/imaging/destinations/render_destination.h"
#include "engine/imaging/editing/pano_image.h"

#include <algorithm>
#include <cmath>

namespace cbl {

namespace {

struct Rgbt {
    uint32_t b, g, r, t;
};

struct Read8 {
    static constexpr int bytes = 4;
    static Rgbt at(const unsigned char* p) { return {p[0], p[1], p[2], p[3]}; }
};

// Drops the low byte of each channel, so 0xFF00 to 0xFFFF in the fourth channel all read as 255
// and count as "nothing there".
struct Read16 {
    static constexpr int bytes = 8;
    static Rgbt at(const unsigned char* p)
    {
        const auto* c = reinterpret_cast<const uint16_t*>(p);
        return {uint32_t(c[0] >> 8), uint32_t(c[1] >> 8), uint32_t(c[2] >> 8), uint32_t(c[3] >> 8)};
    }
};

// Each component must already be at most 255; a larger value would spill into the next channel.
inline uint32_t pack(uint32_t b, uint32_t g, uint32_t r, uint32_t t) { return b | g << 8 | r << 16 | t << 24; }

template <class Read>
void composite(const _PREVUPDATEINFO& in, uint32_t background, RenderDestination* target)
{
    const uint32_t marked = (background & 0xFFFFFFu) | 0xFF000000u;
    QImage* image = in.dest;
    if (!target && (!image || image->depth() != 32))
        return;
    const int width = target ? target->width() : image->width();
    const int height = target ? target->height() : image->height();
    const int x0 = std::max(in.x0, 0), x1 = std::min(in.x1, width);
    const int y0 = std::max(in.y0, 0), y1 = std::min(in.y1, height);
    if (x0 >= x1 || y0 >= y1)
        return;
    // A row pointer from target may be null; such a row is skipped, in the fill below as well as
    // in the sampling loop.
    auto rowOf = [&](int y) {
        return reinterpret_cast<uint32_t*>(target ? target->getLine(y, true) : image->scanLine(y));
    };
    const PanoImage* src = in.source;
    if (!src || !src->hasPixels() || !src->rows) {
        for (int y = y0; y < y1; ++y)
            if (uint32_t* d = rowOf(y))
                std::fill(d + x0, d + x1, marked);
        return;
    }
    const unsigned char* t1 = in.lutImage ? in.lutImage->exposureLut : src->exposureLut;
    // Without a next image both tables are the same, and mixing them then gives back the plain
    // table value.
    const unsigned char* t2 = in.nextLutImage ? in.nextLutImage->exposureLut : t1;
    const uint32_t bgB = background & 0xFF, bgG = background >> 8 & 0xFF, bgR = background >> 16 & 0xFF;
    // Columns and rows before the rectangle's clipped start still count for the positions.
    const int64_t firstX = in.srcX + int64_t(x0 - in.x0) * in.step;
    for (int y = y0; y < y1; ++y) {
        uint32_t* d = rowOf(y);
        if (!d)
            continue;
        // With in.y0 = -3, srcY = 0 and step 8192, window row 0 starts at 3 * 8192 = 24576, which
        // is source row 6.
        const int64_t sy = in.srcY + int64_t(y - in.y0) * in.step;
        const int64_t row = sy >> 12;
        // The row is checked against the stated section height and the image's real height before
        // rows is indexed. A null s turns the whole window row into background.
        const unsigned char* s = sy < 0 || row >= in.srcHeight || row >= src->height ? nullptr : src->rows[row];
        int64_t sx = firstX;
        for (int x = x0; x < x1; ++x, sx += in.step) {
            const int64_t column = sx >> 12;
            if (!s || sx < 0 || column >= in.srcWidth || column >= src->width) {
                d[x] = marked;
                continue;
            }
            Rgbt c = Read::at(s + column * Read::bytes);
            // An empty source pixel takes the background colour unchanged by the tables. It is
            // stored with marker 255 over background and ignored over anything already painted.
            if (c.t == 255) {
                c.b = bgB, c.g = bgG, c.r = bgR;
            } else if (in.useLut) {
                // The source transparency is the weight of the next image's table, so the exposure
                // slides from one image to the next. With c.t = 51 and table values 100 and 200
                // the result is (100 * 204 + 200 * 51 + 127) / 255 = 120.
                if (in.blendLuts && c.t != 0) {
                    const uint32_t k = 255 - c.t;
                    c.b = (t1[c.b] * k + t2[c.b] * c.t + 127) / 255;
                    c.g = (t1[c.g] * k + t2[c.g] * c.t + 127) / 255;
                    c.r = (t1[c.r] * k + t2[c.r] * c.t + 127) / 255;
                } else {
                    c.b = t1[c.b], c.g = t1[c.g], c.r = t1[c.r];
                }
            }
            const uint32_t p = d[x];
            const uint32_t td = p >> 24;
            // The first image to reach a pixel leaves its transparency there, which decides how a
            // later image combines with it.
            if (td == 255) {
                d[x] = pack(c.b, c.g, c.r, c.t);
            } else if (in.keepPainted || c.t == 255) {
                continue;
            } else if (c.t == 0 && td == 0) {
                // Two fully opaque images are averaged, rounding down: 100 and 201 give 150.
                d[x] = pack((c.b + (p & 0xFF)) >> 1, (c.g + (p >> 8 & 0xFF)) >> 1, (c.r + (p >> 16 & 0xFF)) >> 1, 0);
            } else {
                // The new pixel is weighted by its own opacity: 100 with transparency 51 over 200
                // gives 120. An opaque pixel over a partly transparent one replaces it. The result
                // is marked opaque, so the next opaque image is averaged with it.
                const uint32_t k = 255 - c.t;
                d[x] = pack((c.b * k + (p & 0xFF) * c.t + 127) / 255, (c.g * k + (p >> 8 & 0xFF) * c.t + 127) / 255,
                            (c.r * k + (p >> 16 & 0xFF) * c.t + 127) / 255, 0);
            }
        }
    }
}

} // namespace

// The division truncates: z = -2 gives 1365, not 1365.33.
int64_t previewStep(int z) { return z > 0 ? int64_t(4096) * (z + 1) : z < 0 ? 4096 / (1 - int64_t(z)) : 4096; }

int64_t previewScrollToPanorama(int64_t scroll, int z)
{
    return z > 0 ? scroll * (z + 1) : z < 0 ? scroll / (1 - int64_t(z)) : scroll;
}

bool placePreviewImage(_PREVUPDATEINFO& info, int z, int64_t x, int64_t y, int64_t width, int64_t height, int hs,
                       int vs, int left, int top, int right, int bottom)
{
    // The image's corner relative to the window's origin, still in panorama pixels; it is negative
    // when scrolled past.
    const int64_t px = x - previewScrollToPanorama(hs, z), py = y - previewScrollToPanorama(vs, z);
    auto mapInt = [z](int64_t v) { return z > 0 ? v / (z + 1) : z < 0 ? v * (1 - int64_t(z)) : v; };
    auto mapDouble = [z](double v) { return z > 0 ? v / (z + 1) : z < 0 ? v * (1 - z) : v; };
    // Only the columns are tested here. An image wholly above or below passes, but clamping gives
    // it y0 == y1 and the compositing loop drops the empty rectangle.
    if (left > mapInt(px + width) || right < mapInt(px))
        return false;
    const double sl = mapDouble(double(px)), st = mapDouble(double(py));
    const double l = std::clamp(sl, double(left), double(right)), t = std::clamp(st, double(top), double(bottom));
    const double r = std::clamp(mapDouble(double(px + width)), double(left), double(right));
    const double b = std::clamp(mapDouble(double(py + height)), double(top), double(bottom));
    // The part cut off at the window's edge becomes the source offset. With z = 1, x = 0 and a
    // scroll of 50, sl is -50 and l is 0, so srcX is 50 * 8192 and sampling starts at column 100.
    info.srcX = int64_t(std::trunc((l - sl) * double(info.step) + 0.5));
    info.srcY = int64_t(std::trunc((t - st) * double(info.step) + 0.5));
    info.x0 = int32_t(std::trunc(l + 0.5));
    info.y0 = int32_t(std::trunc(t + 0.5));
    info.x1 = int32_t(std::trunc(r + 0.5));
    info.y1 = int32_t(std::trunc(b + 0.5));
    return true;
}

void compositePreview8(const _PREVUPDATEINFO& info, uint32_t background, RenderDestination* target)
{
    // Pixels of another size would be read with the wrong stride, so they are refused. A source
    // without pixels passes on purpose, because the loop then fills the rectangle with background.
    if (info.source && info.source->hasPixels() && info.source->bytesPerPixel != 4)
        return;
    composite<Read8>(info, background, target);
}

void compositePreview16(const _PREVUPDATEINFO& info, uint32_t background, RenderDestination* target)
{
    if (info.source && info.source->hasPixels() && info.source->bytesPerPixel != 8)
        return;
    composite<Read16>(info, background, target);
}

void fillPreviewBackground(QImage* image, int x0, int y0, int x1, int y1, uint32_t background)
{
    if (!image || image->depth() != 32)
        return;
    x0 = std::max(x0, 0), y0 = std::max(y0, 0);
    x1 = std::min(x1, image->width()), y1 = std::min(y1, image->height());
    const uint32_t marked = (background & 0xFFFFFFu) | 0xFF000000u;
    for (int y = y0; y < y1; ++y) {
        auto* d = reinterpret_cast<uint32_t*>(image->scanLine(y));
        // Clipping can leave x1 below x0; the second max turns that into an empty range instead of
        // a reversed one.
        std::fill(d + std::max(0, x0), d + std::max(x0, x1), marked);
    }
}

} // namespace cbl
