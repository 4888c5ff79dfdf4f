// Every image of a rendered single-row document as a layer of its own: where the layers land,
// what they hold, and that the rendered panorama survives the export.
#include "engine/document/render_to_files.h"
#include "engine/imaging/buffers/mask.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/document/editing/img_history.h"
#include "engine/geometry/exposure_correction.h"
#include "engine/geometry/image_distortion.h"
#include "engine/singlerow/old_sr_exposure_correction.h"
#include "engine/singlerow/panorama_recalc.h"
#include "tests/engine/singlerow/rewarp_fixture.h"
#include "tests/engine/singlerow/sr_image_dump.h"
#include "tests/support/recording_host.h"
#include "tests/support/test_data.h"

#include <QImage>
#include <QString>

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

using cbl::_SimpleImage;
using cbl::_tmapping;
using cbl::ExportLayers;
using cbl::PanoImage;
using cbl::pixRGBA8;
using cbl::tPixelType;
using cbl::singlerow::_wpd_record;
using cbl::singlerow::PanoramaRecalc;
using cbl::VXRenderer::DiskStreamImgManager;

// The panorama point of output pixel (x, y).
void panoramaPoint(const _tmapping& m, int x, int y, double& px, double& py)
{
    const double w = m.width, h = m.height;
    px = m.x0 + y * (m.x2 - m.x0) / h + x * ((h - y) * (m.x1 - m.x0) + y * (m.x3 - m.x2)) / (w * h);
    py = m.y0 + y * (m.y2 - m.y0) / h + x * ((h - y) * (m.y1 - m.y0) + y * (m.y3 - m.y2)) / (w * h);
}

// A layer as the format plug-ins read it: rows through its line procedure.
struct Layer {
    int width = 0, height = 0, bytes = 4;
    std::vector<uint8_t> data;
    const uint8_t* at(int x, int y) const { return data.data() + (size_t(y) * width + x) * bytes; }
    // Channel c of pixel (x, y) (blue, green, red, alpha) in the layer's depth.
    unsigned channel(int x, int y, int c) const
    {
        const uint8_t* p = at(x, y);
        if (bytes == 8) {
            uint16_t v;
            std::memcpy(&v, p + 2 * c, 2);
            return v;
        }
        return p[c];
    }
};

Layer read(const _SimpleImage& image)
{
    Layer l;
    l.width = image.width;
    l.height = image.height;
    l.bytes = image.pixelType == tPixelType::pixRGBA16 ? 8 : 4;
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* row = image.getLine(image.source, y);
        l.data.insert(l.data.end(), row, row + size_t(l.width) * l.bytes);
        image.unlockLine(image.source, y);
    }
    return l;
}

// The layer as PNG into $VX_DUMP_DIR: empty pixels black.
void dumpLayer(const Layer& l, const std::string& name)
{
    PanoImage look(l.width, l.height, tPixelType::pixRGBA8);
    for (int y = 0; y < l.height; ++y)
        for (int x = 0; x < l.width; ++x) {
            const bool empty = l.channel(x, y, 3) == (l.bytes == 8 ? 65535u : 255u);
            for (int c = 0; c < 3; ++c)
                look.rows[y][4 * x + c] = empty ? 0 : uint8_t(l.channel(x, y, c) >> (l.bytes == 8 ? 8 : 0));
            look.rows[y][4 * x + 3] = 0;
        }
    vxtest::dumpImage(look, name, false, 2);
}

// Checks an 8-bit layer of image index pixel by pixel against the image re-warped on its own
// along the document's render mapping: equal where the layer shows the image, empty where the
// image shows nothing. The count of pixels that show the image.
int registeredPixels(cbl::singlerow::PanoramaSingleRow& doc, int index, const Layer& l)
{
    const _tmapping& m = doc.renderMapping;
    PanoramaRecalc reference(&doc);
    _wpd_record* rec = reference.init_rewarp(index, cbl::modeBicubicNormal);
    EXPECT_NE(rec, nullptr);
    if (!rec)
        return 0;
    const double X = rec->image->positionX, Y = rec->image->positionY;
    int matched = 0;
    for (int y = 0; y < l.height; ++y)
        for (int x = 0; x < l.width; ++x) {
            double px, py;
            panoramaPoint(m, x, y, px, py);
            const uint32_t v = reference.rewarp_pixel(px - X, py - Y);
            if (l.channel(x, y, 3) == 255) {
                const bool outside = px - X < 0 || px - X > rec->width || py - Y < 0 || py - Y > rec->image->height;
                EXPECT_TRUE(outside || v >> 24 == 255) << "a pixel of the image left out at " << x << "," << y;
                if (!outside && v >> 24 != 255)
                    return matched;
                continue;
            }
            for (int c = 0; c < 4; ++c) {
                EXPECT_EQ(l.channel(x, y, c), (v >> (8 * c)) & 255) << x << "," << y << " channel " << c;
                if (l.channel(x, y, c) != ((v >> (8 * c)) & 255))
                    return matched;
            }
            ++matched;
        }
    reference.exit_rewarp(rec);
    return matched;
}

std::vector<uint8_t> pixels(const PanoImage& image)
{
    std::vector<uint8_t> v;
    for (int y = 0; y < image.height; ++y)
        v.insert(v.end(), image.rows[y], image.rows[y] + size_t(image.width) * image.bytesPerPixel);
    return v;
}

class LayerExport : public vxtest::RewarpTest {
protected:
    void TearDown() override
    {
        if (doc)
            doc->ExitRenderToFiles();
        cbl::ThreadPool::pool.stop();
        RewarpTest::TearDown();
    }

    // n images laid out as the fixture lays them, cropped to their common rectangle and
    // "rendered": a panorama of the projected size with known pixels, state 12.
    void rendered(int n, double scale = 0.5, tPixelType type = tPixelType::pixRGBA8)
    {
        build(n, scale);
        options.panoConfig.renderScale = renderScale;
        for (int i = 0; i < n; ++i) {
            PanoImage& w = *work(i);
            w.corners[0] = {0, 0};
            w.corners[1] = {double(w.width), 0};
            w.corners[2] = {double(w.width), double(w.height)};
            w.corners[3] = {0, double(w.height)};
        }
        doc->calcCrop(false);
        int w = 0, h = 0;
        doc->projectedRenderSize(w, h, &doc->renderMapping);
        ASSERT_GE(w, 10);
        ASSERT_GE(h, 10);
        doc->panoImage = new PanoImage(w, h, type);
        const size_t rowBytes = size_t(w) * doc->panoImage->bytesPerPixel;
        for (int y = 0; y < h; ++y)
            for (size_t i = 0; i < rowBytes; ++i)
                doc->panoImage->rows[y][i] = uint8_t(i * 7 + y * 13 + 1);
        before = pixels(*doc->panoImage);
        status.stitchState = 12;
        if (n >= 2) // as the render leaves them
            for (int i = 0; i < n; ++i)
                work(i)->freeMemory();
    }

    // Nothing of an export left in the record.
    static void expectNoExport()
    {
        const ExportLayers::Render2Files& r = ExportLayers::render2f;
        EXPECT_EQ(r.owner, nullptr);
        EXPECT_EQ(r.layerTarget, nullptr);
        EXPECT_EQ(r.panoramaCopy, nullptr);
        EXPECT_EQ(r.blender, nullptr);
        EXPECT_EQ(r.rewarp, nullptr);
        EXPECT_TRUE(r.exposureTables.empty());
        EXPECT_EQ(cbl::Render2FileProcs::layerline, nullptr);
    }

    // Overwrites the length word of slot 0 of an image's first swap file: the block reads back as fill.
    void corruptFirstSlot(const cbl::VXRenderer::StreamImage& image)
    {
        const int fd = ::open(swapPath(image, 0).c_str(), O_WRONLY);
        ASSERT_GE(fd, 0);
        const int32_t zero = 0;
        ASSERT_EQ(::pwrite(fd, &zero, sizeof zero, 0), ssize_t(sizeof zero));
        ::close(fd);
    }

    double renderScale = 1.0;
    std::vector<uint8_t> before; // the rendered pixels
};

TEST_F(LayerExport, EmptyAreasAreHandedOutFullyTransparent)
{
    rendered(3);
    const int W = doc->renderMapping.width;
    struct Case {
        bool sixteen, invert;
        unsigned emptyAlpha;
    };
    for (const Case c : {Case{false, false, 255}, Case{false, true, 0}, Case{true, false, 65535}, Case{true, true, 0}}) {
        SCOPED_TRACE(std::string(c.sixteen ? "16-bit" : "8-bit") + (c.invert ? ", inverted" : ""));
        _SimpleImage layer;
        int w = 0, h = 0;
        ASSERT_TRUE(doc->InitRenderToFiles(&layer, &w, &h, c.sixteen, c.invert));
        EXPECT_EQ(w, W);
        EXPECT_EQ(h, doc->renderMapping.height);
        EXPECT_EQ(layer.width, w);
        EXPECT_EQ(layer.height, h);
        EXPECT_EQ(layer.pixelType, c.sixteen ? tPixelType::pixRGBA16 : tPixelType::pixRGBA8);
        EXPECT_EQ(layer.source, ExportLayers::render2f.layerTarget);
        EXPECT_EQ(layer.getLine, &cbl::Render2FileProcs::layerGetLine);
        const auto isEmpty = [&](const Layer& l, int x, int y) {
            return l.channel(x, y, 0) == 0 && l.channel(x, y, 1) == 0 && l.channel(x, y, 2) == 0 &&
                   l.channel(x, y, 3) == c.emptyAlpha;
        };
        const Layer first = read(layer);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_TRUE(isEmpty(first, x, y)) << "before any layer, at " << x << "," << y;

        _SimpleImage out;
        ASSERT_TRUE(doc->RenderToFile(0, &out));
        const Layer l = read(out);
        ASSERT_EQ(l.bytes, c.sixteen ? 8 : 4);
        int drawn = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Image 0 covers the first 120 full-size columns.
                if (x >= 130) {
                    ASSERT_TRUE(isEmpty(l, x, y)) << x << "," << y;
                } else if (!isEmpty(l, x, y)) {
                    ++drawn;
                }
            }
        EXPECT_GT(drawn, 2000);
        doc->ExitRenderToFiles();
    }
}

// Layer pixel (x, y) shows what the re-warped image shows at the panorama point of rendered
// pixel (x, y): the layers lie exactly over the rendered panorama.
TEST_F(LayerExport, LayerRegistersWithTheRenderAlongTheMapping)
{
    rendered(3);
    ASSERT_TRUE(doc->InitRenderToFiles(nullptr, nullptr, nullptr, false, false));
    for (const int index : {1, 2}) {
        SCOPED_TRACE(index);
        _SimpleImage out;
        ASSERT_TRUE(doc->RenderToFile(index, &out));
        EXPECT_FALSE(ExportLayers::render2f.layerFailed);
        const Layer l = read(out);
        dumpLayer(l, "sr_layer_" + std::to_string(index));
        EXPECT_GT(registeredPixels(*doc, index, l), 4000);
    }
    doc->ExitRenderToFiles();
}

TEST_F(LayerExport, RenderingAgainGivesTheSameLayerAndNoneOfTheLast)
{
    rendered(3);
    ASSERT_TRUE(doc->InitRenderToFiles(nullptr, nullptr, nullptr, true, true));
    _SimpleImage out;
    ASSERT_TRUE(doc->RenderToFile(0, &out));
    const Layer first = read(out);
    ASSERT_TRUE(doc->RenderToFile(2, &out));
    const Layer afterFirst = read(out);
    ASSERT_TRUE(doc->RenderToFile(0, &out));
    EXPECT_EQ(read(out).data, first.data);
    doc->ExitRenderToFiles();

    // Layer 2 alone, in a fresh export.
    ASSERT_TRUE(doc->InitRenderToFiles(nullptr, nullptr, nullptr, true, true));
    ASSERT_TRUE(doc->RenderToFile(2, &out));
    EXPECT_EQ(read(out).data, afterFirst.data) << "layer 2 kept pixels of layer 0";
    EXPECT_NE(first.data, afterFirst.data);
    doc->ExitRenderToFiles();
}

// The rendered panorama is parked in a stream image that goes through the swap files (blocks of
// two rows, nothing kept in memory) and comes back byte for byte.
TEST_F(LayerExport, ExitGivesTheRenderedImageBackByteForByte)
{
    for (const tPixelType type : {tPixelType::pixRGBA8, tPixelType::pixRGBA16}) {
        SCOPED_TRACE(int(type));
        rendered(2, 0.5, type);
        const PanoImage* image = doc->panoImage;
        const int w = image->width, h = image->height;
        DiskStreamImgManager::setBlockBytesOverride(uint32_t(2 * w * image->bytesPerPixel));
        ASSERT_TRUE(doc->InitRenderToFiles(nullptr, nullptr, nullptr, false, true));
        EXPECT_FALSE(doc->panoImage->hasPixels()) << "the pixels wait in the copy";
        EXPECT_EQ(doc->panoImage->width, w);
        EXPECT_EQ(doc->panoImage->height, h);
        DiskStreamImgManager::setAllowedMemoryBlocks(0);
        ASSERT_TRUE(doc->RenderToFile(1, nullptr));
        ASSERT_TRUE(doc->RenderToFile(0, nullptr));
        doc->ExitRenderToFiles();
        EXPECT_GT(DiskStreamImgManager::totalSwappedIn, 0);
        ASSERT_EQ(doc->panoImage, image) << "the same object";
        EXPECT_EQ(doc->panoImage->pixelType, type);
        ASSERT_TRUE(doc->panoImage->hasPixels());
        EXPECT_EQ(pixels(*doc->panoImage), before);
        EXPECT_EQ(status.stitchState, 12);
        EXPECT_EQ(DiskStreamImgManager::allowedBlocksInMemory, 14);
        expectNoExport();
        DiskStreamImgManager::setBlockBytesOverride(0);
    }
}

TEST_F(LayerExport, InitRefusesWhatItCannotExport)
{
    rendered(2);
    struct Case {
        const char* what;
        void (*spoil)(cbl::singlerow::PanoramaSingleRow&);
        void (*mend)(cbl::singlerow::PanoramaSingleRow&);
    };
    const Case cases[] = {
        {"not rendered", [](auto& d) { d.status->stitchState = 10; }, [](auto& d) { d.status->stitchState = 12; }},
        {"no render mapping", [](auto& d) { d.renderMapping.width = 0; },
         [](auto& d) { d.renderMapping.width = d.panoImage->width; }},
        {"an export running", [](auto& d) { ExportLayers::render2f.owner = &d; },
         [](auto&) { ExportLayers::render2f.owner = nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil(*doc);
        EXPECT_FALSE(doc->InitRenderToFiles(nullptr, nullptr, nullptr, false, false));
        c.mend(*doc);
        EXPECT_TRUE(doc->panoImage->hasPixels());
    }
    EXPECT_FALSE(doc->RenderToFile(0, nullptr)) << "outside an export";
    ASSERT_TRUE(doc->InitRenderToFiles(nullptr, nullptr, nullptr, false, false));
    EXPECT_FALSE(doc->InitRenderToFiles(nullptr, nullptr, nullptr, false, false)) << "one export at a time";
    for (const int index : {-1, 2})
        EXPECT_FALSE(doc->RenderToFile(index, nullptr)) << index;
    doc->ExitRenderToFiles();
    EXPECT_EQ(pixels(*doc->panoImage), before);
}

// A probe that cannot have its memory (rows of the first working image too long to allocate)
// leaves the rendered pixels where they are and nothing of an export behind.
TEST_F(LayerExport, FailingProbeChangesNothing)
{
    rendered(2);
    PanoImage& first = *work(0);
    const int width = first.width;
    first.setSize(1100000000, first.height);
    const int streams = DiskStreamImgManager::numberOfImages;
    PanoImage* image = doc->panoImage;
    _SimpleImage layer;
    int w = -1, h = -1;
    EXPECT_FALSE(doc->InitRenderToFiles(&layer, &w, &h, false, false));
    EXPECT_EQ(doc->panoImage, image);
    ASSERT_TRUE(image->hasPixels());
    EXPECT_EQ(pixels(*image), before);
    EXPECT_EQ(w, -1);
    EXPECT_EQ(layer.source, nullptr);
    EXPECT_EQ(DiskStreamImgManager::numberOfImages, streams);
    expectNoExport();

    first.setSize(width, first.height);
    EXPECT_TRUE(doc->InitRenderToFiles(&layer, &w, &h, false, false));
    doc->ExitRenderToFiles();
}

// Writes of the layer's blocks fail (its swap folder has gone): the layer is marked failed;
// the next layer starts clean again.
TEST_F(LayerExport, InjectedLayerSwapFailureSetsLayerFailed)
{
    rendered(2);
    DiskStreamImgManager::setBlockBytesOverride(uint32_t(4 * doc->panoImage->width * 8));
    // No layer description: the layer has written nothing, so it has no swap file yet.
    ASSERT_TRUE(doc->InitRenderToFiles(nullptr, nullptr, nullptr, false, true));
    DiskStreamImgManager::setAllowedMemoryBlocks(0); // the parked copy goes to disk now
    const std::wstring folderPath = DiskStreamImgManager::tempfilepath;
    DiskStreamImgManager::tempfilepath = folderPath + L"gone/";
    EXPECT_FALSE(doc->RenderToFile(1, nullptr));
    EXPECT_TRUE(ExportLayers::render2f.layerFailed);

    DiskStreamImgManager::tempfilepath = folderPath;
    EXPECT_TRUE(doc->RenderToFile(1, nullptr));
    EXPECT_FALSE(ExportLayers::render2f.layerFailed) << "cleared by each layer";
    doc->ExitRenderToFiles();
    ASSERT_NE(doc->panoImage, nullptr);
    EXPECT_EQ(pixels(*doc->panoImage), before) << "the copy itself never failed";
    DiskStreamImgManager::setBlockBytesOverride(0);
}

// A parked copy the swap files could not give back: the rendered panorama is dropped and the
// document goes back to the cropped state instead of showing the fill as the render.
TEST_F(LayerExport, FailedParkedCopyDropsTheRender)
{
    rendered(2);
    DiskStreamImgManager::setBlockBytesOverride(uint32_t(4 * doc->panoImage->width * 4));
    ASSERT_TRUE(doc->InitRenderToFiles(nullptr, nullptr, nullptr, false, true));
    DiskStreamImgManager::setAllowedMemoryBlocks(0);
    corruptFirstSlot(*ExportLayers::render2f.panoramaCopy);
    EXPECT_TRUE(doc->RenderToFile(0, nullptr));
    doc->ExitRenderToFiles();
    EXPECT_EQ(doc->panoImage, nullptr);
    EXPECT_EQ(status.stitchState, 10) << "back to the cropped row";
    expectNoExport();
    DiskStreamImgManager::setBlockBytesOverride(0);
}

// 16-bit working images get one exposure table per image, image k's own; 8-bit ones none.
TEST_F(LayerExport, SixteenBitWorkingImagesGetTheirOwnExposureTables)
{
    rendered(3);
    ASSERT_TRUE(doc->InitRenderToFiles(nullptr, nullptr, nullptr, true, false));
    EXPECT_TRUE(ExportLayers::render2f.exposureTables.empty());
    doc->ExitRenderToFiles();

    for (int i = 0; i < 3; ++i) {
        work(i)->setPixelType(tPixelType::pixRGBA16); // the render freed their pixels
        doc->images[size_t(i)]->projection.exposure->imageExposure = 1.0 + 0.5 * i;
    }
    ASSERT_TRUE(doc->InitRenderToFiles(nullptr, nullptr, nullptr, true, false));
    const auto& tables = ExportLayers::render2f.exposureTables;
    ASSERT_EQ(tables.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        std::vector<uint16_t> expected(65536);
        cbl::singlerow::OldSRExposureCorrection::fillImgLUT_16(options, doc->images[size_t(i)], expected.data());
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), tables[size_t(i)].get())) << i;
    }
    EXPECT_NE(tables[0][40000], tables[2][40000]) << "the images' exposures differ";
    doc->ExitRenderToFiles();
    expectNoExport();
}

// A source that cannot be read gives no layer: the layer is reported failed (not handed out
// empty as if the image had nothing to show), and the unreadable file stays.
TEST_F(LayerExport, UnreadableSourceFailsTheLayer)
{
    for (const int n : {1, 2}) {
        SCOPED_TRACE(n);
        rendered(n, 1.0);
        const std::wstring& wname = doc->images[0]->fullImage->fileInfo.backup.name;
        const std::string name(wname.begin(), wname.end());
        ASSERT_EQ(::truncate(name.c_str(), 100), 0);
        ASSERT_TRUE(doc->InitRenderToFiles(nullptr, nullptr, nullptr, false, false));
        _SimpleImage out;
        EXPECT_FALSE(doc->RenderToFile(0, &out));
        EXPECT_TRUE(ExportLayers::render2f.layerFailed);
        EXPECT_EQ(::access(name.c_str(), F_OK), 0);
        if (n == 2) {
            EXPECT_TRUE(doc->RenderToFile(1, &out)) << "the other image still renders";
        }
        doc->ExitRenderToFiles();
        EXPECT_EQ(pixels(*doc->panoImage), before);
    }
}

// One image: its layer comes straight from its file, sampled with mode 1 along the mapping
// from the origin, without its edit history or mask and with its working image's tables.
TEST_F(LayerExport, OneImageDocumentRendersFromItsFile)
{
    renderScale = 0.7; // samples between the source pixels
    rendered(1, 1.0);
    cbl::InputImage& input = *doc->images[0];
    input.history->addQuarterRotation(90);
    PanoImage halfEmpty(120, 80, tPixelType::pixRGBA8);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x)
            halfEmpty.rows[y][4 * x + 3] = x < 60 ? 255 : 0;
    input.mask.bitmap = cbl::Mask::extract(&halfEmpty);
    ASSERT_NE(input.mask.bitmap, nullptr);
    work(0)->positionX = 30; // never read: one image lies at the origin
    ASSERT_EQ(input.fullImage->exposureLut[200], 0) << "the source has no tables of its own";

    PanoImage file(120, 80, tPixelType::pixRGBA8);
    ASSERT_TRUE(cbl::BmpIO::readRGBImage(&file, input.fullImage->fileInfo.backup.name.c_str()));
    PanoImage bilinear(&file);
    file.mode = cbl::modeBicubicNormal;
    bilinear.mode = cbl::modeBilinear;

    ASSERT_TRUE(doc->InitRenderToFiles(nullptr, nullptr, nullptr, false, false));
    _SimpleImage out;
    ASSERT_TRUE(doc->RenderToFile(0, &out));
    const Layer l = read(out);
    dumpLayer(l, "sr_layer_one_image");
    const _tmapping& m = doc->renderMapping;
    ASSERT_EQ(l.width, m.width);
    int differsFromBilinear = 0, compared = 0;
    for (int y = 0; y < l.height; ++y)
        for (int x = 0; x < l.width; ++x) {
            double px, py;
            panoramaPoint(m, x, y, px, py);
            pixRGBA8 s, b;
            file.remapPixel<pixRGBA8>(px, py, s);
            bilinear.remapPixel<pixRGBA8>(px, py, b);
            ASSERT_EQ(l.channel(x, y, 3), s.A) << x << "," << y;
            if (s.A == 255)
                continue;
            ASSERT_EQ(l.channel(x, y, 0), s.B) << x << "," << y;
            ASSERT_EQ(l.channel(x, y, 1), s.G) << x << "," << y;
            ASSERT_EQ(l.channel(x, y, 2), s.R) << x << "," << y;
            differsFromBilinear += s.B != b.B || s.G != b.G || s.R != b.R;
            ++compared;
        }
    EXPECT_GT(compared, l.width * l.height * 9 / 10) << "no mask applied";
    EXPECT_GT(differsFromBilinear, 100) << "the comparison tells the modes apart";
    EXPECT_FALSE(input.fullImage->hasPixels()) << "the source's pixels are not kept";
    doc->ExitRenderToFiles();
}

// Three views of the synthetic row, stitched headless at a reduced size; their sources come
// back from BMP backups. Every layer lies exactly over its re-warped image along the render
// mapping, and the layers put together show the row.
class StitchedRowLayers : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedConfig = cbl::globalConfig;
        cbl::globalConfig.setDefaults();
        DiskStreamImgManager::setMemorySizeOverride(1ull << 30);
        DiskStreamImgManager::initialize(host.tempFolder());
        doc = std::make_unique<cbl::singlerow::PanoramaSingleRow>(L"s", 6, status, options, metadata, 0);
        cbl::_panoconfig& c = options.panoConfig;
        c.sensorFormat = 0;
        c.horizonPos = 0.5;
        c.horizonEnabled = true;
        c.focalLength = c.manualFocalLength = 40.0;
        c.focalTolerance = 30;
        c.vignettingMode = 0;
        c.lensKind = 1;
        c.renderScale = 1.0;
        options.singleRowScale = 1.0;
    }
    void TearDown() override
    {
        if (doc)
            doc->ExitRenderToFiles();
        doc.reset();
        cbl::ThreadPool::pool.stop();
        DiskStreamImgManager::initialize(L"");
        DiskStreamImgManager::setMemorySizeOverride(0);
        cbl::globalConfig = savedConfig;
    }
    // View i at 400 pixels wide, its source kept as a BMP backup.
    bool addView(int i)
    {
        char name[64];
        std::snprintf(name, sizeof name, "/synthetic/row/view%02d.jpg", i);
        QImage q(QString::fromStdString(vxtest::dataDir() + name));
        if (q.isNull())
            return false;
        q = q.scaledToWidth(400, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32);
        auto* view = new PanoImage(q.width(), q.height(), tPixelType::pixRGBA8);
        for (int y = 0; y < q.height(); ++y) {
            std::memcpy(view->rows[y], q.constScanLine(y), size_t(q.width()) * 4);
            for (int x = 0; x < q.width(); ++x)
                view->rows[y][4 * x + 3] = 0;
        }
        cbl::BackupFile& b = view->fileInfo.backup;
        b.name = host.tempFolder() + L"source" + std::to_wstring(i) + L".bmp";
        b.fromOriginal = false;
        b.width = view->width;
        b.height = view->height;
        if (!cbl::BmpIO::saveAsRGBBMP(view, b.name.c_str()))
            return false;
        auto* input = new cbl::InputImage();
        input->fullImage = view;
        input->workImage = new PanoImage(view);
        input->projection.distortion = new cbl::VXRegistration::ImageDistortion();
        cbl::InputImage::take(input);
        doc->images.push_back(input);
        return true;
    }

    vxtest::RecordingHost host;
    cbl::PanoramaStatus status;
    cbl::PanoramaOptions options;
    cbl::PanoramaMetadata metadata;
    std::unique_ptr<cbl::singlerow::PanoramaSingleRow> doc;
    cbl::_CONFIG savedConfig;
};

TEST_F(StitchedRowLayers, LayersLieOverTheirImagesAndMakeUpTheRow)
{
    VX_REQUIRE_DATA("synthetic/row/view02.jpg");
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(addView(i));
    status.stitchState = 1;
    ASSERT_TRUE(doc->Stitch(false, false, nullptr, nullptr, true));
    ASSERT_EQ(status.stitchState, 10);
    // The row's layout as the render sees it: each image after its left neighbour's width less
    // its overlap, vertically along the offsets, the highest at 0.
    int x = 0, y = 0, top = 0;
    for (int i = 0; i < 3; ++i) {
        PanoImage& p = *doc->images[size_t(i)]->workImage;
        if (i > 0) {
            x += doc->images[size_t(i - 1)]->workImage->width - p.overlapWidth;
            y += p.verticalOffset;
        }
        p.positionX = x;
        p.positionY = y;
        top = std::min(top, y);
    }
    for (int i = 0; i < 3; ++i)
        doc->images[size_t(i)]->workImage->positionY -= top;
    doc->calcCrop(false);
    int w = 0, h = 0;
    doc->projectedRenderSize(w, h, &doc->renderMapping);
    ASSERT_GT(w, 400);
    ASSERT_GT(h, 100);
    doc->panoImage = new PanoImage(w, h, tPixelType::pixRGBA8);
    status.stitchState = 12;

    ASSERT_TRUE(doc->InitRenderToFiles(nullptr, nullptr, nullptr, false, false));
    Layer row;
    row.width = w;
    row.height = h;
    row.data.assign(size_t(w) * h * 4, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            row.data[(size_t(y) * w + x) * 4 + 3] = 255;
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        _SimpleImage out;
        ASSERT_TRUE(doc->RenderToFile(index, &out));
        const Layer l = read(out);
        dumpLayer(l, "sr_stitched_layer_" + std::to_string(index));
        EXPECT_GT(registeredPixels(*doc, index, l), w * h / 5);
        for (size_t p = 0; p < size_t(w) * h; ++p) // later layers over earlier ones
            if (l.data[4 * p + 3] != 255)
                std::memcpy(&row.data[4 * p], &l.data[4 * p], 4);
    }
    doc->ExitRenderToFiles();
    dumpLayer(row, "sr_stitched_layers_together");
    size_t covered = 0;
    for (size_t p = 0; p < size_t(w) * h; ++p)
        covered += row.data[4 * p + 3] != 255;
    EXPECT_GT(covered, size_t(w) * h * 95 / 100) << "the crop lies inside the images";
}

} // namespace
