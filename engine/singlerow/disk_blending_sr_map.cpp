// The single-row mapping operations: level 0 of a section pyramid filled from a re-warped or an
// in-memory image along the render mapping, and an overlap's blend mask into a mask level.
#include "engine/singlerow/disk_blending_sr.h"

#include "engine/imaging/buffers/binary_image.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/parallel/compute_parallel.h"
#include "engine/imaging/stream/stream_image.h"
#include "engine/render/blending/seam_contours.h"
#include "engine/singlerow/overlap.h"
#include "engine/singlerow/panorama_recalc.h"

#include <algorithm>
#include <cstring>

namespace cbl::singlerow {

using VXRenderer::HeldRow;

// A single slot, because mapproc receives only two counts and no context that could carry a
// callback. map2pyramid overwrites it before its rows start; null means no reporting.
void (*_map_progfunc)(int, int) = nullptr;

namespace {

// Output row y of a mapping: the panorama point of its first pixel and the step per column;
// P(x, y) = start + x * step.
struct RowWalk {
    double x, y, dx, dy;
};

// Moves the start point down the left edge, from (x0, y0) to (x2, y2), and mixes the column steps
// of the top and bottom edges by row. With h = 100 and y = 25 the start lies a quarter of the way
// down, and the step is 75% of the top one plus 25% of the bottom one. Row h would be the bottom
// edge itself, so the last row, h - 1, stops one row short of it. Both sizes are divisors, so
// callers reject mappings smaller than 1 first.
RowWalk rowWalk(const _tmapping& m, int y, double offsetX, double offsetY)
{
    const double w = m.width, h = m.height;
    RowWalk r;
    r.x = y * (double(m.x2 - m.x0) / h) + m.x0 - offsetX;
    r.y = y * (double(m.y2 - m.y0) / h) + m.y0 - offsetY;
    r.dx = ((h - y) * (double(m.x1 - m.x0) / w) + y * (double(m.x3 - m.x2) / w)) / h;
    r.dy = ((h - y) * (double(m.y1 - m.y0) / w) + y * (double(m.y3 - m.y2) / w)) / h;
    return r;
}

// The first column whose point can lie inside (x >= 0 and y >= 0), at least 0.
int firstColumn(double x, double y, double dx, double dy)
{
    // Columns are skipped only if the start lies left of or above the image and the step leads
    // towards it; the 1e-5 floor keeps near-zero steps out of the division. For x = -10.5 and dx =
    // 2 the quotient 5.25 is cut to 5, where x is still -0.5, so the returned column may lie just
    // outside. The larger count wins because both coordinates have to be inside.
    const double kx = x < 0.0 && dx > 1e-5 ? -x / dx : 0.0;
    const double ky = y < 0.0 && dy > 1e-5 ? -y / dy : 0.0;
    const double k = std::max(double(int(kx)), ky);
    return std::max(k < 2147483647.0 ? int(k) : 2147483647, 0);
}

// The walk has left the image for good.
bool walkedOut(double x, double y, double dx, double dy, double maxX, double maxY)
{
    // Tests only the border each coordinate is heading for: a point still outside on the side it
    // comes from may enter later and must not end the row. A coordinate with step 0 decides
    // nothing.
    return (dx > 0.0 && x > maxX) || (dx < 0.0 && x < 0.0) || (dy > 0.0 && y > maxY) || (dy < 0.0 && y < 0.0);
}

inline void put(uint16_t* out, unsigned b, unsigned g, unsigned r, unsigned t, int shift)
{
    // Only the colours are shifted: 65535 with shift 1 becomes 32767, while the transparency keeps
    // its 16-bit scale.
    out[0] = uint16_t(b >> shift);
    out[1] = uint16_t(g >> shift);
    out[2] = uint16_t(r >> shift);
    out[3] = uint16_t(t);
}

} // namespace

void mapproc(int, int)
{
    // The counts are dropped: the callback learns that the loop is moving, not how far it is.
    if (_map_progfunc)
        _map_progfunc(-1, -1);
}

void mapline(int y, void* context)
{
    const _mapline_record& r = *static_cast<const _mapline_record*>(context);
    HeldRow row(r.level, y, false);
    if (!row.data())
        return;
    uint16_t* out = row.as<uint16_t>();
    const RowWalk walk = rowWalk(*r.mapping, y, r.positionX, r.positionY);
    const int width = std::min(r.width, r.level->width);
    const bool sixteen = r.rewarp->source->bytesPerPixel == 8;
    const unsigned char* lut = r.image->exposureLut;
    // Columns before the first one and after the break are not written here, so the level's
    // earlier content decides what stands outside the image.
    for (int k = firstColumn(walk.x, walk.y, walk.dx, walk.dy); k < width; ++k) {
        const double px = walk.x + k * walk.dx, py = walk.y + k * walk.dy;
        if (walkedOut(px, py, walk.dx, walk.dy, r.maxX, r.maxY))
            break;
        uint16_t* p = out + 4 * size_t(k);
        unsigned b, g, red, t;
        if (sixteen) {
            const uint64_t v = r.rewarp->rewarp_pixel_16(px, py);
            b = unsigned(v & 0xFFFF), g = unsigned((v >> 16) & 0xFFFF), red = unsigned((v >> 32) & 0xFFFF);
            t = unsigned(v >> 48);
            if (r.table)
                b = r.table[b], g = r.table[g], red = r.table[red];
        } else {
            const uint32_t v = r.rewarp->rewarp_pixel(px, py);
            // 8-bit colours go through the image's own exposureLut instead of r.table and are
            // widened, so both depths share the store below: a table result of 200 becomes 51200
            // and is stored as 25600.
            b = unsigned(lut[v & 0xFF]) << 8, g = unsigned(lut[(v >> 8) & 0xFF]) << 8;
            red = unsigned(lut[(v >> 16) & 0xFF]) << 8;
            t = (v >> 24) << 8;
        }
        // 65280 is 255 << 8, the value of a fully transparent 8-bit sample. From there on only the
        // transparency is stored and the colour words stay untouched; 254 << 8 = 65024 still gets
        // its colours.
        if (t < 65280)
            put(p, b, g, red, t, 1);
        else
            p[3] = uint16_t(t);
    }
}

void DiskBlendingSR::map2pyramid(PanoImage* image, StreamImage* level, _tmapping* mapping, const uint16_t* table,
                                 PanoramaRecalc* rewarp, void (*progressFn)(int, int))
{
    if (!image || !level || !mapping || !rewarp || !rewarp->record || !rewarp->source || mapping->width < 1 ||
        mapping->height < 1)
        return;
    _map_progfunc = progressFn;
    const double w = width, h = height;
    _mapline_record r;
    r.mapping = mapping;
    r.leftStepX = (mapping->x2 - mapping->x0) / h;
    r.leftStepY = (mapping->y2 - mapping->y0) / h;
    r.positionX = image->positionX;
    r.positionY = image->positionY;
    r.topStepX = (mapping->x1 - mapping->x0) / w;
    r.topStepY = (mapping->y1 - mapping->y0) / w;
    r.bottomStepX = (mapping->x3 - mapping->x2) / w;
    r.bottomStepY = (mapping->y3 - mapping->y2) / w;
    r.maxX = rewarp->record->width;
    r.maxY = image->height;
    r.width = mapping->width;
    r.height = mapping->height;
    r.table = table;
    r.rewarp = rewarp;
    r.image = image;
    r.level = level;
    const int rows = std::min({height, mapping->height, level->height});
    // The record lives on this stack frame and is shared by all rows, which only read it, so
    // forBlocks must not return before the last mapline call has ended.
    ComputeParallel::forBlocks(0, rows, 0, mapline, &r, mapproc, 100);
}

void DiskBlendingSR::map2pyramidSingle(PanoImage* image, StreamImage* level, _tmapping* mapping,
                                       tInterpolationMode mode, const uint16_t* table, bool halve)
{
    if (!image || !level || !mapping || !image->rows || mapping->width < 1 || mapping->height < 1)
        return;
    // The mode is set on the image itself and stays there after the call.
    image->mode = mode;
    const int shift = halve ? 1 : 0;
    const bool sixteen = image->bytesPerPixel == 8;
    const int width = std::min(mapping->width, level->width);
    const double maxX = image->width, maxY = image->height;
    for (int y = 0; y < std::min(mapping->height, level->height); ++y) {
        HeldRow row(level, y, false);
        uint16_t* out = row.as<uint16_t>();
        const RowWalk walk = rowWalk(*mapping, y, image->positionX, image->positionY);
        for (int k = firstColumn(walk.x, walk.y, walk.dx, walk.dy); k < width; ++k) {
            const double px = walk.x + k * walk.dx, py = walk.y + k * walk.dy;
            if (walkedOut(px, py, walk.dx, walk.dy, maxX, maxY))
                break;
            uint16_t* p = out + 4 * size_t(k);
            if (sixteen) {
                pixRGBA16 s;
                image->remapPixel<pixRGBA16>(px, py, s);
                // Here the whole pixel is left as it is, transparency included, whereas mapline
                // still stores the transparency.
                if (s.A >= 65280)
                    continue;
                const auto map = [&](uint16_t c) { return table ? table[c] : c; };
                put(p, map(s.B), map(s.G), map(s.R), s.A, shift);
            } else {
                pixRGBA8 s;
                image->remapPixel<pixRGBA8>(px, py, s);
                const unsigned char* lut = image->exposureLut;
                put(p, unsigned(lut[s.B]) << 8, unsigned(lut[s.G]) << 8, unsigned(lut[s.R]) << 8, unsigned(s.A) << 8,
                    shift);
            }
        }
    }
}

void DiskBlendingSR::mapBinary2Alpha(Overlap* overlap, StreamImage* maskLevel, _tmapping* mapping, bool invert,
                                     double scale)
{
    if (!overlap || !overlap->blendMask || !maskLevel || !mapping || mapping->height < 1 || mapping->width < 1 ||
        !overlap->leftImage || !overlap->rightImage)
        return;
    const BinaryImage& mask = *overlap->blendMask;
    const PanoImage& Lf = *overlap->leftImage;
    const PanoImage& Rt = *overlap->rightImage;
    // The overlap's top left corner in working-scale panorama coordinates. A left image at 100
    // with width 400 and an overlap of 80 gives 420. Vertically the common rows begin at the lower
    // of the two top edges, so only a positive offset moves the corner down.
    const double zoneX = double(Lf.positionX) + Lf.width - Rt.overlapWidth;
    const double zoneY = double(Lf.positionY) + std::max(0, Rt.verticalOffset);
    const int width = std::min(mapping->width, maskLevel->width);
    const uint8_t flip = invert ? 255 : 0;
    for (int y = 0; y < std::min(mapping->height, maskLevel->height); ++y) {
        const RowWalk walk = rowWalk(*mapping, y, 0.0, 0.0);
        const double column = walk.x * scale - zoneX, r0 = walk.y * scale - zoneY;
        const double dx = walk.dx * scale, dy = walk.dy * scale;
        HeldRow row(maskLevel, y, false);
        uint8_t* out = row.data();
        // Starts one column early, and for a walk to the right the break allows one column past
        // the overlap's width, so the values reach slightly beyond the overlap at both sides.
        for (int k = std::max(firstColumn(column, r0, dx, dy) - 1, 0); k < width; ++k) {
            const double c = column + k * dx, r = r0 + k * dy;
            if ((dx > 0.0 && c > overlap->width + 1) || (dx < 0.0 && c < 0.0) || (dy > 0.0 && r > overlap->height) ||
                (dy < 0.0 && r < 0.0))
                break;
            const double s = c - overlap->blendZoneStart;
            // Left of the blend zone the value is 255, right of it 0, and only between them is the
            // mask read. With a zone start of 10 and a mask width of 30, column 5 gives 255,
            // column 25 reads the mask at 15, and column 45 gives 0. The exclusive or with 255
            // then turns v into 255 - v.
            const uint8_t v = s < 0.0 ? 255 : s >= mask.width ? 0 : mask.getPixelD(s, r);
            out[k] = uint8_t(v ^ flip);
        }
    }
}

} // namespace cbl::singlerow
