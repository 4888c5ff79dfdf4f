// The input image record: loading through the format host, snapshots, lenses, the pixel
// versions and the reference protocol.
#include "engine/document/input_image.h"

#include "common/memory_shortage.h"
#include "engine/document/editing/img_history.h"
#include "engine/imaging/metadata/exif_info.h"
#include "tests/engine/imaging/formats/format_host_fixture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

using cbl::InputImage;
using cbl::InputImages;
using cbl::PanoImage;
using cbl::tPixelType;
using cbl::VXDetection::Feature;
using cbl::VXRegistration::ImageDistortion;

namespace {

// Counts its own destruction, to tell which holder let an image go.
class CountingImage : public PanoImage {
public:
    // The member and the parameter share a name: deletions(deletions) binds the member reference
    // to the caller's counter, which can then be read after the image is gone.
    CountingImage(int w, int h, int& deletions) : PanoImage(w, h, tPixelType::pixRGBA8), deletions(deletions) {}
    ~CountingImage() override { ++deletions; }

private:
    int& deletions;
};

// The caller gets ownership, which the tests pass on by storing the image in an InputImage.
// size_t(w) * 4 covers the four 8-bit channels of a row, so value is found in any channel of any
// pixel.
PanoImage* filled(int w, int h, uint8_t value)
{
    auto* img = new PanoImage(w, h, tPixelType::pixRGBA8);
    for (int y = 0; y < h; ++y)
        std::memset(img->rows[y], value, size_t(w) * 4);
    return img;
}

// A missing table gives an empty vector, so a lens without one compares unequal to a lens with a
// built one, and a null pointer is not read.
std::vector<double> table(const ImageDistortion& lens)
{
    return lens.invTable ? std::vector<double>(lens.invTable, lens.invTable + ImageDistortion::kTableSize)
                         : std::vector<double>();
}

// The inverse table of a lens with these coefficients for a w x h image.
std::vector<double> expectedTable(double a, int w, int h)
{
    ImageDistortion lens;
    lens.a = a;
    lens.calculateInverseDistortion(w, h);
    return table(lens);
}

} // namespace

class InputImageLoad : public vxtest::InstalledFormatHostTest {
protected:
    // Both entries get the same answers, so the outcome does not depend on which of them the
    // format host asks. set is a plain function pointer, so the lambdas passed here cannot
    // capture.
    void answerBoth(void (*set)(vxtest::recording::FormatSetup&))
    {
        set(entry(1));
        set(entry(2));
    }
    static void expectNoVersions(const InputImage& img)
    {
        EXPECT_EQ(img.fullImage, nullptr);
        EXPECT_EQ(img.workImage, nullptr);
        EXPECT_EQ(img.thumbImage, nullptr);
    }
};

TEST_F(InputImageLoad, LoadsOnlyTheFullImage)
{
    cbl::_RawLoadOptions raw;
    raw.brightness = 1.5f;
    InputImage img(L"/photos/a.rec", &raw, 41);
    ASSERT_EQ(img.loadResult, cbl::imgIOOk);
    ASSERT_NE(img.fullImage, nullptr);
    EXPECT_EQ(img.workImage, nullptr);
    EXPECT_EQ(img.thumbImage, nullptr);
    EXPECT_EQ(img.fullImage->width, 5);
    EXPECT_EQ(img.fullImage->height, 3);
    EXPECT_EQ(img.fullImage->rows[2][0], 3); // the plug-in's rows arrived
    EXPECT_EQ(img.fullImage->fileInfo.fileName, L"/photos/a.rec");
    EXPECT_EQ(img.fullImage->fileInfo.loadParameter, 41);
    EXPECT_TRUE(img.fullImage->fileInfo.options.hasRawOptions);
    EXPECT_EQ(img.fullImage->fileInfo.options.rawOptions.brightness, 1.5f);
    EXPECT_NE(img.metadata.exif, nullptr);
    EXPECT_EQ(img.metadata.resolution, 72.0);
    EXPECT_EQ(img.optimizeFlags, 7);
    EXPECT_EQ(img.exposureFlags, 1);
    EXPECT_EQ(img.refCount, 0);
    EXPECT_TRUE(img.features.empty());
    // The probe asked for properties only, the read for pixels.
    const auto loads = plugin->callsWith(11);
    ASSERT_GE(loads.size(), 2u);
    EXPECT_EQ(loads.front().record.propertiesOnly, 1);
    EXPECT_EQ(loads.back().record.propertiesOnly, 0);
    EXPECT_EQ(loads.back().record.projectVersion, 41);
}

// Pixels that cannot be read are blamed on memory only when memory ran short during that
// load; a shortage long over (a huge render declined earlier) says nothing of this file.
TEST_F(InputImageLoad, AnEarlierMemoryShortageIsNotBlamedForADamagedFile)
{
    answerBoth([](vxtest::recording::FormatSetup& e) { e.pixelLoadAnswer = 0; });
    // clear() and then note() put a shortage on record before the load begins, so a constructor
    // that merely looked whether one had been noted would blame memory here.
    cbl::memoryShortage::clear();
    cbl::memoryShortage::note();
    InputImage img(L"/photos/a.rec", nullptr, 0);
    EXPECT_EQ(img.loadResult, cbl::imgIOLoadError);
    EXPECT_NE(img.loadDetail.find(L"damaged"), std::wstring::npos);
    // The record is not tied to this test, so it is wiped again for the tests that follow.
    cbl::memoryShortage::clear();
}

TEST_F(InputImageLoad, FailuresGiveTheirResultAndNoImage)
{
    struct Case {
        const char* name;
        void (*set)(vxtest::recording::FormatSetup&);
        int result;
    };
    const Case cases[] = {
        {"probe refused", [](vxtest::recording::FormatSetup& e) { e.loadAnswer = 0; }, cbl::imgIOUnknownFormat},
        {"pixels unreadable", [](vxtest::recording::FormatSetup& e) { e.pixelLoadAnswer = 0; }, cbl::imgIOLoadError},
        {"empty size", [](vxtest::recording::FormatSetup& e) { e.width = 0; }, cbl::imgIOLoadError},
        // 2^29 float pixels a row: refused from the header, before any allocation.
        {"row too long",
         [](vxtest::recording::FormatSetup& e) {
             e.width = 1 << 29;
             e.height = 1;
             e.filePixelType = 4194304;
         },
         cbl::imgIOTooLarge},
        // What a 161-byte JPEG may claim: 3.6 gigapixels.
        {"header too large",
         [](vxtest::recording::FormatSetup& e) {
             e.width = 60000;
             e.height = 60000;
         },
         cbl::imgIOTooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A set function changes just the fields of its own case, so the answers of the case
        // before must be gone first: with the refused probe still in force, the second case would
        // end in imgIOUnknownFormat and not imgIOLoadError.
        plugin->reset();
        answerBoth(c.set);
        std::unique_ptr<InputImage> img;
        // The constructor reports failure through loadResult and must not throw. The pointer is
        // declared outside the macro because the checks below still need the record.
        ASSERT_NO_THROW(img = std::make_unique<InputImage>(L"/photos/a.rec", nullptr, 0));
        EXPECT_EQ(img->loadResult, c.result);
        expectNoVersions(*img);
    }
    Formats = nullptr; // no format host at all
    InputImage none(L"/photos/a.rec", nullptr, 0);
    EXPECT_EQ(none.loadResult, cbl::imgIOUnknownFormat);
    expectNoVersions(none);
}

// A header claiming more than the format host admits names its size; a FIFO or a folder is
// never handed to a plug-in, which would block reading it.
TEST_F(InputImageLoad, RefusedBeforeAnyPixelIsAllocated)
{
    answerBoth([](vxtest::recording::FormatSetup& e) {
        e.width = 60000;
        e.height = 60000;
    });
    InputImage huge(L"/photos/a.rec", nullptr, 0);
    EXPECT_EQ(huge.loadResult, cbl::imgIOTooLarge);
    EXPECT_NE(huge.failureText().find(L"60000 x 60000"), std::wstring::npos);
    EXPECT_NE(huge.failureText().find(L"1073 megapixels"), std::wstring::npos);
    // Without at least one recorded call the loop below would pass with nothing checked.
    EXPECT_TRUE(plugin->callsWith(11).size() >= 1);
    for (const auto& call : plugin->callsWith(11))
        EXPECT_EQ(call.record.propertiesOnly, 1) << "no pixel load was asked for";

    QTemporaryDir dir;
    const std::string fifo = QFile::encodeName(dir.filePath("pipe.rec")).toStdString();
    // Opening a FIFO for reading waits for a writer, and none exists here, so handing it to a
    // reader would hang the test and not just fail it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const QString& special : {dir.filePath("pipe.rec"), dir.path()}) {
        SCOPED_TRACE(special.toStdString());
        // Drops the calls recorded so far, so that the empty list below speaks of this path alone.
        plugin->reset();
        InputImage image(special.toStdWString(), nullptr, 0);
        EXPECT_EQ(image.loadResult, cbl::imgIONotAFile);
        EXPECT_EQ(image.failureText(), L"not a regular file");
        EXPECT_TRUE(plugin->callsWith(11).empty());
        expectNoVersions(image);
    }
}

TEST(InputImageSize, TooSmallToStitch)
{
    // The limit lies between 909 to 1 (10000 x 11, accepted) and 1000 to 1 (10000 x 10, refused).
    // Proportion is not the whole rule, since 1 x 1 is refused while 4 x 4 and 5 x 3 pass.
    struct Case {
        int w, h;
        bool refused;
    };
    // A sliver is refused when its short side vanishes at the detector's smallest size.
    const Case cases[] = {{1, 1, true},      {2000, 1, true},     {5000, 3, true},    {10000, 10, true},
                          {5, 3, false},     {4, 4, false},       {31, 4000, false},  {10000, 11, false},
                          {6000, 4000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        InputImage image;
        image.fullImage = new PanoImage(c.w, c.h, tPixelType::pixRGBA8);
        EXPECT_EQ(image.refuseIfTooSmall(), c.refused);
        EXPECT_EQ(image.loadResult, c.refused ? cbl::imgIOTooSmall : cbl::imgIOOk);
        if (c.refused) {
            EXPECT_NE(image.failureText().find(std::to_wstring(c.w) + L" x " + std::to_wstring(c.h)),
                      std::wstring::npos);
        }
    }
}

TEST(InputImageCopy, DeepCopyWithoutHistoryExifSelectionOrReferences)
{
    InputImage src;
    src.fullImage = filled(40, 30, 1);
    // Frees the pixels but keeps the size, so the copy can be checked for a full image that is 40
    // wide and has no pixels.
    src.fullImage->freeMemory(); // as a multi-row document keeps it
    src.workImage = filled(20, 15, 2);
    src.thumbImage = filled(8, 6, 3);
    src.optimizeFlags = 0x1df;
    src.exposureFlags = 0;
    src.lensGroup = 2;
    src.reservedValue = 9;
    src.loadResult = cbl::imgIOLoadError;
    src.selected = true;
    src.refCount = 3;
    src.metadata.exif = new cbl::ExifInfo();
    src.history->addQuarterRotation(90);
    src.projection.yaw = 12.5;
    src.setLens(0.01, 0, 0, 0, {}, {}, cbl::VXRegistration::lensRectilinear, false);
    src.mask.bitmap = new cbl::BinaryImage(20, 15);
    src.mask.bitmap->setBit(3, 4);
    int sampleDeletions = 0;
    src.sampleImage = new CountingImage(2, 2, sampleDeletions);
    // A neighbour outside src.features, owned by this test. It shows that a copied feature drops
    // its nn pointers, which would otherwise still lead to the features the source refers to.
    Feature* other = new Feature;
    for (int i = 0; i < 3; ++i) {
        auto* f = new Feature;
        f->x = float(i);
        // Feature 1 is binary and gets a byte descriptor, 0 and 2 get floats, so one list covers
        // both kinds. The float pointer that feature 1 does not use has to be null in the copy.
        f->binary = i == 1;
        if (i == 1) {
            f->binDescriptor = new uint8_t[Feature::kBinaryBytes];
            std::fill(f->binDescriptor, f->binDescriptor + Feature::kBinaryBytes, uint8_t(0xa5));
        } else {
            f->descriptor = new float[Feature::kDescriptorFloats];
            std::fill(f->descriptor, f->descriptor + Feature::kDescriptorFloats, 0.125f * float(i));
        }
        f->nn[0] = {other, 4, 0.2, 0.5};
        src.features.push_back(f);
    }

    // The snapshot comes from the constructor that takes a pointer. What it leaves out reads as in
    // an empty record: not selected, no references, no EXIF, no history records, no sample.
    const InputImage copy(&src);
    ASSERT_NE(copy.fullImage, nullptr);
    EXPECT_NE(copy.fullImage, src.fullImage);
    EXPECT_FALSE(copy.fullImage->hasPixels());
    EXPECT_EQ(copy.dimension(cbl::inputFull).width, 40);
    ASSERT_NE(copy.workImage, nullptr);
    // Last byte of the last row: row 14 of 15, and 20 pixels * 4 bytes - 1 = 79.
    EXPECT_EQ(copy.workImage->rows[14][79], 2);
    ASSERT_NE(copy.thumbImage, nullptr);
    EXPECT_EQ(copy.thumbImage->rows[0][0], 3);
    EXPECT_EQ(copy.optimizeFlags, 0x1df);
    EXPECT_EQ(copy.exposureFlags, 0);
    EXPECT_EQ(copy.lensGroup, 2);
    EXPECT_EQ(copy.reservedValue, 9);
    EXPECT_EQ(copy.loadResult, cbl::imgIOLoadError);
    EXPECT_FALSE(copy.selected);
    EXPECT_EQ(copy.refCount, 0);
    EXPECT_EQ(copy.metadata.exif, nullptr);
    EXPECT_TRUE(copy.history->records.empty());
    EXPECT_EQ(copy.sampleImage, nullptr);
    EXPECT_EQ(copy.projection.yaw, 12.5);
    ASSERT_NE(copy.projection.distortion, nullptr);
    EXPECT_NE(copy.projection.distortion, src.projection.distortion);
    EXPECT_EQ(copy.projection.distortion->a, 0.01);
    ASSERT_NE(copy.mask.bitmap, nullptr);
    EXPECT_NE(copy.mask.bitmap, src.mask.bitmap);
    EXPECT_TRUE(copy.mask.bitmap->bit(3, 4));
    ASSERT_EQ(copy.features.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Feature* f = copy.features[size_t(i)];
        EXPECT_NE(f, src.features[size_t(i)]);
        EXPECT_EQ(f->x, float(i));
        EXPECT_EQ(f->nn[0].feature, nullptr);
        EXPECT_EQ(f->nn[0].imgIndex, -1);
        if (i == 1) {
            ASSERT_NE(f->binDescriptor, nullptr);
            EXPECT_NE(f->binDescriptor, src.features[1]->binDescriptor);
            EXPECT_EQ(f->binDescriptor[31], 0xa5);
            EXPECT_EQ(f->descriptor, nullptr);
        } else {
            ASSERT_NE(f->descriptor, nullptr);
            EXPECT_NE(f->descriptor, src.features[size_t(i)]->descriptor);
            EXPECT_EQ(f->descriptor[63], 0.125f * float(i));
        }
    }
    // src still points to this feature through nn, and both records are destroyed later, so their
    // destruction must not follow nn.
    delete other;
    EXPECT_EQ(sampleDeletions, 0);
}

TEST(InputImageLens, SetAndCopyBuildTheInverseForTheImagesOwnSize)
{
    InputImage bare;
    bare.setLens(0.05, 0, 0, 0, {0.1, 0.2}, {0.3, 0.4}, cbl::VXRegistration::lensFullFrameFisheye, false);
    ASSERT_NE(bare.projection.distortion, nullptr);
    // l refers to the lens inside bare and is valid only until copyLens(nullptr) removes it below.
    const ImageDistortion& l = *bare.projection.distortion;
    EXPECT_EQ(l.lensType, cbl::VXRegistration::lensFullFrameFisheye);
    EXPECT_EQ(l.shiftPortrait.y, 0.2);
    EXPECT_EQ(l.shiftLandscape.x, 0.3);
    EXPECT_EQ(table(l), expectedTable(0.05, 1, 1)); // no full image

    InputImage wide;
    wide.fullImage = filled(400, 300, 0);
    // The coefficients are copied but the table is rebuilt. The one in bare was made for 1 x 1,
    // and the inverse depends on the size, so taking it over would give wide the wrong table for
    // 400 x 300.
    wide.copyLens(&bare);
    ASSERT_NE(wide.projection.distortion, nullptr);
    EXPECT_EQ(wide.projection.distortion->a, 0.05);
    EXPECT_EQ(wide.projection.distortion->shiftPortrait.x, 0.1);
    EXPECT_EQ(table(*wide.projection.distortion), expectedTable(0.05, 400, 300));
    EXPECT_NE(table(*wide.projection.distortion), table(l));

    // A copy that dropped the old lens before reading the source would lose it here.
    wide.copyLens(&wide); // its own lens survives
    ASSERT_NE(wide.projection.distortion, nullptr);
    EXPECT_EQ(wide.projection.distortion->a, 0.05);

    InputImage lensless;
    // A source without a lens removes the target's lens, and so does a null source.
    wide.copyLens(&lensless);
    EXPECT_EQ(wide.projection.distortion, nullptr);
    bare.copyLens(nullptr);
    EXPECT_EQ(bare.projection.distortion, nullptr);

    // The last argument selects the old model, which gets no inverse table, so code that reads
    // invTable has to allow for null.
    bare.setLens(0.05, 0, 0, 0, {}, {}, cbl::VXRegistration::lensRectilinear, true);
    ASSERT_NE(bare.projection.distortion, nullptr);
    EXPECT_TRUE(bare.projection.distortion->oldModel);
    EXPECT_EQ(bare.projection.distortion->invTable, nullptr);
}

TEST(InputImageVersions, ImageAndDimensionBySize)
{
    InputImage img;
    img.fullImage = filled(60, 40, 0);
    img.fullImage->freeMemory();
    img.workImage = filled(30, 20, 0);
    EXPECT_EQ(img.image(cbl::inputFull), img.fullImage);
    EXPECT_EQ(img.image(cbl::inputWorking), img.workImage);
    EXPECT_EQ(img.image(7), nullptr); // any other value: the thumbnail, missing here
    EXPECT_EQ(img.dimension(cbl::inputFull).width, 60);
    EXPECT_EQ(img.dimension(cbl::inputFull).height, 40);
    EXPECT_EQ(img.dimension(cbl::inputWorking).width, 30);
    EXPECT_EQ(img.dimension(cbl::inputThumbnail).width, 0);
    // -1 falls to the thumbnail like 7 above, and a missing version measures 0 instead of failing.
    EXPECT_EQ(img.dimension(-1).height, 0);
}

TEST(InputImageReferences, ReleaseDestroysAtOneOrLessAndListsOwnNothing)
{
    // 0 and 1 both destroy at once, while 2 drops to 1 and needs a second release. A record that
    // nobody took can therefore be released directly.
    for (int count : {0, 1, 2}) {
        SCOPED_TRACE(count);
        int deletions = 0;
        auto* img = new InputImage;
        img->fullImage = new CountingImage(2, 2, deletions);
        img->refCount = count;
        InputImage::release(img);
        if (count < 2) {
            EXPECT_EQ(deletions, 1);
        } else {
            EXPECT_EQ(deletions, 0);
            EXPECT_EQ(img->refCount, 1);
            InputImage::release(img);
            EXPECT_EQ(deletions, 1);
        }
    }

    int deletions = 0;
    auto* img = new InputImage;
    img->fullImage = new CountingImage(2, 2, deletions);
    {
        InputImages list;
        list.push_back(img);
        InputImage::take(img);
        // Copies the pointers, not the records, and leaves their counts alone. A holder that wants
        // the images to stay has to call take itself, once for each reference it will release.
        InputImages snapshot(list);
        InputImage::take(img);
        EXPECT_EQ(img->refCount, 2);
    }
    EXPECT_EQ(deletions, 0);
    InputImage::release(img);
    EXPECT_EQ(deletions, 0);
    // The count is 1 now, so this call destroys the record and img must not be used after it.
    InputImage::release(img);
    EXPECT_EQ(deletions, 1);
    InputImage::release(nullptr);
}

TEST(InputImageReferences, WrapperLeavesItsBorrowedImageAndDeletesItsSample)
{
    int borrowedDeletions = 0, sampleDeletions = 0;
    CountingImage borrowed(4, 4, borrowedDeletions);
    {
        InputImage wrapper;
        wrapper.fullImage = &borrowed;
        wrapper.sampleImage = new CountingImage(2, 2, sampleDeletions);
        EXPECT_EQ(wrapper.dimension(cbl::inputFull).width, 4);
        // A record deletes the fullImage it still holds, and borrowed lives on the stack, so the
        // pointer has to be taken out before wrapper ends.
        wrapper.fullImage = nullptr;
    }
    EXPECT_EQ(borrowedDeletions, 0);
    EXPECT_EQ(sampleDeletions, 1);
}
