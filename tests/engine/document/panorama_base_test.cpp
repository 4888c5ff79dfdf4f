/*
 * Checks the document classes mostly through a PanoramaProject, which builds the document for a
 * given type and shares its status and options with it. The tests cover defaults, reset, the
 * proposed save format, progress and error messages, single-row layout and the backup files. What
 * a document tells its host is read from a RecordingHost, whose recorded calls are picked out by
 * number; tests that count calls clear it first where earlier ones could interfere. The fixture
 * saves the global configuration and format table and puts them back, because the tests change
 * them freely.
 */
#include "engine/document/global_config.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/singlerow/panorama_single_row.h"
#include "tests/support/recording_host.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <cstring>

using namespace cbl;

namespace {

// An image with full and working versions of w x h, filled with one grey value.
InputImage* makeImage(int w, int h, uint8_t grey = 128)
{
    // The full and the working image are separate allocations, so a test can free or delete one
    // without touching the other.
    auto* image = new InputImage();
    image->fullImage = new PanoImage(w, h, tPixelType::pixRGBA8);
    image->workImage = new PanoImage(w, h, tPixelType::pixRGBA8);
    for (int y = 0; y < h; ++y) {
        // Filled row by row through row(), so nothing is assumed about padding between rows. The
        // grey value goes into all four bytes of a pixel, the fourth included.
        std::memset(image->fullImage->row<unsigned char>(y), grey, static_cast<size_t>(w) * 4);
        std::memset(image->workImage->row<unsigned char>(y), grey, static_cast<size_t>(w) * 4);
    }
    return image;
}

// Takes the image with InputImage::take before listing it. Callers may keep their pointer and
// change the image afterwards, as the save format test does.
void append(PanoramaBase& doc, InputImage* image)
{
    InputImage::take(image);
    doc.images.push_back(image);
}

class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both configurations are copied before they are overwritten with defaults; the other way
        // round, TearDown would restore the defaults and not the former values.
        savedConfig_ = globalConfig;
        savedReg_ = GlobalRegConfig;
        InitRegistrationConfig(&GlobalRegConfig, 0);
        globalConfig.setDefaults();
        savedFormats_ = ::Formats;
    }
    void TearDown() override
    {
        ::Formats = savedFormats_;
        globalConfig = savedConfig_;
        GlobalRegConfig = savedReg_;
        // The progress counters are static members, so values set by one test would otherwise
        // reach the next.
        PanoramaBase::rot_all = PanoramaBase::rot_pos = 0;
    }
    vxtest::RecordingHost host;

private:
    _CONFIG savedConfig_;
    _REGISTRATION_CONFIG savedReg_;
    ImageFormats* savedFormats_ = nullptr;
};

} // namespace

TEST_F(DocumentTest, ProjectDefaults)
{
    PanoramaProject project(L"name", 3, 2);
    EXPECT_EQ(project.status.documentNumber, 3);
    EXPECT_EQ(project.status.saveFormatId, -1);
    EXPECT_EQ(project.status.categoryFlags, 1);
    EXPECT_EQ(project.status.stitchState, 0);
    EXPECT_EQ(project.options.panoConfig.megapixelLimit, 255);
    EXPECT_EQ(project.options.workScale, 1.0);
    EXPECT_EQ(project.metadata.resolution, 72.0);
    ASSERT_NE(project.document, nullptr);
    EXPECT_EQ(project.document->name, L"name");
    // The document points at the project's own status and keeps no copy, so a change to
    // project.status takes effect in the document at once. The save format test relies on this.
    EXPECT_EQ(project.document->status, &project.status);
    EXPECT_NE(project.document->colorManagement, nullptr);
    EXPECT_NE(project.document->hotspots, nullptr);
    EXPECT_NE(project.document->layerImages, nullptr);
    EXPECT_NE(project.editor, nullptr);
    EXPECT_EQ(project.document->grid.rows, 1);
    EXPECT_EQ(project.document->grid.hCenter, 180.0);
}

TEST_F(DocumentTest, DocumentKindFollowsTheType)
{
    // A document (1) stays a document, so it is not saved and reopened as a panorama.
    const struct {
        // Each entry holds the type asked for, the type the document ends up with, and whether it
        // is a PanoramaMultiRow. Only 2 gives the multi-row class, and the unknown values 3 and -1
        // fall back to 0.
        int type, expected;
        bool multiRow;
    } cases[] = {{2, 2, true}, {1, 1, false}, {0, 0, false}, {3, 0, false}, {-1, 0, false}};
    for (const auto& c : cases) {
        PanoramaProject project(L"p", 1, c.type);
        EXPECT_EQ(project.document->panoramaType, c.expected) << "type " << c.type;
        EXPECT_EQ(dynamic_cast<PanoramaMultiRow*>(project.document) != nullptr, c.multiRow) << "type " << c.type;
    }
}

TEST_F(DocumentTest, DefaultFocalLengthReachesNewDocumentsAndOldOnesAfterReset)
{
    PanoramaProject old(L"old", 1, 2);
    EXPECT_EQ(old.options.panoConfig.focalLength, 40.0);
    // The default is copied when a project is built. The older project therefore stays at 40 after
    // this change, the new one starts at 17, and the older one takes up 17 only when it is reset.
    globalConfig.stitch.defaultFocalLength = 17.0;
    PanoramaProject fresh(L"new", 2, 2);
    EXPECT_EQ(fresh.options.panoConfig.focalLength, 17.0);
    EXPECT_EQ(fresh.options.panoConfig.manualFocalLength, 17.0);
    EXPECT_EQ(old.options.panoConfig.focalLength, 40.0);
    // Two values that reset must leave alone. The limit is set to 12, away from its initial 255,
    // so a reset that restored it would show.
    old.options.sourceVersion = 40;
    old.options.panoConfig.megapixelLimit = 12;
    old.document->reset();
    EXPECT_EQ(old.options.panoConfig.focalLength, 17.0);
    EXPECT_EQ(old.options.panoConfig.manualFocalLength, 17.0);
    EXPECT_EQ(old.options.sourceVersion, 40);
    EXPECT_EQ(old.options.panoConfig.megapixelLimit, 12);
    // A reset document is in state 1, while a newly built one is in state 0.
    EXPECT_EQ(old.status.stitchState, 1);
}

TEST_F(DocumentTest, ProposeSaveFormatId)
{
    // Declared before the projects, so it outlives them while the global pointer refers to it.
    ImageFormats formats;
    formats.tiffId = 1;
    formats.jpegId = 2;
    formats.psdId = 3;
    formats.pngId = 5;
    ::Formats = &formats;

    PanoramaProject empty(L"e", 1, 2);
    // With no images and no remembered format the pixel type alone decides: 16 bits gives TIFF, 8
    // bits gives JPEG, and a type without a match gives -1.
    EXPECT_EQ(empty.document->proposeSaveFormatID(tPixelType::pixRGBA16), 1);
    EXPECT_EQ(empty.document->proposeSaveFormatID(tPixelType::pixRGBA8), 2);
    EXPECT_EQ(empty.document->proposeSaveFormatID(static_cast<tPixelType>(1)), -1);
    EXPECT_EQ(empty.document->proposeSaveFormatID(static_cast<tPixelType>(1048576)), -1) << "no float format";

    PanoramaProject png(L"p", 1, 2);
    InputImage* image = makeImage(4, 4);
    image->workImage->fileInfo.options.formatId = 5;
    append(*png.document, image);
    // An image loaded as PNG doesn't change the 8-bit proposal, which stays JPEG. Its format is
    // used only where the pixel type has no proposal of its own.
    EXPECT_EQ(png.document->proposeSaveFormatID(tPixelType::pixRGBA8), 2);
    EXPECT_EQ(png.document->proposeSaveFormatID(static_cast<tPixelType>(1)), 5) << "the loading format";
    image->workImage->fileInfo.options.formatId = 3;
    EXPECT_EQ(png.document->proposeSaveFormatID(tPixelType::pixRGBA8), 3) << "a remembered format is kept";
    // A format stored in the status wins over the images' format. The id 9 is not one of those set
    // in the table above, and it is still returned as it stands.
    png.status.saveFormatId = 9;
    EXPECT_EQ(png.document->proposeSaveFormatID(tPixelType::pixRGBA8), 9);
}

TEST_F(DocumentTest, RotationProgress)
{
    // The one expected message reads 142 of 700: 100 plus three sevenths of 100 is 142.86, and the
    // fraction is dropped. The second call would have given 150 but sends nothing, and neither
    // does the third, whose total of 0 allows no division.
    PanoramaBase::rot_all = 700;
    PanoramaBase::rot_pos = 100;
    PanoramaBase::rot_progress(3, 7);
    PanoramaBase::rot_progress(5, 10);
    PanoramaBase::rot_progress(1, 0);
    const auto calls = host.callsOf(37);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, L"142");
    EXPECT_EQ(calls[0].title, L"700");
}

TEST_F(DocumentTest, ImageLoadErrorTexts)
{
    PanoramaProject project(L"p", 1, 2);
    // The path holds a percent sign on purpose: a text passed through printf-style formatting a
    // second time would come out damaged. Success and an unknown result code must produce no
    // message.
    const struct {
        tImageIOResult result;
        const wchar_t* text;
    } cases[] = {{imgIOFileNotFound, L"Datei /a/100%.jpg nicht gefunden!"},
                 {imgIOLoadError, L"Fehler beim Laden von /a/100%.jpg !"},
                 {imgIOUnknownFormat, L"Unbekanntes Bildformat in Datei /a/100%.jpg !"},
                 {imgIOOk, nullptr},
                 {static_cast<tImageIOResult>(7), nullptr}};
    for (const auto& c : cases) {
        // Cleared for each case, so the count of one belongs to this result alone.
        host.clear();
        project.document->showImageLoadError(L"/a/100%.jpg", c.result);
        const auto calls = host.callsOf(40);
        if (!c.text) {
            EXPECT_TRUE(calls.empty()) << c.result;
            continue;
        }
        ASSERT_EQ(calls.size(), 1u) << c.result;
        EXPECT_EQ(calls[0].text, c.text);
        EXPECT_EQ(calls[0].title, L"Fehler");
    }
}

TEST_F(DocumentTest, SingleRowSizeMovesEarlierImagesDown)
{
    PanoramaProject project(L"s", 1, 0);
    PanoramaBase& doc = *project.document;
    // Each overlap and offset is relative to the image before. Across: 0, then 100 - 20 = 80, then
    // 80 + 100 - 10 = 170, so the width is 170 + 100 = 270. Down: 0, -30 and -20, all moved by 30
    // so that the highest image starts at 0, which gives 30, 0 and 10 and a height of 30 + 50 =
    // 80.
    const struct {
        int w, h, overlap, offset;
    } layout[] = {{100, 50, 0, 0}, {100, 50, 20, -30}, {100, 50, 10, 10}};
    for (const auto& l : layout) {
        InputImage* image = makeImage(l.w, l.h);
        image->workImage->overlapWidth = l.overlap;
        image->workImage->verticalOffset = l.offset;
        append(doc, image);
    }
    // Drops calls made while the project was set up, so the count below covers SizeUpdate alone.
    host.clear();
    const auto size = doc.SizeUpdate();
    // x: 0, 80, 170; y: 30, 0, 10, kept as the images' positions.
    EXPECT_EQ(size.first, 270);
    EXPECT_EQ(size.second, 80);
    const int x[] = {0, 80, 170}, y[] = {30, 0, 10};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(doc.images[i]->workImage->positionX, x[i]) << i;
        EXPECT_EQ(doc.images[i]->workImage->positionY, y[i]) << i;
    }
    EXPECT_EQ(host.callsOf(6).size(), 1u);
    doc.SizeUpdate();
    EXPECT_EQ(host.callsOf(6).size(), 1u) << "no change, no update";

    // One image without pixel memory is enough to make the whole size 0 by 0.
    doc.images[0]->workImage->freeMemory();
    EXPECT_EQ(doc.SizeUpdate(), std::make_pair(0, 0));
}

TEST_F(DocumentTest, BackupAllWritesTheOthersWhenOneLacksItsWorkingImage)
{
    PanoramaProject project(L"b", 1, 2);
    PanoramaBase& doc = *project.document;
    for (int i = 0; i < 3; ++i)
        append(doc, makeImage(8, 6));
    delete doc.images[1]->workImage;
    // Set to null after the delete, so that neither the backup nor the image's own clean-up meets
    // a dangling pointer.
    doc.images[1]->workImage = nullptr;
    const std::wstring prefix = host.tempFolder() + L"bk_";
    EXPECT_FALSE(doc.backupAll(prefix, false));
    for (int i : {0, 2}) {
        const BackupFile& b = doc.images[static_cast<size_t>(i)]->workImage->fileInfo.backup;
        // The number in the name is the image's index, so the skipped image leaves a gap: bk_0.bmp
        // and bk_2.bmp exist and bk_1.bmp doesn't.
        EXPECT_EQ(b.name, prefix + std::to_wstring(i) + L".bmp");
        EXPECT_FALSE(b.fromOriginal);
        EXPECT_EQ(b.width, 8);
        EXPECT_EQ(b.height, 6);
        EXPECT_TRUE(QFileInfo::exists(QString::fromStdWString(b.name)));
    }
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdWString(prefix + L"1.bmp")));
    // With true as the second argument the files are recorded in warpedBackup and not in backup.
    // The result is false again, since image 1 still has no working image.
    EXPECT_TRUE(doc.backupAll(host.tempFolder() + L"none_", true) == false);
    EXPECT_EQ(doc.images[0]->workImage->fileInfo.warpedBackup.name, host.tempFolder() + L"none_0.bmp");
}

// A folder that takes no file fails every backup alike: one box says so, naming the folder.
TEST_F(DocumentTest, BackupsThatCannotBeWrittenAreToldOnceWithTheirFolder)
{
    PanoramaProject project(L"b", 1, 2);
    PanoramaBase& doc = *project.document;
    for (int i = 0; i < 3; ++i)
        append(doc, makeImage(8, 6));
    // This folder is never created, so each of the three writes fails.
    const std::wstring folder = host.tempFolder() + L"missing";
    host.clear();
    EXPECT_FALSE(doc.backupAll(folder + L"/bk_", false));
    const std::vector<vxtest::HostCall> boxes = host.callsOf(9);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find(folder), std::wstring::npos) << QString::fromStdWString(boxes[0].text).toStdString();
    // A failed backup must leave its name empty, or the image would point to a file that was never
    // written.
    for (const InputImage* image : doc.images)
        EXPECT_TRUE(image->workImage->fileInfo.backup.name.empty());
}

TEST_F(DocumentTest, SaveTempFileForRawAndOtherImages)
{
    vxtest::RecordingHost::setRawId(7);
    PanoramaProject project(L"r", 4, 2);
    PanoramaBase& doc = *project.document;
    PanoImage raw(6, 4, tPixelType::pixRGBA8);
    // The same id as the one given to the host as raw, which is what sends this image down the
    // path that writes a file.
    raw.fileInfo.options.formatId = 7;
    raw.fileInfo.fileName = L"/photos/a.cr2";

    // The file written here is recorded with orientation 0, although 6 is passed in. The 6 is kept
    // only when the backup refers to the original, as the second call shows.
    doc.saveTempFile(&raw, 6);
    const BackupFile& b = raw.fileInfo.backup;
    EXPECT_FALSE(b.fromOriginal);
    EXPECT_EQ(b.orientation, 0);
    EXPECT_EQ(b.width, 6);
    EXPECT_EQ(b.reserved, -1);
    // rfind with position 0 can match only at the start, so this tests that the name begins with
    // the temporary folder and "pan".
    EXPECT_EQ(b.name.rfind(host.tempFolder() + L"pan", 0), 0u);
    EXPECT_NE(b.name.find(L"_ffs_"), std::wstring::npos);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdWString(b.name)));

    // A backup that cannot be written must not be named: the source is read again instead.
    vxtest::RecordingHost::setTempPath(host.tempFolder() + L"missing/");
    // The image still carries the name and orientation from the first call, so the failed write
    // has to clear the one and replace the other.
    doc.saveTempFile(&raw, 6);
    EXPECT_TRUE(raw.fileInfo.backup.fromOriginal);
    EXPECT_TRUE(raw.fileInfo.backup.name.empty());
    EXPECT_EQ(raw.fileInfo.backup.orientation, 6);

    PanoImage jpeg(6, 4, tPixelType::pixRGBA8);
    // Not the raw id, so the backup refers to the original file and keeps the orientation of 3.
    jpeg.fileInfo.options.formatId = 2;
    doc.saveTempFile(&jpeg, 3);
    EXPECT_TRUE(jpeg.fileInfo.backup.fromOriginal);
    EXPECT_EQ(jpeg.fileInfo.backup.orientation, 3);
    EXPECT_EQ(jpeg.fileInfo.backup.height, 4);
}

TEST_F(DocumentTest, ResetKeepsImportedPanorama)
{
    // Reports itself as an imported panorama, the one condition the test changes; the using line
    // takes over the base class's constructors.
    class Imported : public singlerow::PanoramaSingleRow {
    public:
        using PanoramaSingleRow::PanoramaSingleRow;
        bool importedPano() override { return true; }
    };
    // These three are declared before the document that is built on them, so they are destroyed
    // after it. The options need initOptions here because no project is there to prepare them.
    PanoramaStatus status;
    PanoramaOptions options;
    PanoramaMetadata metadata;
    PanoramaProject::initOptions(options);
    Imported doc(L"i", 1, status, options, metadata, 0);
    // Marker values: an ordinary document's reset puts the state to 1, so a 7 that survives shows
    // that reset left this one alone.
    status.stitchState = 7;
    doc.cropRect[1] = 9.0;
    doc.reset();
    EXPECT_EQ(status.stitchState, 7);
    EXPECT_EQ(doc.cropRect[1], 9.0);
}
