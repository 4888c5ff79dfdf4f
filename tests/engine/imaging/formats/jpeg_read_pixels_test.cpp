// Reading JPEG files into 4-byte BGRA images, and refusing the ones that do not fit.
#include "engine/imaging/buffers/base_image.h"
#include "engine/imaging/formats/bmp_io.h"
#include "jpeg_read_fixtures.h"
#include "tests/support/jpeg_frame_claim.h"
#include "tests/support/test_data.h"

#include <QImage>
#include <algorithm>
#include <cstring>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using cbl::BaseImage;
using cbl::BmpIO;
using cbl::tPixelType;

namespace {

std::wstring wide(const QString& s) { return s.toStdWString(); }

// Goes through the row pointers and sets width * bytesPerPixel bytes in each, so nothing is
// assumed about how rows follow one another in memory.
void fill(BaseImage& image, unsigned char v)
{
    for (int y = 0; y < image.height; ++y)
        std::memset(image.rows[y], v, size_t(image.width) * size_t(image.bytesPerPixel));
}

// The number of samples picks the colour space in writeJpeg: 1 is grey, 3 is RGB, 4 is CMYK.
// Samples stand in file order, but the expected values stand in the image's byte order, so {200,
// 100, 50} is expected as blue 50, green 100, red 200.
struct ColourCase {
    const char* name;
    std::vector<unsigned char> samples;
    unsigned char blue, green, red;
};

class JpegColours : public ::testing::TestWithParam<ColourCase> {};

// The colours may be off by 2 because even quality 100 rounds in the colour transform and the DCT.
// The fourth byte does not come from the file, so it has to be exactly 0.
TEST_P(JpegColours, EveryPixelIsBgrWithOpaqueTransparency)
{
    const ColourCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath("in.jpg");
    // Neither 13 nor 9 is a multiple of the 8-pixel JPEG block, so the cut-off blocks at the right
    // and bottom edges are read too.
    ASSERT_TRUE(jpegtest::writeJpeg(path, 13, 9, c.samples));
    BaseImage image(13, 9, tPixelType::pixRGBA8);
    // A pixel the reader skipped would keep 0xEE in its fourth byte and fail the check for 0.
    fill(image, 0xEE);
    ASSERT_TRUE(BmpIO::readJPG(&image, wide(path).c_str(), nullptr));
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const unsigned char* p = image.rows[y] + 4 * x;
            ASSERT_NEAR(p[0], c.blue, 2) << x << "," << y;
            ASSERT_NEAR(p[1], c.green, 2) << x << "," << y;
            ASSERT_NEAR(p[2], c.red, 2) << x << "," << y;
            ASSERT_EQ(p[3], 0) << x << "," << y;
            // Grey has one sample per pixel, spread over three bytes, so these must agree exactly
            // even where the value itself is off by one or two.
            if (c.samples.size() == 1) {
                ASSERT_EQ(p[0], p[1]);
                ASSERT_EQ(p[1], p[2]);
            }
        }
}

// Worked for "cmyk" with k = 128: red 200 * 128 / 255 = 100, green 100 * 128 / 255 = 50, blue 50 *
// 128 / 255 = 25. With k = 255 the other three samples come through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Spaces, JpegColours,
    ::testing::Values(ColourCase{"grey", {100}, 100, 100, 100},
                      ColourCase{"rgb", {200, 100, 50}, 50, 100, 200},
                      // c0, c1, c2, k as stored: blue = c2 k / 255, green = c1 k / 255, red = c0 k / 255.
                      ColourCase{"cmyk", {200, 100, 50, 128}, 25, 50, 100},
                      ColourCase{"cmykFullK", {10, 120, 240, 255}, 240, 120, 10}),
    [](const ::testing::TestParamInfo<ColourCase>& info) { return std::string(info.param.name); });

// A file that cannot be opened gives an empty vector. scanStart then returns 0 and the ASSERT_GT
// in the test stops it.
std::vector<unsigned char> fileBytes(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    const QByteArray a = f.readAll();
    return std::vector<unsigned char>(a.begin(), a.end());
}

// WriteOnly truncates, so a shortened byte vector replaces the longer file without leaving its old
// tail behind.
void writeBytes(const QString& path, const std::vector<unsigned char>& bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
}

// Finds the first start-of-scan marker, FF DA. 0 can mean "not found" because a JPEG begins with
// FF D8, so no scan starts there. The i + 1 bound also covers an empty vector.
size_t scanStart(const std::vector<unsigned char>& b)
{
    for (size_t i = 0; i + 1 < b.size(); ++i)
        if (b[i] == 0xFF && b[i + 1] == 0xDA)
            return i;
    return 0;
}

// Wider, Taller and SixteenBitImage leave the file good but at odds with the image that receives
// it. Missing removes the file, and the other kinds damage its bytes.
enum class Broken { Wider, Taller, CutInScan, MarkerInScan, ClaimsMoreRows, CutInHeader, SixteenBitImage, Garbage, Empty, Missing };

struct RefuseCase {
    const char* name;
    Broken kind;
};

class JpegRefused : public ::testing::TestWithParam<RefuseCase> {};

// Each case starts from a good file and changes one thing, so a refusal can be traced to that one
// cause.
TEST_P(JpegRefused, GivesFalse)
{
    const RefuseCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath("in.jpg");
    const int w = 48, h = 40;
    int fileW = w, fileH = h;
    if (c.kind == Broken::Wider)
        fileW = w + 1;
    if (c.kind == Broken::Taller)
        fileH = h + 1;
    ASSERT_TRUE(jpegtest::writeJpeg(path, fileW, fileH, {30, 60, 90}));
    std::vector<unsigned char> bytes = fileBytes(path);
    const size_t sos = scanStart(bytes);
    // The cuts below are measured from sos; with 0 they would fall in the wrong place.
    ASSERT_GT(sos, 0u);
    switch (c.kind) {
    // Keeps all headers and half of what follows: with sos at 600 in a 1000-byte file, 800 bytes
    // stay.
    case Broken::CutInScan: bytes.resize(sos + (bytes.size() - sos) / 2); break;
    // The same cut, but closed with an end-of-image marker. libjpeg by default only warns about
    // missing scan data and fills it in, so its fatal errors alone do not lead to a refusal here.
    case Broken::MarkerInScan:
        bytes.resize(sos + (bytes.size() - sos) / 2);
        bytes.push_back(0xFF);
        bytes.push_back(0xD9);
        break;
    case Broken::ClaimsMoreRows: ASSERT_TRUE(vxtest::claimSize(bytes, fileW, h * 8)); break;
    case Broken::CutInHeader: bytes.resize(sos / 2); break;
    // The first two bytes are a valid start-of-image marker, so a look at the signature alone
    // would accept this file.
    case Broken::Garbage: bytes.assign(300, 0x5A); bytes[0] = 0xFF; bytes[1] = 0xD8; break;
    case Broken::Empty: bytes.clear(); break;
    // These kinds write the bytes back unchanged; their fault lies in the size, in the image type
    // or in the removal below.
    default: break;
    }
    writeBytes(path, bytes);
    if (c.kind == Broken::Missing)
        QFile::remove(path);

    const tPixelType type = c.kind == Broken::SixteenBitImage ? tPixelType::pixRGBA16 : tPixelType::pixRGBA8;
    // The image grows to 320 rows along with the claimed height, so the sizes agree and only the
    // missing scan data can give the file away.
    BaseImage image(w, c.kind == Broken::ClaimsMoreRows ? h * 8 : h, type);
    EXPECT_FALSE(BmpIO::readJPG(&image, wide(path).c_str(), nullptr));
    // The next read on this thread still works: no lock or state was left behind.
    const QString good = dir.filePath("good.jpg");
    ASSERT_TRUE(jpegtest::writeJpeg(good, w, h, {1, 2, 3}));
    BaseImage check(w, h, tPixelType::pixRGBA8);
    EXPECT_TRUE(BmpIO::readJPG(&check, wide(good).c_str(), nullptr));
}

INSTANTIATE_TEST_SUITE_P(Files, JpegRefused,
                         ::testing::Values(RefuseCase{"onePixelWider", Broken::Wider},
                                           RefuseCase{"onePixelTaller", Broken::Taller},
                                           RefuseCase{"cutInScan", Broken::CutInScan},
                                           RefuseCase{"scanEndedByAMarker", Broken::MarkerInScan},
                                           RefuseCase{"headerClaimsEightTimesTheRows", Broken::ClaimsMoreRows},
                                           RefuseCase{"cutInHeader", Broken::CutInHeader},
                                           RefuseCase{"eightBytePixels", Broken::SixteenBitImage},
                                           RefuseCase{"garbage", Broken::Garbage},
                                           RefuseCase{"empty", Broken::Empty},
                                           RefuseCase{"missing", Broken::Missing}),
                         [](const ::testing::TestParamInfo<RefuseCase>& info) { return std::string(info.param.name); });

TEST(JpegRealPhoto, MatchesQtsDecodeOfTheSameFile)
{
    VX_REQUIRE_DATA("real/weir/weir_1.jpg");
    const QString path = QString::fromStdString(vxtest::dataDir() + "/real/weir/weir_1.jpg");
    // Converting a null QImage gives a null one again, so the single isNull check below also
    // covers a failed load.
    const QImage reference = QImage(path).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(reference.isNull());
    BaseImage image(reference.width(), reference.height(), tPixelType::pixRGBA8);
    ASSERT_TRUE(BmpIO::readJPG(&image, wide(path).c_str(), nullptr));
    int worst = 0;
    // Every seventh row is compared, over its full width. worst keeps the largest difference of
    // any channel, so a failure reports how far off the decode was.
    for (int y = 0; y < image.height; y += 7)
        for (int x = 0; x < image.width; ++x) {
            const QRgb q = reference.pixel(x, y);
            const unsigned char* p = image.rows[y] + 4 * x;
            worst = std::max({worst, std::abs(p[0] - qBlue(q)), std::abs(p[1] - qGreen(q)), std::abs(p[2] - qRed(q))});
            ASSERT_EQ(p[3], 0);
        }
    EXPECT_LE(worst, 2); // both use libjpeg; only the upsampling may differ
}

} // namespace
