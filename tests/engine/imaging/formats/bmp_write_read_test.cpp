// Writing BMP files, whole and line by line, and reading them back.
#include "engine/imaging/formats/bmp_io.h"
#include "bmp_test_support.h"

#include <gtest/gtest.h>

using cbl::BaseImage;
using cbl::BmpIO;
using cbl::tPixelType;
using namespace bmptest;

namespace {

// The stride is for the width of 3 used in the test: 3 * 4 = 12 and 3 * 8 = 24. Neither needs
// padding, so stored lines can be compared with image rows directly.
struct WholeCase {
    tPixelType type;
    uint16_t bits;
    uint32_t stride;
};

class BmpWholeImage : public ::testing::TestWithParam<WholeCase> {};

TEST_P(BmpWholeImage, HeadersFollowTheTableAndPixelsComeBack)
{
    const WholeCase c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath("image.bmp");
    BaseImage image(3, 2, c.type);
    // The pattern gives the two rows different bytes, which a swapped row order would reveal.
    fillPattern(image, 5);
    ASSERT_TRUE(BmpIO::saveAsRGBBMP(&image, wide(path).c_str()));

    const std::vector<unsigned char> file = readFile(path);
    const uint32_t imageBytes = c.stride * 2;
    // Stops on a wrong size, since the checks below index into the file.
    ASSERT_EQ(file.size(), 54 + imageBytes);
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    EXPECT_EQ(get32(file, 2), 54 + imageBytes);
    EXPECT_EQ(get32(file, 6), 0u);
    EXPECT_EQ(get32(file, 10), 54u);
    EXPECT_EQ(get32(file, 14), 40u);
    EXPECT_EQ(get32(file, 18), 3u);
    EXPECT_EQ(get32(file, 22), 2u);
    EXPECT_EQ(get16(file, 26), 1);
    EXPECT_EQ(get16(file, 28), c.bits);
    EXPECT_EQ(get32(file, 30), 0u);
    // The pixel byte count is filled in: 24 for 32 bits and 48 for 64 bits.
    EXPECT_EQ(get32(file, 34), imageBytes);
    // Covers the four remaining header fields, at 38, 42, 46 and 50.
    for (size_t at = 38; at < 54; at += 4)
        EXPECT_EQ(get32(file, at), 0u) << "offset " << at;
    // Bottom row first.
    EXPECT_EQ(std::memcmp(&file[54], image.rows[1], c.stride), 0);
    EXPECT_EQ(std::memcmp(&file[54 + c.stride], image.rows[0], c.stride), 0);

    BaseImage back(3, 2, c.type);
    // Differs from the pattern as a whole, so a reader that reports success without writing fails
    // the comparison.
    fillValue(back, 0xEE);
    ASSERT_TRUE(BmpIO::readRGBImage(static_cast<cbl::tbaseImageData*>(&back), wide(path).c_str()));
    EXPECT_TRUE(samePixels(image, back));
    BaseImage viaFirstForm(3, 2, c.type);
    // For a proper BMP the three-argument form must give the same pixels as the two-argument one.
    ASSERT_TRUE(BmpIO::readRGBImage(&viaFirstForm, wide(path).c_str(), nullptr));
    EXPECT_TRUE(samePixels(image, viaFirstForm));
}

INSTANTIATE_TEST_SUITE_P(Depths, BmpWholeImage,
                         ::testing::Values(WholeCase{tPixelType::pixRGBA8, 32, 12},
                                           WholeCase{tPixelType::pixRGBA16, 64, 24}),
                         [](const ::testing::TestParamInfo<WholeCase>& info) {
                             return "bits" + std::to_string(info.param.bits);
                         });

TEST(BmpWholeImage, ReplacesAnOldFileAndLeavesNoTemporaryFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("image.bmp");
    // Ten bytes of other content; the new file must have its full 54 + 5 * 4 * 4 = 134 bytes and
    // none of the old ones.
    writeFile(path, std::vector<unsigned char>(10, 'x'));
    BaseImage image(5, 4, tPixelType::pixRGBA8);
    fillPattern(image, 1);
    ASSERT_TRUE(BmpIO::saveAsRGBBMP(&image, wide(path).c_str()));
    EXPECT_EQ(readFile(path).size(), 54u + 5 * 4 * 4);
    EXPECT_EQ(filesIn(dir), QStringList{"image.bmp"});
}

TEST(BmpWholeImage, RefusesWhatHasNoStoredForm)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("image.bmp");
    // Floating-point pixels have no BMP depth here, so saving is refused instead of converting
    // them.
    BaseImage floats(2, 2, tPixelType::pixRGBAFloat);
    EXPECT_FALSE(BmpIO::saveAsRGBBMP(&floats, wide(path).c_str()));
    EXPECT_FALSE(BmpIO::saveAsRGBBMP(nullptr, wide(path).c_str()));
    BaseImage image(2, 2, tPixelType::pixRGBA8);
    // The writer does not create the missing folder; it fails and leaves nothing behind.
    EXPECT_FALSE(BmpIO::saveAsRGBBMP(&image, wide(dir.filePath("missing/image.bmp")).c_str()));
    EXPECT_TRUE(filesIn(dir).isEmpty());
}

// The depth follows from the first two fields: 4 bytes give 32 bits, or 24 without transparency; 8
// bytes give 64 or 48. Stride includes padding, for example 3 * 3 = 9 rounded up to 12.
struct LineCase {
    int bytesPerPixel;
    bool dropTransparency;
    uint16_t bits;
    int width;
    int stride;
};

class BmpLineWriter : public ::testing::TestWithParam<LineCase> {};

TEST_P(BmpLineWriter, FirstLineBecomesTheLastRow)
{
    const LineCase c = GetParam();
    const tPixelType type = c.bytesPerPixel == 8 ? tPixelType::pixRGBA16 : tPixelType::pixRGBA8;
    QTemporaryDir dir;
    const QString path = dir.filePath("lines.bmp");
    BaseImage source(c.width, 2, type);
    fillPattern(source, 9);

    {
        // The inner block destroys the writer before the file is read back.
        BmpIO writer;
        ASSERT_TRUE(writer.saveAsRGBBMP_start(c.width, 2, wide(path).c_str(), c.bytesPerPixel, c.dropTransparency));
        EXPECT_EQ(writer.lineBytes, c.stride);
        EXPECT_EQ(writer.infoHeader.biBitCount, c.bits);
        ASSERT_TRUE(writer.saveAsRGBBMP_nextline(source.rows[0], c.width));
        ASSERT_TRUE(writer.saveAsRGBBMP_nextline(source.rows[1], c.width));
        // Both lines have been handed over by now, yet the target name must stay free until
        // saveAsRGBBMP_finish.
        EXPECT_FALSE(QFile::exists(path)) << "the file appears only when finished";
        ASSERT_TRUE(writer.saveAsRGBBMP_finish());
    }
    const std::vector<unsigned char> file = readFile(path);
    ASSERT_EQ(file.size(), size_t(54 + 2 * c.stride));
    EXPECT_EQ(get32(file, 34), uint32_t(2 * c.stride));
    EXPECT_EQ(get16(file, 28), c.bits);

    BaseImage back(c.width, 2, type);
    fillValue(back, 0xEE);
    ASSERT_TRUE(BmpIO::readRGBImage(static_cast<cbl::tbaseImageData*>(&back), wide(path).c_str()));
    const int bpp = c.bytesPerPixel;
    // Alpha is the last quarter of a pixel: byte 3 of 4, or bytes 6 and 7 of 8. If it is kept,
    // alphaBytes is 0 and the condition below never holds.
    const int alphaBytes = c.dropTransparency ? bpp / 4 : 0; // dropped transparency reads back as 0
    for (int x = 0; x < c.width; ++x) {
        for (int k = 0; k < bpp; ++k) {
            const bool alpha = k >= bpp - alphaBytes;
            // BMP stores the bottom row first, so the first line written is read back as row 1 and
            // the second as row 0.
            EXPECT_EQ(back.rows[1][x * bpp + k], alpha ? 0 : source.rows[0][x * bpp + k]) << "x " << x << " byte " << k;
            EXPECT_EQ(back.rows[0][x * bpp + k], alpha ? 0 : source.rows[1][x * bpp + k]) << "x " << x << " byte " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, BmpLineWriter,
                         ::testing::Values(LineCase{4, true, 24, 3, 12}, LineCase{4, false, 32, 3, 12},
                                           LineCase{8, true, 48, 1, 8}, LineCase{8, false, 64, 3, 24}),
                         [](const ::testing::TestParamInfo<LineCase>& info) {
                             return "bits" + std::to_string(info.param.bits);
                         });

TEST(BmpLineWriter, UnfinishedOrRefusedWritersLeaveNoFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("lines.bmp");
    // Room for 4 pixels of 4 bytes. The line of width 5 below has to be refused before a fifth
    // pixel is read.
    unsigned char line[16] = {};
    {
        // This writer goes out of scope without finish, and its destruction must leave neither the
        // target nor a temporary file.
        BmpIO writer;
        ASSERT_TRUE(writer.saveAsRGBBMP_start(4, 2, wide(path).c_str(), 4));
        ASSERT_TRUE(writer.saveAsRGBBMP_nextline(line, 4));
        EXPECT_FALSE(writer.saveAsRGBBMP_nextline(line, 5)) << "wider than the file";
    }
    EXPECT_TRUE(filesIn(dir).isEmpty());

    BmpIO writer;
    // A width or height of 0 is refused, and after a refused start the writer still counts as not
    // started: lines and finish give false.
    EXPECT_FALSE(writer.saveAsRGBBMP_start(0, 2, wide(path).c_str(), 4));
    EXPECT_FALSE(writer.saveAsRGBBMP_start(2, 0, wide(path).c_str(), 4));
    EXPECT_FALSE(writer.saveAsRGBBMP_nextline(line, 1)) << "not started";
    EXPECT_FALSE(writer.saveAsRGBBMP_finish());
    EXPECT_TRUE(filesIn(dir).isEmpty());
}

TEST(BmpStride, RoundsUpToFourBytesOrToEightAbove32Bits)
{
    struct Case {
        int64_t width;
        int bits;
        int64_t stride;
    };
    // Width 3 at 48 bits tells the two roundings apart: 18 bytes become 24, where rounding to four
    // would give 20. Width 1 at 48 bits gives 8 under either rule.
    const Case cases[] = {{1, 16, 4}, {3, 16, 8}, {3, 24, 12}, {4, 24, 12}, {3, 32, 12},
                          {1, 48, 8}, {3, 48, 24}, {3, 64, 24}, {100000, 64, 800000}};
    for (const Case& c : cases)
        EXPECT_EQ(BmpIO::lineStride(c.width, c.bits), c.stride) << c.width << " at " << c.bits;
}

} // namespace
