// Rectangle conversions of Qt images and render destinations, one row per loop item.
#include "engine/imaging/color/color_management.h"

#include "engine/imaging/parallel/compute_parallel.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/imaging/destinations/render_destination.h"

#include <QImage>
#include <algorithm>

namespace cbl {

namespace {

struct RowContext {
    unsigned char* imageBits = nullptr; // Qt image rows, detached once before the loop
    qsizetype bytesPerLine = 0;
    RenderDestination* destination = nullptr;
    int width = 0;
    int height = 0;
    int bpp = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cmsHTRANSFORM transform = nullptr;
};

void convertRows(RowContext& c, bool parallel)
{
    c.x0 = std::clamp(c.x0, 0, c.width);
    c.x1 = std::clamp(c.x1, 0, c.width);
    c.y0 = std::clamp(c.y0, 0, c.height);
    c.y1 = std::clamp(c.y1, 0, c.height);
    // A stopped pool has no workers; a count of 0 would mean "ideal", so run serially.
    const int threads = parallel ? std::max(1, ThreadPool::pool.threadCount()) : 1;
    ComputeParallel::forInterleaved(c.y0, c.y1, threads, mt_display_transform_interleaved, &c, {}, -1);
}

} // namespace

void mt_display_transform_interleaved(int row, void* context)
{
    const auto& c = *static_cast<const RowContext*>(context);
    if (c.x0 >= c.x1)
        return;
    unsigned char* line = c.destination ? c.destination->getLine(row, false)
                                        : c.imageBits + static_cast<ptrdiff_t>(row) * c.bytesPerLine;
    if (line) {
        unsigned char* first = line + static_cast<size_t>(c.bpp) * static_cast<size_t>(c.x0);
        cmsDoTransform(c.transform, first, first, static_cast<cmsUInt32Number>(c.x1 - c.x0));
    }
    if (c.destination)
        c.destination->unlockLine(row);
}

void ColorManagement::applyDisplayTransform(void* transform, QImage* image, int x0, int y0, int x1, int y1,
                                            bool parallel)
{
    if (!cmsEnabled || !displayTransformEnabled || !transform || !image)
        return;
    // The transforms work on 4-byte pixels; other depths would be read past their rows.
    if (image->depth() != 32)
        return;
    RowContext c;
    // Workers must not call scanLine: each call would touch the image's shared state.
    c.imageBits = image->bits();
    c.bytesPerLine = image->bytesPerLine();
    c.width = image->width();
    c.height = image->height();
    c.bpp = 4;
    c.x0 = x0, c.y0 = y0, c.x1 = x1, c.y1 = y1;
    c.transform = transform;
    convertRows(c, parallel);
}

void ColorManagement::applyDisplayTransform(RenderDestination* destination, int width, int height, int x0, int y0,
                                            int x1, int y1, bool)
{
    if (!cmsEnabled || !displayTransformEnabled || !displayTransform || !destination || destination->bpp() != 4)
        return;
    RowContext c;
    c.destination = destination;
    c.width = width;
    c.height = height;
    c.bpp = 4;
    c.x0 = x0, c.y0 = y0, c.x1 = x1, c.y1 = y1;
    c.transform = displayTransform;
    convertRows(c, true);
}

void ColorManagement::applyTransform(void* transform, RenderDestination* destination, int width, int height, int x0,
                                     int y0, int x1, int y1, bool parallel)
{
    if (!transform || !destination)
        return;
    RowContext c;
    c.destination = destination;
    c.width = width;
    c.height = height;
    c.bpp = destination->bpp();
    c.x0 = x0, c.y0 = y0, c.x1 = x1, c.y1 = y1;
    c.transform = transform;
    convertRows(c, parallel);
}

} // namespace cbl
