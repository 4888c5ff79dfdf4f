// End to end: the nine views of the synthetic row at their known angles, blended by the disk
// pyramid blender with seams into a 4096-wide equirectangular strip, written as JPEG and compared
// with the panorama they were cut from and with the multi-band blender's strip; the seam mask of
// the last batch is written too. VX_BLEND_DUMP=<folder> keeps the pictures.
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/render/blending/disk_blending.h"
#include "engine/render/blending/fmb_blend_v2.h"
#include "tests/engine/render/blending/row_views_support.h"
#include "tests/support/stream_test_env.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

using namespace vxtest;
using cbl::PanoImage;
using cbl::VXRenderer::BlenderOptions;
using cbl::VXRenderer::DiskBlending;
using cbl::VXRenderer::FmbBlendV2;
using cbl::VXRenderer::HeldRow;

namespace {

constexpr int W = RowViews::W, H = RowViews::H;
constexpr cbl::_tFOVSection kStrip = RowViews::kStrip;

class DiskRowBlend : public StreamImageTest {
protected:
    void SetUp() override
    {
        StreamImageTest::SetUp();
        dump = std::getenv("VX_BLEND_DUMP");
        if (!dump || !*dump)
            dump = nullptr;
    }
    void TearDown() override
    {
        cbl::ThreadPool::pool.stop();
        StreamImageTest::TearDown();
    }

    // Through JPEG and back, as a user would see it.
    std::unique_ptr<PanoImage> saveAndReload(StreamImage* result, const std::string& name)
    {
        std::unique_ptr<PanoImage> picture(
            cbl::VXRenderer::Blender::streamToPanoImage(result, tPixelType::pixRGBA8, H, nullptr, 0));
        if (!picture)
            return nullptr;
        QImage q(W, H, QImage::Format_RGB32);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const uint8_t* p = picture->rows[y] + 4 * x;
                q.setPixel(x, y, qRgb(p[2], p[1], p[0]));
            }
        const QString path = QString::fromStdString((dump ? std::string(dump) : folder) + "/" + name + ".jpg");
        if (!q.save(path, "JPG", 90))
            return nullptr;
        const QImage read = QImage(path).convertToFormat(QImage::Format_RGB32);
        if (read.width() != W || read.height() != H)
            return nullptr;
        auto back = std::make_unique<PanoImage>(W, H, tPixelType::pixRGBA8);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const QRgb c = read.pixel(x, y);
                uint8_t* p = back->rows[y] + 4 * x;
                p[0] = uint8_t(qBlue(c)), p[1] = uint8_t(qGreen(c)), p[2] = uint8_t(qRed(c)), p[3] = 0;
            }
        return back;
    }

    std::unique_ptr<StreamImage> multiBand()
    {
        BlenderOptions options;
        FmbBlendV2 blender(&options);
        blender.update(kStrip, cbl::transSpherical, W, H, row.images);
        StreamImage* out = nullptr;
        EXPECT_TRUE(blender.render(&out, row.images, nullptr, nullptr, nullptr));
        return std::unique_ptr<StreamImage>(out);
    }

    const char* dump = nullptr;
    RowViews row;
};

// The seam mask of one batch: how much of the seam runs where both sides cover the level, so
// that it cuts through an overlap and not along an image border.
struct SeamLook {
    long seamPixels = 0;
    long insideOverlap = 0;
    std::vector<uint8_t> mask; // 0 / 255 seam mask, 128 elsewhere
    std::vector<uint8_t> both; // both sides cover the pixel
    int width = 0, height = 0;
};

void lookAtSeam(SeamLook& look, StreamImage* mask, StreamImage* blend, StreamImage* batch, const cbl::_trect& rect)
{
    look = SeamLook();
    look.width = mask->width;
    look.height = mask->height;
    look.mask.assign(size_t(look.width) * size_t(look.height), 128);
    look.both.assign(look.mask.size(), 0);
    std::vector<uint8_t>& both = look.both;
    for (int y = 0; y < mask->height; ++y) {
        HeldRow m(mask, y, true), a(blend, y, true), b(batch, y, true);
        const auto* pa = a.as<const uint16_t>();
        const auto* pb = b.as<const uint16_t>();
        for (int x = 0; x < mask->width; ++x) {
            const size_t i = size_t(y) * size_t(look.width) + size_t(x);
            both[i] = pa[4 * x + 3] < 0xFF00 && pb[4 * x + 3] < 0xFF00;
            const bool inRect = x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
            if (inRect && (m.data()[x] == 0 || m.data()[x] == 255))
                look.mask[i] = m.data()[x];
        }
    }
    // A seam pixel, covered by both sides, keeps the blend while its right or lower neighbour
    // goes to the batch, or the other way round; it counts as inside when both sides cover a
    // 5 x 5 window around it.
    for (int y = 0; y + 1 < look.height; ++y)
        for (int x = 0; x + 1 < look.width; ++x) {
            const size_t i = size_t(y) * size_t(look.width) + size_t(x);
            const uint8_t v = look.mask[i], r = look.mask[i + 1], d = look.mask[i + size_t(look.width)];
            if (v == 128 || !((r != 128 && r != v) || (d != 128 && d != v)) || !both[i])
                continue; // where only one side covers, the mask decides nothing
            ++look.seamPixels;
            bool inside = true;
            for (int dy = -2; dy <= 2 && inside; ++dy)
                for (int dx = -2; dx <= 2 && inside; ++dx) {
                    const int yy = std::clamp(y + dy, 0, look.height - 1), xx = std::clamp(x + dx, 0, look.width - 1);
                    inside = both[size_t(yy) * size_t(look.width) + size_t(xx)] != 0;
                }
            look.insideOverlap += inside;
        }
}

TEST_F(DiskRowBlend, NineViewsThroughTheDiskBlenderWithSeams)
{
    VX_REQUIRE_DATA("synthetic/row/truth.json");
    VX_REQUIRE_DATA("equirect/examplepano.jpg");
    ASSERT_TRUE(row.load());
    cbl::ThreadPool::pool.start(8);
    std::unique_ptr<StreamImage> reference = multiBand();
    ASSERT_NE(reference, nullptr);
    auto referenceBack = saveAndReload(reference.get(), "row_multiband");
    ASSERT_NE(referenceBack, nullptr);
    row.expectCloseToThePanorama(*referenceBack, "row_multiband");

    for (bool optimise : {false, true}) {
        SCOPED_TRACE(optimise ? "optimised seams" : "nearest-feature seams");
        const std::string name = optimise ? "row_disk_optimised" : "row_disk";
        BlenderOptions options;
        options.optimizeSeams = optimise;
        DiskBlending blender(&options);
        blender.update(kStrip, cbl::transSpherical, W, H, row.images);
        SeamLook look;
        long seams = 0, seamPixels = 0, insideOverlap = 0;
        blender.seamObserver = [&](StreamImage* mask, StreamImage* blend, StreamImage* batch,
                                   const cbl::_trect& rect) {
            lookAtSeam(look, mask, blend, batch, rect);
            ++seams;
            seamPixels += look.seamPixels;
            insideOverlap += look.insideOverlap;
        };
        StreamImage* out = nullptr;
        ASSERT_TRUE(blender.render(&out, row.images, nullptr, nullptr, nullptr));
        std::unique_ptr<StreamImage> result(out);
        EXPECT_EQ(RowViews::holesNearHorizon(result.get()), 0);

        // The last batch's seam mask, as an image: white where the blend so far keeps an overlap
        // pixel, black where the batch takes it, blue-grey outside the overlaps.
        EXPECT_GE(seams, 1);
        ASSERT_GT(look.width, 0);
        QImage seamImage(look.width, look.height, QImage::Format_RGB32);
        for (int y = 0; y < look.height; ++y)
            for (int x = 0; x < look.width; ++x) {
                const size_t i = size_t(y) * size_t(look.width) + size_t(x);
                const int v = look.both[i] ? look.mask[i] : look.mask[i] == 128 ? 128 : 96;
                seamImage.setPixel(x, y, qRgb(v, v, look.both[i] ? v : std::min(v + 40, 255)));
            }
        EXPECT_TRUE(
            seamImage.save(QString::fromStdString((dump ? std::string(dump) : folder) + "/" + name + "_seam.png")));
        ASSERT_GT(seamPixels, 0);
        std::printf("%s: %ld seams, %ld seam pixels, %.1f %% inside overlaps\n", name.c_str(), seams, seamPixels,
                    100.0 * double(insideOverlap) / double(seamPixels));
        // Where the views agree everywhere the optimised path may come closer to a border; its
        // ends meet the borders anyway.
        EXPECT_GE(double(insideOverlap), (optimise ? 0.9 : 0.95) * double(seamPixels))
            << "seams run through overlaps, not along borders";

        auto back = saveAndReload(result.get(), name);
        ASSERT_NE(back, nullptr);
        row.expectCloseToThePanorama(*back, name.c_str());

        // Against the multi-band blender.
        double sum = 0;
        long n = 0;
        for (int y = H / 2 - 170; y < H / 2 + 170; ++y) {
            HeldRow a(result.get(), y, true), b(reference.get(), y, true);
            const auto* pa = a.as<const uint16_t>();
            const auto* pb = b.as<const uint16_t>();
            for (int x = 0; x < W; ++x)
                for (int k = 0; k < 3; ++k, ++n)
                    sum += std::abs(int(pa[4 * x + k] >> 8) - int(pb[4 * x + k] >> 8));
        }
        const double mean = sum / double(n);
        std::printf("%s against multi-band: mean %.3f levels per channel\n", name.c_str(), mean);
        EXPECT_LT(mean, 2.0);
    }
    cbl::ThreadPool::pool.stop();
}

} // namespace
