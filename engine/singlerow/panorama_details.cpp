// The document-wide overlap steps: the parallel detail alignment of all overlaps, their
// parallel warp followed by the blends in order, and the limit that keeps neighbouring
// overlaps apart.
#include "engine/singlerow/panorama_single_row.h"

#include "engine/imaging/parallel/compute_parallel.h"
#include "engine/imaging/parallel/multithreading.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/singlerow/sr_host.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>

namespace cbl::singlerow {

namespace {

constexpr int kMaxWarpThreads = 4;

// One instance is shared by all workers. They change the overlaps and images through it, each at
// its own index, and success is the only member they write.
struct DetailsJob {
    InputImages* images;
    std::vector<Overlap*>* overlaps;
    const _panoconfig* settings;
    const std::vector<char*>* tiles;
    const std::vector<char*>* zones;
    std::atomic<bool> success{true};
};

struct WarpJob {
    std::vector<Overlap*>* overlaps;
    const _panoconfig* settings;
};

// Gives null for an index past the end, an empty entry or an image without a work image, so
// callers need a single test.
PanoImage* workingImage(InputImages& images, size_t i)
{
    return i < images.size() && images[i] ? images[i]->workImage : nullptr;
}

// Saved tiles of an overlap: n, then n records; only those inside the overlap are kept.
void takeSavedTiles(Overlap& o, const char* data)
{
    int32_t n = 0;
    // The records follow the four-byte count directly, so record 2 starts at 4 + 2 *
    // sizeof(_tileoffset). Copying with memcpy avoids any demand on the alignment of the data.
    std::memcpy(&n, data, 4);
    o.tiles.clear();
    for (int32_t k = 0; k < n; ++k) {
        _tileoffset t;
        std::memcpy(&t, data + 4 + size_t(k) * sizeof(_tileoffset), sizeof t);
        const _trect& r = t.rect;
        // Right and bottom are exclusive, so a tile may end exactly at the overlap's width or
        // height. Empty rectangles are dropped too.
        if (r.left >= 0 && r.left < r.right && r.right <= o.width && r.top >= 0 && r.top < r.bottom &&
            r.bottom <= o.height)
            o.tiles.push_back(t);
    }
    // The count comes from the tiles kept, not from the saved n, which may be larger.
    o.tileCount = int(o.tiles.size());
    o.tilesDone = 0;
}

void takeSavedZone(Overlap& o, const char* data)
{
    int32_t z[2];
    std::memcpy(z, data, sizeof z);
    // In an overlap 400 wide, a zone from 100 to 400 fits; one from 100 to 401 is replaced by the
    // full width.
    const bool fits = z[0] >= 0 && z[0] < z[1] && z[1] <= o.width;
    o.blendZoneStart = fits ? z[0] : 0;
    o.blendZoneEnd = fits ? z[1] : o.width;
}

const char* savedEntry(const std::vector<char*>* saved, int i)
{
    return saved && i >= 0 && size_t(i) < saved->size() ? (*saved)[size_t(i)] : nullptr;
}

} // namespace

// Fills only the first half of the bar, since the total is doubled. In WarpNBlendAll the blends
// take the second half.
void details_prog(int done, int total) { hostProgress(done, 2 * total); }

// Item i is the overlap between images i and i + 1, and the state of an overlap is kept in its
// right image.
void align_details_loop(int i, void* context)
{
    auto& job = *static_cast<DetailsJob*>(context);
    // After a failure, items not yet started return here, while those already running still
    // finish.
    if (!job.success.load())
        return;
    const char* T = savedEntry(job.tiles, i);
    const char* Z = savedEntry(job.zones, i);
    PanoImage* right = workingImage(*job.images, size_t(i) + 1);
    // This test comes before the saved data is used, so noDetailAlign also keeps saved tiles from
    // being taken over.
    if (job.settings->noDetailAlign || !right || right->overlapWidth == 0)
        return;
    Overlap* o = size_t(i) < job.overlaps->size() ? (*job.overlaps)[size_t(i)] : nullptr;
    if (!o) {
        std::lock_guard<std::mutex> lock(Multithreading::cs);
        job.success = false;
        return;
    }
    // Saved tiles replace present ones, and clearing blended lets the later warp and blend treat
    // this overlap again. A saved zone counts only together with saved tiles. Without saved data,
    // tiles that already exist are kept and only an empty list is aligned anew.
    if (T) {
        takeSavedTiles(*o, T);
        right->blended = false;
        if (Z)
            takeSavedZone(*o, Z);
    } else if (o->tiles.empty()) {
        o->alignDetails(false);
    }
}

// Warps one overlap without blending it. The strips are dropped because warpBoth has already
// written the pixels back, and its own progress is off because several items run at once.
void warp_loop(int i, void* context)
{
    auto& job = *static_cast<WarpJob*>(context);
    Overlap* o = size_t(i) < job.overlaps->size() ? (*job.overlaps)[size_t(i)] : nullptr;
    if (!o)
        return;
    o->seamBlending = job.settings->adaptive;
    if (!o->rightImage || o->rightImage->blended)
        return;
    o->warpBoth(false, true);
}

bool PanoramaSingleRow::AlignDetailsAll(std::vector<char*>* tileData, std::vector<char*>* blendZones)
{
    status->stitchState = 8;
    const int n = int(images.size());
    if (n < 2)
        return false;
    hostStatus(QT_TRANSLATE_NOOP("PanoramaSingleRow", "Details anpassen..."));
    // The job lives on this stack frame and its success is read right after forBlocks, so all
    // items must be done when that call returns.
    DetailsJob job;
    job.images = &images;
    job.overlaps = &overlaps;
    job.settings = &options->panoConfig;
    job.tiles = tileData;
    job.zones = blendZones;
    ComputeParallel::forBlocks(0, n - 1, 0, align_details_loop, &job, details_prog);
    return job.success.load();
}

// Works in two passes: parallel warps, then blends one after another. The blended flag is set only
// after the blend, so both passes pick the same overlaps.
bool PanoramaSingleRow::WarpNBlendAll(bool)
{
    status->stitchState = 9;
    const int count = int(images.size());
    if (count <= 1)
        return false;
    hostStatus(QT_TRANSLATE_NOOP("PanoramaSingleRow", "Überblenden..."));
    const int n = int(overlaps.size());
    // Every worker samples its images bilinearly; set here, so no worker writes the mode.
    for (InputImage* image : images)
        if (image && image->workImage)
            image->workImage->mode = modeBilinear;
    WarpJob job{&overlaps, &options->panoConfig};
    // Neighbouring overlaps share an image, and after a restore an overlap may reach past
    // the middle of its images: the even overlaps are warped first, then the odd ones.
    const int threads = std::min(kMaxWarpThreads, std::max(1, ThreadPool::pool.threadCount()));
    for (int parity = 0; parity < 2; ++parity) {
        // With n = 5 the even pass has 3 items (0, 2, 4) and the odd pass 2 (1, 3). The odd pass
        // reports from offset 3, so progress continues where the even one ended.
        const int items = (n - parity + 1) / 2;
        const int offset = parity == 0 ? 0 : (n + 1) / 2;
        if (items <= 0)
            continue;
        ComputeParallel::forBlocks(
            0, items, threads, [&](int k, void*) { warp_loop(2 * k + parity, &job); }, nullptr,
            [&](int done, int) { details_prog(offset + done, n); });
    }
    bool cancelled = false;
    for (int k = 0; k < n && !cancelled; ++k) {
        // The last blend, k = n - 1, reports 2 * n - 1 and so reaches the end of the scale.
        hostProgress(n + k, 2 * n - 1);
        Overlap* o = overlaps[size_t(k)];
        if (o) {
            o->seamBlending = options->panoConfig.adaptive;
            if (o->rightImage && !o->rightImage->blended) {
                // Only the blend is called here; WarpNBlend would warp the images a second time.
                o->multiband_overlap_blend();
                o->rightImage->blended = true;
            }
        }
        // Asked after each overlap, so a cancel lets the current blend finish. One that arrives
        // during the last blend still makes the result false.
        cancelled = hostCanceled();
    }
    hostClearProgress();
    return !cancelled;
}

// Trims both images of overlap i when they overlap by more than half of the narrower one. Clearing
// fullOverlap first makes this happen at most once until the flag is set again.
void PanoramaSingleRow::MaxOverlapCheck(int i)
{
    PanoImage* L = workingImage(images, size_t(std::max(i, 0)));
    PanoImage* R = i >= 0 ? workingImage(images, size_t(i) + 1) : nullptr;
    if (!L || !R || !R->fullOverlap)
        return;
    R->fullOverlap = false;
    const int c = R->overlapWidth;
    // Widths count with their cropped columns, so earlier trimming does not lower the limit.
    const int half = std::min(R->width + R->cropLeft + R->cropRight, L->width + L->cropLeft + L->cropRight) / 2;
    if (c <= half)
        return;
    // The excess is cut from each side. For an overlap of 1200 and a half of 1000, g is 200 and
    // 800 columns remain. If two such cuts exceed the overlap, a third is taken from each: 2000
    // with a half of 900 gives 666 and leaves 668.
    int g = c - half;
    if (c < 2 * g)
        g = c / 3;
    // At least one column of each image must remain. The overlap then shrinks by what was really
    // cut, which may be less than 2 * g.
    const int a = g < L->width ? g : L->width - 1;
    L->crop_right(a);
    const int b = g < R->width ? g : R->width - 1;
    R->crop_left(b);
    R->overlapWidth -= a + b;
}

} // namespace cbl::singlerow
