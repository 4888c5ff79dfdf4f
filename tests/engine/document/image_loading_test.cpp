// Loading image files into a document and replacing images' pixels, through the recording
// format plug-in.
#include "engine/document/global_config.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/metadata/exif_info.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "tests/engine/imaging/formats/format_host_fixture.h"
#include "tests/support/recording_host.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QFile>

#include <chrono>
#include <future>

using namespace cbl;

namespace {

// Each test gets a fresh project, and the fixture swaps the process-wide state it runs under:
// globalConfig, GlobalRegConfig and Formats. SetUp copies both configurations before changing them
// and TearDown puts them back, so one test's settings do not reach the next. A .rec file is
// answered by entry(1) and a .re2 file by entry(2), so a test decides what an empty file
// "contains" by changing those entries before it loads.
class Loading : public vxtest::FormatHostTest {
protected:
    void SetUp() override
    {
        FormatHostTest::SetUp();
        savedConfig_ = globalConfig;
        savedReg_ = GlobalRegConfig;
        InitRegistrationConfig(&GlobalRegConfig, 0);
        globalConfig.setDefaults();
        // Two formats told apart by extension, so two files can carry different EXIF data.
        entry(1).filter = "Recorded (*.rec)|*.rec";
        entry(2).filter = "Second (*.re2)|*.re2";
        registerFormats();
        // Formats is a global that now points at the fixture's own host, so TearDown has to null
        // it again.
        Formats = &host;
        project = std::make_unique<PanoramaProject>(L"load", 1, 2);
        doc = project->document;
    }
    void TearDown() override
    {
        // The project goes first, while Formats and the configuration it was created under are
        // still in place.
        project.reset();
        Formats = nullptr;
        globalConfig = savedConfig_;
        GlobalRegConfig = savedReg_;
        FormatHostTest::TearDown();
    }
    // Empty files the plug-in "reads"; the document checks that they exist.
    std::vector<std::wstring> makeFiles(int n, const wchar_t* extension = L".rec")
    {
        // Numbering starts at f0 on every call, so a second call with the same extension returns
        // the same paths and truncates those files again. Tests that need distinct files ask for
        // them in one call or use another extension.
        std::vector<std::wstring> files;
        for (int i = 0; i < n; ++i) {
            files.push_back(shell.tempFolder() + L"f" + std::to_wstring(i) + extension);
            QFile f(QString::fromStdWString(files.back()));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        }
        return files;
    }
    // The last constructor argument selects the kind of document: 0 here, against the 2 that SetUp
    // passes. doc must be read again afterwards, because it would still point at the document of
    // the project just replaced.
    void useSingleRow()
    {
        project = std::make_unique<PanoramaProject>(L"single", 1, 0);
        doc = project->document;
    }

    vxtest::RecordingHost shell;
    std::unique_ptr<PanoramaProject> project;
    PanoramaBase* doc = nullptr;

private:
    _CONFIG savedConfig_;
    _REGISTRATION_CONFIG savedReg_;
};

// Builds one EXIF tag for a plug-in entry. Rational values go into raw as numerator and
// denominator pairs, so {120, 2} means 60. Slots that are not given keep their default, and values
// after the sixth are dropped.
vxtest::recording::ExifTag tag(int number, const char* value, std::vector<uint32_t> raw = {})
{
    vxtest::recording::ExifTag t;
    t.tag = number;
    t.value = value;
    for (size_t k = 0; k < raw.size() && k < 6; ++k)
        t.raw[k] = raw[k];
    return t;
}

} // namespace

TEST(ThumbnailRule, Sizes)
{
    const struct {
        int w, h, tw, th;
    } cases[] = {{3000, 4000, 96, 128}, {100, 50, 100, 50}, {1000, 1000, 128, 128}, {5000, 10, 128, 1},
                 {10, 5000, 1, 128}, {0, 0, 1, 1}, {1225, 816, 128, 85}};
    // The longer side is brought down to 128 and the other follows in proportion: 1225 x 816 gives
    // 816 * 128 / 1225 = 85.3, so 85. Images that already fit, such as 100 x 50, are not enlarged,
    // and no side falls below 1, which covers both 5000 x 10 and 0 x 0.
    for (const auto& c : cases)
        EXPECT_EQ(thumbnailSize(c.w, c.h), std::make_pair(c.tw, c.th)) << c.w << " x " << c.h;
    // Sides are rounded to the nearest pixel: 6000 * 0.20412 = 1224.7 gives 1225, and 4000 *
    // 0.20412 = 816.5, just under the half, gives 816. A side that would round to 0 is raised to
    // 1.
    EXPECT_EQ(multiRowWorkingSize(6000, 4000, 0.2041241452319315), std::make_pair(1225, 816));
    EXPECT_EQ(multiRowWorkingSize(3, 2, 0.01), std::make_pair(1, 1));
}

TEST_F(Loading, RefusedPastTheLoadedState)
{
    std::vector<std::wstring> files = makeFiles(1);
    // A successful load leaves state 1, so 2 stands for a project that has moved on. The refusal
    // must come before the image list or the state is touched.
    project->status.stitchState = 2;
    EXPECT_FALSE(doc->loadImages(files, true, nullptr, -1, false));
    EXPECT_TRUE(shell.callsOf(37).empty());
    EXPECT_TRUE(doc->images.empty());
    EXPECT_EQ(project->status.stitchState, 2);
}

TEST_F(Loading, EmptyListSetsTheLoadedState)
{
    std::vector<std::wstring> files;
    // Nothing to load still counts as success, and the project is marked modified although no
    // image was added.
    EXPECT_TRUE(doc->loadImages(files, true, nullptr, -1, false));
    EXPECT_EQ(project->status.stitchState, 1);
    EXPECT_TRUE(project->status.modified);
}

TEST_F(Loading, AppendsInOrderUpToTheFirstFailure)
{
    std::vector<std::wstring> files = makeFiles(5);
    // Files 3 and 4 still exist, so a result of two images shows that the load stops at the gap
    // instead of skipping it. What was appended before the failure stays, and the state still
    // becomes 1 although the call returns false.
    QFile::remove(QString::fromStdWString(files[2]));
    EXPECT_FALSE(doc->loadImages(files, true, nullptr, -1, false));
    ASSERT_EQ(doc->images.size(), 2u);
    EXPECT_EQ(doc->images[0]->fullImage->fileInfo.fileName, files[0]);
    EXPECT_EQ(doc->images[1]->fullImage->fileInfo.fileName, files[1]);
    EXPECT_EQ(doc->images[0]->refCount, 1);
    const auto errors = shell.callsOf(40);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, L"Fehler beim Laden von " + files[2] + L" !");
    EXPECT_EQ(project->status.stitchState, 1);

    // Silent: no message, the same result.
    shell.clear();
    useSingleRow();
    EXPECT_FALSE(doc->loadImages(files, true, nullptr, -1, true));
    EXPECT_TRUE(shell.callsOf(40).empty());
}

TEST_F(Loading, WorkingScaleFromTheFirstFile)
{
    entry(1).width = 6000;
    entry(1).height = 4000;
    std::vector<std::wstring> files = makeFiles(1);
    ASSERT_TRUE(doc->loadImages(files, true, nullptr, -1, false));
    // The scale is sqrt(1,000,000 / (6000 * 4000)), which brings the first image down to about one
    // megapixel: 1225 x 816.
    EXPECT_DOUBLE_EQ(project->options.workScale, 0.2041241452319315);
    ASSERT_EQ(doc->images.size(), 1u);
    const InputImage* image = doc->images[0];
    ASSERT_NE(image->workImage, nullptr);
    EXPECT_EQ(image->workImage->width, 1225);
    EXPECT_EQ(image->workImage->height, 816);
    EXPECT_EQ(image->workImage->pixelType, tPixelType::pixRGBA8);
    ASSERT_NE(image->thumbImage, nullptr);
    EXPECT_EQ(image->thumbImage->width, 128);
    EXPECT_EQ(image->thumbImage->height, 85);
    EXPECT_FALSE(image->fullImage->hasPixels()) << "full pixels released";
    EXPECT_EQ(image->fullImage->width, 6000);
    EXPECT_TRUE(image->fullImage->fileInfo.backup.fromOriginal);
    EXPECT_TRUE(image->workImage->fileInfo.backup.name.empty());
    EXPECT_EQ(image->workImage->fileInfo.fileName, files[0]);
    EXPECT_EQ(doc->docWidth, 204) << "one overview cell";

    // A later load keeps the scale.
    entry(1).width = 600;
    entry(1).height = 400;
    std::vector<std::wstring> more = makeFiles(1);
    ASSERT_TRUE(doc->loadImages(more, true, nullptr, -1, false));
    EXPECT_DOUBLE_EQ(project->options.workScale, 0.2041241452319315);
}

TEST_F(Loading, SingleRowLimitSetsItsScale)
{
    useSingleRow();
    entry(1).width = 6000;
    entry(1).height = 4000;
    std::vector<std::wstring> files = makeFiles(1);
    doc->loadImages(files, true, nullptr, 10, true);
    // With a limit of 10 megapixels the factor is sqrt(10 / 24) = 0.6455 for a 24 megapixel image.
    // The rounded sides, 3873 x 2582, come to about 10.0 million pixels.
    EXPECT_DOUBLE_EQ(project->options.singleRowScale, 0.6454972243679028);
    EXPECT_EQ(project->options.panoConfig.megapixelLimit, 10);
    EXPECT_EQ(static_cast<int>(6000 * project->options.singleRowScale + 0.5), 3873);
    EXPECT_EQ(static_cast<int>(4000 * project->options.singleRowScale + 0.5), 2582);
}

TEST_F(Loading, GeotagFromTheFirstImageWithGps)
{
    // The position is 48 degrees 30 minutes, so 48.5, and the reference "S" makes it negative. In
    // the same way 19 degrees 3 minutes with "W" gives -19.05. Altitude 120/2 is 60, and reference
    // "1" puts it below sea level. The seconds of the latitude are 0/0, which must not lead to a
    // division by zero.
    entry(1).exifTags = {tag(1, "S"), tag(2, "", {48, 1, 30, 1, 0, 0}), tag(3, "W"), tag(4, "", {19, 1, 3, 1, 0, 1}),
                         tag(5, "1"), tag(6, "", {120, 2}), tag(17, "", {90, 1})};
    std::vector<std::wstring> files = makeFiles(1);
    ASSERT_TRUE(doc->loadImages(files, false, nullptr, -1, false));
    const LocationBlock& b = project->metadata.location.block;
    EXPECT_EQ(b.latLonValid, 1);
    EXPECT_EQ(b.latLonEdited, 0);
    EXPECT_DOUBLE_EQ(double(b.latitude), -48.5);
    EXPECT_EQ(b.latitudeDMS[5], 1u) << "a zero denominator is stored as 1";
    EXPECT_DOUBLE_EQ(double(b.longitude), -19.05);
    EXPECT_EQ(b.altitudeValid, 1);
    EXPECT_DOUBLE_EQ(double(b.altitude), -60.0);
    EXPECT_EQ(b.directionValid, 1);
    EXPECT_DOUBLE_EQ(double(b.direction), 90.0);
}

TEST_F(Loading, ParallelLoadNeverHangsOnItsFirstFile)
{
    ThreadPool::pool.start(8);
    // A pixelAnswer of -1 lets the load succeed, so all eight files are appended; 0 makes both
    // entries fail, so none are. The two cases cover a first file that finishes late and one that
    // never delivers an image.
    const struct {
        const char* what;
        int delayMs, pixelAnswer;
        size_t appended;
    } cases[] = {{"file 0 slow", 150, -1, 8}, {"every file fails", 0, 0, 0}};
    for (const auto& c : cases) {
        project = std::make_unique<PanoramaProject>(L"p", 1, 2);
        doc = project->document;
        plugin->reset();
        entry(1).delayMs = c.delayMs;
        entry(1).pixelLoadAnswer = c.pixelAnswer;
        entry(2).pixelLoadAnswer = c.pixelAnswer;
        std::vector<std::wstring> files = makeFiles(8);
        auto run = std::async(std::launch::async, [&] { return doc->loadImages(files, true, nullptr, -1, true); });
        ASSERT_EQ(run.wait_for(std::chrono::seconds(20)), std::future_status::ready) << c.what;
        run.get();
        EXPECT_EQ(doc->images.size(), c.appended) << c.what;
    }
    ThreadPool::pool.stop();
}

TEST_F(Loading, ReplaceImagesPairsByDate)
{
    // Two selected images shot at 10:00:00 and 10:00:05; the files given are from 10:00:06
    // (.rec) and 10:00:01 (.re2).
    std::vector<std::wstring> initial = makeFiles(2);
    ASSERT_TRUE(doc->loadImages(initial, false, nullptr, -1, false));
    const char* dates[] = {"2024:05:01 10:00:00", "2024:05:01 10:00:05"};
    for (int i = 0; i < 2; ++i) {
        InputImage* image = doc->images[static_cast<size_t>(i)];
        image->selected = true;
        // The image owns its EXIF record, so the old one is deleted before a new one with just the
        // capture date takes its place.
        delete image->metadata.exif;
        image->metadata.exif = new ExifInfo();
        image->metadata.exif->addExifTag(36867, "DateTimeOriginal", dates[i], nullptr);
    }
    entry(1).exifTags = {tag(36867, "2024:05:01 10:00:06")};
    entry(2).exifTags = {tag(36867, "2024:05:01 10:00:01")};
    // This is f0.rec again, the path images[0] was loaded from. After the replacement that path
    // has to appear on images[1], which shows that the pairing follows the dates and not the old
    // names.
    const std::wstring late = makeFiles(1)[0];
    const std::wstring early = makeFiles(1, L".re2")[0];
    std::vector<std::wstring> files = {late, early};
    project->status.modified = false;
    EXPECT_EQ(doc->replaceImages(files), 2);
    // The caller's list is itself reordered. Sorted by date, 10:00:01 goes to the image of
    // 10:00:00 and 10:00:06 to the one of 10:00:05.
    EXPECT_EQ(files, (std::vector<std::wstring>{early, late}));
    EXPECT_EQ(doc->images[0]->fullImage->fileInfo.fileName, early);
    EXPECT_EQ(doc->images[1]->fullImage->fileInfo.fileName, late);
    EXPECT_TRUE(project->status.modified);

    // Without a date on one file the given order stands.
    entry(2).exifTags.clear();
    files = {late, early};
    EXPECT_EQ(doc->replaceImages(files), 2);
    EXPECT_EQ(files, (std::vector<std::wstring>{late, early}));
}

// The load stops at an image it cannot stitch or must not open, and says which and why.
TEST_F(Loading, RefusedImagesAreNamedWithTheirReason)
{
    entry(2).width = 5000;
    entry(2).height = 3;
    std::vector<std::wstring> files = makeFiles(2);
    const std::wstring sliver = makeFiles(1, L".re2")[0];
    const std::wstring fifo = shell.tempFolder() + L"pipe.rec";
    // Opening a pipe for reading would block until something writes to it, so the loader has to
    // look at the file type before it opens the path.
    ASSERT_EQ(::mkfifo(QFile::encodeName(QString::fromStdWString(fifo)).constData(), 0600), 0);
    struct Case {
        std::wstring file;
        const wchar_t* reason;
    };
    for (const Case& c : {Case{sliver, L"too small to stitch: 5000 x 3 pixels"}, Case{fifo, L"not a regular file"}}) {
        project = std::make_unique<PanoramaProject>(L"load", 1, 2);
        doc = project->document;
        std::vector<std::wstring> list = {files[0], c.file, files[1]};
        EXPECT_FALSE(doc->loadImages(list, false, nullptr, -1, true));
        // The good file before the refused one is kept and the good file after it is not reached.
        EXPECT_EQ(doc->images.size(), 1u);
        EXPECT_EQ(cbl::lastLoadFailure.file, c.file);
        EXPECT_NE(cbl::lastLoadFailure.reason.find(c.reason), std::wstring::npos);
    }
    // A document of the document kind is no stitch: it takes the sliver.
    project = std::make_unique<PanoramaProject>(L"flat", 1, 1);
    doc = project->document;
    std::vector<std::wstring> flat = {files[0], sliver};
    EXPECT_TRUE(doc->loadImages(flat, false, nullptr, -1, true));
    // The pipe from the loop above was the last recorded failure, so an empty name shows that a
    // successful load clears it.
    EXPECT_TRUE(cbl::lastLoadFailure.file.empty());
}

TEST_F(Loading, ReplaceImagesFailures)
{
    std::vector<std::wstring> initial = makeFiles(1);
    ASSERT_TRUE(doc->loadImages(initial, false, nullptr, -1, false));
    InputImage* target = doc->images[0];
    target->selected = true;
    PanoImage* work = target->workImage;

    entry(2).width = 7; // another size than the 5 x 3 image
    std::vector<std::wstring> files = makeFiles(1, L".re2");
    EXPECT_EQ(doc->replaceImages(files), -1);
    EXPECT_EQ(target->workImage, work) << "the target is unchanged";
    EXPECT_EQ(target->fullImage->fileInfo.fileName, initial[0]);

    project->status.modified = false;
    // The flag is set on the class and not on this test's shell, so it is switched off again
    // before the test ends.
    vxtest::RecordingHost::setCanceled(true);
    // A .rec file has the size of the target, so the size check cannot be what stops this call: -1
    // reports a wrong size, -3 a cancel.
    files = makeFiles(1);
    EXPECT_EQ(doc->replaceImages(files), -3);
    EXPECT_FALSE(project->status.modified);
    vxtest::RecordingHost::setCanceled(false);
}
