/*
 * Exercises a multi-row panorama document through its project: construction, going back to the
 * started state, pixel reload, render and view sizes, grid placement, and resets. The fixture
 * builds a new project for each test on default global settings and puts the previous globals back
 * afterwards. Tests add small synthetic images, set the stitch state, view or options by hand,
 * call one document method and check the fields it changed. The stitch state steers much of this:
 * the same call can leave everything alone or discard results depending on it.
 */
#include "engine/document/global_config.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/document/thumbnail_layout.h"
#include "engine/features/image_match.h"
#include "engine/geometry/exposure_correction.h"
#include "tests/support/recording_host.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cmath>
#include <cstring>
#include <limits>

using namespace cbl;

namespace {

// Fills only the working image; the full image gets a size but no set pixels, so a test that reads
// it must write it first. The grey goes into all four channels, alpha included.
InputImage* makeImage(int w, int h, uint8_t grey)
{
    auto* image = new InputImage();
    image->fullImage = new PanoImage(w, h, tPixelType::pixRGBA8);
    image->workImage = new PanoImage(w, h, tPixelType::pixRGBA8);
    for (int y = 0; y < h; ++y)
        std::memset(image->workImage->row<unsigned char>(y), grey, static_cast<size_t>(w) * 4);
    return image;
}

class MultiRow : public ::testing::Test {
protected:
    // The globals are copied before they are overwritten, and the defaults are in place before the
    // project is constructed. The cast relies on these constructor arguments yielding a multi-row
    // document, as Construction checks.
    void SetUp() override
    {
        savedConfig_ = globalConfig;
        savedReg_ = GlobalRegConfig;
        InitRegistrationConfig(&GlobalRegConfig, 0);
        globalConfig.setDefaults();
        project = std::make_unique<PanoramaProject>(L"m", 1, 2);
        doc = static_cast<PanoramaMultiRow*>(project->document);
    }
    // The project goes first, so its destruction still runs under the settings it was built with.
    void TearDown() override
    {
        project.reset();
        globalConfig = savedConfig_;
        GlobalRegConfig = savedReg_;
    }
    // Greys are 5, 15, 25 and so on, which lets a test tell from one byte which image it came
    // from. The value wraps past 255 from the 27th image on, and a second call starts again at 5.
    void addImages(int n, int w = 8, int h = 6)
    {
        for (int i = 0; i < n; ++i) {
            InputImage* image = makeImage(w, h, static_cast<uint8_t>(10 * i + 5));
            InputImage::take(image);
            doc->images.push_back(image);
        }
    }
    // Refers to images 0 and 1 at the default 8 x 6 size, so addImages must have added at least
    // two images beforehand.
    void addPair()
    {
        doc->imageMatch->pairs.push_back(
            new VXMatching::MatchingImgPair(doc->images, 0, 1, {8, 6}, {8, 6}, 1.0, 1.0, 0, nullptr, nullptr, false));
    }

    // Declared ahead of the project, hence constructed before it and destroyed after it.
    vxtest::RecordingHost host;
    std::unique_ptr<PanoramaProject> project;
    // Borrowed from the project; it dangles once TearDown has reset the project.
    PanoramaMultiRow* doc = nullptr;

private:
    _CONFIG savedConfig_;
    _REGISTRATION_CONFIG savedReg_;
};

} // namespace

TEST_F(MultiRow, Construction)
{
    EXPECT_EQ(doc->panoramaType, 2);
    EXPECT_EQ(doc->thumbColumns, 4);
    EXPECT_TRUE(doc->sphericalLayout);
    EXPECT_EQ(doc->cloudWidth, 100);
    EXPECT_NE(doc->featureMatch, nullptr);
    ASSERT_NE(doc->imageMatch, nullptr);
    // The helpers hold the addresses of the document's own lists, not copies, so images pushed
    // later are visible to them.
    EXPECT_EQ(doc->imageMatch->images, &doc->images);
    EXPECT_EQ(doc->grid.imageList, &doc->images);
    EXPECT_EQ(doc->grid.connectedList, &doc->connectedImages);
    EXPECT_EQ(doc->orientation.images, &doc->connectedImages);
    EXPECT_EQ(project->options.registration.quality, project->options.panoConfig.detection);
}

TEST_F(MultiRow, RestoreStartedByState)
{
    addImages(2);
    addPair();
    doc->images[0]->projection.hFov = 70.0;
    // In state 2 the call succeeds without touching anything: the changed field of view and the
    // viewer buffer both stay.
    project->status.stitchState = 2;
    project->options.viewerView = new uint8_t[4];
    EXPECT_TRUE(doc->restoreStarted());
    EXPECT_EQ(doc->images[0]->projection.hFov, 70.0);
    EXPECT_NE(project->options.viewerView, nullptr);

    // From a later state the same call goes back to 2, puts the projections at their defaults
    // (field of view 45, yaw 0) and drops the panorama and the viewer buffer.
    project->status.stitchState = 5;
    doc->images[1]->projection.yaw = 30.0;
    doc->panoImage = new PanoImage(4, 4, tPixelType::pixRGBA8);
    EXPECT_TRUE(doc->restoreStarted());
    EXPECT_EQ(project->status.stitchState, 2);
    EXPECT_EQ(doc->images[0]->projection.hFov, 45.0);
    EXPECT_EQ(doc->images[1]->projection.yaw, 0.0);
    EXPECT_EQ(doc->panoImage, nullptr);
    EXPECT_EQ(project->options.viewerView, nullptr);
    EXPECT_EQ(doc->imageMatch->pairs.size(), 1u) << "pairs survive a restore";
}

TEST_F(MultiRow, RestoreReloadsFreedWorkingImagesAndEmptiesAFailedOne)
{
    addImages(3);
    ASSERT_TRUE(doc->startStitch());
    EXPECT_EQ(project->status.stitchState, 2);
    for (InputImage* image : doc->images)
        image->workImage->freeMemory();
    // The state has to move off 2, where a restore would leave the images as they are.
    project->status.stitchState = 3;
    ASSERT_TRUE(doc->restoreStarted());
    for (int i = 0; i < 3; ++i) {
        const PanoImage* work = doc->images[static_cast<size_t>(i)]->workImage;
        ASSERT_TRUE(work->hasPixels());
        // Looks at the last pixel of the 8 x 6 image, so a reload that stopped short would show.
        EXPECT_EQ(work->row<unsigned char>(5)[7 * 4], 10 * i + 5) << i;
    }

    // A backup gone: the photograph gives the pixels back; with the photograph gone too, the
    // image is emptied (no stale pixels) and named in one error box.
    QFile::remove(QString::fromStdWString(doc->images[1]->workImage->fileInfo.backup.name));
    doc->images[1]->workImage->fileInfo.fileName = L"/photos/lost.jpg";
    // 77 differs from the 15 that image 1 had in its working image, so the result shows which
    // source the pixels came from.
    for (int y = 0; y < 6; ++y)
        std::memset(doc->images[1]->fullImage->row<unsigned char>(y), 77, 8 * 4);
    struct Case {
        const char* what;
        bool photograph;
        unsigned char pixel;
    };
    // The order matters: the second case frees the full image, and nothing fills it again.
    for (const Case& c : {Case{"photograph kept", true, 77}, Case{"photograph gone", false, 0}}) {
        SCOPED_TRACE(c.what);
        // Drops the calls recorded so far, so the boxes counted below belong to this case alone.
        host.clear();
        if (!c.photograph)
            doc->images[1]->fullImage->freeMemory();
        for (InputImage* image : doc->images)
            image->workImage->freeMemory();
        project->status.stitchState = 3;
        EXPECT_EQ(doc->restoreStarted(), c.photograph);
        // The state returns to 2 even when an image could not be recovered and the call reports
        // false.
        EXPECT_EQ(project->status.stitchState, 2);
        const PanoImage* lost = doc->images[1]->workImage;
        ASSERT_TRUE(lost->hasPixels());
        for (int y = 0; y < lost->height; ++y)
            for (int x = 0; x < lost->width * 4; ++x)
                ASSERT_EQ(lost->row<unsigned char>(y)[x], c.pixel);
        EXPECT_EQ(doc->images[2]->workImage->row<unsigned char>(0)[0], 25) << "the others still reload";
        const auto boxes = host.callsOf(9);
        // Must be an assertion that stops the test, because the text check below indexes the first
        // box.
        ASSERT_EQ(boxes.size(), c.photograph ? 0u : 1u);
        if (!c.photograph) {
            EXPECT_NE(boxes[0].text.find(L"/photos/lost.jpg"), std::wstring::npos);
        }
    }
}

TEST_F(MultiRow, ProjectedRenderSize)
{
    addImages(1, 1200, 800);
    doc->connectedImages.push_back(doc->images[0]);
    doc->images[0]->projection.hFov = 70.0;
    const struct {
        const char* what;
        bool spherical;
        double panMax, tiltMin, tiltMax, fov, scale;
        int width, height;
    } cases[] = {
        {"full sphere, even width", true, 360.0, -90.0, 90.0, 70.0, 1.0, 5384, 2692},
        {"not quite 360", true, 359.99, -90.0, 90.0, 70.0, 1.0, 5383, 2691},
        {"cylinder clamped", false, 360.0, -80.0, 80.0, 70.0, 1.0, 5384, 4708},
        {"no span", true, 0.0, -90.0, 90.0, 70.0, 1.0, 0, 0},
        {"fov NaN", true, 360.0, -90.0, 90.0, std::numeric_limits<double>::quiet_NaN(), 1.0, 0, 0},
        {"scale 0", true, 360.0, -90.0, 90.0, 70.0, 0.0, 0, 0},
        {"scale NaN", true, 360.0, -90.0, 90.0, 70.0, std::numeric_limits<double>::quiet_NaN(), 0, 0},
        {"fov 0", true, 360.0, -90.0, 90.0, 0.0, 1.0, 0, 0},
    };
    for (const auto& c : cases) {
        doc->sphericalLayout = c.spherical;
        // Set anew on each pass because the call writes clamped tilts back into the section.
        doc->section = {0.0, c.panMax, c.tiltMin, c.tiltMax};
        doc->images[0]->projection.hFov = c.fov;
        project->options.panoConfig.renderScale = c.scale;
        // Starting from -1 proves that the unusable inputs really store 0 rather than leave the
        // outputs alone.
        int w = -1, h = -1;
        doc->projectedRenderSize(w, h, nullptr);
        EXPECT_EQ(w, c.width) << c.what;
        EXPECT_EQ(h, c.height) << c.what;
        if (!c.spherical) {
            EXPECT_EQ(doc->section.tiltMin, -70.0);
            EXPECT_EQ(doc->section.tiltMax, 70.0);
        }
    }
}

TEST_F(MultiRow, SizeUpdateByView)
{
    ASSERT_EQ(ThumbnailLayout::thumbSize(), 196); // no view hooks in engine tests
    project->status.mainView = 2;
    EXPECT_EQ(doc->SizeUpdate(), std::make_pair(10, 5));
    doc->sphericalLayout = false;
    EXPECT_EQ(doc->SizeUpdate(), std::make_pair(10, 8));

    project->status.mainView = 0;
    addImages(10);
    // Ten images in 4 columns need 3 rows; with 200 per thumbnail that is 4 x 200 + 4 by 3 x 200 +
    // 4.
    EXPECT_EQ(doc->SizeUpdate(), std::make_pair(804, 604));

    doc->grid.enabled = true;
    doc->grid.rows = 0; // as read from a broken project file
    doc->grid.columns = 4;
    const int line = ThumbnailLayout::lineSpacing();
    ASSERT_EQ(line, 10);
    // One row of 4 grid cells, the other 6 images in the strip below.
    const auto size = doc->SizeUpdate();
    EXPECT_EQ(size.first, 4 * 204 + 8);
    // Adds up to 204 + 10 + 8 + 10 + 600 + 20 = 852; the zero row count is treated as one row.
    EXPECT_EQ(size.second, 204 + line + 8 + line + 3 * 200 + 20);

    // State 5 takes precedence over the enabled grid and the thumbnails, which no longer affect
    // the size.
    project->status.stitchState = 5;
    EXPECT_EQ(doc->SizeUpdate(), std::make_pair(100, 100));
}

TEST_F(MultiRow, GridPlacementNeedsItsFirstImage)
{
    addImages(3);
    doc->grid.enabled = true;
    // With three images, index 5 does not exist, and the connected list must keep its single
    // entry.
    doc->grid.startImage = 5;
    doc->connectedImages.push_back(doc->images[0]);
    doc->updateConnectedImagesFromGrid();
    EXPECT_EQ(doc->connectedImages.size(), 1u);
    doc->grid.startImage = 0;
    doc->grid.columns = 3;
    doc->updateConnectedImagesFromGrid();
    // Three and not four: the image already connected is not listed twice.
    EXPECT_EQ(doc->connectedImages.size(), 3u);
}

TEST_F(MultiRow, ResetAlignAutomaticFixesTheFirstConnectedImage)
{
    addImages(4);
    for (InputImage* image : doc->images)
        image->optimizeFlags = 0x1d8;
    // First means first in this list, not lowest index, so image 3 is the one held. Unconnected
    // images 0 and 2 also gain the low three bits (0x1d8 becomes 0x1df), leaving image 1 as the
    // only one without them.
    doc->connectedImages = {doc->images[3], doc->images[1]};
    doc->resetAlignAutomatic();
    EXPECT_EQ(doc->images[0]->optimizeFlags, 0x1d8 | 7);
    EXPECT_EQ(doc->images[1]->optimizeFlags, 0x1d8);
    EXPECT_EQ(doc->images[2]->optimizeFlags, 0x1d8 | 7);
    EXPECT_EQ(doc->images[3]->optimizeFlags, 0x1d8 | 7);
}

TEST_F(MultiRow, ResetKeepsPairsAndEmptiesConnectedImages)
{
    addImages(2);
    addPair();
    doc->connectedImages = {doc->images[0], doc->images[1]};
    doc->redetect = true;
    project->status.stitchState = 10;
    project->status.rendered = true;
    doc->grid.rows = 3;
    // Goes back further than restoreStarted: the state becomes 1, not 2, and the grid returns to
    // one row, yet the matched pairs stay.
    doc->reset();
    EXPECT_EQ(doc->imageMatch->pairs.size(), 1u);
    EXPECT_TRUE(doc->connectedImages.empty());
    EXPECT_FALSE(doc->redetect);
    EXPECT_EQ(project->status.stitchState, 1);
    EXPECT_FALSE(project->status.rendered);
    EXPECT_EQ(doc->grid.rows, 1);
}

TEST_F(MultiRow, UpdateImgLutsFromTheOptions)
{
    addImages(2);
    doc->connectedImages = {doc->images[0], doc->images[1]};
    project->options.exposureValues[0] = 2.0;
    project->options.panoConfig.exposureOffset = 80.0;
    project->options.panoConfig.exposureAutoCorrect = false;
    // Index -1 reaches both images. The first white balance factor comes out as the reciprocal of
    // the option, 1 / 2.0 = 0.5.
    doc->UpdateImgLUTs(-1);
    for (InputImage* image : doc->images) {
        EXPECT_EQ(image->projection.exposure->panoWB[0], 0.5);
        EXPECT_EQ(image->projection.exposure->panoExposure, 0.5);
    }
    doc->UpdateImgLUTs(7); // out of range: nothing
}
