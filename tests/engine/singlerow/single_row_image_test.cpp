// Column cuts and warped-backup reloads of single-row images, 8- and 16-bit.
#include "tests/engine/imaging/formats/format_host_fixture.h"

#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/formats/bmp_io.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using namespace cbl;

namespace {

// Halves of 500 columns meet at column 250, the border that the half reload tests check.
constexpr int kW = 500, kH = 4;

// The mask keeps each byte at 127 or below, so no painted pixel can be taken for an empty one,
// whose bytes are 0xff. Seeds 1 and 9 differ by 8 at any position: column 10 starts with 71 for
// seed 1 and 79 for seed 9. The pattern repeats after 128 columns, so shifts to be detected must
// stay below that.
uint8_t patternByte(int seed, int x, int y, int i) { return uint8_t((seed + x * 7 + y * 13 + i * 3) & 0x7f); }

// Works on bytes, not channels, so the same code fills 4 bytes per pixel at 8 bits and 8 at 16
// bits.
void paint(tbaseImageData& img, int seed)
{
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            for (int i = 0; i < img.bytesPerPixel; ++i)
                img.rows[y][x * img.bytesPerPixel + i] = patternByte(seed, x, y, i);
}

// Column x of img holds column srcX of the pattern painted with seed.
bool columnIs(const tbaseImageData& img, int x, int seed, int srcX)
{
    for (int y = 0; y < img.height; ++y)
        for (int i = 0; i < img.bytesPerPixel; ++i)
            if (img.rows[y][x * img.bytesPerPixel + i] != patternByte(seed, srcX, y, i))
                return false;
    return true;
}

// Empty means 0xff in every byte, alpha included.
bool columnEmpty(const tbaseImageData& img, int x)
{
    for (int y = 0; y < img.height; ++y)
        for (int i = 0; i < img.bytesPerPixel; ++i)
            if (img.rows[y][x * img.bytesPerPixel + i] != 0xff)
                return false;
    return true;
}

class SingleRowImageTest : public ::testing::TestWithParam<tPixelType> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        img = std::make_unique<PanoImage>(kW, kH, GetParam());
        paint(*img, 1);
        for (int k = 0; k < 4; ++k) {
            // Corners run clockwise from the top left: 1 and 2 get x = 499, 2 and 3 get y = 3.
            img->savedCorners[k] = {k == 1 || k == 2 ? kW - 1.0 : 0.0, k >= 2 ? kH - 1.0 : 0.0};
            img->corners[k] = img->savedCorners[k];
        }
        // Moved away from its saved position, so the tests can see whether a cut holds it at the
        // edge and whether a reload puts it back.
        img->corners[0].x = 4;
    }
    // A 500-column BMP backup painted with seed 9, recorded as the warped backup.
    void writeBackup()
    {
        PanoImage warped(kW, kH, GetParam());
        // The image in memory has seed 1 and the file seed 9, so each column shows which of the
        // two it came from.
        paint(warped, 9);
        const std::wstring name = (dir.path() + "/warped.bmp").toStdWString();
        ASSERT_TRUE(BmpIO::saveAsRGBBMP(&warped, name.c_str()));
        BackupFile& b = img->fileInfo.warpedBackup;
        b.name = name;
        // The file holds the warped pixels themselves, not the source photo that would have to be
        // turned or converted first.
        b.fromOriginal = false;
        b.width = kW;
        b.height = kH;
    }
    void TearDown() override
    {
        img->fileInfo.warpedBackup = BackupFile::empty; // the test owns the file
    }

    // Declared before img and therefore destroyed after it: the folder with the backup outlives
    // the image that refers to it.
    QTemporaryDir dir;
    std::unique_ptr<PanoImage> img;
};

} // namespace

TEST_P(SingleRowImageTest, CutsAreSetNotAddedAndMoveTheCorners)
{
    img->crop_left(10);
    EXPECT_EQ(img->width, 490);
    EXPECT_EQ(img->cropLeft, 10);
    // The corner stood at 4 and would move to -6; it is held at the new left edge instead.
    EXPECT_EQ(img->corners[0].x, 0.0);
    EXPECT_EQ(img->corners[1].x, 489.0);
    EXPECT_TRUE(columnIs(*img, 0, 1, 10));
    EXPECT_TRUE(columnIs(*img, 489, 1, 499));
    // The second cut takes 5 more columns off the 490 that are left, so 15 are gone in all, yet
    // cropLeft holds the last value and not the sum.
    img->crop_left(5);
    EXPECT_EQ(img->width, 485);
    EXPECT_EQ(img->cropLeft, 5);
    EXPECT_TRUE(columnIs(*img, 0, 1, 15));

    img->crop_right(20);
    EXPECT_EQ(img->width, 465);
    EXPECT_EQ(img->cropRight, 20);
    EXPECT_EQ(img->corners[1].x, 464.0);
    EXPECT_EQ(img->corners[2].x, 464.0);
    // 15 columns are missing on the left, so image column 464 is pattern column 464 + 15 = 479.
    EXPECT_TRUE(columnIs(*img, 464, 1, 479));

    // Cuts the image cannot take are ignored.
    for (int n : {-1, 465, 1000})
        img->crop_left(n);
    EXPECT_EQ(img->width, 465);
}

TEST_P(SingleRowImageTest, RightHalfRestoresTheCutColumnsFromTheMiddle)
{
    writeBackup();
    img->crop_right(20);
    ASSERT_EQ(img->width, 480);
    // With false the cut columns return as well: the width grows from 480 to 500, and everything
    // from the middle on comes from the file, not just the 20 missing columns.
    img->reloadWarpedRightHalf(false);
    ASSERT_EQ(img->width, 500);
    EXPECT_EQ(img->cropRight, 0);
    EXPECT_EQ(img->corners[1].x, 499.0);
    for (int x = 0; x < 250; ++x)
        ASSERT_TRUE(columnIs(*img, x, 1, x)) << x;
    for (int x = 250; x < 500; ++x)
        ASSERT_TRUE(columnIs(*img, x, 9, x)) << x;
}

TEST_P(SingleRowImageTest, LeftHalfPixelsOnlyKeepsWidthAndCut)
{
    writeBackup();
    img->crop_left(10);
    // With true the size stays and only pixels are replaced. The middle is taken from the full
    // width: column 250 of the file is column 240 of the cut image, so columns 0 to 239 come from
    // the file, each from 10 further right.
    img->reloadWarpedLeftHalf(true);
    ASSERT_EQ(img->width, 490);
    EXPECT_EQ(img->cropLeft, 10);
    for (int x = 0; x < 240; ++x)
        ASSERT_TRUE(columnIs(*img, x, 9, x + 10)) << x;
    for (int x = 240; x < 490; ++x)
        ASSERT_TRUE(columnIs(*img, x, 1, x + 10)) << x;

    img->reloadWarpedLeftHalf(false); // the cut columns come back too
    ASSERT_EQ(img->width, 500);
    EXPECT_EQ(img->cropLeft, 0);
    EXPECT_EQ(img->corners[0].x, 0.0);
    for (int x = 0; x < 250; ++x)
        ASSERT_TRUE(columnIs(*img, x, 9, x)) << x;
    // The right half was not read again: the former column 240 has moved to 250 and still shows
    // seed 1.
    EXPECT_TRUE(columnIs(*img, 250, 1, 250));
}

TEST_P(SingleRowImageTest, WholeReloadReportsAndResetsTheCuts)
{
    writeBackup();
    img->crop_left(10);
    img->crop_right(5);
    int left = -1, right = -1;
    // Reports the cuts that were in force, so a caller can apply them again, and clears them,
    // because the file has all 500 columns.
    ASSERT_TRUE(img->reloadWarped(&left, &right, nullptr));
    EXPECT_EQ(left, 10);
    EXPECT_EQ(right, 5);
    EXPECT_EQ(img->cropLeft, 0);
    EXPECT_EQ(img->cropRight, 0);
    EXPECT_EQ(img->width, 500);
    // The corner returns to its saved position 0, not to the 4 it had before the cut.
    EXPECT_EQ(img->corners[0].x, 0.0);
    EXPECT_EQ(img->corners[1].x, 499.0);
    EXPECT_TRUE(columnIs(*img, 0, 9, 0));
    EXPECT_TRUE(columnIs(*img, 499, 9, 499));
    // An uncut image reloads without reporting a cut.
    ASSERT_TRUE(img->reloadWarped(&left, &right, nullptr));
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 0);
}

TEST_P(SingleRowImageTest, MissingBackupKeepsPixelsAndGrowsWithEmptyColumns)
{
    writeBackup();
    // The record keeps its size of 500 x 4 and only the name leads nowhere, so the failure shows
    // up when the file is opened.
    img->fileInfo.warpedBackup.name += L".gone";
    img->crop_right(20);
    int left = -1, right = -1;
    EXPECT_FALSE(img->reloadWarped(&left, &right, nullptr));
    // A failed reload sets both outputs to 0 instead of leaving the -1 from above, while the image
    // keeps its own cut of 20.
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 0);
    ASSERT_EQ(img->width, 480);
    EXPECT_EQ(img->cropRight, 20);
    EXPECT_TRUE(columnIs(*img, 0, 1, 0));
    EXPECT_TRUE(columnIs(*img, 479, 1, 479));

    // Unlike the whole reload, this one grows the image even without a file. The old pixels stay
    // and the 20 regained columns are filled as empty.
    img->reloadWarpedRightHalf(false);
    ASSERT_EQ(img->width, 500);
    EXPECT_TRUE(columnIs(*img, 479, 1, 479));
    for (int x = 480; x < 500; ++x)
        ASSERT_TRUE(columnEmpty(*img, x)) << x;

    img->crop_left(10);
    img->reloadWarpedLeftHalf(false);
    ASSERT_EQ(img->width, 500);
    for (int x = 0; x < 10; ++x)
        ASSERT_TRUE(columnEmpty(*img, x)) << x;
    // The left side grows in front of the old pixels, so these move 10 columns to the right and
    // pattern column 10 is at 10 again.
    EXPECT_TRUE(columnIs(*img, 10, 1, 10));
}

TEST_P(SingleRowImageTest, UnusableBackupGivesEmptyPixelsOnlyToAnImageWithout)
{
    img->fileInfo.warpedBackup = BackupFile::empty;
    // Stated explicitly so that the reload does not turn to the source photo in place of the
    // missing backup.
    img->fileInfo.warpedBackup.fromOriginal = false;
    EXPECT_FALSE(img->reloadWarped(nullptr, nullptr, nullptr));
    EXPECT_TRUE(columnIs(*img, 7, 1, 7));
    // Without pixels there is nothing to keep, so the same failure now has to give an image filled
    // as empty. Callers can then rely on having pixels even after a false result.
    img->freeMemory();
    EXPECT_FALSE(img->reloadWarped(nullptr, nullptr, nullptr));
    ASSERT_TRUE(img->hasPixels());
    for (int x = 0; x < img->width; ++x)
        ASSERT_TRUE(columnEmpty(*img, x)) << x;
}

TEST_P(SingleRowImageTest, BackupOfAnotherSizeIsNotCopiedFrom)
{
    PanoImage narrow(400, kH, GetParam());
    paint(narrow, 9);
    writeBackup();
    // Overwrites the backup with a file 400 columns wide while the record still says 500, so the
    // difference shows only in the file itself.
    ASSERT_TRUE(BmpIO::saveAsRGBBMP(&narrow, img->fileInfo.warpedBackup.name.c_str()));
    img->reloadWarpedLeftHalf(true);
    img->reloadWarpedRightHalf(true);
    // Columns copied from the narrow file would show seed 9; seed 1 throughout proves that neither
    // half took any.
    for (int x = 0; x < kW; ++x)
        ASSERT_TRUE(columnIs(*img, x, 1, x)) << x;
}

// Runs every test above at both depths, as the BMP backup and the column moves depend on the bytes
// per pixel.
INSTANTIATE_TEST_SUITE_P(Depths, SingleRowImageTest, ::testing::Values(tPixelType::pixRGBA8, tPixelType::pixRGBA16),
                         [](const auto& info) { return info.param == tPixelType::pixRGBA8 ? "RGBA8" : "RGBA16"; });

namespace {

class SingleRowSourceReload : public vxtest::InstalledFormatHostTest {};

} // namespace

TEST_F(SingleRowSourceReload, TurnedSourceBackupMatchesCrosswiseAndIsReadAgain)
{
    // The recording format's file: 800 x 600, row y holds bytes y + 1.
    entry(1).width = 800;
    entry(1).height = 600;
    // Width and height are swapped against the source, as a quarter turn requires. The size check
    // must compare them crosswise, or it would take this image for a cut one.
    PanoImage img(600, 800, tPixelType::pixRGBA8);
    img.fileInfo.fileName = L"/photos/turned.rec";
    img.fileInfo.options.width = 800;
    img.fileInfo.options.height = 600;
    img.cropLeft = 3; // the sizes match, so this is no cut to report
    BackupFile& b = img.fileInfo.warpedBackup;
    b.fromOriginal = true;
    // Orientation 6 in the EXIF numbering: the source has to be turned a quarter clockwise to
    // stand upright.
    b.orientation = 6;
    b.width = 800;
    b.height = 600;
    int left = -1, right = -1;
    ASSERT_TRUE(img.reloadWarped(&left, &right, nullptr));
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 0);
    EXPECT_EQ(img.cropLeft, 3);
    ASSERT_EQ(img.width, 600);
    ASSERT_EQ(img.height, 800);
    // A quarter turn clockwise: the last source row becomes the first column.
    EXPECT_EQ(img.rows[0][0], uint8_t(600));
    EXPECT_EQ(img.rows[0][4], uint8_t(599));
    EXPECT_EQ(img.rows[799][4 * 599], uint8_t(1));
}
