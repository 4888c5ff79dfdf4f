// What the Qt-image and byte-array destinations answer.
#include "engine/imaging/buffers/image_data.h"
#include "engine/imaging/destinations/render_in_byte_array.h"
#include "engine/imaging/destinations/render_in_img_data.h"
#include "engine/imaging/destinations/render_in_qimage.h"

#include <gtest/gtest.h>
#include <QImage>
#include <memory>
#include <vector>

using cbl::tPixelType;

TEST(RenderInQImage, AnswersByDepth)
{
    struct Case {
        const char* name;
        QImage::Format format; // Format_Invalid: no image at all
        // Bytes per pixel, 0 without an image.
        int bpp;
        tPixelType type;
    };
    // pixelType is coarser than the format: 16-bit and grey images answer pixRGB8 too, so bpp is
    // what tells them apart, and a missing image answers pixRGBA8.
    const Case cases[] = {
        {"no image", QImage::Format_Invalid, 0, tPixelType::pixRGBA8},
        {"32-bit", QImage::Format_ARGB32, 4, tPixelType::pixRGBA8},
        {"24-bit", QImage::Format_RGB888, 3, tPixelType::pixRGB8},
        {"16-bit", QImage::Format_RGB16, 2, tPixelType::pixRGB8},
        {"64-bit", QImage::Format_RGBA64, 8, tPixelType::pixRGBA16},
        {"8-bit grey", QImage::Format_Grayscale8, 1, tPixelType::pixRGB8},
    };
    for (const Case& c : cases) {
        QImage img;
        if (c.format != QImage::Format_Invalid)
            img = QImage(7, 5, c.format);
        // The null pointer stands for the missing image; the sizes must then be 0 and getLine is
        // not called.
        cbl::RenderInQImage d(c.format == QImage::Format_Invalid ? nullptr : &img);
        EXPECT_EQ(d.bpp(), c.bpp) << c.name;
        EXPECT_EQ(d.pixelType(), c.type) << c.name;
        if (d.image) {
            EXPECT_EQ(d.width(), 7) << c.name;
            EXPECT_EQ(d.height(), 5) << c.name;
            // The flag must not change the pointer. img is not shared, so scanLine does not detach
            // and returns the same memory on each call.
            for (bool flag : {false, true})
                EXPECT_EQ(d.getLine(3, flag), img.scanLine(3)) << c.name;
        } else {
            EXPECT_EQ(d.width(), 0);
            EXPECT_EQ(d.height(), 0);
        }
    }
}

TEST(RenderInQImage, WritesLandInTheImage)
{
    QImage img(4, 3, QImage::Format_ARGB32);
    img.fill(Qt::black);
    cbl::RenderInQImage d(&img);
    unsigned char* row = d.getLine(2, false);
    // Format_ARGB32 stores blue, green, red, alpha in memory on a little-endian machine, so red of
    // pixel 1 is byte 4 * 1 + 2 = 6.
    row[4 * 1 + 2] = 200; // red of pixel (1, 2)
    d.unlockLine(2);
    // Read back through QImage itself, which shows that getLine handed out the image's own memory
    // and not a copy.
    EXPECT_EQ(qRed(img.pixel(1, 2)), 200);
}

TEST(RenderInByteArray, RowsFollowTheStride)
{
    struct Case {
        int width, height, stride;
    };
    // 20 bytes is exactly five pixels of 4 bytes; 32 leaves 12 spare bytes after each row, so row
    // 3 must start at byte 96 and not at 60.
    const Case cases[] = {{5, 4, 20}, {5, 4, 32}, {1, 3, 4}};
    for (const Case& c : cases) {
        std::vector<unsigned char> buffer(size_t(c.stride * c.height));
        cbl::RenderInByteArray d(c.width, c.height, c.stride, buffer.data());
        EXPECT_EQ(d.bpp(), 4);
        EXPECT_EQ(d.pixelType(), tPixelType::pixRGBA8);
        EXPECT_EQ(d.width(), c.width);
        EXPECT_EQ(d.height(), c.height);
        EXPECT_EQ(d.getLine(0, false), buffer.data());
        for (int r = 0; r < c.height; ++r)
            for (bool flag : {false, true})
                EXPECT_EQ(d.getLine(r, flag), buffer.data() + r * c.stride) << "stride " << c.stride << " row " << r;
        // Both calls must simply be accepted; nothing is asserted after them.
        d.unlockLine(0);
        d.renderLine(1, 2, 3);
    }
}

TEST(RenderInImgData, AnswersFromTheImage)
{
    struct Case {
        const char* name;
        bool hasImage;
        tPixelType type;
        uint32_t maxBlockBytes;
        int bpp;
    };
    // In the blocks case 6 * 4 * 2 = 48 bytes hold two rows of 24, so the five rows cannot share
    // one block. That is why rows are compared with the image's row table and not with a fixed
    // stride.
    const Case cases[] = {
        {"no image", false, tPixelType::pixRGBA8, 0, 0},
        {"8-bit", true, tPixelType::pixRGBA8, cbl::tbaseImageData::kDefaultMaxBlockBytes, 4},
        {"8-bit in blocks", true, tPixelType::pixRGBA8, 6 * 4 * 2, 4},
        {"16-bit", true, tPixelType::pixRGBA16, cbl::tbaseImageData::kDefaultMaxBlockBytes, 8},
        {"half", true, tPixelType::pixRGBAHalf, cbl::tbaseImageData::kDefaultMaxBlockBytes, 8},
        {"float", true, tPixelType::pixRGBAFloat, cbl::tbaseImageData::kDefaultMaxBlockBytes, 16},
        {"grey", true, tPixelType::pixGray8, cbl::tbaseImageData::kDefaultMaxBlockBytes, 1},
    };
    for (const Case& c : cases) {
        std::unique_ptr<cbl::tbaseImageData> img;
        if (c.hasImage) {
            img = std::make_unique<cbl::tbaseImageData>(6, 5, c.type);
            // Set before init so that the rows laid out there obey the limit.
            img->maxBlockBytes = c.maxBlockBytes;
            img->init();
        }
        cbl::RenderInImgData d(img.get());
        EXPECT_EQ(d.bpp(), c.bpp) << c.name;
        EXPECT_EQ(d.pixelType(), c.type) << c.name;
        EXPECT_EQ(d.width(), c.hasImage ? 6 : 0) << c.name;
        EXPECT_EQ(d.height(), c.hasImage ? 5 : 0) << c.name;
        // Without an image each row must come back as null.
        for (int r = 0; r < 5; ++r)
            for (bool flag : {false, true})
                EXPECT_EQ(d.getLine(r, flag), img ? img->rows[r] : nullptr) << c.name << " row " << r;
        d.unlockLine(0);
        d.renderLine(1, 2, 3);
    }
}

TEST(RenderInImgData, RowsOfAnImageWithoutPixelsAreNull)
{
    cbl::tbaseImageData img(4, 3, tPixelType::pixRGBA8);
    cbl::RenderInImgData d(&img);
    // The same destination answers a pointer here and null after freeMemory, so a row pointer may
    // not be kept across a release of the pixels.
    unsigned char* row = d.getLine(2, false);
    ASSERT_NE(row, nullptr);
    row[5] = 77; // writes land in the image
    EXPECT_EQ(img.row<unsigned char>(2)[5], 77);
    img.freeMemory();
    EXPECT_EQ(d.getLine(2, false), nullptr);
    // Freeing the pixels keeps the dimensions, so a valid width does not prove that rows exist.
    EXPECT_EQ(d.width(), 4);
}
