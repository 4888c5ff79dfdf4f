// End to end from the JPEG files: the sphere views aligned by the stitching driver, rendered
// with the command line's settings by each blender the disk switch picks, checked for holes
// against the views' known angles, saved as JPEG through the format plug-in and compared with
// the panorama they were cut from and with each other; the same render under a tiny stream
// budget; the weir rendered and read back.
#include "engine/document/global_config.h"
#include "engine/document/image_saving.h"
#include "engine/document/layers/layer_output.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/formats/image_load_options.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/imaging/stream/stream_image.h"
#include "tests/engine/document/multirow/sphere_render_support.h"
#include "tests/support/real_formats.h"
#include "tests/support/recording_host.h"
#include "tests/support/rotation_error.h"
#include "tests/support/stream_test_env.h"
#include "tests/support/test_data.h"
#include "tests/support/test_output.h"
#include "tests/support/truth.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace cbl;
using VXRenderer::DiskStreamImgManager;

namespace {

using vxtest::dataFiles;
using vxtest::realFormats;

using vxtest::sphere::blurred;
using vxtest::sphere::luminance;
using vxtest::sphere::SourcePanorama;
using vxtest::sphere::TruthFrame;

class RenderReal : public vxtest::StreamImageTest {
protected:
    static void SetUpTestSuite()
    {
        savedConfig_ = globalConfig;
        savedReg_ = GlobalRegConfig;
        InitRegistrationConfig(&GlobalRegConfig, 0);
        globalConfig.setDefaults();
        savedFormats_ = ::Formats;
        ::Formats = realFormats();
        host_ = new vxtest::RecordingHost;
    }
    static void TearDownTestSuite()
    {
        sphere_.reset();
        delete host_;
        host_ = nullptr;
        ::Formats = savedFormats_;
        globalConfig = savedConfig_;
        GlobalRegConfig = savedReg_;
    }
    void SetUp() override
    {
        StreamImageTest::SetUp();
        ThreadPool::pool.start(4);
        host_->clear();
    }
    void TearDown() override
    {
        ThreadPool::pool.stop();
        StreamImageTest::TearDown();
    }

    // Loads and aligns as the command line's align command does.
    static std::unique_ptr<PanoramaProject> aligned(const std::vector<std::wstring>& files)
    {
        return vxtest::sphere::alignedLikeTheCommandLine(files);
    }
    // The command line's render settings.
    static void renderSettings(PanoramaMultiRow* doc, double scale, bool full360)
    {
        vxtest::sphere::commandLineRenderSettings(doc, scale, full360);
    }
    PanoramaMultiRow* sphere()
    {
        if (!sphere_)
            sphere_ = aligned(dataFiles("synthetic/sphere", "view%02d.jpg", 0, 22));
        return sphere_ ? static_cast<PanoramaMultiRow*>(sphere_->document) : nullptr;
    }

    static vxtest::RecordingHost* host_;
    static std::unique_ptr<PanoramaProject> sphere_;

private:
    static _CONFIG savedConfig_;
    static _REGISTRATION_CONFIG savedReg_;
    static ImageFormats* savedFormats_;
};

vxtest::RecordingHost* RenderReal::host_ = nullptr;
std::unique_ptr<PanoramaProject> RenderReal::sphere_;
_CONFIG RenderReal::savedConfig_;
_REGISTRATION_CONFIG RenderReal::savedReg_;
ImageFormats* RenderReal::savedFormats_ = nullptr;

// Both blenders the disk switch chooses between, each against the panorama and against the other.
TEST_F(RenderReal, SphereMatchesThePanoramaItWasCutFrom)
{
    VX_REQUIRE_DATA("synthetic/sphere/view21.jpg");
    VX_REQUIRE_DATA("equirect/examplepano.jpg");
    vxtest::Truth truth;
    ASSERT_TRUE(vxtest::readTruth("synthetic/sphere", truth));
    PanoramaMultiRow* doc = sphere();
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->status->stitchState, 10);
    renderSettings(doc, 0.25, true);

    int W = 0, H = 0;
    _tFOVSection blendSection;
    ASSERT_TRUE(doc->renderDiskSize(W, H, blendSection));
    EXPECT_EQ(W % 2, 0);
    EXPECT_EQ(H, W / 2);

    // The rotation from the panorama frame to the truth frame, fitted over the connected views,
    // and the coverage of every output pixel by the connected views at their truth angles.
    TruthFrame frame;
    ASSERT_TRUE(frame.build(*doc, truth, W, H));
    ASSERT_GE(frame.connected.size(), 15u);
    const std::vector<uint8_t>& cover = frame.cover;
    const std::vector<uint8_t>& inside = frame.inside;

    // The source panorama through the fitted rotation, averaged over each output pixel.
    SourcePanorama pano;
    ASSERT_TRUE(pano.load());
    std::vector<double> b(cover.size());
    for (int y = 0; y < H; ++y) {
        if (std::fabs(90.0 - (y + 0.5) * 180.0 / H) > 21.0)
            continue; // outside the compared band and its blur
        for (int x = 0; x < W; ++x) {
            double s = 0;
            for (int j = -1; j <= 1; ++j)
                for (int i = -1; i <= 1; ++i) {
                    double v[3], lon, lat;
                    frame.truthDirection(x + 0.5 + i / 3.0, y + 0.5 + j / 3.0, v);
                    TruthFrame::angles(v, lon, lat);
                    s += pano.luminanceAt(lon, lat);
                }
            b[size_t(y) * size_t(W) + size_t(x)] = s / 9.0;
        }
    }
    b = blurred(b, W, H);

    std::vector<uint8_t> colours[2]; // each render's 8-bit colours, for the comparison
    for (const bool disk : {false, true}) {
        SCOPED_TRACE(disk ? "disk blender" : "multi-band blender");
        const char* name = disk ? "sphere_render_disk.jpg" : "sphere_render.jpg";
        doc->options->panoConfig.adaptive = disk;
        StreamImage* out = nullptr;
        ASSERT_EQ(doc->RenderDiskImage(&out, true), 0);
        std::unique_ptr<StreamImage> stream(out);
        ASSERT_EQ(out->width, W);
        ASSERT_EQ(out->height, H);
        int holes = 0, covered = 0;
        std::vector<uint8_t>& c8 = colours[disk];
        c8.assign(cover.size() * 3, 0);
        for (int y = 0; y < H; ++y) {
            const auto* p = reinterpret_cast<const uint16_t*>(out->getLine(y, true));
            for (int x = 0; x < W; ++x) {
                const size_t k = size_t(y) * size_t(W) + size_t(x);
                for (int ch = 0; ch < 3; ++ch)
                    c8[3 * k + size_t(ch)] = uint8_t(p[4 * x + ch] >> 8);
                if (!inside[k])
                    continue;
                ++covered;
                holes += p[4 * x + 3] >= 65280;
            }
            out->unlockLine(y);
        }
        stream.reset();
        EXPECT_GT(covered, W * H / 3);
        EXPECT_EQ(holes, 0) << "of " << covered << " covered pixels";

        const QImage back = vxtest::savedRenderJpeg(doc, name);
        ASSERT_FALSE(back.isNull());
        EXPECT_EQ(back.width(), W);
        EXPECT_EQ(back.height(), W / 2);
        ASSERT_EQ(back.height(), H);
        const QImage outRgb = back.convertToFormat(QImage::Format_RGB32);
        std::vector<double> a(cover.size());
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const QRgb c = outRgb.pixel(x, y);
                const uint8_t bgr[3] = {uint8_t(qBlue(c)), uint8_t(qGreen(c)), uint8_t(qRed(c))};
                a[size_t(y) * size_t(W) + size_t(x)] = luminance(bgr);
            }
        a = blurred(a, W, H);
        double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0, diff = 0, single = 0, twice = 0;
        long n = 0, ns = 0, nt = 0;
        for (int y = 0; y < H; ++y) {
            const double tilt = 90.0 - (y + 0.5) * 180.0 / H;
            if (std::fabs(tilt) > 20.0)
                continue;
            for (int x = 0; x < W; ++x) {
                const size_t k = size_t(y) * size_t(W) + size_t(x);
                sa += a[k], sb += b[k], saa += a[k] * a[k], sbb += b[k] * b[k], sab += a[k] * b[k];
                const double d = std::fabs(a[k] - b[k]);
                diff += d, ++n;
                if (cover[k] == 1)
                    single += d, ++ns;
                else if (cover[k] >= 2)
                    twice += d, ++nt;
            }
        }
        ASSERT_GT(ns, 0);
        ASSERT_GT(nt, 0);
        const double correlation = (sab - sa * sb / n) / std::sqrt((saa - sa * sa / n) * (sbb - sb * sb / n));
        std::printf("%s %d x %d: correlation %.4f, mean difference %.2f, single %.2f (%ld), double %.2f (%ld)\n",
                    name, W, H, correlation, diff / n, single / ns, ns, twice / nt, nt);
        EXPECT_GE(correlation, 0.9);
        EXPECT_LE(diff / n, 10.0);
        EXPECT_LE(twice / nt, 1.5 * (single / ns)) << "no seams or ghosts where views overlap";
    }

    // The two blenders agree where the views cover the panorama.
    double sum8 = 0;
    long n8 = 0, far = 0;
    for (size_t k = 0; k < cover.size(); ++k) {
        if (!inside[k])
            continue;
        int worst = 0;
        for (size_t ch = 0; ch < 3; ++ch) {
            const int d = std::abs(int(colours[0][3 * k + ch]) - int(colours[1][3 * k + ch]));
            sum8 += d, ++n8;
            worst = std::max(worst, d);
        }
        far += worst > 24;
    }
    ASSERT_GT(n8, 0);
    std::printf("disk against multi-band: mean %.3f levels per channel, %.3f %% of pixels more than 24 apart\n",
                sum8 / double(n8), 100.0 * double(far) / double(n8 / 3));
    EXPECT_LT(sum8 / double(n8), 3.0);
    EXPECT_LT(double(far), 0.01 * double(n8 / 3));
}

TEST_F(RenderReal, SphereUnderATinyBudgetEqualsTheFullBudget)
{
    VX_REQUIRE_DATA("synthetic/sphere/view21.jpg");
    PanoramaMultiRow* doc = sphere();
    ASSERT_NE(doc, nullptr);
    renderSettings(doc, 0.25, true);
    std::vector<std::vector<uint8_t>> rows[2];
    for (int run = 0; run < 2; ++run) {
        if (run == 1) {
            DiskStreamImgManager::setBlockBytesOverride(65536);
            DiskStreamImgManager::setMemorySizeOverride(1); // the smallest budget: 4 blocks
        }
        StreamImage* out = nullptr;
        ASSERT_EQ(doc->RenderDiskImage(&out, true), 0) << "run " << run;
        std::unique_ptr<StreamImage> stream(out);
        for (int y = 0; y < out->height; ++y) {
            const uint8_t* p = out->getLine(y, true);
            rows[run].emplace_back(p, p + size_t(out->width) * out->bytesPerPixel);
            out->unlockLine(y);
        }
        if (run == 1) {
            EXPECT_LE(DiskStreamImgManager::allowedBlocksInMemory.load(), 4);
        }
    }
    DiskStreamImgManager::setBlockBytesOverride(0);
    ASSERT_EQ(rows[0].size(), rows[1].size());
    EXPECT_TRUE(rows[0] == rows[1]);
}

namespace {

// The rendered rows of the document's current settings, read from the stream image.
std::vector<std::vector<uint8_t>> renderedRows(PanoramaMultiRow* doc)
{
    std::vector<std::vector<uint8_t>> rows;
    VXRenderer::StreamImage* out = nullptr;
    if (doc->RenderDiskImage(&out, true) != 0 || !out)
        return rows;
    std::unique_ptr<VXRenderer::StreamImage> stream(out);
    for (int y = 0; y < out->height; ++y) {
        const uint8_t* p = out->getLine(y, true);
        rows.emplace_back(p, p + size_t(out->width) * out->bytesPerPixel);
        out->unlockLine(y);
    }
    return rows;
}

// The mean absolute difference of two renders of 16-bit samples, in 8-bit levels; -1 when
// their sizes differ.
double meanDifference(const std::vector<std::vector<uint8_t>>& a, const std::vector<std::vector<uint8_t>>& b)
{
    if (a.size() != b.size())
        return -1.0;
    double sum = 0.0;
    size_t n = 0;
    for (size_t y = 0; y < a.size(); ++y) {
        if (a[y].size() != b[y].size())
            return -1.0;
        const auto* p = reinterpret_cast<const uint16_t*>(a[y].data());
        const auto* q = reinterpret_cast<const uint16_t*>(b[y].data());
        for (size_t i = 0; i < a[y].size() / 2; ++i)
            sum += std::abs(int(p[i]) - int(q[i]));
        n += a[y].size() / 2;
    }
    return n ? sum / double(n) / 256.0 : 0.0;
}

} // namespace

// The same document rendered twice with 8 workers and once with 1: the multi-band blender
// gives the same bytes; the disk blender's seam optimiser is not reproducible across workers
// (its seams may take another path), so there the renders agree within one level on average.
TEST_F(RenderReal, SphereRendersTheSameWithAnyNumberOfWorkers)
{
    VX_REQUIRE_DATA("synthetic/sphere/view21.jpg");
    PanoramaMultiRow* doc = sphere();
    ASSERT_NE(doc, nullptr);
    renderSettings(doc, 0.6, false);
    struct Case {
        const char* blender;
        bool adaptive;
        bool sameBytes;
    };
    for (const Case& c : {Case{"multi-band", false, true}, Case{"disk", true, false}}) {
        SCOPED_TRACE(c.blender);
        doc->options->panoConfig.adaptive = c.adaptive;
        std::vector<std::vector<uint8_t>> runs[3];
        const int workers[3] = {8, 8, 1};
        for (int run = 0; run < 3; ++run) {
            ThreadPool::pool.stop();
            ThreadPool::pool.start(workers[run]);
            runs[run] = renderedRows(doc);
            ASSERT_FALSE(runs[run].empty()) << "run " << run;
        }
        if (c.sameBytes) {
            EXPECT_TRUE(runs[0] == runs[1]) << "two runs with 8 workers differ";
            EXPECT_TRUE(runs[0] == runs[2]) << "1 and 8 workers differ";
        }
        for (int run = 1; run < 3; ++run) {
            const double mean = meanDifference(runs[0], runs[run]);
            std::printf("%s: run %d against the first, mean %.4f levels\n", c.blender, run, mean);
            EXPECT_GE(mean, 0.0) << "run " << run << " has another size";
            EXPECT_LE(mean, 1.0) << "run " << run;
        }
    }
    doc->options->panoConfig.adaptive = false;
}

TEST_F(RenderReal, WeirRendersAtItsComputedSize)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    auto project = aligned(dataFiles("real/weir", "weir_%d.jpg", 1, 3));
    ASSERT_NE(project, nullptr);
    auto* doc = static_cast<PanoramaMultiRow*>(project->document);
    ASSERT_EQ(doc->status->stitchState, 10);
    renderSettings(doc, 0.5, false);
    int w = 0, h = 0;
    _tFOVSection s;
    ASSERT_TRUE(doc->renderDiskSize(w, h, s));
    const QImage back = vxtest::savedRenderJpeg(doc, "weir_render.jpg");
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.width(), w);
    EXPECT_EQ(back.height(), h);
    std::printf("weir render %d x %d, section %.2f..%.2f, %.2f..%.2f\n", w, h, doc->section.panMin,
                doc->section.panMax, doc->section.tiltMin, doc->section.tiltMax);
}

} // namespace

namespace {

// Sits between the run and the real plug-in and keeps a copy of every layer of pass 2.
struct LayerSpy {
    FormatEntry plugin = nullptr;
    format::LayerLineProc getter = nullptr;
    std::vector<std::unique_ptr<tbaseImageData>> layers;
};
LayerSpy* gSpy = nullptr;

const void* spyLine(void* context, int y)
{
    const void* row = gSpy->getter(context, y);
    tbaseImageData& copy = *gSpy->layers.back();
    if (row && y >= 0 && y < copy.height) {
        std::memcpy(copy.rows[y], row, size_t(copy.width) * 4);
        for (int x = 0; x < copy.width; ++x) // opacity back to transparency, for the picture
            copy.rows[y][4 * x + 3] = uint8_t(255 - copy.rows[y][4 * x + 3]);
    }
    return row;
}

void spyNext(_FormatLayerRecord* l)
{
    NextMultilayerPSD(l);
    if (cur_round == 2 && l->layerGetLine) {
        gSpy->getter = l->layerGetLine;
        gSpy->layers.push_back(std::make_unique<tbaseImageData>(l->layerWidth, l->layerHeight, tPixelType::pixRGBA8));
        l->layerGetLine = spyLine;
    }
}

void spyEntry(int selector, _FormatRecord* record, void* io)
{
    record->nextLayerProc = spyNext;
    gSpy->plugin(selector, record, io);
}

} // namespace

// The weir's photographs as the layers of a layered document: each layer holds its own
// photograph's part of the panorama, the merged image is the panorama, which is back in
// memory afterwards.
TEST_F(RenderReal, WeirLayersToALayeredDocument)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    auto project = aligned(dataFiles("real/weir", "weir_%d.jpg", 1, 3));
    ASSERT_NE(project, nullptr);
    auto* doc = static_cast<PanoramaMultiRow*>(project->document);
    renderSettings(doc, 0.25, false);
    ASSERT_TRUE(doc->render());
    const int W = doc->panoImage->width, H = doc->panoImage->height;
    std::vector<uint8_t> before;
    for (int y = 0; y < H; ++y)
        before.insert(before.end(), doc->panoImage->rows[y], doc->panoImage->rows[y] + 4 * W);

    LayerSpy spy;
    spy.plugin = realFormats()->formats.at(realFormats()->psdId)->entry;
    ASSERT_NE(spy.plugin, nullptr);
    gSpy = &spy;
    const std::string path = vxtest::testOutputDir() + "/weir_layers.psd";
    const std::wstring wpath(path.begin(), path.end());
    _FormatRecord record;
    realFormats()->defaultRecord(record);
    record.path = wpath.c_str();
    record.xResolution = record.yResolution = format::k72Dpi;
    const bool written = writeLayeredFile(doc, LayeredKind::Document, spyEntry, &record);
    gSpy = nullptr;
    ASSERT_TRUE(written);

    ASSERT_NE(doc->panoImage, nullptr);
    ASSERT_TRUE(doc->panoImage->hasPixels());
    for (int y = 0; y < H; ++y)
        ASSERT_EQ(std::memcmp(doc->panoImage->rows[y], before.data() + size_t(y) * 4 * W, size_t(4 * W)), 0) << y;

    tbaseImageData merged(W, H, tPixelType::pixRGBA8);
    ImageLoadOptions options;
    ASSERT_TRUE(realFormats()->loadImage(wpath, panoImgGetLine, panoImgUnlockLine, &merged, &options, nullptr, nullptr,
                                         false, 0, nullptr, false));
    for (int y = 0; y < H; ++y)
        ASSERT_EQ(std::memcmp(merged.rows[y], before.data() + size_t(y) * 4 * W, size_t(4 * W)), 0) << y;

    // Each layer is one photograph: opaque over a part of the panorama, clear elsewhere, and
    // where it is opaque it shows the panorama's picture.
    ASSERT_EQ(spy.layers.size(), 3u);
    std::vector<int> covered(size_t(W) * H, 0);
    for (size_t i = 0; i < spy.layers.size(); ++i) {
        const tbaseImageData& layer = *spy.layers[i];
        vxtest::writeTestPng(layer, "weir_layer" + std::to_string(i + 1) + ".png");
        int opaque = 0;
        double diff = 0, layerSum[3] = {}, panoSum[3] = {};
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (layer.rows[y][4 * x + 3] == 0) {
                    ++opaque;
                    ++covered[size_t(y) * W + size_t(x)];
                    for (int c = 0; c < 3; ++c) {
                        const int l = layer.rows[y][4 * x + c], p = before[(size_t(y) * W + size_t(x)) * 4 + size_t(c)];
                        diff += std::abs(l - p);
                        layerSum[c] += l;
                        panoSum[c] += p;
                    }
                }
        EXPECT_GT(opaque, W * H / 5) << "layer " << i;
        EXPECT_LT(opaque, W * H) << "layer " << i;
        // The layers are drawn from the full-size photographs without the blender's smoothing,
        // so fine detail differs; tones and channels must not.
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(layerSum[c] / opaque, panoSum[c] / opaque, 4.0) << "layer " << i << " channel " << c;
        EXPECT_LT(diff / (3.0 * std::max(opaque, 1)), 25.0) << "layer " << i << " is the panorama's picture";
    }
    int panoramaOpaque = 0, inNoLayer = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (before[(size_t(y) * W + size_t(x)) * 4 + 3] == 0) {
                ++panoramaOpaque;
                inNoLayer += covered[size_t(y) * W + size_t(x)] == 0;
            }
    EXPECT_LT(inNoLayer, panoramaOpaque / 100) << "every panorama pixel is in some layer";
}

namespace {

std::vector<double> luminanceOf(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    std::vector<double> out(size_t(rgb.width()) * size_t(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = rgb.pixel(x, y);
            const uint8_t bgr[3] = {uint8_t(qBlue(c)), uint8_t(qGreen(c)), uint8_t(qRed(c))};
            out[size_t(y) * size_t(rgb.width()) + size_t(x)] = luminance(bgr);
        }
    return out;
}

// The shift (within +-reach) at which a square patch of a, its corner at (ax, ay), fits b best
// with its corner at (bx, by) + shift.
void bestShift(const std::vector<double>& a, int aw, int ax, int ay, const std::vector<double>& b, int bw, int bh,
               int bx, int by, int size, int reach, int& sx, int& sy)
{
    double best = -1.0;
    sx = sy = reach + 1;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const int x0 = bx + dx, y0 = by + dy;
            if (x0 < 0 || y0 < 0 || x0 + size > bw || y0 + size > bh)
                continue;
            double ssd = 0.0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    const double d = a[size_t(ay + y) * size_t(aw) + size_t(ax + x)] -
                                     b[size_t(y0 + y) * size_t(bw) + size_t(x0 + x)];
                    ssd += d * d;
                }
            if (best < 0.0 || ssd < best) {
                best = ssd;
                sx = dx;
                sy = dy;
            }
        }
}

} // namespace

// A partial panorama on the whole sphere: the canvas is 360 x 180 degrees at the render's own
// pixel scale, and the render of the crop sits in it unstretched where its section says, with
// nothing around it.
TEST_F(RenderReal, WeirOnTheWholeSphereKeepsItsScaleAndPlace)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    auto project = aligned(dataFiles("real/weir", "weir_%d.jpg", 1, 3));
    ASSERT_NE(project, nullptr);
    auto* doc = static_cast<PanoramaMultiRow*>(project->document);
    ASSERT_EQ(doc->status->stitchState, 10);
    renderSettings(doc, 0.25, false);
    const _tFOVSection crop = doc->section;
    const double span = crop.panMax - crop.panMin;
    ASSERT_LT(span, 180.0);
    const QImage part = vxtest::savedRenderJpeg(doc, "weir_crop.jpg");
    ASSERT_FALSE(part.isNull());
    const double degreesPerPixel = span / part.width();

    renderSettings(doc, 0.25, true);
    int W = 0, H = 0;
    _tFOVSection s;
    ASSERT_TRUE(doc->renderDiskSize(W, H, s));
    // The crop's width is rounded to a whole pixel, which 360 / span magnifies.
    EXPECT_NEAR(W, 360.0 / degreesPerPixel, 360.0 / span);
    EXPECT_EQ(W % 2, 0);
    EXPECT_EQ(H, W / 2);
    const QImage whole = vxtest::savedRenderJpeg(doc, "weir_whole_sphere.jpg");
    ASSERT_EQ(whole.width(), W);
    ASSERT_EQ(whole.height(), H);
    std::printf("weir crop %d x %d over %.3f deg; whole sphere %d x %d (360 deg at %.1f)\n", part.width(),
                part.height(), span, W, H, 360.0 / degreesPerPixel);

    // Row 0 is the tilt minimum. Patches from the crop's left, middle and right are found at
    // their place: a canvas of another scale would shift the outer ones apart.
    const std::vector<double> a = luminanceOf(part), b = luminanceOf(whole);
    const int x0 = int(std::lround(crop.panMin * W / 360.0)), y0 = int(std::lround((crop.tiltMin + 90.0) * H / 180.0));
    const int size = 32;
    for (const double at : {0.1, 0.5, 0.9}) {
        const int ax = int(at * (part.width() - size)), ay = (part.height() - size) / 2;
        int sx = 0, sy = 0;
        bestShift(a, part.width(), ax, ay, b, W, H, x0 + ax, y0 + ay, size, 12, sx, sy);
        EXPECT_LE(std::abs(sx), 1) << "patch at " << at << " of the crop's width";
        EXPECT_LE(std::abs(sy), 1) << "patch at " << at << " of the crop's width";
    }
    // Black away from the content.
    for (const auto& p : {std::make_pair(x0 - 40, y0), std::make_pair(x0 + part.width() + 40, y0),
                          std::make_pair(x0, y0 - 40), std::make_pair(x0, y0 + part.height() + 40),
                          std::make_pair(10, 10), std::make_pair(W - 10, H - 10)})
        EXPECT_LT(b[size_t(p.second) * size_t(W) + size_t(p.first)], 8.0) << p.first << ", " << p.second;
}

namespace {

// Where a square patch of `a` (corner at ax, ay) fits `b` best by normalised correlation, over
// the whole of `b`: coarse on every fourth position, then refined around the best; also the best
// correlation found farther than `apart` pixels from that place.
struct PatchMatch {
    int x = 0, y = 0; // centre of the patch in b
    double best = -1.0, elsewhere = -1.0;
    int ex = 0, ey = 0;
};

PatchMatch findPatch(const std::vector<double>& a, int aw, int ax, int ay, const std::vector<double>& b, int bw,
                     int bh, int size, int apart)
{
    const double n = double(size) * size;
    double ma = 0.0, va = 0.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            ma += a[size_t(ay + y) * size_t(aw) + size_t(ax + x)];
    ma /= n;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double d = a[size_t(ay + y) * size_t(aw) + size_t(ax + x)] - ma;
            va += d * d;
        }
    const auto ncc = [&](int x0, int y0) {
        double mb = 0.0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                mb += b[size_t(y0 + y) * size_t(bw) + size_t(x0 + x)];
        mb /= n;
        double vb = 0.0, ab = 0.0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const double d = b[size_t(y0 + y) * size_t(bw) + size_t(x0 + x)] - mb;
                vb += d * d;
                ab += d * (a[size_t(ay + y) * size_t(aw) + size_t(ax + x)] - ma);
            }
        return va > 0.0 && vb > 0.0 ? ab / std::sqrt(va * vb) : -1.0;
    };
    struct Hit {
        int x, y;
        double r;
    };
    std::vector<Hit> coarse;
    for (int y = 0; y + size <= bh; y += 4)
        for (int x = 0; x + size <= bw; x += 4)
            coarse.push_back({x, y, ncc(x, y)});
    PatchMatch m;
    if (coarse.empty())
        return m;
    const Hit top = *std::max_element(coarse.begin(), coarse.end(), [](const Hit& p, const Hit& q) { return p.r < q.r; });
    int bx = top.x, by = top.y;
    m.best = top.r;
    for (int y = std::max(0, top.y - 3); y <= std::min(bh - size, top.y + 3); ++y)
        for (int x = std::max(0, top.x - 3); x <= std::min(bw - size, top.x + 3); ++x) {
            const double r = ncc(x, y);
            if (r > m.best)
                m.best = r, bx = x, by = y;
        }
    m.x = bx + size / 2;
    m.y = by + size / 2;
    for (const Hit& h : coarse)
        if (std::hypot(h.x - bx, h.y - by) > apart)
            if (h.r > m.elsewhere)
                m.elsewhere = h.r, m.ex = h.x + size / 2, m.ey = h.y + size / 2;
    return m;
}

} // namespace

// A flat sheet photographed in two rows of three is a multi-row panorama: the document kind
// joins one row (it would lay the second row of the sheet to the right of the first), this kind
// places the photographs by their features in any arrangement. In the saved render the centre
// of every photograph is found once, in its row and its column; for the rendered sheet the
// distances between the tile centres are those of truth.json.
TEST_F(RenderReal, SheetInTwoRowsOfThreeRendersAsTwoRowsOfThree)
{
    VX_REQUIRE_DATA("synthetic/document/tile_r1c2.jpg");
    VX_REQUIRE_DATA("real/budapest/budapest6.jpg");
    struct Case {
        const char* name;
        std::vector<std::wstring> files;
        bool truth;
    };
    std::vector<std::wstring> tiles = dataFiles("synthetic/document", "tile_r0c%d.jpg", 0, 3);
    for (const std::wstring& f : dataFiles("synthetic/document", "tile_r1c%d.jpg", 0, 3))
        tiles.push_back(f);
    const Case cases[] = {{"sheet", tiles, true},
                          {"budapest", dataFiles("real/budapest", "budapest%d.jpg", 1, 6), false}};
    std::vector<double> cx, cy;
    {
        QFile file(QString::fromStdString(vxtest::dataDir() + "/synthetic/document/truth.json"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        for (const QJsonValue& t : QJsonDocument::fromJson(file.readAll()).object()["tiles"].toArray()) {
            cx.push_back(t.toObject()["cx"].toDouble());
            cy.push_back(t.toObject()["cy"].toDouble());
        }
        ASSERT_EQ(cx.size(), 6u);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto project = aligned(c.files);
        ASSERT_NE(project, nullptr);
        auto* doc = static_cast<PanoramaMultiRow*>(project->document);
        ASSERT_EQ(doc->status->stitchState, 10);
        ASSERT_EQ(doc->connectedImages.size(), 6u);
        constexpr double scale = 0.5;
        renderSettings(doc, scale, false);
        const QImage back = vxtest::savedRenderJpeg(doc, std::string("two_rows_") + c.name + ".jpg");
        ASSERT_FALSE(back.isNull());
        const int W = back.width(), H = back.height();
        std::printf("%s: render %d x %d\n", c.name, W, H);
        const std::vector<double> rendered = blurred(luminanceOf(back), W, H);
        std::vector<PatchMatch> at;
        for (size_t i = 0; i < 6; ++i) {
            const QImage full(QString::fromStdWString(c.files[i]));
            ASSERT_FALSE(full.isNull());
            const QImage half = full.scaled(int(full.width() * scale + 0.5), int(full.height() * scale + 0.5),
                                            Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            constexpr int side = 64;
            const PatchMatch m = findPatch(blurred(luminanceOf(half), half.width(), half.height()), half.width(),
                                           (half.width() - side) / 2, (half.height() - side) / 2, rendered, W, H, side,
                                           side);
            std::printf("%s photo %zu: centre at (%d, %d), correlation %.3f, elsewhere %.3f at (%d, %d)\n", c.name, i + 1, m.x, m.y,
                        m.best, m.elsewhere, m.ex, m.ey);
            EXPECT_GE(m.best, 0.85) << "photo " << i + 1;
            EXPECT_LT(m.elsewhere, m.best - 0.2) << "photo " << i + 1 << " once";
            at.push_back(m);
        }
        for (int col = 0; col < 3; ++col) {
            SCOPED_TRACE(col);
            const PatchMatch &top = at[size_t(col)], &low = at[size_t(col + 3)];
            EXPECT_GT(low.y - top.y, H / 5) << "the second row lies below the first";
            EXPECT_LT(std::abs(low.x - top.x), W / 12) << "in the same column";
            if (col > 0) {
                EXPECT_GT(top.x - at[size_t(col - 1)].x, W / 6);
                EXPECT_GT(low.x - at[size_t(col + 2)].x, W / 6);
            }
        }
        if (c.truth)
            for (size_t i = 0; i < 6; ++i)
                for (size_t j = i + 1; j < 6; ++j) {
                    const double found = std::hypot(at[j].x - at[i].x, at[j].y - at[i].y) / scale;
                    const double truth = std::hypot(cx[j] - cx[i], cy[j] - cy[i]);
                    std::printf("sheet tiles %zu-%zu: %.1f px apart, truth %.1f\n", i, j, found, truth);
                    EXPECT_NEAR(found, truth, 0.01 * truth + 6.0) << i << "-" << j;
                }
    }
}
