// End to end with the program's own format plug-ins: loading real views into a multi-row
// document, writing the stitch backups and restoring from them.
#include "engine/document/global_config.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "tests/support/real_formats.h"
#include "tests/support/recording_host.h"
#include "tests/support/test_data.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

using namespace cbl;

namespace {

using vxtest::dataFiles;
using vxtest::realFormats;

// Runs each test with default settings, the real format plug-ins and a running thread pool, and
// puts the global state back afterwards.
class RealLoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The copies are taken before the defaults overwrite both globals.
        savedConfig_ = globalConfig;
        savedReg_ = GlobalRegConfig;
        InitRegistrationConfig(&GlobalRegConfig, 0);
        globalConfig.setDefaults();
        savedFormats_ = ::Formats;
        ::Formats = realFormats();
        ThreadPool::pool.start(4);
    }
    void TearDown() override
    {
        // The pool stops first, while the formats and settings that its work may use are still in
        // place.
        ThreadPool::pool.stop();
        ::Formats = savedFormats_;
        globalConfig = savedConfig_;
        GlobalRegConfig = savedReg_;
    }
    vxtest::RecordingHost host;

private:
    _CONFIG savedConfig_;
    _REGISTRATION_CONFIG savedReg_;
    ImageFormats* savedFormats_ = nullptr;
};

// Copies width x 4 bytes of each row, so the image must have 8-bit components, and padding between
// rows never enters a comparison.
std::vector<unsigned char> pixelsOf(const PanoImage* image)
{
    std::vector<unsigned char> out;
    for (int y = 0; y < image->height; ++y) {
        const unsigned char* row = image->row<unsigned char>(y);
        out.insert(out.end(), row, row + static_cast<size_t>(image->width) * 4);
    }
    return out;
}

} // namespace

TEST_F(RealLoad, SphereViewsLoadBackUpAndRestoreBitForBit)
{
    // The range below starts at 0 and has 22 names, so view21 is the last one needed.
    VX_REQUIRE_DATA("synthetic/sphere/view21.jpg");
    ASSERT_GT(::Formats->formatCount, 0);
    std::vector<std::wstring> files = dataFiles("synthetic/sphere", "view%02d.jpg", 0, 22);
    PanoramaProject project(L"sphere", 1, 2);
    auto* doc = static_cast<PanoramaMultiRow*>(project.document);
    ASSERT_TRUE(doc->loadImages(files, true, nullptr, -1, false));
    ASSERT_EQ(doc->images.size(), 22u);
    EXPECT_EQ(project.options.workScale, 1.0);
    EXPECT_EQ(project.status.stitchState, 1);
    std::vector<std::vector<unsigned char>> before;
    for (size_t i = 0; i < doc->images.size(); ++i) {
        const InputImage* image = doc->images[i];
        EXPECT_EQ(image->fullImage->fileInfo.fileName, files[i]);
        ASSERT_NE(image->workImage, nullptr);
        EXPECT_EQ(image->workImage->width, 1200);
        EXPECT_EQ(image->workImage->height, 800);
        ASSERT_NE(image->thumbImage, nullptr);
        EXPECT_EQ(image->thumbImage->width, 128);
        // The thumbnail keeps the proportions of the work image: 800 x 128 / 1200 = 85.3, cut to
        // 85.
        EXPECT_EQ(image->thumbImage->height, 85);
        // After loading, the pixels are held by the work image and no longer by the full image.
        EXPECT_FALSE(image->fullImage->hasPixels());
        // A real copy is needed, since the work images are freed further down.
        before.push_back(pixelsOf(image->workImage));
    }
    EXPECT_TRUE(host.callsOf(40).empty());

    // Starting the stitch writes the backup files. They have to exist before the memory is freed,
    // or the restore below would not be reading them.
    ASSERT_TRUE(doc->startStitch());
    for (const InputImage* image : doc->images)
        ASSERT_TRUE(QFile::exists(QString::fromStdWString(image->workImage->fileInfo.backup.name)));
    // With the pixels gone, equality after the restore shows that they were really brought back.
    for (InputImage* image : doc->images)
        image->workImage->freeMemory();
    // Loading left the state at 1; the test sets 3 by hand before each call of restoreStarted.
    project.status.stitchState = 3;
    ASSERT_TRUE(doc->restoreStarted());
    // One view is 1200 x 800 x 4 = 3,840,000 bytes, so the comparison is reduced to a bool and the
    // message names just the view.
    for (size_t i = 0; i < doc->images.size(); ++i)
        EXPECT_TRUE(pixelsOf(doc->images[i]->workImage) == before[i]) << "view " << i;

    for (InputImage* image : doc->images)
        image->workImage->freeMemory();
    // A backup gone: the view is made again from its photograph, the same pixels.
    QFile::remove(QString::fromStdWString(doc->images[4]->workImage->fileInfo.backup.name));
    project.status.stitchState = 3;
    EXPECT_TRUE(doc->restoreStarted());
    EXPECT_TRUE(pixelsOf(doc->images[4]->workImage) == before[4]) << "from the photograph";
    EXPECT_TRUE(host.callsOf(9).empty());
    // View 5 still has its backup: remaking view 4 from its photograph must not disturb its
    // neighbour.
    EXPECT_TRUE(pixelsOf(doc->images[5]->workImage) == before[5]);
}

TEST_F(RealLoad, BudapestGreyJpegsLoad)
{
    VX_REQUIRE_DATA("real/budapest/budapest6.jpg");
    std::vector<std::wstring> files;
    // The names run from budapest0 to budapest6; leaving out the first gives the six files
    // expected below.
    for (const std::wstring& f : dataFiles("real/budapest", "budapest%d.jpg", 0, 7))
        if (f.find(L"budapest0") == std::wstring::npos)
            files.push_back(f);
    PanoramaProject project(L"budapest", 1, 2);
    ASSERT_TRUE(project.document->loadImages(files, true, nullptr, -1, false));
    ASSERT_EQ(project.document->images.size(), 6u);
    for (const InputImage* image : project.document->images) {
        // The views need not share one exact size, so each is checked against a range of a few
        // pixels.
        EXPECT_GE(image->workImage->width, 1140);
        EXPECT_LE(image->workImage->width, 1143);
        EXPECT_GE(image->workImage->height, 806);
        EXPECT_LE(image->workImage->height, 808);
    }
}
