// A newly loaded image made ready for the single-row document: its source recorded for
// reloading, the working copy at the working scale, the EXIF turn and the thumbnail.
#include "engine/document/global_config.h"
#include "engine/imaging/metadata/exif_info.h"
#include "engine/singlerow/panorama_single_row.h"
#include "tests/support/recording_host.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using cbl::InputImage;
using cbl::PanoImage;
using cbl::singlerow::PanoramaSingleRow;

// Checks what prepareForInsert leaves in an InputImage: working copy, thumbnail, backup record,
// history, and a source that is emptied or moved. Each test sets the scale, calls the document
// made in SetUp and inspects the image afterwards. The scale is set in options after the document
// exists, so the tests rely on the document seeing the fixture's own object at call time. doc is
// declared last and so is destroyed before the status, options and metadata it was built with.
class PrepareForInsert : public ::testing::Test {
protected:
    void SetUp() override { doc = std::make_unique<PanoramaSingleRow>(L"s", 1, status, options, metadata, 0); }
    // A loaded image of w x h whose left half is dark and right half bright.
    std::unique_ptr<InputImage> loaded(int w, int h)
    {
        auto image = std::make_unique<InputImage>();
        image->fullImage = new PanoImage(w, h, cbl::tPixelType::pixRGBA8);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t* p = image->fullImage->rows[y] + 4 * x;
                // The integer division puts the middle column of an odd width in the bright half:
                // for 301 columns, 0 to 149 are dark and 150 to 300 bright.
                p[0] = p[1] = p[2] = x < w / 2 ? 20 : 220;
                p[3] = 0;
            }
        image->fullImage->fileInfo.fileName = L"/photos/a.jpg";
        return image;
    }
    static void orientation(InputImage& image, const char* value)
    {
        image.metadata.exif = new cbl::ExifInfo();
        // 274 is the EXIF tag number of Orientation; the value is passed as text, so a test can
        // also try odd spellings.
        image.metadata.exif->addExifTag(274, "Orientation", value, nullptr);
    }

    vxtest::RecordingHost host;
    cbl::PanoramaStatus status;
    cbl::PanoramaOptions options;
    cbl::PanoramaMetadata metadata;
    std::unique_ptr<PanoramaSingleRow> doc;
};

TEST_F(PrepareForInsert, WorkingCopyAtTheWorkingScaleWithTheSourceRecorded)
{
    options.singleRowScale = 0.5;
    auto image = loaded(301, 100);
    image->metadata.exif = new cbl::ExifInfo(); // no entries: dropped
    doc->prepareForInsert(image.get(), true, false);
    ASSERT_NE(image->workImage, nullptr);
    // 301 x 0.5 is 150.5, so cutting off the fraction would give 150 and fail here.
    EXPECT_EQ(image->workImage->width, 151) << "rounded";
    EXPECT_EQ(image->workImage->height, 50);
    // The index is 4 bytes per pixel plus channel 1. Column 10 comes from about column 20 of the
    // source and column 140 from about 280, both far from the edge at 150, so smoothing while
    // scaling cannot disturb the values.
    EXPECT_EQ(image->workImage->rows[10][4 * 10 + 1], 20);
    EXPECT_EQ(image->workImage->rows[10][4 * 140 + 1], 220);
    EXPECT_EQ(image->metadata.exif, nullptr);
    ASSERT_NE(image->fullImage, nullptr) << "the source object stays";
    EXPECT_FALSE(image->fullImage->hasPixels()) << "its pixels are freed";
    // The source is reloaded from its file; the working copy knows where from.
    const cbl::BackupFile& record = image->workImage->fileInfo.backup;
    EXPECT_TRUE(record.fromOriginal);
    EXPECT_EQ(record.width, 301);
    EXPECT_EQ(record.height, 100);
    EXPECT_EQ(image->workImage->fileInfo.fileName, L"/photos/a.jpg");
    ASSERT_NE(image->thumbImage, nullptr);
    EXPECT_EQ(image->thumbImage->width, 128);
    // The thumbnail is measured from the working copy, not the source: 50 * 128 / 151 is 42 in
    // whole numbers.
    EXPECT_EQ(image->thumbImage->height, 50 * 128 / 151);
}

TEST_F(PrepareForInsert, ThumbnailFitsInto128Squared)
{
    struct Case {
        int w, h, tw, th;
    };
    // The longer side is brought down to 128 and the other is truncated: 60 x 300 gives 60 * 128 /
    // 300 = 25.6, so 25. Small images are not enlarged, and a side that would become 0, as in 400
    // x 1, stays at 1.
    const Case cases[] = {{100, 60, 100, 60}, {128, 128, 128, 128}, {60, 300, 25, 128},
                          {300, 60, 128, 25}, {400, 1, 128, 1},      {1, 400, 1, 128}};
    options.singleRowScale = 1.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        auto image = loaded(c.w, c.h);
        doc->prepareForInsert(image.get(), false, false);
        ASSERT_NE(image->thumbImage, nullptr);
        EXPECT_EQ(image->thumbImage->width, c.tw);
        EXPECT_EQ(image->thumbImage->height, c.th);
        EXPECT_EQ(image->thumbImage->pixelType, cbl::tPixelType::pixRGBA8);
    }
}

// The EXIF turn goes into the working copy and its history, only when asked for.
TEST_F(PrepareForInsert, ExifOrientationTurnsTheWorkingCopy)
{
    options.singleRowScale = 1.0;
    for (bool asked : {false, true}) {
        SCOPED_TRACE(asked);
        auto image = loaded(40, 20);
        // The leading blank checks that the value is still understood when padded. Orientation 6
        // is a quarter turn, so 40 x 20 becomes 20 wide.
        orientation(*image, " 6");
        // Counted before the call, so the test holds whatever records a new image starts with.
        const size_t before = image->history->records.size();
        doc->prepareForInsert(image.get(), asked, false);
        ASSERT_NE(image->workImage, nullptr);
        EXPECT_EQ(image->workImage->width, asked ? 20 : 40);
        EXPECT_EQ(image->history->records.size(), before + (asked ? 1u : 0u));
        EXPECT_EQ(image->workImage->fileInfo.backup.orientation, 0) << "the source is kept as it is";
    }
}

TEST_F(PrepareForInsert, AnImportedPanoramaWorksOnItsSource)
{
    doc->imported = true;
    options.singleRowScale = 0.25;
    auto image = loaded(200, 50);
    // Kept before the call, because fullImage is null afterwards and the test must show that
    // workImage is the very same object, not a copy.
    PanoImage* source = image->fullImage;
    doc->prepareForInsert(image.get(), false, false);
    EXPECT_EQ(image->workImage, source);
    EXPECT_EQ(image->fullImage, nullptr);
    EXPECT_EQ(image->workImage->width, 200) << "not scaled";
    EXPECT_TRUE(image->workImage->hasPixels());
    ASSERT_NE(image->thumbImage, nullptr);
    // 200 x 50 fits as 128 wide, and 50 * 128 / 200 is 32. With the scale of 0.25 applied the
    // working copy would be 50 wide and need no reduction.
    EXPECT_EQ(image->thumbImage->height, 32);
}

TEST_F(PrepareForInsert, AnImageWithoutSourceIsLeftAlone)
{
    // Both turns of the guard are tried with the flags set: no image at all, and an image whose
    // fullImage was never filled.
    doc->prepareForInsert(nullptr, true, true);
    InputImage empty;
    doc->prepareForInsert(&empty, true, true);
    EXPECT_EQ(empty.workImage, nullptr);
    EXPECT_EQ(empty.thumbImage, nullptr);
}

} // namespace
