// Building the record list for a set of input images: one record per image in order, the
// version the size picks, masking, unbound records for missing versions and the reload of
// freed pixels at binding.
#include "render_image_test_support.h"
#include "engine/imaging/buffers/binary_image.h"
#include "engine/imaging/formats/bmp_io.h"
#include "engine/imaging/color/color_management.h"
#include <QFile>
#include <QTemporaryDir>

using namespace vxtest;
using cbl::RenderImage;
using cbl::pixRGBA8;

namespace {

constexpr int kW = 8, kH = 6;

// The value goes to blue, while green and red carry x and y. The alpha of an opaque pixel is 0,
// which lets the mask tests recognise an untouched image; masked pixels get 255.
std::unique_ptr<cbl::PanoImage> plainImage(int value)
{
    auto image = std::make_unique<cbl::PanoImage>(kW, kH, cbl::tPixelType::pixRGBA8);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            image->row<pixRGBA8>(y)[x] = opaque<pixRGBA8>(value, x, y);
    return image;
}

// Three versions told apart by their blue value: 1 thumbnail, 2 working copy, 3 as loaded.
void giveVersions(cbl::InputImage& input)
{
    // release hands the raw pointer over to the input, since its members are plain pointers.
    input.thumbImage = plainImage(1).release();
    input.workImage = plainImage(2).release();
    input.fullImage = plainImage(3).release();
}

// Mask bits set on the left half of rows 0 and 1.
void giveMask(cbl::InputImage& input)
{
    input.mask.bitmap = new cbl::BinaryImage(kW, kH);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < kW / 2; ++x)
            input.mask.bitmap->setBit(x, y);
}

std::vector<uint8_t> alphas(const cbl::tbaseImageData& image)
{
    std::vector<uint8_t> a;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            a.push_back(image.row<pixRGBA8>(y)[x].A);
    return a;
}

// What giveMask must produce in row order: 255 for columns 0 to 3 of rows 0 and 1, eight entries
// in all, and 0 for the other 40.
std::vector<uint8_t> maskAlphas()
{
    std::vector<uint8_t> a;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            a.push_back(y < 2 && x < kW / 2 ? 255 : 0);
    return a;
}

TEST(RenderImageList, EmptyInputGivesAnEmptyList)
{
    std::vector<cbl::InputImage*> inputs;
    // Starts with three records to show that old entries are removed.
    std::vector<RenderImage> list(3);
    RenderImage::getRenderImages(inputs, list, 1, false, false, cbl::modeNearest, nullptr);
    EXPECT_TRUE(list.empty());
}

TEST(RenderImageList, SizePicksTheVersionAndEveryRecordIsBoundInOrder)
{
    cbl::InputImage a, b;
    giveVersions(a);
    giveVersions(b);
    // Only pixel (0, 0) changes, so the samples at (3, 2) below still read the plain value 2.
    b.workImage->row<pixRGBA8>(0)[0].B = 99; // tells b's working copy apart
    std::vector<cbl::InputImage*> inputs{&a, &b};
    cbl::ColorManagement colour;
    cbl::ColorManagement* management = &colour;
    // Size 0 picks the thumbnail, 1 the working copy and 2 the full image; values outside that
    // range, such as 7 and -1, fall back to the thumbnail, yet inputSize keeps the requested
    // number.
    const struct {
        int size;
        int blue;
    } cases[] = {{0, 1}, {1, 2}, {2, 3}, {7, 1}, {-1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size);
        std::vector<RenderImage> list;
        RenderImage::getRenderImages(inputs, list, c.size, false, false, cbl::modeBilinear, management);
        ASSERT_EQ(list.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            RenderImage& r = list[size_t(i)];
            EXPECT_EQ(r.inputImage, inputs[size_t(i)]);
            EXPECT_EQ(r.inputSize, c.size);
            EXPECT_EQ(r.interpolationMode, cbl::modeBilinear);
            EXPECT_EQ(r.imageData->mode, cbl::modeBilinear);
            EXPECT_EQ(r.colorManagement, management);
            EXPECT_FALSE(r.diskStreamed);
            EXPECT_FALSE(r.wrap);
            EXPECT_EQ(r.projection, &RenderImage::emptyProjection);
            EXPECT_EQ(r.listIndex, -1);
            EXPECT_EQ(r.lastRowUsed, -1);
            EXPECT_EQ(sampleRecord<pixRGBA8>(r, 3, 2).B, c.blue);
        }
        // The 99 may show up in the second record and only for size 1. This proves both that the
        // records follow the input order and that the working copy is read. At a whole-number
        // position bilinear sampling does not mix in neighbours.
        EXPECT_EQ(sampleRecord<pixRGBA8>(list[1], 0, 0).B, c.size == 1 ? 99 : c.blue);
    }
}

TEST(RenderImageList, MissingVersionGivesAnUnboundRecordEvenOverABoundOne)
{
    cbl::InputImage full, partial;
    giveVersions(full);
    giveVersions(partial);
    // The pointer is cleared as well, because a null pointer is how a version counts as missing.
    delete partial.workImage;
    partial.workImage = nullptr;
    std::vector<cbl::InputImage*> inputs{&full, &full};
    std::vector<RenderImage> list;
    RenderImage::getRenderImages(inputs, list, 1, false, false, cbl::modeBicubicNormal, nullptr);
    ASSERT_FALSE(unbound(list[1]));

    // The same list is passed again: its second record was bound a moment ago and must now lose
    // that binding, and the null input must still get a record so that indices keep matching the
    // inputs.
    inputs = {&full, &partial, nullptr};
    RenderImage::getRenderImages(inputs, list, 1, false, false, cbl::modeBicubicNormal, nullptr);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_FALSE(unbound(list[0]));
    EXPECT_TRUE(unbound(list[1]));
    EXPECT_EQ(list[1].imageData, nullptr);
    EXPECT_EQ(list[1].inputImage, &partial);
    EXPECT_TRUE(unbound(list[2]));
}

TEST(RenderImageList, ApplyMaskWritesTheMaskOrItsFeatheredChannel)
{
    for (bool feather : {false, true})
        for (bool apply : {false, true}) {
            SCOPED_TRACE(testing::Message() << (feather ? "feather" : "mask") << (apply ? " applied" : " not applied"));
            cbl::InputImage input;
            giveVersions(input);
            giveMask(input);
            // The working copy is filled with value 2, so the feathered channel computed on this
            // twin is what the input's own copy must receive.
            auto expected = plainImage(2);
            if (feather)
                input.mask.createAlphaBlendChannel(expected.get());
            std::vector<cbl::InputImage*> inputs{&input};
            std::vector<RenderImage> list;
            RenderImage::getRenderImages(inputs, list, 1, feather, apply, cbl::modeNearest, nullptr);
            EXPECT_EQ(list[0].featherAlpha, feather);
            const std::vector<uint8_t> got = alphas(*input.workImage);
            // The pixels are present, so binding is not a load, and without the flag their alpha
            // stays at 0.
            if (!apply) {
                EXPECT_EQ(got, std::vector<uint8_t>(kW * kH, 0));
            } else if (feather) {
                EXPECT_EQ(got, alphas(*expected));
            } else {
                EXPECT_EQ(got, maskAlphas());
            }
        }
}

// The working copy saved as its backup, then freed.
class FreedWorkingCopy : public ::testing::Test {
protected:
    // Holds the backup file; the directory is deleted together with the fixture.
    QTemporaryDir folder;
    cbl::InputImage input;
    std::vector<uint8_t> savedBlue;

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        giveVersions(input);
        giveMask(input);
        cbl::PanoImage& working = *input.workImage;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // Gives each pixel its own blue, at most 10 * 7 + 5 = 75, so a misplaced row or
                // column shows. Pixel (5, 4) is 54.
                working.row<pixRGBA8>(y)[x].B = uint8_t(10 * x + y);
                savedBlue.push_back(uint8_t(10 * x + y));
            }
        const std::wstring path = folder.filePath("working.bmp").toStdWString();
        // The file has to be written before freeMemory below, as the pixels are gone afterwards.
        ASSERT_TRUE(cbl::BmpIO::saveAsRGBBMP(&working, path.c_str()));
        working.fileInfo.backup.name = path;
        working.fileInfo.backup.fromOriginal = false;
        working.fileInfo.backup.width = kW;
        working.fileInfo.backup.height = kH;
        working.freeMemory();
    }

    std::vector<uint8_t> blues() const
    {
        std::vector<uint8_t> b;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                b.push_back(input.workImage->row<pixRGBA8>(y)[x].B);
        return b;
    }
};

TEST_F(FreedWorkingCopy, IsReloadedAndMaskedAtBindingWhateverTheApplyFlag)
{
    cbl::ColorManagement management;
    std::vector<cbl::InputImage*> inputs{&input};
    std::vector<RenderImage> list;
    // Apply is false here, yet the mask must appear: pixels read back from the backup come without
    // it, so loading them has to mask them again.
    RenderImage::getRenderImages(inputs, list, 1, false, false, cbl::modeNearest, &management);
    ASSERT_TRUE(input.workImage->hasPixels());
    EXPECT_EQ(blues(), savedBlue);
    EXPECT_EQ(alphas(*input.workImage), maskAlphas());
    EXPECT_EQ(sampleRecord<pixRGBA8>(list[0], 5, 4).B, 54);
    EXPECT_EQ(list[0].colorManagement, &management);
}

TEST_F(FreedWorkingCopy, IsFeatheredAtBindingWhenTheRecordFeathers)
{
    auto expected = plainImage(2);
    // Feathering here depends on the mask, so the channel computed on a twin image gives the
    // expected alphas although the colours differ.
    input.mask.createAlphaBlendChannel(expected.get());
    std::vector<cbl::InputImage*> inputs{&input};
    std::vector<RenderImage> list;
    RenderImage::getRenderImages(inputs, list, 1, true, false, cbl::modeBilinear, nullptr);
    ASSERT_TRUE(input.workImage->hasPixels());
    EXPECT_EQ(alphas(*input.workImage), alphas(*expected));
}

TEST_F(FreedWorkingCopy, BindingAgainLeavesPresentPixelsAlone)
{
    std::vector<cbl::InputImage*> inputs{&input};
    std::vector<RenderImage> list;
    RenderImage::getRenderImages(inputs, list, 1, false, false, cbl::modeNearest, nullptr);
    ASSERT_TRUE(input.workImage->hasPixels());
    // Marks a reload would wipe out: the backup has blue 0 at (0, 0), and masking would set its
    // alpha to 255.
    input.workImage->row<pixRGBA8>(0)[0].B = 200;
    input.workImage->row<pixRGBA8>(0)[0].A = 0;
    // Two ways of binding again, a change of interpolator and a copy of the record; neither may
    // reload or mask pixels that are present.
    list[0].setInterpolator(cbl::modeBilinear, false);
    RenderImage copy(list[0]);
    EXPECT_EQ(input.workImage->row<pixRGBA8>(0)[0].B, 200);
    EXPECT_EQ(input.workImage->row<pixRGBA8>(0)[0].A, 0);
}

TEST_F(FreedWorkingCopy, UnreadableBackupStillGivesABoundRecord)
{
    ASSERT_TRUE(QFile::remove(folder.filePath("working.bmp")));
    std::vector<cbl::InputImage*> inputs{&input};
    std::vector<RenderImage> list;
    // Both flags are on, so the mask is applied to pixels that were allocated but could not be
    // read.
    RenderImage::getRenderImages(inputs, list, 1, true, true, cbl::modeBilinear, nullptr);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].imageData, input.workImage);
    EXPECT_FALSE(unbound(list[0]));
    EXPECT_TRUE(input.workImage->hasPixels()); // allocated, though nothing could be read
    // Sampling only has to work; the value is not checked, as nothing was read.
    sampleRecord<pixRGBA8>(list[0], 3, 3);
}

} // namespace
