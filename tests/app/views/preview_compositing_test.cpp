// Pixel rules of the 2-D preview's compositing, on small synthetic images.
#include "app/views/preview_compositing.h"

#include "engine/document/editor_colors.h"
#include "engine/imaging/editing/pano_image.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include "view_pixels.h"

using vxtest::at;

namespace {

using cbl::_PREVUPDATEINFO;
using cbl::PanoImage;

constexpr uint32_t kBackground = 0x405060;
constexpr uint32_t kMarked = 0xFF405060;

// A w x h 8-bit image; fill gives each pixel's b, g, r, t.
std::unique_ptr<PanoImage> image8(int w, int h, std::function<uint32_t(int x, int y)> fill)
{
    auto image = std::make_unique<PanoImage>(w, h, cbl::tPixelType::pixRGBA8);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            reinterpret_cast<uint32_t*>(image->rows[y])[x] = fill(x, y);
    return image;
}

QImage paint(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    cbl::fillPreviewBackground(&image, 0, 0, w, h, kBackground);
    return image;
}

// Composites image at panorama (x, y) into the whole of dest at the zoom step, unscrolled.
void draw(QImage& dest, PanoImage* image, int x, int y, int zoom, _PREVUPDATEINFO info = {})
{
    info.dest = &dest;
    info.source = image;
    info.srcWidth = image->width;
    info.srcHeight = image->height;
    info.step = cbl::previewStep(zoom);
    if (cbl::placePreviewImage(info, zoom, x, y, image->width, image->height, 0, 0, 0, 0, dest.width(),
                               dest.height()))
        cbl::compositePreview8(info, kBackground);
}

TEST(PreviewCompositing, AtZoomZeroAnImageFillsExactlyItsOwnPixels)
{
    auto red = image8(10, 10, [](int, int) { return 0x00FF0000u; });
    QImage dest = paint(16, 16);
    draw(dest, red.get(), 0, 0, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            EXPECT_EQ(at(dest, x, y), x < 10 && y < 10 ? 0x00FF0000u : kMarked) << x << "," << y;
}

TEST(PreviewCompositing, StepsOfTheZoomLevels)
{
    const struct {
        int zoom;
        int64_t step;
    } cases[] = {{0, 4096}, {1, 8192}, {11, 49152}, {-1, 2048}, {-2, 1365}, {-6, 585}};
    for (const auto& c : cases)
        EXPECT_EQ(cbl::previewStep(c.zoom), c.step) << c.zoom;
}

TEST(PreviewCompositing, AtThreeToOneEverySourcePixelCoversThreeWindowPixels)
{
    // Column x has blue x: the window shows which source column each pixel took.
    auto ramp = image8(10, 1, [](int x, int) { return uint32_t(x); });
    QImage dest = paint(40, 3);
    draw(dest, ramp.get(), 0, 0, -2);
    // 3 * 1365 falls one 4096th short of a whole pixel, so each run starts one window pixel
    // later than a multiple of three; the image ends at 30.
    EXPECT_EQ(at(dest, 0, 0) & 0xFF, 0u);
    for (int k = 1; k < 9; ++k)
        for (int x = 3 * k + 1; x <= 3 * k + 3; ++x)
            EXPECT_EQ(at(dest, x, 1) & 0xFF, uint32_t(k)) << x;
    EXPECT_EQ(at(dest, 29, 2) & 0xFF, 9u);
    EXPECT_EQ(at(dest, 30, 0), kMarked);
}

TEST(PreviewCompositing, OverlapsAverageOrKeepTheFirstImage)
{
    auto a = image8(4, 2, [](int, int) { return 0x00C86420u; }); // r 200, g 100, b 32
    auto b = image8(4, 2, [](int, int) { return 0x00281E60u; }); // r 40, g 30, b 96
    for (bool keep : {false, true}) {
        QImage dest = paint(6, 2);
        _PREVUPDATEINFO info;
        info.keepPainted = keep;
        draw(dest, a.get(), 0, 0, 0, info);
        draw(dest, b.get(), 2, 0, 0, info);
        EXPECT_EQ(at(dest, 1, 0), 0x00C86420u);
        EXPECT_EQ(at(dest, 2, 0), keep ? 0x00C86420u : 0x00784140u) << keep; // (200+40)/2, (100+30)/2, (32+96)/2
        EXPECT_EQ(at(dest, 5, 1), 0x00281E60u);
    }
}

TEST(PreviewCompositing, TransparencyRules)
{
    // Empty over background stays background; half-transparent over painted blends.
    auto empty = image8(2, 1, [](int, int) { return 0xFF112233u; });
    QImage dest = paint(2, 1);
    draw(dest, empty.get(), 0, 0, 0);
    EXPECT_EQ(at(dest, 0, 0), kMarked);

    auto under = image8(2, 1, [](int, int) { return 0x00FF0000u; });
    auto over = image8(2, 1, [](int x, int) { return x == 0 ? 0x800000FFu : 0xFF00FF00u; });
    draw(dest, under.get(), 0, 0, 0);
    draw(dest, over.get(), 0, 0, 0);
    const uint32_t t = 0x80;
    const uint32_t red = (0 * (255 - t) + 255 * t + 127) / 255, blue = (255 * (255 - t) + 0 * t + 127) / 255;
    EXPECT_EQ(at(dest, 0, 0), red << 16 | blue);
    EXPECT_EQ(at(dest, 1, 0), 0x00FF0000u) << "an empty pixel leaves a painted one";

    // A half-transparent pixel over background is written with its transparency.
    QImage fresh = paint(2, 1);
    draw(fresh, over.get(), 0, 0, 0);
    EXPECT_EQ(at(fresh, 0, 0), 0x800000FFu);
}

TEST(PreviewCompositing, LookupTables)
{
    auto first = image8(2, 1, [](int x, int) { return x == 0 ? 0x00100804u : 0x40100804u; });
    auto second = image8(1, 1, [](int, int) { return 0u; });
    for (int i = 0; i < 256; ++i) {
        first->exposureLut[i] = uint8_t(255 - i);
        second->exposureLut[i] = uint8_t(i / 2);
    }
    _PREVUPDATEINFO info;
    info.useLut = 1;
    info.lutImage = first.get();
    info.nextLutImage = second.get();
    QImage plain = paint(2, 1);
    draw(plain, first.get(), 0, 0, 0, info);
    EXPECT_EQ(at(plain, 0, 0), 0x00EFF7FBu);
    EXPECT_EQ(at(plain, 1, 0), 0x40EFF7FBu);

    info.blendLuts = 1;
    QImage mixed = paint(2, 1);
    draw(mixed, first.get(), 0, 0, 0, info);
    EXPECT_EQ(at(mixed, 0, 0), 0x00EFF7FBu) << "opaque pixels take table 1 alone";
    auto mix = [](uint32_t c) { return ((255 - c) * (255 - 0x40) + (c / 2) * 0x40 + 127) / 255; };
    EXPECT_EQ(at(mixed, 1, 0), 0x40000000u | mix(0x10) << 16 | mix(0x08) << 8 | mix(0x04));
}

TEST(PreviewCompositing, SixteenBitImagesGiveTheirHighBytes)
{
    PanoImage wide(2, 1, cbl::tPixelType::pixRGBA16);
    auto* p = reinterpret_cast<uint16_t*>(wide.rows[0]);
    const uint16_t values[8] = {0x12FF, 0x3400, 0x56AB, 0x00FF, 0x1111, 0x2222, 0x3333, 0xFF00};
    std::copy(values, values + 8, p);
    QImage dest = paint(2, 1);
    _PREVUPDATEINFO info;
    info.dest = &dest;
    info.source = &wide;
    info.srcWidth = 2;
    info.srcHeight = 1;
    info.x1 = 2;
    info.y1 = 1;
    cbl::compositePreview16(info, kBackground);
    EXPECT_EQ(at(dest, 0, 0), 0x00563412u);
    EXPECT_EQ(at(dest, 1, 0), kMarked) << "fourth component at 65280 is empty";
    // The 8-bit compositor refuses 8-byte pixels instead of reading them as two pixels.
    QImage other = paint(2, 1);
    info.dest = &other;
    cbl::compositePreview8(info, kBackground);
    EXPECT_EQ(at(other, 0, 0), kMarked);
}

TEST(PreviewCompositing, WithoutPixelsTheRectangleBecomesBackground)
{
    auto image = image8(4, 4, [](int, int) { return 0u; });
    QImage dest(4, 4, QImage::Format_RGB32);
    dest.fill(0u);
    image->freeMemory();
    draw(dest, image.get(), 0, 0, 0);
    EXPECT_EQ(at(dest, 3, 3), kMarked);
}

TEST(PreviewCompositing, PlacementSkipsAndClampsToTheDirtyRectangle)
{
    _PREVUPDATEINFO info;
    info.step = 4096;
    // Scrolled by 50 window pixels, an image at x 40 of width 20 starts 10 pixels before the window.
    ASSERT_TRUE(cbl::placePreviewImage(info, 0, 40, 0, 20, 10, 50, 0, 0, 0, 100, 100));
    EXPECT_EQ(info.srcX, 10 * 4096);
    EXPECT_EQ(info.x0, 0);
    EXPECT_EQ(info.x1, 10);
    EXPECT_EQ(info.y1, 10);
    // Wholly left or right of the dirty columns: skipped.
    EXPECT_FALSE(cbl::placePreviewImage(info, 0, 0, 0, 20, 10, 50, 0, 0, 0, 100, 100));
    EXPECT_FALSE(cbl::placePreviewImage(info, 0, 300, 0, 20, 10, 0, 0, 0, 0, 100, 100));
    // At 1:2 the scroll counts twice in panorama pixels.
    info.step = cbl::previewStep(1);
    ASSERT_TRUE(cbl::placePreviewImage(info, 1, 0, 0, 200, 10, 30, 0, 10, 0, 100, 100));
    EXPECT_EQ(info.srcX, 40 * 8192);
    EXPECT_EQ(info.x0, 10);
    EXPECT_EQ(info.x1, 70);
}

TEST(PreviewCompositing, PositionsBeyondHalfAMillionPixelsDoNotWrap)
{
    // 600,000 columns, the last 2,000 red: at 1:12 the positions pass 2^31 / 4096. Twelve rows
    // make one window row.
    auto wide = image8(600000, 12, [](int x, int) { return x >= 598000 ? 0x00FF0000u : 0x0000FF00u; });
    QImage dest = paint(200, 2);
    _PREVUPDATEINFO info;
    info.dest = &dest;
    info.source = wide.get();
    info.srcWidth = wide->width;
    info.srcHeight = wide->height;
    info.step = cbl::previewStep(11);
    // Window column c shows source column 597,600 + 12 c.
    ASSERT_TRUE(cbl::placePreviewImage(info, 11, 0, 0, wide->width, wide->height, 49800, 0, 0, 0, 200, 2));
    cbl::compositePreview8(info, kBackground);
    EXPECT_EQ(at(dest, 33, 0), 0x0000FF00u);
    EXPECT_EQ(at(dest, 34, 0), 0x00FF0000u);
    EXPECT_EQ(at(dest, 199, 0), 0x00FF0000u);
    EXPECT_EQ(at(dest, 199, 1), kMarked) << "below the image";
}

} // namespace
