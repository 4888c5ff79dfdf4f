// End to end: the nine views of the synthetic row at their known angles, blended by the default
// multi-band blender into a 4096-wide equirectangular strip, saved as JPEG through the format
// host and compared with the panorama they were cut from. VX_BLEND_DUMP=<folder> keeps the JPEG.
#include "engine/document/image_saving.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/render/blending/fmb_blend_v2.h"
#include "engine/render/blending/seam_contours.h"
#include "tests/support/stream_test_env.h"
#include "tests/support/test_data.h"
#include "tests/support/truth.h"

#include <QImage>
#include <cmath>
#include <cstdio>

using namespace vxtest;
using cbl::InputImage;
using cbl::PanoImage;
using cbl::RenderImage;
using cbl::VXRenderer::BlenderOptions;
using cbl::VXRenderer::FmbBlendV2;

namespace {

ImageFormats* host()
{
    static ImageFormats* formats = [] {
        auto* f = new ImageFormats;
        const std::string bin = VX_BIN_DIR;
        f->formatCount = f->AddFormat(0, std::wstring(bin.begin(), bin.end()) + L"/io/stdformats.fmx");
        f->lookupRememberedIds();
        return f;
    }();
    return formats;
}

class RowBlend : public StreamImageTest {};

TEST_F(RowBlend, NineViewsMatchThePanoramaWithoutSeams)
{
    VX_REQUIRE_DATA("synthetic/row/truth.json");
    VX_REQUIRE_DATA("equirect/examplepano.jpg");
    Truth truth;
    ASSERT_TRUE(readTruth("synthetic/row", truth));
    ASSERT_EQ(truth.views.size(), 9u);
    constexpr int W = 4096, H = 512, kPanoTop = 768; // the strip spans tilts -22.5 .. 22.5
    std::vector<std::unique_ptr<InputImage>> inputs;
    std::vector<RenderImage> images;
    for (const TruthView& t : truth.views) {
        auto pixels = readDataImage("synthetic/row/" + t.file, t.width, t.height);
        ASSERT_NE(pixels, nullptr) << t.file;
        auto input = std::make_unique<InputImage>();
        const Pose pose = poseOf(t);
        input->projection.yaw = pose.yaw + kEquirectYawShift;
        input->projection.pitch = pose.pitch;
        input->projection.roll = pose.roll;
        input->projection.hFov = pose.fov;
        input->fullImage = pixels.release();
        images.emplace_back(input.get(), cbl::inputFull, input->fullImage, false, cbl::modeBicubicNormal, nullptr,
                            false);
        inputs.push_back(std::move(input));
    }
    auto pano = readDataImage("equirect/examplepano.jpg", 4096, 2048);
    ASSERT_NE(pano, nullptr);

    cbl::ThreadPool::pool.start(8);
    BlenderOptions options;
    FmbBlendV2 blender(&options);
    const cbl::_tFOVSection strip{0, 360, -22.5, 22.5};
    blender.update(strip, cbl::transSpherical, W, H, images);
    StreamImage* out = nullptr;
    ASSERT_TRUE(blender.render(&out, images, nullptr, nullptr, nullptr));
    cbl::ThreadPool::pool.stop();
    std::unique_ptr<StreamImage> result(out);

    // No hole where the views cover the strip: every row within 15 degrees of the horizon.
    int holes = 0;
    for (int y = H / 2 - 170; y < H / 2 + 170; ++y) {
        cbl::VXRenderer::HeldRow row(result.get(), y, true);
        const auto* p = row.as<const uint16_t>();
        for (int x = 0; x < W; ++x)
            holes += p[4 * x + 3] >= 65280;
    }
    EXPECT_EQ(holes, 0);

    std::unique_ptr<PanoImage> picture(
        cbl::VXRenderer::Blender::streamToPanoImage(result.get(), tPixelType::pixRGBA8, H, nullptr, 0));
    ASSERT_NE(picture, nullptr);
    const char* dump = std::getenv("VX_BLEND_DUMP");
    const std::string path = (dump && *dump ? std::string(dump) : folder) + "/row_blend.jpg";
    ImageSaving saving;
    saving.useHost(*host());
    ASSERT_TRUE(saving.saveAsJPEG(picture.get(), std::wstring(path.begin(), path.end()), nullptr));
    auto back = std::make_unique<PanoImage>(W, H, tPixelType::pixRGBA8);
    back->fileInfo.fileName = std::wstring(path.begin(), path.end());
    back->fileInfo.options.width = W;
    back->fileInfo.options.height = H;
    ::Formats = host();
    ASSERT_TRUE(back->readFromFile(nullptr, &back->profile, false));
    ::Formats = nullptr;
    if (dump && *dump)
        for (int half = 0; half < 2; ++half) {
            QImage q(W / 2, H, QImage::Format_RGB32);
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W / 2; ++x) {
                    const uint8_t* p = back->rows[y] + 4 * (x + half * W / 2);
                    q.setPixel(x, y, qRgb(p[2], p[1], p[0]));
                }
            q.save(QString::fromStdString(std::string(dump) + "/row_blend_" + std::to_string(half) + ".png"));
        }

    // Mean absolute difference per channel, over all rows and split by how many views cover a column.
    std::vector<int> cover(W, 0);
    for (const auto& input : inputs) {
        const double centre = std::fmod(input->projection.yaw + 360.0, 360.0) / 360.0 * W;
        const double half = input->projection.hFov / 2.0 / 360.0 * W * 0.9; // inside the view at every row
        for (int x = 0; x < W; ++x) {
            double d = std::fabs(x + 0.5 - centre);
            d = std::min(d, W - d);
            cover[size_t(x)] += d < half;
        }
    }
    double all = 0, single = 0, twice = 0;
    long n = 0, ns = 0, nt = 0;
    for (int y = H / 2 - 170; y < H / 2 + 170; ++y) {
        const uint8_t* a = back->rows[y];
        const uint8_t* b = pano->rows[y + kPanoTop];
        for (int x = 0; x < W; ++x) {
            const double d = (std::abs(a[4 * x] - b[4 * x]) + std::abs(a[4 * x + 1] - b[4 * x + 1]) +
                              std::abs(a[4 * x + 2] - b[4 * x + 2])) / 3.0;
            all += d, ++n;
            if (cover[size_t(x)] == 1)
                single += d, ++ns;
            else if (cover[size_t(x)] >= 2)
                twice += d, ++nt;
        }
    }
    ASSERT_GT(ns, 0);
    ASSERT_GT(nt, 0);
    const double mean = all / n, meanSingle = single / ns, meanTwice = twice / nt;
    std::printf("row blend: mean difference %.3f, single coverage %.3f (%ld), double coverage %.3f (%ld)\n", mean, meanSingle, ns,
                meanTwice, nt);
    EXPECT_LT(mean, 8.0);
    EXPECT_LE(meanTwice, 1.5 * meanSingle) << "no ghosting or seam steps where views overlap";
}

} // namespace
