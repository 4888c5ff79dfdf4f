// Single-row overlap figures: the detail alignment of a 400 x 1600 overlap with the default
// settings (ms, one worker and all), the warp and blend of 9 overlaps of 400 x 800 (ms, 1 and
// 4 workers, peak memory), the crop of a 20000 x 4000 panorama (megapixels/s) and the re-blend
// of one stitched weir overlap that the blend handler runs on release (ms).
#include "bench/bench_support.h"
#include "engine/document/global_config.h"
#include "engine/document/panorama_project.h"
#include "engine/geometry/image_distortion.h"
#include "engine/interpolation/byte_luts.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/editing/single_row_image.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/singlerow/overlap.h"
#include "engine/singlerow/panorama_single_row.h"
#include "engine/singlerow/singlerow_tables.h"
#include "platform/system/private_folder.h"

#include <QImage>
#include <QString>

#include <chrono>
#include <cstring>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

using namespace cbl;
using namespace cbl::singlerow;

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// Value noise: random values on a grid of 6 pixels, blended bilinearly between the four nearest
// grid points. It depends on nothing but x and y, so images cut from different places agree where
// they overlap. At x = 9 the result lies halfway between grid columns 1 and 2. Both coordinates
// must be non-negative, since division and remainder round toward zero.
int noise(int x, int y)
{
    const auto hash = [](int i, int j) {
        // Unsigned, because the products are meant to wrap; in int the overflow would be
        // undefined.
        uint32_t h = uint32_t(i) * 374761393u + uint32_t(j) * 668265263u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return int((h ^ (h >> 16)) & 255);
    };
    const int cx = x / 6, cy = y / 6;
    const double fx = (x % 6) / 6.0, fy = (y % 6) / 6.0;
    const double top = hash(cx, cy) * (1 - fx) + hash(cx + 1, cy) * fx;
    const double bottom = hash(cx, cy + 1) * (1 - fx) + hash(cx + 1, cy + 1) * fx;
    return int(top * (1 - fy) + bottom * fy);
}

// Cuts a w x h picture out of the noise plane from column originX on. The caller owns it.
PanoImage* textured(int w, int h, int originX, int shift)
{
    auto* image = new PanoImage(w, h, tPixelType::pixRGBA8);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Columns right of the middle are read shift pixels further on, which gives neighbours
            // a local mismatch. In the row of ten, column 700 of image 1 reads noise column 700 +
            // 600 + 2 = 1302, while the matching column 100 of image 2 reads 1300.
            const int v = noise(x + originX + (x > w / 2 ? shift : 0), y);
            uint8_t* p = image->rows[y] + 4 * x;
            p[0] = uint8_t(v), p[1] = uint8_t(255 - v), p[2] = uint8_t(v / 2 + 60), p[3] = 0;
        }
    return image;
}

// A document with its images and overlaps, built without loading or stitching. The first three
// members are declared ahead of doc because its constructor takes them: they exist before it and
// are destroyed after it.
struct Row {
    PanoramaStatus status;
    PanoramaOptions options;
    PanoramaMetadata metadata;
    std::unique_ptr<PanoramaSingleRow> doc;

    Row(int n, int w, int h, int overlap)
    {
        doc = std::make_unique<PanoramaSingleRow>(L"bench", 1, status, options, metadata, 0);
        for (int i = 0; i < n; ++i) {
            auto* input = new InputImage();
            // Neighbours start w - overlap columns apart. With w = 1000 and overlap = 400, image 3
            // starts at noise column 1800.
            input->workImage = textured(w, h, i * (w - overlap), i ? 2 : 0);
            // The overlap width is kept on the right-hand image of a pair, so the first image has
            // none.
            input->workImage->overlapWidth = i ? overlap : 0;
            InputImage::take(input);
            doc->images.push_back(input);
        }
        // Runs after all images are in place, since overlap i joins images i and i + 1; n images
        // give n - 1 overlaps.
        for (int i = 0; i + 1 < n; ++i)
            doc->overlaps.push_back(
                new Overlap(doc->images[size_t(i)]->workImage, doc->images[size_t(i + 1)]->workImage, false, i, n - 1));
    }
};

void details()
{
    // 1 leaves the pool stopped, so the work stays on the calling thread; 0 is passed to start and
    // stands for all workers.
    for (const int workers : {1, 0}) {
        ThreadPool::pool.stop();
        if (workers != 1)
            ThreadPool::pool.start(workers);
        // Built anew for each worker count and before the clock starts, so the second pass cannot
        // profit from tiles found in the first.
        Row row(2, 800, 1600, 400);
        const auto start = Clock::now();
        row.doc->AlignDetailsAll(nullptr, nullptr);
        std::printf("detail alignment 400 x 1600, %s: %.0f ms, %zu tiles\n", workers == 1 ? "1 worker" : "all workers",
                    msSince(start), row.doc->overlaps[0]->tiles.size());
    }
}

void warpAndBlend()
{
    for (const int workers : {1, 4}) {
        ThreadPool::pool.stop();
        if (workers != 1)
            ThreadPool::pool.start(workers);
        Row row(10, 1000, 800, 400);
        // Two tiles set by hand in place of a detail search: each covers half of the 400 x 800
        // overlap over its full height, and they shift in different directions. The warp thus has
        // the same work in both passes, whatever a search would find.
        for (Overlap* o : row.doc->overlaps)
            o->tiles = {{{0, 0, 200, 800}, {2, -1}}, {{200, 0, 400, 800}, {-1, 2}}};
        // Reset after the row is built, so the peak covers the blends on top of the images already
        // in memory, not the building of them.
        vxbench::resetPeakMemory();
        const auto start = Clock::now();
        row.doc->WarpNBlendAll();
        std::printf("WarpNBlendAll 9 overlaps of 400 x 800, %d workers: %.0f ms, peak %.0f MB\n", workers,
                    msSince(start), vxbench::peakMegabytes());
    }
    // Leaves the pool stopped for the crop, which main runs next.
    ThreadPool::pool.stop();
}

void crop()
{
    PanoImage* image = textured(20000, 4000, 0, 0);
    // A 19000 x 3400 rectangle turned by 0.02 radians about its corner (200, 100). The other
    // corners come to about (19196, 480), (19128, 3879) and (132, 3499), so it lies wholly within
    // the 20000 x 4000 image.
    const double a = 0.02, c = std::cos(a), s = std::sin(a);
    _tRotatedRect r;
    r.x0 = 200, r.y0 = 100;
    r.x1 = r.x0 + 19000 * c, r.y1 = r.y0 + 19000 * s;
    r.x2 = r.x1 - 3400 * s, r.y2 = r.y1 + 3400 * c;
    r.x3 = r.x0 - 3400 * s, r.y3 = r.y0 + 3400 * c;
    const auto start = Clock::now();
    SingleRowCrop::SingleCrop(image, nullptr, &r);
    const double ms = msSince(start);
    // The crop replaces the picture in place: width and height are now those of the result, and
    // the rate counts output pixels.
    std::printf("SingleCrop to %d x %d: %.0f ms, %.1f MP/s, cache %.0f MB\n", image->width, image->height, ms,
                double(image->width) * image->height / 1e6 / (ms / 1000.0),
                double(image->width) * image->height * 4 / 1e6);
    delete image;
}

// Returns null when the file cannot be read; otherwise the caller owns the image.
PanoImage* loadPicture(const std::string& path)
{
    QImage q(QString::fromStdString(path));
    if (q.isNull())
        return nullptr;
    // Brings any source format to four bytes per pixel, the layout the row copies below rely on.
    q = q.convertToFormat(QImage::Format_ARGB32);
    auto* image = new PanoImage(q.width(), q.height(), tPixelType::pixRGBA8);
    for (int y = 0; y < q.height(); ++y) {
        // Copied row by row, as the two images may pad their rows differently.
        std::memcpy(image->rows[y], q.constScanLine(y), size_t(q.width()) * 4);
        for (int x = 0; x < q.width(); ++x)
            image->rows[y][4 * x + 3] = 0; // opaque
    }
    return image;
}

// The weir row stitched at full size, then in blend mode: what a release of a moved blend
// edge costs, the band moved between the runs.
void weirReblend()
{
#ifdef VX_BENCH_DATA
    const std::string data = VX_BENCH_DATA;
#else
    const std::string data;
#endif
    PanoramaProject project(L"weir", 1, tPanoramaType(0));
    auto* doc = dynamic_cast<PanoramaSingleRow*>(project.document);
    for (int i = 1; i <= 3 && doc; ++i) {
        PanoImage* picture = loadPicture(data + "/real/weir/weir_" + std::to_string(i) + ".jpg");
        if (!picture) {
            std::printf("weir re-blend: the photographs are missing under %s\n", data.c_str());
            return;
        }
        auto* input = new InputImage();
        input->fullImage = picture;
        // The working image is a copy at full size, so stitch and re-blend run on the unscaled
        // photographs.
        input->workImage = new PanoImage(picture);
        input->projection.distortion = new VXRegistration::ImageDistortion();
        InputImage::take(input);
        doc->images.push_back(input);
    }
    _panoconfig& c = doc->options->panoConfig;
    c.horizonPos = 0.5;
    c.horizonEnabled = true;
    c.focalMode = 0;
    c.focalLength = c.manualFocalLength = 30.0;
    c.focalTolerance = 30;
    c.lensKind = 1;
    // The images were put into the document directly and not through loadImages, so the state is
    // set by hand before Stitch.
    project.status.stitchState = 1;
    if (!doc->Stitch(false, false, nullptr, nullptr, true) || doc->overlaps.empty()) {
        std::printf("weir re-blend: the row did not stitch\n");
        return;
    }
    // Needs the finished stitch; the re-blends below are timed in blend mode.
    project.editor->enterEditMode(editBlend, 0);
    Overlap& o = *doc->overlaps[0];
    const int runs = 5;
    double total = 0, slowest = 0;
    for (int run = 0; run < runs; ++run) {
        // Alternates the start of the band between 0 and an eighth of the width, 0 and 50 for a
        // width of 400, so each run blends with a different band from the one before.
        o.blendZoneStart = (run % 2) * o.width / 8;
        const auto start = Clock::now();
        o.manual_overlap_blend();
        const double ms = msSince(start);
        total += ms;
        slowest = std::max(slowest, ms);
    }
    std::printf("re-blend of weir overlap 0 (%d x %d, band %d ... %d): %.0f ms mean, %.0f ms slowest of %d\n", o.width,
                o.height, o.blendZoneStart, o.blendZoneEnd, total / runs, slowest, runs);
}

} // namespace

int main()
{
    const std::string folder = platform::defaultPrivateFolderPath() + "-bench-overlaps";
    platform::makePrivateFolder(folder);
    // Static because the callback is a plain function pointer: its lambda can capture nothing and
    // returns a pointer into this string. The slash is added before anyone reads it.
    static std::wstring temp(folder.begin(), folder.end());
    temp += L"/";
    panoInterface.panoTempPath = [] { return temp.c_str(); };
    VXRenderer::DiskStreamImgManager::initialize(temp);
    globalConfig.setDefaults();
    fillSingleRowTables();
    details();
    warpAndBlend();
    crop();
    // The byte tables and the pool are set up here for the stitch of the weir row; the three
    // measurements above do without this call.
    ByteLUTs::fill();
    ThreadPool::pool.start();
    weirReblend();
    ThreadPool::pool.stop();
    VXRenderer::DiskStreamImgManager::initialize(L"");
    return 0;
}
