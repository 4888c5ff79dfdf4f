// The focal-length scan by image comparison and the whole alignment step on cylinder frames.
#include "engine/document/global_config.h"
#include "engine/document/input_image.h"
#include "engine/document/panorama_options.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/singlerow/global_align.h"
#include "engine/singlerow/image_compare.h"
#include "engine/singlerow/turned_warp.h"
#include "engine/singlerow/singlerow_tables.h"
#include "tests/engine/singlerow/row_views.h"
#include "tests/engine/singlerow/sr_align_fixtures.h"
#include "tests/support/recording_host.h"
#include "tests/support/test_data.h"
#include "tests/support/test_output.h"
#include "tests/support/truth.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

using namespace cbl;
using namespace cbl::singlerow;

namespace {

using vxtest::kTrueFocal;

// Owns the frames of a row.
struct Row {
    InputImages images;
    explicit Row(int count, double step = 40.0, int width = 1200, int height = 800)
    {
        const int shifts[3] = {0, 20, -30};
        for (int i = 0; i < count; ++i) {
            auto* input = new InputImage();
            input->workImage = vxtest::cylinderFrame(width, height, 60.0, i * step, shifts[i % 3]).release();
            images.push_back(input);
        }
    }
    ~Row()
    {
        for (InputImage* i : images)
            delete i;
    }
};

_panoconfig scanSettings()
{
    _panoconfig s;
    s.sensorWidth = 36.0;
    s.sensorHeight = 24.0;
    s.horizonPos = 0.5;
    s.horizonEnabled = true;
    s.focalMode = 0;
    s.focalLength = 40.0;
    s.manualFocalLength = 40.0;
    s.focalTolerance = 30;
    s.vignettingMode = 0;
    return s;
}

class SingleRowScan : public ::testing::Test {
protected:
    void SetUp() override
    {
        fillSingleRowTables();
        globalConfig.setDefaults();
        vxtest::RecordingHost::setCanceled(false);
        vxtest::RecordingHost::setCancelAfter(-1);
    }
    void TearDown() override
    {
        globalConfig.setDefaults();
        vxtest::RecordingHost::setCancelAfter(-1);
        vxtest::RecordingHost::setCanceled(false);
    }
    vxtest::RecordingHost host;
};

int g_questions = 0;
int answerNo(const wchar_t*, const wchar_t*)
{
    ++g_questions;
    return 65536; // No
}

} // namespace

TEST_F(SingleRowScan, FindsTheFocalLengthOfCylinderFrames)
{
    Row row(3);
    _panoconfig s = scanSettings();
    OldSingleRowAlign aligner;
    aligner.init(true, &s, false, false);
    ASSERT_TRUE(aligner.align(row.images, false, false, false));
    EXPECT_NEAR(s.focalLength, kTrueFocal, 0.02 * kTrueFocal);
    EXPECT_EQ(s.focalMode, 2);
    EXPECT_EQ(s.savedFocalMode, 0);
    // The pairs of the warped row: a third of each frame overlaps; content moved down by 20
    // and then up by 50 rows places the right image 20 rows higher and then 50 lower (the
    // warp shrinks rows towards the frame edges by a few pixels).
    PanoImage* b = row.images[1]->workImage;
    PanoImage* c = row.images[2]->workImage;
    EXPECT_TRUE(b->warped);
    EXPECT_TRUE(b->fullOverlap && c->fullOverlap);
    EXPECT_NEAR(double(b->overlapWidth) / b->width, 0.33, 0.05);
    EXPECT_NEAR(b->verticalOffset, -20, 4);
    EXPECT_NEAR(c->verticalOffset, 50, 4);
    for (int i = 0; i < 3; ++i)
        vxtest::writeTestPng(*row.images[size_t(i)]->workImage, "singlerow_scan_warped_" + std::to_string(i) + ".png");
    EXPECT_FALSE(host.callsOf(36).empty());
    std::printf("scan focal %.3f mm (true %.2f)\n", s.focalLength, kTrueFocal);
}

// The row's nine views as they are cut (each turned by up to 3 degrees of roll and pitch, as
// hand-held rows are) and rendered again from the source picture level or with one part of
// their turn: the scan finds the focal length of each. The pair it compares (views 4 and 5)
// turns 3.0 degrees of roll against each other and both look 1.6 to 3 degrees down.
TEST_F(SingleRowScan, FindsTheFocalLengthOfTheTurnedRow)
{
    VX_REQUIRE_DATA("equirect/examplepano.jpg");
    vxtest::Truth truth;
    ASSERT_TRUE(vxtest::readTruth("synthetic/row", truth));
    ASSERT_EQ(truth.views.size(), 9u);
    const auto pano = vxtest::readDataImage("equirect/examplepano.jpg", 4096, 2048);
    ASSERT_NE(pano, nullptr);
    struct Case {
        const char* name;
        bool cut;         // the files as they are
        bool pitch, roll; // otherwise rendered with these parts of each view's turn
    };
    const Case cases[] = {
        {"as cut", true, true, true},
        {"level", false, false, false},
        {"pitch only", false, true, false},
        {"roll only", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputImages images;
        for (size_t i = 0; i < truth.views.size(); ++i) {
            const vxtest::TruthView& v = truth.views[i];
            auto* input = new InputImage();
            if (c.cut)
                input->workImage = vxtest::readDataImage("synthetic/row/" + v.file, v.width, v.height).release();
            else
                input->workImage = vxtest::sphereView(*pano, v.width, v.height, v.hfov, v.yaw, c.pitch ? v.pitch : 0.0,
                                                      c.roll ? v.roll : 0.0)
                                       .release();
            images.push_back(input);
        }
        ASSERT_NE(images[4]->workImage, nullptr);
        _panoconfig s = scanSettings();
        OldSingleRowAlign aligner;
        aligner.init(true, &s, false, false);
        EXPECT_TRUE(aligner.RefineFocalLength(images, 0, 8, false, false));
        EXPECT_NEAR(s.focalLength, kTrueFocal, 0.02 * kTrueFocal);
        EXPECT_EQ(s.focalMode, 2);
        std::printf("synthetic/row %s: scan focal %.3f mm (pair turn: pitch %.2f, roll %.2f)\n", c.name,
                    s.focalLength, aligner.pairTurn.pitch, aligner.pairTurn.roll);
        for (InputImage* i : images)
            delete i;
    }
}

// Three hand-held photographs: the scan agrees with the focal length the multi-row
// alignment finds for them (77.84 mm).
TEST_F(SingleRowScan, FindsTheFocalLengthOfTheWeir)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    constexpr double kMultiRowFocal = 77.84;
    InputImages images;
    for (int i = 1; i <= 3; ++i) {
        auto* input = new InputImage();
        input->workImage = vxtest::readDataImage("real/weir/weir_" + std::to_string(i) + ".jpg", 1333, 750).release();
        images.push_back(input);
    }
    ASSERT_NE(images[2]->workImage, nullptr);
    _panoconfig s = scanSettings();
    OldSingleRowAlign aligner;
    aligner.init(true, &s, false, false);
    EXPECT_TRUE(aligner.RefineFocalLength(images, 0, 2, false, false));
    EXPECT_NEAR(s.focalLength, kMultiRowFocal, 0.03 * kMultiRowFocal);
    std::printf("weir: scan focal %.3f mm (pair turn: pitch %.2f, roll %.2f)\n", s.focalLength, aligner.pairTurn.pitch,
                aligner.pairTurn.roll);
    for (InputImage* i : images)
        delete i;
}

TEST_F(SingleRowScan, FixedModeOnlyCopiesThePreset)
{
    Row row(2, 40.0, 240, 160);
    _panoconfig s = scanSettings();
    s.focalMode = 2;
    s.manualFocalLength = 55.0;
    OldSingleRowAlign aligner;
    aligner.init(true, &s, false, false);
    EXPECT_TRUE(aligner.RefineFocalLength(row.images, 0, 1, false, false));
    EXPECT_EQ(s.focalLength, 55.0);
    EXPECT_EQ(s.focalMode, 2);
    EXPECT_FALSE(row.images[0]->workImage->warped);
}

TEST_F(SingleRowScan, SmallOverlapsAnsweredNoLeaveTheSettings)
{
    Row row(2);
    globalConfig.stitch.maxOverlap = 15;
    _panoconfig s = scanSettings();
    const _panoconfig before = s;
    panoInterface.messageBoxQuestion = answerNo;
    g_questions = 0;
    OldSingleRowAlign aligner;
    aligner.init(true, &s, false, false);
    EXPECT_TRUE(aligner.RefineFocalLength(row.images, 0, 1, false, false));
    EXPECT_EQ(g_questions, 1);
    EXPECT_EQ(s.focalLength, before.focalLength);
    EXPECT_EQ(s.focalMode, before.focalMode);
    // The sources are not warped by the pair choice.
    EXPECT_FALSE(row.images[0]->workImage->warped);
    EXPECT_EQ(row.images[0]->workImage->width, 1200);
    // The trial warps of the pair choice report their rows (800 of each frame) to the host.
    bool rowsReported = false;
    for (const vxtest::HostCall& c : host.callsOf(37))
        rowsReported = rowsReported || c.title == L"800";
    EXPECT_TRUE(rowsReported);
}

TEST_F(SingleRowScan, CancelKeepsTheBestFocalAndAlignFails)
{
    Row row(2);
    _panoconfig s = scanSettings();
    // Three queries in the pair choice, then six focal steps.
    vxtest::RecordingHost::setCancelAfter(3 + 5);
    OldSingleRowAlign aligner;
    aligner.init(true, &s, false, false);
    EXPECT_FALSE(aligner.align(row.images, false, false, false));
    EXPECT_EQ(s.focalMode, 2);
    EXPECT_GE(s.focalLength, 34.0);
    EXPECT_LE(s.focalLength, 40.0);
}

TEST_F(SingleRowScan, AllStepsSkippedKeepFocalAndMode)
{
    Row row(2);
    // A one-column overlap search and a coarse scan level 32 times reduced: the scan's
    // overlap is at most one column, so every focal step is skipped.
    globalConfig.stitch.minOverlap = 0;
    globalConfig.stitch.maxOverlap = 0;
    globalConfig.stitch.focalRefineMinSize = 16;
    _panoconfig s = scanSettings();
    s.focalLength = 44.0;
    s.focalMode = 0;
    OldSingleRowAlign aligner;
    aligner.init(true, &s, false, false);
    EXPECT_TRUE(aligner.RefineFocalLength(row.images, 0, 1, false, false));
    EXPECT_EQ(s.focalLength, 44.0);
    EXPECT_EQ(s.focalMode, 0);
    EXPECT_EQ(aligner.bestFocal, -1.0);
}

TEST_F(SingleRowScan, OneImageOrNoWarpOnlySetsCorners)
{
    for (int variant = 0; variant < 2; ++variant) {
        Row row(variant == 0 ? 1 : 2, 40.0, 240, 160);
        _panoconfig s = scanSettings();
        s.noWarp = variant == 1;
        s.focalMode = 2;
        OldSingleRowAlign aligner;
        aligner.init(false, &s, false, variant == 1);
        ASSERT_TRUE(aligner.align(row.images, false, false, false));
        PanoImage* image = row.images[0]->workImage;
        EXPECT_FALSE(image->warped);
        EXPECT_EQ(image->width, 240);
        EXPECT_EQ(image->corners[2].x, 240);
        EXPECT_EQ(image->corners[2].y, 160);
        EXPECT_EQ(image->savedCorners[3].y, 160);
        if (variant == 1) {
            EXPECT_TRUE(row.images[1]->workImage->fullOverlap);
        }
    }
}

// The trial warp of a view whose camera was turned takes the turn out: it matches the warp of
// the level view far better than the level warp of the turned view does. A level turn is the
// document's own warp.
TEST_F(SingleRowScan, TheTrialWarpTakesOutTheCameraTurn)
{
    VX_REQUIRE_DATA("equirect/examplepano.jpg");
    const auto pano = vxtest::readDataImage("equirect/examplepano.jpg", 4096, 2048);
    ASSERT_NE(pano, nullptr);
    _panoconfig s = scanSettings();
    const auto level = vxtest::sphereView(*pano, 600, 400, 60.0, 100.0, 0.0, 0.0);
    const auto turned = vxtest::sphereView(*pano, 600, 400, 60.0, 100.0, 2.0, 3.0);
    const auto reference = turnedWarpCopy(level.get(), &s, kTrueFocal, {});
    auto plain = std::make_unique<PanoImage>(level.get());
    GlobalAlign::focal_correction(plain.get(), &s, kTrueFocal, 0.0, nullptr, 0.0, 0.0, nullptr, false, false, {});
    EXPECT_EQ(ImageCompare::compare(reference.get(), plain.get(), 0, 0), 0.0);

    const double untouched = ImageCompare::compare(reference.get(), turnedWarpCopy(turned.get(), &s, kTrueFocal, {}).get(), 0, 0);
    double best = 1e9;
    CameraTurn bestTurn;
    for (double pitch : {-2.0, 2.0})
        for (double roll : {-3.0, 3.0}) {
            const double score = ImageCompare::compare(
                reference.get(), turnedWarpCopy(turned.get(), &s, kTrueFocal, {pitch, roll}).get(), 0, 0);
            if (score < best) {
                best = score;
                bestTurn = {pitch, roll};
            }
        }
    std::printf("level warp of the turned view %.2f, best turn (%.0f, %.0f) %.2f\n", untouched, bestTurn.pitch,
                bestTurn.roll, best);
    EXPECT_LT(best, untouched / 3);
}

// A trial warp of some columns only has those columns of the whole warp, to the byte, and
// leaves the others empty; a range beyond either edge is cut to the image, one outside it or
// backwards leaves the whole copy empty.
TEST_F(SingleRowScan, ATrialWarpOfSomeColumnsHasTheWholeWarpsPixelsThere)
{
    _panoconfig s = scanSettings();
    const auto frame = vxtest::cylinderFrame(240, 160, 60.0, 0.0, 0);
    const CameraTurn turn{1.5, -2.0};
    const auto whole = turnedWarpCopy(frame.get(), &s, kTrueFocal, turn);
    const int w = whole->width;
    ASSERT_EQ(turnedWarpWidth(frame.get(), &s, kTrueFocal), w);
    const struct {
        int first, last;
    } ranges[] = {{0, w}, {w / 3, w}, {0, w / 4}, {-20, 30}, {w - 10, w + 50}, {50, 51}, {w + 5, w + 9}, {40, 10}};
    for (const auto& r : ranges) {
        SCOPED_TRACE(std::to_string(r.first) + " .. " + std::to_string(r.last));
        const auto part = turnedWarpCopy(frame.get(), &s, kTrueFocal, turn, r.first, r.last);
        ASSERT_EQ(part->width, w);
        ASSERT_EQ(part->height, whole->height);
        long wrong = 0, emptyOutside = 0, outside = 0;
        for (int y = 0; y < part->height; ++y)
            for (int x = 0; x < w; ++x) {
                const pixRGBA8& p = part->row<pixRGBA8>(y)[x];
                const pixRGBA8& q = whole->row<pixRGBA8>(y)[x];
                if (x >= r.first && x < r.last) {
                    wrong += p.R != q.R || p.G != q.G || p.B != q.B || p.A != q.A;
                } else {
                    ++outside;
                    emptyOutside += p.A == 255;
                }
            }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(emptyOutside, outside);
    }
}
