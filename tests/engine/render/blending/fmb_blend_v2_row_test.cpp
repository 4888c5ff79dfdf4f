// End to end: the nine views of the synthetic row at their known angles, blended by the default
// multi-band blender into a 4096-wide equirectangular strip, saved as JPEG through the format
// host and compared with the panorama they were cut from. VX_BLEND_DUMP=<folder> keeps the JPEG.
#include "engine/document/image_saving.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/render/blending/fmb_blend_v2.h"
#include "tests/engine/render/blending/row_views_support.h"
#include "tests/support/stream_test_env.h"

#include <QImage>
#include <cstdlib>

using namespace vxtest;
using cbl::PanoImage;
using cbl::VXRenderer::BlenderOptions;
using cbl::VXRenderer::FmbBlendV2;

namespace {

// Builds the format host on the first call and hands the same one to later calls. The path is
// widened byte by byte, which is right for plain ASCII folders.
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
    RowViews row;
    ASSERT_TRUE(row.load());
    constexpr int W = RowViews::W, H = RowViews::H;

    // The workers are needed for the render alone and are stopped before the result is examined.
    cbl::ThreadPool::pool.start(8);
    BlenderOptions options;
    FmbBlendV2 blender(&options);
    blender.update(RowViews::kStrip, cbl::transSpherical, W, H, row.images);
    StreamImage* out = nullptr;
    ASSERT_TRUE(blender.render(&out, row.images, nullptr, nullptr, nullptr));
    cbl::ThreadPool::pool.stop();
    // render hands back a raw pointer; from here the unique_ptr owns the image, also when a later
    // assertion leaves the test early.
    std::unique_ptr<StreamImage> result(out);
    EXPECT_EQ(RowViews::holesNearHorizon(result.get()), 0);

    std::unique_ptr<PanoImage> picture(
        cbl::VXRenderer::Blender::streamToPanoImage(result.get(), tPixelType::pixRGBA8, H, nullptr, 0));
    ASSERT_NE(picture, nullptr);
    const char* dump = std::getenv("VX_BLEND_DUMP");
    // An unset or empty variable both fall back to the fixture's own folder, so the JPEG is always
    // written and can be read back.
    const std::string path = (dump && *dump ? std::string(dump) : folder) + "/row_blend.jpg";
    ImageSaving saving;
    ASSERT_TRUE(saving.saveAsJPEG(*host(), picture.get(), std::wstring(path.begin(), path.end()), nullptr));
    auto back = std::make_unique<PanoImage>(W, H, tPixelType::pixRGBA8);
    // The image to read is named and sized through fileInfo, so these fields must be filled before
    // readFromFile.
    back->fileInfo.fileName = std::wstring(path.begin(), path.end());
    back->fileInfo.options.width = W;
    back->fileInfo.options.height = H;
    ::Formats = host();
    ASSERT_TRUE(back->readFromFile(nullptr, &back->profile, false));
    ::Formats = nullptr;
    // The dump is split into a left and a right PNG of W / 2 columns; half 1 starts at source
    // column W / 2.
    if (dump && *dump)
        for (int half = 0; half < 2; ++half) {
            QImage q(W / 2, H, QImage::Format_RGB32);
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W / 2; ++x) {
                    const uint8_t* p = back->rows[y] + 4 * (x + half * W / 2);
                    // Pixels are stored blue, green, red, while qRgb takes red first.
                    q.setPixel(x, y, qRgb(p[2], p[1], p[0]));
                }
            q.save(QString::fromStdString(std::string(dump) + "/row_blend_" + std::to_string(half) + ".png"));
        }
    // The decoded JPEG is compared, not the blender's output, so the tolerance has to take in
    // compression loss as well as blending error.
    row.expectCloseToThePanorama(*back, "row blend");
}

} // namespace
