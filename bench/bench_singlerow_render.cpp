// Single-row render figures: the re-warp mapping of a 6000 x 4000 source at working scale 0.25
// with a detail field into a level (output megapixels/s, one worker and all), and the blend of
// a 400 x 3000 overlap strip (ms and bytes swapped); peak memory after each.
#include "bench/bench_support.h"
#include "engine/imaging/buffers/binary_image.h"
#include "engine/imaging/buffers/image_mem.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/imaging/stream/stream_image.h"
#include "engine/render/blending/seam_contours.h"
#include "engine/singlerow/disk_blending_sr.h"
#include "engine/singlerow/overlap.h"
#include "engine/singlerow/panorama_recalc.h"
#include "engine/singlerow/panorama_single_row.h"
#include "engine/singlerow/singlerow_tables.h"
#include "engine/singlerow/sr_plane_projection.h"
#include "platform/system/private_folder.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

using namespace cbl;
using namespace cbl::singlerow;
using VXRenderer::DiskStreamImgManager;
using VXRenderer::StreamImage;

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// The first channel swings between 28 and 228. The next two are ramps cut to the low 8 bits, so
// they jump: x = 200, y = 30 gives 260, stored as 4. The seed makes the images differ.
void paint(PanoImage& image, int seed)
{
    for (int y = 0; y < image.height; ++y) {
        uint8_t* p = image.rows[y];
        for (int x = 0; x < image.width; ++x, p += 4) {
            p[0] = uint8_t(128 + 100 * std::sin(x * 0.013 + seed));
            p[1] = uint8_t((x + 2 * y) & 255);
            p[2] = uint8_t((3 * x + y + seed * 50) & 255);
            p[3] = 0;
        }
    }
}

// Builds by hand what the re-warp of one image needs (document, overlap, detail field, projection,
// record) and then times map2pyramid alone.
void mapping()
{
    constexpr int kW = 6000, kH = 4000;
    constexpr double kScale = 0.25;
    PanoramaStatus status;
    PanoramaOptions options;
    PanoramaMetadata metadata;
    // Set before the document is built from these options. At 0.25 the 6000 x 4000 source
    // corresponds to the 1500 x 1000 working images below.
    options.singleRowScale = kScale;
    PanoramaSingleRow doc(L"bench", 1, status, options, metadata, 0);

    // The working pair whose overlap carries eight tiles of detail offsets.
    PanoImage left(1500, 1000, tPixelType::pixRGBA8), right(1500, 1000, tPixelType::pixRGBA8);
    paint(left, 1);
    paint(right, 2);
    // Must be set before the Overlap is created, as the pair's shared width is given nowhere else.
    right.overlapWidth = 300;
    Overlap overlap(&left, &right, false, 0, 1);
    // Two columns by four rows of 150 x 250 cover the 300 x 1000 overlap without gaps. Tile 5 lies
    // in column 1, row 2, so it spans (150, 500) to (300, 750) and has the offset (1, -2).
    for (int t = 0; t < 8; ++t)
        overlap.tiles.push_back({{(t % 2) * 150, (t / 2) * 250, (t % 2) * 150 + 150, (t / 2) * 250 + 250},
                                 {t - 4, 3 - t}});

    fillSingleRowTables();
    PanoramaRecalc recalc(&doc);
    recalc.source = new PanoImage(kW, kH, tPixelType::pixRGBA8);
    paint(*recalc.source, 3);
    recalc.source->mode = modeBilinear;
    recalc.projection = new SRPlaneProjection(false, kW, kH, 36, 24, 24.0, 0.5, 0.0, nullptr, false, 30.0, 0.5, 0,
                                              nullptr);
    recalc.details.leftOverlap = &overlap;
    recalc.details.leftField = new timageMem(unsigned(overlap.width), unsigned(overlap.height), 8);
    // Cleared before tile_warp writes the offsets, so that a place it does not write means no
    // shift and not leftover memory.
    for (uint32_t y = 0; y < recalc.details.leftField->height; ++y)
        std::memset(recalc.details.leftField->rows[y], 0, recalc.details.leftField->stride);
    overlap.tile_warp(recalc.details.leftField, false, false);
    PanoImage placed(1, 1, tPixelType::pixRGBA8);
    // The pixels are freed before the image gets the source's size; the picture that is sampled
    // sits in recalc.source.
    placed.freeMemory();
    placed.setSize(kW, kH);
    // An identity table, so the mapping runs through the exposure lookup without changing a value.
    for (int k = 0; k < 256; ++k)
        placed.exposureLut[k] = uint8_t(k);
    const int warped = recalc.projection->warpedWidth;
    recalc.record = new _wpd_record{&placed, &doc, kW, kH, recalc.projection, recalc.source, modeBilinear, warped,
                                    &recalc};

    // The target rectangle has the size of the warped image, so the mapping itself neither scales
    // nor turns. The corners set here are top right, bottom left and bottom right; coordinates not
    // named keep their defaults.
    _tmapping m;
    m.width = warped;
    m.height = kH;
    m.x1 = warped, m.x2 = 0, m.y2 = kH, m.x3 = warped, m.y3 = kH;
    VXRenderer::BlenderOptions blenderOptions;
    DiskBlendingSR blender(_tFOVSection{}, transCylindrical, m.width, m.height, false, blenderOptions);
    const double megapixels = double(m.width) * m.height / 1e6;
    for (const int workers : {1, 0}) {
        ThreadPool::pool.stop();
        if (workers != 1)
            ThreadPool::pool.start(workers);
        // A new level for each pass, allocated before the clock starts, so both worker counts fill
        // an untouched target.
        auto level = VXRenderer::makeSeamImage(m.width, m.height, tPixelType::pixRGBA15);
        const auto start = Clock::now();
        blender.map2pyramid(&placed, level.get(), &m, nullptr, &recalc, nullptr);
        const double s = secondsSince(start);
        // The peak is not reset in this file, so each figure is the highest since the program
        // began, and a later one cannot be smaller than an earlier one.
        std::printf("map2pyramid %d x %d, %s: %.2f s, %.2f MP/s, peak %.0f MB\n", m.width, m.height,
                    workers == 1 ? "1 worker" : "all workers", s, megapixels / s, vxbench::peakMegabytes());
    }
    ThreadPool::pool.stop();
}

void stripBlend()
{
    constexpr int kW = 400, kH = 3000;
    PanoImage left(kW + 300, kH, tPixelType::pixRGBA8), right(kW + 300, kH, tPixelType::pixRGBA8);
    paint(left, 4);
    paint(right, 5);
    // The strip is the last 400 columns of the 700-wide left image and the first 400 of the right
    // one. Both rectangles must have the same size, as they describe the same pixels.
    _trect lr{300, 0, 300 + kW, kH}, rr{0, 0, kW, kH};
    VXRenderer::BlenderOptions options;
    ThreadPool::pool.start(0);
    // A running total, so the bytes swapped by this blend are the difference taken at the end.
    const int64_t swappedBefore = DiskStreamImgManager::codedBytes.load();
    const auto start = Clock::now();
    // Built after the clock starts: the time printed includes setting up the blender as well as
    // the blend.
    DiskBlendingSR blender(&left, &right, &lr, &rr, options);
    // The returned mask belongs to the caller, and the unique_ptr frees it.
    std::unique_ptr<BinaryImage> mask(blender.overlapBlend());
    const double s = secondsSince(start);
    std::printf("overlapBlend %d x %d: %.0f ms, %lld bytes swapped, peak %.0f MB\n", kW, kH, s * 1000.0,
                static_cast<long long>(DiskStreamImgManager::codedBytes.load() - swappedBefore),
                vxbench::peakMegabytes());
    ThreadPool::pool.stop();
}

} // namespace

int main()
{
    const std::string folder = platform::defaultPrivateFolderPath() + "-bench-singlerow";
    platform::makePrivateFolder(folder);
    // The swap folder has to exist and be known before either measurement runs; the slash lets
    // file names be appended directly.
    DiskStreamImgManager::initialize(std::wstring(folder.begin(), folder.end()) + L"/");
    mapping();
    stripBlend();
    DiskStreamImgManager::initialize(L"");
    return 0;
}
