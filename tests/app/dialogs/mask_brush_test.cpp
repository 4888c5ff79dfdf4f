// The mask brush: stamps, dabs clipped to the image, strokes and the size rule.
#include "app/dialogs/mask_dialog.h"
#include "app/views/mask_brush.h"
#include "common/pixel_types.h"
#include "engine/imaging/editing/pano_image.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstring>
#include <memory>
#include <set>
#include <utility>

namespace {

using Cells = std::set<std::pair<int, int>>;

// Alpha 0 means not masked, so the image starts without a mask. It is cleared row by row through
// rows, which also serves images stored in blocks, and bytesPerPixel covers the 16-bit type.
std::unique_ptr<cbl::PanoImage> clearImage(int w, int h, cbl::tPixelType type = cbl::tPixelType::pixRGBA8)
{
    auto image = std::make_unique<cbl::PanoImage>(w, h, type);
    for (int y = 0; y < h; ++y)
        std::memset(image->rows[y], 0, size_t(w) * size_t(image->bytesPerPixel));
    return image;
}

// Reads the fourth byte of four-byte pixels, so it fits pixRGBA8 only; any alpha other than 0
// counts as masked.
Cells masked(const cbl::PanoImage& image)
{
    Cells out;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.rows[y][size_t(x) * 4 + 3])
                out.insert({x, y});
    return out;
}

// Both ends are included: square(8, 11, 8, 11) has 16 cells.
Cells square(int x0, int x1, int y0, int y1)
{
    Cells out;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            out.insert({x, y});
    return out;
}

cbl::MaskBrush brush(int size, int type)
{
    cbl::MaskBrush b;
    b.setBrushType(type);
    b.setBrushSize(size);
    return b;
}

} // namespace

TEST(MaskBrush, DabsCoverTheStampClippedToTheImage)
{
    struct Case {
        int size, type, x, y;
        Cells want;
    };
    Cells corner = square(0, 1, 0, 1);
    // Size 4 of type 1 covers x - 2 to x + 1, so 8 to 11 around 10; type 0 covers only 9 to 11,
    // and at size 1 nothing at all. At 0 the range -2 to 1 is cut to 0 to 1, at 19 the range 17 to
    // 20 to 17 to 19.
    const Case cases[] = {
        {4, 0, 10, 10, square(9, 11, 9, 11)},
        {4, 1, 10, 10, square(8, 11, 8, 11)},
        {1, 0, 10, 10, {}},
        {1, 1, 10, 10, {{10, 10}}},
        {4, 1, 0, 0, corner},
        {4, 1, -50, -50, {}},
        {4, 1, 19, 19, {{17, 17}, {18, 17}, {19, 17}, {17, 18}, {18, 18}, {19, 18}, {17, 19}, {18, 19}, {19, 19}}},
    };
    for (const Case& c : cases) {
        auto image = clearImage(20, 20);
        brush(c.size, c.type).applyBrush(image.get(), c.x, c.y, true);
        EXPECT_EQ(masked(*image), c.want) << "size " << c.size << " type " << c.type << " at " << c.x << "," << c.y;
    }
}

TEST(MaskBrush, ErasingClearsOnlyTheStampAndLeavesColours)
{
    // Erasing shows only on a masked image, so each pixel gets alpha 255 and three different
    // colour bytes.
    auto image = clearImage(20, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            uint8_t* p = image->rows[y] + 4 * x;
            p[0] = 10, p[1] = 20, p[2] = 30, p[3] = 255;
        }
    brush(4, 1).applyBrush(image.get(), 10, 10, false);
    EXPECT_EQ(masked(*image).size(), 400u - 16u);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const uint8_t* p = image->rows[y] + 4 * x;
            // Packs the three colour bytes into one number, so that one comparison covers them
            // all.
            ASSERT_EQ(p[0] + p[1] * 256 + p[2] * 65536, 10 + 20 * 256 + 30 * 65536);
        }
}

TEST(MaskBrush, SixteenBitImagesGetFullTransparencyAndKeepColours)
{
    auto image = clearImage(8, 8, cbl::tPixelType::pixRGBA16);
    // A colour other than 0 under the stamp, to notice a dab that writes more than alpha.
    image->row<cbl::pixRGBA16>(3)[3].R = 1234;
    const cbl::MaskBrush b = brush(4, 1);
    b.applyBrush(image.get(), 3, 3, true);
    EXPECT_EQ(image->row<cbl::pixRGBA16>(3)[3].A, 65535);
    // The stamp around 3 runs from 1 to 4, so (1, 1) is its first corner and (5, 5) lies just
    // outside.
    EXPECT_EQ(image->row<cbl::pixRGBA16>(1)[1].A, 65535);
    EXPECT_EQ(image->row<cbl::pixRGBA16>(5)[5].A, 0);
    EXPECT_EQ(image->row<cbl::pixRGBA16>(3)[3].R, 1234);
    b.applyBrush(image.get(), 3, 3, false);
    EXPECT_EQ(image->row<cbl::pixRGBA16>(3)[3].A, 0);
    EXPECT_EQ(image->row<cbl::pixRGBA16>(3)[3].R, 1234);
}

TEST(MaskBrush, LargeImagesStoredInBlocksArePaintedToo)
{
    auto image = clearImage(3000, 2800);
    // If an image of this size were not stored in blocks, the rest would repeat the small case, so
    // the test stops here.
    ASSERT_TRUE(image->blocked);
    brush(4, 1).applyBrush(image.get(), 1500, 2790, true);
    EXPECT_EQ(masked(*image), square(1498, 1501, 2788, 2791));
    QImage thumb(30, 28, QImage::Format_ARGB32);
    MaskDialog::createThumbImage(nullptr, image.get(), thumb, 0xff303030u);
    // One thumbnail pixel stands for 100 image pixels, so (3, 3) is far from the dab. The unmasked
    // black picture must appear there, not the grey passed as the last argument.
    EXPECT_EQ(thumb.pixel(3, 3), 0xff000000u) << "the thumbnail shows the picture";
}

TEST(MaskBrush, StrokesPlaceDabsATenthOfTheSizeApartBothEndsIncluded)
{
    auto image = clearImage(120, 60);
    const cbl::MaskBrush b40 = brush(40, 1);
    // Dabs are 40 / 10 = 4 apart: 100 / 4 = 25 gaps make 26 dabs.
    EXPECT_EQ(b40.stroke(image.get(), 0, 0, 100, 0, true), 26);
    EXPECT_EQ(b40.stroke(image.get(), 5, 5, 5, 5, true), 2) << "a stroke of length 0 has both ends";
    auto line = clearImage(120, 60);
    // The length is hypot(40.2, 0.7) = 40.21 and the spacing 0.4, so 100 whole gaps make 101 dabs.
    EXPECT_EQ(brush(4, 1).stroke(line.get(), 10.7, 30.2, 50.9, 30.9, true), 101);
    // Integer parts 10 .. 50 on row 30: the square dabs join into one band of rows 28 .. 31.
    EXPECT_EQ(masked(*line), square(8, 51, 28, 31));
}

TEST(MaskBrush, SizeFollowsTheSliderAndTheLeftImageDiagonal)
{
    cbl::PanoImage big(6000, 4000, cbl::tPixelType::pixRGBA8);
    struct Case {
        int value;
        const cbl::PanoImage* image;
        int want;
    };
    // The diagonal of 6000 x 4000 is 7211.1, and the size is value / 1000 of it, cut to a whole
    // number: 50 gives 360.56 and so 360. Without an image 50 gives 100, but 1 gives 4 and not 2.
    for (const Case& c : {Case{50, &big, 360}, Case{1, &big, 7}, Case{100, &big, 721}, Case{50, nullptr, 100},
                          Case{1, nullptr, 4}})
        EXPECT_EQ(MaskDialog::brushSizeFor(c.value, c.image), c.want) << c.value;
}
