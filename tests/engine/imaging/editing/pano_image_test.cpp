// The editable image: working type per reader, copies, temporary backups and restoring.
#include "tests/engine/imaging/formats/format_host_fixture.h"

#include "engine/imaging/formats/bmp_io.h"
#include "engine/imaging/editing/pano_image.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <new>

using cbl::BackupFile;
using cbl::ImageReader;
using cbl::PanoImage;
using cbl::tPixelType;

namespace {

// Describes a file without opening one. The type arrives as a plain int so that tables can list
// raw values, and loadParameter is an arbitrary 7 that a test can look for later.
ImageReader reader(int fileType, bool highBitDepth, int w = 4, int h = 3)
{
    ImageReader r;
    r.fileName = L"/photos/a.rec";
    r.options.width = w;
    r.options.height = h;
    r.pixelType = static_cast<tPixelType>(fileType);
    r.highBitDepth = highBitDepth;
    r.loadParameter = 7;
    return r;
}

// Writes bytes, not channels, so it serves every pixel type. Values wrap at 256; seed 9 puts 9 +
// 31 + 5 = 45 in row 1, byte 5.
void fill(PanoImage& img, uint8_t seed)
{
    for (int y = 0; y < img.height; ++y)
        for (int i = 0; i < img.width * img.bytesPerPixel; ++i)
            img.rows[y][i] = uint8_t(seed + y * 31 + i);
}

std::wstring wide(const QString& s) { return s.toStdWString(); }

} // namespace

TEST(PanoImageReader, WorkingPixelTypeFollowsTheFileAndDepth)
{
    // The same file type can give two results: 1048576 becomes pixRGBA8 without high bit depth and
    // pixRGBAHalf with it.
    struct Case {
        bool high;
        int file;
        tPixelType expected;
    } cases[] = {
        {false, 4096, tPixelType::pixRGBA8},      {false, 1048576, tPixelType::pixRGBA8},
        {true, 262144, tPixelType::pixRGBA16},    {true, 1024, tPixelType::pixRGBA16},
        {true, 524288, tPixelType::pixRGBA16},    {true, 1048576, tPixelType::pixRGBAHalf},
        {true, 16777216, tPixelType::pixRGBAFloat}, {true, 4194304, tPixelType::pixRGBAFloat},
        {true, 2097152, tPixelType::pixRGBA8},    {true, 8388608, tPixelType::pixRGBA8},
        {true, 1, tPixelType::pixRGBA8},
    };
    for (const Case& c : cases) {
        ImageReader r = reader(c.file, c.high);
        PanoImage img(r);
        EXPECT_EQ(img.pixelType, c.expected) << c.file << " high " << c.high;
        EXPECT_EQ(img.width, 4);
        EXPECT_EQ(img.height, 3);
        EXPECT_EQ(img.fileInfo.fileName, L"/photos/a.rec");
        // The file's own type is kept beside the working type, even where the two differ.
        EXPECT_EQ(static_cast<int>(img.fileInfo.pixelType), c.file);
        EXPECT_EQ(img.fileInfo.loadParameter, 7);
        // Both back pointers must name this very object.
        EXPECT_EQ(img.image, &img);
        EXPECT_EQ(img.histogram.image, &img);
    }
}

TEST(PanoImageReader, SizeBelowOneThrows)
{
    // Covers a zero width, a zero height and a negative width; the constructor itself throws, so
    // no image comes into being.
    for (auto [w, h] : {std::pair{0, 3}, {4, 0}, {-1, 5}}) {
        ImageReader r = reader(4, false, w, h);
        EXPECT_THROW(PanoImage img(r), std::bad_alloc) << w << " x " << h;
    }
}

TEST(PanoImageCopy, KeepsPixelsProfileAndSingleRowStateButNoFileOrBackups)
{
    ImageReader r = reader(4096, true);
    PanoImage src(r);
    fill(src, 3);
    src.profile.data = new unsigned char[3]{1, 2, 3};
    src.profile.length = 3;
    // A made-up path: the copy must drop it, or two images would claim one backup file.
    src.fileInfo.backup.name = L"/tmp/never-deleted.bmp";
    src.fileInfo.backup.fromOriginal = true;
    src.positionX = 17;
    src.cropRight = 4;
    src.warped = true;

    PanoImage copy(&src);
    EXPECT_EQ(copy.pixelType, tPixelType::pixRGBA16);
    // pixRGBA16 takes 8 bytes per pixel, so each row compares 4 * 8 = 32 bytes.
    for (int y = 0; y < src.height; ++y)
        EXPECT_EQ(std::memcmp(copy.rows[y], src.rows[y], size_t(src.width) * 8), 0);
    ASSERT_EQ(copy.profile.length, 3);
    EXPECT_EQ(copy.profile.data[2], 3);
    // Equal bytes at another address show that the profile was duplicated, not shared.
    EXPECT_NE(copy.profile.data, src.profile.data);
    EXPECT_TRUE(copy.fileInfo.fileName.empty());
    EXPECT_TRUE(copy.fileInfo.backup.name.empty());
    EXPECT_TRUE(copy.fileInfo.backup.fromOriginal);
    EXPECT_EQ(copy.fileInfo.backup.reserved, -1);
    EXPECT_EQ(copy.positionX, 17);
    EXPECT_EQ(copy.cropRight, 4);
    EXPECT_TRUE(copy.warped);
    EXPECT_EQ(copy.image, &copy); // the back pointer is never copied

    PanoImage eight(&src, tPixelType::pixRGBA8);
    EXPECT_EQ(eight.pixelType, tPixelType::pixRGBA8);
    // Narrowing keeps the high byte. Row 1 starts with bytes 34 and 35, read on a little-endian
    // machine as 35 * 256 + 34 = 8994, and 8994 >> 8 is 35.
    EXPECT_EQ(eight.rows[1][0], uint8_t(src.row<uint16_t>(1)[0] >> 8));
    EXPECT_EQ(eight.profile.length, 3);
}

TEST(PanoImageTmpFiles, DeletesOnlyTemporaryBackups)
{
    QTemporaryDir dir;
    const QString tmp = dir.filePath("backup.bmp"), original = dir.filePath("source.jpg");
    // Real files are needed because the test checks which of them still exist.
    for (const QString& f : {tmp, original}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    {
        // The inner scope ends the image's life before the last two checks, so they see what its
        // destructor did.
        PanoImage img(2, 2, tPixelType::pixRGBA8);
        img.fileInfo.backup.name = wide(original);
        img.fileInfo.backup.fromOriginal = true;
        // A backup that is the original counts as success with nothing deleted, and its name stays
        // recorded.
        EXPECT_TRUE(img.deleteTmpFile(cbl::tmpBoth));
        EXPECT_TRUE(QFile::exists(original));
        EXPECT_EQ(img.fileInfo.backup.name, wide(original));

        img.fileInfo.warpedBackup.name = wide(tmp);
        img.fileInfo.warpedBackup.fromOriginal = false;
        EXPECT_TRUE(img.deleteTmpFile(cbl::tmpBackup)); // the warped one is not chosen
        EXPECT_TRUE(QFile::exists(tmp));
        // Points the ordinary backup at a file that was never created: the call reports failure,
        // yet still clears the name so that it is not tried again.
        img.fileInfo.backup.name = wide(dir.filePath("gone.bmp"));
        img.fileInfo.backup.fromOriginal = false;
        EXPECT_FALSE(img.deleteTmpFile(cbl::tmpBackup)); // nothing to delete there
        EXPECT_TRUE(img.fileInfo.backup.name.empty());
    } // the destructor takes the warped backup with it
    EXPECT_FALSE(QFile::exists(tmp));
    EXPECT_TRUE(QFile::exists(original));
}

TEST(PanoImageReload, UnusableRecordKeepsPixels)
{
    PanoImage img(3, 2, tPixelType::pixRGBA8);
    fill(img, 9);
    const uint8_t before = img.rows[1][5];
    BackupFile b;
    b.fromOriginal = false;
    // One zero dimension is enough to make the record unusable, and the refusal must come before
    // the present pixels are released.
    b.width = 0;
    b.height = 2;
    EXPECT_FALSE(img.reload(b, nullptr));
    EXPECT_EQ(img.rows[1][5], before);

    BackupFile fromFile; // source file, but the image has no recorded size
    EXPECT_FALSE(img.reload(fromFile, nullptr));
    EXPECT_EQ(img.rows[1][5], before);
}

TEST(PanoImageReload, BmpBackupOfAnotherSizeReallocates)
{
    QTemporaryDir dir;
    PanoImage saved(5, 4, tPixelType::pixRGBA8);
    fill(saved, 1);
    // Clears the fourth byte of each pixel, because the comparison at the end spans whole pixels
    // and expects 0 there after the reload.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            saved.rows[y][4 * x + 3] = 0;
    const std::wstring path = wide(dir.filePath("b.bmp"));
    ASSERT_TRUE(cbl::BmpIO::saveAsRGBBMP(&saved, path.c_str()));

    // Starts at 2 x 2 with a one-byte profile, so the reload has to replace the rows and also drop
    // a profile that belonged to the old content.
    PanoImage img(2, 2, tPixelType::pixRGBA8);
    img.profile.data = new unsigned char[1]{7};
    img.profile.length = 1;
    BackupFile b;
    b.name = path;
    b.fromOriginal = false;
    b.width = 5;
    b.height = 4;
    ASSERT_TRUE(img.reload(b, nullptr));
    EXPECT_EQ(img.width, 5);
    EXPECT_EQ(img.height, 4);
    EXPECT_EQ(img.profile.length, 0);
    // The last row, 5 pixels * 4 bytes = 20, also shows that the rows come back in the right
    // vertical order.
    EXPECT_EQ(std::memcmp(img.rows[3], saved.rows[3], 20), 0);

    // The recorded size is still valid here; only the absent file makes this fail.
    b.name = wide(dir.filePath("missing.bmp"));
    EXPECT_FALSE(img.reload(b, nullptr));
}

class PanoImageSource : public vxtest::InstalledFormatHostTest {
protected:
    // An image whose source is the recording format's 5 x 3 file: row y holds bytes y + 1.
    std::unique_ptr<PanoImage> sourceImage()
    {
        ImageReader r = reader(4, false, 5, 3);
        auto img = std::make_unique<PanoImage>(r);
        return img;
    }
};

TEST_F(PanoImageSource, ReadFromFileWritesTheRowsAndReportsFailure)
{
    auto img = sourceImage();
    ASSERT_TRUE(img->readFromFile(nullptr, &img->profile, false));
    EXPECT_EQ(img->rows[0][0], 1);
    // Byte 19 is the last one of a 5-pixel row, so the read has reached the final corner of the
    // image.
    EXPECT_EQ(img->rows[2][19], 3);
    EXPECT_EQ(img->fileInfo.loadStatus, 0);

    // With both entries answering 0 the read fails, and loadStatus must change from the 0 of the
    // earlier success to 2.
    entry(1).loadAnswer = 0;
    entry(2).loadAnswer = 0;
    EXPECT_FALSE(img->readFromFile(nullptr, &img->profile, false));
    EXPECT_EQ(img->fileInfo.loadStatus, 2);
}

TEST_F(PanoImageSource, ReloadFromOriginalAppliesTheOrientation)
{
    auto img = sourceImage();
    // Wipes the first row, so a 1 found there afterwards can only come from reading the source
    // again.
    std::memset(img->rows[0], 0, 20);
    BackupFile b;
    b.fromOriginal = true;
    b.orientation = 6;
    ASSERT_TRUE(img->reload(b, nullptr));
    ASSERT_EQ(img->width, 3);
    ASSERT_EQ(img->height, 5);
    // A quarter turn clockwise: the last source row becomes the first column.
    EXPECT_EQ(img->rows[0][0], 3);
    // Offsets 4 and 8 are the second and third pixels of the turned row, taken from source rows 1
    // and 0.
    EXPECT_EQ(img->rows[0][4], 2);
    EXPECT_EQ(img->rows[0][8], 1);
}

TEST_F(PanoImageSource, ReloadOfAnUnreadableSourceFailsWithoutTurning)
{
    auto img = sourceImage();
    fill(*img, 50);
    entry(1).loadAnswer = 0;
    entry(2).loadAnswer = 0;
    BackupFile b;
    b.fromOriginal = true;
    b.orientation = 6;
    EXPECT_FALSE(img->reload(b, nullptr));
    // A turn would have swapped the sides to 3 x 5, so 5 x 3 shows that the orientation is applied
    // only after a successful read.
    EXPECT_EQ(img->width, 5); // not turned: nothing new was read
    EXPECT_EQ(img->height, 3);
}
