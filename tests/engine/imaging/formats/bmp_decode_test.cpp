// Decoding the bit depths of BMP files and rejecting broken ones.
#include "engine/imaging/formats/bmp_io.h"
#include "bmp_test_support.h"

#include <gtest/gtest.h>
#include <jpeglib.h>

using cbl::BaseImage;
using cbl::BmpIO;
using cbl::tPixelType;
using namespace bmptest;

namespace {

// The cast names the two-argument form, which takes the base type tbaseImageData. Unlike the
// three-argument form, it has no fallback to JPEG, so the tests can check BMP decoding on its own.
bool readBmpOnly(BaseImage& image, const QString& path)
{
    return BmpIO::readRGBImage(static_cast<cbl::tbaseImageData*>(&image), wide(path).c_str());
}

// One file to decode: makeBmp takes the header from spec and appends pixels as they are, so line
// padding has to be part of the list. The 8-bit destination has 4 bytes a pixel, the 16-bit one 8,
// in the order blue, green, red, alpha.
struct DecodeCase {
    const char* name;
    BmpSpec spec;
    std::vector<unsigned char> pixels;   // stored bytes, bottom line first
    tPixelType type;
    std::vector<unsigned char> expected; // destination bytes, top row first
};

class BmpDecode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(BmpDecode, GivesTheDestinationBytes)
{
    const DecodeCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath("in.bmp");
    writeFile(path, makeBmp(c.spec, c.pixels));
    BaseImage image(c.spec.width, c.spec.height, c.type);
    // The 0xEE fill makes a destination byte that the reader skips visible. An expected alpha of 0
    // therefore proves that the reader wrote the 0.
    fillValue(image, 0xEE);
    ASSERT_TRUE(readBmpOnly(image, path));
    std::vector<unsigned char> got;
    // Rows are gathered through their pointers and cut at width * bytesPerPixel, so the comparison
    // needs no assumption about how rows lie in memory.
    for (int y = 0; y < image.height; ++y)
        got.insert(got.end(), image.rows[y], image.rows[y] + image.width * image.bytesPerPixel);
    EXPECT_EQ(got, c.expected);
}

// Sets the size and depth; the other fields keep the BmpSpec defaults, which describe one plane, a
// 40-byte info header and pixels at offset 54.
BmpSpec spec(int w, int h, uint16_t bits)
{
    BmpSpec s;
    s.width = w;
    s.height = h;
    s.bits = bits;
    return s;
}

// In bits16 the bytes 00 7C are 0x7C00, whose red field is 31, and 31 * 8 = 248 lands in byte 2 of
// the pixel. The padding is 0xAA, so a reader that took padding for alpha or for the next pixel
// would fail. In bits48 the two alpha bytes must come out as 0 although 0xAA 0xAA follows the
// pixel in the file.
INSTANTIATE_TEST_SUITE_P(
    Depths, BmpDecode,
    ::testing::Values(
        // 0x7C00 is pure red, 0x03E0 pure green; two padding bytes end the line.
        DecodeCase{"bits16", spec(2, 1, 16), {0x00, 0x7C, 0xE0, 0x03}, tPixelType::pixRGBA8,
                   {0, 0, 248, 0, 0, 248, 0, 0}},
        // Width 3 at 24 bits: 9 pixel bytes and 3 padding bytes a line; two lines, bottom first.
        DecodeCase{"bits24", spec(3, 2, 24),
                   {1, 2, 3, 4, 5, 6, 7, 8, 9, 0xAA, 0xAA, 0xAA, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0xAA, 0xAA, 0xAA},
                   tPixelType::pixRGBA8,
                   {11, 12, 13, 0, 14, 15, 16, 0, 17, 18, 19, 0, 1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0}},
        DecodeCase{"bits32", spec(1, 1, 32), {1, 2, 3, 255}, tPixelType::pixRGBA8, {1, 2, 3, 255}},
        // Width 1 at 48 bits: a line is padded to 8 bytes.
        DecodeCase{"bits48", spec(1, 1, 48), {1, 2, 3, 4, 5, 6, 0xAA, 0xAA}, tPixelType::pixRGBA16,
                   {1, 2, 3, 4, 5, 6, 0, 0}},
        DecodeCase{"bits64", spec(1, 1, 64), {1, 2, 3, 4, 5, 6, 7, 8}, tPixelType::pixRGBA16,
                   {1, 2, 3, 4, 5, 6, 7, 8}}),
    [](const ::testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

struct RejectCase {
    const char* name;
    BmpSpec spec;
    size_t pixelBytes;
    // With a cut at 54 + 12, the file keeps its headers and 12 of the 16 pixel bytes, which is one
    // and a half lines of 8 bytes.
    size_t cutAfter; // 0: the whole file
};

class BmpReject : public ::testing::TestWithParam<RejectCase> {};

TEST_P(BmpReject, GivesFalseAndLeavesTheImage)
{
    const RejectCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath("in.bmp");
    // The stored pixels are 0x11 and the image is filled with 0xEE, so a single decoded byte would
    // show up in allBytes.
    std::vector<unsigned char> file = makeBmp(c.spec, std::vector<unsigned char>(c.pixelBytes, 0x11));
    if (c.cutAfter)
        file.resize(c.cutAfter);
    writeFile(path, file);
    BaseImage image(2, 2, tPixelType::pixRGBA8);
    fillValue(image, 0xEE);
    EXPECT_FALSE(readBmpOnly(image, path));
    // Both forms have to refuse the file, and the check of the image below covers the two calls
    // together.
    EXPECT_FALSE(BmpIO::readRGBImage(&image, wide(path).c_str(), nullptr));
    // For a shortened file the contents of the image are left open; the test asks just for the
    // false result.
    if (!c.cutAfter) {
        EXPECT_TRUE(allBytes(image, 0xEE));
    }
}

// Starts from a 2 x 2 file at 32 bits that matches the image of the test, then lets the case spoil
// it. Lambdas without captures convert to the plain function pointer.
BmpSpec with(void (*change)(BmpSpec&))
{
    BmpSpec s = spec(2, 2, 32);
    change(s);
    return s;
}

// The files carry enough pixel bytes for their spoiled header where size could matter, so the
// header itself is the reason to refuse: wrongWidth has 3 * 4 * 2 = 24 bytes, wrongPixelSize 2 * 8
// * 2 = 32. Offset 1082 is 4 bytes, one palette entry, beyond the 54 + 256 * 4 = 1078 of a full
// palette.
INSTANTIATE_TEST_SUITE_P(
    Broken, BmpReject,
    ::testing::Values(
        RejectCase{"negativeHeight", with([](BmpSpec& s) { s.height = -2; }), 16, 0},
        RejectCase{"wrongWidth", with([](BmpSpec& s) { s.width = 3; }), 24, 0},
        RejectCase{"zeroWidth", with([](BmpSpec& s) { s.width = 0; }), 16, 0},
        RejectCase{"offset1082", with([](BmpSpec& s) { s.offset = 1082; }), 16, 0},
        RejectCase{"offsetBelow54", with([](BmpSpec& s) { s.offset = 50; }), 16, 0},
        RejectCase{"twoPlanes", with([](BmpSpec& s) { s.planes = 2; }), 16, 0},
        RejectCase{"header12", with([](BmpSpec& s) { s.infoSize = 12; }), 16, 0},
        RejectCase{"colours257", with([](BmpSpec& s) { s.bits = 8; s.coloursUsed = 257; }), 16, 0},
        RejectCase{"wrongPixelSize", with([](BmpSpec& s) { s.bits = 64; }), 32, 0},
        RejectCase{"truncatedPixels", spec(2, 2, 32), 16, 54 + 12},
        RejectCase{"truncatedHeader", spec(2, 2, 32), 16, 40}),
    [](const ::testing::TestParamInfo<RejectCase>& info) { return std::string(info.param.name); });

TEST(BmpPalette, EightBitFileOfTheRightSizeLeavesTheImage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("palette.bmp");
    BmpSpec s = spec(2, 2, 8);
    s.offset = 54 + 256 * 4; // full palette: 256 colours
    // Two pixels of one byte are padded to a line of 4, so two lines need 8 bytes.
    writeFile(path, makeBmp(s, std::vector<unsigned char>(8, 3)));
    BaseImage image(2, 2, tPixelType::pixRGBA8);
    fillValue(image, 0xEE);
    // A true result does not promise pixels: the reader accepts a palette file and leaves the
    // image as it was. Callers cannot tell this from the result alone.
    EXPECT_TRUE(readBmpOnly(image, path));
    EXPECT_TRUE(allBytes(image, 0xEE));
}

// Returns void because ASSERT_NE needs that; a failed assertion leaves this helper but not the
// calling test.
void writeJpeg(const QString& path, int width, int height, unsigned char grey)
{
    FILE* f = std::fopen(QFile::encodeName(path).constData(), "wb");
    ASSERT_NE(f, nullptr);
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    // The error handler has to be in place before jpeg_create_compress, which already reports
    // through it.
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    jpeg_stdio_dest(&c, f);
    c.image_width = JDIMENSION(width);
    c.image_height = JDIMENSION(height);
    c.input_components = 1;
    c.in_color_space = JCS_GRAYSCALE;
    // The defaults depend on in_color_space, so the input fields are set first.
    jpeg_set_defaults(&c);
    jpeg_start_compress(&c, TRUE);
    std::vector<JSAMPLE> line(size_t(width), grey);
    JSAMPROW row = line.data();
    while (c.next_scanline < c.image_height)
        jpeg_write_scanlines(&c, &row, 1);
    // Finishing writes the buffered rest of the JPEG to the stream, so it must come before fclose;
    // libjpeg does not close the file itself.
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::fclose(f);
}

TEST(BmpNotBm, FirstFormReadsJpegInsteadSecondFormRefuses)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("backup.bmp"); // a JPEG under a BMP name
    writeJpeg(path, 4, 3, 100);
    BaseImage image(4, 3, tPixelType::pixRGBA8);
    fillValue(image, 0xEE);
    EXPECT_FALSE(readBmpOnly(image, path));
    EXPECT_TRUE(allBytes(image, 0xEE));
    ASSERT_TRUE(BmpIO::readRGBImage(&image, wide(path).c_str(), nullptr));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            const unsigned char* p = image.rows[y] + 4 * x;
            // JPEG is lossy, hence the tolerance of 1. The single grey value must reach blue,
            // green and red alike, and alpha is written as 0.
            EXPECT_NEAR(p[0], 100, 1);
            EXPECT_EQ(p[0], p[1]);
            EXPECT_EQ(p[1], p[2]);
            EXPECT_EQ(p[3], 0);
        }

    const QString junk = dir.filePath("junk.bmp");
    // Neither a BMP nor a JPEG signature, so the fallback has to fail as well; the missing file
    // below must also give false.
    writeFile(junk, {'X', 'Y', 1, 2, 3});
    EXPECT_FALSE(BmpIO::readRGBImage(&image, wide(junk).c_str(), nullptr));
    EXPECT_FALSE(readBmpOnly(image, junk));
    EXPECT_FALSE(BmpIO::readRGBImage(&image, wide(dir.filePath("none.bmp")).c_str(), nullptr));
}

} // namespace
