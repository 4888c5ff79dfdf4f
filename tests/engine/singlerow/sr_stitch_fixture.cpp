/*
 * Sets up the global state that a single-row project needs, loads and stitches the data sets, and
 * measures or draws the resulting row. SetUp saves the configurations and the format list before
 * replacing them, and TearDown puts them back, so a test's changes do not reach the next one.
 * stitchSet runs load, stitch and dumpRow in turn. The measuring methods read the document held by
 * project, so a load must come first.
 */
#include "tests/engine/singlerow/sr_stitch_fixture.h"

#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/interpolation/byte_luts.h"
#include "engine/singlerow/singlerow_tables.h"
#include "tests/engine/singlerow/sr_image_dump.h"
#include "tests/support/real_formats.h"

#include <QImage>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace vxtest {

void SingleRowDataStitch::SetUp()
{
    // Both configurations must be saved before the defaults overwrite them.
    savedConfig_ = cbl::globalConfig;
    savedRegistration_ = GlobalRegConfig;
    cbl::globalConfig.setDefaults();
    InitRegistrationConfig(&GlobalRegConfig, 0);
    // What the program's start-up builds before any document exists.
    cbl::singlerow::fillSingleRowTables();
    cbl::ByteLUTs::fill();
    savedFormats_ = ::Formats;
    ::Formats = realFormats();
    cbl::ThreadPool::pool.start();
    // The warps and blends page their strips through the swap folder.
    cbl::VXRenderer::DiskStreamImgManager::setMemorySizeOverride(1ull << 30);
    cbl::VXRenderer::DiskStreamImgManager::initialize(host.tempFolder());
}

void SingleRowDataStitch::TearDown()
{
    // The project goes first, while the thread pool, swap folder and format list it was loaded
    // with are still in place.
    project.reset();
    // The cancel flag is static and would otherwise carry over from a cancelled test into the
    // next.
    RecordingHost::setCanceled(false);
    cbl::VXRenderer::DiskStreamImgManager::initialize(L"");
    cbl::VXRenderer::DiskStreamImgManager::setMemorySizeOverride(0);
    cbl::ThreadPool::pool.stop();
    ::Formats = savedFormats_;
    GlobalRegConfig = savedRegistration_;
    cbl::globalConfig = savedConfig_;
}

bool SingleRowDataStitch::load(const std::string& folder, const char* pattern, int first, int count,
                               cbl::tPanoramaType type)
{
    project = std::make_unique<cbl::PanoramaProject>(L"stitch", 1, type);
    std::vector<std::wstring> files = dataFiles(folder, pattern, first, count);
    // The image count is compared as well, so a load that reports success with fewer images than
    // files still fails.
    return project->document->loadImages(files, cbl::globalConfig.exifAutoRotate, nullptr, cbl::globalConfig.mpsr,
                                         true) &&
           project->document->images.size() == files.size();
}

bool SingleRowDataStitch::stitch(bool full360) { return doc().Stitch(full360, false, nullptr, nullptr, true); }

bool SingleRowDataStitch::stitchSet(DataSet set)
{
    struct Recipe {
        const char* folder;
        const char* pattern;
        int first, count;
        cbl::tPanoramaType type;
        bool full360;
        const char* name;
    };
    static const Recipe recipes[] = {
        {"real/weir", "weir_%d.jpg", 1, 3, 0, false, "weir"},
        {"synthetic/row", "view%02d.jpg", 0, 9, 0, true, "full_row"},
        {"synthetic/document", "tile_r0c%d.jpg", 0, 3, 1, false, "sheet_top"},
        {"synthetic/document", "tile_r1c%d.jpg", 0, 3, 1, false, "sheet_low"},
        {"real/budapest", "budapest%d.jpg", 1, 3, 1, false, "map_top"},
        {"real/budapest", "budapest%d.jpg", 4, 3, 1, false, "map_low"},
    };
    // The enum value is the index, so the recipes must stand in the order of DataSet.
    const Recipe& r = recipes[int(set)];
    // Set before load, which creates the project. 89 of 800 rows is about 11 %, within the limit
    // of 20 %.
    if (set == DataSet::fullRow)
        cbl::globalConfig.stitch.maxVertOffset = 20;
    if (!load(r.folder, r.pattern, r.first, r.count, r.type) || !stitch(r.full360))
        return false;
    dumpRow(std::string("e2e_") + r.name);
    return true;
}

cbl::singlerow::PanoramaSingleRow& SingleRowDataStitch::doc() const
{
    // The cast is unchecked: project must exist and its document must be a PanoramaSingleRow.
    return *static_cast<cbl::singlerow::PanoramaSingleRow*>(project->document);
}

PairPlacement SingleRowDataStitch::placement(int right) const
{
    // right must be at least 1, as image right - 1 is read too.
    const cbl::PanoImage& l = *doc().images[size_t(right - 1)]->workImage;
    const cbl::PanoImage& r = *doc().images[size_t(right)]->workImage;
    PairPlacement p;
    p.leftWidth = l.width;
    p.overlap = r.overlapWidth;
    p.step = l.width - r.overlapWidth;
    p.offset = r.verticalOffset;
    // Undoes the cuts. With a left width of 1000, overlap 200, left image cut by 10 and 20 columns
    // and right image cut by 30 on its left, step is 800, fullStep 800 + 10 - 30 = 780 and
    // fullOverlap 200 + 20 + 30 = 250. Together they make 1030, the uncut left width.
    p.fullStep = p.step + l.cropLeft - r.cropLeft;
    p.fullOverlap = r.overlapWidth + l.cropRight + r.cropLeft;
    p.narrower = std::min(l.width + l.cropLeft + l.cropRight, r.width + r.cropLeft + r.cropRight);
    return p;
}

double SingleRowDataStitch::focalPixels(double millimetres) const
{
    // The source as loaded, as the alignment measures it; the working image is warped.
    const cbl::InputImage& first = *doc().images[0];
    const cbl::PanoImage& source = first.fullImage ? *first.fullImage : *first.workImage;
    // Pixels per millimetre come from the two diagonals. For a 1200 x 800 source, a 36 x 24 sensor
    // and a scale of 1, 31.2 mm gives 31.2 * 1442.2 / 43.27, about 1040 pixels.
    return millimetres * project->options.singleRowScale * std::hypot(double(source.width), double(source.height)) /
           std::hypot(config().sensorWidth, config().sensorHeight);
}

void SingleRowDataStitch::dumpRow(const std::string& name) const
{
    const char* dir = std::getenv("VX_DUMP_DIR");
    const cbl::singlerow::PanoramaSingleRow& d = doc();
    if (!dir || !*dir || d.images.empty())
        return;
    // The layout's rule: each image one step right of its left neighbour, offset vertically.
    std::vector<int> xs(1, 0), ys(1, 0);
    for (size_t i = 1; i < d.images.size(); ++i) {
        const PairPlacement p = placement(int(i));
        xs.push_back(xs.back() + p.step);
        ys.push_back(ys.back() + p.offset);
    }
    // The first image sits at row 0, and later ones may rise above it. Offsets of -12 and then 5
    // with images 800 high give rows 0, -12 and -7, so top is -12 and the canvas has 812 rows;
    // subtracting top when drawing keeps rows from going negative.
    int top = 0, bottom = 0, right = 0;
    for (size_t i = 0; i < d.images.size(); ++i) {
        const cbl::PanoImage& w = *d.images[i]->workImage;
        top = std::min(top, ys[i]);
        bottom = std::max(bottom, ys[i] + w.height);
        right = std::max(right, xs[i] + w.width);
    }
    QImage out(right, bottom - top, QImage::Format_RGB32);
    out.fill(Qt::black);
    // Later images over earlier ones, empty pixels left out.
    for (size_t i = 0; i < d.images.size(); ++i) {
        const QImage picture = toQImage(*d.images[i]->workImage);
        // The second picture holds the transparency as grey, so its red channel can be tested per
        // pixel. Only a value of 255 is left out; partly transparent pixels are drawn in full.
        const QImage opaque = toQImage(*d.images[i]->workImage, true);
        for (int v = 0; v < picture.height(); ++v)
            for (int u = 0; u < picture.width(); ++u)
                if (qRed(opaque.pixel(u, v)) < 255)
                    out.setPixel(xs[i] + u, ys[i] - top + v, picture.pixel(u, v));
    }
    out.save(QString::fromStdString(std::string(dir) + "/" + name + ".png"));
}

} // namespace vxtest
