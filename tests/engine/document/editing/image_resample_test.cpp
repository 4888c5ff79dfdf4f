// Derived images of the editable image: resampling, reductions, crops, tiles, emboss,
// opaque and grey versions.
#include "engine/features/byte_image.h"
#include "engine/imaging/editing/pano_image.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using cbl::PanoImage;
using cbl::tPixelType;
using cbl::pixRGBA16;
using cbl::pixRGBA8;

namespace {

// P has to be the pixel struct of the image's own layout: the row is typed by the caller's P, and
// nothing here compares it with img.pixelType.
template <class P> void fillAll(PanoImage& img, P value)
{
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            img.row<P>(y)[x] = value;
}

// Arguments go in memory order, blue first. Alpha runs the other way round from most formats: 0 is
// opaque and 255 is empty, so fills with a last argument of 0 give solid colours.
pixRGBA8 px8(int b, int g, int r, int a) { return pixRGBA8{{uint8_t(b), uint8_t(g), uint8_t(r), uint8_t(a)}}; }
pixRGBA16 px16(int b, int g, int r, int a)
{
    return pixRGBA16{{uint16_t(b), uint16_t(g), uint16_t(r), uint16_t(a)}};
}

} // namespace

// Halving both sides makes each target pixel the mean of a 2 x 2 block, with empty sources left
// out. The result is opaque only if more than half of the block is: two opaque sources out of four
// are not enough, three are.
TEST(ImageResampleArea, EmptySourcesNeedMoreThanHalfTheArea)
{
    PanoImage src(400, 300, tPixelType::pixRGBA8);
    fillAll(src, px8(10, 20, 30, 0));
    // Target (0, 0): all four sources empty; (1, 0): two; (2, 0): one.
    for (int x : {0, 1})
        for (int y : {0, 1})
            src.row<pixRGBA8>(y)[x] = px8(99, 99, 99, 255);
    // Column 2 is empty in both rows, so target (1, 0) has exactly half its area covered. This is
    // the boundary case, and it has to come out empty.
    src.row<pixRGBA8>(0)[2] = src.row<pixRGBA8>(1)[2] = px8(0, 0, 0, 255);
    src.row<pixRGBA8>(0)[4] = px8(0, 0, 0, 255);
    // The odd value 40 sits in the block that has one empty pixel. It shows that the sum is
    // divided by the three opaque sources: 60 / 3 = 20, where dividing by four would give 15.
    src.row<pixRGBA8>(1)[5] = px8(40, 20, 30, 0);
    // A pixel type of 0 asks for no conversion, so the result comes back in the layout of the
    // source.
    std::unique_ptr<PanoImage> out(src.scale(200, 150, false, nullptr, static_cast<tPixelType>(0)));
    ASSERT_EQ(out->width, 200);
    ASSERT_EQ(out->pixelType, tPixelType::pixRGBA8);
    const pixRGBA8* row = out->row<pixRGBA8>(0);
    EXPECT_EQ(row[0].A, 255);
    // The four sources held 99, yet an empty result has its colour set to 0 instead of an average
    // of unseen colours.
    EXPECT_EQ(row[0].B, 0);
    EXPECT_EQ(row[1].A, 255);
    EXPECT_EQ(row[2].A, 0);
    EXPECT_EQ(row[2].B, 20); // (10 + 10 + 40) / 3
    EXPECT_EQ(row[3].B, 10);
    // The last pixel of the last row shows that the reduction reaches the far corner and leaves
    // nothing unwritten there.
    EXPECT_EQ(out->row<pixRGBA8>(149)[199].G, 20);
}

TEST(ImageResampleArea, SixteenToEightBitTakesTheHighByte)
{
    PanoImage src(4, 4, tPixelType::pixRGBA16);
    // 256 tells a shift from a rescale: 256 >> 8 is 1, while 256 * 255 / 65535 is 0.996 and would
    // be cut to 0. 65535 >> 8 gives 255.
    fillAll(src, px16(65535, 256, 0, 0));
    std::unique_ptr<PanoImage> out(src.scale(2, 2, false, nullptr, tPixelType::pixRGBA8));
    const pixRGBA8 p = out->row<pixRGBA8>(1)[1];
    EXPECT_EQ(p.B, 255);
    EXPECT_EQ(p.G, 1);
    EXPECT_EQ(p.R, 0);
    EXPECT_EQ(p.A, 0);
}

// Only the height shrinks here, and empty pixels are then treated differently from the area
// reduction above: the colour of the empty rows counts too. Rows of 10 and 20 give 15, and alpha
// 255 and 0 give 127.5, rounded to 128.
TEST(ImageResampleSeparable, OneShrinkingSideAveragesRowsAndAlphaAlike)
{
    PanoImage src(100, 100, tPixelType::pixRGBA8);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            src.row<pixRGBA8>(y)[x] = y % 2 ? px8(20, 20, 20, 0) : px8(10, 10, 10, 255);
    std::unique_ptr<PanoImage> out(src.scale(100, 50, false, nullptr, static_cast<tPixelType>(0)));
    ASSERT_EQ(out->height, 50);
    const pixRGBA8 p = out->row<pixRGBA8>(20)[37];
    EXPECT_EQ(p.B, 15);
    EXPECT_EQ(p.A, 128); // empty pixels are interpolated like colours here
}

// Enlarged 16-bit channels stop at 65280, which is 255 * 256, so full white loses its low byte
// while a value such as 1000 passes unchanged. Flat fills keep the expected values independent of
// the filter weights.
TEST(ImageResampleSeparable, EnlargingClampsAndConverts)
{
    PanoImage src(3, 2, tPixelType::pixRGBA16);
    fillAll(src, px16(65535, 1000, 0, 0));
    std::unique_ptr<PanoImage> big(src.scale(7, 5, false, nullptr, static_cast<tPixelType>(0)));
    // The far corner of the 7 x 5 result, where a filter would reach past the 3 x 2 source unless
    // its sample positions are held at the edge.
    const pixRGBA16 p = big->row<pixRGBA16>(4)[6];
    EXPECT_EQ(p.B, 65280);
    EXPECT_EQ(p.G, 1000);

    PanoImage eight(2, 2, tPixelType::pixRGBA8);
    fillAll(eight, px8(255, 100, 0, 0));
    std::unique_ptr<PanoImage> up(eight.scale(4, 4, false, nullptr, tPixelType::pixRGBA16));
    // Going from 8 to 16 bits multiplies by 256 and not by 257: 100 becomes 25600 and 255 becomes
    // 65280, the same ceiling as above.
    EXPECT_EQ(up->row<pixRGBA16>(2)[1].G, 25600);
    EXPECT_EQ(up->row<pixRGBA16>(2)[1].B, 65280);
}

TEST(ImageResampleSeparable, HalfImagesGoThroughSixteenBits)
{
    PanoImage src(4, 4, tPixelType::pixRGBAHalf);
    fillAll(src, cbl::pixRGBAHalf{{cbl::half(0.5f), cbl::half(0.25f), cbl::half(1.0f), cbl::half(1.0f)}});
    // One side shrinks from 4 to 2 while the other grows from 4 to 8, so a single call covers both
    // directions.
    std::unique_ptr<PanoImage> out(src.scale(2, 8, false, nullptr, static_cast<tPixelType>(0)));
    const cbl::pixRGBAHalf p = out->row<cbl::pixRGBAHalf>(3)[1];
    // The detour through integers costs precision, hence a tolerance instead of equality.
    EXPECT_NEAR(float(p.B), 0.5f, 0.01f);
    EXPECT_NEAR(float(p.G), 0.25f, 0.01f);
    EXPECT_GT(float(p.A), 0.0f);
}

TEST(ImageFastDownScale, SamplesBilinearlyIntoEightBit)
{
    PanoImage src(8, 8, tPixelType::pixRGBA16);
    // The low bytes 0x34 and 0x00 are dropped, so 0x1234 has to arrive as 0x12 and 0xFF00 as 0xFF.
    fillAll(src, px16(0x1234, 0xFF00, 0, 0));
    std::unique_ptr<PanoImage> out(src.fastDownScale8bit(4, 4));
    EXPECT_EQ(out->pixelType, tPixelType::pixRGBA8);
    EXPECT_EQ(out->row<pixRGBA8>(2)[2].B, 0x12);
    EXPECT_EQ(out->row<pixRGBA8>(2)[2].G, 0xFF);
    // The sampling mode is state of the source image. It is read there after the call, since it
    // outlives the reduction.
    EXPECT_EQ(src.mode, cbl::modeBilinear);
}

// Both edges of a crop rectangle belong to the result: columns 5 to 10 are 6 wide. Swapped edges
// are put in order, and the parts outside the image are cut off.
TEST(ImageCrop, RectanglesInEitherOrderClippedOrOutside)
{
    PanoImage src(20, 10, tPixelType::pixRGBAFloat);
    // Each pixel stores its own column and row, so the corners of a crop reveal where it was taken
    // from. Floats hold these numbers exactly, which allows plain equality.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            src.row<cbl::pixRGBAFloat>(y)[x] = cbl::pixRGBAFloat{{float(x), float(y), 0, 1}};
    // A two-byte profile is enough to see that a crop carries its source's profile along.
    src.profile.data = new unsigned char[2]{4, 5};
    src.profile.length = 2;
    // Rectangles read left, top, right, bottom. In the third case 15 to 40 is cut to 15 to 19, so
    // 5 wide, and -3 to 30 becomes all 10 rows. A rectangle starting at column 20 or row 10 lies
    // just past the last pixel and yields null; the last case keeps the single pixel (0, 9).
    struct Case {
        cbl::_trect rect;
        bool exists;
        int w, h, x0, y0;
    } cases[] = {
        {{10, 2, 5, 4}, true, 6, 3, 5, 2},
        {{5, 2, 10, 4}, true, 6, 3, 5, 2},
        {{15, -3, 40, 30}, true, 5, 10, 15, 0},
        {{-8, -8, -1, 3}, false, 0, 0, 0, 0},
        {{20, 0, 25, 3}, false, 0, 0, 0, 0},
        {{0, 10, 3, 12}, false, 0, 0, 0, 0},
        {{-5, 9, 0, 20}, true, 1, 1, 0, 9},
    };
    for (const Case& c : cases) {
        std::unique_ptr<PanoImage> out(src.crop(c.rect));
        ASSERT_EQ(out != nullptr, c.exists) << c.rect.left << "," << c.rect.top;
        if (!out)
            continue;
        EXPECT_EQ(out->width, c.w);
        EXPECT_EQ(out->height, c.h);
        EXPECT_EQ(out->row<cbl::pixRGBAFloat>(0)[0].B, float(c.x0));
        EXPECT_EQ(out->row<cbl::pixRGBAFloat>(c.h - 1)[c.w - 1].G, float(c.y0 + c.h - 1));
        EXPECT_EQ(out->profile.length, 2);
    }
}

// The one-argument scale takes a whole reduction factor and returns 8-bit pixels even for a 16-bit
// source. Nine columns reduced by 2 give four, so the ninth is dropped.
TEST(ImageIntegerReduction, BlocksAveragedIntoOpaqueBytes)
{
    PanoImage src(9, 4, tPixelType::pixRGBA16);
    fillAll(src, px16(0x4000, 0x8000, 0xC000, 0));
    src.row<pixRGBA16>(0)[0] = px16(0, 0, 0, 65535);
    src.row<pixRGBA16>(0)[1] = px16(0xFF00, 0, 0, 0);
    std::unique_ptr<PanoImage> out(src.scale(2));
    ASSERT_EQ(out->width, 4);
    ASSERT_EQ(out->height, 2);
    const pixRGBA8 p = out->row<pixRGBA8>(0)[0]; // three pixels counted, the empty one left out
    // Division binds tighter than the shift: (65280 + 2 * 16384) / 3 is 32682, and its high byte
    // is 127. Averaging in 16 bits first and shifting last keeps the precision of the sum.
    EXPECT_EQ(p.B, (0xFF00 + 2 * 0x4000) / 3 >> 8);
    EXPECT_EQ(p.R, 2 * 0xC000 / 3 >> 8);
    EXPECT_EQ(p.A, 0);

    std::unique_ptr<PanoImage> same(src.scale(0)); // a factor below 1 acts as 1
    EXPECT_EQ(same->width, 9);
    // With blocks of one pixel the empty pixel at (0, 0) has no opaque neighbour to average with,
    // so it stays empty.
    EXPECT_EQ(same->row<pixRGBA8>(0)[0].A, 255);
}

// The tile spans 20 columns from -5 to 15, so blocks of 4 start at -5, -1, 3, 7 and 11. A block
// that starts left of column 0 is left empty as a whole, even the second one, which overlaps
// columns 0 to 2.
TEST(ImageTile, BlocksLeftOfTheImageStayEmpty)
{
    PanoImage src(16, 8, tPixelType::pixRGBA8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            src.row<pixRGBA8>(y)[x] = px8(x, y, 200, 0);
    std::unique_ptr<PanoImage> tile(src.scale2tile(cbl::_trect{-5, 0, 15, 8}, 4, 0));
    ASSERT_EQ(tile->width, 5);
    ASSERT_EQ(tile->height, 2);
    // All four bytes are 0xff, alpha included, so these pixels count as empty and not as white.
    for (int x : {0, 1})
        EXPECT_EQ(std::memcmp(&tile->row<pixRGBA8>(0)[x], "\xff\xff\xff\xff", 4), 0) << x;
    // The mean of 3, 4, 5 and 6 is 4.5 and is cut to 4; the rows and the last block below are cut
    // in the same way, 5.5 to 5 and 12.5 to 12.
    EXPECT_EQ(tile->row<pixRGBA8>(0)[2].B, 4); // columns 3..6
    EXPECT_EQ(tile->row<pixRGBA8>(1)[2].G, 5); // rows 4..7
    EXPECT_EQ(tile->row<pixRGBA8>(0)[4].B, 12); // columns 11..14
    // The last argument brightens: 200 + 100 would not fit a byte, so red has to stop at 255
    // instead of wrapping to 44.
    std::unique_ptr<PanoImage> bright(src.scale2tile(cbl::_trect{0, 0, 16, 8}, 8, 100));
    EXPECT_EQ(bright->row<pixRGBA8>(0)[0].R, 255);
}

// Where the neighbours are equal, the result is one part of the pixel's own value and three parts
// of the middle grey 128: 100 gives 121, 0 gives 96 and 255 gives 159.
TEST(ImageEmboss, FlatAreasGetTheBiasAndEmptyPixelsStay)
{
    PanoImage img(4, 3, tPixelType::pixRGBA8);
    fillAll(img, px8(100, 0, 255, 0));
    img.row<pixRGBA8>(1)[1] = px8(7, 7, 7, 255);
    img.emboss();
    EXPECT_EQ(img.row<pixRGBA8>(0)[3].B, (100 + 3 * 128) / 4);
    EXPECT_EQ(img.row<pixRGBA8>(0)[3].G, 3 * 128 / 4);
    EXPECT_EQ(img.row<pixRGBA8>(0)[3].R, (255 + 3 * 128) / 4);
    // Pixel (2, 1) was opaque with blue 100. Because its left neighbour is empty, it ends up with
    // that neighbour's alpha and colour.
    EXPECT_EQ(img.row<pixRGBA8>(1)[2].A, 255); // P is the empty pixel to the left
    EXPECT_EQ(img.row<pixRGBA8>(1)[2].B, 7);
}

// Opaque is 0 in the integer layouts but 1.0 in half and float, where the empty pixels here start
// at -1. Writing one constant for every layout would make half of them wrong.
TEST(ImageOpaque, EveryLayoutBecomesOpaque)
{
    PanoImage eight(2, 2, tPixelType::pixRGBA8);
    fillAll(eight, px8(1, 2, 3, 255));
    eight.clear_alpha();
    EXPECT_EQ(eight.row<pixRGBA8>(1)[1].A, 0);
    EXPECT_EQ(eight.row<pixRGBA8>(1)[1].B, 1);

    PanoImage sixteen(2, 2, tPixelType::pixRGBA16);
    fillAll(sixteen, px16(1, 2, 3, 65535));
    sixteen.clear_alpha();
    EXPECT_EQ(sixteen.row<pixRGBA16>(0)[1].A, 0);

    PanoImage h(2, 2, tPixelType::pixRGBAHalf);
    fillAll(h, cbl::pixRGBAHalf{{cbl::half(0.5f), cbl::half(0.5f), cbl::half(0.5f), cbl::half(-1.0f)}});
    h.clear_alpha();
    EXPECT_EQ(float(h.row<cbl::pixRGBAHalf>(1)[0].A), 1.0f);

    PanoImage f(2, 2, tPixelType::pixRGBAFloat);
    fillAll(f, cbl::pixRGBAFloat{{0.5f, 0.5f, 0.5f, -1.0f}});
    f.clear_alpha();
    EXPECT_EQ(f.row<cbl::pixRGBAFloat>(1)[1].A, 1.0f);
}

TEST(ImageGrey, WeightedAndPlainGreyWithinByteRange)
{
    PanoImage white16(3, 2, tPixelType::pixRGBA16);
    fillAll(white16, px16(65535, 65535, 65535, 0));
    for (bool weighted : {true, false}) {
        std::unique_ptr<cbl::VXDetection::byteImage> g(white16.tobyteImage(weighted));
        EXPECT_EQ(g->width, 3);
        // 65535 / 256 plus the rounding 0.5 is 256.49, which stored in a byte without a clamp
        // would turn white into 0. Index 5 is the last of 3 x 2 pixels, so the rows follow each
        // other without padding.
        EXPECT_EQ(g->data[5], 255) << weighted; // 256 before the clamp when weighted
    }
    PanoImage eight(2, 1, tPixelType::pixRGBA8);
    // Alpha 255 marks these pixels as empty, yet they still get their grey value: the conversion
    // does not look at alpha.
    fillAll(eight, px8(10, 100, 200, 255));
    std::unique_ptr<cbl::VXDetection::byteImage> w(eight.tobyteImage(true));
    // 1.14 + 58.7 + 59.8 + 0.5 is 120.14, cut to 120. The plain mean below is 310 / 3, cut to 103.
    EXPECT_EQ(w->data[1], int(0.114f * 10 + 0.587f * 100 + 0.299f * 200 + 0.5f));
    std::unique_ptr<cbl::VXDetection::byteImage> p(eight.tobyteImage(false));
    EXPECT_EQ(p->data[0], 103);

    // An image without pixels still yields a grey image, a single black pixel, so callers get a
    // valid object instead of null.
    PanoImage none(1, 1, tPixelType::pixRGBA8);
    none.freeMemory();
    none.setSize(0, 0);
    std::unique_ptr<cbl::VXDetection::byteImage> one(none.tobyteImage(true));
    EXPECT_EQ(one->width, 1);
    EXPECT_EQ(one->height, 1);
    EXPECT_EQ(one->data[0], 0);
}
