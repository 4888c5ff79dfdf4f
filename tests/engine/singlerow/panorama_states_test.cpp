// The document's backups and their files, its reset, the projected render size and the
// exposure chain with its levels.
#include "engine/document/global_config.h"
#include "engine/geometry/exposure_correction.h"
#include "engine/singlerow/old_sr_exposure_correction.h"
#include "engine/singlerow/panorama_single_row.h"
#include "tests/support/recording_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

using cbl::InputImage;
using cbl::PanoImage;
using cbl::singlerow::PanoramaSingleRow;
namespace fs = std::filesystem;

// The document is built over this fixture's status and options, so the tests set its inputs there
// and read its results back from the same objects.
class SingleRowStates : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The global configuration is shared by the whole process. It is copied here and put back
        // in TearDown, so a test may change a value such as the process id without affecting later
        // tests.
        savedConfig = cbl::globalConfig;
        cbl::globalConfig.setDefaults();
        doc = std::make_unique<PanoramaSingleRow>(L"s", 3, status, options, metadata, 0);
    }
    void TearDown() override
    {
        // The document goes first, while the test's configuration still applies and the status and
        // options it was built over are alive.
        doc.reset();
        cbl::globalConfig = savedConfig;
    }
    // Appends an image that has only working pixels and an exposure record, with no full-size
    // image. The returned pointer is borrowed: the input image in the row keeps hold of it.
    PanoImage* add(int w, int h)
    {
        auto* input = new InputImage();
        input->workImage = new PanoImage(w, h, cbl::tPixelType::pixRGBA8);
        input->projection.exposure = new cbl::VXRegistration::ExposureCorrection();
        InputImage::take(input);
        doc->images.push_back(input);
        return input->workImage;
    }
    // The temporary stream closes at the end of the statement, so the file is on disk at once. A
    // missing folder is not created and raises no error.
    static void touch(const std::wstring& path) { std::ofstream(fs::path(path)) << "x"; }

    vxtest::RecordingHost host;
    cbl::PanoramaStatus status;
    cbl::PanoramaOptions options;
    cbl::PanoramaMetadata metadata;
    std::unique_ptr<PanoramaSingleRow> doc;
    cbl::_CONFIG savedConfig;
};

TEST_F(SingleRowStates, BackupPrefixesNameProcessDocumentAndObject)
{
    cbl::globalConfig.stitch.processId = 0x2a;
    char id[32];
    // The object part is the document's address in lowercase hex without leading zeros. The cast
    // to unsigned long keeps only the low 32 bits where that type is 32 bits wide, as on 64-bit
    // Windows.
    std::snprintf(id, sizeof id, "%lx", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(doc.get())));
    const std::wstring object(id, id + std::strlen(id));
    EXPECT_EQ(doc->startedBackupPrefix(), host.tempFolder() + L"pan2a_3_" + object + L"_oi_");
    const std::wstring warped = doc->warpedBackupPrefix();
    // The 8 is the length of "pan2a_3_": process id 0x2a in hex, then document number 3.
    EXPECT_EQ(warped.substr(0, host.tempFolder().size() + 8), host.tempFolder() + L"pan2a_3_");
    // The 5 counts the underscore before the object and the four characters of "_wp_". Only the
    // two ends of the prefix are checked, so whatever stands between them is left open.
    EXPECT_EQ(warped.substr(warped.size() - object.size() - 5), L"_" + object + L"_wp_");
}

TEST_F(SingleRowStates, StartStitchWritesStartedBackups)
{
    add(8, 6);
    add(8, 6);
    status.stitchState = 1;
    ASSERT_TRUE(doc->startStitch());
    EXPECT_EQ(status.stitchState, 2);
    for (int i = 0; i < 2; ++i) {
        const std::wstring& name = doc->images[i]->workImage->fileInfo.backup.name;
        EXPECT_EQ(name, doc->startedBackupPrefix() + std::to_wstring(i) + L".bmp");
        EXPECT_TRUE(fs::is_regular_file(fs::path(name)));
    }
}

// Records of warped backups come from project files too: only this document's own files in
// the temporary folder are deleted, every record is cleared.
TEST_F(SingleRowStates, WarpedBackupsDeletedOnlyWhenOwn)
{
    // The temporary folder's name ends in a separator: the first parent_path only strips it, the
    // second climbs to the folder above.
    fs::path outside = fs::path(host.tempFolder()).parent_path().parent_path() /
                       ("vx_outside_" + std::to_string(reinterpret_cast<uintptr_t>(this)) + ".bmp");
    const std::wstring own = doc->warpedBackupPrefix() + L"0.bmp";
    cbl::PanoramaStatus otherStatus;
    cbl::PanoramaOptions otherOptions;
    PanoramaSingleRow other(L"o", 4, otherStatus, otherOptions, metadata, 0);
    const std::wstring foreign = other.warpedBackupPrefix() + L"1.bmp";
    // This name carries the document's own prefix but lies one folder deeper, so matching the file
    // name alone is not enough to delete it.
    const std::wstring nested = host.tempFolder() + L"sub/" + doc->warpedBackupPrefix().substr(host.tempFolder().size()) + L"2.bmp";
    fs::create_directories(fs::path(host.tempFolder() + L"sub"));
    for (const std::wstring& p : {own, foreign, nested, outside.wstring()})
        touch(p);
    const std::wstring names[] = {own, foreign, nested, outside.wstring()};
    for (const std::wstring& n : names) {
        PanoImage* p = add(4, 4);
        p->fileInfo.warpedBackup.name = n;
        p->fileInfo.warpedBackup.fromOriginal = false;
    }
    doc->deleteWarpedBackups();
    EXPECT_FALSE(fs::exists(fs::path(own)));
    EXPECT_TRUE(fs::exists(fs::path(foreign)));
    EXPECT_TRUE(fs::exists(fs::path(nested)));
    EXPECT_TRUE(fs::exists(outside));
    for (InputImage* image : doc->images)
        EXPECT_TRUE(image->workImage->fileInfo.warpedBackup.name.empty());
    fs::remove(outside);
}

TEST_F(SingleRowStates, ResetDropsTheRepeatedImage)
{
    add(8, 6);
    add(8, 6);
    InputImage* repeated = new InputImage();
    repeated->workImage = new PanoImage(8, 6, cbl::tPixelType::pixRGBA8);
    InputImage::take(repeated);
    doc->images.push_back(repeated);
    // The flag alone tells reset that the last image is a repeat. The second reset below finds it
    // cleared and keeps both images.
    options.panoConfig.full360 = true;
    doc->reset();
    EXPECT_EQ(doc->images.size(), 2u);
    EXPECT_FALSE(options.panoConfig.full360);
    EXPECT_EQ(status.stitchState, 1);
    doc->reset();
    EXPECT_EQ(doc->images.size(), 2u) << "no circle, nothing dropped";
}

TEST_F(SingleRowStates, ProjectedRenderSize)
{
    // Starting from -1 shows that an empty crop really writes zeros and does not just leave the
    // arguments alone.
    int w = -1, h = -1;
    doc->projectedRenderSize(w, h, nullptr);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    // The corners run clockwise from the top left, giving 1000 by 400. The size scales by
    // renderScale / singleRowScale: 1.0 / 0.5 doubles it to 2000 by 800 and moves corner (10, 20)
    // to (20, 40). The mapping orders its corners differently, with bottom left before bottom
    // right.
    doc->crop = {10, 20, 1010, 20, 1010, 420, 10, 420};
    options.singleRowScale = 0.5;
    options.panoConfig.renderScale = 1.0;
    cbl::_tmapping m;
    doc->projectedRenderSize(w, h, &m);
    EXPECT_EQ(w, 2000);
    EXPECT_EQ(h, 800);
    EXPECT_EQ(m.width, 2000);
    EXPECT_EQ(m.height, 800);
    EXPECT_EQ(m.x0, 20);
    EXPECT_EQ(m.y0, 40);
    EXPECT_EQ(m.x1, 2020);
    EXPECT_EQ(m.x2, 20) << "bottom-left";
    EXPECT_EQ(m.y2, 840);
    EXPECT_EQ(m.x3, 2020) << "bottom-right";
    options.singleRowScale = 1.0;
    options.panoConfig.renderScale = 0.5;
    doc->projectedRenderSize(w, h, nullptr);
    EXPECT_EQ(w, 500);
    EXPECT_EQ(h, 200);
}

TEST_F(SingleRowStates, LevelsFromTheDarkestAndBrightestPercent)
{
    struct Case {
        int darkLevel, brightLevel, black, white;
    };
    // The levels move only part of the way towards the histogram's ends: dark 40 gives black 10,
    // bright 200 gives white 241. With brightLevel 120 the 980 pixels at 128 are the brightest, so
    // the last two cases expect the same white.
    const Case cases[] = {{0, 255, 0, 255}, {40, 200, 10, 241}, {120, 120, 25, 234}, {0, 120, 0, 234}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.darkLevel);
        uint32_t grey[256] = {};
        // The counts add up to 1000, so 10 pixels are exactly one percent. They are added, not
        // assigned, because both levels may be the same, as with 120 and 120.
        grey[c.darkLevel] += 10;
        grey[128] += 980;
        grey[c.brightLevel] += 10;
        doc->exposureLevelsFrom(grey);
        EXPECT_EQ(options.panoConfig.blackLevel, c.black);
        EXPECT_EQ(options.panoConfig.whiteLevel, c.white);
    }
}

// Grey counts of a texture (levels 30 ... 219, 4 pixels each) seen at a linear exposure.
void textureCounts(cbl::Histogram& h, double exposure)
{
    using T = cbl::singlerow::OldSRExposureCorrection;
    T::rebuildTables();
    // 190 levels of 4 pixels make the 760 pixels that the overlap threshold is tested against.
    for (int v = 30; v < 220; ++v) {
        // The level is taken to linear light, scaled there and brought back, then rounded.
        // Darkened neighbours can land on one level, so the counts accumulate.
        const int level = std::clamp(int(T::response(T::inverse(v / 255.0) * exposure) * 255.0 + 0.5), 0, 255);
        h.grey.count[level] += 4;
        h.total += 4;
    }
}

// Three frames of one texture, the right one darker by 0.8 in linear light.
TEST_F(SingleRowStates, ExposureChainMatchesTheRightImage)
{
    struct Case {
        const char* name;
        int rightSide;  // working size of the right images (valid overlap 760 pixels)
        bool skipLast;
        bool matched;
    };
    // Five percent of 100 x 100 is 500 pixels, which 760 exceeds; five percent of 200 x 200 is
    // 2000, which it does not reach.
    const Case cases[] = {
        {"matched", 100, false, true},
        {"overlap under 5 percent", 200, false, false},
        {"last overlap of a circle left out", 100, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc = std::make_unique<PanoramaSingleRow>(L"s", 3, status, options, metadata, 0);
        add(100, 100);
        add(c.rightSide, c.rightSide);
        for (int i = 0; i < 2; ++i) {
            auto* o = new cbl::singlerow::Overlap();
            textureCounts(o->leftWarpedHistogram, 1.0);
            textureCounts(o->rightWarpedHistogram, i == 0 ? 0.8 : 1.0);
            doc->overlaps.push_back(o);
        }
        add(100, 100);
        doc->overlaps.pop_back();
        auto* o = new cbl::singlerow::Overlap();
        textureCounts(o->leftWarpedHistogram, 1.0);
        textureCounts(o->rightWarpedHistogram, 0.8);
        if (!c.skipLast) {
            // The circle case darkens the last overlap instead of the first.
            doc->overlaps.push_back(o);
        } else {
            // Overlap 0 joins images 0 and 1, overlap 1 joins images 1 and 2. Making the first one
            // neutral leaves the only exposure difference in the overlap that skipLast must
            // ignore.
            delete doc->overlaps[0];
            doc->overlaps[0] = new cbl::singlerow::Overlap();
            textureCounts(doc->overlaps[0]->leftWarpedHistogram, 1.0);
            textureCounts(doc->overlaps[0]->rightWarpedHistogram, 1.0);
            doc->overlaps.push_back(o);
        }
        doc->matchExposureChain(c.skipLast);
        PanoImage* right = doc->images[c.skipLast ? 2 : 1]->workImage;
        const double gain = doc->images[c.skipLast ? 2 : 1]->projection.exposure->gain;
        if (c.matched) {
            // The gain records how dark the right image is against its left neighbour, near 0.8,
            // with some room for rounding to whole levels. The lookup table works the other way
            // and brightens.
            EXPECT_GE(gain, 0.80);
            EXPECT_LE(gain, 0.83);
            ASSERT_TRUE(right->matchLutValid);
            EXPECT_GT(right->matchLut[100], 100) << "brightened";
        } else {
            EXPECT_EQ(gain, 1.0);
            EXPECT_FALSE(right->matchLutValid);
        }
        // The first image is the chain's reference and keeps its gain in every case.
        EXPECT_EQ(doc->images[0]->projection.exposure->gain, 1.0);
    }
}

} // namespace
